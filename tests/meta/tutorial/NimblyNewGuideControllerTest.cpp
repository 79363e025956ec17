// The tutorial controller on the client's start-up against the sample server: guides loaded from
// the tables, the progress check and its errors, the guide and step of each window change, the
// targets of a step, the hint and its click catcher, the guided click and its report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "core/GlobalDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "records/Bag.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/UIEvent.h"

namespace {

using Strings = std::vector<std::string>;

class NimblyNewGuideControllerTest : public TutorialTest {};

TEST_F(NimblyNewGuideControllerTest, LoadingBuildsEachGuideFromItsRowAndItsStepTable) {
  ASSERT_TRUE(Boot());
  Serve({
      {.index = "1",
       .steps = {{.step = "3", .window = kA, .obj = "Btn2"},
                 {.step = "1", .window = kA, .obj = "CheckNamedObj", .returnStep = "x", .count = "3", .sub = "Btn2",
                  .pause = "1"},
                 {.step = "2", .window = kB, .obj = "List", .returnStep = "1", .count = "abc", .sub = " 2 ", .pause = "2",
                  .skipReset = "1", .doAction = "PressTarget", .hint = "two"},
                 {.step = "02", .window = kB, .obj = "Btn1"}},
       .skip = "",
       .skipServer = "1"},
      {.index = "5", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}}, .skip = "2", .skipServer = "2"},
      {.index = "7", .noTable = true},
      {.index = "8"},
      {.index = "9", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}}, .skip = "0"},
  });
  log->Clear();
  Login();
  NimblyNewGuideController* c = Tutorial();
  ASSERT_EQ(c->guideList.size(), 3u) << "the guides without steps are left out";
  const Guide& g1 = *c->guideList[0];
  EXPECT_EQ(g1.index, 1);
  EXPECT_TRUE(g1.skipUnFinished) << "an empty skip cell is not \"0\"";
  EXPECT_TRUE(g1.skilServer);
  EXPECT_EQ(c->guideList[1]->index, 5);
  EXPECT_TRUE(c->guideList[1]->skipUnFinished);
  EXPECT_FALSE(c->guideList[1]->skilServer) << "only \"1\" keeps a guide from the server";
  EXPECT_FALSE(c->guideList[2]->skipUnFinished);
  ASSERT_EQ(g1.steps.size(), 3u) << "the second row of step 2 is dropped";
  EXPECT_EQ(log->Count("guide 1 names step 2 twice; the first is kept"), 1u);
  EXPECT_EQ(log->Count("no table named by guide_7"), 1u);
  EXPECT_EQ(log->Count("the step table guide_8 has no steps"), 1u);
  const GuideItem& s1 = *g1.steps[0];
  const GuideItem& s2 = *g1.steps[1];
  EXPECT_EQ(s1.step, 1);
  EXPECT_EQ(s2.step, 2);
  EXPECT_EQ(g1.steps[2]->step, 3);
  EXPECT_EQ(s1.parent, &g1);
  // a named "sub" is the operation's argument and takes the count with it
  EXPECT_EQ(s1.dataName, "Btn2");
  EXPECT_EQ(s1.sub, 0);
  EXPECT_EQ(s1.count, 0);
  EXPECT_EQ(s1.returnStep, 0) << "not a number";
  EXPECT_TRUE(s1.pause);
  EXPECT_EQ(s2.windowName, kB);
  EXPECT_EQ(s2.objName, "List");
  EXPECT_EQ(s2.sub, 2);
  EXPECT_EQ(s2.dataName, "");
  EXPECT_EQ(s2.count, 0);
  EXPECT_EQ(s2.returnStep, 1);
  EXPECT_FALSE(s2.pause) << "only \"1\" pauses";
  EXPECT_TRUE(s2.skipReset);
  EXPECT_EQ(s2.doAction, "PressTarget");
  EXPECT_EQ(s2.hint, "two");
  // the loaded guide runs
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(TakeCalls(), Strings{"locate Btn2"});
}

TEST_F(NimblyNewGuideControllerTest, TheGuidedClickPassesTheClickOnRecordsTheStepAndFindsTheNext) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Btn1", .hint = "first"},
                    {.step = "2", .window = kA, .obj = "Btn2"},
                    {.step = "3", .window = kA, .obj = "Open"},
                    {.step = "4", .window = kB, .obj = "Btn1", .returnStep = "1"}}}});
  Login();
  NimblyNewGuideController* c = Tutorial();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  EXPECT_EQ(c->hintLabel.get()->text(), "first");
  EXPECT_TRUE(c->window.get()->activeInHierarchy());
  EXPECT_TRUE(c->shadow.get()->activeInHierarchy());
  ASSERT_EQ(c->parent.get()->childCount(), 1u) << "the target's copy";
  plat::SceneObject* copy = c->parent.get()->GetChild(0);
  EXPECT_EQ(copy->GetComponent<UIEvent>(), nullptr) << "the copy raises no event of its own";
  const plat::Vec3 at = ui->Find(std::string("root/") + kA + "/Btn1")->position();
  EXPECT_NEAR(copy->position().x, at.x, 1e-3);
  EXPECT_NEAR(copy->position().y, at.y, 1e-3);
  // the read side below the tutorial
  EXPECT_TRUE(NavigationSeams::Current().isHinting());
  EXPECT_EQ(NavigationSeams::Current().currentGuideID(), 1);
  EXPECT_TRUE(MainWindowSeams::Current().canGuide());
  EXPECT_TRUE(MainWindowSeams::Current().guideHinting());

  // the shadow keeps every other widget from a click
  Step(4);
  EXPECT_EQ(ui->Click(std::string("root/") + kA + "/Btn2"), c->shadow.get());
  Frames(3);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Hinted(), "Btn1");

  // the catcher passes the click on (its handler sees the hint), and the next step shows on this window
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Btn1 while hinting"});
  EXPECT_EQ(Done(1), (std::vector<int32_t>{1}));
  ASSERT_TRUE(HintOn("Btn2"));
  ASSERT_TRUE(ReportsReach(1));
  ASSERT_EQ(Stored().guides.size(), 1u);
  EXPECT_TRUE(Stored().guides[0]->steps[0]->finished);
  EXPECT_FALSE(Stored().guides[0]->finished);

  ASSERT_TRUE(ClickCatcher());
  ASSERT_TRUE(HintOn("Open"));
  // the click opens the other window; the next step shows once it is current
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Btn2"});
  ASSERT_TRUE(Told(kB));
  ASSERT_TRUE(HintOn("Btn1"));
  EXPECT_EQ(c->currentGuideItem->step, 4);
  log->Clear();
  ASSERT_TRUE(ClickCatcher());
  EXPECT_TRUE(GuideOf(1)->isFinished);
  EXPECT_EQ(log->Count("gensdkhelper:tutorial"), 1u);
  ASSERT_TRUE(ReportsReach(4));
  EXPECT_TRUE(Stored().guides[0]->finished);
  // the server's reply of the report that finished the guide gives one item
  EXPECT_TRUE(StepUntil([&] {
    for (const auto& item : Holder()->wuJCache.packageItems)
      if (item && item->itemId == sample::TutorialContent::kRewardItem) return true;
    return false;
  }));
  // a finished guide still counts as current until the next window change
  EXPECT_TRUE(c->canGuide());
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Told(kA));
  EXPECT_FALSE(c->canGuide());
  Frames(5);
  EXPECT_EQ(Hinted(), "");
  EXPECT_EQ(Reports(), 4u);
}

TEST_F(NimblyNewGuideControllerTest, AStepOfThreeTargetsTakesThreeClicksAndOneReport) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "List", .count = "3"},
                    {.step = "2", .window = kA, .obj = "List", .count = "2", .sub = "4"},
                    {.step = "3", .window = kA, .obj = "List"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  for (const char* row : {"Row1", "Row2", "Row3"}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(StepUntil([&] { return Hinted() == "RowBtn" && Tutorial()->currentHint->clickObj.get()->parent()->name() == row; }));
    ASSERT_TRUE(ClickCatcher());
    EXPECT_EQ(TakeCalls(), Strings{std::string("row ") + row});
  }
  ASSERT_TRUE(ReportsReach(1));
  // the child named by "sub" alone, whatever the count
  ASSERT_TRUE(StepUntil([&] { return Hinted() == "RowBtn" && Tutorial()->currentGuideItem->step == 2; }));
  EXPECT_EQ(Tutorial()->currentGuideSteps.size(), 1u);
  EXPECT_EQ(Tutorial()->currentHint->clickObj.get()->parent()->name(), "Row4");
  Frames(3);
  EXPECT_EQ(Reports(), 1u) << "one report for the three clicks of step 1";
  ASSERT_TRUE(ClickCatcher());
  // count 0: every child
  ASSERT_TRUE(StepUntil([&] { return Hinted() == "RowBtn" && Tutorial()->currentGuideItem->step == 3; }));
  EXPECT_EQ(Tutorial()->currentGuideSteps.size(), 4u);
}

TEST_F(NimblyNewGuideControllerTest, TargetsComeFromTheObjectOrItsActiveDescendantsInComponentOrder) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Both"},
                    {.step = "2", .window = kA, .obj = "Deep"},
                    {.step = "3", .window = kA, .obj = "checkfirstobj"},
                    {.step = "4", .window = kA, .obj = "CheckNamedObj", .sub = "Btn2"},
                    {.step = "5", .window = kA, .obj = "Late"},
                    {.step = "6", .window = kA, .obj = "Deep/Hidden", .returnStep = "7"},
                    {.step = "7", .window = kB, .obj = "Nothing/Here"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  // the event receiver comes before the click wrapper on the same object
  ASSERT_TRUE(HintOn("Both"));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Both"});
  // a container's child without an active receiver is passed over for an active wrapper
  ASSERT_TRUE(HintOn("Inner"));
  EXPECT_EQ(Tutorial()->currentGuideSteps.size(), 1u);
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"wrapped Deep/Inner"});
  // a name that is no child is the window's operation, found whatever its case, with and
  // without the step's data name
  ASSERT_TRUE(HintOn("Btn1"));
  ASSERT_TRUE(ClickCatcher());
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(TakeCalls(), (Strings{"Btn1 while hinting", "locate Btn2"}));
  ASSERT_TRUE(ClickCatcher());
  // an inactive target is found, and its hint waits until it is active
  ASSERT_TRUE(StepUntil([&] { return Tutorial()->currentHint && Tutorial()->currentGuideItem->step == 5; }));
  Frames(5);
  EXPECT_FALSE(Tutorial()->IsHinting());
  ui->Find(std::string("root/") + kA + "/Late")->SetActive(true);
  ASSERT_TRUE(HintOn("Late"));
  ASSERT_TRUE(ClickCatcher());
  // a window change ends a waiting hint: on the other window (where step 6's returnStep jumps to
  // step 7, whose target is still looked for) the old target turning active shows nothing
  ASSERT_TRUE(StepUntil([&] { return Tutorial()->currentHint && Tutorial()->currentGuideItem->step == 6; }));
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), kB, std::nullopt, false, nullptr);
  ASSERT_TRUE(Told(kB));
  ASSERT_EQ(Tutorial()->currentGuideItem->step, 7);
  ui->Find(std::string("root/") + kA + "/Deep/Hidden")->SetActive(true);
  Frames(5);
  EXPECT_FALSE(Tutorial()->IsHinting());
  EXPECT_EQ(Tutorial()->parent.get()->childCount(), 0u);
}

TEST_F(NimblyNewGuideControllerTest, AHintConditionHintsEachTargetOnceAndAGridWaitsForItsChildren) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Grid", .hintCond = "showhint"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  Frames(5);
  EXPECT_FALSE(Tutorial()->IsHinting());
  EXPECT_TRUE(Tutorial()->currentGuideSteps.empty()) << "the grid has no children yet";
  plat::SceneObject* grid = ui->Find(std::string("root/") + kA + "/Grid");
  auto cell = [&](const char* name, float x) {
    return ui->Build(std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
                         R"(, 0, 0], "children": [{"name": "RowBtn", "components": [{"type": "Sprite", "width": 80,
                         "height": 60, "depth": 1}, {"type": "BoxCollider", "size": [80, 60, 0]}, {"type": "UIEvent"}]}]})",
                     grid);
  };
  cell("G1", -100);
  cell("G2", 100);
  ASSERT_TRUE(StepUntil([&] { return Tutorial()->currentGuideSteps.size() == 2; }));
  Frames(5);
  EXPECT_FALSE(Tutorial()->IsHinting()) << "no condition holds";
  auto hintedCell = [&] { return Hinted().empty() ? std::string() : Tutorial()->currentHint->clickObj.get()->parent()->name(); };
  ready = {"RowBtn"};  // both cells' buttons
  ASSERT_TRUE(StepUntil([&] { return hintedCell() == "G1"; }));
  // hidden without a click: the first cell's condition still holds, and it is not hinted again
  Tutorial()->Hide();
  Frames(10);
  EXPECT_FALSE(Tutorial()->IsHinting());
  // once the target is taken in another way, the next cell whose condition holds is hinted
  Tutorial()->currentGuideSteps[0]->finished = true;
  ASSERT_TRUE(StepUntil([&] { return hintedCell() == "G2"; }));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"row G2"});
  ASSERT_TRUE(ReportsReach(1));
  EXPECT_TRUE(GuideOf(1)->isFinished);
}

TEST_F(NimblyNewGuideControllerTest, AStepsActionRunsInsteadOfTheTargetsClick) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Btn1", .doAction = "presstarget"},
                    {.step = "2", .window = kA, .obj = "Btn2", .doAction = "NoSuchAction"},
                    {.step = "3", .window = kA, .obj = "Btn2", .doAction = "CheckFirstObj"},
                    {.step = "4", .window = kA, .obj = "Btn1", .doAction = "OnBtn2NimblyClick"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"action Btn1"});
  // an action the window does not have, or an operation of another kind, does nothing, and the
  // step is done all the same
  for (int32_t step : {2, 3}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(StepUntil([&] { return Tutorial()->IsHinting() && Tutorial()->currentGuideItem->step == step; }));
    ASSERT_TRUE(ClickCatcher());
    EXPECT_TRUE(TakeCalls().empty());
  }
  // an event handler takes the target as its sender
  ASSERT_TRUE(StepUntil([&] { return Tutorial()->IsHinting() && Tutorial()->currentGuideItem->step == 4; }));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Btn2"});
  ASSERT_TRUE(ReportsReach(4));
}

TEST_F(NimblyNewGuideControllerTest, ASecondClickWhileTheFirstIsPassedOnIsIgnored) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Btn1"}, {.step = "2", .window = kA, .obj = "Btn2"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  NimblyNewGuideController* c = Tutorial();
  plat::SceneObject* catcher = ui->Find(kCatcher);
  duringBtn1 = [&] { c->onClick(catcher); };
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Btn1 while hinting"});
  EXPECT_EQ(Done(1), (std::vector<int32_t>{1}));
  ASSERT_TRUE(HintOn("Btn2"));
  ASSERT_TRUE(ReportsReach(1));
  Frames(5);
  EXPECT_EQ(Reports(), 1u);
}

TEST_F(NimblyNewGuideControllerTest, TheReportWaitsAFrameAndForTheQueuedRequestInFlight) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}, {.step = "2", .window = kA, .obj = "Btn2"}}}});
  game.Handle("DropGuide", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(NimblyDropGuideResp{}); });
  game.InjectFault("DropGuide", sample::PostFault::Delay(400));
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  // the click's handler sends a queued request in the same frame as the report is handed over
  bool dropAnswered = false;
  duringBtn1 = [&] { Holder()->NimblyDropGuide("item_exp_potion", [&](std::shared_ptr<NimblyDropGuideResp>) { dropAnswered = true; }, nullptr); };
  ASSERT_TRUE(ClickCatcher());
  ASSERT_TRUE(ReportsReach(1));
  EXPECT_TRUE(dropAnswered);
  std::vector<std::string> order;
  for (const auto& seen : game.Commands())
    if (seen.command == "DropGuide" || seen.command == "GuideStepFinished") order.push_back(seen.command);
  EXPECT_EQ(order, (Strings{"DropGuide", "GuideStepFinished"}));
}

TEST_F(NimblyNewGuideControllerTest, AGuideThatIsNeverReportedIsFinishedByAnyReplyNamingIt) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "3", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}}, .skipServer = "1"},
         {.index = "4", .steps = {{.step = "1", .window = kB, .obj = "Btn1"}, {.step = "2", .window = kB, .obj = "Btn1"}},
          .skipServer = "1"}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_TRUE(GuideOf(3)->isFinished);
  Frames(20);
  EXPECT_EQ(Reports(), 0u);
  // guide 4 has not run; the progress check's reply names it
  ASSERT_TRUE(CheckAtZoneEntry());
  EXPECT_TRUE(GuideOf(4)->isFinished);
  ASSERT_TRUE(Open(kB));
  Frames(5);
  EXPECT_EQ(Hinted(), "");
}

TEST_F(NimblyNewGuideControllerTest, TheProgressCheckResumesRewindsOrCompletesTheServersGuides) {
  ASSERT_TRUE(Boot());
  const std::vector<GuideRow> guides = {
      {.index = "1",
       .steps = {{.step = "1", .window = kA, .obj = "Btn1"},
                 {.step = "2", .window = kA, .obj = "Btn2"},
                 {.step = "3", .window = kA, .obj = "Both", .returnStep = "2"},
                 {.step = "4", .window = kA, .obj = "Open"}}},
      {.index = "2",
       .steps = {{.step = "1", .window = kB, .obj = "Btn1"}, {.step = "2", .window = kB, .obj = "Back"}},
       .skip = "1"},
  };
  Serve(guides);
  Login();
  ASSERT_TRUE(Seed({{1, {1, 2, 3}}, {2, {1}}}));
  Login();
  EXPECT_TRUE(Done(1).empty());
  ASSERT_TRUE(CheckAtZoneEntry());
  EXPECT_EQ(Done(1), (std::vector<int32_t>{1})) << "steps 2 and 3 again (step 3's returnStep)";
  EXPECT_TRUE(GuideOf(1)->isUnlocked);
  EXPECT_EQ(Done(2), (std::vector<int32_t>{1, 2})) << "a skip guide found half done is completed";
  EXPECT_TRUE(GuideOf(2)->isFinished);
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 1);
  // the completed guide never shows
  ASSERT_TRUE(Open(kB));
  Frames(5);
  EXPECT_EQ(Hinted(), "");
}

TEST_F(NimblyNewGuideControllerTest, RepliedLevelsGateAGuideOnlyAfterTheFirstReply) {
  ASSERT_TRUE(Boot());
  Holder()->playerInfo->Level = 3;
  // the sample server asks level 5 x the number of every guide but guide 1
  Serve({{.index = "1", .steps = {{.step = "1", .window = kB, .obj = "Btn1"}}},
         {.index = "2", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1")) << "no reply yet: no level is asked";
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 2);

  Login();
  ASSERT_TRUE(CheckAtZoneEntry());
  EXPECT_EQ(GuideOf(2)->unlockLevel, 10);
  ASSERT_TRUE(Open(kA));
  Frames(5);
  EXPECT_EQ(Hinted(), "");
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 0);
  ASSERT_TRUE(Open(kB));
  ASSERT_TRUE(HintOn("Btn1")) << "guide 1 needs nothing";
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 1);
  Holder()->playerInfo->Level = 10;
  Tutorial()->currentGuide->isFinished = true;
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 2);
}

TEST_F(NimblyNewGuideControllerTest, TheEarlierOfTwoFittingGuidesStartsAndAWindowChangeRewinds) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "5", .steps = {{.step = "1", .window = kB, .obj = "Btn1"}}},
         {.index = "3",
          .steps = {{.step = "1", .window = kA, .obj = "Btn2"},
                    {.step = "2", .window = kA, .obj = "Open"},
                    {.step = "3", .window = kB, .obj = "Back", .returnStep = "1"}}},
         {.index = "2", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 3) << "the table's order, not the numbers";
  ASSERT_TRUE(ClickCatcher());
  ASSERT_TRUE(HintOn("Open"));
  ASSERT_TRUE(ClickCatcher());
  ASSERT_TRUE(Told(kB));
  ASSERT_TRUE(HintOn("Back"));
  // back on the first window before step 3 is done: step 3's returnStep rewinds the guide there
  Ctrl()->ResetMain(kA, false, nullptr);
  ASSERT_TRUE(Told(kA));
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_TRUE(Done(3).empty());
  EXPECT_EQ(Tutorial()->CurrentGuideID(), 3);
}

TEST_F(NimblyNewGuideControllerTest, AFailedProgressCheckGoesOnWithTheLocalProgressButTheSilentCodeReachesNeither) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Btn1"}, {.step = "2", .window = kA, .obj = "Btn2"}}}});
  Login();
  Tutorial()->guideList[0]->steps[0]->finished = true;
  const struct {
    int code;
    int finished, errors;
  } cases[] = {{942, 0, 0}, {950, 0, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    const size_t before = game.CommandsNamed("CheckGuide").size();
    game.InjectFault("CheckGuide", sample::PostFault::Code(k.code));
    int finished = 0, errors = 0;
    Tutorial()->CheckGuide([&] { ++finished; }, [&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("CheckGuide").size() > before; }));
    Frames(10);
    EXPECT_EQ(finished, k.finished);
    EXPECT_EQ(errors, k.errors);
    EXPECT_EQ(Done(1), (std::vector<int32_t>{1})) << "the local flags stay";
  }
  // the zone entry goes on to its first window on an error too
  game.InjectFault("CheckGuide", sample::PostFault::Code(950));
  ASSERT_TRUE(CheckAtZoneEntry());
}

TEST_F(NimblyNewGuideControllerTest, APausingStepStopsGameTimeUntilItsClickOrTheNextWindowChange) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Btn1", .pause = "1"},
                    {.step = "2", .window = kA, .obj = "Btn2", .pause = "1"},
                    {.step = "3", .window = kA, .obj = "Both", .pause = "1"}}}});
  Login();
  plat::Clock& clock = plat::Engine::Current().clock();
  clock.SetTimeScale(0.5f);
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  EXPECT_EQ(clock.timeScale(), 0.0f);
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"Btn1 while hinting"});
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(clock.timeScale(), 0.0f);
  EXPECT_EQ(Tutorial()->timeScale, 0.5f) << "the scale before the hint, not the paused one";
  // a window change while the hint shows gives the time back
  Ctrl()->ResetMain(kB, false, nullptr);
  ASSERT_TRUE(Told(kB));
  EXPECT_EQ(clock.timeScale(), 0.5f);
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_EQ(clock.timeScale(), 0.0f);
  // so does the next login
  Login();
  EXPECT_EQ(clock.timeScale(), 0.5f);
  EXPECT_FALSE(Tutorial()->IsHinting());
}

TEST_F(NimblyNewGuideControllerTest, ATargetThatNeverShowsKeepsTheSearchWaitingUntilTheNextWindowChange) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "List/Row9/RowBtn"},
                    {.step = "2", .window = kB, .obj = "Btn1", .returnStep = "9"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  Frames(30);
  EXPECT_EQ(Hinted(), "");
  ASSERT_NE(Tutorial()->currentGuideItem, nullptr);
  EXPECT_EQ(Tutorial()->currentGuideItem->step, 1);
  // the other window: step 1 is pending and its returnStep leads nowhere, so nothing is looked for
  ASSERT_TRUE(Open(kB));
  Frames(5);
  EXPECT_EQ(Tutorial()->currentGuideItem, nullptr);
  // back on the first window, the search finds the path once it leads somewhere
  ASSERT_TRUE(Open(kA));
  Frames(5);
  plat::SceneObject* list = ui->Find(std::string("root/") + kA + "/List");
  ui->Build(R"({"name": "Row9", "position": [0, -120, 0], "children": [{"name": "RowBtn", "components": [{"type": "Sprite",
      "width": 80, "height": 60, "depth": 1}, {"type": "BoxCollider", "size": [80, 60, 0]}, {"type": "UIEvent"}]}]})",
            list);
  ASSERT_TRUE(HintOn("RowBtn"));
  ASSERT_TRUE(ClickCatcher());
  EXPECT_EQ(TakeCalls(), Strings{"row Row9"});
}

TEST_F(NimblyNewGuideControllerTest, TheLogoutResetGivesTimeBackAndTheNextControllerTakesOver) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Btn1", .pause = "1"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
  plat::Clock& clock = plat::Engine::Current().clock();
  EXPECT_EQ(clock.timeScale(), 0.0f);
  plat::LiveRef<NimblyNewGuideController> first(Tutorial());
  SysDelegate::clearStatus();
  Step();
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(clock.timeScale(), 1.0f) << "the paused time is given back when the controller goes";
  EXPECT_FALSE(SysDelegate::hasNewGuide());
  EXPECT_FALSE(NavigationSeams::Current().isHinting());
  // the next second stage's controller, after the next login, is told of the windows again
  ASSERT_TRUE(Stage2Ready());
  ASSERT_NE(Tutorial(), nullptr);
  Login();
  ASSERT_TRUE(Open(kB));
  ASSERT_TRUE(Open(kA));
  ASSERT_TRUE(HintOn("Btn1"));
}

}  // namespace
