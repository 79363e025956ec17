#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Shapes.h"
#include "support/EngineFixture.h"

namespace {

using plat::Vec3;

int Layer(const char* name) { return plat::Layers::NameToLayer(name); }
int Mask(const char* name) { return plat::Layers::MaskOf(Layer(name)); }

std::string Name(const std::optional<plat::RaycastHit>& h) {
  return h ? h->collider->sceneObject()->name() : std::string("-");
}

class PhysicsCastTest : public testing_support::EngineTest {
 protected:
  plat::SceneObject* Object(const std::string& name, Vec3 at, const char* layer = "Default") {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(at);
    o->SetLayer(Layer(layer));
    return o;
  }
  plat::CharacterController* Unit(const std::string& name, Vec3 at, const char* layer) {
    auto* cc = Object(name, at, layer)->AddComponent<plat::CharacterController>();
    cc->center = {0, 1, 0};
    return cc;
  }
  // IsObstacled's cast: from the caster's feet to its head, radius 0.6, along z.
  std::optional<plat::RaycastHit> Sweep(float dist, int mask) {
    return plat::Physics::CapsuleCast({0, 0, 0}, {0, 2, 0}, 0.6f, {0, 0, 1}, dist, mask);
  }
};

TEST_F(PhysicsCastTest, ASweepOnTheOwnBodyLayerMeetsOnlyOwnCampBodiesAndControllers) {
  Unit("caster", {0, 0, 0}, "Body");  // the sweep starts inside it: never met
  Unit("enemy", {0, 0, 2}, "Body1");
  plat::SceneObject* listener = Object("hitListener", {0, 1, 3}, "SBody");
  auto* trig = listener->AddComponent<plat::CapsuleCollider>();
  trig->isTrigger = true;
  plat::SceneObject* pillar = Object("pillar", {0, 1, 5}, "Body");
  pillar->AddComponent<plat::CapsuleCollider>();
  plat::CharacterController* friendUnit = Unit("friend", {0, 0, 7}, "Body");

  auto hit = Sweep(20, Mask("Body"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(Name(hit), "pillar");
  EXPECT_NEAR(hit->distance, 5 - 0.6f - 0.5f, 2e-4);
  EXPECT_NEAR(hit->point.z, 4.5f, 2e-4);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4);
  EXPECT_EQ(Name(Sweep(3.8f, Mask("Body"))), "-");  // too short

  pillar->GetComponent<plat::CapsuleCollider>()->SetEnabled(false);
  EXPECT_EQ(Name(Sweep(20, Mask("Body"))), "friend");
  friendUnit->SetEnabled(false);
  EXPECT_EQ(Name(Sweep(20, Mask("Body"))), "-");
  // The other layers' shapes are there for other masks.
  EXPECT_EQ(Name(Sweep(20, Mask("Body1"))), "enemy");
  EXPECT_EQ(Name(Sweep(20, Mask("SBody"))), "hitListener");
  EXPECT_EQ(Name(Sweep(20, plat::Physics::kAllLayers)), "enemy");
  friendUnit->sceneObject()->SetActive(false);
  friendUnit->SetEnabled(true);
  EXPECT_EQ(Name(Sweep(20, Mask("Body"))), "-");
}

TEST_F(PhysicsCastTest, ALineCastReturnsTheNearestShapeOfAnyKind) {
  Object("box", {0, 1, 6})->AddComponent<plat::BoxCollider>()->size = {2, 2, 2};
  Object("sphere", {0, 1, 3})->AddComponent<plat::SphereCollider>()->radius = 1;
  Object("capsule", {0.25f, 1, 9})->AddComponent<plat::CapsuleCollider>();
  struct Case {
    const char* what;
    Vec3 start, end;
    std::string expected;
    float distance;
  };
  const Case cases[] = {
      {"nearest first", {0, 1, 0}, {0, 1, 20}, "sphere", 2},
      {"from behind", {0, 1, 20}, {0, 1, 0}, "capsule", 20 - 9 - std::sqrt(0.25f - 0.0625f)},
      {"starting inside the sphere", {0, 1, 3}, {0, 1, 20}, "box", 2},
      {"ending short of everything", {0, 1, 0}, {0, 1, 1.5f}, "-", 0},
      {"no length", {0, 1, 0}, {0, 1, 0}, "-", 0},
      {"passing above", {0, 3, 0}, {0, 3, 20}, "-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = plat::Physics::Linecast(c.start, c.end);
    EXPECT_EQ(Name(hit), c.expected);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-4);
      EXPECT_NEAR(Vec3::Distance(hit->point, c.start), c.distance, 1e-4);
    }
  }
}

TEST_F(PhysicsCastTest, EqualDistancesGoToTheShapeMadeFirstWhateverTheSceneOrder) {
  // Two faces side by side at the same depth, the one made second placed first in the scene.
  plat::SceneObject* first = Object("first", {-0.5f, 0, 5});
  first->AddComponent<plat::BoxCollider>()->size = {1, 2, 2};
  plat::SceneObject* second = Object("second", {0.5f, 0, 5});
  second->AddComponent<plat::BoxCollider>()->size = {1, 2, 2};
  second->SetSiblingIndex(0);
  // Along their shared edge the ray, the line and the sweep meet both at the same distance.
  const plat::Ray ray{{0, 0, 0}, {0, 0, 1}};
  EXPECT_EQ(Name(plat::Physics::Raycast(ray)), "first");
  EXPECT_EQ(Name(plat::Physics::Linecast({0, 0, 0}, {0, 0, 10})), "first");
  EXPECT_EQ(Name(plat::Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, {0, 0, 1}, 10)), "first");
  first->GetComponent<plat::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Name(plat::Physics::Raycast(ray)), "second");
}

TEST_F(PhysicsCastTest, RaysMeetSpheresAndCapsulesByTheirSurfaceButNotFromInside) {
  plat::SceneObject* s = Object("ball", {0, 0, 10});
  s->SetLocalScale({1, 3, 1});  // the radius follows the largest scale
  s->AddComponent<plat::SphereCollider>()->radius = 1;
  plat::SceneObject* c = Object("lying", {0, 0, 4});
  c->SetLocalEulerAngles({0, 0, 90});  // its axis along x
  auto* cap = c->AddComponent<plat::CapsuleCollider>();
  cap->radius = 0.5f;
  cap->height = 4;
  const plat::Ray along{{0, 0, 0}, {0, 0, 1}};
  auto hit = plat::Physics::Raycast(along);
  ASSERT_EQ(Name(hit), "lying");
  EXPECT_NEAR(hit->distance, 3.5f, 1e-5);
  // Near its end the side is gone: the cap's sphere is met, later.
  hit = plat::Physics::Raycast(plat::Ray{{1.9f, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(Name(hit), "lying");
  EXPECT_NEAR(hit->distance, 4 - std::sqrt(0.25f - 0.4f * 0.4f), 1e-4);
  cap->SetEnabled(false);
  hit = plat::Physics::Raycast(along);
  ASSERT_EQ(Name(hit), "ball");
  EXPECT_NEAR(hit->distance, 7, 1e-5);
  EXPECT_EQ(Name(plat::Physics::Raycast(plat::Ray{{0, 0, 10}, {0, 0, 1}})), "-");  // from inside
  s->GetComponent<plat::SphereCollider>()->radius = 0;
  EXPECT_EQ(Name(plat::Physics::Raycast(along)), "-");  // no extent
}

// A hint names where the last cast's shape is held; whatever happened to that shape since, the next
// cast answers what the search alone answers.
TEST_F(PhysicsCastTest, AHintedMeetsCastAnswersWhatTheSearchAlone) {
  using Change = std::function<void(plat::CharacterController*)>;
  struct Case {
    const char* what;
    Change change;
    float dist;
    const char* mask;
    bool meets;
  };
  const Change none = [](plat::CharacterController*) {};
  const Case cases[] = {
      {"the same brother in the way", none, 5, "Body", true},
      {"a cast too short to reach it", none, 0.5f, "Body", false},
      {"a mask without its layer", none, 5, "Body1", false},
      {"moved out of the way", [](plat::CharacterController* c) { c->sceneObject()->SetPosition({3, 0, 2}); }, 5,
       "Body", false},
      {"moved on, another behind it",
       [this](plat::CharacterController* c) {
         c->sceneObject()->SetPosition({3, 0, 2});
         Unit("other", {0, 0, 4}, "Body");
       },
       5, "Body", true},
      {"its object made inactive", [](plat::CharacterController* c) { c->sceneObject()->SetActive(false); }, 5,
       "Body", false},
      {"made of no extent", [](plat::CharacterController* c) { c->radius = 0; }, 5, "Body", false},
      {"its object being destroyed", [](plat::CharacterController* c) { plat::Destroy(c->sceneObject()); }, 5, "Body",
       false},
      {"disabled, its place taken by a shape elsewhere",
       [this](plat::CharacterController* c) {
         c->SetEnabled(false);
         Unit("elsewhere", {-3, 0, 2}, "Body");
       },
       5, "Body", false},
      {"disabled, its place taken by a shape in the way",
       [this](plat::CharacterController* c) {
         c->SetEnabled(false);
         Unit("instead", {0, 0, 3}, "Body");
       },
       5, "Body", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::CharacterController* brother = Unit("brother", {0, 0, 2}, "Body");
    plat::CastHint hint;
    ASSERT_TRUE(plat::Physics::CapsuleCastMeets({0, 0, 0}, {0, 2, 0}, 0.6f, {0, 0, 1}, 5, Mask("Body"), &hint));
    c.change(brother);
    const bool alone = plat::Physics::CapsuleCastMeets({0, 0, 0}, {0, 2, 0}, 0.6f, {0, 0, 1}, c.dist, Mask(c.mask));
    EXPECT_EQ(alone, c.meets);
    EXPECT_EQ(plat::Physics::CapsuleCastMeets({0, 0, 0}, {0, 2, 0}, 0.6f, {0, 0, 1}, c.dist, Mask(c.mask), &hint),
              alone);
    plat::Engine::Current().DestroyAll();
  }
}

// With a brother that blocked one of the last two searches still in the way, the next cast tests
// it alone, though the search would test the small shapes beside the way first.
TEST_F(PhysicsCastTest, AHintStillInTheWayAnswersWithoutASearch) {
  for (int k = 0; k < 6; ++k) {
    // By the capsule's top, inside its box but out of its reach, nearer than the brother.
    const Vec3 at{k % 2 == 0 ? 0.7f : -0.7f, 2.5f, 0.3f + 0.25f * static_cast<float>(k)};
    plat::SceneObject* o = Object("decoy", at, "Body");
    o->AddComponent<plat::SphereCollider>()->radius = 0.2f;
  }
  Unit("ahead", {0, 0, 2.5f}, "Body");
  Unit("behind", {0, 0, -2.5f}, "Body");
  auto tests = [&](Vec3 dir, plat::CastHint* hint) {
    plat::Physics::Stats().Clear();
    EXPECT_TRUE(plat::Physics::CapsuleCastMeets({0, 0, 0}, {0, 2, 0}, 0.6f, dir, 5, Mask("Body"), hint));
    return plat::Physics::Stats().meetTests;
  };
  plat::CastHint hint;
  EXPECT_GT(tests({0, 0, 1}, &hint), 1u);  // the search, which keeps "ahead"
  EXPECT_EQ(tests({0, 0, 1}, &hint), 1u);
  tests({0, 0, -1}, &hint);                  // a search that keeps "behind" before it
  EXPECT_EQ(tests({0, 0, 1}, &hint), 1u);   // "behind" is passed over by its box, "ahead" meets
  EXPECT_GT(tests({0, 0, 1}, nullptr), 1u);
}

// The casts stop walking once their nearest contact lies within what they walked, and skip shapes
// whose box they reach only past it: on a crowded field of every kind of shape, every cast (short
// and long, along the ground, slanted, vertical, with each mask) must answer what testing every
// shape on its own answers, the same shape at the same distance.
TEST_F(PhysicsCastTest, CastsOnACrowdedFieldAnswerWhatTestingEveryShapeAnswers) {
  uint32_t seed = 12345;
  auto rnd = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const char* layers[] = {"Body", "Body1", "SBody"};
  std::vector<plat::Collider*> shapes;  // in creation order
  for (int i = 0; i < 400; ++i) {
    plat::SceneObject* o = Object("s" + std::to_string(i), {rnd(-15, 15), rnd(0, 1), rnd(-15, 15)}, layers[i % 3]);
    const int kind = static_cast<int>(rnd(0, 3));
    if (kind == 0) {
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->radius = rnd(0.2f, 0.7f);
      c->height = rnd(0.5f, 3);
      c->center = {0, 1, 0};
      shapes.push_back(c);
    } else if (kind == 1) {
      o->SetLocalEulerAngles({0, rnd(0, 90), rnd(-20, 20)});
      auto* b = o->AddComponent<plat::BoxCollider>();
      b->size = {rnd(0.2f, 2), rnd(0.2f, 2), rnd(0, 2)};
      shapes.push_back(b);
    } else {
      auto* sp = o->AddComponent<plat::SphereCollider>();
      sp->radius = rnd(0.1f, 0.8f);
      shapes.push_back(sp);
    }
  }
  // Units standing in rows, the crowd's shape: sweeps along a row graze its neighbours.
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 12; ++k) {
      plat::SceneObject* o = Object("u", {-8.25f + 1.5f * static_cast<float>(k), 0, 20 + 1.5f * static_cast<float>(row)}, "Body");
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->center = {0, 1, 0};
      shapes.push_back(c);
    }
  auto alone = [&](auto&& test) {
    std::optional<plat::RaycastHit> best;
    for (plat::Collider* c : shapes) {
      plat::WorldShape w;
      if (!c->GetWorldShape(w)) continue;
      if (auto hit = test(c, w); hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
  };
  int met = 0;
  plat::CastHint hint;  // carried from cast to cast, whatever their masks and ways
  for (int n = 0; n < 600; ++n) {
    SCOPED_TRACE(n);
    const int mask = n % 4 == 3 ? plat::Physics::kAllLayers : Mask(layers[n % 3]);
    const Vec3 from = n % 5 == 0 ? Vec3{rnd(-8, 8), 0, rnd(17, 27)} : Vec3{rnd(-18, 18), rnd(-0.5f, 1.5f), rnd(-18, 18)};
    Vec3 dir = n % 5 == 0 ? Vec3{rnd(-1, 1), 0, rnd(-0.2f, 0.2f)} : Vec3{rnd(-1, 1), rnd(-0.3f, 0.3f), rnd(-1, 1)};
    if (n % 17 == 0) dir = {0, 1, 0};
    dir = dir.Normalized();
    const float dist = n % 3 == 0 ? rnd(0.5f, 4) : rnd(4, 60);
    const float radius = rnd(0.3f, 0.8f);
    const Vec3 top = from + Vec3{0, rnd(0.5f, 3), 0};
    auto inMask = [&](plat::Collider* c) { return plat::Layers::InMask(c->sceneObject()->layer(), mask); };
    const auto sweep = alone([&](plat::Collider* c, const plat::WorldShape& w) -> std::optional<plat::RaycastHit> {
      if (!inMask(c)) return std::nullopt;
      auto h = plat::Sweep(plat::WorldShape::Capsule(from, top, radius), dir / dir.Length(), dist, w);  // as the cast does
      if (!h) return std::nullopt;
      return plat::RaycastHit{c, h->point, h->distance, h->normal};
    });
    const auto got = plat::Physics::CapsuleCast(from, top, radius, dir, dist, mask);
    ASSERT_EQ(Name(got), Name(sweep));
    EXPECT_EQ(plat::Physics::CapsuleCastMeets(from, top, radius, dir, dist, mask), got.has_value());
    EXPECT_EQ(plat::Physics::CapsuleCastMeets(from, top, radius, dir, dist, mask, &hint), got.has_value());
    if (got) {
      EXPECT_EQ(got->collider, sweep->collider);
      EXPECT_EQ(got->distance, sweep->distance);
      ++met;
    }
    const plat::Ray ray{from, dir};
    const float rayDist = n % 7 == 0 ? plat::Physics::kInfinity : dist;
    const auto line = alone([&](plat::Collider* c, const plat::WorldShape& w) -> std::optional<plat::RaycastHit> {
      if (!inMask(c)) return std::nullopt;
      auto t = plat::RayHit(ray, rayDist, w);
      if (!t) return std::nullopt;
      return plat::RaycastHit{c, ray.GetPoint(*t), *t, {}};
    });
    const auto gotRay = plat::Physics::Raycast(ray, rayDist, mask);
    ASSERT_EQ(Name(gotRay), Name(line));
    if (gotRay) {
      EXPECT_EQ(gotRay->collider, line->collider);
      EXPECT_EQ(gotRay->distance, line->distance);
    }
  }
  EXPECT_GT(met, 100);
}

}  // namespace
