// The tower's battle end, driven by real battles of the packed sample content started from the
// tower window through the floor detail window, the battle launcher and the PVP battle window: the
// report of every general of the line-up and every guard of the floor with its fallen flag (a
// general or guard that did not take part counts as fallen), the result with the fight souls won,
// the reply merged into the tower cache, a skipped battle shown as a loss without a report, the
// run's end clearing the carried state, a failed report that still lets the player leave, and the
// next fight sent from the end window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleendLoseWindow.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "modes/challenge/tongtianbattleendNimblyUIManager.h"
#include "modes/challenge/tongtiandetailNimblyUIManager.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "ui/NimblyAlertView.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using End = tongtianbattleendNimblyUIManager;
using Detail = tongtiandetailNimblyUIManager;
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
const Names kGuards{"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_zhugeliang", "wujiang_huangyueying", "wujiang_jiangwei"};

class TongTianBattleEnd : public ChallengeTest {
 protected:
  // The fight from the tower window as a player starts it: the fight button, the floor detail's
  // challenge with the saved line-up, the launcher; true once the battle plays in the PVP window.
  bool StartFight() {
    if (!OpenTower()) return false;
    Tap(Path(Tower::kWindowName, "Fight"));
    if (!WaitFor(Detail::kWindowName)) return false;
    Tap(Path(Detail::kWindowName, "TiaoZhan"));
    return BattlePlaysIn(pvpbattleNimblyUIManager::kWindowName);
  }
  bool FightTo(bool win, const Names& ownFallen) { return ChallengeTest::FightTo(win, ownFallen, End::kWindowName); }
  std::shared_ptr<NimblyTongTianBattleEndReq> Report() { return LastSent<NimblyTongTianBattleEndReq>("TongTianBattleEnd"); }
  static Names Fallen(const std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>>& rows, bool dead) {
    Names out;
    for (const auto& r : rows)
      if (r->isDead == dead) out.push_back(r->name);
    return out;
  }
  static Names NamesOf(const std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>>& rows) {
    Names out;
    for (const auto& r : rows) out.push_back(r->name);
    return out;
  }
  End* OpenEnd(std::shared_ptr<BattleEndInfo> info) { return ChallengeTest::OpenEnd<End>(std::move(info)); }
};

TEST_F(TongTianBattleEnd, AWonFightReportsEveryGeneralAndGuardAndShowsTheSoulsWon) {
  ASSERT_TRUE(StartFight());
  auto start = LastSent<NimblyTongTianBattleReq>("TongTianBattle");
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->wuJiangs, kTeam) << "the saved line-up, its fallen fifth too";
  ASSERT_TRUE(FightTo(true, {"wujiang_sample_2"}));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_TRUE(req->isWin);
  // Two of five fell: one in this fight, one earlier (the server left it out of the battle).
  EXPECT_EQ(NamesOf(req->wuJiangs), kTeam);
  EXPECT_EQ(Fallen(req->wuJiangs, true), (Names{"wujiang_sample_2", "wujiang_sample_4"}));
  EXPECT_EQ(NamesOf(req->enemies), kGuards);
  EXPECT_EQ(Fallen(req->enemies, false), Names{});
  // The win: the souls won, the third display hidden; the reply merged into the tower cache.
  End* e = Window<End>();
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "win/drop0")); }, 600));
  EXPECT_TRUE(Shown(Path(End::kWindowName, "win/drop1")));
  EXPECT_FALSE(Shown(Path(End::kWindowName, "win/drop2")));
  EXPECT_EQ(Label(End::kWindowName, "win/drop0/count"), "x1");
  EXPECT_EQ(e->battleEndRespInfo->wuJiangs.size(), kTeam.size());
  EXPECT_TRUE(Run().isDead("wujiang_sample_2"));
  EXPECT_EQ(Run().currentFloor, 4) << "the server's next floor";
  auto floor3 = CachedFloor(3);
  for (const auto& g : floor3->wuJiangs) EXPECT_TRUE(g->isDead) << g->wuJiangName;
  EXPECT_EQ(floor3->wiseSkillIds, Names{"wiseskill_1"}) << "a merged floor keeps its first wise skills";

  // The next fight from the end window, through the floor detail's challenge: it goes out with
  // the names alone, as the server receives it from this window today (no wise skills, no boss).
  const size_t before = Sent("TongTianBattle");
  Tap(Path(End::kWindowName, "win/btns/Fight"));
  ASSERT_TRUE(WaitFor(Detail::kWindowName));
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(StepUntil([&] { return Sent("TongTianBattle") == before + 1; }, 900));
  auto next = LastSent<NimblyTongTianBattleReq>("TongTianBattle");
  EXPECT_EQ(next->wuJiangs, Run().formation->wuJiangs);
  EXPECT_TRUE(next->wiseSkillIds.empty());
  EXPECT_EQ(next->bossID, "");
}

TEST_F(TongTianBattleEnd, ALostFightReportsAGuardAbsentFromTheBattleAsFallen) {
  ASSERT_TRUE(StartFight());
  ASSERT_TRUE(FightTo(false, {}));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_FALSE(req->isWin);
  EXPECT_EQ(Fallen(req->wuJiangs, false), Names{});
  // The fifth guard fell earlier in the run and was not in the battle: it is reported fallen.
  EXPECT_EQ(Fallen(req->enemies, true), Names{"wujiang_jiangwei"});
  ASSERT_TRUE(StepUntil([this] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_FALSE(Shown(Path(End::kWindowName, "win")));
}

TEST_F(TongTianBattleEnd, ASkippedBattleIsALossWithoutAReportAndTheRunsEndClearsItsState) {
  ASSERT_TRUE(OpenTower());
  auto start = std::make_shared<NimblyTongTianBattleReq>();
  start->wuJiangs = kTeam;
  auto skipped = std::make_shared<BattleEndInfo>();
  skipped->info = V(start);
  skipped->bSkip = true;
  skipped->isWin = true;
  End* e = OpenEnd(skipped);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_FALSE(e->battleEndRespInfo->isWin);
  EXPECT_EQ(Sent("TongTianBattleEnd"), 0u);
  EXPECT_TRUE(Run().isDead("wujiang_sample_4")) << "the run's state unchanged";

  // The server ends the run with the next report: every general and guard lives again.
  challenge.EndRunAtNextReport();
  ASSERT_TRUE(OpenTower());
  auto ended = std::make_shared<BattleEndInfo>();
  ended->info = V(start);
  ASSERT_NE(OpenEnd(ended), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Run().wuJiangs.empty(); }, 600));
  for (const auto& f : Cache().floorItems)
    for (const auto& g : f->wuJiangs) EXPECT_FALSE(g->isDead) << f->floorId << " " << g->wuJiangName;
  EXPECT_FALSE(Run().isDead("wujiang_sample_4"));
}

TEST_F(TongTianBattleEnd, AFailedReportShowsTheErrorThenTheLossWithAWayOut) {
  ASSERT_TRUE(Ready());
  auto start = std::make_shared<NimblyTongTianBattleReq>();
  start->wuJiangs = kTeam;
  auto info = std::make_shared<BattleEndInfo>();
  info->info = V(start);
  info->isWin = true;
  ASSERT_TRUE(RefusedReportShowsTheLoss("TongTianBattleEnd", End::kWindowName, info));
  EXPECT_TRUE(Run().isDead("wujiang_sample_4")) << "the caches keep their state";
  EXPECT_EQ(Run().currentFloor, 3);
  // The tap closes the window under it, so no click on a live object is left to count.
  Step(4);
  ui->Click(Path(End::kWindowName, "lose/btns/Sure"));
  EXPECT_TRUE(WaitFor(mainNimblyUIManager::kWindowName)) << "the base's sure: back three windows";
}

}  // namespace
