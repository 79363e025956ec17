#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Shapes.h"
#include "support/EngineFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Writes "<event> <own object> <- <other object>" for each contact its object receives.
class Recorder : public plat::Component, public plat::TriggerReceiver {
 public:
  explicit Recorder(Texts* out) : out_(out) {}
  void TriggerEnter(plat::Collider* other) override { Note("enter", other); }
  void TriggerStay(plat::Collider* other) override { Note("stay", other); }
  void TriggerExit(plat::Collider* other) override { Note("exit", other); }

 private:
  void Note(const char* what, plat::Collider* other) {
    out_->push_back(std::string(what) + " " + sceneObject()->name() + " <- " +
                    (other ? other->sceneObject()->name() : std::string("(gone)")));
  }
  Texts* out_;
};

// Keeps the contacts its object is in, as (own object, other object) names, from the enters and
// exits it hears; an enter of a pair already held or an exit of one not held is a fault.
class PairKeeper : public plat::Component, public plat::TriggerReceiver {
 public:
  using Pairs = std::set<std::pair<std::string, std::string>>;
  PairKeeper(Pairs* pairs, Texts* faults) : pairs_(pairs), faults_(faults) {}
  void TriggerEnter(plat::Collider* other) override {
    if (!pairs_->insert(Key(other)).second) faults_->push_back("entered twice: " + Key(other).first + " " + Key(other).second);
  }
  void TriggerExit(plat::Collider* other) override {
    if (!pairs_->erase(Key(other))) faults_->push_back("exit without enter: " + Key(other).first + " " + Key(other).second);
  }

 private:
  std::pair<std::string, std::string> Key(plat::Collider* other) const {
    return {sceneObject()->name(), other ? other->sceneObject()->name() : std::string("(gone)")};
  }
  Pairs* pairs_;
  Texts* faults_;
};

int Layer(const char* name) { return plat::Layers::NameToLayer(name); }

// One fixed step per frame.
class PhysicsContactTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock().SetSimulatedFrameSeconds(clock().fixedDeltaTime());
  }
  // A sphere on its own object, with a kinematic body when asked, and a recorder.
  plat::SphereCollider* Sphere(const std::string& name, plat::Vec3 at, float radius, bool trigger, bool body,
                               int layer = 0) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(at);
    o->SetLayer(layer);
    auto* s = o->AddComponent<plat::SphereCollider>();
    s->radius = radius;
    s->isTrigger = trigger;
    if (body) o->AddComponent<plat::Rigidbody>()->isKinematic = true;
    o->AddComponent<Recorder>(&events);
    return s;
  }
  void FixedStep() {
    const uint64_t before = plat::Physics::Stats().steps;
    Step();
    ASSERT_EQ(plat::Physics::Stats().steps, before + 1);
  }
  Texts Take() {
    Texts out;
    out.swap(events);
    return out;
  }
  Texts events;
};

TEST_F(PhysicsContactTest, AWeaponMovedThroughABodyEntersOnceStaysAndExitsOnce) {
  // A unit's hit capsule (a trigger on the small-body layer with a kinematic body) and a weapon
  // box (a trigger on the weapon layer with a kinematic body) swung through it along x.
  plat::SceneObject* body = plat::SceneObject::Create("body");
  body->SetLayer(Layer("SBody1"));
  auto* cap = body->AddComponent<plat::CapsuleCollider>();
  cap->center = {0, 1, 0};
  cap->height = 2;
  cap->radius = 0.5f;
  cap->isTrigger = true;
  body->AddComponent<plat::Rigidbody>()->isKinematic = true;
  body->AddComponent<Recorder>(&events);
  plat::SceneObject* sword = plat::SceneObject::Create("sword");
  sword->SetLayer(Layer("Weapon"));
  auto* box = sword->AddComponent<plat::BoxCollider>();
  box->size = {0.2f, 1, 0.2f};
  box->isTrigger = true;
  sword->AddComponent<plat::Rigidbody>()->isKinematic = true;
  sword->AddComponent<Recorder>(&events);

  int stays = 0;
  for (float x = -3; x <= 3; x += 0.25f) {
    sword->SetPosition({x, 1, 0});
    FixedStep();
    for (const std::string& e : Take()) {
      if (e.rfind("stay", 0) == 0) {
        ++stays;
        continue;
      }
      events.push_back(e);
    }
  }
  EXPECT_EQ(events, (Texts{"enter body <- sword", "enter sword <- body", "exit body <- sword", "exit sword <- body"}));
  EXPECT_GT(stays, 0);
  EXPECT_EQ(stays % 2, 0);  // both sides, each step
}

TEST_F(PhysicsContactTest, EnablingInsideEntersOnTheNextStepAndDisablingOrDestroyingExits) {
  plat::SphereCollider* zone = Sphere("zone", {0, 0, 0}, 2, true, true);
  plat::SphereCollider* probe = Sphere("probe", {0.5f, 0, 0}, 0.25f, false, false);
  probe->SetEnabled(false);
  FixedStep();
  EXPECT_EQ(Take(), Texts{});
  probe->SetEnabled(true);
  EXPECT_EQ(Take(), Texts{});  // nothing until a step ran
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone"}));
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"stay zone <- probe", "stay probe <- zone"}));

  // Disabled: one exit, then nothing; the same for a deactivated object.
  probe->SetEnabled(false);
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"exit zone <- probe", "exit probe <- zone"}));
  FixedStep();
  EXPECT_EQ(Take(), Texts{});
  probe->SetEnabled(true);
  FixedStep();
  Take();
  probe->sceneObject()->SetActive(false);
  FixedStep();
  EXPECT_EQ(Take(), Texts{"exit zone <- probe"});  // the inactive object hears nothing

  // Asked to be destroyed: it leaves at the next step, still readable in that frame. Destroyed
  // before the step: the other side's exit names no collider.
  probe->sceneObject()->SetActive(true);
  FixedStep();
  Take();
  plat::Destroy(probe->sceneObject());
  FixedStep();
  EXPECT_EQ(Take(), Texts{"exit zone <- probe"});
  probe = Sphere("probe2", {0.5f, 0, 0}, 0.25f, false, false);
  FixedStep();
  Take();
  scene().DestroyNow(probe->sceneObject());
  FixedStep();
  EXPECT_EQ(Take(), Texts{"exit zone <- (gone)"});
  FixedStep();
  EXPECT_EQ(Take(), Texts{});
  (void)zone;
}

TEST_F(PhysicsContactTest, AContactNeedsATriggerABodyAndLayersThatMeet) {
  struct Case {
    const char* what;
    bool firstTrigger, secondTrigger;
    bool firstBody;
    bool controller;  // the second is a controller instead of a sphere
    int firstLayer, secondLayer;
    bool contact;
  };
  const int weapon = Layer("Weapon"), sbody = Layer("SBody1"), body = Layer("Body"), body1 = Layer("Body1");
  const Case cases[] = {
      {"trigger with a body", true, false, true, false, 0, 0, true},
      {"two triggers, one body", true, true, true, false, weapon, sbody, true},
      {"no body on either", true, true, false, false, 0, 0, false},
      {"two solids", false, false, true, false, 0, 0, false},
      {"a controller counts as a body", true, false, false, true, body, body, true},
      {"the other camp's body layer is kept apart", true, false, true, true, body1, body, false},
      {"so is every other layer", true, false, true, true, 0, body, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::SphereCollider* a = Sphere("a", {0, 1, 0}, 1, c.firstTrigger, c.firstBody, c.firstLayer);
    plat::SceneObject* bo;
    if (c.controller) {
      bo = plat::SceneObject::Create("b");
      bo->SetLayer(c.secondLayer);
      bo->AddComponent<plat::CharacterController>()->center = {0, 1, 0};
      bo->AddComponent<Recorder>(&events);
    } else {
      bo = Sphere("b", {0.5f, 1, 0}, 1, c.secondTrigger, false, c.secondLayer)->sceneObject();
    }
    FixedStep();
    EXPECT_EQ(Take(), (c.contact ? Texts{"enter a <- b", "enter b <- a"} : Texts{}));
    plat::Destroy(a->sceneObject());
    plat::Destroy(bo);
    Step();
    Take();
  }
}

TEST_F(PhysicsContactTest, ABodyAddedOrTakenAwayLaterStartsOrEndsTheContacts) {
  // Neither object carries a body at first (a skill collider gets its kinematic body after its
  // shape, a unit loses its controller when it dies).
  Sphere("zone", {0, 0, 0}, 2, true, false);
  plat::SphereCollider* probe = Sphere("probe", {0.5f, 0, 0}, 0.25f, false, false);
  plat::SceneObject* p = probe->sceneObject();
  FixedStep();
  EXPECT_EQ(Take(), Texts{});
  auto* body = p->AddComponent<plat::Rigidbody>();
  body->isKinematic = true;
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone"}));
  body->SetEnabled(false);
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"exit zone <- probe", "exit probe <- zone"}));
  body->SetEnabled(true);
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone"}));
  // Off and on again, the shape and the body come back together.
  p->SetActive(false);
  FixedStep();
  p->SetActive(true);
  Take();
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone"}));
  scene().DestroyNow(body);
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"exit zone <- probe", "exit probe <- zone"}));
  // A controller is a body too, also for the other shapes of its object; disabled, it is not.
  auto* cc = p->AddComponent<plat::CharacterController>();
  cc->radius = 0.1f;
  cc->height = 0.2f;
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone", "enter zone <- probe",
                           "enter probe <- zone"}));
  cc->SetEnabled(false);
  FixedStep();
  EXPECT_EQ(Take(), (Texts{"exit zone <- probe", "exit probe <- zone", "exit zone <- probe",
                           "exit probe <- zone"}));
  FixedStep();
  EXPECT_EQ(Take(), Texts{});
}

// A step in which nothing that contacts depend on has changed keeps the pairs it found before,
// without a pair test; any one such change, with nothing moving, is seen by the next step.
TEST_F(PhysicsContactTest, ASettledContactLastsUntilSomethingItDependsOnChanges) {
  using Change = std::function<void(plat::SphereCollider* zone, plat::SphereCollider* probe)>;
  const int body = Layer("Body"), body1 = Layer("Body1");
  const struct {
    const char* what;
    Change change;
  } cases[] = {
      {"the layer matrix keeps the layer apart", [body](auto*, auto*) {
         plat::Physics::Matrix().SetCollides(body, body, false);
       }},
      {"the zone shrinks", [](auto* zone, auto*) { zone->radius = 0.1f; }},
      {"the zone is no longer a trigger", [](auto* zone, auto*) { zone->isTrigger = false; }},
      {"the probe goes over to the other camp's layer",
       [body1](auto*, auto* probe) { probe->sceneObject()->SetLayer(body1); }},
      {"the zone's body is taken away", [](auto* zone, auto*) {
         zone->sceneObject()->template GetComponent<plat::Rigidbody>()->SetEnabled(false);
       }},
  };
  const plat::LayerMatrix project = plat::Physics::Matrix();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1, true, true, body);
    plat::SphereCollider* probe = Sphere("probe", {0.5f, 0, 0}, 0.25f, false, false, body);
    FixedStep();
    EXPECT_EQ(Take(), (Texts{"enter zone <- probe", "enter probe <- zone"}));
    FixedStep();
    const uint64_t pairTests = plat::Physics::Stats().pairTests;
    FixedStep();
    EXPECT_EQ(plat::Physics::Stats().pairTests, pairTests);
    EXPECT_EQ(Take(), (Texts{"stay zone <- probe", "stay probe <- zone", "stay zone <- probe", "stay probe <- zone"}));
    c.change(zone, probe);
    FixedStep();
    EXPECT_EQ(Take(), (Texts{"exit zone <- probe", "exit probe <- zone"}));
    plat::Destroy(zone->sceneObject());
    plat::Destroy(probe->sceneObject());
    Step();
    Take();
    plat::Physics::Matrix() = project;
  }
}

TEST_F(PhysicsContactTest, ManyEntersOfOneStepComeInTheOrderTheShapesWereMade) {
  // The shapes are made in one order, spread over the grid in another and enabled in a third:
  // the contacts come in the order they were made, and the same on a second run.
  auto run = [&] {
    plat::SphereCollider* zone = Sphere("zone", {0, 0, 0}, 30, true, true);
    std::vector<plat::SphereCollider*> shapes;
    for (int i = 0; i < 100; ++i) {
      const float angle = static_cast<float>((i * 37) % 100) * 0.0628f;
      const float r = static_cast<float>((i * 53) % 100) * 0.2f;
      shapes.push_back(Sphere("s" + std::to_string(i), {r * std::cos(angle), 0, r * std::sin(angle)}, 0.3f, false, false));
      shapes.back()->SetEnabled(false);
    }
    for (int i = 99; i >= 0; --i) shapes[static_cast<size_t>(i)]->SetEnabled(true);
    FixedStep();
    Texts zoneHeard;
    for (const std::string& e : Take())
      if (e.rfind("enter zone", 0) == 0) zoneHeard.push_back(e);
    plat::Destroy(zone->sceneObject());
    for (auto* s : shapes) plat::Destroy(s->sceneObject());
    Step();
    Take();
    return zoneHeard;
  };
  const Texts first = run();
  ASSERT_EQ(first.size(), 100u);
  for (size_t i = 0; i < first.size(); ++i) { EXPECT_EQ(first[i], "enter zone <- s" + std::to_string(i)); }
  EXPECT_EQ(run(), first);
}

// An object with nothing to call on a lasting contact is passed over on its later steps, so
// whatever may start to receive on it must be heard on the next step.
TEST_F(PhysicsContactTest, ALastingContactReachesWhatStartsToReceiveOnItsObjectLater) {
  plat::SceneObject* zone = plat::SceneObject::Create("zone");
  auto* field = zone->AddComponent<plat::SphereCollider>();
  field->radius = 2;
  field->isTrigger = true;
  zone->AddComponent<plat::Rigidbody>()->isKinematic = true;
  plat::SceneObject* o = plat::SceneObject::Create("quiet");
  o->AddComponent<plat::SphereCollider>();
  auto* plain = o->AddComponent<plat::Component>();
  Recorder* recorder = nullptr;
  int heard = 0;
  struct Step {
    const char* change;
    std::function<void()> make;
    Texts events;
    int heard;
  };
  const Step steps[] = {
      {"nothing receives", [] {}, {}, 0},
      {"still nothing", [] {}, {}, 0},
      {"a receiver is added", [&] { recorder = o->AddComponent<Recorder>(&events); }, {"stay quiet <- zone"}, 0},
      {"the receiver is disabled", [&] { recorder->SetEnabled(false); }, {}, 0},
      {"the receiver is enabled again", [&] { recorder->SetEnabled(true); }, {"stay quiet <- zone"}, 0},
      {"the receiver is disabled again", [&] { recorder->SetEnabled(false); }, {}, 0},
      {"a plain component registers a handler",
       [&] { plain->RegisterMessage("OnTriggerStay", [&](const plat::Value&) { ++heard; }); }, {}, 1},
      {"the handler hears every step", [] {}, {}, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    FixedStep();
    EXPECT_EQ(Take(), step.events);
    EXPECT_EQ(heard, step.heard);
  }
}

TEST_F(PhysicsContactTest, MessageHandlersHearTheOtherCollider) {
  Sphere("zone", {0, 0, 0}, 2, true, true);
  plat::SceneObject* o = plat::SceneObject::Create("listener");
  o->AddComponent<plat::SphereCollider>();
  auto* c = o->AddComponent<plat::Component>();
  Texts heard;
  c->RegisterMessage("OnTriggerEnter", [&](const plat::Value& v) {
    auto* other = v.AsEngine<plat::Collider>();
    heard.push_back(other ? other->sceneObject()->name() : "-");
  });
  FixedStep();
  FixedStep();
  EXPECT_EQ(heard, Texts{"zone"});
  // A disabled component hears nothing.
  c->SetEnabled(false);
  o->GetComponent<plat::SphereCollider>()->SetEnabled(false);
  FixedStep();
  o->GetComponent<plat::SphereCollider>()->SetEnabled(true);
  FixedStep();
  EXPECT_EQ(heard, Texts{"zone"});
}

// The contact step finds again only the pairs of shapes that changed since its last search. On a
// crowd where a few shapes or many change between steps (moves, sizes, trigger flags, layers,
// bodies and colliders turned off and on, the layer matrix), the contacts heard after every step
// must be those that testing every pair in turn finds.
TEST_F(PhysicsContactTest, TheContactsOfAChangingCrowdAreThoseOfEveryPairTestedInTurn) {
  uint32_t seed = 777;
  auto rnd = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto pick = [&](size_t n) { return std::min(n - 1, static_cast<size_t>(rnd(0, static_cast<float>(n)))); };
  const int layers[] = {Layer("Body"), Layer("Body1"), Layer("SBody"), Layer("Default")};
  PairKeeper::Pairs heard;
  Texts faults;
  struct Shape {
    plat::SceneObject* object;
    plat::Collider* collider;
    plat::Rigidbody* body;  // null on a controller, which is a body of its own
  };
  std::vector<Shape> crowd;
  for (int i = 0; i < 90; ++i) {
    plat::SceneObject* o = plat::SceneObject::Create("s" + std::to_string(i));
    o->SetPosition({rnd(-12, 12), rnd(0, 1), rnd(-12, 12)});
    o->SetLayer(layers[pick(4)]);
    Shape sh{o, nullptr, nullptr};
    const size_t kind = i < 4 ? 4 : pick(4);
    if (kind == 0) {
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->radius = rnd(0.2f, 0.7f);
      c->height = rnd(0.5f, 3);
      sh.collider = c;
    } else if (kind == 1) {
      o->SetLocalEulerAngles({0, rnd(0, 90), 0});
      auto* b = o->AddComponent<plat::BoxCollider>();
      b->size = {rnd(0.2f, 2), rnd(0.2f, 2), rnd(0.2f, 2)};
      sh.collider = b;
    } else if (kind == 2) {
      sh.collider = o->AddComponent<plat::CharacterController>();
    } else {
      auto* sp = o->AddComponent<plat::SphereCollider>();
      sp->radius = kind == 4 ? 9.0f : rnd(0.1f, 0.9f);  // the first four cover too many cells for the grid
      sh.collider = sp;
    }
    sh.collider->isTrigger = kind == 4 || (kind != 2 && rnd(0, 1) < 0.5f);
    if (kind != 2) {
      sh.body = o->AddComponent<plat::Rigidbody>();
      sh.body->isKinematic = true;
      sh.body->SetEnabled(kind == 4 || rnd(0, 1) < 0.4f);
    }
    if (kind == 4) o->SetLayer(layers[3]);
    o->AddComponent<PairKeeper>(&heard, &faults);
    crowd.push_back(sh);
  }
  auto change = [&](Shape& sh) {
    switch (pick(8)) {
      case 0: sh.object->SetPosition(sh.object->position() + plat::Vec3{rnd(-0.3f, 0.3f), 0, rnd(-0.3f, 0.3f)}); break;
      case 1: sh.object->SetPosition({rnd(-12, 12), rnd(0, 1), rnd(-12, 12)}); break;
      case 2:
        if (auto* sp = dynamic_cast<plat::SphereCollider*>(sh.collider)) sp->radius = rnd(0.1f, 1.5f);
        else sh.object->SetLocalScale(plat::Vec3::One() * rnd(0.5f, 1.5f));
        break;
      case 3:
        if (!dynamic_cast<plat::CharacterController*>(sh.collider)) sh.collider->isTrigger = !sh.collider->isTrigger;
        break;
      case 4: sh.object->SetLayer(layers[pick(4)]); break;
      case 5: sh.collider->SetEnabled(!sh.collider->enabled()); break;
      case 6:
        if (sh.body) sh.body->SetEnabled(!sh.body->enabled());
        break;
      default: sh.object->SetLocalEulerAngles({0, rnd(0, 90), 0}); break;
    }
  };
  auto everyPair = [&] {
    PairKeeper::Pairs want;
    auto bodied = [](const plat::SceneObject* o) {
      for (const auto& c : o->components())
        if (c->isActiveAndEnabled() &&
            (dynamic_cast<plat::Rigidbody*>(c.get()) || dynamic_cast<plat::CharacterController*>(c.get())))
          return true;
      return false;
    };
    for (size_t i = 0; i < crowd.size(); ++i)
      for (size_t j = i + 1; j < crowd.size(); ++j) {
        const Shape &a = crowd[i], &b = crowd[j];
        plat::WorldShape wa, wb;
        if (!a.collider->isActiveAndEnabled() || !b.collider->isActiveAndEnabled()) continue;
        if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
        if (!bodied(a.object) && !bodied(b.object)) continue;
        if (!plat::Physics::Matrix().Collides(a.object->layer(), b.object->layer())) continue;
        if (!a.collider->GetWorldShape(wa) || !b.collider->GetWorldShape(wb)) continue;
        if (!wa.bounds().Intersects(wb.bounds()) || !plat::Overlaps(wa, wb)) continue;
        want.insert({a.object->name(), b.object->name()});
        want.insert({b.object->name(), a.object->name()});
      }
    return want;
  };
  const plat::LayerMatrix project = plat::Physics::Matrix();
  size_t most = 0;
  for (int step = 0; step < 240; ++step) {
    SCOPED_TRACE(step);
    // Mostly a few shapes change; now and then most of them, or the layer matrix.
    const size_t n = step % 23 == 11 ? 70 : 1 + pick(6);
    for (size_t k = 0; k < n; ++k) change(crowd[pick(crowd.size())]);
    if (step % 7 == 3)  // two of the large ones at once, which mostly stay in contact
      for (size_t k = 0; k < 2; ++k)
        crowd[k].object->SetPosition(crowd[k].object->position() + plat::Vec3{rnd(-0.5f, 0.5f), 0, rnd(-0.5f, 0.5f)});
    if (step % 37 == 20) plat::Physics::Matrix().SetCollides(layers[0], layers[1], step % 2 == 0);
    FixedStep();
    ASSERT_EQ(faults, Texts{});
    ASSERT_EQ(heard, everyPair());
    most = std::max(most, heard.size());
  }
  EXPECT_GT(most, 40u);
  plat::Physics::Matrix() = project;
}

}  // namespace
