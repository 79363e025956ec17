// The condition gift window over the main window (the shop's fixture) with the sample offers: the
// tabs, cells and positions a tier draws, the countdowns, the claim of a bought tier, the refusal
// of a claimed one, a paid tier end to end through the payment road, and what a failed check or a
// refused claim leaves; the reward cell's looks by item kind.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ConditionGiftContent.h"
#include "ShopFixture.h"
#include "meta/activities/ConditionGiftList.h"
#include "meta/activities/ConditionGiftNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

namespace {

using CG = ConditionGiftNimblyUIManager;
using C = sample::ConditionGiftContent;

// Drives the condition gift window through the UI on top of the shop's fixture, with sample offers
// added to the main sync. A case calls Open first: it goes through the main window and stores the
// gift window in w, which the row, cell and popup helpers use. Claims are counted from the
// commands the game received, orders from the shop and payment calls from the host, so a case can
// tell which stage of a purchase was reached. A payment goes on only once the case plays the
// host's answer. ConditionGiftRefusal reuses all this for payments whose check or claim is
// refused.
class ConditionGiftWindow : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    offers.Register(game, shop);
    // The hook left by the base fixture is kept and runs first, so its changes to the sync remain
    // and the offers are added on top.
    auto base = adjust;
    adjust = [this, base](NimblyMainPBRespExt& r) {
      if (base) base(r);
      offers.ShapeMainSync(r);
      r.isGongGaoDailyFirst = false;
    };
  }
  // Searches the cache anew at each call, so a comparison made after a reply sees what the cache
  // holds by then. Null entries are skipped, and an unknown key gives null.
  std::shared_ptr<NimblyConditionGiftResp> Cached(const std::string& id) const {
    for (const auto& g : Holder()->conditionGiftRespsCache)
      if (g && g->giftID == id) return g;
    return nullptr;
  }
  // The main window, then the condition gift window from its button (no offer given) or with the
  // cached offer of this key; true once it is current and idle.
  bool Open(const std::string& id = std::string()) {
    if (!OpenMain()) return false;
    Quiet();
    CaptureAlerts();
    // The offer is looked up only after OpenMain has succeeded, because the sample offers arrive
    // with the main sync.
    if (id.empty()) Main()->OnConditionGiftNimblyClick(nullptr);
    else Main()->NimblyChangeWindow(Main()->sceneObject(), CG::kWindowName, plat::ValueArray{plat::Value(Cached(id))}, true, nullptr);
    if (!StepUntil([this] { return Current() == CG::kWindowName && Settled(); })) return false;
    w = Window<CG>();
    return w != nullptr;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(CG::kWindowName) + "/" + p; }
  // An object under a hidden parent counts as off even if its own flag is on, and so does a path
  // that does not exist.
  bool On(const std::string& p) const {
    plat::SceneObject* o = ui->Find(P(p));
    return o && o->activeInHierarchy();
  }
  bool Click(const std::string& p) {
    Step(10);
    return ui->Click(P(p)) != nullptr;
  }
  // A tap on the offer's list row.
  bool TapOffer(const std::string& id) {
    // Calls the row's own click handler instead of tapping the screen, so the row's position in
    // the list does not matter. The result is read straight after the call, so the handler must
    // have switched curResp by the time it returns.
    plat::SceneObject* row = w->giftList ? w->giftList->NimblyFindObjOfVal(Cached(id)) : nullptr;
    auto* prop = row ? row->GetComponent<ConditionGiftProp>() : nullptr;
    OnClickWrapper* click = prop ? prop->onDetailNimblyClick.get() : nullptr;
    if (!click || !click->onClick) return false;
    click->onClick(row);
    return w->curResp == Cached(id);
  }
  // A missing row or label gives an empty string, which then fails the caller's comparison. The
  // list itself must already exist.
  std::string RowTime(const std::string& id) const {
    plat::SceneObject* row = w->giftList->NimblyFindObjOfVal(Cached(id));
    auto* prop = row ? row->GetComponent<ConditionGiftProp>() : nullptr;
    return prop && prop->timeLabel ? prop->timeLabel->text() : std::string();
  }
  std::string Face() const { return ui->Find(P("PayBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(); }
  std::string FloatText() const {
    NimblyFloatView* v = NimblyFloatView::instance();
    return v && v->content.get() ? v->content.get()->text() : std::string();
  }
  bool PopupShown() const { return w->viewObj && w->viewObj->activeInHierarchy(); }
  // The button is found under the popup object rather than by a path from the root, and the tap
  // goes to its centre on the screen. It returns false if the popup, the button or its screen
  // position is missing.
  bool ClosePopup() {
    plat::SceneObject* sure = w->viewObj ? w->viewObj->Find("TextPanel/SureBtn") : nullptr;
    auto at = sure ? ui->ScreenCentreOf(sure) : std::nullopt;
    if (!at) return false;
    Step(10);
    return ui->ClickAt(*at) != nullptr;
  }
  // Counts the claim requests that were sent, so a refused claim counts too.
  size_t Claims() const { return game.CommandsNamed("getConditionalReward").size(); }
  size_t PayCalls() const { return host->CountCalls("activity", "pay"); }
  // Plays the host's success callback with the text as the receipt. Without this call a payment
  // stays open after the host was asked to pay.
  void HostAnswers(const std::string& text) { host->PostCallback("sdk", "doSubmitSuccess", text); }

  sample::ConditionGiftContent offers;
  CG* w = nullptr;
};

TEST_F(ConditionGiftWindow, EachOfferDrawsItsTabsCellsPositionsAndSkillGeneral) {
  ASSERT_TRUE(Open());
  // Opened without an offer: the first paid offer of the cache, its row checked.
  ASSERT_EQ(w->curResp, Cached(C::kOne));
  EXPECT_EQ(w->allResps, Holder()->NimblyGetConditionGiftResps());
  struct Case {
    const char* offer;
    int tabs;
    // The length of this list is also the number of cells expected to be shown. The cells stand
    // 120 apart and centred on 0: two at -60 and 60, three at -120, 0 and 120.
    std::vector<float> xs;  // the shown cells' x positions
    const char* general;
    bool detail;
  };
  const Case cases[] = {
      {C::kOne, 1, {-60, 60}, "wujiang_sample_1", false},
      {C::kTwo, 2, {-60, 60}, "wujiang_sample_2", false},
      {C::kFour, 3, {-120, 0, 120}, "", true},  // four tiers and four rewards: three of each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    ASSERT_TRUE(TapOffer(c.offer));
    Step(2);
    EXPECT_EQ(w->curTabItem, Cached(c.offer)->conditionGiftTabs[0]) << "tab 0 forced";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(On("tabs/t" + std::to_string(i)), i < c.tabs) << i;
    for (size_t i = 0; i < 3; ++i) {
      const bool shown = i < c.xs.size();
      EXPECT_EQ(On("cells/c" + std::to_string(i)), shown) << i;
      if (shown) {
        EXPECT_FLOAT_EQ(ui->Find(P("cells/c" + std::to_string(i)))->localPosition().x, c.xs[i]) << i;
      }
    }
    EXPECT_EQ(w->wuJiangName, c.general);
    // Looks at the first character of the name, so an empty name means that the skill button must
    // be hidden.
    EXPECT_EQ(On("ShowSkillBtn"), *c.general != 0);
    EXPECT_EQ(On("detail"), c.detail);
    EXPECT_EQ(ui->LabelText(P("tabs/t0/label")), "Tier 1");
    EXPECT_EQ(ui->LabelText(P("PayBtn/label")), "Pay 6");
    EXPECT_EQ(ui->LabelText(P("oriPrice")), "Was 30");
    EXPECT_EQ(Face(), "ui_lb_btn2");
  }
  // The may-pay map holds every shown tier that is not claimed; the hidden fourth is not entered.
  const auto& dic = Holder()->allConditionTradeDic;
  // Only the presence of the keys is checked here; the stored value says whether a tier may still
  // be paid.
  EXPECT_TRUE(dic.contains(904) && dic.contains(905));
  EXPECT_FALSE(dic.contains(906)) << "claimed";
  EXPECT_FALSE(dic.contains(907)) << "beyond the three tabs";
  // The effect list of the two-reward tier names one effect: the second cell plays none.
  ASSERT_TRUE(TapOffer(C::kTwo));
  EXPECT_EQ(w->cells[0]->fx->fxName, "fx_reward");
  EXPECT_TRUE(w->cells[1]->fx->isStop);
  // The skill button shows the general without the soul prefix.
  ASSERT_TRUE(Click("ShowSkillBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_showskill" && Settled(); }));
}

TEST_F(ConditionGiftWindow, CountdownsShowTotalHoursAndARunOutOfferShowsZeroAndEnded) {
  ASSERT_TRUE(Open(C::kTwo));
  ASSERT_TRUE(StepUntil([this] { return !ui->LabelText(P("countdown")).empty(); }));
  // Thirty hours are not wrapped at a day.
  EXPECT_TRUE(std::regex_match(ui->LabelText(P("countdown")), std::regex("Ends in (30:00:00|29:59:[0-5][0-9])")))
      << ui->LabelText(P("countdown"));
  EXPECT_TRUE(std::regex_match(RowTime(C::kOne), std::regex("01:0[12]:[0-5][0-9]"))) << RowTime(C::kOne);
  EXPECT_EQ(RowTime(C::kOut), "Ended");
  // The list row of this offer says "Ended", while the window's own countdown for it stays at
  // zeros without padding.
  ASSERT_TRUE(TapOffer(C::kOut));
  ASSERT_TRUE(StepUntil([this] { return ui->LabelText(P("countdown")) == "Ends in 0:0:0"; }));
  EXPECT_FALSE(On("PayBtn/label")) << "claimed: the bought text instead";
  EXPECT_EQ(ui->LabelText(P("bought")), "Bought");
  EXPECT_EQ(Face(), "ui_lb_btn3");
}

TEST_F(ConditionGiftWindow, ABoughtTierClaimsWithoutPaymentAndAClaimedOneFloats) {
  ASSERT_TRUE(Open(C::kTwo));
  ASSERT_TRUE(Click("tabs/t1"));
  // Pressing pay before the tab has switched would act on the first tier, so the case waits for
  // the second tier to become current.
  ASSERT_TRUE(StepUntil([this] { return w->curTabItem == Cached(C::kTwo)->conditionGiftTabs[1]; }));
  EXPECT_EQ(ui->LabelText(P("bought")), "Ready to claim");
  ASSERT_TRUE(Click("PayBtn"));
  ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
  const auto sent = game.CommandsNamed("getConditionalReward");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<NimblyConditionGiftReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  // The claim names the tier by its pay key, not the offer by its gift key.
  EXPECT_EQ(req->itemId, C::PayKey(C::kTwoClaimable));
  EXPECT_TRUE(shop.orders().empty()) << "no payment";
  // The merged offer brought new tier records: the window shows the claimed one.
  EXPECT_EQ(w->curTabItem->status, 2);
  // The cache is read again on purpose: the window must point at the record now in the cache, not
  // at the one it held before the merge.
  EXPECT_EQ(w->curTabItem, Cached(C::kTwo)->conditionGiftTabs[1]);
  EXPECT_EQ(Face(), "ui_lb_btn3");
  w->OnPayBtnNimblyClick(nullptr);
  EXPECT_EQ(FloatText(), "Already claimed");
  // Gives a wrongly sent second claim time to show up before the count is read.
  Step(20);
  EXPECT_EQ(Claims(), 1u);
}

TEST_F(ConditionGiftWindow, AnOfferAnnouncedByAReplyPopsUpWhenTheMainWindowIsBack) {
  ASSERT_TRUE(Open(C::kTwo));
  // Set up before the claim is pressed, because the new offer travels in the reply to that very
  // request.
  offers.Announce(game, "getConditionalReward", C::kNew);
  ASSERT_TRUE(Click("tabs/t1"));
  ASSERT_TRUE(Click("PayBtn"));
  ASSERT_TRUE(StepUntil([this] { return PopupShown() && Cached(C::kNew) != nullptr; }));
  // The offer waits in this list while the gift window is still open, and the list is empty again
  // once the offer has been shown.
  EXPECT_EQ(Holder()->NimblyGetTrrigerConditionGift().size(), 1u);
  ASSERT_TRUE(ClosePopup());
  ASSERT_TRUE(Click("CloseBtn"));
  // Back on the main window, the new offer opens the window with it.
  ASSERT_TRUE(StepUntil([this] {
    // The window that opens has the same name as the one just closed, so the name alone proves
    // nothing: the wait also asks for the new offer. The pointer is fetched again because w was
    // taken from the earlier opening.
    CG* again = Current() == CG::kWindowName && Settled() ? Window<CG>() : nullptr;
    return again && again->curResp == Cached(C::kNew);
  }));
  EXPECT_TRUE(Holder()->NimblyGetTrrigerConditionGift().empty());
}

TEST_F(ConditionGiftWindow, APaidTierIsOrderedPaidCheckedClaimedAndRaisesTheVipLevel) {
  // (A general among the rewards would bring the general showcase first: the second offer has none.)
  shop.RaiseVipOn(C::kTwoTrade, 5);
  ASSERT_TRUE(Open(C::kTwo));
  const int32_t vip = Holder()->NimblyPlayerInfo()->VipLevel;
  // From level 5 upwards the payment would raise nothing and no level-up window could be expected
  // at the end.
  ASSERT_LT(vip, 5);
  ASSERT_TRUE(Click("PayBtn"));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
  EXPECT_EQ(shop.orders(), (std::vector<int32_t>{C::kTwoTrade}));
  // The order exists and the host has been asked to pay, but the claim must wait until the host's
  // answer has been checked.
  EXPECT_EQ(Claims(), 0u);
  HostAnswers("receipt-1");
  ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
  EXPECT_EQ(Claims(), 1u);
  // The entry stays in the map and turns false; at() would throw if it had been removed.
  EXPECT_FALSE(Holder()->allConditionTradeDic.at(C::kTwoTrade)) << "a credited tier is not paid again";
  EXPECT_EQ(w->curTabItem->status, 2);
  // The window keeps the level from before the payment, which makes the rise visible when the
  // popup closes.
  EXPECT_EQ(w->oldVip, vip);
  EXPECT_EQ(Current(), CG::kWindowName) << "the level-up window waits for the popup";
  ASSERT_TRUE(ClosePopup());
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_viplevelup" && Settled(); }));
}

// A payment of the one-tier offer with the check or the claim refused, then pay pressed again.
struct Outcome {
  // The claims are counted after the first press, the orders and alerts after the second. Two
  // orders thus mean that the second press started a new payment.
  size_t claims = 0, orders = 0, alerts = 0;
  std::string lastAlert;
};

class ConditionGiftRefusal : public ConditionGiftWindow {
 protected:
  // With true the payment check is refused, with false the check passes and the claim after it is
  // refused. Either refusal is armed before the window opens, so it meets the first payment.
  Outcome PayTwice(bool failCheck) {
    Outcome o;
    if (failCheck) shop.FailNextCheck();
    else offers.RefuseNextClaim();
    EXPECT_TRUE(Open(C::kOne));
    // A failed EXPECT does not end the function, and ASSERT cannot be used in a function that
    // returns a value, so a missing window has to be caught by hand.
    if (!w) return o;
    EXPECT_TRUE(Click("PayBtn"));
    EXPECT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
    HostAnswers("receipt-1");
    EXPECT_TRUE(StepUntil([&] { return !game.CommandsNamed("checkHostOrder").empty(); }));
    EXPECT_TRUE(Drain());
    // The reply to the check can itself start a claim, so some more steps and a second drain
    // follow before the claims are counted.
    Step(20);
    EXPECT_TRUE(Drain());
    o.claims = Claims();
    EXPECT_FALSE(PopupShown());
    // The tier is unclaimed after both kinds of refusal, so its status alone cannot decide whether
    // the second press may pay.
    EXPECT_EQ(w->curTabItem->status, 0);
    EXPECT_TRUE(Click("PayBtn"));
    EXPECT_TRUE(Drain());
    Step(20);
    o.orders = shop.orders().size();
    o.alerts = alerts.size();
    if (!alerts.empty()) o.lastAlert = alerts.back();
    return o;
  }
};

TEST_F(ConditionGiftRefusal, AFailedCheckClaimsNothingAndLeavesTheTierPayable) {
  // Nothing was credited, so the second press goes through to a new order, making two, and raises
  // no alert.
  const Outcome o = PayTwice(true);
  EXPECT_EQ(o.claims, 0u);
  EXPECT_EQ(o.orders, 2u) << "a second order";
  EXPECT_EQ(o.alerts, 0u);
}

TEST_F(ConditionGiftRefusal, ARefusedClaimAfterACreditedPaymentBlocksASecondPayment) {
  // The payment was credited before the claim failed, so the second press must end in the alert
  // and leave the single order as it is.
  const Outcome o = PayTwice(false);
  EXPECT_EQ(o.claims, 1u);
  EXPECT_EQ(o.orders, 1u);
  ASSERT_EQ(o.alerts, 1u);
  EXPECT_EQ(o.lastAlert, "This tier is paid for; its rewards arrive shortly.");
}

TEST_F(ConditionGiftWindow, TheDetailPanelSlidesClosedAndOpenInRealTime) {
  ASSERT_TRUE(Open(C::kFour));
  plat::SceneObject* panel = ui->Find(P("detail/panel"));
  plat::SceneObject* arrow = ui->Find(P("detail/DetailBtn/arrow"));
  ASSERT_TRUE(panel && arrow);
  // Kept to show that the slide moves the panel along x only, from 150 when open to -150 when
  // closed.
  const float y = panel->localPosition().y;
  ASSERT_TRUE(Click("detail/DetailBtn"));
  // The flag changes with the click, while the panel is still on its way. The wait below compares
  // x exactly, so the slide has to finish on its end value and not just near it.
  EXPECT_TRUE(w->isClose);
  ASSERT_TRUE(StepUntil([&] { return panel->localPosition().x == -150.0f; }));
  EXPECT_FLOAT_EQ(panel->localPosition().y, y);
  EXPECT_NEAR(arrow->localEulerAngles().z, 180.0f, 0.01f);
  ASSERT_TRUE(Click("detail/DetailBtn"));
  ASSERT_TRUE(StepUntil([&] { return panel->localPosition().x == 150.0f; }));
  EXPECT_NEAR(arrow->localEulerAngles().z, 0.0f, 0.01f);
}

using ConditionGiftCell = ConditionGiftWindow;

// The fixture is the same class under a second name, which makes this case report as a suite of
// its own.
TEST_F(ConditionGiftCell, ACellDrawsItsRewardByKindAndAnEmptyOneAsTheBlankFrame) {
  ASSERT_TRUE(Open(C::kOne));
  ConditionGiftRewardItem* cell = w->cells[0].get();
  ASSERT_TRUE(cell);
  struct Case {
    const char* name;
    bool soul, book, spirit;
    const char* bookSprite;
  };
  const Case cases[] = {
      {"soul_wujiang_sample_2", true, false, false, ""},
      {"skill_book_wusheng", false, true, false, "ui_com_jinengshu3"},
      {"jiangling_wujiang_sample_3", false, false, true, ""},
      {"silver", false, false, false, ""},
  };
  // A badge that does not exist counts as not shown, so the cases without it still compare
  // correctly.
  auto shown = [](const plat::LiveRef<plat::ui::Sprite>& s) { return s && s->sceneObject()->activeSelf(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = c.name;
    r->count = 7;
    // One cell is bound again and again, so a badge left on by the previous reward is noticed:
    // after the soul case, the book case needs the soul badge off and the skill badge on.
    cell->Bind(r, "fx_reward");
    EXPECT_EQ(shown(cell->soulBadge), c.soul);
    EXPECT_EQ(shown(cell->skillBadge), c.book);
    EXPECT_EQ(shown(cell->spiritBadge), c.spirit);
    if (c.book) {
      EXPECT_EQ(cell->skillBadge->spriteName(), c.bookSprite);
    }
    EXPECT_EQ(cell->countLabel->text(), "7");
    EXPECT_NE(cell->frame->spriteName(), ConditionGiftRewardItem::kEmptyFrame);
  }
  // Binding null after a filled reward shows that the logo, the count and the effect are cleared,
  // even though an effect name is still passed.
  cell->Bind(nullptr, "fx_reward");
  EXPECT_EQ(cell->frame->spriteName(), ConditionGiftRewardItem::kEmptyFrame);
  EXPECT_EQ(cell->logo->spriteName(), "");
  EXPECT_EQ(cell->countLabel->text(), "");
  EXPECT_TRUE(cell->fx->isStop);
  EXPECT_FALSE(shown(cell->soulBadge));
}

}  // namespace
