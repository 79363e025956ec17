// The battle modes: every predicate of every mode against its own table, written out here apart
// from the director's table, so that a slip in either shows.
#include <gtest/gtest.h>

#include <string>

#include "battle/LevelBehaviour.h"

namespace {

using Mode = LevelBehaviour::Mode;
using MapType = LevelBehaviour::MapType;
using Camp = Soldier::CampType;

struct Row {
  int value;
  const char* name;
  // PVE-like, PVP-like, PVE, tap picking, tag hero, PVP, auto play, half rage, special target,
  // special win, endless map
  const char* flags;
  float roadWidth;
};

// Y / . per predicate, in the order of the comment above.
constexpr Row kRows[] = {
    {0, "None", "...YY......", 12},
    {1, "PVE", "Y.YYY....Y.", 12},
    {2, "PVP", ".Y...YY....", 15},
    {3, "PVE_ART", "...YY......", 12},
    {4, "PVE_SHOWSKILL", ".Y.YY......", 10},
    {5, "PVE_ALLWAYSATTACK", "Y.YYY.....Y", 12},
    {6, "PVE_PROLOGUE", "...YY......", 12},
    {7, "PVE_LIEZHUAN", ".YYYY......", 15},
    {8, "PVE_WORLDBOSS", "..Y........", 12},
    {9, "PVP_TONGTIAN", ".Y.YY......", 15},
    {10, "PVE_DEF", "Y.YYY...YY.", 12},
    {11, "PVE_SIEGE", "Y.YYY...YY.", 12},
    {12, "PVE_HEROS", ".YYYY..Y...", 15},
    {13, "PVE_GUOGUAN", "Y.YYY......", 12},
    {14, "PVE_LIMIT_WORLDBOSS", "..Y........", 20},
};

TEST(LevelBehaviourModes, EveryModeAnswersEveryPredicateAsTheTableSays) {
  static_assert(std::size(kRows) == LevelBehaviour::kModes.size());
  for (const Row& r : kRows) {
    const auto m = static_cast<Mode>(r.value);
    SCOPED_TRACE(r.name);
    ASSERT_NE(LevelBehaviour::RowOf(m), nullptr);
    EXPECT_STREQ(LevelBehaviour::RowOf(m)->name, r.name);
    const bool got[] = {LevelBehaviour::IsPVELikeBattleLevel(m),
                        LevelBehaviour::IsPVPLikeBattleLevel(m),
                        LevelBehaviour::IsPVELevel(m),
                        LevelBehaviour::CanTapPick(m),
                        LevelBehaviour::TagHeroToReleaseSkill(m),
                        LevelBehaviour::IsPVPLevel(m),
                        LevelBehaviour::IsAutoPlay(m),
                        LevelBehaviour::IsHalfQiLevel(m),
                        LevelBehaviour::IsSpecialTargetBattle(m),
                        LevelBehaviour::IsSpecialWinBattle(m),
                        LevelBehaviour::GetMapType(m) == MapType::Infinity};
    std::string flags;
    for (bool b : got) flags += b ? 'Y' : '.';
    EXPECT_EQ(flags, r.flags);
    EXPECT_EQ(LevelBehaviour::RoadWidthOf(m), r.roadWidth);
    // Only the player's side may interrupt an enemy main skill, and not in PVP.
    EXPECT_EQ(LevelBehaviour::CheatPrepare(m, Camp::Red), m != Mode::PVP);
    EXPECT_FALSE(LevelBehaviour::CheatPrepare(m, Camp::Black));
  }
  // A value outside the table (from a set-up) answers no to every predicate and takes the usual road.
  const auto unknown = static_cast<Mode>(15);
  EXPECT_EQ(LevelBehaviour::RowOf(unknown), nullptr);
  EXPECT_FALSE(LevelBehaviour::IsPVELikeBattleLevel(unknown) || LevelBehaviour::IsPVPLikeBattleLevel(unknown) ||
               LevelBehaviour::IsPVELevel(unknown) || LevelBehaviour::CanTapPick(unknown) ||
               LevelBehaviour::TagHeroToReleaseSkill(unknown));
  EXPECT_EQ(LevelBehaviour::RoadWidthOf(unknown), 12);
  EXPECT_EQ(LevelBehaviour::RoadWidthOf(static_cast<Mode>(-1)), 12);
  EXPECT_EQ(LevelBehaviour::GetEnemyCamp(Camp::Red), Camp::Black);
  EXPECT_EQ(LevelBehaviour::GetEnemyCamp(Camp::Black), Camp::Red);
}

}  // namespace
