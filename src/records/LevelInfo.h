#pragma once
// The server's set-up of one battle, as the battle-start replies carry it: the battlefield, the
// unit definitions and the waves of both sides, the random seed, the battle mode, the
// scripted-level id, both sides' wise skills and random attribute bonuses; the small records of a
// set-up (the scene index of a map and a level) and the developer test battle's start request.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// The battlefield.
struct MapInfo : plat::proto::Record {
  NIMBLY_RECORD(MapInfo);
  static constexpr int32_t TIME_DAY = 0;
  static constexpr int32_t TIME_NIGHT = 1;
  std::string name;  // scene name
  int32_t roadWidth = 0;
  int32_t roadLength = 0;  // below 1: unlimited
  float originYOffset = 0;  // how far the road begins behind the ground origin
  std::string camTheme;
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, roadWidth), PBF(3, roadLength), PBF(4, originYOffset), PBF(5, camTheme));
};

// One wave of units. createCnt and supplementCnt keep 8 and 6 when the sender omits them.
struct FlockData : plat::proto::Record {
  NIMBLY_RECORD(FlockData);
  static constexpr int32_t LOOP_BASE = 10000;
  static constexpr int32_t FLAG_BASE = 100;
  static constexpr int32_t TYPE_CONTI_ORIGIN = 2;
  static constexpr int32_t TYPE_CONTI_SIMPLE = 3;
  static constexpr int32_t ROW_MAX_CNT = 10;
  static constexpr int32_t INTERVALZ_TYPE_MELEE = 0;
  static constexpr int32_t INTERVALZ_TYPE_RANGE = 1;
  static constexpr int32_t INTERVALZ_TYPE_SIEGE = 2;
  static constexpr int32_t INTERVALZ_TYPE_PVP = 3;
  float posX = 0;
  float posY = 0;
  float dirX = 0;
  float dirY = 0;
  int32_t typeId = 0;  // 2 reinforcements at the wave's origin, 3 ahead of the front; others make no wave
  std::vector<int32_t> warriorId;  // the encoded rows of the wave
  int32_t fightMode = 0;
  int32_t createCnt = 8;
  int32_t supplementCnt = 6;
  float supplementDt = 0;
  static constexpr auto kFields =
      Fields(PBF(1, posX), PBF(2, posY), PBF(3, dirX), PBF(4, dirY), PBF(5, typeId), PBF(6, warriorId),
             PBF(7, fightMode), PBF(8, createCnt), PBF(9, supplementCnt), PBF(10, supplementDt));
};

struct FightData;
struct SkillData;
struct WarriorData;

// The wise skills of one side of a battle: the skills and the fight data that the side's caster
// units share. A new one holds no skill and a new FightData.
struct WiseSkillInfo : plat::proto::Record {
  NIMBLY_RECORD(WiseSkillInfo);
  WiseSkillInfo();
  std::vector<std::shared_ptr<SkillData>> skill;
  std::shared_ptr<FightData> data;
  static constexpr auto kFields = Fields(PBF(1, skill), PBF(2, data));

  // The life the casters are given: they can never fall.
  static constexpr int64_t kCasterLife = 10'000'000'000;
  // Whether the side has any skill; the battle creates no caster for a side without one.
  bool HasSkill() const;
  // Makes the shared fight data unkillable (life and total life kCasterLife) and lifts every
  // skill's range limit (effectDist -1), from the last skill to the first. Called before the
  // casters are made.
  void Patch();
};

// A random attribute bonus of one side.
struct RandomAttribute : plat::proto::Record {
  NIMBLY_RECORD(RandomAttribute);
  int32_t id = 0;
  float attribute = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, attribute));
};

// The set-up of one battle. A new one holds an empty map, empty lists and a new WiseSkillInfo per
// side; decoded lists are empty when the sender has none, never null.
struct LevelInfo : plat::proto::Record {
  NIMBLY_RECORD(LevelInfo);
  std::shared_ptr<MapInfo> map = std::make_shared<MapInfo>();
  // Unit definitions of the player's side (camp Red) and the enemy's (camp Black); wave codes
  // index them from 0.
  std::vector<std::shared_ptr<WarriorData>> playerWarrior;
  std::vector<std::shared_ptr<WarriorData>> enemyWarrior;
  std::vector<std::shared_ptr<FlockData>> playerFlockData;  // first wave first
  std::vector<std::shared_ptr<FlockData>> enemyFlockData;
  int32_t randomSeed = 0;
  int32_t mode = 0;
  int32_t specId = 0;  // 0 an ordinary battle, 1 the prologue, above 1 a scripted level
  std::shared_ptr<WiseSkillInfo> playerWiseSkill = std::make_shared<WiseSkillInfo>();
  std::shared_ptr<WiseSkillInfo> enemyWiseSkill = std::make_shared<WiseSkillInfo>();
  std::vector<std::shared_ptr<RandomAttribute>> bgyyIds;
  std::vector<std::shared_ptr<RandomAttribute>> oppBgyyIds;
  // Never serialised: the previewed general's own skills, set only by the skill preview.
  std::optional<std::vector<std::shared_ptr<SkillData>>> oriSkill;
  static constexpr auto kFields =
      Fields(PBF(1, map), PBF(2, playerWarrior), PBF(3, enemyWarrior), PBF(4, playerFlockData),
             PBF(5, enemyFlockData), PBF(6, randomSeed), PBF(7, mode), PBF(8, specId), PBF(9, playerWiseSkill),
             PBF(10, enemyWiseSkill), PBF(11, bgyyIds), PBF(12, oppBgyyIds));
};

// The typed data file of a battle the client defines itself (the scripted levels "spec" and their
// id, the skill show level "showSkill"): the complete set-up, and candidate player warriors that
// the file carries and nothing reads. A new one holds an empty LevelInfo and no candidate.
struct PBLevelInfo : plat::proto::Record {
  NIMBLY_RECORD(PBLevelInfo);
  std::shared_ptr<LevelInfo> firstLevelInfo = std::make_shared<LevelInfo>();
  std::vector<std::shared_ptr<WarriorData>> playerCandi;
  static constexpr auto kFields = Fields(PBF(1, firstLevelInfo), PBF(2, playerCandi));
};

// The tuning values of the developer test battle.
struct WuJiangcoefficient : plat::proto::Record {
  NIMBLY_RECORD(WuJiangcoefficient);
  float lifeCoeff = 0;
  float hurtCoeff = 0;
  float defenseCoeff = 0;
  int32_t wuJiangStar = 0;
  int32_t antiWei = 0;
  int32_t antiShu = 0;
  int32_t antiWu = 0;
  int32_t antiQun = 0;
  int32_t desWei = 0;
  int32_t desShu = 0;
  int32_t desWu = 0;
  int32_t desQun = 0;
  int32_t antiCritRate = 0;
  int32_t skillLevel = 0;
  static constexpr auto kFields =
      Fields(PBF(1, lifeCoeff), PBF(2, hurtCoeff), PBF(3, defenseCoeff), PBF(4, wuJiangStar), PBF(5, antiWei),
             PBF(6, antiShu), PBF(7, antiWu), PBF(8, antiQun), PBF(9, desWei), PBF(10, desShu), PBF(11, desWu),
             PBF(12, desQun), PBF(13, antiCritRate), PBF(14, skillLevel));
};

// "TestPVEBattle": the developer test battle of the battle test window.
struct PVEReq : plat::proto::Record {
  NIMBLY_RECORD(PVEReq);
  std::vector<std::string> wujiangs;     // own general names
  std::vector<std::string> oppwujiangs;  // opposing general names
  std::vector<std::string> wiseskillids;
  std::shared_ptr<WuJiangcoefficient> pveInfo;  // the test coefficients
  static constexpr auto kFields = Fields(PBF(1, wujiangs), PBF(2, oppwujiangs), PBF(3, wiseskillids), PBF(4, pveInfo));
};

// A map and a scripted-level id as one key (never serialised). Equal to another SceneIndex of the
// same name and id, and to nothing else.
class SceneIndex : public plat::Boxed {
 public:
  SceneIndex(std::string mapName, int32_t specId) : mapName(std::move(mapName)), specId(specId) {}
  std::string mapName;
  int32_t specId = 0;

  bool Equals(const plat::Boxed* other) const;
  // The string hash of mapName followed by the decimal specId.
  size_t GetHashCode() const;
  // "[SceneIndex] : mapName {0} specId {1}"
  std::string ToString() const;
  friend bool operator==(const SceneIndex& a, const SceneIndex& b) { return a.Equals(&b); }
};

template <>
struct std::hash<SceneIndex> {
  size_t operator()(const SceneIndex& index) const { return index.GetHashCode(); }
};
