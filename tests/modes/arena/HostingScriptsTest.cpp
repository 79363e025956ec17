// The sample scripts of the automatic series' three script windows, run by the real Lua views on the
// cross-server arena: the set-up window begins the series from its fields and starts it, the search
// window shows the countdown and its stop ends the search, the summary shows the series and its
// closing ends it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CrossPvpMatchFixture.h"

namespace {

using O = CrossPvpOppNimblyUIManager;

class HostingScripts : public CrossPvpMatchTest {
 protected:
  static std::string In(const char* window, const std::string& rel) { return std::string("root/") + window + "/" + rel; }
  void SetLabel(const std::string& path, const std::string& text) {
    plat::SceneObject* o = ui->Find(path);
    ASSERT_TRUE(o) << path;
    auto* l = o->GetComponent<plat::ui::Label>();
    ASSERT_TRUE(l) << path;
    l->SetText(text);
  }
  // A button that closes its window: the click ends with the button gone.
  void TapClosing(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Find(path)) << path;
    ui->Click(path);
  }
  // The set-up window's fields filled as the player does, then its start button.
  void StartFromScript(const std::string& fights, bool oppCondition) {
    TapArena("bottom/HostingFightBtn");
    ASSERT_TRUE(WaitFor(W::kHostingSetupWindow));
    plat::SceneObject* setup = WindowObject(W::kHostingSetupWindow);
    UIManager* m = setup ? setup->GetComponent<UIManager>() : nullptr;
    ASSERT_TRUE(m && m->hasLuaScript) << "the sample script drives it";
    EXPECT_EQ(ui->LabelText(In(W::kHostingSetupWindow, "leaveCount")), "3/5");
    EXPECT_EQ(ui->LabelText(In(W::kHostingSetupWindow, "costs")), "50 100 200");
    SetLabel(In(W::kHostingSetupWindow, "fightCount"), fights);
    if (!oppCondition) Tap(In(W::kHostingSetupWindow, "OppCondition"));
    TapClosing(In(W::kHostingSetupWindow, "StartBtn"));
  }
};

TEST_F(HostingScripts, TheScriptsRunASeriesToItsSummaryAndEndIt) {
  ASSERT_TRUE(OpenForSeries());
  ASSERT_NO_FATAL_FAILURE(StartFromScript("1", false));
  NimblyHttpWrapper& h = *Holder();
  ASSERT_TRUE(StepUntil([&] { return Current() == O::kMatchingWindow; }, 60 * 60));
  EXPECT_TRUE(h.InHostingFight);
  EXPECT_EQ(h.HostingFightCount, 1);
  EXPECT_FALSE(h.OppConditionSelected);
  EXPECT_TRUE(h.FightConditionSelected);
  // The countdown as the search window shows it.
  std::set<std::string> shown;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Current() == O::kMatchingWindow) shown.insert(ui->LabelText(In(O::kMatchingWindow, "countdown")));
        return Current() == BattleTempNimblyUIManager::kPvpBattleWindow;
      },
      60 * 60));
  EXPECT_EQ(shown, (std::set<std::string>{"", "3", "2", "1", "0"}));
  ASSERT_TRUE(StepUntil([&] { return Current() == W::kHostingSummaryWindow && Settled(); }, 30 * 60 * 60));
  EXPECT_EQ(ui->LabelText(In(W::kHostingSummaryWindow, "rank")), "9");
  EXPECT_EQ(ui->LabelText(In(W::kHostingSummaryWindow, "score")), "1500");
  EXPECT_EQ(ui->LabelText(In(W::kHostingSummaryWindow, "fights")), "1");
  EXPECT_EQ(ui->LabelText(In(W::kHostingSummaryWindow, "wins")), std::to_string(h.HostingWinCount));
  TapClosing(In(W::kHostingSummaryWindow, "DoneBtn"));
  ASSERT_TRUE(WaitFor(W::kWindowName));
  EXPECT_FALSE(h.InHostingFight);
  EXPECT_EQ(h.HostingHadFightCount, 0);
}

// The search window's stop: the search window closed, the series cleared before any match.
TEST_F(HostingScripts, TheSearchWindowsStopEndsTheSearch) {
  ASSERT_TRUE(OpenForSeries());
  ASSERT_NO_FATAL_FAILURE(StartFromScript("2", true));
  ASSERT_TRUE(StepUntil([&] { return Current() == O::kMatchingWindow && Settled(); }, 60 * 60));
  TapClosing(In(O::kMatchingWindow, "StopBtn"));
  ASSERT_TRUE(WaitFor(O::kWindowName));
  EXPECT_FALSE(Holder()->InHostingFight);
  EXPECT_EQ(Holder()->HostingFightCount, 2);
  EXPECT_FALSE(WindowObject(W::kHostingSummaryWindow));
  EXPECT_TRUE(arena->starts().empty());
}

}  // namespace
