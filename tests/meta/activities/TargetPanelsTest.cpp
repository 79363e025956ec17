// The hub's target panels in the real hub against the sample server's activities and claims: the
// accumulation panels (rows in claim order, the button and marks by state, four reward cells,
// drags for three targets or more, the claim's command, merges and red dot, the refused claim), and
// the task panel (its order, the go-to state, the claim's received type per activity type, the
// re-sort only after a success, the go to a feature's window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityHubFixture.h"
#include "meta/activities/AccumulationPanels.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/ScrollView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

std::shared_ptr<NimblyRewardItem> Reward(const std::string& name) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = 1;
  return r;
}

class TargetPanels : public ActivityHubTest {
 protected:
  template <class Row, class List>
  std::vector<Row*> Rows(List* list) const {
    std::vector<Row*> out;
    plat::SceneObject* grid = list ? list->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i)
      if (grid->GetChild(i)->activeSelf())
        if (auto* r = grid->GetChild(i)->template GetComponent<Row>()) out.push_back(r);
    return out;
  }
  AccumulationPanel* Accumulation() const {
    plat::SceneObject* o = Win() ? Win()->currentObj.get() : nullptr;
    return o ? o->GetComponent<AccumulationPanel>() : nullptr;
  }
  TaskActivityNimblyUIManager* Tasks() const {
    plat::SceneObject* o = Win() ? Win()->currentObj.get() : nullptr;
    return o ? o->GetComponent<TaskActivityNimblyUIManager>() : nullptr;
  }
  // The gift ids of the accumulation panel's bound rows, in list order.
  std::vector<int32_t> Gifts() const {
    std::vector<int32_t> out;
    if (auto* p = Accumulation(); p && p->itemList && p->itemList->NimblyData())
      for (const auto& t : *p->itemList->NimblyData()) out.push_back(t->giftID);
    return out;
  }
  std::vector<int32_t> SubTasks() const {
    std::vector<int32_t> out;
    if (auto* p = Tasks(); p && p->taskItemList && p->taskItemList->NimblyData())
      for (const auto& t : *p->taskItemList->NimblyData()) out.push_back(t->taskType * 10 + t->subTaskType);
    return out;
  }
  // Runs a row's button click, as a tap on it does.
  template <class Row>
  static bool Press(Row* row) {
    OnClickWrapper* c = row ? row->onBtnNimblyClick.get() : nullptr;
    if (!c || !c->onClick) return false;
    c->onClick(row->sceneObject());
    return true;
  }
  bool ButtonOn(const TargetRowWidgets& w) const {
    auto* box = w.btnGet ? w.btnGet->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  bool Claimed(size_t count) {
    return StepUntil([&] { return claims.claims().size() == count && !Holder()->isRequiring; });
  }
};

TEST_F(TargetPanels, AccumulationRowsFollowTheClaimStateAndAClaimMovesTheRowDown) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Select(IdOf(6)));
  ASSERT_TRUE(Accumulation());
  EXPECT_EQ(Accumulation()->spec().claimCommand, std::string("GetNewAccPayGift"));
  EXPECT_EQ(Gifts(), (std::vector<int32_t>{1, 2, 3}));  // claimable, then not met by gift id
  EXPECT_TRUE(EntryOf(IdOf(6))->IsGet);
  auto rows = Rows<firstActivityItemProp>(Accumulation()->itemList.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->w.spGetBtn->spriteName(), "ui_yj_lingjiangli");
  EXPECT_TRUE(ButtonOn(rows[0]->w));
  EXPECT_EQ(rows[1]->w.spGetBtn->spriteName(), " ");
  EXPECT_FALSE(ButtonOn(rows[1]->w));
  EXPECT_FALSE(rows[1]->w.HaveGet->sceneObject()->activeSelf());
  EXPECT_EQ(rows[1]->w.lbTitle->text(), "Recharge 10/20");
  // Three targets drag the list.
  EXPECT_TRUE(rows[0]->w.cells[0]->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled());

  const size_t lists = Sent("getActivityList");
  ASSERT_TRUE(Press(rows[0]));
  ASSERT_TRUE(Claimed(1));
  const auto claim = claims.claims().back();
  EXPECT_EQ(claim.command, "GetNewAccPayGift");
  EXPECT_EQ(claim.activityID, IdOf(6));
  EXPECT_EQ(claim.giftID, 1);
  ASSERT_TRUE(StepUntil([&] { return Gifts() == std::vector<int32_t>{2, 3, 1}; }));
  EXPECT_FALSE(EntryOf(IdOf(6))->IsGet);  // nothing else to claim: the red dot goes
  EXPECT_TRUE(Hub::state().isSocket);
  ASSERT_TRUE(StepUntil([&] { return Accumulation()->viewObj.get() != nullptr; }));  // the popup
  rows = Rows<firstActivityItemProp>(Accumulation()->itemList.get());
  EXPECT_EQ(rows[2]->w.spGetBtn->spriteName(), "");
  EXPECT_TRUE(rows[2]->w.HaveGet->sceneObject()->activeSelf());
  // The claim does not make the currency bar fetch the hub's list again.
  NimblyTopWindowContent::instance()->UpdateValue();
  Step(5);
  EXPECT_EQ(Sent("getActivityList"), lists);
}

TEST_F(TargetPanels, ARefusedClaimFloatsItsTextAndTheRowTakesTheServersState) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Select(IdOf(6)));
  claims.FailNextClaim();
  ClearToast();
  ASSERT_TRUE(Press(Rows<firstActivityItemProp>(Accumulation()->itemList.get())[0]));
  ASSERT_TRUE(Claimed(1));
  ASSERT_TRUE(StepUntil([&] { return Toast() == "The reward could not be claimed."; }));
  EXPECT_EQ(Gifts(), (std::vector<int32_t>{1, 2, 3}));  // still claimable by the server's word
  EXPECT_EQ(Accumulation()->viewObj.get(), nullptr);  // no popup was made
}

TEST_F(TargetPanels, FewTargetsDoNotDragFiveRewardsShowFourAndCumulativeLoginClaimsWithItsRecord) {
  auto reply = Reply([](TotalDataResp& r) {
    auto login = std::make_shared<FirstActivity>();
    login->activityID = IdOf(7);
    for (int32_t gift : {4, 5}) {
      auto t = std::make_shared<FirstSingleActivity>();
      t->giftID = gift;
      t->ReceivedStatus = gift == 4 ? 1 : 0;
      for (const char* n : {"gold", "silver", "item_1", "item_2", "item_3"}) t->rewardItemList.push_back(Reward(n));
      login->firstsinglelist.push_back(t);
    }
    r.rightdata->firstactivitylist.push_back(login);
  });
  ASSERT_TRUE(Open({plat::Value(reply), plat::Value(int32_t{7})}));
  ASSERT_TRUE(Accumulation());
  auto rows = Rows<firstActivityItemProp>(Accumulation()->itemList.get());
  ASSERT_EQ(rows.size(), 2u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    NimblyPayGiftItemRewardProp* cell = rows[0]->w.cells[i].get();
    EXPECT_TRUE(cell->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled());
  }
  ASSERT_TRUE(Press(rows[0]));
  ASSERT_TRUE(Claimed(1));
  EXPECT_EQ(claims.claims().back().command, "GetNewAccLoginGift");
  EXPECT_EQ(claims.claims().back().activityID, IdOf(7));
  EXPECT_EQ(claims.claims().back().giftID, 4);
}

TEST_F(TargetPanels, TasksGoWhileUnmetAndClaimWithTheirActivitysReceivedType) {
  auto reply = Reply([](TotalDataResp& r) {
    auto t19 = r.rightdata->FindFifthActivity(IdOf(19));
    t19->FindFifthSingleActivity(5, 2)->ReceivedStatus = 1;
    auto t18 = r.rightdata->FindFifthActivity(IdOf(18));
    auto noWindow = std::make_shared<FifthSingleActivity>();
    noWindow->taskType = 6;
    noWindow->subTaskType = 1;
    noWindow->havaCount = 0;
    noWindow->needCount = 3;
    t18->fifthSinglelist.push_back(noWindow);
  });
  ASSERT_TRUE(Open({plat::Value(reply), plat::Value(int32_t{18})}));
  ASSERT_TRUE(Tasks());
  // The claimable task first, then the unmet ones by kind.
  EXPECT_EQ(SubTasks(), (std::vector<int32_t>{52, 51, 61}));
  auto rows = Rows<FifthActivityItemProp>(Tasks()->taskItemList.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->w.spGetBtn->spriteName(), "ui_yj_lingjiangli");  // progress equal to the need is met
  EXPECT_FALSE(rows[0]->w.gotoLb->sceneObject()->activeSelf());
  EXPECT_EQ(rows[1]->w.spGetBtn->spriteName(), "ui_com_qianwang");
  EXPECT_TRUE(rows[1]->w.gotoLb->sceneObject()->activeSelf());
  EXPECT_TRUE(ButtonOn(rows[1]->w));
  EXPECT_EQ(rows[2]->w.spGetBtn->spriteName(), " ");  // a kind without a window to go to
  EXPECT_FALSE(ButtonOn(rows[2]->w));

  // A refused claim keeps the order; a successful one moves the task down.
  claims.FailNextClaim();
  ASSERT_TRUE(Press(rows[0]));
  ASSERT_TRUE(Claimed(1));
  EXPECT_EQ(claims.claims().back().receivedType, 1);
  EXPECT_EQ(claims.claims().back().giftID, 5);
  EXPECT_EQ(claims.claims().back().subTaskId, 2);
  Step(3);
  EXPECT_EQ(SubTasks(), (std::vector<int32_t>{52, 51, 61}));
  ASSERT_TRUE(Press(Rows<FifthActivityItemProp>(Tasks()->taskItemList.get())[0]));
  ASSERT_TRUE(Claimed(2));
  ASSERT_TRUE(StepUntil([&] { return SubTasks() == std::vector<int32_t>{51, 61, 52}; }));

  // The same kind of task in a type 19 activity claims with received type 2.
  ASSERT_TRUE(Select(IdOf(19)));
  ASSERT_TRUE(Tasks());
  ASSERT_TRUE(Press(Rows<FifthActivityItemProp>(Tasks()->taskItemList.get())[0]));
  ASSERT_TRUE(Claimed(3));
  EXPECT_EQ(claims.claims().back().receivedType, 2);
  EXPECT_EQ(claims.claims().back().activityID, IdOf(19));

  // An unmet task with a window takes the player to it.
  ASSERT_TRUE(Select(IdOf(18)));
  auto goRows = Rows<FifthActivityItemProp>(Tasks()->taskItemList.get());
  auto go = std::find_if(goRows.begin(), goRows.end(), [](auto* r) { return r->val->subTaskType == 1 && r->val->taskType == 5; });
  ASSERT_NE(go, goRows.end());
  ASSERT_TRUE(Press(*go));
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_pve" && Settled(); }));
  EXPECT_EQ(claims.claims().size(), 3u);
}

}  // namespace
