// Steering over a real unit: the weighted, truncated sum in its order, the velocity limit and the
// catch-up, the controller move, and the smoothed heading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleTestFixture.h"
#include "battle/InternalTime.h"
#include "battle/SoldierSteer.h"
#include "platform/engine/SceneObject.h"

namespace {

class SoldierSteer_ : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    Step(1);  // a frame time of 1/30 s
    dt = InternalTime::deltaTime();
  }
  Soldier* Put(Camp camp, plat::Vec2 at, plat::Vec2 vel = {}) {
    Soldier* s = Soldier::Attach(Definition("unit", 0), camp, plat::SceneObject::Create("unit"));
    s->Place(at.x, at.y, LevelBehaviour::GetForward(camp));
    s->SetVel(vel);
    EXPECT_EQ(s->MaxSpeed(), 4.0f);
    return s;
  }
  static void ExpectNear(plat::Vec2 got, plat::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-4f) << "y";
  }
  float dt = 0;
};
using SoldierSteer = SoldierSteer_;

TEST_F(SoldierSteer, BehaviourForcesAndTheBudget) {
  // At the seek target the force is -v (the unit brakes); within the budget it is applied whole.
  Soldier* s = Put(Camp::Red, {1, 2}, {0.5f, 0.5f});
  ::SoldierSteer& st = *s->steer;
  ExpectNear(st.SeekForce({1, 2}), {-0.5f, -0.5f});
  st.Seek({1, 2});
  EXPECT_EQ(st.State(), ::SoldierSteer::STATE_SEEK);
  st.Update();
  ExpectNear(st.Force(), {-10, -10});
  ExpectNear(s->Vel(), plat::Vec2{0.5f, 0.5f} + plat::Vec2{-10, -10} * dt);
  EXPECT_EQ(st.State(), 0) << "requests last one frame";

  // Seek alone from rest with m = 4: 80 exceeds the budget, so the seek direction x 40.
  s = Put(Camp::Red, {0, 0});
  s->steer->Seek({3, 4});
  s->steer->Update();
  ExpectNear(s->steer->Force(), {24, 32});

  // A wall impulse of 0.3 (three probes at the unit, which has no heading yet, each 0.1 beyond the
  // left edge) gives 600: (40, 0), and nothing after it is added.
  s = Put(Camp::Red, {0, 0});
  s->steer->AvoidWall(0.1f, 5);
  s->steer->Seek({0, 10});
  s->steer->Forward({0, 1});
  s->steer->Update();
  ExpectNear(s->steer->Force(), {40, 0});
  EXPECT_TRUE(s->steer->TouchLeftWall());
  EXPECT_FALSE(s->steer->TouchRightWall());
  s->steer->AvoidWall(-5, -0.1f);
  s->steer->Update();
  EXPECT_FALSE(s->steer->TouchLeftWall());
  EXPECT_TRUE(s->steer->TouchRightWall());

  // The probes follow the heading: ahead by 0.5 and turned 45 degrees each way by 0.25.
  s = Put(Camp::Red, {0, 0});
  s->steer->head = {0, 1};
  const float side = 0.25f * std::sqrt(0.5f);
  ExpectNear(s->steer->AvoidWallForce(0.1f, 5), {0.1f + (0.1f + side), 0});  // the right probe is inside
  EXPECT_TRUE(s->steer->TouchLeftWall()) << "the last probe decides";

  // The pushes of a frame (go direction) come before the forward request: go's 120 alone spends
  // the budget.
  s = Put(Camp::Red, {0, 0});
  s->steer->Forward({0, 1});
  s->steer->GoAlong({0.2f, 0});
  s->steer->GoAlong({0.1f, 0});
  s->steer->Update();
  ExpectNear(s->steer->Force(), {40, 0});
  EXPECT_EQ(s->steer->goDir, plat::Vec2{}) << "the pushes are cleared";
  // The forward direction stays; it is the stored vector, unscaled, times 20.
  s->SetVel({});
  s->steer->state = ::SoldierSteer::STATE_FORWARD;
  s->steer->Update();
  ExpectNear(s->steer->Force(), {0, 20});

  // A hook may change the force before it is applied.
  s = Put(Camp::Red, {0, 0});
  s->steer->Forward({0, 1});
  s->steer->Update([](plat::Vec2 f) { return f * 0.5f; });
  ExpectNear(s->steer->Force(), {0, 10});
  ExpectNear(s->Vel(), plat::Vec2{0, 10} * dt);
}

TEST_F(SoldierSteer, KeepLaneActsOnlyBeyondHalfAUnitTowardsTheLanePointOneFrameAhead) {
  struct Case {
    float x;
    plat::Vec2 vel;
    bool acts;
  } cases[] = {{0.4f, {}, false}, {-0.4f, {}, false}, {0.6f, {}, true}, {0.6f, {0, 3}, true}, {-2, {1, -3}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Soldier* s = Put(Camp::Red, {c.x, 5}, c.vel);
    const plat::Vec2 lanePoint{0, 5 + c.vel.y * dt};
    const plat::Vec2 want = c.acts ? (lanePoint - s->Pos()).Normalized() * 4 : plat::Vec2{};
    ExpectNear(s->steer->KeepLaneForce(0), want);
    s->steer->KeepLane(0);
    s->steer->Update();
    ExpectNear(s->steer->Force(), c.acts ? want.Normalized() * 40 : plat::Vec2{});
  }
}

TEST_F(SoldierSteer, CatchUpRaisesTheForwardSpeedOnlyWhenFurtherThanATenthBehind) {
  struct Case {
    Camp camp;
    float lineY;
    float vy;
    float after;
  } cases[] = {
      {Camp::Red, 0.05f, 2, 2},
      {Camp::Red, 0.2f, 2, 2.5f},
      {Camp::Red, -0.2f, 2, 2},
      {Camp::Black, -0.2f, -2, -2.5f},
      {Camp::Black, 0.2f, -2, -2},
      {Camp::Red, 0.2f, 4, 5},  // above the speed limit for this frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineY);
    Soldier* s = Put(c.camp, {0, 0}, {0, c.vy});
    s->steer->CatchUp(c.lineY);
    s->steer->Update();
    EXPECT_FLOAT_EQ(s->Vel().y, c.after);
  }
}

TEST_F(SoldierSteer, AFrameWithoutRequestsKeepsTheLimitedVelocityAndMovesTheController) {
  Soldier* s = Put(Camp::Red, {0, 0}, {0, 5});
  s->steer->Update();
  ExpectNear(s->Vel(), {0, 4});
  EXPECT_NEAR(s->sceneObject()->position().z, 4 * dt, 1e-5f);
  ExpectNear(s->steer->head, {0, 1});

  // The heading is the mean of the last five headings, normalised on reading.
  const plat::Vec2 heads[] = {{1, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};
  Soldier* t = Put(Camp::Red, {0, 0});
  for (size_t i = 0; i < std::size(heads); ++i) {
    t->SetVel(heads[i] * 3);
    t->steer->Update();
    if (i == 1) ExpectNear(t->steer->SmoothedHead(), plat::Vec2{0.5f, 0.5f}.Normalized());
  }
  ExpectNear(t->steer->smoothHead, {0, 1});  // the first heading has left the history
  ExpectNear(t->SmoothedHead(), {0, 1});

  // Written, the heading reads back normalised without an update, and the history starts again.
  t->steer->SmoothedHead({3, 4});
  ExpectNear(t->steer->SmoothedHead(), {0.6f, 0.8f});
  EXPECT_TRUE(t->steer->headFilter.his.empty());
  t->SetVel({-2, 0});
  t->steer->Update();
  ExpectNear(t->steer->SmoothedHead(), {-1, 0});
}

TEST_F(SoldierSteer, TheBehavioursThatAreNotCombined) {
  Soldier* s = Put(Camp::Red, {0, 0}, {1, 1});
  Soldier* target = Put(Camp::Black, {0, 8}, {2, 0});
  // Pursuit and evade aim at the target's position plus its velocity x (distance / m).
  ExpectNear(s->steer->PursuitForce(*target), s->steer->SeekForce({4, 8}));
  ExpectNear(s->steer->EvadeForce(*target), s->steer->FleeForce({4, 8}));
  // Arrive: nothing within 0.1, seek beyond 1, proportional between.
  ExpectNear(s->steer->ArriveForce({0.05f, 0}), {});
  ExpectNear(s->steer->ArriveForce({0, 5}), s->steer->SeekForce({0, 5}));
  ExpectNear(s->steer->ArriveForce({0, 0.5f}), plat::Vec2{0, 0.5f} * 4 - plat::Vec2{1, 1});
  ExpectNear(s->steer->KeepForwardForce(), {-1, 0});
  // Keep behind: nothing while the line is more than behindDis ahead.
  ExpectNear(s->steer->KeepBehindForce(5, 3), {});
  ExpectNear(s->steer->KeepBehindForce(2, 3), plat::Vec2{0, -1} * (3 - 2.0f) * 4 * 1);
  // Separate: away from each own unit by 1 / distance, never backwards.
  director->GetUs(Camp::Red).emplace_back(s);
  Soldier* ahead = Put(Camp::Red, {0, 2});
  Soldier* left = Put(Camp::Red, {-1, 0});
  director->GetUs(Camp::Red).emplace_back(ahead);
  director->GetUs(Camp::Red).emplace_back(left);
  ExpectNear(s->steer->SeparateForce(), {1, 0});
}

}  // namespace
