// The battle set-up as the battle-start replies carry it: defaults that survive a sender that omits
// fields, the unit definition fields skipped without disturbing the rest, and both sides' wise
// skills read among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/proto/Record.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"

namespace {

std::shared_ptr<LevelInfo> DecodeLevel(const std::vector<uint8_t>& bytes) {
  return plat::proto::Decode<LevelInfo>(bytes.data(), bytes.size());
}

TEST(LevelInfoRecords, AMessageWithoutWavesGivesEmptyListsAndAMap) {
  auto level = DecodeLevel({});
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->map);
  EXPECT_TRUE(level->playerFlockData.empty());
  EXPECT_TRUE(level->enemyFlockData.empty());
  EXPECT_TRUE(level->bgyyIds.empty());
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

// Unit definitions (2, 3) and wise skills (9, 10) arrive as nested messages among the fields read.
TEST(LevelInfoRecords, UnitDefinitionsAreSkippedAndWiseSkillsRead) {
  const std::vector<uint8_t> bytes = {
      0x0a, 0x03, 0x0a, 0x01, 'm',        // 1 map {1 name "m"}
      0x12, 0x02, 0x0a, 0x00,              // 2 playerWarrior {1 ""}
      0x1a, 0x03, 0x08, 0x96, 0x01,        // 3 enemyWarrior {1 150}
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

}  // namespace
