#pragma once
// Battles run by the director itself: a set-up of sample definitions built into a field through
// the real set-up task (event 116), started with the start action it carries, fought or ended by
// real deaths, with the battle's events recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/LevelFlocks.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleEnd.h"
#include "records/LevelInfo.h"

class DirectorTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    LevelBehaviour::ResetSeams();
    events.clear();
    for (int32_t id : {MsgDef::Notify_LevelLoaded, MsgDef::Notify_BattleEnd, MsgDef::Notify_EndCombo,
                       MsgDef::Notify_TeamFirstDead, MsgDef::Notify_PVEStart, MsgDef::Notify_SoldierCreate,
                       MsgDef::Notify_SoldierDead, MsgDef::Notify_ClickWujiang, MsgDef::Notify_NextWave})
      world.bus->Subscribe(id, MsgAction::Named(this, "event" + std::to_string(id), [this, id](const plat::Value& v) {
                             events[id].push_back(v);
                           }));
  }
  void TearDown() override {
    LevelBehaviour::ResetSeams();
    BattleTest::TearDown();
  }

  std::shared_ptr<WarriorData> Def(const std::string& name, int32_t addFlags = 0) {
    std::shared_ptr<WarriorData> wd = director->GetWarriorData(name);
    EXPECT_TRUE(wd) << name;
    auto copy = wd ? std::make_shared<WarriorData>(*wd) : std::make_shared<WarriorData>();
    copy->flag |= addFlags;
    return copy;
  }
  // A continuous wave; Alarm units stand where they are placed until an enemy comes near.
  static std::shared_ptr<FlockData> Wave(std::vector<int32_t> codes, float y, float dirY, int32_t createCnt = 8,
                                         FightMode fightMode = FightMode::Alarm) {
    auto fd = std::make_shared<FlockData>();
    fd->warriorId = std::move(codes);
    fd->typeId = FlockData::TYPE_CONTI_ORIGIN;
    fd->posY = y;
    fd->dirY = dirY;
    fd->createCnt = createCnt;
    fd->supplementCnt = 1;
    fd->supplementDt = 1000;
    fd->fightMode = static_cast<int32_t>(fightMode);
    return fd;
  }
  // The player's definitions 0 guanyu, 1 liubei, 2 soldier_daobing; the enemy's 0 caocao, 1
  // soldier_daobing, 2 soldier_gongbing. The sides stand 80 apart.
  std::shared_ptr<LevelInfo> Level(Mode mode, std::vector<int32_t> playerCodes,
                                   std::vector<std::shared_ptr<FlockData>> enemyWaves) {
    auto level = std::make_shared<LevelInfo>();
    level->mode = static_cast<int32_t>(mode);
    level->randomSeed = 7;
    level->map->name = "pve_1";
    level->map->roadLength = 0;
    level->playerWarrior = {Def("guanyu"), Def("liubei"), Def("soldier_daobing")};
    level->enemyWarrior = {Def("caocao"), Def("soldier_daobing"), Def("soldier_gongbing")};
    level->playerFlockData = {Wave(std::move(playerCodes), 0, 1)};
    level->enemyFlockData = std::move(enemyWaves);
    return level;
  }
  // Builds the field; the start action of event 116.
  std::function<void()> Load(std::shared_ptr<LevelInfo> level) {
    const size_t before = events[MsgDef::Notify_LevelLoaded].size();
    director->DoLevelResponse(std::move(level));
    if (!StepUntil([&] { return events[MsgDef::Notify_LevelLoaded].size() > before; })) {
      ADD_FAILURE() << "no level loaded";
      return {};
    }
    return BoxedAction::From(events[MsgDef::Notify_LevelLoaded].back().AsArray()[1]);
  }
  // Builds the field and starts the battle as the battle windows do.
  bool Run(std::shared_ptr<LevelInfo> level) {
    std::function<void()> start = Load(std::move(level));
    if (!start) return false;
    start();
    if (!director->IsGaming()) director->DoStartBattle();  // the in-battle window's start after event 129
    return director->IsGaming();
  }
  // A real death: the unit loses all its life (to the killer, when given) and its death routine
  // announces it.
  bool Kill(Soldier* unit, Soldier* killer = nullptr) {
    if (!unit) return false;
    const size_t before = events[MsgDef::Notify_SoldierDead].size();
    unit->DecHp(1e15f, Soldier::HitDamType::Normal, killer);
    return StepUntil([&] {
      for (size_t i = before; i < events[MsgDef::Notify_SoldierDead].size(); ++i)
        if (events[MsgDef::Notify_SoldierDead][i].AsEngine<plat::SceneObject>() == unit->sceneObject()) return true;
      return false;
    });
  }
  std::shared_ptr<BattleEndInfo> LastEnd() {
    auto& list = events[MsgDef::Notify_BattleEnd];
    return list.empty() ? nullptr : list.back().As<BattleEndInfo>();
  }
  Soldier* Enemy(size_t i) { return i < director->activeEnemy.size() ? director->activeEnemy[i].get() : nullptr; }
  Soldier* Player(size_t i) { return i < director->player.size() ? director->player[i].get() : nullptr; }
  LevelBehaviour* Director() { return director; }

  std::map<int32_t, std::vector<plat::Value>> events;
};
