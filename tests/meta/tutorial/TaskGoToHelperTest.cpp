// The jump from a task row to its feature's window: the unlock rules by feature key, and the
// window the table "target_task" names, opened on top, with the stack cleared or in place of the
// current one, with the parameters the row gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "login/GenSDKHelper.h"
#include "meta/tutorial/TaskGoToHelper.h"
#include "ui/NimblyFloatView.h"

namespace {

using Strings = std::vector<std::string>;

class TaskGoToHelperTest : public TutorialTest {
 protected:
  static constexpr const char* kC = "ui_win_guidec";
  void SetUp() override {
    TutorialTest::SetUp();
    plat::TypeRegistry::Instance().Register<GuideWindowB>("guidecNimblyUIManager");
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("guidecNimblyUIManager");
    TutorialTest::TearDown();
  }
  // Boots, serves the rows (in place of the sample "target_task") and opens the first test window.
  bool Start(std::vector<std::vector<std::string>> rows) {
    if (!Boot()) return false;
    Serve({}, {pack::TableSource{TaskGoToHelper::kTable,
                                 {"id", "uiStr", "showwindow", "changewindow", "before3d", "param1Type", "param1",
                                  "param2Type", "param2"},
                                 std::move(rows)}});
    ResTableContainer::UnloadAll();
    if (!Holder()->sysInfo) Holder()->sysInfo = std::make_shared<NimblySysInfo>();
    NimblySysInfo& s = *Holder()->sysInfo;
    s.pveLevel = 10;
    s.pveLevelId = 5;
    s.unlockFriendLevel = 10;
    return Open(kA);
  }
  void Go(const std::string& type, bool needChange) {
    TaskGoToHelper::NimblyGoToMethed(ui->Find(std::string("root/") + kA), type, needChange);
  }
  Strings Stack() const {
    Strings out;
    for (const auto& w : Ctrl()->Windows) out.push_back(w.windowName);
    return out;
  }
  bool Current(const std::string& w) {
    return StepUntil([&] { return Ctrl()->currentWindow == w && !Ctrl()->isShowingWindow; });
  }
  std::string FloatText() const {
    NimblyFloatView* v = NimblyFloatView::instance();
    return v && v->content.get() ? v->content.get()->text() : std::string();
  }
};

TEST_F(TaskGoToHelperTest, UnlockRulesTestLevelProgressOrTheRunningActivity) {
  ASSERT_TRUE(Start({}));
  NimblyHttpWrapper* h = Holder();
  h->playerInfo->Level = 10;
  h->pveCache.currentDaGuanIndex = 1;  // progress 1 x 10 + 5 - 11 = 4, below pveLevelId 5
  h->pveCache.currentXiaoGuanIndex = 5;
  ASSERT_EQ(h->CurrentLevelId(), 4);
  EXPECT_FALSE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("pve")) << "the level alone is not enough";
  EXPECT_FALSE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("level"));
  EXPECT_TRUE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("giveFriendGift")) << "the level only";
  EXPECT_TRUE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("PVE")) << "keys compare with case: an unknown key is open";
  h->pveCache.currentXiaoGuanIndex = 6;
  EXPECT_TRUE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("pve"));
  h->playerInfo->Level = 9;
  EXPECT_FALSE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("giveFriendGift"));

  // an activity key: the activity runs and no hide flag is set
  EXPECT_FALSE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("Roulette"));
  h->weekActivities.assign(NimblyEWeekActivities::Roulette + 1, false);
  h->weekActivities[NimblyEWeekActivities::Roulette] = true;
  EXPECT_TRUE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("Roulette"));
  GenSDKHelper::instance()->flags.hideSubmit = true;
  EXPECT_FALSE(TaskGoToHelper::NimblyCheckLevelGuanQiaId("Roulette"));
  Go("Roulette", false);
  EXPECT_EQ(FloatText(), SysDelegate::Localised("huodongNotOpen"));
  Go("pve", false);
  EXPECT_EQ(FloatText(), SysDelegate::Localised("functionLocked"));
  Frames(3);
  EXPECT_EQ(Ctrl()->currentWindow, kA) << "a locked feature opens nothing";
}


TEST_F(TaskGoToHelperTest, TheRowsFlagsChooseHowTheWindowOpensAndItsParametersByType) {
  ASSERT_TRUE(Start({
      {"both", " ui_win_guidec ", "1", "1", "0", "", "", "", ""},
      {"change", "ui_win_guidec", "0", "1", "0", "0", "text", "1", " 7 "},
      {"plain", "ui_win_guidec", "0", "0", "0", "", "", "1", "5"},
      {"skipFirst", "ui_win_guidec", "0", "0", "0", "2", "dropped", "0", "kept"},
      {"notInt", "ui_win_guidec", "0", "0", "0", "1", "5x", "", ""},
      {"empty", "", "1", "0", "0", "", "", "", ""},
      {"unknown", "ui_win_nosuchwindow", "1", "0", "0", "", "", "", ""},
  }));
  struct Case {
    const char* what;
    const char* key;
    bool needChange;
    Strings stack;     // under the opened window, which was opened from "ui_win_guideb" over the home window
    bool belowLoaded;  // "ui_win_guideb" is still loaded and shown underneath
    std::vector<std::string> pars;  // "i:" an integer, "s:" a text
  };
  const Case cases[] = {
      {"showwindow wins over changewindow: on top", "both", false, {kA, kB}, true, {}},
      {"changewindow clears the stack; text, then integer", "change", false, {kA}, false, {"s:text", "i:7"}},
      {"the goal-task call replaces the current window only", "plain", false, {kA, kB}, false, {"i:5"}},
      {"the activity-task call clears the stack", "plain", true, {kA}, false, {"i:5"}},
      {"another type leaves param1 out", "skipFirst", false, {kA, kB}, false, {"s:kept"}},
      {"an integer cell that is no integer is left out", "notInt", false, {kA, kB}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Open(kA));
    Ctrl()->ShowWindow(nullptr, kB, std::nullopt, false, nullptr);
    ASSERT_TRUE(Current(kB));
    openedWith.reset();
    Go(c.key, c.needChange);
    ASSERT_TRUE(Current(kC));
    EXPECT_EQ(Stack(), c.stack);
    plat::SceneObject* below = ui->Find(std::string("root/") + kB);
    EXPECT_EQ(below && below->activeInHierarchy(), c.belowLoaded);
    ASSERT_TRUE(openedWith);
    std::vector<std::string> got;
    for (const plat::Value& v : *openedWith)
      got.push_back(v.IsText() ? "s:" + v.AsText() : "i:" + std::to_string(v.AsInt32()));
    EXPECT_EQ(got, c.pars);
  }
  // an empty window name or a key without a row does nothing; an unknown window opens nothing
  for (const char* key : {"empty", "noRow", "unknown"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(Open(kB));
    Go(key, false);
    Frames(5);
    EXPECT_EQ(Ctrl()->currentWindow, kB);
  }
}

}  // namespace
