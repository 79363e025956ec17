// The gates' battle end after real battles of the packed sample content started from the gates'
// window: the report (after a loss every formation name fallen, after a win none; every defender
// of the stored gate by name, a missing or fallen one dead, a living one with its loss and rage),
// the server carrying the reported losses, the result with up to four rewards; a loss beyond 32
// bits reported whole, a skipped battle never reported, and a refused report that still offers
// the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuoGuanFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "modes/challenge/GuoGuanBattleEndNimblyUIManager.h"
#include "modes/challenge/GuoGuanDetailNimblyUIManager.h"
#include "modes/challenge/GuoGuanFormationNimblyUIManager.h"
#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"

namespace {

using Names = std::vector<std::string>;
using End = GuoGuanBattleEndNimblyUIManager;
using Detail = GuoGuanDetailNimblyUIManager;
using Formation = GuoGuanFormationNimblyUIManager;
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"};

class GuoGuanBattleEnd : public GuoGuanTest {
 protected:
  void SetUp() override {
    GuoGuanTest::SetUp();
    // The gate's last defender is not in the battle's set-up.
    ShapeGuoGuan([](sample::GuoGuanState& s) { s.info->normal->guanQias[2]->enemies[4]->name = "wujiang_absent"; });
  }
  // The fight from the gates' window through the gate detail and the formation window, with the
  // last formation chosen preselected; true once the battle plays.
  bool StartFight() {
    if (!OpenGuoGuan()) return false;
    Holder()->NimblyresetGuoGuanWuJiang(kTeam);
    Tap(Path(Main::kWindowName, "TiaoZhan"));
    if (!WaitFor(Detail::kWindowName)) return false;
    Tap(Path(Detail::kWindowName, "TiaoZhan"));
    if (!WaitFor(Formation::kWindowName)) return false;
    Tap(Path(Formation::kWindowName, "FightBtn"));
    return BattlePlaysIn(battleNimblyUIManager::kWindowName);
  }
  std::shared_ptr<NimblyGuoGuanBattleEndReq> Report() { return LastSent<NimblyGuoGuanBattleEndReq>("GuoGuanBattleEnd"); }
  static const NimblyGuoGuanEnemy* Reported(const NimblyGuoGuanBattleEndReq& r, const std::string& name) {
    for (const auto& e : r.enemies)
      if (e->name == name) return e.get();
    return nullptr;
  }
};

TEST_F(GuoGuanBattleEnd, AWonFightReportsNoFallenGeneralAndShowsFourOfTheRewards) {
  ASSERT_TRUE(StartFight());
  auto start = LastSent<NimblyGuoGuanBattleReq>("GuoGuanBattle");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->wuJiangs, kTeam);
  EXPECT_EQ(start->current, 2);
  EXPECT_EQ(start->bossID, "therion_qinglong");
  ASSERT_TRUE(FightTo(true, {"wujiang_sample_1"}, End::kWindowName));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_TRUE(req->isWin);
  EXPECT_EQ(req->current, 2);
  EXPECT_TRUE(req->deadWuJs.empty()) << "a win reports no general fallen, though one fell";
  EXPECT_EQ(req->wuJiangs, kTeam);
  ASSERT_EQ(req->enemies.size(), 5u) << "every defender of the gate, in its order";
  for (const auto& e : req->enemies) EXPECT_TRUE(e->isDead) << e->name;
  EXPECT_EQ(req->enemies[4]->name, "wujiang_absent");

  // The server moved on; the result shows the first four of the gate's six rewards.
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "win/r0")); }, 600));
  End* e = Window<End>();
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(e->rewards[i]->sceneObject()->activeSelf()) << i;
  EXPECT_EQ(e->rewards[3]->drop->itemName, "[material]");
  EXPECT_EQ(Stored().normal->current, 3);
  EXPECT_EQ(Stored().guoGuanReward[0]->status, 0) << "gate 5 not reached yet";
  EXPECT_TRUE(Stored().normal->deadWuJs.empty());
}

TEST_F(GuoGuanBattleEnd, ALostFightReportsTheWholeFormationFallenAndTheDefendersLeftAlive) {
  ASSERT_TRUE(StartFight());
  ASSERT_TRUE(FightTo(false, {}, End::kWindowName));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_FALSE(req->isWin);
  EXPECT_EQ(req->deadWuJs, kTeam) << "every name, whoever lived";
  ASSERT_EQ(req->enemies.size(), 5u);
  const NimblyGuoGuanEnemy* absent = Reported(*req, "wujiang_absent");
  ASSERT_NE(absent, nullptr);
  EXPECT_TRUE(absent->isDead) << "missing from the battle's results";
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(req->enemies[i]->name);
    EXPECT_FALSE(req->enemies[i]->isDead);
    EXPECT_EQ(req->enemies[i]->totalBlood, 0) << "only the name, the flag, the loss and the rage";
  }
  // The server keeps the fallen and the defenders' losses; the stored progress shows them.
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_EQ(Stored().normal->deadWuJs, kTeam);
  EXPECT_EQ(Stored().normal->current, 2);
  EXPECT_TRUE(Stored().normal->CurretGuanQianInfo()->enemies[4]->isDead);
}

TEST_F(GuoGuanBattleEnd, LossesBeyondThirtyTwoBitsGoWholeASkipIsNeverReportedAndARefusalStillLeads) {
  ASSERT_TRUE(OpenGuoGuan());
  auto start = std::make_shared<NimblyGuoGuanBattleReq>();
  start->wuJiangs = kTeam;
  start->current = 2;
  auto info = std::make_shared<BattleEndInfo>();
  info->isWin = false;
  info->info = plat::Value(start);
  auto enemy = [](const std::string& name, int64_t loss, float rage, bool alive) {
    auto e = std::make_shared<EnemyInfoOnBattleEnd>();
    e->name = name;
    e->bloodLoss = loss;
    e->lq = rage;
    e->alive = alive;
    return e;
  };
  // The first result of a name counts; a fallen one is dead whatever it lost.
  info->enemyInfo = {enemy("wujiang_zhaoyun", 3'000'000'000, 42.9f, true), enemy("wujiang_zhaoyun", 5, 1, true),
                     enemy("wujiang_weiyan", 10, 5, false), enemy("wujiang_zhugeliang", 4'294'967'297, 7.5f, true)};
  End* e = OpenEnd<End>(info);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  struct Case {
    const char* name;
    bool dead;
    int64_t loss;
    int32_t anger;
  };
  for (const Case& c : {Case{"wujiang_zhaoyun", false, 3'000'000'000, 42}, Case{"wujiang_weiyan", true, 0, 0},
                        Case{"wujiang_zhugeliang", false, 4'294'967'297, 7}, Case{"wujiang_huangyueying", true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    const NimblyGuoGuanEnemy* r = Reported(*req, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->isDead, c.dead);
    EXPECT_EQ(r->bloodLoss, c.loss);
    EXPECT_EQ(r->anger, c.anger);
  }
  // The server carried the whole loss.
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_EQ(challenge.GuoGuan().info->normal->guanQias[2]->enemies[0]->bloodLoss, 3'000'000'000);
  EXPECT_EQ(Stored().normal->guanQias[2]->enemies[2]->bloodLoss, 4'294'967'297);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Main::kWindowName));

  // A skipped battle: nothing sent, a loss shown.
  const size_t sent = game.CommandsNamed("GuoGuanBattleEnd").size();
  auto skipped = std::make_shared<BattleEndInfo>(*info);
  skipped->bSkip = true;
  skipped->isWin = true;
  ASSERT_NE(OpenEnd<End>(skipped), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_EQ(game.CommandsNamed("GuoGuanBattleEnd").size(), sent);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Main::kWindowName));

  // A refused report: the error, then the loss panel with its way back.
  showWarnings = true;
  ASSERT_TRUE(RefusedReportShowsTheLoss("GuoGuanBattleEnd", End::kWindowName, info));
}

}  // namespace
