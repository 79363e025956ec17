// The field set-up of the director: a set-up of sample definitions built into a field through the
// real asset cache and real units, announced with event 116.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/LevelFlocks.h"
#include "core/BattleDelegate.h"
#include "core/BoxedAction.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/media/Animation.h"
#include "platform/proto/Record.h"
#include "records/LevelInfo.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResTableFullNameWrapper.h"

// Feeds hand-made level records to director->DoLevelResponse and checks what that leaves on the
// director, in the records and in the asset cache. Level and Wave make a fresh record from copied
// definitions; SetUpField hands it over and steps frames until another level-loaded payload
// arrives in the loaded list, and the tests then read the director's lists directly. While
// director->leveling is true a new set-up builds nothing, so a test that wants a second field
// clears that flag first.
class BattleField : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    world.bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Named(this, "loaded", [this](const plat::Value& v) {
                           loaded.push_back(v);
                         }));
  }
  // Hands out a copy because tests and the set-up both write into definitions (star, life, mass),
  // and such a write must not reach the director's own record. An unknown name is reported as a
  // failure, but a blank record still comes back, so callers need no null check.
  std::shared_ptr<WarriorData> Def(const std::string& name) {
    std::shared_ptr<WarriorData> wd = director->GetWarriorData(name);
    EXPECT_TRUE(wd) << name;
    return wd ? std::make_shared<WarriorData>(*wd) : std::make_shared<WarriorData>();
  }
  // A code of 100 + n announces n units and is followed by their n indices into the side's warrior
  // list: {103, 0, 1, 0} asks for three units, of definitions 0, 1 and 0. createCnt bounds the
  // first batch. The default 8 covers all three here, while 1 places a single unit of {101, 1,
  // 101, 1} and leaves the other in the wave.
  static std::shared_ptr<FlockData> Wave(std::vector<int32_t> codes, float y, float dirY, int32_t createCnt = 8) {
    auto fd = std::make_shared<FlockData>();
    fd->warriorId = std::move(codes);
    fd->typeId = 2;
    fd->posY = y;
    fd->dirY = dirY;
    fd->createCnt = createCnt;
    return fd;
  }
  // Two generals against a soldier wave and a second wave of one.
  std::shared_ptr<LevelInfo> Level(int32_t mode) {
    auto level = std::make_shared<LevelInfo>();
    level->mode = mode;
    level->randomSeed = 7;
    level->map->name = "pve_1";
    level->map->roadWidth = 99;
    level->map->roadLength = 0;
    level->map->originYOffset = 2;
    level->playerWarrior = {Def("guanyu"), Def("liubei")};
    level->enemyWarrior = {Def("soldier_daobing"), Def("soldier_gongbing")};
    level->playerFlockData = {Wave({102, 0, 1}, 0, 1)};
    // The first enemy wave takes all its codes at once: the second places its first batch too.
    level->enemyFlockData = {Wave({103, 0, 1, 0}, 20, -1), Wave({101, 1, 101, 1}, 30, -1, 1)};
    return level;
  }
  bool SetUpField(std::shared_ptr<LevelInfo> level) {
    // Taken before the call, so that an announcement made inside DoLevelResponse counts too, and
    // so that a second set-up in one test waits for its own payload.
    const size_t before = loaded.size();
    director->DoLevelResponse(std::move(level));
    const bool ok = StepUntil([&] { return loaded.size() > before; });
    if (!ok) ADD_FAILURE() << "leveling " << director->leveling << " bStartLoad " << director->bStartLoad << " running "
                           << director->SettingUp() << " log " << log().texts().size();
    return ok;
  }

  std::vector<plat::Value> loaded;
};

TEST_F(BattleField, ASetUpBuildsBothSidesAndAnnouncesUnitsStartActionAndSetUp) {
  auto level = Level(1);
  ASSERT_TRUE(SetUpField(level));
  ASSERT_EQ(loaded.size(), 1u);
  const plat::ValueArray& payload = loaded[0].AsArray();
  ASSERT_EQ(payload.size(), 3u);
  ASSERT_TRUE(payload[0].IsArray());
  EXPECT_EQ(payload[0].AsArray().size(), 2u);
  EXPECT_EQ(payload[0].AsArray()[0].AsEngine<Soldier>(), director->player[0].get());
  EXPECT_TRUE(payload[1].As<BoxedAction>());
  // In this mode the payload carries the very record the caller passed in, which is why the edits
  // checked below can be read from level. The world boss mode works on a copy instead.
  EXPECT_EQ(payload[2].As<LevelInfo>(), level);

  EXPECT_TRUE(director->leveling);
  EXPECT_TRUE(director->bStartLoad);
  EXPECT_TRUE(ResManager::bInFight);
  EXPECT_EQ(director->GameMode(), Mode::PVE);
  EXPECT_EQ(level->map->roadWidth, 12) << "the mode's width replaces the map's";
  EXPECT_FLOAT_EQ(director->RoadMaxX(), 6);
  EXPECT_FLOAT_EQ(director->roadLength, 1e8f);
  EXPECT_FLOAT_EQ(director->originYOffset, 2);
  EXPECT_EQ(level->enemyFlockData[0]->warriorId, (std::vector<int32_t>{-3, 0, 1, 0})) << "codes normalised in place";
  // Waves whose first batch took every code handed over at set-up.
  EXPECT_TRUE(director->playerFlock.empty());
  // Both waves count in the total, but only a wave with codes left stays queued. The first placed
  // 3 of 3 and the second 1 of 2, which makes the four active enemies.
  EXPECT_EQ(director->totalEnemyFlockCnt, 2);
  EXPECT_EQ(director->enemyFlock.size(), 1u);
  ASSERT_EQ(director->activeEnemy.size(), 4u);
  EXPECT_EQ(director->activeEnemy[3]->FlockId, 1);
  EXPECT_NEAR(director->activeEnemy[3]->Pos().y, 30, 1e-5);
  EXPECT_EQ(director->playerBossCnt, 2);
  for (const auto& s : director->activeEnemy) {
    EXPECT_TRUE(s->AutoReleaseMainSkill());
    auto* ani = s->sceneObject()->GetComponent<plat::LegacyAnimation>();
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->cullingType, plat::AnimationCulling::BasedOnRenderers) << "back to visible-only";
  }
  for (const auto& s : director->player) { EXPECT_FALSE(s->AutoReleaseMainSkill()); }
  // The units' models are cached.
  for (const char* unit : {"guanyu", "soldier_gongbing"}) {
    std::vector<std::string> names;
    BattleDelegate::prepareResOfModel(unit, names, true, false);
    ASSERT_FALSE(names.empty()) << unit;
    EXPECT_TRUE(world.cache->IsCached(names.front())) << names.front();
  }
  ASSERT_TRUE(director->scene);
  EXPECT_EQ(director->scene->name(), ResTableFullNameWrapper::GetSceneFullName("pve_1"));
  EXPECT_TRUE(director->wisePlayer.empty());
  EXPECT_TRUE(director->wiseEnemy.empty());
}

TEST_F(BattleField, ASecondSetUpWhileLevelingOnlyPausesDownloadsAndMarksTheFight) {
  // One arriving while the first still waits for its assets leaves that set-up running.
  director->DoLevelResponse(Level(1));
  // Proves that the second call arrives during loading; otherwise the test would cover only the
  // later case of a finished field.
  ASSERT_TRUE(director->SettingUp());
  director->DoLevelResponse(Level(2));
  EXPECT_TRUE(director->SettingUp());
  ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
  EXPECT_EQ(director->GameMode(), Mode::PVE);
  const size_t enemies = director->activeEnemy.size();
  // Cleared by hand, so that the check after the steps shows that a set-up which builds nothing
  // still marks the fight.
  ResManager::bInFight = false;
  auto second = Level(2);
  director->DoLevelResponse(second);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(ResManager::bInFight);
  EXPECT_EQ(director->GameMode(), Mode::PVE);
  EXPECT_EQ(director->activeEnemy.size(), enemies);
  EXPECT_EQ(second->enemyFlockData[0]->warriorId[0], 103) << "the second set-up is not touched";
}

TEST_F(BattleField, TheWorldBossGainsOneBeginSkillPerDefinitionOnTheBattlesCopyOnly) {
  auto level = Level(8);
  // Read from definition 0 but compared with both enemy definitions below, so the two samples must
  // have equally many skills.
  const size_t skills = level->enemyWarrior[0]->skill.size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // With the flag still set, the second round would build nothing and time out. The same record
    // goes in twice: if the added skill landed in it, round two would start one higher and find
    // skills + 2.
    director->leveling = false;  // the end-of-battle clean-up
    ASSERT_TRUE(SetUpField(level));
    auto held = loaded.back().AsArray()[2].As<LevelInfo>();
    ASSERT_TRUE(held);
    EXPECT_NE(held, level);
    EXPECT_EQ(director->levelInfo, held);
    for (const auto& wd : held->enemyWarrior) {
      ASSERT_EQ(wd->skill.size(), skills + 1);
      EXPECT_EQ(wd->skill.back()->triggerType, 5);
      EXPECT_EQ(wd->skill.back()->enbuffs, (std::vector<int32_t>{1, 40, -49408, -1000}));
      EXPECT_EQ(wd->skill.back()->name, "4");
    }
    EXPECT_EQ(level->enemyWarrior[0]->skill.size(), skills) << "the caller's record gathers nothing";
    EXPECT_FLOAT_EQ(held->playerFlockData[0]->posY, -10);
    EXPECT_EQ(held->enemyFlockData[0]->typeId, 3);
    EXPECT_EQ(held->enemyFlockData[0]->fightMode, 1);
    EXPECT_EQ(director->enemyData[0], held->enemyWarrior[0]);
  }
}

TEST_F(BattleField, DefinitionsArePatchedAndWiseSkillsMakeFarAwayStrategists) {
  auto level = Level(1);
  // Only life is filled in after this reset, so totalLife has to be derived from it, giving 500.
  // The mass of 0 is replaced too, by 70.
  level->playerWarrior[1]->data = FightData{};
  level->playerWarrior[1]->data.life = 500;
  level->playerWarrior[1]->rangeSpeed1 = 0;
  level->playerWarrior[1]->mass = 0;
  auto skill = std::make_shared<SkillData>();
  skill->name = "wise_fire";
  skill->effectDist = 8;
  level->enemyWiseSkill->skill = {skill, std::make_shared<SkillData>()};
  ASSERT_TRUE(SetUpField(level));
  const WarriorData& patched = *director->playerData[1];
  EXPECT_EQ(patched.data.totalLife, 500);
  EXPECT_FLOAT_EQ(patched.data.qiDamFactor, 1.3333334f);
  EXPECT_FLOAT_EQ(patched.mass, 70);

  EXPECT_TRUE(director->wisePlayer.empty()) << "no wise skills: no strategists";
  ASSERT_EQ(director->wiseEnemy.size(), 2u);
  Soldier* wise = director->wiseEnemy[0].get();
  EXPECT_EQ(wise->sceneObject()->name(), "wujiang_enemywise");
  EXPECT_TRUE(wise->IsWise());
  // Strategists are real units parked far outside the field. Their vision range is the lowest
  // float, so no distance is small enough to fall within it.
  EXPECT_EQ(wise->Pos(), (plat::Vec2{0, 1e10f}));
  EXPECT_EQ(wise->Mode(), FightMode::Alarm);
  EXPECT_EQ(wise->VisionRange(), -std::numeric_limits<float>::max());
  // The 8 set above is overwritten on the caller's own skill object, since this mode does not copy
  // the record.
  EXPECT_FLOAT_EQ(skill->effectDist, -1);
  EXPECT_EQ(level->enemyWiseSkill->data->life, WiseSkillInfo::kCasterLife);
}

TEST_F(BattleField, AKeptSceneIsNeitherPreparedNorLoadedAgainButTheRoadIsReadAnew) {
  ASSERT_TRUE(SetUpField(Level(1)));
  plat::SceneObject* first = director->scene.get();
  ASSERT_TRUE(first);
  director->leveling = false;
  director->keepScene = true;
  auto next = Level(2);
  next->map->roadLength = 50;
  next->map->originYOffset = 4;
  ASSERT_TRUE(SetUpField(next));
  EXPECT_EQ(director->scene.get(), first);
  // RoadMaxX is half the road's width, so mode 2 has a width of 15 where PVE has 12. The length 50
  // is taken as given, unlike 0, which becomes 1e8.
  EXPECT_FLOAT_EQ(director->RoadMaxX(), 7.5f);
  EXPECT_FLOAT_EQ(director->roadLength, 50);
  EXPECT_FLOAT_EQ(director->originYOffset, 4);
}

TEST_F(BattleField, EnemiesThatTheWavesNameArePooledBeforeTheBattleUpToTheConfiguredCaps) {
  // Has to exist before the set-up, as it carries the caps for pre-created enemies: one for a
  // general's definition and ten for a soldier's.
  InitBehaviour* init = plat::SceneObject::Create("init")->AddComponent<InitBehaviour>();
  Step();
  ASSERT_EQ(init->PreCacheEnemyBossCnt(), 1);
  ASSERT_EQ(init->PreCacheEnemySoldierCnt(), 10);
  auto level = Level(1);
  level->enemyWarrior.push_back(Def("caocao"));
  // 12 soldiers of definition 0, 3 generals of definition 2, none of definition 1; one unit placed.
  level->enemyFlockData = {Wave({104, 0, 0, 0, 0, 104, 0, 0, 0, 0, 104, 0, 0, 0, 0, 103, 2, 2, 2}, 20, -1, 1)};
  ASSERT_TRUE(SetUpField(level));
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  EXPECT_EQ(director->inactive[LevelBehaviour::KeyOfSoldier("soldier_daobing", Camp::Black)].size(), 9u)
      << "10 pre-created, one revived for the first batch";
  // The wave names three, the cap allows one, and that one is still pooled because createCnt 1
  // spent the first batch on a soldier.
  EXPECT_EQ(director->inactive[LevelBehaviour::KeyOfSoldier("caocao", Camp::Black)].size(), 1u) << "the boss cap";
  EXPECT_TRUE(director->inactive[LevelBehaviour::KeyOfSoldier("soldier_gongbing", Camp::Black)].empty());
  EXPECT_EQ(director->EstimateCnt(Camp::Black), 10);
  EXPECT_EQ(director->EstimateCnt(Camp::Red), 5);
}

TEST_F(BattleField, ASetUpHoldsEveryDefinitionsStarEffectsSkillAssetsAndWeaponsForTheBattle) {
  auto level = Level(1);
  level->playerWarrior[0]->data.star = 6;  // guanyu: the six-star row of "wujiangfx_zd"
  ASSERT_TRUE(level->playerWarrior[0]->hasRightHandWeapon);
  ASSERT_TRUE(SetUpField(level));
  // Being cached is not enough: an asset counts as held when at least one of its cache records
  // lists kFightResources among its modules. A name without records gives false.
  auto held = [&](const std::string& name) {
    if (const auto* records = world.cache->Records(name))
      for (const ObjectCacheRec& r : *records)
        if (r.ModuleNames.count(LevelBehaviour::kFightResources)) return true;
    return false;
  };
  // the star effect, the hit effect and action of guanyu's skill "wusheng" (the row
  // "skill_daobing_wusheng" of "skill_res"), then the right-hand weapon's model and material of
  // its "equip_mod" row
  for (const char* name : {"fx_star_glow", "fx_skill_wusheng_hit", "daobing_atkAll", "mod_wep_blade", "mat_wep_blade"})
    EXPECT_TRUE(held(name)) << name;
}

TEST_F(BattleField, AfterASetUpAndARecycleNoAssetIsHeldForTheBattleAndEveryUnitIsReleased) {
  // With this component in place the set-up pre-creates enemies. The waves name two of
  // soldier_daobing and three of soldier_gongbing, both below the cap of ten; four are placed, so
  // one stays pooled.
  plat::SceneObject::Create("init")->AddComponent<InitBehaviour>();
  Step();
  auto level = Level(1);
  ASSERT_TRUE(SetUpField(level));
  // The battle's assets: the scene and every unit model with its special effects.
  std::vector<std::string> names = {ResTableFullNameWrapper::GetSceneFullName("pve_1")};
  for (const auto* defs : {&level->playerWarrior, &level->enemyWarrior})
    for (const auto& wd : *defs) BattleDelegate::prepareResOfModel(wd->warriorName, names, true, false);
  BattleDelegate::prepareSpecialRes(names);
  auto heldForTheBattle = [&] {
    size_t n = 0;
    for (const std::string& name : names)
      if (const auto* records = world.cache->Records(name))
        for (const ObjectCacheRec& r : *records) n += r.ModuleNames.count(LevelBehaviour::kFightResources);
    return n;
  };
  // Gives the zero expected after the recycle its meaning: a list of wrong names would count zero
  // at both points.
  ASSERT_GT(heldForTheBattle(), 0u);
  // Every unit of the battle is on the field or in the director's pool.
  std::vector<plat::LiveRef<plat::SceneObject>> units;
  // Collected before the recycle, which empties the pools. A reference whose object is destroyed
  // meanwhile tests false and is passed over in the check at the end.
  for (const auto* list : {&director->player, &director->activeEnemy})
    for (const auto& s : *list) units.emplace_back(s->sceneObject());
  for (const auto& [key, list] : director->inactive)
    for (const auto& s : list) units.emplace_back(s->sceneObject());
  ASSERT_EQ(units.size(), 7u) << "two generals, four enemies placed and one pre-created enemy left";
  EXPECT_EQ(engine().scene().CountLive<Soldier>(), units.size());

  world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  // Read before the next frame: the broadcast itself must drop the holds, whereas the units are
  // checked only after a step.
  EXPECT_EQ(heldForTheBattle(), 0u);
  Step();
  // Each unit went back to the asset cache, which keeps instances of its templates only (a unit's
  // object bears its definition's name): none is left on the field or in a pool.
  for (const auto& o : units)
    if (o) { EXPECT_TRUE(!o->activeSelf() && o->parent() == world.cache->WarmUpRoot()) << o->name(); }
  EXPECT_EQ(engine().scene().CountLive<Soldier>(), 0u);
  EXPECT_TRUE(director->inactive.empty());
  EXPECT_FALSE(director->leveling);
}
