// The hub's exchange panels in the real hub against the sample server's exchanges: the cost cells
// with their owned counts by kind, the reward cell's place by the shown costs, the button needing
// every shown cost covered, drags for three entries or more, and the claim (the exchange panel
// moves a spent entry behind the exchangeable ones, the cumulative one keeps it in place; the
// hub's horse counts replaced from the reply).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityHubFixture.h"
#include "meta/activities/ExchangePanels.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/ScrollView.h"

namespace {

class ExchangePanelsTest : public ActivityHubTest {
 protected:
  ExchangePanel* Panel() const {
    plat::SceneObject* o = Win() ? Win()->currentObj.get() : nullptr;
    return o ? o->GetComponent<ExchangePanel>() : nullptr;
  }
  std::vector<thirdActivityItemProp*> Rows() const {
    std::vector<thirdActivityItemProp*> out;
    plat::SceneObject* grid = Panel() && Panel()->itemList ? Panel()->itemList->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i)
      if (grid->GetChild(i)->activeSelf())
        if (auto* r = grid->GetChild(i)->GetComponent<thirdActivityItemProp>()) out.push_back(r);
    return out;
  }
  thirdActivityItemProp* RowOf(int32_t gift) const {
    for (auto* r : Rows())
      if (r->val && r->val->giftID == gift) return r;
    return nullptr;
  }
  std::vector<int32_t> Gifts() const {
    std::vector<int32_t> out;
    if (auto* p = Panel(); p && p->itemList && p->itemList->NimblyData())
      for (const auto& e : *p->itemList->NimblyData()) out.push_back(e->giftID);
    return out;
  }
  static bool ButtonOn(const thirdActivityItemProp* r) {
    auto* box = r->btnGet->GetComponent<plat::BoxCollider>();
    return box && box->enabled();
  }
  static std::vector<bool> Shown(const thirdActivityItemProp* r) {
    std::vector<bool> out;
    for (const auto& c : r->items) out.push_back(c->sceneObject()->activeSelf());
    return out;
  }
  bool Claim(thirdActivityItemProp* row) {
    const size_t before = claims.claims().size();
    OnClickWrapper* c = row ? row->onBtnNimblyClick.get() : nullptr;
    if (!c || !c->onClick) return false;
    c->onClick(row->sceneObject());
    return StepUntil([&] { return claims.claims().size() == before + 1 && !Holder()->isRequiring; });
  }
};

using ExchangePanels = ExchangePanelsTest;
using DuiHuanCostCell = ExchangePanelsTest;

TEST_F(DuiHuanCostCell, OwnedCountsByKindAndTheRewardPlacedAfterTheShownCosts) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{11})}));
  Holder()->NimblyPlayerInfo()->gold = 50;
  Holder()->NimblyPlayerInfo()->silver = 3;
  Panel()->BindGift();
  ASSERT_TRUE(dynamic_cast<duihuanNimblyUIManager*>(Panel()));
  struct Case {
    int32_t gift;
    std::vector<bool> shown;
    std::vector<std::string> counts;  // of the shown cells
    float rewardX;
    bool button;
  };
  const Case cases[] = {
      {1, {false, false, false, false}, {}, -200, true},  // no costs: the button follows isCan
      {2, {true, false, false, false}, {"2/2"}, -100, true},
      // gold 50 of 10, silver 3 of 10, horse_1 2 of 1, no forage: not all covered
      {3, {true, true, true, true}, {"10/10", "3/10", "1/1", "0/1"}, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gift);
    thirdActivityItemProp* row = RowOf(c.gift);
    ASSERT_TRUE(row);
    EXPECT_EQ(Shown(row), c.shown);
    for (size_t i = 0; i < c.counts.size(); ++i) EXPECT_EQ(row->items[i]->labelCount->text(), c.counts[i]);
    EXPECT_EQ(row->last->sceneObject()->localPosition().x, c.rewardX);
    EXPECT_EQ(ButtonOn(row), c.button);
  }
  // A general's cost shows its stars and no count; whether it is covered still follows the bag.
  thirdActivityItemProp* general = RowOf(4);
  ASSERT_TRUE(general);
  EXPECT_EQ(general->items[0]->labelCount->text(), "");
  EXPECT_FALSE(general->items[0]->soul->activeSelf());
  EXPECT_FALSE(general->items[0]->isGet);
  EXPECT_FALSE(ButtonOn(general));
}

TEST_F(ExchangePanels, TheExchangePanelMovesASpentEntryBehindAndTakesTheHorseCounts) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{11})}));
  EXPECT_EQ(Gifts(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(Rows().at(0)->items[0]->sceneObject()->GetComponent<plat::ui::DragScroll>() != nullptr);
  EXPECT_TRUE(Rows().at(0)->last->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled());  // four entries drag
  ASSERT_TRUE(Claim(RowOf(2)));
  EXPECT_EQ(claims.claims().back().command, "GetDuiHuanGift");
  EXPECT_EQ(claims.claims().back().activityID, IdOf(11));
  EXPECT_EQ(claims.claims().back().giftID, 2);
  ASSERT_TRUE(StepUntil([&] { return Gifts() == std::vector<int32_t>{1, 3, 2, 4}; }));
  EXPECT_EQ(RowOf(2)->word->text(), "0 left");
  EXPECT_FALSE(ButtonOn(RowOf(2)));
  EXPECT_EQ(RowOf(2)->items[0]->labelCount->text(), "1/2");  // one horse left after the reply
  EXPECT_FALSE(Hub::state().isSocket);  // exchanges do not mark the refetch themselves
  EXPECT_TRUE(StepUntil([&] { return Panel()->viewObj.get() != nullptr; }));
}

TEST_F(ExchangePanels, TheCumulativePanelKeepsItsOrderAndTwoEntriesDoNotDrag) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{13})}));
  ASSERT_TRUE(dynamic_cast<leijiduihuanNimblyUIManager*>(Panel()));
  EXPECT_EQ(Gifts(), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(RowOf(1)->last->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled());
  claims.FailNextClaim();
  ClearToast();
  ASSERT_TRUE(Claim(RowOf(1)));
  EXPECT_EQ(claims.claims().back().command, "GetAccDuiHuanGift");
  ASSERT_TRUE(StepUntil([&] { return Toast() == "The reward could not be claimed."; }));
  EXPECT_EQ(Gifts(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(RowOf(1)->word->text(), "0 left");
  EXPECT_FALSE(ButtonOn(RowOf(1)));
}

}  // namespace
