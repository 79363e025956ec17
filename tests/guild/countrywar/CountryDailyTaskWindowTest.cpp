// The country daily-task window over the map's stand-in, with the sample server's daily tasks:
// the opening request, each row's texts and buttons, the vitality bar and boxes, the task and box
// claims with the host's gold report, the server's refusals, a reply without its list, and the
// country-task hints of the replies' envelope.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "EnvelopeSide.h"
#include "guild/countrywar/CountryDailyTaskNimblyUIManager.h"
#include "guild/countrywar/NimblyCountryDailyTaskItem.h"
#include "records/Envelope.h"

namespace {

using W = CountryDailyTaskNimblyUIManager;
using Item = NimblyCountryDailyTaskItem;
using C = sample::CountryContent;

class CountryDailyTaskWindow : public CountryWarWindowTest {
 protected:
  bool OpenDaily() { return OpenSub(W::kWindowName); }
  W* Daily() const { return Window<W>(); }
  Item* RowOf(const std::string& taskId) const {
    W* w = Daily();
    if (!w || !w->taskList) return nullptr;
    for (plat::SceneObject* o : w->taskList->items)
      if (Item* row = o ? o->GetComponent<Item>() : nullptr; row && row->val && row->val->taskId == taskId) return row;
    return nullptr;
  }
  void Tap(plat::SceneObject* o) {
    Step(4);
    TapOn(o);
    Step(2);
    ASSERT_TRUE(Idle());
  }
  // The host's gold reports: (amount, reason, balance) each, after the zone, the user and the player.
  std::vector<std::string> GoldReports() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls())
      if (c.method == "give" && c.args.size() >= 8)
        out.push_back(std::to_string(c.args[5].AsInt32()) + " " + c.args[6].AsText() + " " + std::to_string(c.args[7].AsInt32()));
    return out;
  }
};

// Opening asks for the list first with the player's id; the rows come in the server's order, each
// with its progress or its claim button, its rewards two blanks apart and its vitality (none below
// 1); the go buttons are hidden; the day's vitality fills the bar over four boxes.
TEST_F(CountryDailyTaskWindow, RowsAndTheVitalityViewFromTheSampleList) {
  ASSERT_TRUE(OpenDaily());
  ASSERT_EQ(Sent("initCWDailyTask"), 1u);
  EXPECT_EQ(SentAccStr("initCWDailyTask"), Holder()->NimblyPlayerInfo()->playerId);
  W* w = Daily();
  std::vector<std::string> order;
  for (const auto& t : *w->taskList->dataValues) order.push_back(t->taskId);
  EXPECT_EQ(order, (std::vector<std::string>{C::kUnfinishedDailyTask, C::kTwoRewardsDailyTask, C::kGoldDailyTask,
                                             C::kNoVitalityDailyTask}));
  struct Case {
    const char* task;
    std::string title, desc, progress, rewards, vitality;
    bool claim;
  };
  const Case cases[] = {
      {C::kUnfinishedDailyTask, "Defeat enemy teams", "Defeat 5 enemy teams", "[ffe5d2][ff3917]3[-]/5[-]",
       "Silver chest x1", "Vitality +10", false},
      {C::kTwoRewardsDailyTask, "March", "Move your teams 5 times", "", "Experience potion x2  Sample item 2 x1",
       "Vitality +20", true},
      {C::kNoVitalityDailyTask, "Siege", "Strike cities 3 times", "[ffe5d2][ff3917]1[-]/3[-]", "Sample item 3 x1", "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    Item* row = RowOf(c.task);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->titleLabel), c.title);
    EXPECT_EQ(Text(row->descLabel), c.desc);
    EXPECT_EQ(Shown(row->progressLabel->sceneObject()), !c.claim);
    if (!c.claim) {
      EXPECT_EQ(Text(row->progressLabel), c.progress);
    }
    EXPECT_EQ(Shown(row->claimObj.get()), c.claim);
    EXPECT_FALSE(Shown(row->gotoObj.get()));
    EXPECT_EQ(Text(row->rewardsLabel), c.rewards) << "two blanks between, none after";
    EXPECT_EQ(Text(row->vitalityLabel), c.vitality);
  }
  EXPECT_EQ(Text(w->vitalityLabel), "50");
  EXPECT_NEAR(w->vitalityBar->fillAmount(), 0.625f, 1e-6);
  ASSERT_EQ(w->boxWidgets.size(), 4u);
  const char* icons[] = {"ui_com_baoxiang1_2", "ui_com_baoxiang2_2", "ui_com_baoxiang3", "ui_com_baoxiang4"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    NimblyVitalityBoxRewardProp* box = w->boxWidgets[i].get();
    EXPECT_EQ(SpriteOf(box->icon), icons[i]);
    EXPECT_EQ(Text(box->vitalityLabel), std::to_string(20 * (i + 1)));
    EXPECT_EQ(Glowing(box->glow), i < 2);
    EXPECT_EQ(box->sceneObject()->localPosition().x, static_cast<float>(((i + 1) / 4.0 - 0.5) * 600));
    EXPECT_TRUE(Shown(box->rewardCells[0]->sceneObject()));
    EXPECT_FALSE(Shown(box->rewardCells[1]->sceneObject())) << "a box with one reward hides the second cell";
  }
}

// A finished task's claim: the rewards shown without pause, the list and the boxes taken from the
// reply (the boxes the vitality now reaches become claimable); only a claim that raised the gold is
// reported to the host, with the gain, "DailyTask" and the new balance. A second claim of the same
// A refused list leaves the window unopened on the map; the next opening shows the rows.
TEST_F(CountryDailyTaskWindow, ARefusalEndsTheOpeningOnTheWindowBefore) {
  ExpectRefusedSubOpeningGoesBack("initCWDailyTask", W::kWindowName);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Daily() && Daily()->taskList && Daily()->taskList->dataValues);
  EXPECT_FALSE(Daily()->taskList->dataValues->empty());
}

// task is refused: "z" with the status floats and nothing changes.
TEST_F(CountryDailyTaskWindow, TaskClaimsReportOnlyAGoldRise) {
  ASSERT_TRUE(OpenDaily());
  W* w = Daily();
  host->ClearCalls();
  const int32_t goldBefore = Holder()->NimblyPlayerInfo()->gold;

  Tap(RowOf(C::kTwoRewardsDailyTask)->claimObj.get());
  ASSERT_TRUE(Replied("getCWDailyTaskReward"));
  EXPECT_EQ(SentAccStr("getCWDailyTaskReward"), C::kTwoRewardsDailyTask);
  EXPECT_TRUE(GoldReports().empty()) << "no gold, no report";
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 2u);
  EXPECT_EQ(Text(w->vitalityLabel), "70");
  EXPECT_EQ(SpriteOf(w->boxWidgets[2]->icon), "ui_com_baoxiang3_2") << "60 is reached now";
  EXPECT_TRUE(w->initDailyTask->tasks[1]->clickReward) << "the list is the reply's";
  EXPECT_EQ(w->boxWidgets.size(), 4u);

  Tap(RowOf(C::kGoldDailyTask)->claimObj.get());
  ASSERT_TRUE(Replied("getCWDailyTaskReward", 2));
  EXPECT_EQ(GoldReports(), std::vector<std::string>{std::to_string(C::kGoldReward) + " DailyTask " +
                                                    std::to_string(goldBefore + C::kGoldReward)});
  const plat::ValueArray report = host->calls().back().args;
  EXPECT_EQ(report[0].AsText(), Holder()->NimblyserverDbName);
  EXPECT_EQ(report[1].AsText(), Holder()->NimblyserverName);
  EXPECT_EQ(report[3].AsText(), Holder()->NimblyPlayerInfo()->playerId);
  EXPECT_EQ(report[4].AsText(), Holder()->NimblyPlayerInfo()->nickName);

  formats["z3"] = "Already claimed";
  ClearToast();
  Tap(RowOf(C::kGoldDailyTask)->claimObj.get());
  ASSERT_TRUE(Replied("getCWDailyTaskReward", 3));
  EXPECT_EQ(NextToast(), "Already claimed");
  EXPECT_EQ(GoldReports().size(), 1u);
  EXPECT_EQ(Text(w->vitalityLabel), "85");
}

// A claimable box's claim takes the boxes from the reply and shows the box's own rewards; an
// unreached or claimed box sends nothing; the server's refusal floats "z" with the status.
TEST_F(CountryDailyTaskWindow, BoxClaimsTakeTheBoxesFromTheReply) {
  ASSERT_TRUE(OpenDaily());
  W* w = Daily();
  Tap(w->boxWidgets[0]->sceneObject());
  ASSERT_TRUE(Replied("getCWDailyBoxReward"));
  EXPECT_EQ(SentAccStr("getCWDailyBoxReward"), C::kClaimableDailyBox);
  EXPECT_EQ(SpriteOf(w->boxWidgets[0]->icon), "ui_com_baoxiang1_3");
  EXPECT_EQ(w->initDailyTask->myBoxInfo->dailyTaskVitalityBoxes[0]->status, 3);
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->itemName, "item_dbox1");

  Popup(w->viewObj)->NimblyHide();
  Tap(w->boxWidgets[0]->sceneObject());
  Tap(w->boxWidgets[3]->sceneObject());
  EXPECT_EQ(Sent("getCWDailyBoxReward"), 1u) << "a claimed and an unreached box send nothing";

  // The window holds a box as claimable that the server has not reached.
  w->initDailyTask->myBoxInfo->dailyTaskVitalityBoxes[3]->status = 1;
  w->SetVitalityBoxReward(w->initDailyTask->myBoxInfo);
  ClearToast();
  Tap(w->boxWidgets[3]->sceneObject());
  ASSERT_TRUE(Replied("getCWDailyBoxReward", 2));
  EXPECT_EQ(NextToast(), "L(z3)");
}

// A claim reply without its list keeps the window's list; the replies' country-task side data sets
// both hints, and an envelope without it, or with it inactive, leaves them as they were.
TEST_F(CountryDailyTaskWindow, RepliesWithoutTheirPartsAndTheEnvelopesHints) {
  ASSERT_TRUE(Open());
  Holder()->NimblyCountryDailyTaskHit = false;
  Holder()->NimblyCountryTaskStatus = 0;
  ASSERT_TRUE(OpenDaily());
  EXPECT_TRUE(Holder()->NimblyCountryDailyTaskHit) << "the sample's replies carry the hints";
  EXPECT_EQ(Holder()->NimblyCountryTaskStatus, 2);
  W* w = Daily();
  const auto tasksBefore = w->initDailyTask->tasks;

  game.Replace("getCWDailyTaskReward", [](const sample::GameServer::Command&) {
    CountryDailyTaskResp r;  // status 0, no list, no player
    return sample::GameServer::Answer::Ok(r);
  });
  sample::EnvelopeSide::Data none;
  game.envelopeSide().Set("getCWDailyTaskReward", none);
  Holder()->NimblyCountryDailyTaskHit = false;
  Holder()->NimblyCountryTaskStatus = 5;
  Tap(RowOf(C::kTwoRewardsDailyTask)->claimObj.get());
  ASSERT_TRUE(Replied("getCWDailyTaskReward"));
  EXPECT_EQ(w->initDailyTask->tasks, tasksBefore);
  EXPECT_EQ(RowOf(C::kTwoRewardsDailyTask)->val, tasksBefore[1]);
  EXPECT_FALSE(Holder()->NimblyCountryDailyTaskHit) << "no side data: the hints stay";
  EXPECT_EQ(Holder()->NimblyCountryTaskStatus, 5);

  sample::EnvelopeSide::Data inactive;
  inactive.countryTask = std::make_shared<CountryWarTask>();
  inactive.countryTask->isDailyTaskHit = true;
  inactive.countryTask->countryTaskStatus = 9;
  game.envelopeSide().Set("getCWDailyBoxReward", inactive);
  Tap(w->boxWidgets[0]->sceneObject());
  ASSERT_TRUE(Replied("getCWDailyBoxReward"));
  EXPECT_FALSE(Holder()->NimblyCountryDailyTaskHit) << "inactive side data: the hints stay";
  EXPECT_EQ(Holder()->NimblyCountryTaskStatus, 5);
}

}  // namespace
