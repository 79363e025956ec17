// Whole battles of plain units on the shared battle fixture: the course log's lines, a battle
// fought to its end with every death announced and vanished, the same seeds giving the same course
// and another seed of either generator another one, and the work of a battle growing linearly with
// its units (counted, never timed).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "BattleTestFixture.h"
#include "battle/BattleCourseLog.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "support/BattleFixture.h"

namespace {

using testing_support::BattleFixture;

class BattleCourseLogTest : public BattleTest {};
class FirstBattle : public BattleTest {
 protected:
  // The course log of a battle of that shape fought to its end (or for at most maxFrames). The
  // battles of one test follow each other in one world, on a game clock that has run on.
  std::string Fight(int64_t battleSeed, uint64_t engineSeed, int32_t maxFrames = 9000) {
    BattleFixture b(world);
    std::string why;
    EXPECT_TRUE(b.Build(BattleFixture::Shape{}, battleSeed, engineSeed, &why)) << why;
    b.Run(maxFrames);
    EXPECT_TRUE(b.Over());
    return b.log().text();
  }
};
class BattleWorkLinearity : public BattleTest {
 protected:
  int measured_ = 0;
};

TEST_F(BattleCourseLogTest, WritesOneCanonicalLinePerEventAndTheLivingUnitsEveryThirtyFrames) {
  Soldier* older = Make("soldier_daobing", Camp::Red);  // made before the log: not of its battle
  ASSERT_TRUE(older);
  BattleCourseLog log(*world.bus);
  std::vector<Soldier*> u = Field().Mode(Mode::PVE).Road(40).Begin(false)
                                .Unit(Camp::Red, "soldier_daobing", {0.5f, 0})
                                .Unit(Camp::Black, "soldier_daobing", {3, 20})
                                .Build();
  ASSERT_TRUE(u[0] && u[1]);
  log.Track(u[0]);
  log.Track(u[1]);
  u[0]->fightData->life = 1234567890123LL;
  const std::string a = "1";  // numbered from the battle's start
  const std::string b = "2";
  world.bus->Broadcast(MsgDef::Notify_SoldierDead, plat::Value(older->sceneObject()));
  log.EndFrame();
  world.bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                       plat::Value(plat::ValueArray{plat::Value(u[0]->sceneObject()), plat::Value(Soldier::HitDamType::Crit),
                                                    plat::Value(int64_t{9876543210LL})}));
  world.bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                       plat::Value(plat::ValueArray{plat::Value(u[0]->sceneObject()), plat::Value(Soldier::HitDamType::Normal),
                                                    plat::Value(0.1f)}));
  world.bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(u[1]->sceneObject()));
  world.bus->Broadcast(MsgDef::Notify_MainSkillSounding, plat::Value(plat::ValueArray{plat::Value(u[0]), plat::Value(true)}));
  world.bus->Broadcast(MsgDef::Notify_WiseSkill, plat::Value(plat::ValueArray{plat::Value(std::string("fire")), plat::Value(false)}));
  world.bus->Broadcast(MsgDef::Notify_GradeUp, plat::Value(int32_t{2}));
  world.bus->Broadcast(MsgDef::Notify_GradeClear, plat::Value());
  u[1]->fightData->life = 0;
  world.bus->Broadcast(MsgDef::Notify_SoldierDead, plat::Value(u[1]->sceneObject()));
  world.bus->Broadcast(MsgDef::Notify_SoldierVanish, plat::Value(u[1]->sceneObject()));
  for (int k = 1; k < 30; ++k) log.EndFrame();
  EXPECT_EQ(log.text(), std::string("1 blood ") + a + " 2 9876543210\n" +  //
                            "1 blood " + a + " 1 0.1\n" +     //
                            "1 create " + b + "\n" +         //
                            "1 sounding " + a + " 1\n" +     //
                            "1 wise fire 0\n" +              //
                            "1 gradeup 2\n" +                //
                            "1 gradeclear\n" +               //
                            "1 dead " + b + "\n" +            //
                            "1 vanish " + b + "\n" +          //
                            "30 unit " + a + " 0.5 0 1234567890123 0 -1\n");
  EXPECT_EQ(BattleCourseLog::FloatText(1.0f / 3), "0.33333334");
}

TEST_F(FirstBattle, FightsToTheEndWithEveryDeathAnnouncedThenVanishedAndTheSurvivorsWinning) {
  std::map<plat::SceneObject*, std::string> seen;
  world.bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [&](const plat::Value& v) {
                         seen[v.AsEngine<plat::SceneObject>()] += "d";
                       }));
  world.bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction::Named(this, "vanish", [&](const plat::Value& v) {
                         seen[v.AsEngine<plat::SceneObject>()] += "v";
                       }));
  BattleFixture b(world);
  std::string why;
  ASSERT_TRUE(b.Build(BattleFixture::Shape{}, 7, 11, &why)) << why;
  ASSERT_EQ(b.red.size(), 10u);
  ASSERT_EQ(b.black.size(), 10u);
  b.Run(9000);
  ASSERT_TRUE(b.Over());
  // Every sample unit has a round skill of 1: its releases took the attacks' turns, and their shots
  // did part of the fighting (the melee blades the rest).
  int32_t releases = 0, skillHits = 0;
  for (Soldier* s : b.units()) {
    for (const auto& sk : s->skills->allSkill) releases += sk->releaseCnt;
    skillHits += hits.AllBySkill(s);
  }
  EXPECT_GT(releases, 10) << skillHits;
  EXPECT_GT(skillHits, 10) << releases;
  // Let the last bodies sink.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (Soldier* s : b.units())
          if (!Soldier::Alive(s) && seen[s->sceneObject()] != "dv") return false;
        return true;
      },
      600));
  int dead = 0;
  for (Soldier* s : b.units()) {
    if (Soldier::Alive(s)) {
      EXPECT_EQ(seen.count(s->sceneObject()), 0u);
      continue;
    }
    ++dead;
    EXPECT_EQ(seen[s->sceneObject()], "dv");
  }
  EXPECT_GE(dead, 10);
  // The survivors took the victory pose: their states were recycled.
  Step(60);
  for (Soldier* s : b.units())
    if (Soldier::Alive(s)) {
      EXPECT_FALSE(s->started);
      EXPECT_TRUE(s->IsPlaying(12) || s->IsPlaying(11));
    }
}

TEST_F(FirstBattle, TheSameSeedsGiveTheSameCourseAndAnotherSeedOfEitherGeneratorAnother) {
  const std::string base = Fight(7, 11);
  EXPECT_GT(base.size(), 0u);
  EXPECT_EQ(Fight(7, 11), base);
  EXPECT_NE(Fight(8, 11), base);
  EXPECT_NE(Fight(7, 12), base);
}

// The same battle at 100 and at 400 units over its first 150 frames (5 s: the first searches, the
// march and the first crowding; the counts' ratios hold from there to 900 frames and beyond, but
// 900 frames of 400 units take minutes under the sanitizers): rows of the same depth, four
// times as wide on a road four times as wide, so that every unit stands as it did in the smaller
// battle (a deeper battle would put a larger share of its units in the crowd behind the front and
// count that, not the cost of the work). Each count of the larger battle stays within 4.4 times
// the smaller one's: physics pair tests, shapes tested by casts and controller moves, and the
// target searches' work, the boxes of the units' grid they read (of all its places, of rows and
// of cells) and the enemy entries they score.
TEST_F(BattleWorkLinearity, PhysicsAndTargetingWorkGrowLinearlyWithTheUnits) {
  struct Work {
    uint64_t pairs = 0, casts = 0, search = 0;
  };
  auto measure = [&](int32_t perKind, int32_t perRow, float road) {
    if (measured_++ > 0) {
      TearDown();
      SetUp();
    }
    BattleFixture b(world);
    BattleFixture::Shape shape;
    shape.meleePerSide = shape.rangedPerSide = perKind;
    shape.perRow = perRow;
    shape.roadWidth = road;
    std::string why;
    EXPECT_TRUE(b.Build(shape, 7, 11, &why)) << why;
    plat::Physics::Stats().Clear();
    Soldier::SearchStats& search = Soldier::SearchStats::Current();
    search.cells = search.scored = 0;
    EXPECT_EQ(b.Run(150), 150);
    return Work{plat::Physics::Stats().pairTests, plat::Physics::Stats().castShapeTests, search.cells + search.scored};
  };
  const Work small = measure(25, 10, 40);    // 100 units
  const Work large = measure(100, 40, 160);  // 400 units
  EXPECT_GT(small.pairs, 0u);
  EXPECT_GT(small.casts, 0u);
  EXPECT_GT(small.search, 0u);
  EXPECT_LE(large.pairs, small.pairs * 44 / 10);
  EXPECT_LE(large.casts, small.casts * 44 / 10);
  EXPECT_LE(large.search, small.search * 44 / 10);
}

}  // namespace
