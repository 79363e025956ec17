// The endless attack's battle end, driven by real battles of the packed sample content started
// from the endless attack's window through the formation window, the battle launcher and the
// in-battle window: the report of every named general (one missing from the battle reported
// fallen), of the enemies after a loss and of the kills; a win shown with the silver, the items,
// the generals' rows and the effect sequence before "sure"; the run's end clearing the carried
// state; a skipped battle shown as a loss without a report, counting the run as begun; a failed
// report that still lets the player leave; and the next fight sent from the end window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleendLoseWindow.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiangItem.h"
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"
#include "modes/challenge/alwaysattackbattleendNimblyUIManager.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "ui/NimblyAlertView.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using End = alwaysattackbattleendNimblyUIManager;
using Formation = alwaysAttackformationNimblyUIManager;
using Result = NimblyAlwaysAttackResultWuJiang;
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};

Names NamesOf(const std::vector<std::shared_ptr<Result>>& rows, std::optional<bool> dead = std::nullopt) {
  Names out;
  for (const auto& r : rows)
    if (!dead || r->isDead == *dead) out.push_back(r->name);
  return out;
}

std::shared_ptr<NimblyAlwaysAttackBattleReq> Start(const Names& names) {
  auto s = std::make_shared<NimblyAlwaysAttackBattleReq>();
  s->wuJiangs = names;
  return s;
}

class AlwaysAttackBattleEnd : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    Keep({"destinyunlockNimblyUIManager"});
  }
  // The fight from the endless attack's window as a player starts it, with the formation's own
  // choice plus the generals tapped in; true once the battle plays in the in-battle window.
  bool StartFight(const Names& tapIn = {}) {
    if (!OpenEndless()) return false;
    Tap(Path(Endless::kWindowName, "Fight"));
    if (!WaitFor(Formation::kWindowName)) return false;
    Formation* f = Window<Formation>();
    for (const std::string& name : tapIn)
      for (plat::SceneObject* o : f->list->NimblyItems()) {
        const auto& e = o->GetComponent<NimblyAlwaysAttackFormationWuJiangItem>()->NimblyValue();
        if (e && e->wuJiangEx && e->wuJiangEx->wuJiang->name == name) TapObject(o);
      }
    Tap(Path(Formation::kWindowName, "FightBtn"));
    return BattlePlaysIn(battleNimblyUIManager::kWindowName);
  }
  bool FightTo(bool win, const Names& ownFallen) { return ChallengeTest::FightTo(win, ownFallen, End::kWindowName); }
  std::shared_ptr<NimblyAlwaysAttackBattleEndReq> Report() {
    return LastSent<NimblyAlwaysAttackBattleEndReq>("AlwaysAttackBattleEnd");
  }
  End* OpenEnd(std::shared_ptr<BattleEndInfo> info) { return ChallengeTest::OpenEnd<End>(std::move(info)); }
  int DestinyOffers() const {
    auto it = KeptWindow::opens.find("ui_win_destinyunlock");
    return it == KeptWindow::opens.end() ? 0 : it->second;
  }
  static bool Played(const plat::LiveRef<UI3DFX>& fx) { return fx && (fx->isPlayed || fx->IsPlaying()); }
};

TEST_F(AlwaysAttackBattleEnd, AWonFightReportsEveryNamedGeneralAndShowsTheResultThenTheNextFight) {
  // A run under way on chapter 2 with four generals; chapter 2 rewards a general the player owns.
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) {
    s.info->status = 1;
    s.info->currentDaGuan = 2;
    s.info->wuJiangs = {kTeam[0], kTeam[1], kTeam[2], kTeam[3]};
    auto owned = std::make_shared<BattleDropItem>();
    owned->name = "wujiang_sample_0";
    owned->count = 1;
    auto item = std::make_shared<BattleDropItem>();
    item->name = "item_y";
    item->count = 2;
    s.daGuans[2]->rewards = {owned, item};
  });
  // The sixth general is not in the battle's set-up: the battle plays without it.
  ASSERT_TRUE(StartFight({"wujiang_sample_6"}));
  auto start = LastSent<NimblyAlwaysAttackBattleReq>("AlwaysAttackBattle");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->wuJiangs, (Names{kTeam[0], kTeam[1], kTeam[2], kTeam[3], "wujiang_sample_6"}));
  EXPECT_EQ(start->bossID, "therion_qinglong");
  ASSERT_TRUE(FightTo(true, {"wujiang_sample_2"}));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_TRUE(req->isWin);
  EXPECT_EQ(NamesOf(req->wuJiangs), start->wuJiangs);
  EXPECT_EQ(NamesOf(req->wuJiangs, true), (Names{"wujiang_sample_2", "wujiang_sample_6"}))
      << "the fallen and the one missing from the results";
  for (const auto& r : req->wuJiangs) {
    if (!r->isDead) { EXPECT_GE(r->bloodLoss, 100) << r->name << ": the loss against its whole life, carried one included"; }
  }
  EXPECT_TRUE(req->enemies.empty()) << "a win sends no enemies";
  Names killed;
  for (const auto& k : req->killItems) killed.push_back(k->wuJiang);
  std::sort(killed.begin(), killed.end());
  EXPECT_EQ(killed, (Names{kTeam[0], kTeam[1], kTeam[2], kTeam[3]})) << "one per result of the battle";

  // The win: silver, items and rows, then the effects and "sure"; the general won was owned.
  End* e = Window<End>();
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "win/btns/Sure")); }, 600));
  EXPECT_TRUE(Played(e->smokeFx));
  EXPECT_TRUE(Played(e->killFx));
  EXPECT_EQ(Label(End::kWindowName, "win/silverRow/silver"), "x3000");
  ASSERT_TRUE(e->itemList->NimblyData().has_value());
  EXPECT_EQ(e->itemList->NimblyData()->size(), 2u);
  ASSERT_TRUE(e->wuJiangList->NimblyData().has_value());
  EXPECT_EQ(e->wuJiangList->NimblyData()->size(), 5u);
  for (plat::SceneObject* o : e->wuJiangList->NimblyItems()) {
    auto* row = o->GetComponent<NimblyBattleEndAlwaysAttackWuJiangProp>();
    if (row->NimblyValue()->name == "wujiang_sample_2") { EXPECT_TRUE(row->dead->sceneObject()->activeSelf()); }
  }
  EXPECT_EQ(DestinyOffers(), 0);
  EXPECT_TRUE(EndlessCache().bloodWuJiangs.at("wujiang_sample_2")->isDead);
  EXPECT_EQ(EndlessRun().currentDaGuan, 3) << "the server's next chapter";

  // The next fight: through the formation window, with the names alone.
  const size_t before = Sent("AlwaysAttackBattle");
  Tap(Path(End::kWindowName, "win/btns/Fight"));
  ASSERT_TRUE(WaitFor(Formation::kWindowName));
  EXPECT_EQ(Window<Formation>()->backLevel, 1);
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("AlwaysAttackBattle") == before + 1; }, 900));
  auto next = LastSent<NimblyAlwaysAttackBattleReq>("AlwaysAttackBattle");
  EXPECT_EQ(next->wuJiangs, (Names{kTeam[0], kTeam[1], kTeam[3]})) << "the living of the run";
  EXPECT_TRUE(next->wiseSkillIds.empty());
  EXPECT_EQ(next->bossID, "");
}

TEST_F(AlwaysAttackBattleEnd, ALostFightOfEveryGeneralReportsTheEnemiesAndEndsTheRun) {
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.info->status = 1; });
  ASSERT_TRUE(StartFight());
  ASSERT_TRUE(FightTo(false, {}));
  ASSERT_TRUE(StepUntil([this] { return Report() != nullptr; }, 600));
  auto req = Report();
  EXPECT_FALSE(req->isWin);
  EXPECT_EQ(NamesOf(req->wuJiangs, true), kTeam);
  ASSERT_FALSE(req->enemies.empty());
  for (const auto& en : req->enemies) {
    EXPECT_FALSE(en->isDead);
    EXPECT_LE(en->armyFormatID, req->enemies.front()->armyFormatID);
  }
  ASSERT_TRUE(StepUntil([this] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_FALSE(Shown(Path(End::kWindowName, "win")));
  EXPECT_TRUE(EndlessCache().bloodWuJiangs.empty()) << "the run is over";
  EXPECT_TRUE(EndlessRun().wuJiangs.empty());
  EXPECT_EQ(EndlessRun().status, 0);
  EXPECT_EQ(EndlessRun().todayCount, 2);
}

TEST_F(AlwaysAttackBattleEnd, TheReportOfABattlesEndRecord) {
  BattleEndInfo end;
  end.info = V(Start({"a", "", "b", "c"}));
  auto player = [](const std::string& name, bool alive, int32_t loss, float rage, int32_t kills) {
    auto p = std::make_shared<PlayerInfoOnBattleEnd>();
    p->name = name;
    p->alive = alive;
    p->bloodLoss = loss;
    p->lq = rage;
    p->killCnt = kills;
    return p;
  };
  end.playerInfo = {player("a", true, 50, 0.5f, 3), player("b", false, 900, 0, 1), player("x", true, 1, 0, 2)};
  auto enemy = [](int32_t flock, int32_t row, int32_t col, int64_t loss, bool alive) {
    auto e = std::make_shared<EnemyInfoOnBattleEnd>();
    e->flockId = flock;
    e->rowId = row;
    e->colId = col;
    e->bloodLoss = loss;
    e->alive = alive;
    return e;
  };
  end.enemyInfo = {enemy(1, 0, 0, 1'000'000'000'000, true), enemy(1, 0, 1, 20, false), enemy(2, 0, 0, 5, true),
                   enemy(0, 0, 0, -4'000'000'000, false)};
  struct Case {
    const char* what;
    bool win;
    size_t enemies;
  } const cases[] = {{"a win", true, 0}, {"a loss", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    end.isWin = c.win;
    auto req = End::NimblyMakeEndReq(end);
    EXPECT_EQ(req->isWin, c.win);
    ASSERT_EQ(NamesOf(req->wuJiangs), (Names{"a", "b", "c"})) << "the named generals, in order";
    EXPECT_FALSE(req->wuJiangs[0]->isDead);
    EXPECT_EQ(req->wuJiangs[0]->bloodLoss, 50);
    EXPECT_FLOAT_EQ(req->wuJiangs[0]->anger, 0.5f);
    EXPECT_TRUE(req->wuJiangs[1]->isDead) << "not alive";
    EXPECT_TRUE(req->wuJiangs[2]->isDead) << "missing from the results";
    ASSERT_EQ(req->killItems.size(), 3u) << "one per result";
    EXPECT_EQ(req->killItems[2]->wuJiang, "x");
    EXPECT_EQ(req->killItems[2]->killCount, 2);
    ASSERT_EQ(req->enemies.size(), c.enemies);
  }
  // The loss's enemies: the second wave left out, none marked fallen, losses held within 32 bits.
  auto req = End::NimblyMakeEndReq(end);
  const int32_t flocks[] = {1, 1, 0};
  const int32_t losses[] = {INT32_MAX, 20, INT32_MIN};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(req->enemies[i]->armyFormatID, flocks[i]);
    EXPECT_FALSE(req->enemies[i]->isDead);
    EXPECT_EQ(req->enemies[i]->bloodLoss, losses[i]);
  }
  EXPECT_EQ(req->enemies[1]->posID, 1);
  // An end record without a start request or results reports nothing but the flag.
  auto bare = End::NimblyMakeEndReq(BattleEndInfo());
  EXPECT_TRUE(bare->wuJiangs.empty());
  EXPECT_TRUE(bare->enemies.empty());
}

TEST_F(AlwaysAttackBattleEnd, ASkippedBattleIsALossWithoutAReportThatBeginsTheRun) {
  ASSERT_TRUE(OpenEndless());
  struct Case {
    const char* what;
    int32_t status, after;
  } const cases[] = {{"no run yet: begun", 0, 1}, {"a run under way: unchanged", 1, 1}, {"finished: unchanged", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndlessRun().status = c.status;
    auto skipped = std::make_shared<BattleEndInfo>();
    skipped->info = V(Start(kTeam));
    skipped->bSkip = true;
    skipped->isWin = true;
    End* e = OpenEnd(skipped);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Shown(Path(End::kWindowName, "lose")); }, 600));
    EXPECT_FALSE(e->battleEndRespInfo->isWin);
    EXPECT_EQ(EndlessRun().status, c.after);
    EXPECT_EQ(Sent("AlwaysAttackBattleEnd"), 0u);
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenEndless());
  }
}

TEST_F(AlwaysAttackBattleEnd, AFailedReportShowsTheErrorThenTheLossWithAWayOut) {
  ASSERT_TRUE(Ready());
  auto info = std::make_shared<BattleEndInfo>();
  info->info = V(Start(kTeam));
  info->isWin = true;
  ASSERT_TRUE(RefusedReportShowsTheLoss("AlwaysAttackBattleEnd", End::kWindowName, info));
  EXPECT_EQ(EndlessCache().bloodWuJiangs.size(), kTeam.size()) << "the caches keep their state";
  EXPECT_EQ(EndlessRun().currentDaGuan, 2);
  Step(4);
  ui->Click(Path(End::kWindowName, "lose/btns/Sure"));
  EXPECT_TRUE(WaitFor(mainNimblyUIManager::kWindowName)) << "the base's sure: back three windows";
}

}  // namespace
