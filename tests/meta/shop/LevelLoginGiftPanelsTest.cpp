// The hub's level and login gift panels with rows set in the caches: a level row claimable once the
// player's level reaches it (decided here), a login row only by the server's status; the order after
// a claim; the report of the gold gained; no redraw on a reselection until the next claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "meta/shop/LevelLoginGiftPanels.h"

namespace {

std::vector<std::shared_ptr<NimblyRewardItem>> Gold() {
  auto g = std::make_shared<NimblyRewardItem>();
  g->itemName = "gold";
  g->count = 10;
  return {g};
}

class LevelLoginGiftPanels : public JiangLiHubTest {
 protected:
  template <class Panel>
  Panel* ShowPanel(int32_t entry) {
    if (!Select(entry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Panel>();
  }
  template <class Panel>
  static std::vector<int32_t> Order(Panel* p) {
    std::vector<int32_t> out;
    for (const auto& r : *p->list->NimblyData()) out.push_back(r->level);
    return out;
  }
  template <class Rows, class Panel>
  static GiftRowProp<Rows>* RowOf(Panel* p, int32_t key) {
    for (plat::SceneObject* o : p->list->items)
      if (auto* r = o->template GetComponent<GiftRowProp<Rows>>(); r && r->val && Rows::Key(*r->val) == key) return r;
    return nullptr;
  }
};

TEST_F(LevelLoginGiftPanels, LevelRowsFollowThePlayersLevelAndAreRedrawnOnlyAfterAClaim) {
  ASSERT_TRUE(Main(false, std::nullopt, true));
  const int32_t L = Holder()->NimblyPlayerInfo()->Level;
  auto state = std::make_shared<NimblyLevelGiftResp>();
  for (auto [level, received] : std::vector<std::pair<int32_t, bool>>{{L + 1, false}, {L, false}, {1, true}, {L - 1, false}}) {
    auto row = std::make_shared<NimblyLevelGiftItem>();
    row->level = level;
    row->received = received;
    row->rewardItems = Gold();
    state->items.push_back(row);
  }
  Holder()->payCache.levelGiftResp = state;
  ASSERT_TRUE(OpenHub());
  auto* p = ShowPanel<levelgiftNimblyUIManager>(3);
  ASSERT_TRUE(p);
  EXPECT_EQ(Order(p), (std::vector<int32_t>{L - 1, L, L + 1, 1}));
  EXPECT_EQ((RowOf<LevelGiftRows>(p, L)->btnGetLabel->text()), "gift_CAN_RECEIVE");
  EXPECT_EQ((RowOf<LevelGiftRows>(p, L + 1)->btnGetLabel->text()), "gift_CANNOT_RECEIVE");
  EXPECT_EQ((RowOf<LevelGiftRows>(p, 1)->btnGetLabel->text()), "gift_RECEIVED");
  EXPECT_EQ((RowOf<LevelGiftRows>(p, L)->lbTitle->text()), "Level " + std::to_string(L));

  // The level reached on the client: a reselection redraws nothing, the next claim does.
  Holder()->NimblyPlayerInfo()->Level = L + 1;
  ASSERT_TRUE(Select(7));
  ASSERT_TRUE(ShowPanel<levelgiftNimblyUIManager>(3));
  EXPECT_EQ((RowOf<LevelGiftRows>(p, L + 1)->btnGetLabel->text()), "gift_CANNOT_RECEIVE");
  NimblyLevelGiftItemProp* first = RowOf<LevelGiftRows>(p, L - 1);
  first->onBtnNimblyClick->onClick(first->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_EQ(Order(p), (std::vector<int32_t>{L, L + 1, 1, L - 1}));
  // The claim's player record came back at level L; a player at L + 1 finds the row claimable
  // when the rows are drawn again, with no word from the server.
  Holder()->NimblyPlayerInfo()->Level = L + 1;
  p->BindRows();
  EXPECT_EQ((RowOf<LevelGiftRows>(p, L + 1)->btnGetLabel->text()), "gift_CAN_RECEIVE");
}

TEST_F(LevelLoginGiftPanels, LoginRowsFollowTheServersStatusAndAClaimWithoutGoldReportsNothing) {
  ASSERT_TRUE(Main(false, std::nullopt, true));
  auto state = std::make_shared<NimblyLoginGiftResp>();
  for (auto [day, status] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 1}, {3, 0}, {4, 1}}) {
    auto row = std::make_shared<NimblyLoginGiftItem>();
    row->day = day;
    row->status = status;
    row->rewardItems = Gold();
    state->items.push_back(row);
  }
  Holder()->payCache.loginGiftResp = state;
  ASSERT_TRUE(OpenHub());
  auto* p = ShowPanel<logingiftNimblyUIManager>(2);
  ASSERT_TRUE(p);
  auto days = [&] {
    std::vector<int32_t> out;
    for (const auto& r : *p->list->NimblyData()) out.push_back(r->day);
    return out;
  };
  EXPECT_EQ(days(), (std::vector<int32_t>{2, 4, 3, 1}));
  EXPECT_EQ((RowOf<LoginGiftRows>(p, 3)->btnGetLabel->text()), "gift_CANNOT_RECEIVE");
  EXPECT_EQ((RowOf<LoginGiftRows>(p, 2)->lbTitle->text()), "Day 2");
  NimblyLoginGiftItemProp* two = RowOf<LoginGiftRows>(p, 2);
  two->onBtnNimblyClick->onClick(two->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(days(), (std::vector<int32_t>{4, 3, 1, 2}));
  EXPECT_EQ(HostCalls("give"), 0u);
}

}  // namespace
