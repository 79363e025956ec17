/*
 * Fires single rays at boxes placed by hand and checks which collider is met first, and where.
 * Boxes come from a shared fixture helper or are built on parent and child objects, and most
 * queries reuse one fixed ray along +z. Object, collider and hierarchy changes are followed
 * directly by a raycast with no frame stepped in between, so a query has to see the current state
 * by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

class PhysicsRaycastTest : public testing_support::EngineTest {
 protected:
  plat::BoxCollider* Box(const std::string& name, plat::Vec3 pos, plat::Vec3 size, int layer = 0) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(pos);
    o->SetLayer(layer);
    auto* b = o->AddComponent<plat::BoxCollider>();
    b->size = size;
    return b;
  }
  // A miss becomes "-", so hits and misses can be compared as plain strings; no box may carry that
  // name.
  static std::string Name(const std::optional<plat::RaycastHit>& h) {
    return h ? h->collider->sceneObject()->name() : std::string("-");
  }
  // The direction has length 1 and x and y stay 0, so a hit's distance is its z plus 10.
  const plat::Ray forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(PhysicsRaycastTest, TheNearestBoxOnTheMaskedLayersIsMet) {
  // The near face is at z 5 - 1 = 4, hence distance 14. "aside" has a closer face, at z -1, but
  // spans x 2 to 4 and must not be met.
  plat::BoxCollider* near = Box("near", {0, 0, 5}, {2, 2, 2}, 8);
  Box("far", {0, 0, 20}, {2, 2, 2});
  Box("aside", {3, 0, 0}, {2, 2, 2});
  auto hit = plat::Physics::Raycast(forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_FLOAT_EQ(hit->distance, 14);
  EXPECT_FLOAT_EQ(hit->point.z, 4);

  struct Case {
    const char* what;
    float maxDistance;
    // One bit per layer: -1 sets them all, 0 none.
    int mask;
    std::string expected;
  };
  const Case cases[] = {
      {"all", plat::Physics::kInfinity, -1, "near"},
      {"layer 8 left out", plat::Physics::kInfinity, ~plat::Layers::MaskOf(8), "far"},
      {"only layer 8", plat::Physics::kInfinity, plat::Layers::MaskOf(8), "near"},
      {"too short for near", 13.9f, -1, "-"},
      {"nothing", plat::Physics::kInfinity, 0, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Name(plat::Physics::Raycast(forward, c.maxDistance, c.mask)), c.expected);
  }
}

TEST_F(PhysicsRaycastTest, DisabledInactiveAndFlattenedBoxesAreNotMetButTriggersAre) {
  plat::BoxCollider* a = Box("a", {0, 0, 0}, {2, 2, 2});
  Box("b", {0, 0, 5}, {2, 2, 2})->isTrigger = true;
  Box("c", {0, 0, 10}, {2, 2, 2});
  // "a" would be met at z -1, before "b" at z 4, so the answer "b" shows that "a" was passed over.
  // It is restored after each check so that one cause is tested at a time.
  a->SetEnabled(false);
  EXPECT_EQ(Name(plat::Physics::Raycast(forward)), "b");
  a->SetEnabled(true);
  a->sceneObject()->SetActive(false);
  EXPECT_EQ(Name(plat::Physics::Raycast(forward)), "b");
  a->sceneObject()->SetActive(true);
  a->sceneObject()->SetLocalScale({0, 1, 1});
  EXPECT_EQ(Name(plat::Physics::Raycast(forward)), "b");
}

TEST_F(PhysicsRaycastTest, BoxesFollowTheirObjectsTransformAndChildrenAreSearched) {
  plat::SceneObject* parent = plat::SceneObject::Create("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({3, 3, 3});
  plat::SceneObject* child = plat::SceneObject::Create("child", parent);
  child->SetLocalPosition({-3, 0, 0});  // world x 1
  auto* box = child->AddComponent<plat::BoxCollider>();
  box->center = {0, 0, 1};  // world z 3, half extent 1.5
  // The scaled box spans x -0.5 .. 2.5: the ray at x 0 meets its near face at z 1.5.
  auto hit = plat::Physics::Raycast(forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, box);
  EXPECT_FLOAT_EQ(hit->point.z, 1.5f);
  // Turned by 45 degrees about y, its corner lies nearest: at z 3 - 1.5 * sqrt(2).
  child->SetLocalPosition({-10.0f / 3, 0, 0});
  child->SetLocalEulerAngles({0, 45, 0});
  // The centre offset would turn with the child, so it is dropped and the parent moves to z 3
  // instead, which keeps the box centred at x 0, z 3.
  box->center = {};
  parent->SetPosition({10, 0, 3});
  hit = plat::Physics::Raycast(forward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 3 - 1.5f * std::sqrt(2.0f), 1e-4);
}

// The world keeps a shape while nothing it is made of has changed, so each change alone, above
// the shape's object or on its collider, must move what the ray meets.
TEST_F(PhysicsRaycastTest, AShapeFollowsEachChangeItIsMadeOfAlone) {
  plat::SceneObject* top = plat::SceneObject::Create("top");
  plat::SceneObject* mid = plat::SceneObject::Create("mid", top);
  plat::SceneObject* other = plat::SceneObject::Create("other");
  other->SetPosition({0, 0, 4});
  plat::SceneObject* leaf = plat::SceneObject::Create("leaf", mid);
  leaf->SetLocalPosition({0, 0, 10});
  auto* box = leaf->AddComponent<plat::BoxCollider>();
  box->size = {2, 2, 2};
  auto nearFace = [&] {
    auto hit = plat::Physics::Raycast(forward);
    // -100 stands for a miss; a real hit cannot lie below the ray's start at z -10.
    return hit ? hit->point.z : -100.0f;
  };
  EXPECT_FLOAT_EQ(nearFace(), 9);
  struct Step {
    const char* change;
    std::function<void()> make;
    float nearFace;
  };
  // The steps build on each other, so their order matters. Growing gives 2 + 2 * 10 - 2 = 20; the
  // half turn puts the box at z -20 to -16, behind the ray. Under "other" the leaf keeps its local
  // z 10 and loses the scale: 4 + 10 - 1 = 13.
  const Step steps[] = {
      {"the top object moves", [&] { top->SetPosition({0, 0, 2}); }, 11},
      {"the middle object grows", [&] { mid->SetLocalScale({2, 2, 2}); }, 20},
      {"the middle object turns half round", [&] { mid->SetLocalEulerAngles({0, 180, 0}); }, -100},
      {"the leaf moves under another object", [&] { leaf->SetParent(other, false); }, 13},
      {"the box's centre", [&] { box->center = {0, 0, -2}; }, 11},
      {"the box's size", [&] { box->size = {2, 2, 6}; }, 9},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    EXPECT_FLOAT_EQ(nearFace(), step.nearFace);
  }
}

TEST_F(PhysicsRaycastTest, ARayFromInsideASolidBoxLeavesItButMeetsAFaceItStartsOn) {
  // The box spans z -11 to -9, around the ray's start at -10.
  Box("solid", {0, 0, -10}, {2, 2, 2});
  EXPECT_EQ(Name(plat::Physics::Raycast(forward)), "-");
  Box("face", {0, 0, -5}, {2, 2, 0});
  EXPECT_EQ(Name(plat::Physics::Raycast(forward)), "face");
  // From behind, a face is met too.
  EXPECT_EQ(Name(plat::Physics::Raycast(plat::Ray{{0, 0, 0}, {0, 0, -1}})), "face");
}

}  // namespace
