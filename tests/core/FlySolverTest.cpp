#include "core/FlySolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/DirectFlySolver.h"
#include "core/GravityFlySolver.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace LocalUtils::AdditionalMath;
using plat::Vec2;
using plat::Vec3;

namespace {

// A unit as the solvers see it: its weapon pivot and its projectile speeds.
class TestShooter : public plat::Component, public IRangeShooter {
 public:
  plat::SceneObject* ShootPivot() const override { return pivot; }
  float RangeFlySpeed() const override { return speed; }
  float RangeFlySpeedY() const override { return speedY; }
  const plat::EngineObject* ShooterObject() const override { return this; }
  plat::SceneObject* pivot = nullptr;
  float speed = 5;
  float speedY = 0;
};

// Steps its solver once a frame, as a unit's ranged attack does.
class Projectile : public plat::Component {
 public:
  void EveryFrame() override {
    if (solver) solver->Update(sceneObject());
  }
  std::unique_ptr<FlySolver> solver;
};

class FlySolverTest : public testing_support::EngineTest {
 protected:
  TestShooter* MakeShooter(Vec3 pivotAt, float speed, float speedY) {
    auto* unit = plat::SceneObject::Create("unit");
    auto* s = unit->AddComponent<TestShooter>();
    s->pivot = plat::SceneObject::Create("pivot", unit);
    s->pivot->SetPosition(pivotAt);
    s->speed = speed;
    s->speedY = speedY;
    return s;
  }
  Projectile* Launch(std::unique_ptr<FlySolver> solver, Vec3 from) {
    auto* o = plat::SceneObject::Create("arrow");
    o->SetPosition(from);
    auto* p = o->AddComponent<Projectile>();
    p->solver = std::move(solver);
    return p;
  }
  static void ExpectNear(Vec3 a, Vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

TEST_F(FlySolverTest, ArcSetUp) {
  float g = 0;
  Vec3 dir;
  EXPECT_TRUE(FlySolver::GrvFlyInit({0, 1, 0}, {10, 0, 0}, 5, 2, g, dir));
  EXPECT_FLOAT_EQ(g, -2.5f);
  EXPECT_EQ(dir, (Vec3{1, 0, 0}));
  // no launch speed to a target at the same height: a level flight
  EXPECT_TRUE(FlySolver::GrvFlyInit({1, 2, 3}, {1, 2, -7}, 4, 0, g, dir));
  EXPECT_EQ(g, 0.0f);
  EXPECT_EQ(dir, (Vec3{0, 0, -1}));
  // the side view: T = |dx| / v, h = dy
  EXPECT_TRUE(FlySolver::GryFlyInit({0, 1}, {-10, 0}, 5, 2, g));
  EXPECT_FLOAT_EQ(g, -2.5f);
}

// Straight above or below the start there is no horizontal direction, and a zero horizontal speed
// never arrives: no arc, a straight flight instead (never a division by zero).
TEST_F(FlySolverTest, NoArcFallsBackToAStraightFlight) {
  struct Case {
    Vec3 from, to;
    float v;
    Vec3 dir;
  };
  const Case cases[] = {{{0, 0, 0}, {0, 5, 0}, 5, {0, 1, 0}},
                        {{2, 4, 2}, {2, 1, 2}, 5, {0, -1, 0}},
                        {{0, 0, 0}, {0, 0, 0}, 5, {0, 0, 0}},
                        {{0, 0, 0}, {3, 0, 4}, 0, {0.6f, 0, 0.8f}},
                        // a sliver of horizontal distance at a huge speed: the gravity overflows
                        {{0, 0, 0}, {2e-5f, 1, 0}, 1e15f, {2e-5f, 1, 0}}};
  for (const auto& c : cases) {
    float g = 99;
    Vec3 dir;
    EXPECT_FALSE(FlySolver::GrvFlyInit(c.from, c.to, c.v, 2, g, dir));
    EXPECT_EQ(g, 0.0f);
    ExpectNear(dir, c.dir, 1e-6f);
  }
  float g = 99;
  EXPECT_FALSE(FlySolver::GryFlyInit({3, 0}, {3, 8}, 5, 2, g));
  EXPECT_EQ(g, 0.0f);
  EXPECT_FALSE(FlySolver::GryFlyInit({0, 0}, {3, 8}, 0, 2, g));
  EXPECT_EQ(g, 0.0f);
}

TEST_F(FlySolverTest, ArcSolverFliesThroughTheFrameDriver) {
  TestShooter* unit = MakeShooter({0, 1, 0}, 5, 2);
  auto solver = std::make_unique<GravityFlySolver>(unit, Vec3{10, 0, 0});
  EXPECT_FLOAT_EQ(solver->g, -2.5f);
  EXPECT_EQ(solver->vy, 2.0f);
  Projectile* p = Launch(std::move(solver), {0, 1, 0});
  Step();
  plat::SceneObject* o = p->sceneObject();
  ExpectNear(o->position(), Vec3{5.0f / 30, 1 + 2.0f / 30, 0}, 1e-5f);
  ExpectNear(o->forward(), Vec3{5, 2, 0}.Normalized(), 1e-5f);  // along the velocity before the step
  Step(59);
  // after the flight time the target's distance is covered; a forward step per frame ends g·T·dt/2 high
  ExpectNear(o->position(), Vec3{10, 2.5f * 2 / 60, 0}, 1e-3f);
  EXPECT_LT(o->forward().y, 0);  // coming down
}

TEST_F(FlySolverTest, ArcSolverToATargetStraightAboveFliesStraightUp) {
  TestShooter* unit = MakeShooter({1, 0, 1}, 6, 3);
  auto solver = std::make_unique<GravityFlySolver>(unit, Vec3{1, 10, 1});
  EXPECT_EQ(solver->g, 0.0f);
  EXPECT_EQ(solver->vy, 0.0f);
  Projectile* p = Launch(std::move(solver), {1, 0, 1});
  Step(30);
  Vec3 at = p->sceneObject()->position();
  ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  ExpectNear(at, Vec3{1, 6, 1}, 1e-4f);  // one second at the horizontal speed, along the line
  ExpectNear(p->sceneObject()->forward(), Vec3{0, 1, 0}, 1e-5f);
}

TEST_F(FlySolverTest, StraightSolverReadsTheSpeedEveryFrame) {
  clock().SetSimulatedFrameSeconds(0.125);
  TestShooter* unit = MakeShooter({0, 1, 0}, 4, 0);
  auto solver = std::make_unique<DirectFlySolver>(unit, Vec3{3, 1, 4});
  ExpectNear(solver->dir, Vec3{0.6f, 0, 0.8f}, 1e-6f);
  Projectile* p = Launch(std::move(solver), {0, 1, 0});
  plat::SceneObject* o = p->sceneObject();
  Step(2);
  ExpectNear(o->position(), Vec3{0.6f, 1, 0.8f}, 1e-5f);
  ExpectNear(o->forward(), Vec3{0.6f, 0, 0.8f}, 1e-5f);
  unit->speed = 8;
  Step();
  ExpectNear(o->position(), Vec3{1.2f, 1, 1.6f}, 1e-5f);
  // the unit goes; the projectile keeps the last speed it read
  plat::Destroy(unit->sceneObject());
  Step();
  EXPECT_EQ(static_cast<ShooterFlySolver&>(*p->solver).shooter(), nullptr);
  Step();
  ExpectNear(o->position(), Vec3{2.4f, 1, 3.2f}, 1e-5f);
}

TEST_F(FlySolverTest, ShooterWithoutPivotLaunchesNothing) {
  TestShooter* unit = MakeShooter({0, 0, 0}, 4, 2);
  unit->pivot = nullptr;
  auto direct = std::make_unique<DirectFlySolver>(unit, Vec3{3, 0, 4});
  EXPECT_EQ(direct->dir, Vec3{});
  EXPECT_TRUE(log().Contains("no shoot pivot"));
  auto arc = std::make_unique<GravityFlySolver>(unit, Vec3{3, 0, 4});
  Projectile* p = Launch(std::move(arc), {7, 7, 7});
  Step(5);
  EXPECT_EQ(p->sceneObject()->position(), (Vec3{7, 7, 7}));
}

TEST_F(FlySolverTest, ExplicitSteps) {
  clock().SetSimulatedFrameSeconds(0.5);
  Step();
  auto* o = plat::SceneObject::Create("shot");
  FlySolver::DirectFlyUpdate({0, 0, 1}, 2, o);
  EXPECT_EQ(o->position(), (Vec3{0, 0, 1}));
  float vy = 4;
  FlySolver::GrvFlyUpdate(-2, 2, {1, 0, 0}, vy, o);
  EXPECT_EQ(o->position(), (Vec3{1, 2, 1}));  // moved first, then the vertical speed changed
  EXPECT_EQ(vy, 3.0f);
  Vec2 pos{0, 0};
  vy = 2;
  FlySolver::GryFlyUpdate(-4, 6, vy, pos);
  EXPECT_EQ(pos, (Vec2{3, 1}));
  EXPECT_EQ(vy, 0.0f);
  FlySolver::DirectFlyUpdate({0, 0, 1}, 2, nullptr);  // no transform: nothing
}

}  // namespace
