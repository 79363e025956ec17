// The end of a battle in the director: the modes' end rules on real deaths, the end record with
// its statistics and kill spread, the end routine's poses and its two seconds of game time, and
// the clean-up on the recycle event.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "DirectorFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/media/Animation.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"

namespace {

class VictoryRules : public DirectorTest {
 public:
  // A door of the camp on the field at y, taken as the defended target in PVE_DEF and PVE_SIEGE.
  Soldier* AddDoor(Camp camp, float y) {
    WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
    LevelBehaviour::PatchData(wd);
    plat::SceneObject* o = plat::SceneObject::Create("door_city");
    o->AddComponent<plat::LegacyAnimation>();
    Soldier* door = Soldier::Attach(wd, camp, o);
    LevelBehaviour::FlockBase::DoActiveSoldier(door, director->GetUs(camp), {0, y}, LevelBehaviour::GetForward(camp),
                                               false, {});
    return door;
  }
  // Steps frames until event 111 (or the bound); whether it came.
  bool WaitEnd(int maxFrames = 300) {
    return StepUntil([&] { return !events[MsgDef::Notify_BattleEnd].empty(); }, maxFrames);
  }
  double GameTime() { return plat::Engine::Current().clock().time(); }
};

// The generals guanyu and liubei (player) against caocao with soldiers, all standing 80 apart.
TEST_F(VictoryRules, EachModesRuleIsTestedOnADeathFirstRuleFirst) {
  struct Case {
    const char* name;
    Mode mode;
    std::vector<int32_t> enemyCodes;
    int32_t createCnt;
    // Before the start (doors); then the deaths in order, each picked when it is due.
    std::function<void(VictoryRules&)> before;
    std::vector<std::function<Soldier*(VictoryRules&)>> deaths;
    // The result after the last death; nothing while the battle must go on.
    std::optional<bool> win;
  };
  auto enemy = [](size_t i) { return [i](VictoryRules& t) { return t.Enemy(i); }; };
  auto player = [](size_t i) { return [i](VictoryRules& t) { return t.Player(i); }; };
  auto door = [](VictoryRules& t) { return t.Director()->GuardBoss(); };
  const Case cases[] = {
      {"PVP: the last enemy general wins though soldiers stand", Mode::PVP, {103, 0, 1, 1}, 8, {}, {enemy(0)}, true},
      {"PVP: the last player general loses", Mode::PVP, {103, 0, 1, 1}, 8, {}, {player(0), player(0)}, false},
      {"PVP: one player general left goes on", Mode::PVP, {103, 0, 1, 1}, 8, {}, {player(0), enemy(1)}, std::nullopt},
      {"PVE: the current wave's unplaced units go on", Mode::PVE, {102, 1, 1}, 1, {}, {enemy(0)}, std::nullopt},
      {"PVE: no enemy and no wave left wins", Mode::PVE, {102, 1, 2}, 8, {}, {enemy(0), enemy(0)}, true},
      {"PVE: no player general left loses", Mode::PVE, {102, 1, 2}, 8, {}, {player(1), player(0)}, false},
      {"PVE_SIEGE: the door wins with generals fallen", Mode::PVE_SIEGE, {101, 0}, 8,
       [](VictoryRules& t) { t.AddDoor(Camp::Black, 90); }, {player(0), door}, true},
      {"PVE_SIEGE: no player general left loses", Mode::PVE_SIEGE, {101, 0}, 8,
       [](VictoryRules& t) { t.AddDoor(Camp::Black, 90); }, {player(0), player(0)}, false},
      {"PVE_DEF: without a door the generals may all fall", Mode::PVE_DEF, {102, 1, 1}, 8, {},
       {player(0), player(0), enemy(0)}, std::nullopt},
      {"PVE_DEF: the castle attackers gone wins", Mode::PVE_DEF, {102, 1, 1}, 8, {},
       {player(0), enemy(0), enemy(0)}, true},
      {"PVE_DEF: the door lost loses", Mode::PVE_DEF, {102, 1, 1}, 8,
       [](VictoryRules& t) { t.AddDoor(Camp::Red, -5); }, {door}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    auto level = Level(c.mode, {102, 0, 1}, {Wave(c.enemyCodes, 80, -1, c.createCnt)});
    // Castle attackers in PVE_DEF: the enemy soldiers.
    level->enemyWarrior[1]->flag |= WarriorData::FLAG_CASTLE_ATTACKER;
    ASSERT_TRUE(Load(level));
    if (c.before) c.before(*this);
    BoxedAction::From(events[MsgDef::Notify_LevelLoaded].back().AsArray()[1])();
    if (!director->IsGaming()) director->DoStartBattle();
    ASSERT_TRUE(director->IsGaming());
    for (size_t i = 0; i < c.deaths.size(); ++i) {
      SCOPED_TRACE(i);
      Soldier* victim = c.deaths[i](*this);
      ASSERT_TRUE(victim);
      ASSERT_TRUE(Kill(victim));
      if (i + 1 < c.deaths.size()) { ASSERT_TRUE(director->IsGaming()) << "ended too early"; }
    }
    if (!c.win) {
      EXPECT_TRUE(director->IsGaming());
      Step(90);
      EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty());
      continue;
    }
    EXPECT_FALSE(director->IsGaming());
    ASSERT_TRUE(WaitEnd());
    EXPECT_EQ(LastEnd()->isWin, *c.win);
    EXPECT_FALSE(LastEnd()->bSkip);
  }
}

// Nobody is killed by hand: the melee units walk up to their reach and their blades land, so the
// battle ends by the fighting itself. Each case is one side's generals and soldiers against a wave.
TEST_F(VictoryRules, AWaveBattleOfMeleeUnitsEndsByTheirBlows) {
  struct Case {
    const char* name;
    std::vector<int32_t> playerCodes;
    std::vector<int32_t> enemyCodes;
  };
  const Case cases[] = {
      {"soldiers against a soldier", {103, 2, 2, 2}, {101, 1}},
      {"a general with soldiers against a general with soldiers", {103, 0, 2, 2}, {103, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    int64_t blows = 0;
    world.bus->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "blows", [&](const plat::Value& v) {
                           const plat::ValueArray& a = v.AsArray();
                           if (a.size() > 1 && a[1].AsEnum<Soldier::HitDamType>() != Soldier::HitDamType::Miss) ++blows;
                         }));
    ASSERT_TRUE(Run(Level(Mode::PVE, c.playerCodes, {Wave(c.enemyCodes, 20, -1, 1, FightMode::Positive)})));
    ASSERT_TRUE(WaitEnd(2700)) << "no end within 90 s";
    EXPECT_GT(blows, 0);
    EXPECT_FALSE(events[MsgDef::Notify_SoldierDead].empty());
    EXPECT_FALSE(LastEnd()->bSkip);
    world.bus->Unsubscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "blows", nullptr));
    world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
    Step(2);
  }
}

TEST_F(VictoryRules, TheEndRecordCountsBothSidesSpreadsSoldierKillsAndKeepsLargeLives) {
  auto level = Level(Mode::PVE, {104, 0, 1, 0, 2}, {Wave({102, 0, 1, 102, 2, 2}, 80, -1, 2)});
  level->playerWarrior[0]->data.life = level->playerWarrior[0]->data.totalLife = 3000000000LL;
  level->enemyWarrior[0]->data.life = level->enemyWarrior[0]->data.totalLife = 3000000000LL;
  auto request = std::make_shared<LevelInfo>();
  director->info = plat::Value(request);
  director->url = "PVEStartLevel";
  ASSERT_TRUE(Run(level));
  ASSERT_EQ(director->player.size(), 4u);
  ASSERT_EQ(director->activeEnemy.size(), 2u);
  Soldier* guanyu = Player(0);
  Soldier* liubei = Player(1);
  Soldier* guanyu2 = Player(2);
  Soldier* soldier = Player(3);
  Soldier* caocao = Enemy(0);
  Soldier* enemySoldier = Enemy(1);
  guanyu->killCnt = 1;
  liubei->killCnt = 4;
  guanyu2->killCnt = 2;
  soldier->killCnt = 7;
  // Deaths: the first boss of each side announces its side once.
  ASSERT_TRUE(Kill(liubei));
  ASSERT_TRUE(Kill(caocao));
  ASSERT_TRUE(director->IsGaming()) << "an enemy soldier and the second row are left";
  auto& firsts = events[MsgDef::Notify_TeamFirstDead];
  ASSERT_EQ(firsts.size(), 2u);
  EXPECT_EQ(firsts[0].AsEnum<Soldier::CampType>(), Camp::Red);
  EXPECT_EQ(firsts[1].AsEnum<Soldier::CampType>(), Camp::Black);
  // A living general whose lost life does not fit 32 bits, and a wounded enemy soldier.
  guanyu->fightData->life = 1;
  enemySoldier->fightData->life -= 100;

  // A main skill's slow motion and highlight at the end are cleared with the effects.
  director->SkillSlow().SlowOne();
  director->SkillHighlight().Enable(guanyu, LevelBehaviour::Highlight::Type::Release);
  ASSERT_LT(plat::Engine::Current().clock().timeScale(), 1);

  director->SkipGame();
  director->SkipGame();
  EXPECT_FALSE(director->IsGaming());
  EXPECT_FLOAT_EQ(plat::Engine::Current().clock().timeScale(), 1);
  EXPECT_FALSE(director->SkillSlow().IsRunning());
  EXPECT_EQ(director->SkillHighlight().cnt, 0);
  ASSERT_TRUE(WaitEnd());
  ASSERT_EQ(events[MsgDef::Notify_BattleEnd].size(), 1u);
  std::shared_ptr<BattleEndInfo> end = LastEnd();
  EXPECT_FALSE(end->isWin);
  EXPECT_TRUE(end->bSkip);
  EXPECT_EQ(end->url, "PVEStartLevel");
  EXPECT_EQ(end->info.As<LevelInfo>(), request);

  // The living generals in order, then the fallen one; 7 soldier kills over 3: +2, +2, +3.
  ASSERT_EQ(end->playerInfo.size(), 3u);
  EXPECT_EQ(end->alivePlayerCnt, 2);
  const PlayerInfoOnBattleEnd& p0 = *end->playerInfo[0];
  const PlayerInfoOnBattleEnd& p1 = *end->playerInfo[1];
  const PlayerInfoOnBattleEnd& p2 = *end->playerInfo[2];
  EXPECT_EQ(p0.name, "guanyu");
  EXPECT_EQ(p1.name, "guanyu");
  EXPECT_EQ(p2.name, "liubei");
  EXPECT_EQ(p0.killCnt, 1 + 2);
  EXPECT_EQ(p1.killCnt, 2 + 2);
  EXPECT_EQ(p2.killCnt, 4 + 3);
  EXPECT_TRUE(p0.alive);
  EXPECT_FALSE(p2.alive);
  EXPECT_EQ(p0.bloodLoss, std::numeric_limits<int32_t>::max()) << "2999999999 saturates";
  EXPECT_EQ(p1.bloodLoss, 0);
  EXPECT_EQ(p2.bloodLoss, 9000) << "a fallen general loses its total life";
  EXPECT_EQ(p0.breakLevel, guanyu->breakLevel());
  ASSERT_EQ(events[MsgDef::Notify_EndCombo].size(), 1u);
  EXPECT_EQ(events[MsgDef::Notify_EndCombo][0].ToInt64(), 3 + 4 + 7);

  // The enemies by wave, row and column: the fallen boss, the living soldier, then the second
  // row that was never placed.
  ASSERT_EQ(end->enemyInfo.size(), 4u);
  const EnemyInfoOnBattleEnd& e0 = *end->enemyInfo[0];
  const EnemyInfoOnBattleEnd& e1 = *end->enemyInfo[1];
  EXPECT_EQ(e0.name, "caocao");
  EXPECT_FALSE(e0.alive);
  EXPECT_TRUE(e0.isWujiang);
  EXPECT_EQ(e0.bloodLoss, 3000000000LL) << "64 bits, no saturation";
  EXPECT_EQ(e0.bloodLossThisRound, 3000000000LL);
  EXPECT_EQ(e1.name, "soldier_daobing");
  EXPECT_TRUE(e1.alive);
  EXPECT_FALSE(e1.isWujiang);
  EXPECT_EQ(e1.colId, 1);
  EXPECT_EQ(e1.bloodLoss, 100);
  EXPECT_EQ(e1.bloodLossThisRound, 100);
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(end->enemyInfo[i]->name, "soldier_gongbing");
    EXPECT_FALSE(end->enemyInfo[i]->alive);
    EXPECT_EQ(end->enemyInfo[i]->rowId, 1);
    EXPECT_EQ(end->enemyInfo[i]->colId, static_cast<int32_t>(i) - 2);
  }
  EXPECT_EQ(end->nowEnemyFlockId, 0);

  // The poses of a skip: the player's side in defeat, the enemies in victory.
  EXPECT_TRUE(guanyu->IsPlaying(6));
  EXPECT_FALSE(enemySoldier->started);
}

TEST_F(VictoryRules, ASideWithoutGeneralsSpreadsNothingAndAnnouncesNoKills) {
  ASSERT_TRUE(Run(Level(Mode::PVE, {101, 2}, {Wave({101, 1}, 80, -1)})));
  Player(0)->killCnt = 5;
  director->TimeOut();
  ASSERT_TRUE(WaitEnd());
  EXPECT_TRUE(LastEnd()->playerInfo.empty());
  EXPECT_EQ(LastEnd()->alivePlayerCnt, 0);
  EXPECT_FALSE(LastEnd()->bSkip);
  ASSERT_EQ(events[MsgDef::Notify_EndCombo].size(), 1u);
  EXPECT_EQ(events[MsgDef::Notify_EndCombo][0].ToInt64(), 0);
}

TEST_F(VictoryRules, TwoGameOversInOneFrameGiveOneEndTwoSecondsOfGameTimeLaterThatAPausedClockHolds) {
  ASSERT_TRUE(Run(Level(Mode::PVE, {102, 0, 1}, {Wave({101, 1}, 80, -1)})));
  const double start = GameTime();
  director->OnGameOver(LevelBehaviour::GameOverType::Win);
  director->OnGameOver(LevelBehaviour::GameOverType::Lose);
  // A death reported after the end is still taken off the field, and ends nothing again.
  Soldier* late = Enemy(0);
  late->fightData->life = 0;
  world.bus->Broadcast(MsgDef::Notify_SoldierDead, plat::Value(late->sceneObject()));
  EXPECT_TRUE(director->activeEnemy.empty());
  EXPECT_EQ(director->deading.size(), 1u);
  plat::Engine::Current().clock().SetTimeScale(0);
  Step(120);
  EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty()) << "no game time passes";
  plat::Engine::Current().clock().SetTimeScale(1);
  ASSERT_TRUE(StepUntil([&] { return !events[MsgDef::Notify_BattleEnd].empty() || GameTime() - start > 1.9; }));
  EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty()) << "not before 2 s";
  ASSERT_TRUE(WaitEnd());
  // The special win's half second of poses (no camera: no flash), then the two seconds.
  EXPECT_GE(GameTime() - start, 2.49);
  EXPECT_LT(GameTime() - start, 2.7);
  Step(90);
  ASSERT_EQ(events[MsgDef::Notify_BattleEnd].size(), 1u);
  EXPECT_TRUE(LastEnd()->isWin) << "the first call decides";
}

// Without a battle camera the win flash ends at once; the special win's poses then take 0.5 s of
// game time before the end routine's two.
TEST_F(VictoryRules, AWinWaitsForTheModesWinShowAndThenPoses) {
  struct Case {
    Mode mode;
    bool special;  // PlaySpecialWin rather than the win flash and everybody's victory
  } cases[] = {{Mode::PVE, true}, {Mode::PVE_SIEGE, true}, {Mode::None, false}, {Mode::PVE_GUOGUAN, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(Run(Level(c.mode, {102, 0, 1}, {Wave({102, 1, 1}, 80, -1)})));
    const std::vector<plat::LiveRef<Soldier>> units(director->player.begin(), director->player.end());
    ASSERT_EQ(units.size(), 2u);
    const plat::LiveRef<Soldier> foe(Enemy(0));
    const double start = GameTime();
    director->OnGameOver(LevelBehaviour::GameOverType::Win);
    ASSERT_TRUE(WaitEnd(400));
    EXPECT_NEAR(GameTime() - start, c.special ? 2.5 : 2.0, 0.05) << "the poses' half second, then two";
    const auto shots = std::count_if(trace.cameraCalls.begin(), trace.cameraCalls.end(),
                                     [](const auto& call) { return call.what == "BattleCamera.PlaySpecialWin"; });
    EXPECT_EQ(shots, c.special ? 1 : 0);
    // The special win leaves its winner alone on the field; otherwise everybody poses and the
    // enemies lose where they stand.
    EXPECT_EQ(director->player.size(), c.special ? 1u : 2u);
    for (const auto& u : units)
      if (std::find(director->player.begin(), director->player.end(), u) != director->player.end()) {
        EXPECT_FALSE(u->started) << "it poses";
      }
    const bool onField = foe && foe->sceneObject()->activeInHierarchy();
    EXPECT_EQ(onField && foe->IsPlaying(6), !c.special) << "the enemies lose, or leave with the special win";
    EXPECT_EQ(onField, !c.special);
  }
}

TEST_F(VictoryRules, ASideOfOneTherionWinsWithNobodySpeaking) {
  auto level = Level(Mode::None, {101, 2}, {Wave({101, 1}, 80, -1)});
  level->playerWarrior[2]->flag |= WarriorData::FLAG_THERION;
  ASSERT_TRUE(Run(level));
  ASSERT_EQ(director->player.size(), 1u);
  Soldier* therion = Player(0);
  director->OnGameOver(LevelBehaviour::GameOverType::Win);
  ASSERT_TRUE(WaitEnd());
  EXPECT_FALSE(therion->started) << "it poses";
  ASSERT_EQ(LastEnd()->playerInfo.size(), 1u) << "a therion has its entry";
}

// Leaving the battle: the field, the pools and the waves are empty, the level is released, and the
// director keeps its subscriptions for the next battle, which runs as the first did.
TEST_F(VictoryRules, RecycleLeavesAnIdleDirectorThatRunsTheSameBattleAgain) {
  // The same deaths in the same frames: a soldier of each side, then the enemy general, each to a
  // player unit; the enemy's second soldier is wounded.
  auto fight = [&]() -> std::string {
    plat::Random::Seed(11);
    events[MsgDef::Notify_BattleEnd].clear();
    if (!Run(Level(Mode::PVP, {103, 0, 2, 2}, {Wave({103, 0, 1, 1}, 40, -1, 3)}))) return "not started";
    Soldier* guanyu = Player(0);
    Soldier* soldier = Player(1);
    Step(10);
    if (!Kill(Enemy(1), soldier) || !Kill(Player(2), Enemy(1))) return "not killed";
    Enemy(1)->DecHp(250, Soldier::HitDamType::Crit, guanyu);
    Step(10);
    if (!Kill(Enemy(0), guanyu)) return "not killed";
    if (!WaitEnd()) return "not ended";
    return ToJsonText(*LastEnd());
  };
  auto listeners = [&] {
    std::vector<size_t> n;
    for (int32_t id : {SysMsgDef::Notify_Battle_Recyle, MsgDef::Notify_SoldierDead, MsgDef::Notify_SoldierVanish,
                       MsgDef::Notify_IfCanUseMainSkill})
      n.push_back(world.bus->ListenerCount(id));
    return n;
  };
  const std::vector<size_t> subscribed = listeners();
  const std::string first = fight();
  ASSERT_EQ(first.find("not "), std::string::npos) << first;

  std::vector<plat::LiveRef<plat::SceneObject>> units;
  for (const auto& list : {director->player, director->activeEnemy, director->deading})
    for (const auto& s : list) units.emplace_back(s->sceneObject());
  for (const auto& [key, list] : director->inactive)
    for (const auto& s : list) units.emplace_back(s->sceneObject());
  ASSERT_GE(units.size(), 5u);
  world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());

  EXPECT_FALSE(director->leveling);
  EXPECT_FALSE(director->IsGaming());
  EXPECT_FALSE(ResManager::bInFight);
  EXPECT_TRUE(world.cache->enableGC);
  EXPECT_FALSE(director->scene);
  for (const auto* list : {&director->player, &director->activeEnemy, &director->deading, &director->crowdPlayer,
                           &director->crowdEnemy, &director->wisePlayer, &director->wiseEnemy})
    EXPECT_TRUE(list->empty());
  EXPECT_TRUE(director->inactive.empty());
  EXPECT_TRUE(director->enemyFlock.empty());
  EXPECT_TRUE(director->playerData.empty());
  EXPECT_EQ(director->playerBossCnt, 0);
  EXPECT_EQ(director->RunningRoutineCount(), 0u);
  EXPECT_EQ(listeners(), subscribed);
  // Every unit of the battle went back to the asset cache, its routines stopped; none is left.
  for (const auto& ref : units) {
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->activeSelf());
    EXPECT_EQ(ref->parent(), world.cache->WarmUpRoot());
    for (Soldier* s : ref->GetComponents<Soldier>()) { EXPECT_EQ(s->RunningRoutineCount(), 0u); }
  }
  Step();
  EXPECT_EQ(engine().scene().CountLive<Soldier>(), 0u);
  EXPECT_EQ(fight(), first);
}

TEST_F(VictoryRules, ARecycleWithAPayloadKeepsTheGroupQueuedAndAKeptSceneStays) {
  ASSERT_TRUE(Run(Level(Mode::PVE, {102, 0, 1}, {Wave({101, 1}, 80, -1)})));
  plat::SceneObject* scene = director->scene.get();
  ASSERT_TRUE(scene);
  director->keepScene = true;
  world.cache->EnableGC(false);
  world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value(true));
  EXPECT_FALSE(director->leveling);
  EXPECT_EQ(director->scene.get(), scene);
  EXPECT_FALSE(world.cache->enableGC) << "only leaving the battle switches the clean-up back on";
  EXPECT_NE(std::find(world.cache->waitClearGroup.begin(), world.cache->waitClearGroup.end(),
                      LevelBehaviour::kFightResources),
            world.cache->waitClearGroup.end());
  // A vanished body that is no unit is ignored.
  world.bus->Broadcast(MsgDef::Notify_SoldierVanish, plat::Value(5));
  EXPECT_TRUE(director->inactive.empty());
  // Without a set-up a recycle clears empty lists: harmless.
  world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  EXPECT_TRUE(director->player.empty());
}

}  // namespace
