// The skill preview window over the packed sample content with the director's general cache: the
// grade button by the general's highest grade and its cycle, the tabs, the grade events, the
// detail boxes held while pressed, a general without a preview, and the closing. The director's
// preview calls are recorded by the window's seams.
#include <gtest/gtest.h>

#include "DetailGrowthFixture.h"
#include "battle/LevelBehaviour.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/showskillNimblyUIManager.h"
#include "resources/ObjectCache.h"

namespace {

using Preview = showskillNimblyUIManager;

// The window is opened on a general's name while the seams stand in for the director: showSkill
// notes each call as "name skill grade" and returns the prepared answer, and stopShowSkill counts.
// No level is really loaded, so OpenPreview broadcasts the loaded message itself and waits until
// the opening is over. The tests then click, or send events, and compare the recorded calls with
// what the window shows.
class ShowSkillWindow : public generals_test::DetailGrowthTest {
 protected:
  void SetUp() override {
    DetailGrowthTest::SetUp();
    generals::RegisterShowSkillWindow();
    // The function in place is copied before it is replaced; calling getLocalStr from inside the
    // new one would recurse. The added {0} gives the grade label a place for its number, which the
    // tests read.
    const auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) { return key == "show_grade" ? key + " {0}" : base(key); };
    Preview::seams().showSkill = [this](const std::string& name, int32_t index, int32_t grade) {
      calls.push_back(name + " " + std::to_string(index) + " " + std::to_string(grade));
      return answer;
    };
    Preview::seams().stopShowSkill = [this] { ++stops; };
  }
  void TearDown() override {
    // The seams capture this fixture, so the defaults go back before it is destroyed.
    Preview::seams() = Preview::Seams();
    LevelBehaviour::ResetInstance();
    plat::TypeRegistry::Instance().Unregister("showskillNimblyUIManager");
    DetailGrowthTest::TearDown();
  }
  // The window on the general, the level loaded at once when the preview starts.
  Preview* OpenPreview(const std::string& general, bool load = true) {
    // A test may open several generals in one session, and the session is entered just once.
    if (!entered) {
      entered = true;
      Enter();
      if (HasFatalFailure()) return nullptr;
    }
    if (!LevelBehaviour::instance()) plat::SceneObject::Create("director")->AddComponent<LevelBehaviour>();
    ctrl->ShowWindow(nullptr, Preview::kWindow, plat::ValueArray{plat::Value(general)}, false, nullptr);
    if (!StepUntil([&] { return Window(Preview::kWindow) != nullptr; })) return nullptr;
    auto* p = Window(Preview::kWindow)->GetComponent<Preview>();
    if (load && p) {
      StepUntil([&] { return !calls.empty(); });
      auto started = std::make_shared<int>(0);
      // Plays the part of the loader: the second element is the start action, which the window has
      // to run during the broadcast itself, as the count is checked right after it.
      MsgCenter::instance()->Broadcast(
          MsgDef::Notify_LevelLoaded,
          plat::Value(plat::ValueArray{plat::Value(plat::ValueArray{}), BoxedAction::Make([started] { ++*started; }),
                                       plat::Value()}));
      EXPECT_EQ(*started, 1) << "the start action runs at once";
      EXPECT_TRUE(StepUntil([&] { return ctrl->currentWindow == Preview::kWindow && !ctrl->isShowingWindow; }));
    }
    // Forgets the preview call made by the opening, so the recorded lists begin with the test's
    // own actions.
    calls.clear();
    return p;
  }
  std::string P(const std::string& p) const { return std::string("root/") + Preview::kWindow + "/" + p; }

  std::vector<std::string> calls;
  bool answer = true;
  int stops = 0;
  bool entered = false;
};

TEST_F(ShowSkillWindow, TheGradeButtonFollowsTheGeneralsHighestGradeAndCyclesBackToTheFirst) {
  struct Case {
    const char* general;
    int32_t maxGrade;
    bool button;
  };
  // Grades count from 0: a highest grade of 3 means four grades, and 0 means just one, which
  // leaves the button nothing to switch.
  for (const Case c : {Case{"guanyu", 3, true}, Case{"caocao", 0, false}}) {
    SCOPED_TRACE(c.general);
    Preview* p = OpenPreview(c.general);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->maxGrade, c.maxGrade);
    EXPECT_EQ(p->loaded, true);
    plat::SceneObject* button = ui->Find(P("GradeBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeSelf(), c.button);
    if (c.button) {
    std::vector<std::string> labels;
    // Five clicks go once round the four grades and one step further, so the return from 3 to 0
    // and the step after it are both seen.
    for (int i = 0; i < 5; ++i) {
      ui->Click(P("GradeBtn"));
      Step(2);
      labels.push_back(ui->LabelText(P("GradeBtn/grade")));
    }
    // The calls carry the grade from 0 and the label shows it from 1, so the call for grade 3
    // stands beside "show_grade 4".
    EXPECT_EQ(calls, (std::vector<std::string>{"guanyu 0 1", "guanyu 0 2", "guanyu 0 3", "guanyu 0 0", "guanyu 0 1"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"show_grade 2", "show_grade 3", "show_grade 4", "show_grade 1",
                                                "show_grade 2"}));
    }
    // Counts from here, so that only the stop caused by leaving is measured.
    stops = 0;
    ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Window(Preview::kWindow) == nullptr; }));
    EXPECT_EQ(stops, 1) << "leaving the window ends the preview";
  }
}

TEST_F(ShowSkillWindow, TabsSwitchTheSkillAtTheCurrentGradeAndTheShownTabRestartsNothing) {
  Preview* p = OpenPreview("guanyu");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(ui->Find(P("ActiveSkill/selected"))->activeSelf());
  // Skill 0 is already selected by the opening, so this click has nothing to change.
  ui->Click(P("ActiveSkill"));
  Step(2);
  EXPECT_TRUE(calls.empty()) << "the tab shown restarts nothing";
  ui->Click(P("GradeBtn"));
  Step(2);
  ui->Click(P("AutoSkill2"));
  Step(2);
  EXPECT_EQ(p->nowSkillId, 2);
  EXPECT_TRUE(ui->Find(P("AutoSkill2/selected"))->activeSelf());
  EXPECT_FALSE(ui->Find(P("ActiveSkill/selected"))->activeSelf());
  // The grade events of the preview battle.
  MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeUp, plat::Value(int32_t{3}));
  MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeClear, plat::Value());
  // Switching tabs keeps grade 1. The grade-up event then sets the grade to the 3 it carries and
  // does not add it, and the clear event returns to 0; both stay on skill 2.
  EXPECT_EQ(calls, (std::vector<std::string>{"guanyu 0 1", "guanyu 2 1", "guanyu 2 3", "guanyu 2 0"}));
  EXPECT_EQ(p->nowGrade, 0);
  // A detail box shows while its area is held.
  EXPECT_FALSE(ui->Find(P("detail1"))->activeSelf());
  ASSERT_TRUE(ui->Press(P("SkillDetail1")));
  Step(2);
  EXPECT_TRUE(ui->Find(P("detail1"))->activeSelf());
  ui->Release();
  Step(2);
  EXPECT_FALSE(ui->Find(P("detail1"))->activeSelf());
}

TEST_F(ShowSkillWindow, WhileShownTheAssetCacheKeepsItsIdleGroupsAndTheCurrencyBarHides) {
  Preview* p = OpenPreview("guanyu");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->hideTopWindow);
  EXPECT_FALSE(cache->enableGC);
  ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Window(Preview::kWindow) == nullptr; }));
  // Leaving must switch this back on, as the cache outlives the window.
  EXPECT_TRUE(cache->enableGC);
}

TEST_F(ShowSkillWindow, AGeneralWithoutAPreviewOpensAnEmptyWindowWithAToastAndMayLeave) {
  // Set before the opening, because the window asks for its preview while it opens.
  answer = false;
  Preview* p = OpenPreview("nobody", false);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == Preview::kWindow && !ctrl->isShowingWindow; }, 300))
      << "the opening does not wait for a level that never loads";
  // -1 marks a general with no grades, distinct from the 0 of a general with a single grade.
  EXPECT_EQ(p->maxGrade, -1);
  EXPECT_FALSE(p->loaded);
  EXPECT_EQ(Toast(), "showskill_noPreview");
  ui->Click(P("CloseBtn"));
  // The window beneath has to be current again, not just the preview gone.
  EXPECT_TRUE(StepUntil([&] { return Window(Preview::kWindow) == nullptr && ctrl->currentWindow == "ui_win_a"; }));
}

}  // namespace
