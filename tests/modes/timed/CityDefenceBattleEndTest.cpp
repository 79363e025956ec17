// The end of a city defence fight: the fight from the city-defence window to its result window,
// which reports the first three generals' kills with "defenceCityFightEnd" and shows the server's
// verdict (a server loss shows only the defeat part), and whose "Sure" goes back three windows to
// the city-defence window entered afresh; the report built from fewer results than three.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CityDefenceFixture.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "modes/timed/shouchengbattleNimblyUIManager.h"
#include "modes/timed/shouchengbattleendNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "records/BattleEnd.h"
#include "ui/NimblyAlertView.h"

namespace {

using Window = shouchengNimblyUIManager;
using Battle = shouchengbattleNimblyUIManager;
using End = shouchengbattleendNimblyUIManager;

class CityDefenceBattleEnd : public CityDefenceTest {
 protected:
  void SetUp() override {
    CityDefenceTest::SetUp();
    // The flag is static state reached through a reference and outlives a test, so it is put back
    // to true before each one; a poll answered in an earlier test would otherwise leave it false.
    Window::isSend() = true;
  }
  bool Fight() {
    // The steps depend on each other, and the short circuit stops at the first that fails. Fight()
    // then returns false without tapping, and the caller's ASSERT ends the test.
    if (!Ready() || !ChangeTo(Window::kWindowName) || !Idle()) return false;
    Tap(Path(Window::kWindowName, "ShouchengtiaozhanBtn"));
    return BattlePlaysIn(Battle::kWindowName);
  }
};

TEST_F(CityDefenceBattleEnd, TheFightReportsTheKillsShowsTheVerdictAndSureGoesBackToAFreshWindow) {
  struct Case {
    const char* what;
    bool serverLoss;
  } const cases[] = {{"a won fight the server accepts", false}, {"a won fight the server calls lost", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::LogCapture log;
    // Armed before the fight starts. The client still plays the fight as won in both cases, so
    // here its own flag and the server's verdict disagree.
    if (c.serverLoss) city.LoseNext();
    ASSERT_TRUE(Fight());
    // Both counts are taken as baselines because the sample server keeps its records across the
    // cases: the second case starts with one report already there and waits for two.
    const size_t reports = city.fightEnds().size();
    const size_t entries = Sent("enterDefenceCityUi");
    ASSERT_TRUE(FightTo(true, {}, End::kWindowName));
    ASSERT_TRUE(StepUntil([&] { return city.fightEnds().size() == reports + 1; }, 600));
    End* e = Window<End>();
    ASSERT_NE(e, nullptr);
    // The server records the request before its reply reaches the window, so the reply needs a
    // wait of its own; the checks below dereference it.
    ASSERT_TRUE(StepUntil([&] { return e->shouchengBattleEndResp != nullptr; }, 600));
    // The report: the client's win flag and the kills of the first three player results.
    const ShouchengBattleEndReq sent = city.fightEnds().back();
    EXPECT_TRUE(sent.isWin);
    // The capture is created anew in each case, so exactly one line is expected both times, and a
    // report logged twice would fail.
    EXPECT_EQ(log.Count(End::kWinLog), 1u);
    EXPECT_EQ(log.Count(End::kReplyWinLog), 1u);
    for (const char* line : End::kKillLogs) EXPECT_EQ(log.Count(line), 1u) << line;
    EXPECT_TRUE(log.Contains(std::string(End::kKillLogs[0]) + std::to_string(sent.kill1)));
    EXPECT_EQ(e->shouchengBattleEndResp->isWin, !c.serverLoss);
    EXPECT_EQ(Shown(Path(End::kWindowName, "win")), !c.serverLoss);
    EXPECT_EQ(Shown(Path(End::kWindowName, "center")), !c.serverLoss);
    EXPECT_EQ(Shown(Path(End::kWindowName, "fail")), c.serverLoss);
    if (!c.serverLoss) {
      const auto& g = e->shouchengBattleEndResp->guanQiaWuJiangList;
      // Guards the indexing of g[0] below; an ASSERT ends the test here if the list is short.
      ASSERT_EQ(g.size(), 3u);
      EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "win/wujiang1/level1")), "Lv " + std::to_string(g[0]->Lv));
      EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "center/silver")), std::to_string(e->shouchengBattleEndResp->silver));
      EXPECT_FALSE(ui->LabelText(Path(End::kWindowName, "win/wujiang1/name1")).empty());
      EXPECT_FALSE(ui->LabelText(Path(End::kWindowName, "win/wujiang3/shadi3")).empty());
    }
    Tap(Path(End::kWindowName, "Sure"));
    ASSERT_TRUE(StepUntil([&] { return Current() == Window::kWindowName && Settled(); }, 900)) << Current();
    // The baseline was taken after Fight() had entered the window once, so the one additional
    // request belongs to the return.
    EXPECT_TRUE(StepUntil([&] { return Sent("enterDefenceCityUi") == entries + 1; }, 600)) << "entered afresh";
    EXPECT_EQ(WindowObject(End::kWindowName), nullptr);
    ASSERT_TRUE(ShowMain());
  }
}

TEST_F(CityDefenceBattleEnd, ARefusedReportShowsTheErrorLeavesTheWindowEmptyAndSureStillLeadsOut) {
  ASSERT_TRUE(Ready());
  // The fault has to be in place before the result window opens, since opening it is what sends
  // the report.
  game.InjectFault(shoucheng::kFightEndCommand, sample::PostFault::Code(934));
  // Three windows are stacked because "Sure" goes back three: from the result window past ui_win_c
  // and ui_win_b to ui_win_a.
  for (const char* w : {"ui_win_a", "ui_win_b", "ui_win_c"}) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(w));
  }
  auto end = std::make_shared<BattleEndInfo>();
  end->isWin = true;
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), End::kWindowName, plat::ValueArray{plat::Value(end), plat::Value()},
                     false, nullptr);
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600)) << "the error is shown";
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  // ClickAt returns the object that was hit, so this also shows that nothing lies over the alert's
  // button.
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  ASSERT_TRUE(StepUntil([&] { return Current() == End::kWindowName && Settled(); }, 600)) << Current();
  End* e = Window<End>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->shouchengBattleEndResp, nullptr);
  for (const char* part : {"win", "center", "fail"}) EXPECT_FALSE(Shown(Path(End::kWindowName, part))) << part;
  // Gives a second alert or a repeated report thirty steps to turn up, without which the two
  // checks on them would prove little.
  Step(30);
  EXPECT_FALSE(alert->NimblyOpened());
  EXPECT_TRUE(Shown(Path(End::kWindowName, "Sure")));
  EXPECT_EQ(game.CommandsNamed(shoucheng::kFightEndCommand).size(), 1u) << "reported once, not again";
  // (The end-to-end case taps "Sure"; these stand-in windows under it leave no UI camera to tap
  // through, so it is pressed directly.)
  e->OnSureNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_a" && Settled(); }, 900)) << Current();
}

TEST(CityDefenceBattleEndReport, TheFirstThreeResultsKillsMissingOnesCountZero) {
  struct Case {
    const char* what;
    bool won;
    std::vector<int32_t> kills;
    std::vector<int32_t> sent;
  } const cases[] = {
      {"three results", true, {4, 5, 6}, {4, 5, 6}},
      {"more than three: the first three", false, {1, 2, 3, 9}, {1, 2, 3}},
      {"one result: the others count 0", true, {7}, {7, 0, 0}},
      {"none", false, {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleEndInfo end;
    end.isWin = c.won;
    // One player result per number, in the order given, because the report picks kills by
    // position: {1, 2, 3, 9} sends 1, 2 and 3 and drops the 9.
    for (int32_t k : c.kills) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->killCnt = k;
      end.playerInfo.push_back(p);
    }
    auto req = End::ReportOf(end);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->isWin, c.won);
    EXPECT_EQ((std::vector<int32_t>{req->kill1, req->kill2, req->kill3}), c.sent);
  }
}

}  // namespace
