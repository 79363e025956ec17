// The card gift windows over the cached cards: the button by the gift's state, the purchase count,
// the skill button by a soul reward, the claim with its report, popup and reload (and none for a
// refused claim), the destiny popup only for generals not owned before, the details button from
// the main window and from the panel, and status 1 leading to the card's purchase in the recharge
// window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "RewardHubRows.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/CardGiftWindows.h"
#include "meta/shop/CardPanels.h"
#include "platform/physics/Collider.h"
#include "ui/OnClickWrapper.h"

namespace {

using MG = monthcardgiftNimblyUIManager;
using LG = LifeTimeCardGiftNimblyUIManager;

// The cards are put in place after the main window is up and before a gift window opens, so each
// window binds the records its test chose.
class CardGiftWindows : public JiangLiHubTest {
 protected:
  // Writes the same two records to the sample server and, as clones, to the client's cache: the
  // window binds the cached one, a claim is answered from the server's, and a change to one copy
  // does not show in the other. The month rewards are fixed at 30 gold and 100 silver, which the
  // claim test expects in its popup; the lifetime rewards are the caller's, none by default.
  void SetCards(int32_t monthGift, int32_t lifeGift, std::vector<std::shared_ptr<NimblyRewardItem>> lifeRewards = {}) {
    NimblyMonthCardResp m;
    m.id = "month";
    m.remainDays = 10;
    m.received = true;
    m.count = 4;
    m.monthCardGiftStatus = monthGift;
    m.buyItemList = {Reward("gold", 30), Reward("silver", 100)};
    LifeTimeCardResp l;
    l.isbuy = true;
    l.received = true;
    l.lifeTimeCardGiftStatus = lifeGift;
    l.buyItemList = std::move(lifeRewards);
    gifts.SetMonthCard(m);
    gifts.SetLifeTimeCard(l);
    Holder()->payCache.monthCard = plat::proto::Clone(m);
    Holder()->payCache.lifeTimeCard = plat::proto::Clone(l);
  }
  // The window opened by the main window's button.
  template <class W>
  W* FromMain(const char* handler) {
    ::mainNimblyUIManager* m = ShopTest::Main();
    // Null here or below means the window never came up, so callers assert the result before using
    // it.
    if (!m) return nullptr;
    m->Invoke(nullptr, handler);
    if (!StepUntil([this] { return Current() == W::kWindowName && Settled(); })) return nullptr;
    return Window<W>();
  }
  // Reads the button's state from its box collider; a null button or one without a collider counts
  // as disabled.
  static bool Enabled(plat::SceneObject* btn) {
    auto* c = btn ? btn->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
};

TEST_F(CardGiftWindows, TheButtonFollowsTheGiftsStateAndTheSkillButtonASoul) {
  ASSERT_TRUE(Main(false, std::nullopt));
  struct Case {
    int32_t status;
    bool enabled;
    const char* caption;
  };
  // The reward varies apart from the status: 1 gets plain gold, 0 and 2 a soul. The skill button
  // is thus shown both with the gift button disabled (0) and enabled (2).
  for (const Case& c : {Case{0, false, "Get the gift"}, Case{1, true, "Get the gift"}, Case{2, true, "Claim the gift"}}) {
    SCOPED_TRACE(c.status);
    SetCards(c.status, c.status, c.status == 1 ? std::vector{Reward("gold", 1)} : std::vector{Reward("soul_wujiang_zhaoyun", 5)});
    MG* m = FromMain<MG>("OnmonthcardgiftNimblyClick");
    ASSERT_TRUE(m);
    EXPECT_EQ(Enabled(m->btn.get()), c.enabled);
    EXPECT_EQ(m->btnlabel->text(), c.caption);
    EXPECT_EQ(m->despCountLabel->text(), "Cards bought: 4");
    EXPECT_TRUE(m->isMain);
    // Back to the main window first, since the lifetime window is opened by a button there too.
    m->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
    LG* l = FromMain<LG>("OnlifetimecardgiftNimblyClick");
    ASSERT_TRUE(l);
    EXPECT_EQ(Enabled(l->btn.get()), c.enabled);
    EXPECT_EQ(l->btnlabel->text(), c.caption);
    // Only a soul names the general whose skills can be shown.
    EXPECT_EQ(l->wuJiangName, c.status == 1 ? "" : "wujiang_zhaoyun");
    EXPECT_EQ(l->showSkillBtn->activeSelf(), c.status != 1);
    l->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  }
}

// One window makes both claims, and the update count tells them apart: 1 after the refusal, 2
// after the granted claim.
TEST_F(CardGiftWindows, AClaimReportsShowsItsRewardsAndReloadsARefusedOneOnlyReloads) {
  ASSERT_TRUE(Main(false, std::nullopt));
  SetCards(2, 0);
  MG* m = FromMain<MG>("OnmonthcardgiftNimblyClick");
  ASSERT_TRUE(m);
  int updates = 0;
  m->onUpdate = [&updates] { ++updates; };
  // Refused: no popup, no report, but the window reloads and runs its update.
  gifts.FailNextClaim();
  m->OnLingquBtnNimblyClick(nullptr);
  // The update marks the refusal as handled; checked earlier, the missing popup and report would
  // prove nothing.
  ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
  EXPECT_EQ(m->viewObj.get(), nullptr);
  EXPECT_EQ(HostCalls("give"), 0u);
  // The refusal applied to one claim only and left the gift claimable, so the same press now goes
  // through.
  m->OnLingquBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->viewObj.get() != nullptr; }));
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_EQ(PopupItems(m->viewObj.get()), (std::vector<std::string>{"gold x30", "silver x100"}));
  // Reloaded from the merged cache: the gift is no longer on offer.
  EXPECT_EQ(m->btnlabel->text(), "Get the gift");
  // Caption and collider together match status 0 of the first test; the caption alone would also
  // fit status 1.
  EXPECT_FALSE(Enabled(m->btn.get()));
}

TEST_F(CardGiftWindows, AClaimWithoutGoldMakesNoReportAndOnlyNewGeneralsGoToTheDestinyPopup) {
  ASSERT_TRUE(Main(false, std::nullopt));
  // The reward list still holds 5 gold, which the popup shows, so the absent report proves that
  // the listed gold does not trigger it.
  gifts.SetCardGold(0);
  SetCards(0, 2, {Reward("wujiang_zhaoyun", 1), Reward("gold", 5)});
  LG* l = FromMain<LG>("OnlifetimecardgiftNimblyClick");
  ASSERT_TRUE(l);
  l->OnLingquBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return l->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_EQ(PopupItems(l->viewObj.get()), (std::vector<std::string>{"wujiang_zhaoyun x1", "gold x5"}));

  // Called directly with one reward of each sort: zhaoyun is owned, weiyan is new, machao comes
  // only as a soul and gold is no general. Just weiyan is left, and with both generals owned the
  // list is empty.
  const std::vector<std::shared_ptr<NimblyRewardItem>> rewards = {Reward("wujiang_zhaoyun", 1), Reward("wujiang_weiyan", 1),
                                                                  Reward("soul_wujiang_machao", 3), Reward("gold", 5)};
  EXPECT_EQ(LG::NewGenerals(rewards, {"wujiang_zhaoyun"}), (std::vector<std::string>{"wujiang_weiyan"}));
  EXPECT_TRUE(LG::NewGenerals(rewards, {"wujiang_zhaoyun", "wujiang_weiyan"}).empty());
}

// The same button is pressed on both routes; isMain, true from the main window and false from the
// panel, records which one was taken.
TEST_F(CardGiftWindows, TheDetailsButtonOpensTheHubFromTheMainWindowAndGoesBackFromThePanel) {
  ASSERT_TRUE(Main(false, std::nullopt));
  SetCards(1, 0);
  MG* m = FromMain<MG>("OnmonthcardgiftNimblyClick");
  ASSERT_TRUE(m);
  m->OnDetailsBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == Hub::kWindowName && Settled(); }));
  ASSERT_TRUE(Select(monthcardNimblyUIManager::kEntry) && ShowsPanel<monthcardNimblyUIManager>() && Drain());
  auto* panel = Shown()->GetComponent<monthcardNimblyUIManager>();
  ASSERT_TRUE(panel->checkBtn && panel->checkBtn->activeSelf());
  panel->NimblyOnCheckBtnClick(panel->checkBtn.get());
  ASSERT_TRUE(StepUntil([this] { return Current() == MG::kWindowName && Settled(); }));
  // Fetched anew, because the window has been opened a second time since m was set.
  m = Window<MG>();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->isMain);
  m->OnDetailsBtnNimblyClick(nullptr);
  EXPECT_TRUE(StepUntil([this] { return Current() == Hub::kWindowName && Settled(); }));
}

TEST_F(CardGiftWindows, ToBuyTheGiftOpensTheRechargeWindowAndStartsTheCardsPurchase) {
  ASSERT_TRUE(Main(false, std::nullopt));
  SetCards(1, 1);
  // Makes every cached product purchasable, so the outcome of a press depends on the
  // hidden-payment flag alone.
  for (const auto& g : Holder()->payCache.gifts) g->isCanBuy = true;
  struct Case {
    const char* handler;
    const char* window;
    int32_t product;
  };
  for (const Case& c : {Case{"OnmonthcardgiftNimblyClick", MG::kWindowName, sample::ShopContent::kMonthCard},
                        Case{"OnlifetimecardgiftNimblyClick", LG::kWindowName, sample::ShopContent::kLifeTime}}) {
    SCOPED_TRACE(c.window);
    // The first case ends in the recharge window, so the second has to restore the main window
    // before its button can be used.
    if (Current() != "ui_win_main") {
      Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
      ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
    }
    ShopTest::Main()->Invoke(nullptr, c.handler);
    ASSERT_TRUE(StepUntil([&] { return Current() == c.window && Settled(); }));
    // Orders pile up over both cases, so a new one is recognised by growth beyond this count.
    const size_t before = shop.orders().size();
    // The window type differs by case, so the press goes through the base class both windows
    // share.
    auto* w = dynamic_cast<CardGiftWindow*>(Ctrl()->uiManager.get());
    ASSERT_TRUE(w);
    // With payment submission hidden the button does nothing.
    GenSDKHelper::instance()->flags.hideSubmit = true;
    w->OnLingquBtnNimblyClick(w->btn.get());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Current(), c.window);
    // The helper is a singleton: left set, the flag would also block the next press and the second
    // case.
    GenSDKHelper::instance()->flags.hideSubmit = false;
    w->OnLingquBtnNimblyClick(w->btn.get());
    ASSERT_TRUE(StepUntil([&] { return shop.orders().size() > before; }));
    EXPECT_EQ(Current(), Pay::kWindowName);
    // The product number shows that each window orders its own card.
    EXPECT_EQ(shop.orders().back(), c.product);
  }
}

}  // namespace
