// The director's queries over the field, on real units placed by the field builder: the side
// lists, picks, positions, the walls of the road, directions and the seeded chance.
#include <gtest/gtest.h>

#include <limits>

#include "BattleTestFixture.h"

namespace {

// Puts three units on each side of a road and asks the director about them, comparing each answer
// with one worked out by hand from the positions. The fixture builds the same field before each
// test, and the tests then kill, deactivate or remove units to show which queries skip them. Units
// are addressed by their index in the order they were added, so the expected values depend on both
// that order and the coordinates. The last two tests cover road geometry, directions and chance,
// where the units play no part.
constexpr float kMax = std::numeric_limits<float>::max();

class UnitQueries : public BattleTest {
 protected:
  // Red: guanyu (0, 0), liubei (2, 3), a therion soldier (-1, 1); Black: caocao (1, 20), a
  // soldier (-3, 18) and a therion soldier (0, 25).
  void SetUp() override {
    BattleTest::SetUp();
    // A copy, so the flag marks only the units built from it and "soldier_daobing" itself stays an
    // ordinary soldier for the black side.
    WarriorData therion = *director->GetWarriorData("soldier_daobing");
    therion.flag |= WarriorData::FLAG_THERION;
    u = Field().Mode(Mode::PVE).Road(12, 40, 5).Begin(false)
            .Unit(Camp::Red, "guanyu", {0, 0})
            .Unit(Camp::Red, "liubei", {2, 3})
            .Unit(Camp::Red, therion, {-1, 1})
            .Unit(Camp::Black, "caocao", {1, 20})
            .Unit(Camp::Black, "soldier_daobing", {-3, 18})
            .Unit(Camp::Black, therion, {0, 25})
            .Build();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them.
    for (Soldier* s : u) { ASSERT_TRUE(s); }
  }
  // In order of building: 0 to 2 are the red units, 3 to 5 the black ones, with the therion last
  // on each side.
  std::vector<Soldier*> u;
};

TEST_F(UnitQueries, EnemiesAreANewListWithoutTherionsWhileUsIsTheLiveList) {
  LevelBehaviour::SoldierList enemies = director->GetEnemies(Camp::Red);
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0].get(), u[3]);
  EXPECT_EQ(enemies[1].get(), u[4]);
  EXPECT_EQ(director->GetEnemies(Camp::Black).size(), 2u);
  enemies.clear();
  EXPECT_EQ(director->activeEnemy.size(), 3u) << "changing the copy changes nothing";
  EXPECT_EQ(&director->GetUs(Camp::Red), &director->player);
  EXPECT_EQ(&director->GetUs(Camp::Black), &director->activeEnemy);
  // Drops the black therion, which GetEnemies leaves out anyway, so the counts below are not
  // affected by it.
  director->GetUs(Camp::Black).pop_back();
  EXPECT_EQ(director->activeEnemy.size(), 2u) << "the live list itself";
  // In scripted level 5 only units whose objects are active count.
  director->specId = 5;
  // Of caocao and the soldier only the soldier is left, as the inactive object no longer counts.
  u[3]->sceneObject()->SetActive(false);
  ASSERT_EQ(director->GetEnemies(Camp::Red).size(), 1u);
  EXPECT_EQ(director->GetEnemies(Camp::Red)[0].get(), u[4]);
}

// The results are computed while the case table is initialized, from top to bottom, and the loop
// only compares them. DoSelect hands the predicate the current selection and a candidate, and a
// true answer makes the candidate the new selection; that is why an always-true predicate ends
// with the last living unit.
TEST_F(UnitQueries, PicksWalkTheListsInOrderAndSkipTheDeadWhereTheyShould) {
  u[1]->fightData->life = 0;  // liubei is dead but still listed
  auto always = [](Soldier*, Soldier*) { return true; };
  auto never = [](Soldier*, Soldier*) { return false; };
  // Unlike GetEnemies, Select does consider therions: over both sides the last candidate is u[5],
  // the black therion. In the farthest-forward case liubei at y 3 is dead and passed over, so the
  // red therion at y 1 beats guanyu at y 0.
  struct Case {
    const char* name;
    Soldier* got;
    Soldier* want;
  } cases[] = {
      {"DoSelect always true: the last living candidate", LevelBehaviour::DoSelect(director->player, always, nullptr), u[2]},
      {"DoSelect always false: the given selection", LevelBehaviour::DoSelect(director->player, never, u[4]), u[4]},
      {"DoSelect of an empty list: the given selection", LevelBehaviour::DoSelect({}, always, u[3]), u[3]},
      {"Select with friends and an empty enemy side", [&] {
         // The enemy list is emptied for this one case and put back before the lambda returns,
         // because the cases after it search the same list.
         LevelBehaviour::SoldierList saved = std::move(director->activeEnemy);
         director->activeEnemy.clear();
         Soldier* s = director->Select(Camp::Red, true, true, always);
         director->activeEnemy = std::move(saved);
         return s;
       }(), u[2]},
      {"Select over both sides: the enemies follow the friends", director->Select(Camp::Red, true, true, always), u[5]},
      {"Select: the farthest forward living friend",
       director->Select(Camp::Red, true, false,
                        [](Soldier* sel, Soldier* c) { return !sel || c->Pos().y > sel->Pos().y; }), u[2]},
      {"FindFirst takes the dead", director->FindFirst(Camp::Red, true, false, [&](Soldier* s) { return s == u[1]; }), u[1]},
      {"FindFirst: friends before enemies", director->FindFirst(Camp::Black, true, true, [](Soldier*) { return true; }), u[3]},
      {"FindFirst: enemies only", director->FindFirst(Camp::Black, false, true, [](Soldier*) { return true; }), u[0]},
      {"FindFirst without a match", director->FindFirst(Camp::Red, true, true, [](Soldier*) { return false; }), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
  int seen = 0;
  director->Foreach(Camp::Black, true, false, [&](Soldier* s) {
    EXPECT_EQ(s->camp, Camp::Black);
    ++seen;
  });
  // Counting the calls catches a Foreach that visits nobody, which the check inside the callback
  // would let through; the therion is visited too.
  EXPECT_EQ(seen, 3);
}

// Each query returns whether it found a living unit and writes its result through the reference.
// With none found it still writes: averages become zero, and fronts and bounds keep the extreme
// values a search for a minimum or maximum starts from.
TEST_F(UnitQueries, PositionsOfTheLivingAnswerFalseAndTheirBoundsWithNone) {
  u[2]->fightData->life = 0;  // the red therion
  plat::Vec2 avg;
  ASSERT_TRUE(director->GetAvgPosOf(Camp::Red, true, false, avg));
  EXPECT_EQ(avg, (plat::Vec2{1, 1.5f}));
  // Five units live: x adds up to 0 + 2 + 1 - 3 + 0 = 0 and y to 0 + 3 + 20 + 18 + 25 = 66, and 66
  // / 5 = 13.2.
  ASSERT_TRUE(director->GetAvgPosOfLiveAll(avg));
  EXPECT_EQ(avg, (plat::Vec2{0, 13.2f}));
  float front = 0;
  ASSERT_TRUE(director->GetFrontZPosOfLiveBossPlayer(front));
  EXPECT_FLOAT_EQ(front, 3);
  // The enemy front is the smallest y, as that side faces down the road. The soldier at 18 stands
  // nearer but is no boss, so caocao's 20 is the answer.
  ASSERT_TRUE(director->GetFrontZPosOfLiveBossEnemy(front));
  EXPECT_FLOAT_EQ(front, 20);
  plat::Vec2 lo, hi;
  ASSERT_TRUE(director->GetMaxMinOfLiveWujiangPlayers(lo, hi));
  EXPECT_EQ(lo, (plat::Vec2{0, 0}));
  EXPECT_EQ(hi, (plat::Vec2{2, 3}));
  EXPECT_TRUE(director->IsBossPlayerHasLongRange()) << "liubei shoots";

  for (Soldier* s : u) s->fightData->life = 0;
  // A value that is neither the old average nor zero shows that the failing call really overwrites
  // it.
  avg = plat::Vec2{9, 9};
  EXPECT_FALSE(director->GetAvgPosOf(Camp::Black, true, true, avg));
  EXPECT_EQ(avg, (plat::Vec2{0, 0}));
  EXPECT_FALSE(director->GetAvgPosOfLiveAll(avg));
  EXPECT_FALSE(director->GetFrontZPosOfLiveBossPlayer(front));
  EXPECT_EQ(front, -kMax);
  EXPECT_FALSE(director->GetFrontZPosOfLiveBossEnemy(front));
  EXPECT_EQ(front, kMax);
  EXPECT_FALSE(director->GetMaxMinOfLiveWujiangEnemies(lo, hi));
  // The bounds come back inverted, low above high, so a caller must look at the return value
  // before using them.
  EXPECT_EQ(lo, (plat::Vec2{kMax, kMax}));
  EXPECT_EQ(hi, (plat::Vec2{-kMax, -kMax}));
}

TEST_F(UnitQueries, TheWallsOfTheRoadClampAndShortenMoves) {
  // Half width 6; y from -5 to 35.
  struct Clamp {
    // The position is corrected in place, each axis on its own: (-9, 40) breaks both limits and
    // becomes (-6, 35).
    plat::Vec2 pos, want;
    bool clamped;
  } clamps[] = {{{1, 2}, {1, 2}, false}, {{7, 2}, {6, 2}, true}, {{-9, 40}, {-6, 35}, true}, {{0, -6}, {0, -5}, true}};
  for (const Clamp& c : clamps) {
    SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
    plat::Vec2 p = c.pos;
    EXPECT_EQ(director->TestIfOutOfWall(p), c.clamped);
    EXPECT_EQ(p, c.want);
  }
  struct Knock {
    plat::Vec2 pos, dir;
    // The distance goes in as the wish and comes out as what the walls allow. From x 2 towards -x
    // the wall at -6 leaves 8 of 10. From (0, 33) along (0.6, 0.8) the side allows 6 / 0.6 = 10,
    // but the end of the road only (35 - 33) / 0.8 = 2.5. A zero direction meets no wall and keeps
    // its distance.
    float dist, want;
    bool knock;
  } knocks[] = {
      {{0, 0}, {1, 0}, 100, 6, true},
      {{0, 0}, {1, 0}, 3, 3, false},
      {{2, 0}, {-1, 0}, 10, 8, true},
      {{0, 30}, {0, 1}, 10, 5, true},
      {{0, 0}, {0, -1}, 10, 5, true},
      // Both walls: the side wall first, then the end of the road shortens it further.
      {{0, 33}, {0.6f, 0.8f}, 20, 2.5f, true},
      {{0, 10}, {0, 0}, 50, 50, false},
  };
  for (const Knock& k : knocks) {
    SCOPED_TRACE(testing::Message() << k.pos.x << "," << k.pos.y << " along " << k.dir.x << "," << k.dir.y);
    // A fresh copy, because the call shortens its argument.
    float dist = k.dist;
    EXPECT_EQ(director->TestIfKnockwall(k.pos, k.dir, dist), k.knock);
    EXPECT_NEAR(dist, k.want, 1e-4);
  }
}

TEST_F(UnitQueries, DirectionsByCampAndModeAndChanceFromTheSeededGenerator) {
  EXPECT_EQ(LevelBehaviour::GetForward(Camp::Red), (plat::Vec2{0, 1}));
  EXPECT_EQ(LevelBehaviour::GetForward(Camp::Black), (plat::Vec2{0, -1}));
  EXPECT_EQ(LevelBehaviour::GetRight(Camp::Black), (plat::Vec2{-1, 0}));
  EXPECT_FLOAT_EQ(director->RoadWidth(), 12);
  EXPECT_TRUE(director->FromLeftToRight(Camp::Red));
  EXPECT_FALSE(director->FromLeftToRight(Camp::Black));
  // The defence mode reverses left and right for both camps, compared with the PVE mode the field
  // was built in.
  director->mode = Mode::PVE_DEF;
  EXPECT_FALSE(director->FromLeftToRight(Camp::Red));
  EXPECT_TRUE(director->FromLeftToRight(Camp::Black));

  // Both generators start from the same seed, so the comparison holds only while WouldHappen draws
  // exactly one number per call, even for chances of 0 and 1. A skipped or extra draw would shift
  // the sequence for the probabilities that follow.
  director->Rand() = XSRandom(42);
  XSRandom same(42);
  for (float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.5f, 0.1f, 0.9f}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(director->WouldHappen(p), same.Randf() < p);
  }
}

}  // namespace
