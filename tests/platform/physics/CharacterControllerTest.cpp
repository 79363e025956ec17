#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using plat::Vec3;

int Layer(const char* name) { return plat::Layers::NameToLayer(name); }

// Units as the battle makes them: a controller of height 2 and radius 0.5 standing on the
// ground, on its camp's body layer.
class CharacterControllerTest : public testing_support::EngineTest {
 protected:
  plat::CharacterController* Unit(const std::string& name, Vec3 at, const char* layer = "Body", float radius = 0.5f,
                                  float height = 2) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(at);
    o->SetLayer(Layer(layer));
    auto* cc = o->AddComponent<plat::CharacterController>();
    cc->center = {0, height / 2, 0};
    cc->height = height;
    cc->radius = radius;
    return cc;
  }
  static constexpr float kGap = plat::CharacterController::kContactOffset;
};

TEST_F(CharacterControllerTest, AMoveIntoASameCampBodyStopsAtContactAndSameCampBodiesBlockEachOther) {
  plat::CharacterController* a = Unit("a", {0, 0, 0});
  plat::CharacterController* b = Unit("b", {3, 0, 0});
  // 2 units of free way: the move covers them, less the contact gap, and falls short of 5.
  const Vec3 covered = a->Move({5, 0, 0});
  EXPECT_NEAR(covered.x, 2 - kGap, 2e-4);
  EXPECT_EQ(covered.y, 0);
  EXPECT_EQ(covered.z, 0);
  EXPECT_EQ(a->sceneObject()->position(), covered);
  // In contact, neither can push into the other; moving apart is free.
  EXPECT_NEAR(a->Move({1, 0, 0}).Length(), 0, 1e-6);
  EXPECT_NEAR(b->Move({-1, 0, 0}).Length(), 0, 1e-6);
  EXPECT_EQ(b->Move({1, 0, 0}), (Vec3{1, 0, 0}));
  // A glancing move slides along the other body and stays on the ground plane.
  b->sceneObject()->SetPosition({2.5f, 0, 0});
  a->sceneObject()->SetPosition({0, 0, 0});
  const Vec3 slid = a->Move({3, 0, 1});
  EXPECT_EQ(slid.y, 0);
  EXPECT_GT(slid.z, 1.0f);  // pushed sideways round b
  EXPECT_GE(Vec3::Distance(a->sceneObject()->position(), b->sceneObject()->position()), 1 - 1e-4f);
}

// A step of a frame's length towards a body at gaps about that length: it stops short by the
// contact gap whenever the body lies within the step and the gap, and is free beyond.
TEST_F(CharacterControllerTest, AShortStepStopsAtABodyWithinItsLengthAndTheContactGap) {
  constexpr float kStep = 0.1f;
  struct Case {
    float gap, covered;
  };
  const Case cases[] = {
      {0.05f, 0.05f - kGap}, {kStep + kGap / 2, kStep - kGap / 2}, {kStep + 2 * kGap, kStep}, {0.6f, kStep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    plat::CharacterController* a = Unit("a", {0, 0, 0});
    plat::CharacterController* b = Unit("b", {1 + c.gap, 0, 0});
    EXPECT_NEAR(a->Move({kStep, 0, 0}).x, c.covered, 2e-4);
    plat::Destroy(a->sceneObject());
    plat::Destroy(b->sceneObject());
    Step();
  }
}

TEST_F(CharacterControllerTest, WhatBlocksAMoveAndWhatDoesNot) {
  struct Case {
    const char* what;
    std::function<void()> place;  // puts something across the way from x 0 to x 5, at x 3
    float expected;               // distance covered by a move of 5 along x
  };
  const Case cases[] = {
      {"an enemy body", [&] { Unit("enemy", {3, 0, 0}, "Body1"); }, 5},
      {"a solid capsule on the own body layer",
       [&] {
         plat::SceneObject* o = plat::SceneObject::Create("pillar");
         o->SetLayer(Layer("Body"));
         o->SetPosition({3, 1, 0});
         o->AddComponent<plat::CapsuleCollider>()->radius = 0.5f;
       },
       2 - kGap},
      {"a solid box on the own body layer",
       [&] {
         plat::SceneObject* o = plat::SceneObject::Create("wall");
         o->SetLayer(Layer("Body"));
         o->SetPosition({3, 1, 0});
         o->AddComponent<plat::BoxCollider>()->size = {1, 4, 10};
       },
       2 - kGap},
      {"a trigger on the own body layer",
       [&] {
         plat::SceneObject* o = plat::SceneObject::Create("zone");
         o->SetLayer(Layer("Body"));
         o->SetPosition({3, 1, 0});
         auto* s = o->AddComponent<plat::SphereCollider>();
         s->radius = 1;
         s->isTrigger = true;
       },
       5},
      {"a solid box on another layer",
       [&] {
         plat::SceneObject* o = plat::SceneObject::Create("crate");
         o->SetPosition({3, 1, 0});
         o->AddComponent<plat::BoxCollider>();
       },
       5},
      {"a disabled body", [&] { Unit("off", {3, 0, 0})->SetEnabled(false); }, 5},
      {"a body of radius 0 (a therion)", [&] { Unit("therion", {3, 0, 0}, "Body", 0, 0); }, 5},
      {"two bodies, the nearer one counts",
       [&] {
         Unit("far", {4, 0, 0});
         Unit("near", {3, 0, 0});
       },
       2 - kGap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::CharacterController* mover = Unit("mover", {0, 0, 0});
    // The mover's own parts never block it.
    plat::SceneObject* part = plat::SceneObject::Create("part", mover->sceneObject());
    part->SetLayer(Layer("Body"));
    part->SetLocalPosition({1, 1, 0});
    part->AddComponent<plat::BoxCollider>();
    c.place();
    EXPECT_NEAR(mover->Move({5, 0, 0}).x, c.expected, 2e-4);
    scene().DestroyNow(mover->sceneObject());
    for (const char* name : {"enemy", "pillar", "wall", "zone", "crate", "off", "therion", "far", "near"})
      if (plat::SceneObject* o = scene().FindObject(name)) scene().DestroyNow(o);
  }
}

TEST_F(CharacterControllerTest, AZeroRadiusControllerMovesFreelyAndADisabledOneStays) {
  Unit("wall", {3, 0, 0});
  plat::CharacterController* therion = Unit("therion", {0, 0, 0}, "Body", 0, 0);
  EXPECT_EQ(therion->Move({5, 0, 0}), (Vec3{5, 0, 0}));
  plat::CharacterController* still = Unit("still", {0, 0, 2});
  still->SetEnabled(false);
  EXPECT_EQ(still->Move({1, 0, 0}), Vec3{});
  EXPECT_EQ(still->sceneObject()->position(), (Vec3{0, 0, 2}));
  // A unit on the same spot as the therion moves past it.
  plat::CharacterController* walker = Unit("walker", {5, 0, -3});
  EXPECT_EQ(walker->Move({0, 0, 6}), (Vec3{0, 0, 6}));
}

// Runs its work once, in the frame's per-frame pass (where the world brings its shapes up to date
// once a frame, not before every query).
class InFrame : public plat::Component {
 public:
  std::function<void()> work;
  void EveryFrame() override {
    if (work) std::exchange(work, nullptr)();
  }
};

// A move starts from the controller's shape as it is now, not as its last move in the frame left
// it: whatever changed in between (its sizes, or its parent's pose) stops the second move where it
// should.
TEST_F(CharacterControllerTest, AMoveStartsFromTheShapeAsItIsNowNotAsTheLastMoveLeftIt) {
  using Change = std::function<void(plat::CharacterController&)>;
  struct Case {
    const char* change;
    Change before, between;  // before the first move, and between the two
    float covered;           // of the second move, 5 long towards a body 1.5 away after the first
  };
  const Change none = [](plat::CharacterController&) {};
  const Case cases[] = {
      {"nothing", none, none, 1.5f - kGap},
      {"a larger radius", none, [](plat::CharacterController& c) { c.radius = 1; }, 1 - kGap},
      {"raised above the body", none, [](plat::CharacterController& c) { c.center = {0, 4, 0}; }, 5},
      {"raised, then tall enough to reach down to the body",
       [](plat::CharacterController& c) { c.center = {0, 4, 0}; },
       [](plat::CharacterController& c) { c.height = 8; }, 1.5f - kGap},
      {"its parent moved", none,
       [](plat::CharacterController& c) { c.sceneObject()->parent()->SetPosition({0.5f, 0, 0}); }, 1 - kGap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    plat::SceneObject* holder = plat::SceneObject::Create("holder");
    plat::CharacterController* a = Unit("a", {0, 0, 0});
    a->sceneObject()->SetParent(holder, true);
    plat::CharacterController* b = Unit("b", {3, 0, 0});
    c.before(*a);
    Step();
    float first = -1, second = -1;
    holder->AddComponent<InFrame>()->work = [&] {
      first = a->Move({0.5f, 0, 0}).x;
      c.between(*a);
      second = a->Move({5, 0, 0}).x;
    };
    Step();
    EXPECT_NEAR(first, 0.5f, 1e-6);
    EXPECT_NEAR(second, c.covered, 2e-4);
    scene().DestroyNow(holder);
    scene().DestroyNow(b->sceneObject());
  }
}

// A root controller's shape follows every change of its object's pose and of its own centre,
// whichever came since the shape was last asked for: each time it is, to the bit, the shape of a
// fresh controller set up the same way.
TEST_F(CharacterControllerTest, ARootControllersShapeFollowsItsRotationScaleAndCentre) {
  using Change = std::function<void(plat::CharacterController&)>;
  struct Case {
    const char* change;
    Change apply;
  };
  const Case cases[] = {
      {"moved", [](plat::CharacterController& c) { c.sceneObject()->SetPosition({2, 0, -1}); }},
      {"turned", [](plat::CharacterController& c) { c.sceneObject()->SetLocalRotation(plat::Quat::Euler(0, 90, 0)); }},
      {"turned back", [](plat::CharacterController& c) { c.sceneObject()->SetLocalRotation(plat::Quat::Euler(0, 0, 0)); }},
      {"scaled", [](plat::CharacterController& c) { c.sceneObject()->SetLocalScale({2, 1, 2}); }},
      {"its centre moved", [](plat::CharacterController& c) { c.center = {-1, 1, 0.5f}; }},
      {"turned and moved", [](plat::CharacterController& c) {
         c.sceneObject()->SetLocalRotation(plat::Quat::Euler(0, 200, 0));
         c.sceneObject()->SetPosition({-3, 0, 4});
       }},
  };
  auto same = [](const plat::WorldShape& x, const plat::WorldShape& y) {
    return std::memcmp(&x.a, &y.a, sizeof x.a) == 0 && std::memcmp(&x.b, &y.b, sizeof x.b) == 0 &&
           std::memcmp(&x.radius, &y.radius, sizeof x.radius) == 0;
  };
  plat::CharacterController* a = Unit("a", {0, 0, 0});
  a->center = {1, 1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    plat::WorldShape before, after, fresh;
    ASSERT_TRUE(a->GetWorldShape(before));
    c.apply(*a);
    ASSERT_TRUE(a->GetWorldShape(after));
    plat::CharacterController* b = Unit("b", {});
    plat::SceneObject* o = a->sceneObject();
    b->sceneObject()->SetPosition(o->position());
    b->sceneObject()->SetLocalRotation(o->localRotation());
    b->sceneObject()->SetLocalScale(o->localScale());
    b->center = a->center;
    ASSERT_TRUE(b->GetWorldShape(fresh));
    EXPECT_TRUE(same(after, fresh));
    EXPECT_FALSE(same(after, before));
    scene().DestroyNow(b->sceneObject());
  }
}

TEST_F(CharacterControllerTest, AMoveStartingInsideABodyMayLeaveButNotGoDeeper) {
  plat::CharacterController* a = Unit("a", {0, 0, 0});
  Unit("b", {0.6f, 0, 0});  // placed overlapping a
  EXPECT_NEAR(a->Move({1, 0, 0}).Length(), 0, 1e-6);
  const Vec3 away = a->Move({-2, 0, 0});
  EXPECT_EQ(away, (Vec3{-2, 0, 0}));
}

// A move into a corner of two bodies depends on which of them it meets first. Bodies that joined
// after others had left meet a move alike whatever order those left in: the places they take in
// the world, and with them that order, are those they take on a fresh world.
TEST_F(CharacterControllerTest, ACornerMoveIsTheSameWhicheverOrderEarlierBodiesLeftIn) {
  const Vec3 n1{1, 0, 0}, n2{0.5f, 0, 0.8660254f};
  const float apart = 1 + kGap / 2;
  auto run = [&](const std::vector<int>& leaving) {
    std::vector<plat::CharacterController*> old;
    for (int i = 0; i < 6; ++i) old.push_back(Unit("old" + std::to_string(i), {50.0f + 5 * i, 0, 0}));
    Step();
    for (int i : leaving) scene().DestroyNow(old[static_cast<size_t>(i)]->sceneObject());
    Step();
    plat::CharacterController* a = Unit("a", {-20, 0, 0});
    plat::CharacterController* b = Unit("b", {-30, 0, 0});
    plat::CharacterController* mover = Unit("mover", {0, 0, 0});
    Step();
    b->sceneObject()->SetPosition(n2 * -apart);
    a->sceneObject()->SetPosition(n1 * -apart);
    Step();
    const Vec3 moved = mover->Move({-1, 0, -0.2f});
    for (plat::CharacterController* c : {a, b, mover}) scene().DestroyNow(c->sceneObject());
    for (size_t i = 0; i < old.size(); ++i)
      if (std::find(leaving.begin(), leaving.end(), static_cast<int>(i)) == leaving.end())
        scene().DestroyNow(old[i]->sceneObject());
    Step();
    return moved;
  };
  const Vec3 first = run({0, 2, 4});
  EXPECT_GT(first.Length(), 0.01f) << "the corner lets the move slide";
  for (const std::vector<int>& leaving : {std::vector<int>{4, 2, 0}, {2, 0, 4}, {4, 0, 2}}) {
    const Vec3 again = run(leaving);
    EXPECT_EQ(again, first) << again.x << " " << again.z << " against " << first.x << " " << first.z;
  }
}

}  // namespace
