// The main window's button bars over the sample server: the button tests by exact name against the
// system limits, the unlock pass with its input block, the next-unlock hint from "playerCourse" and
// the fold button of the bottom bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/NimblyLoading.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyPVECache.h"
#include "platform/widgets/Label.h"
#include "records/AllRecords.h"
#include "ui/ButtonList.h"

namespace {

class FeatureGatesTest : public HubTest {
 protected:
  // Sets the player's level and the current stage number (chapter stage / 10 + 1, stage % 10 + 1).
  void SetProgress(int32_t lvl, int32_t stage) {
    Holder()->NimblyPlayerInfo()->Level = lvl;
    Holder()->pveCache.currentDaGuanIndex = stage / 10 + 1;
    Holder()->pveCache.currentXiaoGuanIndex = stage % 10 + 1;
    ASSERT_EQ(Holder()->CurrentLevelId(), stage);
  }
  plat::SceneObject* Obj(const std::string& path) const { return ui->Find("root/ui_win_main/" + path); }
  ButtonList* Bottom() const { return Obj("bottomwindow/bottom/buttons")->GetComponent<ButtonList>(); }
  // Gives the window's six bars their ButtonList with the bar's children as candidates, then runs
  // a first pass and waits for it.
  bool AddBars(mainNimblyUIManager* m) {
    for (const char* path : {"bottomwindow/bottom/buttons", "bottomwindow/secondbar", "bottomwindow/rightbar",
                             "bottomwindow/toprightbar", "bottomwindow/bottomleftbar", "bottomwindow/conditiongiftbar"}) {
      plat::SceneObject* bar = Obj(path);
      if (!bar) return false;
      auto* list = bar->AddComponent<ButtonList>();
      for (plat::SceneObject* c : bar->children()) list->candiButtons.emplace_back(c);
    }
    m->NimblyDoUnlock();
    return StepUntil([&] { return PassDone(m) && !NimblyLoading::instance()->isLoading(); });
  }
  bool PassDone(mainNimblyUIManager* m) const {
    return m->bottomEnable && m->secondBottomEnable && m->rightEnable && m->topRightEnable && m->bottomLeftEnable;
  }
  // The arrow's turn about z, in (-180, 180].
  float Arrow() const {
    float z = std::fmod(Obj("entries/Shrink")->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
  }
};

TEST_F(FeatureGatesTest, ButtonTestsGoByExactNameAgainstTheLevelAndStageFields) {
  ASSERT_TRUE(OpenMain());
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m);
  auto sys = std::make_shared<NimblySysInfo>();
  sys->pveLevel = 20;
  sys->pveLevelId = 14;
  sys->unlockBaGuaLevel = 10;
  sys->unlockBaGuaLevelId = -1;
  sys->unlockCountryWarLevel = 30;
  sys->unlockconquerLevel = 30;
  sys->unlockconquerLevelId = 50;
  sys->unlockChat = 5;
  sys->otherLevel = 8;
  sys->otherLevelId = 40;
  sys->unlockFriendLevel = 12;
  using Test = bool (mainNimblyUIManager::*)(plat::SceneObject*) const;
  const Test bottom = &mainNimblyUIManager::NimblybottomEnableFunc;
  const Test second = &mainNimblyUIManager::NimblySecondBottomEnableFunc;
  const Test right = &mainNimblyUIManager::NimblyrightEnableFunc;
  const Test left = &mainNimblyUIManager::NimblybottomLeftEnableFunc;
  struct Case {
    Test test;
    const char* name;
    int32_t level, stage;
    bool shown;
  } const cases[] = {
      {bottom, "Chuzheng", 19, 14, false},       // a level below
      {bottom, "Chuzheng", 20, 13, false},       // a stage below
      {bottom, "Chuzheng", 20, 14, true},        // at both
      {bottom, "BaGua", 10, 0, true},            // stage field -1: level alone
      {bottom, "BaGua", 9, 99, false},
      {second, "CountryWarBtn", 30, 0, true},    // level alone, whatever the stage
      {second, "CountryWarBtn", 29, 99, false},
      {second, "ZhuLu", 30, 49, false},
      {second, "ZhuLu", 30, 50, true},
      {right, "login", 8, 0, true},              // no stage gate
      {right, "login", 7, 99, false},
      {left, "FBCommunity", 99, 99, false},      // never
      {left, "liaotian", 5, 0, true},
      {left, "friend", 12, 0, true},
      {left, "FreePower", 99, 99, false},        // the free stamina event is closed
      {bottom, "Legion", 0, 0, true},            // names are exact: not "legion"
      {bottom, "chuzheng", 0, 0, true},
      {left, "Legion", 0, 0, true},
  };
  plat::SceneObject& probe = *plat::SceneObject::Create("probe");
  // No claim window of the free stamina event is open.
  MainWindowSeams::Current().freePowerOpen = [] { return false; };
  for (const Case& c : cases) {
    probe.SetName(c.name);
    m->unlockSnapshot = {c.level, c.stage, sys};
    EXPECT_EQ((m->*c.test)(&probe), c.shown) << c.name << " at level " << c.level << ", stage " << c.stage;
  }
  // The review flag of the channel hides the social buttons whatever the level.
  GenSDKHelper::instance()->flags.HideChannel = true;
  m->unlockSnapshot = {99, 99, sys};
  probe.SetName("liaotian");
  EXPECT_FALSE(m->NimblybottomLeftEnableFunc(&probe));
  probe.SetName("friend");
  EXPECT_FALSE(m->NimblybottomLeftEnableFunc(&probe));
  GenSDKHelper::instance()->flags.HideChannel = false;
  // Without limits every gated button is hidden and the others pass.
  m->unlockSnapshot = {99, 99, nullptr};
  probe.SetName("Chuzheng");
  EXPECT_FALSE(m->NimblybottomEnableFunc(&probe));
  probe.SetName("Liezhuan");
  EXPECT_TRUE(m->NimblybottomEnableFunc(&probe));
}

// Review builds hide the payment and social buttons whatever the player has reached: each button
// by the host's review flags its test names, one flag at a time, and with every flag off it shows.
TEST_F(FeatureGatesTest, EachReviewFlagHidesTheButtonsThatNameIt) {
  ASSERT_TRUE(OpenMain());
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m);
  GenSDKHelper* sdk = GenSDKHelper::instance();
  ASSERT_TRUE(sdk);
  enum Flag { kNone, kHideSubmit, kHideActivity, kHideChannel };
  auto setFlag = [&](Flag f) {
    sdk->flags.hideSubmit = f == kHideSubmit;
    sdk->flags.HideChannel = f == kHideChannel;
    // HideActivity is the host's answer, counted only under the test flag.
    sdk->flags.isTest = f == kHideActivity;
    host->Define("activity", "hideActivity",
                 [on = f == kHideActivity](const plat::ValueArray&) { return plat::Value(int32_t{on ? 1 : 0}); });
  };
  using Test = bool (mainNimblyUIManager::*)(plat::SceneObject*) const;
  struct Row {
    Test test;
    const char* name;
    std::vector<Flag> hiddenBy;
  } const rows[] = {
      {&mainNimblyUIManager::NimblybottomEnableFunc, "legion", {kHideSubmit}},
      {&mainNimblyUIManager::NimblySecondBottomEnableFunc, "pvpLadder", {kHideChannel}},
      {&mainNimblyUIManager::NimblyrightEnableFunc, "login", {kHideSubmit, kHideChannel}},
      {&mainNimblyUIManager::NimblybottomLeftEnableFunc, "friend", {kHideSubmit, kHideActivity, kHideChannel}},
      {&mainNimblyUIManager::NimblybottomLeftEnableFunc, "Rank", {kHideSubmit, kHideChannel}},
  };
  const std::pair<Flag, const char*> flags[] = {
      {kNone, "no flag"}, {kHideSubmit, "HideSubmit"}, {kHideActivity, "HideActivity"}, {kHideChannel, "HideChannel"}};
  // Every level and stage gate is reached.
  m->unlockSnapshot = {99, 99, std::make_shared<NimblySysInfo>()};
  plat::SceneObject& probe = *plat::SceneObject::Create("probe");
  for (const Row& r : rows) {
    probe.SetName(r.name);
    for (const auto& [flag, flagName] : flags) {
      SCOPED_TRACE(std::string(r.name) + " with " + flagName);
      setFlag(flag);
      const bool hidden = std::find(r.hiddenBy.begin(), r.hiddenBy.end(), flag) != r.hiddenBy.end();
      EXPECT_EQ((m->*r.test)(&probe), !hidden);
    }
  }
  setFlag(kNone);
}

TEST_F(FeatureGatesTest, TheUnlockPassBlocksInputUntilEveryBarHasReportedAndAppliesTheGates) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m && AddBars(m) && Bottom());
  EXPECT_TRUE(Obj("bottomwindow/bottom/buttons/Package")->activeSelf());
  // A gate failed hides its button at once.
  Holder()->NimblySysInfo()->otherLevel = 50;  // above the sample player's 42
  m->NimblyDoUnlock();
  ASSERT_TRUE(StepUntil([&] { return PassDone(m) && !NimblyLoading::instance()->isLoading(); }));
  EXPECT_FALSE(Obj("bottomwindow/bottom/buttons/Package")->activeSelf());
  EXPECT_TRUE(Obj("bottomwindow/bottom/buttons/Chuzheng")->activeSelf());
  // A gate newly met inserts its button with the bar's animation; input stays blocked until then.
  Holder()->NimblySysInfo()->otherLevel = 10;
  m->NimblyDoUnlock();
  EXPECT_FALSE(PassDone(m));
  ASSERT_TRUE(NimblyLoading::instance());
  EXPECT_TRUE(NimblyLoading::instance()->isLoading());
  ASSERT_TRUE(StepUntil([&] { return PassDone(m); }));
  EXPECT_TRUE(Obj("bottomwindow/bottom/buttons/Package")->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return !NimblyLoading::instance()->isLoading(); }));
}

TEST_F(FeatureGatesTest, TheNextUnlockHintNamesTheFirstRowNotReached) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m);
  plat::SceneObject* hint = Obj("entries/nextUnlock");
  auto* label = Obj("entries/nextUnlock/label")->GetComponent<plat::ui::Label>();
  ASSERT_TRUE(hint && label);
  EXPECT_FALSE(hint->activeSelf());  // the sample player at 42 has reached every row
  NimblyPlayerInfo& p = *Holder()->NimblyPlayerInfo();
  SetProgress(12, 9);  // chapter 1, stage 10: the row (12, 14) is next
  m->NimblyBindUnlock(p);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(label->text(), "Chapter 2 stage 5 The River Ford: Tavern");
  EXPECT_EQ(label->fontSize(), 18);
  SetProgress(12, 14);  // the row (20, none) is next
  m->NimblyBindUnlock(p);
  EXPECT_EQ(label->text(), "Lv.20: Arena");
  EXPECT_EQ(label->fontSize(), 20);
  SetProgress(20, 14);
  m->NimblyBindUnlock(p);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(FeatureGatesTest, TheFoldButtonSlidesTheBarAndTurnsTheArrowAndANewGateUnfoldsIt) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m && AddBars(m) && Bottom());
  auto& s = mainNimblyUIManager::statics();
  ASSERT_FALSE(s.shrinked);
  Obj("entries/Shrink")->SetLocalEulerAngles(plat::Vec3{0, 0, 90});
  m->OnShrinkNimblyClick(nullptr);
  EXPECT_FALSE(s.shrinked);  // changes only when the slide ends
  m->OnShrinkNimblyClick(nullptr);  // a second press before the end folds again
  bool midway = false;
  ASSERT_TRUE(StepUntil([&] {
    midway = midway || (Arrow() > 1.0f && Arrow() < 89.0f);
    return s.shrinked && std::fabs(Arrow()) < 0.01f;
  }));
  EXPECT_TRUE(midway);  // turned over the slide, not at once
  m->OnShrinkNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !s.shrinked && std::fabs(Arrow() - 90.0f) < 0.01f; }));

  // Folded, with "Package" gated off, then newly unlocked: the pass slides the bar in at once.
  Holder()->NimblySysInfo()->otherLevel = 50;
  m->NimblyDoUnlock();
  ASSERT_TRUE(StepUntil([&] { return PassDone(m); }));
  m->OnShrinkNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return s.shrinked; }));
  m->NimblyDoUnlock();  // nothing new: the bar stays folded
  ASSERT_TRUE(StepUntil([&] { return PassDone(m); }));
  EXPECT_TRUE(s.shrinked);
  Holder()->NimblySysInfo()->otherLevel = 10;
  m->NimblyDoUnlock();
  ASSERT_TRUE(StepUntil([&] { return PassDone(m); }));
  EXPECT_FALSE(s.shrinked);
  EXPECT_TRUE(StepUntil([&] { return Obj("bottomwindow/bottom/buttons/Package")->activeSelf(); }));
}

}  // namespace
