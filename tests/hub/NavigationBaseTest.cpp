// The navigation window base: the bar's button test by name, the gated handlers with their
// refusals, the own-name test, and the hint refresh, in the main window and in a bar window of
// its own ("ui_win_package").
#include <gtest/gtest.h>

#include <string>

#include "ArenaGiftContent.h"
#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "net/NimblyPVECache.h"
#include "platform/engine/TypeRegistry.h"
#include "net/NimblyPVPCache.h"
#include "records/AllRecords.h"

namespace {

// The bag window as a navigation window that counts its hint refreshes.
class CountingBarWindow : public BaseNimblyUIManager {
 public:
  static inline int hintLoads = 0;
  void LoadHint() override {
    ++hintLoads;
    BaseNimblyUIManager::LoadHint();
  }
};

class BaseNimblyUIManagerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    CountingBarWindow::hintLoads = 0;
  }
  // Opens the main window; the bag window's class is then this suite's (the start-up wiring that
  // the opening runs registers the real one).
  bool OpenMainWithCountingBag() {
    const bool open = OpenMain();
    plat::TypeRegistry::Instance().Register<CountingBarWindow>("packageNimblyUIManager");
    return open;
  }
  void TearDown() override {
    HubTest::TearDown();
    plat::TypeRegistry::Instance().Unregister("packageNimblyUIManager");
  }
  // Sets the player's level and the current stage number (chapter stage / 10 + 1, stage % 10 + 1).
  void SetProgress(int32_t level, int32_t stage) {
    Holder()->NimblyPlayerInfo()->Level = level;
    Holder()->pveCache.currentDaGuanIndex = stage / 10 + 1;
    Holder()->pveCache.currentXiaoGuanIndex = stage % 10 + 1;
    ASSERT_EQ(Holder()->CurrentLevelId(), stage);
  }
};

TEST_F(BaseNimblyUIManagerTest, TheButtonTestGoesByTheExactName) {
  NimblyPlayerInfo p;
  p.Level = 20;
  NimblySysInfo s;
  s.pveLevel = 21;
  s.zhaoxiangLevel = 10;
  s.zhaoxiangLevelId = 30;
  s.unlockLiezhuanLevel = 20;
  struct Case {
    const char* name;
    int32_t stage;
    bool shown;
  } const cases[] = {{"Chuzheng", 0, false}, {"Liezhuan", 0, true},   {"ZhaoXiang", 29, false},
                     {"ZhaoXiang", 30, true}, {"chuzheng", 0, true},  {"WiseSkillBtn", 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(BaseNimblyUIManager::ButtonShown(c.name, &p, &s, c.stage), c.shown) << c.name << " at " << c.stage;
  // Without the records a listed button stays hidden and any other is shown.
  EXPECT_FALSE(BaseNimblyUIManager::ButtonShown("Package", nullptr, nullptr, 0));
  EXPECT_TRUE(BaseNimblyUIManager::ButtonShown("Other", nullptr, nullptr, 0));
  // Stage titles by the numbering rule: stage 12 is chapter 2, stage 3.
  EXPECT_EQ(BaseNimblyUIManager::StageTitle(12), "2-3");
  EXPECT_EQ(BaseNimblyUIManager::StageTitle(0), "1-1");
}

TEST_F(BaseNimblyUIManagerTest, TheBarWindowHidesLockedButtonsRefusesLockedFeaturesAndIgnoresItsOwnButton) {
  ASSERT_TRUE(OpenMainWithCountingBag());
  Quiet();
  SysDelegate::getLocalStr = [](const std::string& key) { return key + " {0}"; };
  // The bag window carries the bar: the locked campaign button is hidden, an unlisted one shown.
  Main()->OnPackageNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_package" && !Ctrl()->isShowingWindow; }));
  SetProgress(30, 9);
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  sys.unlockPvpLadderLevel = 25;
  sys.unlockPvpLadderLevelId = 12;
  sys.lookForLevel = 31;
  sys.pveLevel = 31;
  auto* bag = Ctrl()->CurrentWindowObject()->GetComponent<CountingBarWindow>();
  ASSERT_TRUE(bag);
  // The bag window's bar is a plain object with two buttons.
  plat::SceneObject* bar = plat::SceneObject::Create("buttons");
  bar->SetParent(bag->sceneObject());
  for (const char* n : {"Chuzheng", "Other"}) plat::SceneObject::Create(n)->SetParent(bar);
  bag->bottomList = bar;
  bag->NimblyDoEnable();
  EXPECT_FALSE(bar->Find("Chuzheng")->activeSelf());
  EXPECT_TRUE(bar->Find("Other")->activeSelf());

  struct Case {
    const char* handler;
    const char* toast;
  } const refusals[] = {
      // Level 30 passes 25; stage 9 is below 12, named by its title in the campaign tables.
      {"OnpvpLadderNimblyClick", "leitaiUnlockLevelId 2-2  Sishui Gate"},
      {"OnDianJiangNimblyClick", "lookForClick 31"},
  };
  for (const Case& c : refusals) {
    ClearToast();
    EXPECT_TRUE(bag->Invoke(nullptr, c.handler));
    Step(5);
    EXPECT_EQ(Toast(), c.toast) << c.handler;
    ASSERT_EQ(Current(), "ui_win_package");
  }
  // The bag button inside the bag window does nothing.
  ClearToast();
  bag->Invoke(nullptr, "OnPackageNimblyClick");
  Step(10);
  EXPECT_FALSE(Ctrl()->isShowingWindow);
  EXPECT_EQ(Current(), "ui_win_package");
  EXPECT_EQ(Toast(), "");
  // At the stage the arena opens, replacing the bag window (the ladder window loads the ladder).
  sample::ArenaGiftContent::Register(game);
  SetProgress(30, 12);
  ASSERT_EQ(Current(), "ui_win_package");
  bag->Invoke(nullptr, "OnpvpLadderNimblyClick");
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_pvp" && !Ctrl()->isShowingWindow; }));
}

TEST_F(BaseNimblyUIManagerTest, WithNeitherHintDueTheDotsAreRefreshedOnceAndThenWhenOneBecomesDue) {
  ASSERT_TRUE(OpenMainWithCountingBag());
  Quiet();
  Main()->OnPackageNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_package" && !Ctrl()->isShowingWindow; }));
  Holder()->lookForInit->isFree = false;
  Holder()->lookForInit->nextFreeTime = 3600000;
  Holder()->lookForInit->isSilverFree = false;
  Holder()->lookForInit->nextSilverFreeTime = 3600000;
  Holder()->pvpCache.pvpInfo->leaveCount = 0;
  ASSERT_FALSE(Holder()->NimblyHasWangZhe());
  ASSERT_FALSE(BaseNimblyUIManager::PVPHint() || BaseNimblyUIManager::LookForHint());
  auto* bag = Ctrl()->CurrentWindowObject()->GetComponent<CountingBarWindow>();
  ASSERT_TRUE(bag);
  CountingBarWindow::hintLoads = 0;
  bag->bottomList = plat::SceneObject::Create("buttons");
  bag->NimblyDoEnable();
  EXPECT_EQ(CountingBarWindow::hintLoads, 1);  // the bar's pass
  Step(5 * 30);
  EXPECT_EQ(CountingBarWindow::hintLoads, 1);
  // A free draw falls due: the routine refreshes once and ends.
  Holder()->lookForInit->isFree = true;
  Step(40);
  EXPECT_EQ(CountingBarWindow::hintLoads, 2);
  Step(3 * 30);
  EXPECT_EQ(CountingBarWindow::hintLoads, 2);
}

}  // namespace
