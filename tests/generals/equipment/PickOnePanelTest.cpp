// The pick-one panel of a box with reward choices: opened by a single use with the choices as they
// are, or by the use panel's confirm in batch mode with every count multiplied; empty choices that
// take no tap; the sure button without and with a marked choice and the reply; the close; and the
// press tooltip whose depth is taken at the first press.
#include <gtest/gtest.h>

#include "BagActionFixture.h"
#include "platform/widgets/Panel.h"
#include "ui/DescProp.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"

namespace {

using bag_test::Names;
using bag_test::PickOne;
using bag_test::W;

class PickOnePanel : public bag_test::BagActionTest {
 protected:
  void TearDown() override {
    DescProp::ResetInstance();
    BagActionTest::TearDown();
  }
  // The bag with a pick-one box of 10 whose choices are item_a x1, item_b x2 and an empty one.
  W* OpenBox() {
    W* w = OpenWith({PickOne("box_choose_1", 10, {{"item_a", 1}, {"item_b", 2}, {"", 0}})});
    if (w) Select(w, "box_choose_1");
    return w;
  }
  Names Listed(W* w) { return BagActionTest::Listed(w->chooseRewardList.get()); }
  std::vector<plat::SceneObject*> ChoiceCells(W* w) { return w->chooseRewardList->NimblyItems(); }
  void TapChoice(W* w, size_t k) { TapListCell(ChoiceCells(w), k); }
  bool Marked(W* w, size_t k) {
    auto* row = ChoiceCells(w)[k]->GetComponent<PackageChooseRewardProp>();
    return row->checkObj && row->checkObj->activeSelf();
  }
};

TEST_F(PickOnePanel, ASingleUseListsTheChoicesAsTheyAreAndSendsTheMarkedChoice) {
  W* w = OpenBox();
  ASSERT_NE(w, nullptr);
  const auto own = w->currentItem->rewardItems;
  Click("left/UseBtn");
  ASSERT_TRUE(Active(w->choseRewardObj));
  EXPECT_FALSE(w->isChooseRewardBatchUse);
  EXPECT_EQ(Listed(w), (Names{{"item_a", 1}, {"item_b", 2}, {"", 0}}));
  EXPECT_EQ(*w->chooseRewardList->NimblyData(), own) << "the box's own choices";
  ASSERT_EQ(ChoiceCells(w).size(), 3u) << "no empty cells are added";
  // The empty choice is an empty cell that takes no tap.
  auto* empty = ChoiceCells(w)[2]->GetComponent<PackageChooseRewardProp>();
  EXPECT_TRUE(empty->isNull);
  EXPECT_EQ(empty->frame->spriteName(), NimblyStarHelper::EMPTY_ITEM);
  TapChoice(w, 2);
  EXPECT_EQ(w->currentChooseItem, nullptr);
  // Sure without a mark only asks for a choice.
  Click("choseReward/SureChooseReward");
  EXPECT_EQ(Toast(), "package_chooseRewardTips1");
  Step(10);
  EXPECT_EQ(server.Sent("useItem"), 0u);
  // A marked choice is sent by its name; the reply closes the panel and shows the reward.
  TapChoice(w, 1);
  EXPECT_EQ(w->currentChooseItem, own[1]);
  EXPECT_TRUE(Marked(w, 1));
  EXPECT_FALSE(Marked(w, 0));
  auto* cell = ChoiceCells(w)[1]->GetComponent<PackageChooseRewardProp>();
  EXPECT_EQ(cell->countLabel->text(), "2");
  EXPECT_EQ(cell->nameLabel->text(), NimblyDropHelper::NimblyDropTitle("item_b"));
  Click("choseReward/SureChooseReward");
  ASSERT_TRUE(Answered("useItem"));
  auto sent = LastUse();
  EXPECT_EQ(sent->itemId, "box_choose_1");
  EXPECT_FALSE(sent->isBatchUse);
  EXPECT_EQ(sent->useCount, 1);
  EXPECT_EQ(sent->rewardName, "item_b");
  EXPECT_FALSE(Active(w->choseRewardObj));
  EXPECT_EQ(w->chooseRewardList->NimblyCheckedValue(), nullptr);
  EXPECT_EQ(Popup(w), (Names{{"item_b", 2}}));
  EXPECT_EQ(w->currentItem->itemId, "box_choose_1") << "the selection is kept";
  EXPECT_EQ(w->currentItem->count, 9);
}

TEST_F(PickOnePanel, ABatchOfThreeListsEveryChoiceThreeTimesAndSendsTheCountWithTheChoice) {
  W* w = OpenBox();
  ASSERT_NE(w, nullptr);
  const auto own = w->currentItem->rewardItems;
  Click("left/BatchUseBtn");
  TypeUseCount(3);
  Click("use/confirmBatchUse");
  ASSERT_TRUE(Active(w->choseRewardObj));
  EXPECT_TRUE(w->isChooseRewardBatchUse);
  EXPECT_EQ(Listed(w), (Names{{"item_a", 3}, {"item_b", 6}, {"", 0}}));
  EXPECT_EQ(Rewards(own), (Names{{"item_a", 1}, {"item_b", 2}, {"", 0}})) << "the box's own list is left alone";
  EXPECT_NE((*w->chooseRewardList->NimblyData())[0], own[0]) << "new rewards";
  TapChoice(w, 0);
  Click("choseReward/SureChooseReward");
  ASSERT_TRUE(Answered("useItem"));
  auto sent = LastUse();
  EXPECT_TRUE(sent->isBatchUse);
  EXPECT_EQ(sent->useCount, 3);
  EXPECT_EQ(sent->rewardName, "item_a");
  EXPECT_FALSE(Active(w->choseRewardObj));
  EXPECT_EQ(Popup(w), (Names{{"item_a", 3}}));
  EXPECT_EQ(w->currentItem->itemId, "box_choose_1");
  EXPECT_EQ(w->currentItem->count, 7);
  // A later single use opens the panel out of batch mode with the counts as they are.
  Click("left/UseBtn");
  EXPECT_FALSE(w->isChooseRewardBatchUse);
  EXPECT_EQ(Listed(w), (Names{{"item_a", 1}, {"item_b", 2}, {"", 0}}));
  EXPECT_FALSE(Marked(w, 0)) << "no choice marked on a new opening";
}

TEST_F(PickOnePanel, TheCloseClearsTheMarkAndHidesThePanel) {
  W* w = OpenBox();
  ASSERT_NE(w, nullptr);
  Click("left/UseBtn");
  TapChoice(w, 0);
  ASSERT_TRUE(Marked(w, 0));
  Click("choseReward/CloseChooseReward");
  EXPECT_FALSE(Active(w->choseRewardObj));
  EXPECT_EQ(w->chooseRewardList->NimblyCheckedValue(), nullptr);
  EXPECT_EQ(w->currentChooseItem, nullptr);
  EXPECT_FALSE(Marked(w, 0));
}

TEST_F(PickOnePanel, APressShowsTheChoicesTooltipAtADepthTakenAtTheFirstPress) {
  W* w = OpenBox();
  ASSERT_NE(w, nullptr);
  bool cached = false;
  cache->CacheAssets(false, "pickOneTest", nullptr, [&] { cached = true; }, {"descWindow"});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  DescProp::ResetInstance();
  DescProp* tip = cache->CreateObject("descWindow", true, ctrl->UIRoot())->AddComponent<DescProp>();
  Click("left/UseBtn");
  auto press = [&](size_t k) {
    tip->_itemName.clear();
    auto at = ui->ScreenCentreOf(ChoiceCells(w)[k]);
    EXPECT_TRUE(at);
    ui->PressAt(*at);
    Step(2);
    const bool shown = tip->detailPanel->sceneObject()->activeSelf();
    const int32_t depth = tip->detailPanel->depth;
    ui->MoveTo({at->x, at->y + 300});
    Step();
    ui->Release();
    Step(2);
    EXPECT_FALSE(tip->detailPanel->sceneObject()->activeSelf()) << "released, the tooltip goes";
    return std::make_tuple(shown, tip->_itemName, depth);
  };
  const int32_t first = ctrl->CalcDepthOffset() + 1;
  EXPECT_EQ(press(0), std::make_tuple(true, std::string("item_a"), first));
  // A deeper panel on the window raises the offset; the cell keeps its depth.
  auto* deeper = plat::SceneObject::Create("deeper");
  deeper->SetParent(w->sceneObject());
  deeper->AddComponent<plat::ui::Panel>()->depth = first + 100;
  ASSERT_GT(ctrl->CalcDepthOffset() + 1, first);
  EXPECT_EQ(press(0), std::make_tuple(true, std::string("item_a"), first));
  // An empty choice shows none.
  EXPECT_FALSE(std::get<0>(press(2)));
}

}  // namespace
