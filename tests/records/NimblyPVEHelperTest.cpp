// The campaign's identifiers: the table keys with their two-digit numbers, the difficulty of a
// chapter id and of a pass reward id, and the progress number.
#include <gtest/gtest.h>

#include <string>

#include "net/NimblyHttpWrapper.h"
#include "records/Campaign.h"

namespace {

TEST(NimblyPVEHelper, KeysPadNumbersBelowTenToTwoDigits) {
  const struct {
    std::string got, expected;
  } cases[] = {
      {NimblyPVEHelper::GetDaGuanKey(7), "PVE_07"},
      {NimblyPVEHelper::GetDaGuanKey(9), "PVE_09"},
      {NimblyPVEHelper::GetDaGuanKey(10), "PVE_10"},
      {NimblyPVEHelper::GetDaGuanKey(12), "PVE_12"},
      {NimblyPVEHelper::GetDaGuanKey(109), "PVE_109"},
      {NimblyPVEHelper::GetXiaoGuanKey(3, 7), "PVE_03_07"},
      {NimblyPVEHelper::GetXiaoGuanKey(101, 4), "PVE_101_04"},
      {NimblyPVEHelper::GetXiaoGuanKey(12, 10), "PVE_12_10"},
      {NimblyPVEHelper::GetXiaoGuanKey(100, 9), "PVE_100_09"},
      {NimblyPVEHelper::GetLieZhuanKey("GuanYu", 3), "L_GuanYu_03"},
      {NimblyPVEHelper::GetLieZhuanKey("GuanYu", 12), "L_GuanYu_12"},
  };
  for (const auto& c : cases) { EXPECT_EQ(c.got, c.expected); }
}

TEST(NimblyPVEHelper, DifficultiesOfChapterAndPassRewardIds) {
  const struct {
    const char* what;
    PVEModel got, expected;
  } cases[] = {
      {"chapter 1", NimblyPVEHelper::DaGuanModel(1), PVEModel::Normal},
      {"chapter 99", NimblyPVEHelper::DaGuanModel(99), PVEModel::Normal},
      {"chapter 101", NimblyPVEHelper::DaGuanModel(101), PVEModel::Hard},
      {"chapter 199", NimblyPVEHelper::DaGuanModel(199), PVEModel::Hard},
      {"chapter 201", NimblyPVEHelper::DaGuanModel(201), PVEModel::Hell},
      {"chapter 305", NimblyPVEHelper::DaGuanModel(305), PVEModel::Hell},
      // The pass reward ranges leave 1000 and 2000 to no difficulty: 1000 counts as normal, 2000 as
      // hell.
      {"pass reward 999", NimblyPVEHelper::PassRewardModel(999), PVEModel::Normal},
      {"pass reward 1000", NimblyPVEHelper::PassRewardModel(1000), PVEModel::Normal},
      {"pass reward 1001", NimblyPVEHelper::PassRewardModel(1001), PVEModel::Hard},
      {"pass reward 1999", NimblyPVEHelper::PassRewardModel(1999), PVEModel::Hard},
      {"pass reward 2000", NimblyPVEHelper::PassRewardModel(2000), PVEModel::Hell},
      {"pass reward 2003", NimblyPVEHelper::PassRewardModel(2003), PVEModel::Hell},
  };
  for (const auto& c : cases) { EXPECT_EQ(c.got, c.expected) << c.what; }

  // The progress number: chapter x 10 + stage - 11.
  EXPECT_EQ(NimblyHttpWrapper::LevelIdOf(1, 1), 0);
  EXPECT_EQ(NimblyHttpWrapper::LevelIdOf(1, 10), 9);
  EXPECT_EQ(NimblyHttpWrapper::LevelIdOf(16, 9), 158);
}

}  // namespace
