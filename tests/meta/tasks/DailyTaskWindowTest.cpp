// The daily-task window opened by the main window's entry over the sample server: the two tabs'
// rows, order and dots, a row's texts and buttons, the go buttons' windows and parameters, the
// vitality boxes and their claims, and the task claims with their host reports, popup and
// level-up announcements; the bar's fill over box records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainSyncContent.h"
#include "TasksFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyPVECache.h"
#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "meta/tasks/dailyTaskNimblyUIManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/UIPageTable.h"

namespace {

using W = dailyTaskNimblyUIManager;
using Row = NimblyDailyTaskContentProp;

std::vector<std::string> IdsOf(const NimblyDailyTaskContentList* list) {
  std::vector<std::string> out;
  if (list && list->dataValues)
    for (const auto& t : *list->dataValues) out.push_back(t->taskId);
  return out;
}

class DailyTaskWindow : public TasksTest {
 protected:
  void SetUp() override {
    TasksTest::SetUp();
    formats["activityPower"] = "Vitality +";
  }
  // The sample day: tab 1 holds a finished task, an unfinished one without a window and two with
  // go buttons, and a claimed one; tab 2 a main-line task, a multi task and a biography task.
  void ShapeDay() {
    auto login = Task("dailyLogin", 1, 1, 1, 10);
    login->rewards = {Reward("silver", 100)};
    auto power = Task("buyPower", 1, 0, 3, 0);
    power->rewards = {Reward("silver", 5), Reward("item_sign", 2)};
    SetTasks({Task("goNoFirst", 1, 0, 2), power, Task("huntSoul", 1, 2, 2, 10, true), login, Task("goText", 1, 1, 4),
              Task("completeguanka_3", 2, 0, 3), Task("brokenDesc", 3, 5, 1), Task("liezhuan_guanyu", 0, 0, 1),
              Task("liezhuan_nobody", 0, 0, 1)});
    SetBoxes({30, 60, 90, 120}, 2, 75);
  }
  bool OpenDaily() {
    if (!Ready()) return false;
    ShapeDay();
    if (!Tap(ui->Find("root/ui_win_main/entries/DailyTask"))) return false;
    return WaitFor(W::kWindowName) && StepUntil([this] { return Win() && Win()->myResp != nullptr; });
  }
  W* Win() const { return Window<W>(); }
  Row* RowOf(const std::string& id) const {
    W* w = Win();
    NimblyDailyTaskContentList* l = w ? w->currentTaskList.get() : nullptr;
    if (!l) return nullptr;
    for (plat::SceneObject* o : l->items)
      if (Row* r = o ? o->GetComponent<Row>() : nullptr; r && r->val && r->val->taskId == id) return r;
    return nullptr;
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->text() : "(none)"; }
  static std::string SpriteOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s.get() ? s->spriteName() : "(none)"; }
  bool ShowTab(int32_t index) {
    W* w = Win();
    if (!w || !w->pageTable) return false;
    const char* name = index == 1 ? "daily" : "other";
    return Tap(ui->Find(std::string("root/ui_win_dailyTask/tabs/") + name)) &&
           StepUntil([&] { return w->curType == index && w->myResp != nullptr; });
  }
};

// Tab 1 lists the unclaimed daily tasks, the finished one first, then by "sort" (empty as 0); tab 2
// the other kinds. Rows draw the table's texts, the vitality only from 1 point on, the two reward
// forms, the progress with a go button only for a row with a window, the claim button only when
// finished; a "desc" that is no valid format is shown as it stands.
TEST_F(DailyTaskWindow, TabsListTheirTasksInOrderWithTheirRowTexts) {
  ASSERT_TRUE(OpenDaily());
  W* w = Win();
  EXPECT_EQ(w->curType, 1);
  EXPECT_EQ(IdsOf(w->dailyTaskList.get()), (std::vector<std::string>{"dailyLogin", "buyPower", "goText", "goNoFirst"}));
  EXPECT_EQ(Text(w->activityPower), "75");
  struct Case {
    const char* id;
    std::string title, desc, vitality, rewards, progress;
    bool claim, go;
  };
  const Case cases[] = {
      {"dailyLogin", "[ffe5d2]Daily login[-]", "[ffe5d2]Log in 1 time[-]", "Vitality +10", "L(silver) x100", "", true,
       false},
      {"buyPower", "[ffe5d2]Buy power[-]", "[ffe5d2]Buy power 3 times[-]", "", "L(silver) x5  L(item_sign) x2",
       "[ffe5d2][ff3917]0[-]/3[-]", false, false},
      {"goText", "[ffe5d2]Go with texts[-]", "[ffe5d2]Do it 4 times[-]", "Vitality +10", "",
       "[ffe5d2][ff3917]1[-]/4[-]", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Row* r = RowOf(c.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Text(r->title), c.title);
    EXPECT_EQ(Text(r->desc), c.desc);
    EXPECT_EQ(Shown(r->activityPower->sceneObject()), !c.vitality.empty());
    if (!c.vitality.empty()) {
      EXPECT_EQ(Text(r->activityPower), c.vitality);
    }
    EXPECT_EQ(Shown(r->time->sceneObject()), !c.claim);
    if (!c.claim) {
      EXPECT_EQ(Text(r->time), c.progress);
    }
    EXPECT_EQ(Shown(r->lingjiangObj.get()), c.claim);
    EXPECT_EQ(Shown(r->gotoObj.get()), c.go);
    EXPECT_EQ(Shown(r->gotoLb->sceneObject()), c.go);
  }
  EXPECT_EQ(SpriteOf(RowOf("dailyLogin")->logo), "ui_task_login");
  // The dots: tab 1 has a finished task; tab 2's only finished task is of type 3.
  EXPECT_TRUE(Shown(w->dailyTaskHint.get()));
  EXPECT_FALSE(Shown(w->oneTaskHint.get()));

  ASSERT_TRUE(ShowTab(2));
  EXPECT_FALSE(Shown(w->dailyTaskList->sceneObject()));
  EXPECT_EQ(w->currentTaskList.get(), w->mainTaskList.get());
  const auto ids = IdsOf(w->mainTaskList.get());
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), "brokenDesc") << "finished first";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "dailyLogin"), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "liezhuan_nobody"), 0) << "a biography of a general not owned";
  // A chapter task waits for its chapter.
  for (int32_t chapter : {2, 3}) {
    SCOPED_TRACE(chapter);
    Holder()->pveCache.currentDaGuanIndex = chapter;
    w->NimblyLoadValue(false);
    const auto now = IdsOf(w->mainTaskList.get());
    EXPECT_EQ(std::count(now.begin(), now.end(), "completeguanka_3"), chapter >= 3 ? 1 : 0);
  }
  Row* broken = RowOf("brokenDesc");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(Text(broken->title), "[ffe5d2][-]");
  EXPECT_EQ(Text(broken->desc), "[ffe5d2]Broken {0[-]");
  EXPECT_EQ(Text(broken->rewardLabel), "") << "no rewards, no text";

  // A task of type 0 or 2 finished lights tab 2's dot; claimed, it lights nothing.
  Holder()->taskCache.taskContents[5]->curTime = 3;
  w->NimblyLoadHint();
  EXPECT_TRUE(Shown(w->oneTaskHint.get()));
  Holder()->taskCache.taskContents[5]->clickReward = true;
  Holder()->taskCache.taskContents[3]->clickReward = true;
  w->NimblyLoadHint();
  EXPECT_FALSE(Shown(w->oneTaskHint.get()));
  EXPECT_FALSE(Shown(w->dailyTaskHint.get()));
}

// Unshaped, the window shows the day the sample main sync brought: the finished daily task on tab 1,
// the unfinished one-off and main-line tasks on tab 2 (the claimed multi task on neither), the
// boxes at 30/60/90/120 with the first two claimable and the bar between the second and the third.
// A claim answered with the server's copy of that list takes the claimed task out, and the main
// window's dot goes out with it.
TEST_F(DailyTaskWindow, TheSampleMainSyncBringsTheDaysTasksAndBoxes) {
  ASSERT_TRUE(Ready());
  ASSERT_EQ(Holder()->taskCache.taskContents.size(), 4u);
  EXPECT_TRUE(Holder()->NimblyHasTask());
  daily.SetTasks(sample::SampleDailyTasks());
  ASSERT_TRUE(Tap(ui->Find("root/ui_win_main/entries/DailyTask")));
  ASSERT_TRUE(WaitFor(W::kWindowName) && StepUntil([this] { return Win() && Win()->myResp != nullptr; }));
  W* w = Win();
  EXPECT_EQ(IdsOf(w->dailyTaskList.get()), (std::vector<std::string>{"dailyLogin"}));
  EXPECT_EQ(Text(w->activityPower), "75");
  EXPECT_NEAR(w->progress->fillAmount(), 0.625f, 1e-6);
  ASSERT_EQ(w->rewards.size(), 4u);
  const char* icons[] = {"ui_com_baoxiang1_2", "ui_com_baoxiang2_2", "ui_com_baoxiang3", "ui_com_baoxiang4"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpriteOf(w->rewards[i]->icon), icons[i]);
    EXPECT_EQ(Text(w->rewards[i]->vitalityLabel), std::to_string(30 * (i + 1)));
  }
  EXPECT_TRUE(Shown(w->dailyTaskHint.get()));
  EXPECT_FALSE(Shown(w->oneTaskHint.get()));
  ASSERT_TRUE(ShowTab(2));
  EXPECT_EQ(IdsOf(w->mainTaskList.get()), (std::vector<std::string>{"huntSoul", "completeguanka_3"}));

  ASSERT_TRUE(ShowTab(1));
  ASSERT_TRUE(Tap(RowOf("dailyLogin")->lingjiangObj.get()));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ(Text(w->activityPower), "85");
  ASSERT_TRUE(StepUntil([&] { return RowOf("dailyLogin") == nullptr; }));
  ASSERT_EQ(Holder()->taskCache.taskContents.size(), 4u) << "the reply's list took the session's place";
  EXPECT_TRUE(Holder()->taskCache.taskContents[0]->clickReward);
  EXPECT_FALSE(Holder()->NimblyHasTask());
}

// The tutorial's hint condition holds once the list has settled (a second after the first load).
TEST_F(DailyTaskWindow, ShowHintHoldsFromASecondAfterTheFirstList) {
  ASSERT_TRUE(OpenDaily());
  W* w = Win();
  EXPECT_TRUE(StepUntil([&] { return w->ShowHint(nullptr); }, 600));
}

// Go buttons: "showwindow" "1" opens in place keeping the stack, with a text and an integer
// parameter; any other value clears the stack, and a first parameter of kind "2" is left out.
TEST_F(DailyTaskWindow, GoButtonsOpenTheirWindowsWithTheirParameters) {
  ASSERT_TRUE(OpenDaily());
  const size_t stacked = Ctrl()->Windows.size();
  ASSERT_TRUE(Tap(RowOf("goText")->gotoObj.get()));
  ASSERT_TRUE(WaitFor("ui_win_bare"));
  EXPECT_EQ(Ctrl()->Windows.size(), stacked + 1) << "kept under the new window";
  EXPECT_EQ(ParsWindow::opened["ui_win_bare"], (plat::ValueArray{plat::Value(std::string("first")), plat::Value(7)}));

  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(W::kWindowName));
  // The list slides in again as the window shows.
  ASSERT_TRUE(StepUntil([&] { return RowOf("goNoFirst") != nullptr && Win()->currentTaskList->dragEnable; }));
  // Taps are taken again once the return's transition has run out in the simulated clock.
  Step(120);
  ASSERT_TRUE(Tap(RowOf("goNoFirst")->gotoObj.get()));
  ASSERT_TRUE(WaitFor("ui_win_bare"));
  EXPECT_EQ(Ctrl()->Windows.size(), stacked) << "the stack is cleared as the window's own opening did";
  EXPECT_EQ(ParsWindow::opened["ui_win_bare"], (plat::ValueArray{plat::Value(std::string("second"))}));
}

// Boxes: the icons by status, the glow while claimable, the thresholds; the bar at 0.625. A box not
// claimable sends nothing; a claimable one, granted, shows the received icon and its own rewards;
// refused, nothing changes.
TEST_F(DailyTaskWindow, VitalityBoxesClaimOnlyWhenClaimable) {
  ASSERT_TRUE(OpenDaily());
  W* w = Win();
  ASSERT_EQ(w->rewards.size(), 4u);
  EXPECT_NEAR(w->progress->fillAmount(), 0.625f, 1e-6);
  const char* icons[] = {"ui_com_baoxiang1_2", "ui_com_baoxiang2_2", "ui_com_baoxiang3", "ui_com_baoxiang4"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpriteOf(w->rewards[i]->icon), icons[i]);
    EXPECT_EQ(Text(w->rewards[i]->vitalityLabel), std::to_string(30 * (i + 1)));
  }
  ASSERT_TRUE(Tap(w->rewards[2]->sceneObject()));
  Holder()->dailyTaskBoxCache->dailyTaskVitalityBoxes[3]->status = 3;
  w->NimblyShowBoxReward();
  ASSERT_TRUE(Tap(w->rewards[3]->sceneObject()));
  Step(10);
  EXPECT_EQ(Sent("getVitalityBoxreWard"), 0u);

  daily.SetRefused("getVitalityBoxreWard", true);
  ASSERT_TRUE(Tap(w->rewards[0]->sceneObject()));
  ASSERT_TRUE(StepUntil([&] { return Sent("getVitalityBoxreWard") == 1 && Settled(); }));
  Step(5);
  EXPECT_EQ(Popup(w->viewObj), nullptr);

  // The sample server's reply reset the statuses; the day is shaped again.
  daily.SetRefused("getVitalityBoxreWard", false);
  SetBoxes({30, 60, 90, 120}, 2, 75);
  w->NimblyLoadValue(false);
  const auto box = Holder()->dailyTaskBoxCache->dailyTaskVitalityBoxes[1];
  ASSERT_TRUE(Tap(w->rewards[1]->sceneObject()));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ(box->status, 3);
  EXPECT_EQ(SpriteOf(w->rewards[1]->icon), "ui_com_baoxiang2_3");
  ASSERT_TRUE(Popup(w->viewObj)->itemList.get());
  ASSERT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 1u);
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->count, 200);
}

// Fewer boxes than widgets: the widgets without a box are hidden; the bar reads the boxes there are.
TEST_F(DailyTaskWindow, FewerBoxesHideTheSpareWidgets) {
  ASSERT_TRUE(OpenDaily());
  W* w = Win();
  SetBoxes({40, 80}, 2, 90);
  w->NimblyLoadValue(false);
  EXPECT_TRUE(Shown(w->rewards[1]->sceneObject()));
  EXPECT_FALSE(Shown(w->rewards[2]->sceneObject()));
  EXPECT_FALSE(Shown(w->rewards[3]->sceneObject()));
  EXPECT_NEAR(w->progress->fillAmount(), 0.5f, 1e-6);
}

// A granted claim reports the gold and the task to the host, shows the noted rewards (the popup
// reused the next time) and announces each level-up; the claimed task leaves the list. A refused
// claim reports nothing, shows nothing and adds no vitality.
TEST_F(DailyTaskWindow, TaskClaimsReportShowAndAnnounceOnlyWhenGranted) {
  ASSERT_TRUE(OpenDaily());
  W* w = Win();
  int levelUps = 0;
  auto* bus = MsgCenter::instance();
  ASSERT_NE(bus, nullptr);
  const MsgAction counter = MsgAction::Named(this, "count", [&](const plat::Value&) { ++levelUps; });
  // The announcements are counted here; the hub's level-up popup that answers them has its own
  // suites and would cover this window.
  if (NimblyPlayerLevelUpBehaviour* b = NimblyPlayerLevelUpBehaviour::instance())
    bus->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(b, "levelup", nullptr));
  bus->Subscribe(MsgDef::Notify_Player_LevelUp, counter);
  host->ClearCalls();

  // Refused: nothing but the refresh.
  daily.SetRefused("clickReward", true);
  ASSERT_TRUE(Tap(RowOf("dailyLogin")->lingjiangObj.get()));
  ASSERT_TRUE(StepUntil([&] { return Sent("clickReward") == 1 && Settled(); }));
  Step(5);
  EXPECT_TRUE(Reports("give").empty());
  EXPECT_TRUE(Reports("task").empty());
  EXPECT_EQ(Popup(w->viewObj), nullptr);
  EXPECT_EQ(Text(w->activityPower), "75");

  // Granted with 30 gold and a level-up.
  daily.SetRefused("clickReward", false);
  daily.SetTaskLevelUp(true);
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ClaimsAddGold(30);
  ASSERT_TRUE(Tap(RowOf("dailyLogin")->lingjiangObj.get()));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  const plat::SceneObject* popup = w->viewObj.get();
  ASSERT_EQ(Reports("give").size(), 1u);
  EXPECT_EQ(Reports("give")[0], (plat::ValueArray{plat::Value(30), plat::Value(std::string("DailyTask")),
                                                  plat::Value(gold + 30)}));
  ASSERT_EQ(Reports("task").size(), 1u);
  EXPECT_EQ(Reports("task")[0], (plat::ValueArray{plat::Value(4), plat::Value(1), plat::Value(std::string("Daily login")),
                                                  plat::Value(2)}));
  ASSERT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 1u);
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->itemName, "silver");
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Text(w->activityPower), "85");
  ASSERT_TRUE(StepUntil([&] { return RowOf("dailyLogin") == nullptr; })) << "claimed, it leaves the list";

  // A main-line task's claim reuses the popup, reports type 2 and announces the level-up again.
  ASSERT_TRUE(ClosePopup(w->viewObj));
  ASSERT_TRUE(ShowTab(2));
  Holder()->taskCache.taskContents[5]->curTime = 3;
  w->NimblyLoadValue(false);
  ASSERT_TRUE(StepUntil([&] { return RowOf("completeguanka_3") && Shown(RowOf("completeguanka_3")->lingjiangObj.get()); }));
  ClaimsAddGold(0);
  ASSERT_TRUE(Tap(RowOf("completeguanka_3")->lingjiangObj.get()));
  ASSERT_TRUE(StepUntil([&] { return Reports("task").size() == 2; }));
  EXPECT_EQ(Reports("task")[1], (plat::ValueArray{plat::Value(2), plat::Value(5), plat::Value(std::string("Chapter 3")),
                                                  plat::Value(2)}));
  EXPECT_EQ(Reports("give").size(), 1u) << "no gold, no report";
  EXPECT_EQ(w->viewObj.get(), popup);
  EXPECT_EQ(levelUps, 2);
  bus->Unsubscribe(MsgDef::Notify_Player_LevelUp, counter);
}

TEST(VitalityBarFill, FollowsTheReachedBoxesAndStaysInRange) {
  auto boxes = [](std::vector<std::pair<int32_t, int32_t>> shape) {
    std::vector<W::Box> out;
    for (auto [vitality, status] : shape) {
      auto b = std::make_shared<NimblyDailyTaskVitalityBox>();
      b->vitality = vitality;
      b->status = status;
      out.push_back(b);
    }
    return out;
  };
  struct Case {
    const char* name;
    std::vector<W::Box> boxes;
    int32_t vitality;
    float fill;
  };
  const Case cases[] = {
      {"two reached", boxes({{30, 1}, {60, 3}, {90, 2}, {120, 2}}), 75, 0.625f},
      {"none reached", boxes({{30, 2}, {60, 2}, {90, 2}, {120, 2}}), 15, 0.125f},
      {"all reached", boxes({{30, 3}, {60, 3}, {90, 1}, {120, 1}}), 130, 1.0f},
      {"a first threshold of 0", boxes({{0, 2}, {60, 2}, {90, 2}, {120, 2}}), 15, 0.0f},
      {"equal neighbours", boxes({{30, 1}, {30, 2}, {90, 2}, {120, 2}}), 30, 0.25f},
      {"past the next threshold, held at 1", boxes({{30, 1}, {60, 2}, {90, 2}, {120, 2}}), 500, 1.0f},
      {"below the last reached threshold, held at 0", boxes({{30, 1}, {60, 2}, {90, 2}, {120, 2}}), -200, 0.0f},
      {"every box of three reached", boxes({{30, 1}, {60, 1}, {90, 1}}), 95, 0.75f},
      {"no boxes", {}, 50, 0.0f},
      {"more than four boxes read the first four", boxes({{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 2}}), 45, 1.0f},
      {"a missing box counts as unreached", {nullptr, nullptr}, 10, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(W::BarFill(c.boxes, c.vitality), c.fill, 1e-6);
  }
}

}  // namespace
