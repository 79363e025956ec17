// The battle set-up as the battle-start replies carry it: its bytes against libprotobuf, defaults
// that survive a sender that omits fields, the unit definitions and both sides' wise skills read
// among the other fields; the developer test battle's request and the scene index.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"

namespace {

std::shared_ptr<LevelInfo> DecodeLevel(const std::vector<uint8_t>& bytes) {
  return plat::proto::Decode<LevelInfo>(bytes.data(), bytes.size());
}

using B = plat::Bytes;

B Join(std::initializer_list<B> parts) {
  B out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
const B kMinusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
const B kZeroFloat = {0, 0, 0, 0};

// Our bytes are the golden ones; libprotobuf reads them as complete (every required field present),
// writes them back byte for byte, and our decoder reads them back equal (a set-up sent without
// wise skills reads back with a new one per side: pass false).
void ExpectGolden(const plat::proto::Record& record, const B& golden, bool readsBackEqual = true) {
  SCOPED_TRACE(record.TypeName());
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  const B ours = plat::proto::Encode(record);
  EXPECT_EQ(ours, golden);
  auto message = oracle.New(record.Info());
  ASSERT_TRUE(message->ParseFromArray(ours.data(), static_cast<int>(ours.size())))
      << message->InitializationErrorString();
  EXPECT_EQ(records_test::Oracle::Serialize(*message), ours);
  std::string error;
  auto back = plat::proto::DecodeAs(record.Info(), ours.data(), ours.size(), &error);
  ASSERT_TRUE(back) << error;
  if (readsBackEqual) {
    EXPECT_EQ(plat::proto::Diff(*back, record), "");
  }
}

TEST(LevelInfoRecords, GoldenBytesAgreeWithLibprotobuf) {
  // A small set-up: every field written at its default, negative numbers as ten bytes, the
  // never-serialised preview skills absent.
  LevelInfo level;
  level.map->name = "m";
  level.map->roadWidth = 12;
  level.map->roadLength = -1;
  auto wave = std::make_shared<FlockData>();
  wave->typeId = 2;
  wave->warriorId = {1};
  level.playerFlockData.push_back(wave);
  level.randomSeed = -1;
  level.mode = 1;
  level.playerWiseSkill = nullptr;  // a null nested record writes nothing
  level.enemyWiseSkill = nullptr;
  auto bonus = std::make_shared<RandomAttribute>();
  bonus->id = 3;
  bonus->attribute = 0.5f;
  level.bgyyIds.push_back(bonus);
  level.oriSkill.emplace().push_back(std::make_shared<SkillData>());
  const B map = Join({{0x0a, 23, 0x0a, 1, 'm', 0x10, 12, 0x18}, kMinusOne, {0x25}, kZeroFloat, {0x2a, 0}});
  const B flock = Join({{0x0d}, kZeroFloat, {0x15}, kZeroFloat, {0x1d}, kZeroFloat, {0x25}, kZeroFloat,
                        {0x28, 2, 0x30, 1, 0x38, 0, 0x40, 8, 0x48, 6, 0x55}, kZeroFloat});
  ASSERT_EQ(flock.size(), 35u);
  ExpectGolden(level, Join({map, {0x22, 35}, flock, {0x30}, kMinusOne,
                            {0x38, 1, 0x40, 0, 0x5a, 7, 0x08, 3, 0x15, 0x00, 0x00, 0x00, 0x3f}}),
               false);
  ExpectGolden(*wave, flock);

  // The developer test battle's request with its coefficients.
  PVEReq test;
  test.wujiangs = {"a"};
  test.wiseskillids = {"w"};
  test.pveInfo = std::make_shared<WuJiangcoefficient>();
  test.pveInfo->lifeCoeff = 1.0f;
  test.pveInfo->antiWei = -1;
  ExpectGolden(test, Join({{0x0a, 1, 'a', 0x1a, 1, 'w', 0x22, 46, 0x0d, 0x00, 0x00, 0x80, 0x3f, 0x15}, kZeroFloat,
                           {0x1d}, kZeroFloat, {0x20, 0, 0x28}, kMinusOne,
                           {0x30, 0, 0x38, 0, 0x40, 0, 0x48, 0, 0x50, 0, 0x58, 0, 0x60, 0, 0x68, 0, 0x70, 0}}));

  // A new set-up writes both sides' (empty) wise skills and the empty map.
  const B fresh = plat::proto::Encode(LevelInfo());
  auto message = records_test::Oracle::Get().New(LevelInfo::Schema());
  ASSERT_TRUE(message->ParseFromArray(fresh.data(), static_cast<int>(fresh.size())));
  const auto* d = message->GetDescriptor();
  const auto* r = message->GetReflection();
  for (const char* field : {"map", "playerWiseSkill", "enemyWiseSkill"}) EXPECT_TRUE(r->HasField(*message, d->FindFieldByName(field))) << field;
}

TEST(LevelInfoRecords, AMessageWithoutWavesGivesEmptyListsAndNewNestedRecords) {
  auto level = DecodeLevel({});
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->map);
  EXPECT_TRUE(level->playerWarrior.empty() && level->enemyWarrior.empty());
  EXPECT_TRUE(level->playerFlockData.empty());
  EXPECT_TRUE(level->enemyFlockData.empty());
  EXPECT_TRUE(level->bgyyIds.empty() && level->oppBgyyIds.empty());
  ASSERT_TRUE(level->playerWiseSkill && level->enemyWiseSkill);
  EXPECT_FALSE(level->playerWiseSkill->HasSkill());
  EXPECT_FALSE(level->oriSkill);
}

TEST(LevelInfoRecords, AWaveWithoutItsCountsKeepsEightAndSix) {
  // Tag 5 (typeId) = 3 and tag 7 (fightMode) = 1; tags 8 and 9 absent.
  const std::vector<uint8_t> bytes = {0x28, 0x03, 0x38, 0x01};
  auto flock = plat::proto::Decode<FlockData>(bytes.data(), bytes.size());
  ASSERT_TRUE(flock);
  EXPECT_EQ(flock->typeId, 3);
  EXPECT_EQ(flock->fightMode, 1);
  EXPECT_EQ(flock->createCnt, 8);
  EXPECT_EQ(flock->supplementCnt, 6);
}

// Unit definitions (2, 3) and wise skills (9, 10) arrive as nested messages among the other fields.
TEST(LevelInfoRecords, UnitDefinitionsAndWiseSkillsAreRead) {
  const std::vector<uint8_t> bytes = {
      0x0a, 0x03, 0x0a, 0x01, 'm',        // 1 map {1 name "m"}
      0x12, 0x03, 0x0a, 0x01, 'g',         // 2 playerWarrior {1 warriorName "g"}
      0x1a, 0x03, 0x40, 0x96, 0x01,        // 3 enemyWarrior {8 mainSkillId 150}
      0x22, 0x02, 0x28, 0x02,              // 4 playerFlockData {5 typeId 2}
      0x30, 0x07,                          // 6 randomSeed 7
      0x4a, 0x05, 0x0a, 0x03, 0x0a, 0x01, 'f',  // 9 playerWiseSkill {1 skill {1 name "f"}}
      0x38, 0x05,                          // 7 mode 5
      0x52, 0x00,                          // 10 enemyWiseSkill {}
      0x40, 0x02,                          // 8 specId 2
  };
  auto level = DecodeLevel(bytes);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->map->name, "m");
  ASSERT_EQ(level->playerWarrior.size(), 1u);
  EXPECT_EQ(level->playerWarrior[0]->warriorName, "g");
  ASSERT_EQ(level->enemyWarrior.size(), 1u);
  EXPECT_EQ(level->enemyWarrior[0]->mainSkillId, 150);
  ASSERT_EQ(level->playerFlockData.size(), 1u);
  EXPECT_EQ(level->playerFlockData[0]->typeId, 2);
  EXPECT_EQ(level->playerFlockData[0]->createCnt, 8);
  EXPECT_EQ(level->randomSeed, 7);
  EXPECT_EQ(level->mode, 5);
  EXPECT_EQ(level->specId, 2);
  ASSERT_TRUE(level->playerWiseSkill);
  ASSERT_EQ(level->playerWiseSkill->skill.size(), 1u);
  EXPECT_EQ(level->playerWiseSkill->skill[0]->name, "f");
  ASSERT_TRUE(level->enemyWiseSkill);
  EXPECT_FALSE(level->enemyWiseSkill->HasSkill());
  EXPECT_TRUE(level->enemyWiseSkill->data) << "a side without fight data still has one to share";
}

// The scene index: equal and alike in hash for the same name and id, unequal to anything else.
TEST(BattleRecords, SceneIndexesAreEqualByNameAndIdOnly) {
  const SceneIndex a("scene_pve_1", 2);
  const SceneIndex same("scene_pve_1", 2);
  EXPECT_TRUE(a.Equals(&same));
  EXPECT_EQ(a, same);
  EXPECT_EQ(a.GetHashCode(), same.GetHashCode());
  EXPECT_EQ(a.GetHashCode(), std::hash<std::string>()("scene_pve_12"));
  for (const SceneIndex& other : {SceneIndex("scene_pve_1", 3), SceneIndex("scene_pve_2", 2), SceneIndex("", 2)})
    EXPECT_FALSE(a.Equals(&other)) << other.ToString();
  const NimblyStartPVEPB notAnIndex;
  EXPECT_FALSE(a.Equals(&notAnIndex));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(a.ToString(), "[SceneIndex] : mapName scene_pve_1 specId 2");
  std::unordered_set<SceneIndex> set{a, same, SceneIndex("scene_pve_1", 3)};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
