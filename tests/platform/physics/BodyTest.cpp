#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using plat::Vec3;

class PhysicsBodyTest : public testing_support::EngineTest {};

TEST_F(PhysicsBodyTest, ADynamicBodyMovesByItsVelocityEachFixedStepAndAKinematicOneStays) {
  plat::SceneObject* o = plat::SceneObject::Create("pushed");
  auto* rb = o->AddComponent<plat::Rigidbody>();
  rb->isKinematic = true;
  rb->mass = 2;
  rb->AddImpulse({4, 0, 0});  // ignored while kinematic
  EXPECT_EQ(rb->velocity, Vec3{});
  // A shove as a forced move gives it: dynamic, one impulse, then the opposite one.
  rb->isKinematic = false;
  rb->AddImpulse({4, 0, 0});
  EXPECT_EQ(rb->velocity, (Vec3{2, 0, 0}));
  plat::Physics::Stats().Clear();
  Step(30);
  const float steps = static_cast<float>(plat::Physics::Stats().steps);
  ASSERT_GT(steps, 0);
  EXPECT_NEAR(o->position().x, 2 * clock().fixedDeltaTime() * steps, 1e-4);
  EXPECT_EQ(o->position().y, 0);  // no gravity
  rb->AddImpulse({-4, 0, 0});
  EXPECT_EQ(rb->velocity, Vec3{});
  const Vec3 at = o->position();
  Step(10);
  EXPECT_EQ(o->position(), at);

  // Drag takes its share of the velocity each step; a kinematic body is left alone.
  rb->velocity = {0, 0, 1};
  rb->drag = 10;
  Step(1);
  EXPECT_LT(rb->velocity.z, 1);
  rb->isKinematic = true;
  const Vec3 held = o->position();
  const Vec3 v = rb->velocity;
  Step(10);
  EXPECT_EQ(o->position(), held);
  EXPECT_EQ(rb->velocity, v);
}

TEST_F(PhysicsBodyTest, AFlagChangedWhileTheBodyIsDisabledHoldsOnceItIsEnabledAgain) {
  plat::SceneObject* o = plat::SceneObject::Create("parked");
  auto* rb = o->AddComponent<plat::Rigidbody>();
  rb->velocity = {1, 0, 0};
  rb->SetEnabled(false);
  rb->isKinematic = true;
  rb->SetEnabled(true);
  Step(5);
  EXPECT_EQ(o->position(), Vec3{});
  rb->SetEnabled(false);
  rb->isKinematic = false;
  rb->SetEnabled(true);
  Step(5);
  EXPECT_GT(o->position().x, 0);
  // Destroyed, it leaves the bodies the step moves with its flag as it was.
  const Vec3 at = o->position();
  plat::Destroy(rb);
  Step(5);
  EXPECT_EQ(o->position(), at);
}

}  // namespace
