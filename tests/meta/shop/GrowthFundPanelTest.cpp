// The hub's growth fund panel over the cached fund and its recharge item: before and after the
// purchase (the buy button, the purchase row, the row hints), a bought row above the player's level,
// the claim with its report, re-sort and a popup of exactly the row's gold, a panel without a fund,
// and a later panel object listing the first fund record the catalogue was given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "RewardHubRows.h"
#include "meta/shop/growthfundNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using Panel = growthfundNimblyUIManager;
using S = sample::ShopContent;

// In these tests status 1 is a row open for claiming and 2 a claimed one; 7 is used as an unknown
// value.
std::shared_ptr<NimblyGrowthFundLevelItem> FundRow(int32_t level, int32_t status, int32_t gold) {
  auto r = std::make_shared<NimblyGrowthFundLevelItem>();
  r->level = level;
  r->status = status;
  r->gold = gold;
  return r;
}

NimblyGrowthFundResp Fund(bool bought, std::vector<std::shared_ptr<NimblyGrowthFundLevelItem>> rows, const char* id = "fund1") {
  NimblyGrowthFundResp f;
  f.id = id;
  f.isBought = bought;
  f.levelItems = std::move(rows);
  return f;
}

class GrowthFundPanel : public JiangLiHubTest {
 protected:
  // The level lies between the rows used below: 10, 20 and 25 are reached and 40 is not.
  static constexpr int32_t kLevel = 30;
  Panel* Open(const std::optional<NimblyGrowthFundResp>& fund) {
    shapePlayer = [](NimblyPlayerInfo& p) { p.Level = kLevel; };
    if (fund) gifts.SetGrowthFund(*fund);
    if (!Main(false, std::nullopt)) return nullptr;
    // The player is shaped a second time on the record the holder has now, so the level is 30
    // whatever the main window's loading left there.
    shapePlayer(*Holder()->NimblyPlayerInfo());
    Holder()->payCache.growthFundResps.clear();
    if (fund) Holder()->payCache.growthFundResps.push_back(plat::proto::Clone(*fund));
    // Cleared along with the list, so the panel cannot pick up a fund chosen earlier and has to
    // find its fund among growthFundResps. With no fund given, both are empty.
    Holder()->payCache.growthFundResp = nullptr;
    if (!OpenHub() || !Select(Panel::kEntry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Panel>();
  }
  static std::vector<int32_t> Order(Panel* p) {
    std::vector<int32_t> out;
    for (const auto& r : *p->growthFundList->NimblyData()) out.push_back(r->level);
    return out;
  }
  static NimblyGrowthFundProp* RowOf(Panel* p, int32_t level) {
    return VisibleRow<NimblyGrowthFundProp>(p->growthFundList.get(), [level](const NimblyGrowthFundLevelItem& r) { return r.level == level; });
  }
  // The toast is read right after the click, so it can only hold a message shown at once on the
  // client. "(no row)" keeps a missing row apart from a click that shows no message, which gives
  // an empty string.
  std::string ClickRow(Panel* p, int32_t level) {
    ClearToast();
    NimblyGrowthFundProp* r = RowOf(p, level);
    if (!r || !r->onDetailNimblyClick) return "(no row)";
    r->onDetailNimblyClick->onClick(r->sceneObject());
    return Toast();
  }
  // The collider carries the button's state; a missing button or collider counts as not enabled.
  static bool BuyEnabled(Panel* p) {
    auto* c = p->buyBtn ? p->buyBtn->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
};

TEST_F(GrowthFundPanel, BeforeThePurchaseNothingCanBeClaimed) {
  Panel* p = Open(Fund(false, {FundRow(10, 0, 50), FundRow(20, 0, 80)}));
  ASSERT_TRUE(p);
  // Level 0 is the purchase row. It is not among the fund's level rows given to Open, and the
  // panel lists it in front of them.
  EXPECT_EQ(Order(p), (std::vector<int32_t>{0, 10, 20}));
  EXPECT_TRUE(BuyEnabled(p));
  EXPECT_EQ(p->buyBtnLb->text(), "Buy the fund");
  EXPECT_EQ(p->fundDesp->text(), "Pay 98 for 980 gold");
  EXPECT_EQ(RowOf(p, 0)->count->text(), "x980");
  EXPECT_EQ(RowOf(p, 0)->desp->text(), "Buy the growth fund");
  for (int32_t level : {0, 10, 20}) {
    EXPECT_EQ(RowOf(p, level)->btnDesp->text(), "gift_CANNOT_RECEIVE") << level;
    EXPECT_EQ(ClickRow(p, level), "Buy the fund first") << level;
  }
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("RewardGrowthFund"), 0u);
}

TEST_F(GrowthFundPanel, AfterThePurchaseReachedRowsAreClaimedWithExactlyTheirGold) {
  Panel* p = Open(Fund(true, {FundRow(10, 1, 50), FundRow(40, 1, 120), FundRow(20, 2, 80), FundRow(25, 7, 1)}));
  ASSERT_TRUE(p);
  EXPECT_FALSE(BuyEnabled(p));
  EXPECT_EQ(p->buyBtnLb->text(), "VIPGift_IsBuy");
  // Rows of status 1 lead, by level, even though 40 is out of the player's reach. The claimed ones
  // follow, where the purchase row 0 now belongs because the fund is bought, and the unknown
  // status comes last.
  EXPECT_EQ(Order(p), (std::vector<int32_t>{10, 40, 0, 20, 25}));
  struct Case {
    int32_t level;
    const char* caption;
    bool bg;
    const char* toast;
  };
  // A null toast keeps the loop from clicking row 10, whose claim is made further down. An empty
  // one does click row 25 and expects no message. Row 40 has status 1 like row 10, but level 30 is
  // below 40, so it is drawn and refused as not reached.
  for (const Case& c : {Case{10, "gift_CAN_RECEIVE", true, nullptr}, Case{40, "gift_CANNOT_RECEIVE", true, "Your level is too low"},
                        Case{0, "gift_RECEIVED", false, "Already claimed"}, Case{20, "gift_RECEIVED", false, "Already claimed"},
                        Case{25, "gift_CANNOT_RECEIVE", true, ""}}) {
    NimblyGrowthFundProp* r = RowOf(p, c.level);
    ASSERT_TRUE(r) << c.level;
    EXPECT_EQ(r->btnDesp->text(), c.caption) << c.level;
    EXPECT_EQ(r->btnBg->sceneObject()->activeSelf(), c.bg) << c.level;
    if (c.toast) {
      EXPECT_EQ(ClickRow(p, c.level), c.toast) << c.level;
    }
  }
  // A level without a table row draws without its description.
  EXPECT_EQ(RowOf(p, 25)->desp->text(), "");
  ASSERT_TRUE(Drain());
  // None of the refused clicks reached the server, so the claim that follows is the first one
  // sent.
  EXPECT_EQ(Sent("RewardGrowthFund"), 0u);

  ClickRow(p, 10);
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 1u);
  auto* view = p->viewObj->GetComponent<NimblyReceivedItemView>();
  ASSERT_TRUE(view && view->itemList);
  const auto& shown = *view->itemList->NimblyData();
  // Just one entry of 50 gold, the claimed row's own amount, with nothing from the other rows or
  // the purchase.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->itemName, "money_gold");
  EXPECT_EQ(shown[0]->count, 50);
  // Row 10 is now claimed and sorts by level among the claimed rows, between 0 and 20, which
  // leaves row 40 in front.
  EXPECT_EQ(Order(p), (std::vector<int32_t>{40, 0, 10, 20, 25}));
  EXPECT_EQ(RowOf(p, 10)->btnDesp->text(), "gift_RECEIVED");
}

TEST_F(GrowthFundPanel, WithoutAFundThePanelListsNothingAndCannotBuy) {
  Panel* p = Open(std::nullopt);
  ASSERT_TRUE(p);
  // Without a fund even the purchase row is missing.
  EXPECT_TRUE(p->growthFundList->NimblyData()->empty());
  EXPECT_EQ(p->fundDesp->text(), "");
  EXPECT_FALSE(BuyEnabled(p));
}

TEST_F(GrowthFundPanel, ALaterPanelObjectListsTheFirstFundRecord) {
  Panel* p = Open(Fund(false, {FundRow(10, 0, 50)}));
  ASSERT_TRUE(p);
  EXPECT_EQ(Order(p), (std::vector<int32_t>{0, 10}));
  // The hub closed and opened again over a different fund.
  HubWin()->NimblyReturnBack(HubWin()->sceneObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  // The second fund differs in id, purchase state and rows, so each check below shows which of the
  // two records it draws on.
  Holder()->payCache.growthFundResps = {plat::proto::Clone(Fund(true, {FundRow(20, 1, 70)}, "fund2"))};
  ASSERT_TRUE(OpenHub() && Select(Panel::kEntry) && ShowsPanel<Panel>() && Drain());
  Panel* later = Shown()->GetComponent<Panel>();
  // Makes sure the reopened hub built a new panel; with the old object the checks below would say
  // nothing about a later one.
  ASSERT_NE(later, p);
  EXPECT_EQ(later->growthFundResp->id, "fund2");
  // The panel's own record is fund2, yet its rows are still 0 and 10 from the first fund and not
  // fund2's row 20. The listed rows therefore cannot be taken as those of growthFundResp.
  EXPECT_EQ(Order(later), (std::vector<int32_t>{0, 10}));
}

}  // namespace
