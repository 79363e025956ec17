// The hub's fight value reward panel with rows set around the player's top fight value: claimable
// at exactly the needed value and never without claims left, the count text below 100000000 only,
// a top fight above the 32-bit range, the claim with its report, re-sort and popup, and a refusal
// with its status key and the merged row.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "meta/shop/fightrewardNimblyUIManager.h"

namespace {

using Panel = fightrewardNimblyUIManager;

class FightRewardPanel : public JiangLiHubTest {
 protected:
  static std::shared_ptr<NimblyFightRewardItem> Row(int32_t need, int32_t left, int32_t total, bool received = false) {
    auto r = std::make_shared<NimblyFightRewardItem>();
    r->needFight = need;
    r->leaveCount = left;
    r->totalCount = total;
    r->received = received;
    auto gold = std::make_shared<NimblyRewardItem>();
    gold->itemName = "gold";
    gold->count = 10;
    r->rewardItemList = {gold};
    return r;
  }
  using Rows = std::vector<std::shared_ptr<NimblyFightRewardItem>>;
  // The panel over rows made for the player's top fight value.
  Panel* Open(const std::function<Rows(int64_t top)>& rows) {
    if (!Main(false, std::nullopt, true)) return nullptr;
    auto state = std::make_shared<NimblyFightRewardResp>();
    state->items = rows(Holder()->NimblyTopFight());
    Holder()->payCache.fightRewardResp = state;
    if (!OpenHub() || !Select(Panel::kEntry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Panel>();
  }
  static NimblyFightRewardItemProp* RowOf(Panel* p, int32_t need) {
    for (plat::SceneObject* o : p->fightRewardList->items)
      if (auto* r = o->GetComponent<NimblyFightRewardItemProp>(); r && r->val && r->val->needFight == need) return r;
    return nullptr;
  }
  static std::vector<int32_t> Order(Panel* p) {
    std::vector<int32_t> out;
    for (const auto& r : *p->fightRewardList->NimblyData()) out.push_back(r->needFight);
    return out;
  }
};

TEST_F(FightRewardPanel, RowsByTheTopFightTheClaimsLeftAndTheCountLimit) {
  int32_t at = 0;
  Panel* p = Open([&at](int64_t top) {
    at = static_cast<int32_t>(top);
    return Rows{Row(at + 1, 3, 99999999), Row(at, 3, 100000000), Row(at - 1, 0, 10), Row(1, 1, 5, true)};
  });
  ASSERT_TRUE(p);
  const int64_t top = Holder()->NimblyTopFight();
  ASSERT_LT(top, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(p->fightRewardList->NimblyTopFight, top);
  struct Case {
    int32_t need;
    const char* caption;
    const char* count;
  };
  for (const Case& c : {Case{at, "gift_CAN_RECEIVE", ""}, Case{at + 1, "gift_CANNOT_RECEIVE", "3 of 99999999 left"},
                        Case{at - 1, "gift_CANNOT_RECEIVE", "0 of 10 left"}, Case{1, "gift_RECEIVED", "1 of 5 left"}}) {
    NimblyFightRewardItemProp* r = RowOf(p, c.need);
    ASSERT_TRUE(r) << c.need;
    EXPECT_EQ(r->btnGetLabel->text(), c.caption) << c.need;
    EXPECT_EQ(r->leaveCount->text(), c.count) << c.need;
  }
  EXPECT_EQ(RowOf(p, at)->lbTitle->text(), "Top fight " + std::to_string(at));
  // A top fight beyond 32 bits reaches the highest needed value.
  auto big = Row(std::numeric_limits<int32_t>::max(), 1, 1);
  p->fightRewardResp->items = {big};
  p->NimblyBindPayGift();
  p->fightRewardList->NimblyTopFight = int64_t{3000000000};
  p->fightRewardList->UpdateList(p->fightRewardResp->items, 0, false);
  EXPECT_EQ(RowOf(p, big->needFight)->btnGetLabel->text(), "gift_CAN_RECEIVE");
}

TEST_F(FightRewardPanel, AClaimReportsResortsAndShowsThePopupAndARefusalShowsItsStatus) {
  Panel* p = Open([](int64_t) { return Rows{Row(0, 2, 10), Row(1, 2, 10), Row(2, 2, 10)}; });
  ASSERT_TRUE(p);
  EXPECT_EQ(Order(p), (std::vector<int32_t>{0, 1, 2}));
  NimblyFightRewardItemProp* r = RowOf(p, 0);
  ASSERT_TRUE(r && r->onBtnNimblyClick);
  r->onBtnNimblyClick->onClick(r->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 1u);
  // Claimed: behind the unclaimed rows.
  EXPECT_EQ(Order(p), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(p->viewObj->localPosition(), (plat::Vec3{-113, 33, 0}));

  gifts.RefuseNextFightClaim(3);
  ClearToast();
  NimblyFightRewardItemProp* one = RowOf(p, 1);
  one->onBtnNimblyClick->onClick(one->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return Toast() == "None left"; }));
  EXPECT_EQ(RowOf(p, 1)->leaveCount->text(), "0 of 10 left");
  EXPECT_EQ(RowOf(p, 1)->btnGetLabel->text(), "gift_CANNOT_RECEIVE");
  EXPECT_EQ(HostCalls("give"), 1u);
}

}  // namespace
