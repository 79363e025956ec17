/*
 * Counts physics work instead of timing it. A road is filled with walking units, the engine is
 * stepped while a component on each unit moves its controller, and the physics counters are turned
 * into pair tests per step and cast shape tests per move. The same measurement is taken at 100 and
 * at 400 units and compared. The road lengthens with the unit count, so density stays equal and a
 * rise in work per unit comes from the number of units, not from crowding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using plat::Vec3;

// A unit walking the road each frame through its controller, turning back at the road's ends
// and sides.
class Walker : public plat::Component {
 public:
  Vec3 velocity;
  float roadLength = 0;
  void EveryFrame() override {
    auto* cc = GetComponent<plat::CharacterController>();
    cc->Move(velocity * plat::Engine::Current().clock().deltaTime());
    const Vec3 p = sceneObject()->position();
    // Turns only a unit still heading outwards. One that is still past the edge a frame later
    // keeps its new direction, where a test on position alone would flip it back.
    if ((p.x < -5 && velocity.x < 0) || (p.x > 5 && velocity.x > 0)) velocity.x = -velocity.x;
    if ((p.z < 0 && velocity.z < 0) || (p.z > roadLength && velocity.z > 0)) velocity.z = -velocity.z;
  }
};

class PhysicsWorkTest : public testing_support::EngineTest {
 protected:
  // n units of both camps over a road 10 wide and n / 4 long (the same crowding whatever n), each
  // a controller on its camp's body layer with a trigger capsule as its hit body.
  std::vector<plat::SceneObject*> Road(int n) {
    std::vector<plat::SceneObject*> units;
    // 100 units give a length of 25 and 400 give 100, both 0.4 units per square.
    const float length = static_cast<float>(n) / 4;
    for (int i = 0; i < n; ++i) {
      const int camp = i % 2;
      plat::SceneObject* u = plat::SceneObject::Create("unit" + std::to_string(i));
      u->SetLayer(plat::Layers::NameToLayer(camp ? "Body1" : "Body"));
      u->SetPosition({plat::Random::Range(-5.0f, 5.0f), 0, plat::Random::Range(0.0f, length)});
      auto* cc = u->AddComponent<plat::CharacterController>();
      cc->center = {0, 1, 0};
      cc->radius = 0.4f;
      auto* w = u->AddComponent<Walker>();
      w->velocity = {plat::Random::Range(-1.0f, 1.0f), 0, plat::Random::Range(-3.0f, 3.0f)};
      w->roadLength = length;
      plat::SceneObject* hit = plat::SceneObject::Create("hitListener", u);
      hit->SetLayer(plat::Layers::NameToLayer(camp ? "SBody1" : "SBody"));
      auto* cap = hit->AddComponent<plat::CapsuleCollider>();
      cap->center = {0, 1, 0};
      cap->height = 2.4f;
      cap->radius = 0.4f;
      cap->isTrigger = true;
      hit->AddComponent<plat::Rigidbody>()->isKinematic = true;
      units.push_back(u);
    }
    return units;
  }
  struct Work {
    double pairsPerStep;
    double castTestsPerMove;
  };
  Work Measure(int n) {
    auto units = Road(n);
    Step(10);
    // Cleared after the first ten steps, so creating the units and their first contacts stay out
    // of the counts.
    plat::Physics::Stats().Clear();
    const int frames = 30;
    Step(frames);
    const plat::PhysicsStats s = plat::Physics::Stats();
    // The units go before the next measurement, which would otherwise count them too.
    for (auto* u : units) scene().DestroyNow(u);
    // One move per unit and frame: 100 units over 30 frames are 3000 moves.
    return {static_cast<double>(s.pairTests) / static_cast<double>(s.steps),
            static_cast<double>(s.castShapeTests) / (static_cast<double>(n) * frames)};
  }
};

TEST_F(PhysicsWorkTest, AStepAndAMoveCostAboutTheSameWorkPerUnitAtFourTimesTheUnits) {
  const Work small = Measure(100);
  const Work large = Measure(400);
  EXPECT_GT(small.pairsPerStep, 0);
  // Four times the units should mean about four times the pairs; 4.4 leaves a tenth to spare.
  EXPECT_LE(large.pairsPerStep, 4.4 * small.pairsPerStep) << small.pairsPerStep << " -> " << large.pairsPerStep;
  // Far below every pair of 800 shapes.
  EXPECT_LT(large.pairsPerStep, 800.0 * 799 / 2 / 20);
  EXPECT_GT(small.castTestsPerMove, 0);
  EXPECT_LE(large.castTestsPerMove, 1.1 * small.castTestsPerMove + 1)
      << small.castTestsPerMove << " -> " << large.castTestsPerMove;
}

}  // namespace
