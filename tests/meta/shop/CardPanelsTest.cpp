// The hub's month card and lifetime card panels over cards the sample server keeps: the states of
// the main button (no card, run out, days left and claimed), the hint dots, the welfare rows'
// order, capped progress and claim (refused without a card), the daily claims with their report,
// popup and a claim that gives no gold, and the lifetime card shown from the cache at once and
// fetched once per panel object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "RewardHubRows.h"
#include "meta/shop/CardPanels.h"
#include "platform/widgets/Texture.h"
#include "ui/OnClickWrapper.h"

namespace {

using Month = monthcardNimblyUIManager;
using Life = LifeTimeCardNimblyUIManager;

// Reward i holds 10 * (i + 1) gold, so the default two rewards are gold x10 and gold x20, and a
// row made with one reward pays gold x10 alone. The claim popup in the welfare test is checked
// against that single reward.
std::shared_ptr<NimblyWelfareItem> Welfare(int32_t id, int32_t status, int32_t cur, int32_t need, size_t rewards = 2) {
  auto w = std::make_shared<NimblyWelfareItem>();
  w->id = id;
  w->status = status;
  w->curCount = cur;
  w->needCount = need;
  for (size_t i = 0; i < rewards; ++i) w->items.push_back(Reward("gold", 10 * static_cast<int32_t>(i + 1)));
  return w;
}

// In these tests -1 days stands for no card, 0 for a card that has run out and a positive number
// for the days left. The count of 3 and the two rewards are fixed, because the tests expect "3" in
// the card count label and gold x100 with silver x500 in the daily popup.
NimblyMonthCardResp Card(int32_t remainDays, bool received, int32_t giftStatus = 0) {
  NimblyMonthCardResp c;
  c.id = "month";
  c.remainDays = remainDays;
  c.received = received;
  c.monthCardGiftStatus = giftStatus;
  c.count = 3;
  c.rewardItemList = {Reward("gold", 100), Reward("silver", 500)};
  return c;
}

class CardPanels : public JiangLiHubTest {
 protected:
  // The sample server and the cache start from the same card, but the cache gets a clone, so a
  // change to one record does not show up in the other. A failed step gives nullptr, so callers
  // must assert the result before they use the panel.
  Month* OpenMonth(const NimblyMonthCardResp& card) {
    gifts.SetMonthCard(card);
    if (!Main(false, std::nullopt)) return nullptr;
    Holder()->payCache.monthCard = plat::proto::Clone(card);
    if (!OpenHub() || !Select(Month::kEntry) || !ShowsPanel<Month>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Month>();
  }
  // Server and cache take separate records here, so a test can tell which one the panel is
  // drawing. Unlike OpenMonth this returns without Drain, so the caller decides when outstanding
  // requests are worked off.
  Life* OpenLife(const LifeTimeCardResp& server, const LifeTimeCardResp& cached) {
    gifts.SetLifeTimeCard(server);
    if (!Main(false, std::nullopt)) return nullptr;
    Holder()->payCache.lifeTimeCard = plat::proto::Clone(cached);
    if (!OpenHub() || !Select(Life::kEntry) || !ShowsPanel<Life>()) return nullptr;
    return Shown()->GetComponent<Life>();
  }
  // Runs the handler straight from the wrapper, so this helper does not look at whether the button
  // is enabled. ASSERT_TRUE leaves only this function on a null object; the calling test goes on
  // with the failure recorded.
  static void Click(plat::SceneObject* o) {
    ASSERT_TRUE(o);
    o->GetComponent<OnClickWrapper>()->onClick(o);
  }
  // Reads the list's data rather than its drawn rows, so the order covers entries that have no
  // visible row.
  static std::vector<int32_t> WelfareOrder(Month* p) {
    std::vector<int32_t> out;
    for (const auto& r : *p->welfareList->NimblyData()) out.push_back(r->id);
    return out;
  }
  static NimblyWelfareRewardItemProp* RowOf(Month* p, int32_t id) {
    return VisibleRow<NimblyWelfareRewardItemProp>(p->welfareList.get(), [id](const NimblyWelfareItem& w) { return w.id == id; });
  }
  // A dead reference counts as not shown. This overload would hide the fixture's Shown() without
  // arguments, which OpenMonth and OpenLife call, hence the using declaration below it.
  static bool Shown(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
  using JiangLiHubTest::Shown;
};

TEST_F(CardPanels, TheMainButtonAndTheDotsFollowTheCard) {
  struct Case {
    const char* name;
    int32_t days;
    bool received;
    int32_t gift;
    const char* caption;
    bool enabled, daysShown, dot;
    const char* days_text;
  };
  // The last two claimed cases differ only in the gift: with 12 days left and today's reward
  // taken, gift status 2 leaves the dot off and status 1 lights it. An unclaimed reward lights it
  // without any gift.
  const Case cases[] = {
      {"no card", -1, false, 0, "Buy", true, false, true, ""},
      {"run out", 0, true, 0, "Renew", true, true, false, "0/30"},
      {"days left, claimed", 12, true, 2, "monthCard_lingqu", false, true, false, "12/30"},
      {"days left, unclaimed", 12, false, 0, "monthCard_lingqu", true, true, true, "12/30"},
      {"claimed, gift to buy", 12, true, 1, "monthCard_lingqu", false, true, true, "12/30"},
  };
  Month* p = OpenMonth(Card(-1, false));
  ASSERT_TRUE(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The panel is pointed at the very record the cache holds, so both agree when the bind draws
    // it. Binding directly lets one open panel run through every case without the hub being opened
    // again.
    Holder()->payCache.monthCard = plat::proto::Clone(Card(c.days, c.received, c.gift));
    p->monthCardResp = Holder()->payCache.monthCard;
    p->NimblyBindMonthCard();
    // Wrapping the key in std::string makes this a comparison of text; two const char pointers
    // would compare addresses. Only the key goes through Localised, while "Buy" and "Renew" are
    // expected as they stand.
    EXPECT_EQ(p->lbBtn->text(), c.caption == std::string("monthCard_lingqu") ? SysDelegate::Localised("monthCard_lingqu") : c.caption);
    EXPECT_EQ(p->btnLingqu->isEnabled(), c.enabled);
    EXPECT_EQ(Shown(p->xufei), c.daysShown);
    if (c.daysShown) {
      EXPECT_EQ(p->remainDay->text(), c.days_text);
    }
    EXPECT_EQ(Shown(p->monthCardHint), c.dot);
    // The gift button, effect and background follow the gift's offer.
    EXPECT_EQ(Shown(p->checkBtn), c.gift != 0);
    EXPECT_EQ(p->texture->textureName(), c.gift != 0 ? "ui_background_yueka_01" : "ui_background_yueka");
    EXPECT_EQ(p->monthcardCount->text(), "3");
  }
}

TEST_F(CardPanels, WithoutACardTheButtonOpensTheRechargeWindowAndWelfareIsRefused) {
  NimblyMonthCardResp card = Card(-1, false);
  // The row is claimable by itself, with status 1 and 5 of 5 cards, so the missing month card is
  // the only reason left to refuse it.
  card.items = {Welfare(1, 1, 5, 5)};
  Month* p = OpenMonth(card);
  ASSERT_TRUE(p);
  // Cleared first, so that the text read after the click can only come from that click.
  ClearToast();
  NimblyWelfareRewardItemProp* row = RowOf(p, 1);
  ASSERT_TRUE(row && row->onBtnNimblyClick);
  row->onBtnNimblyClick->onClick(row->sceneObject());
  EXPECT_EQ(Toast(), "Buy a month card first");
  // The refusal happens on the client: the toast is there and no claim has gone to the server.
  EXPECT_EQ(Sent("RewardMonthCardWelfare"), 0u);
  Click(p->lingquBtn.get());
  EXPECT_TRUE(StepUntil([this] { return Current() == Pay::kWindowName && Settled(); }));
  EXPECT_EQ(Sent("GetMonthCard"), 0u);
}

TEST_F(CardPanels, WelfareRowsAreOrderedCappedAndClaimed) {
  NimblyMonthCardResp card = Card(20, true);
  card.items = {Welfare(1, 2, 9, 2), Welfare(2, 0, 3, 6), Welfare(3, 1, 9, 4, 1), Welfare(4, 0, 3, 5), Welfare(5, 1, 9, 3),
                Welfare(6, 7, 0, 1)};
  Month* p = OpenMonth(card);
  ASSERT_TRUE(p);
  // Claimable rows come first, then unreached ones, claimed ones and last the unknown status 7.
  // Within a status the smaller need leads: 5 (needs 3) before 3 (needs 4), and 4 (needs 5) before
  // 2 (needs 6).
  EXPECT_EQ(WelfareOrder(p), (std::vector<int32_t>{5, 3, 4, 2, 1, 6}));
  EXPECT_TRUE(Shown(p->welfareHint));
  struct Case {
    int32_t id;
    const char* progress;
    const char* caption;
    const char* sprite;
  };
  // Progress is capped at the need: row 1 has 9 cards for a need of 2 and reads 2/2, while row 2
  // stays at 3/6. The unknown status 7 is drawn like an unreached row, and a claimed row has no
  // button sprite.
  for (const Case& c : {Case{1, "Buy 2 cards (2/2)", "gift_RECEIVED", ""}, Case{2, "Buy 6 cards (3/6)", "gift_CANNOT_RECEIVE", "ui_com_anniu2"},
                        Case{3, "Buy 4 cards (4/4)", "gift_CAN_RECEIVE", "ui_com_anniu1"},
                        Case{6, "Buy 1 cards (0/1)", "gift_CANNOT_RECEIVE", "ui_com_anniu2"}}) {
    NimblyWelfareRewardItemProp* r = RowOf(p, c.id);
    ASSERT_TRUE(r) << c.id;
    EXPECT_EQ(r->progressLabel->text(), c.progress) << c.id;
    EXPECT_EQ(r->btnDesp->text(), c.caption) << c.id;
    EXPECT_EQ(r->btnBg->spriteName(), c.sprite) << c.id;
  }
  // A row with one reward hides its second cell.
  EXPECT_FALSE(RowOf(p, 3)->rewardList[1]->sceneObject()->activeSelf());
  EXPECT_TRUE(RowOf(p, 5)->rewardList[1]->sceneObject()->activeSelf());

  // A refused claim changes nothing.
  gifts.FailNextClaim();
  NimblyWelfareRewardItemProp* three = RowOf(p, 3);
  three->onBtnNimblyClick->onClick(three->sceneObject());
  ASSERT_TRUE(Drain());
  // Drain has run by now, so the missing popup and the unchanged order are the outcome of the
  // failed claim and not of a reply still under way.
  EXPECT_EQ(p->viewObj.get(), nullptr);
  EXPECT_EQ(WelfareOrder(p), (std::vector<int32_t>{5, 3, 4, 2, 1, 6}));
  // Looked up again by id rather than reused, since the row object that shows an entry may change
  // when the list is updated.
  three = RowOf(p, 3);
  three->onBtnNimblyClick->onClick(three->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  // Row 3 now has status 2 and joins the claimed rows. It needs 4 cards and row 1 needs 2, so it
  // lands behind row 1 and still ahead of the unknown status.
  EXPECT_EQ(WelfareOrder(p), (std::vector<int32_t>{5, 4, 2, 1, 3, 6}));
  EXPECT_EQ(PopupItems(p->viewObj.get()), (std::vector<std::string>{"gold x10"}));
  EXPECT_EQ(p->viewObj->localPosition(), (plat::Vec3{-113, 33, 0}));
  // A welfare claim makes no host report.
  EXPECT_EQ(HostCalls("give"), 0u);
}

TEST_F(CardPanels, TheDailyClaimReportsItsGoldShowsThePopupAndDisablesTheButton) {
  Month* p = OpenMonth(Card(12, false));
  ASSERT_TRUE(p);
  size_t reports = 0;
  // The host call count runs on through both rounds, so the expected number is kept in reports: 1
  // after the claim with 100 gold, and still 1 after the claim with none.
  for (int32_t gold : {100, 0}) {
    SCOPED_TRACE(gold);
    // The next day: today's reward unclaimed again.
    gifts.SetCardGold(gold);
    gifts.SetMonthCard(Card(12, false));
    // The server's card and the panel's own record are both set back to unclaimed. With only one
    // of them reset, the button and the server would disagree about today's reward.
    p->monthCardResp = plat::proto::Clone(Card(12, false));
    p->NimblyLoadMonthCard();
    ASSERT_TRUE(p->btnLingqu->isEnabled());
    Click(p->lingquBtn.get());
    // Nothing here clears viewObj between the rounds, so in the second one a popup alone would not
    // prove a new claim. The button, asserted enabled just before the click, has to go off as
    // well.
    ASSERT_TRUE(StepUntil([&] { return !p->btnLingqu->isEnabled() && p->viewObj.get() != nullptr; }));
    if (gold > 0) ++reports;
    EXPECT_EQ(HostCalls("give"), reports);
    EXPECT_FALSE(Shown(p->monthCardHint));
    // The popup lists the card's own rewards, so it reads gold x100 even in the round where the
    // claim gives no gold.
    EXPECT_EQ(PopupItems(p->viewObj.get()), (std::vector<std::string>{"gold x100", "silver x500"}));
  }
}

TEST_F(CardPanels, TheLifetimeCardShowsTheCacheAtOnceAndAsksTheServerOncePerPanel) {
  LifeTimeCardResp cached;
  LifeTimeCardResp server;
  server.isbuy = true;
  server.lifeTimeCardGiftStatus = 2;
  server.rewardItemList = {Reward("gold", 50)};
  // The cache gets a default record and the server a bought card, so the checks after Drain can
  // only hold once the server's reply has reached the panel.
  Life* p = OpenLife(server, cached);
  ASSERT_TRUE(p);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(p->lbBtn->text(), SysDelegate::Localised("monthCard_lingqu"));
  EXPECT_TRUE(p->btnLingqu->isEnabled());
  EXPECT_TRUE(Shown(p->checkBtn));
  EXPECT_EQ(p->texture->textureName(), "ui_background_zhongshenka_01");
  EXPECT_FALSE(p->refreshLifeTimeCard);
  // Leaving for the month card and coming back shows the same panel object again. The count of one
  // request covers both visits, which is what the cleared refreshLifeTimeCard stands for.
  ASSERT_TRUE(Select(Month::kEntry) && Select(Life::kEntry) && Drain());
  EXPECT_EQ(Sent("InitLifeTimeCard"), 1u);

  Click(p->lingquBtn.get());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_FALSE(p->btnLingqu->isEnabled());
  EXPECT_EQ(PopupItems(p->viewObj.get()), (std::vector<std::string>{"gold x50"}));
}

}  // namespace
