// Effect playback: when an effect counts as looping, when it ends and whether its finish callback
// runs, placement under a parent, the one-per-parent variant, HaltAll, the particle queries, and
// the highlight effect that points at a control of the current window.
#include <functional>
#include <map>

#include "PresentationFixture.h"
#include "core/FXManager.h"
#include "core/GoToSingleEffect.h"
#include "core/PresentationDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Particles.h"
#include "platform/widgets/Panel.h"

using plat::ParticleSystem;
using plat::SceneObject;
using plat::Vec3;

namespace {

// Fixture in which a table of small builder functions plays the part of the asset store. A test
// asks the manager for a name, the creation hook looks the name up in kinds, and the matching
// builder adds just the particle systems that decide whether the effect loops or ends.
class FXTest : public PresentationTest {
 protected:
  // The hook installed here reads kinds at the moment of each call, so a test may still add or
  // replace a kind after SetUp has run.
  void SetUp() override {
    PresentationTest::SetUp();
    // Effects made in code, as the asset cache would make them: inactive and without parent.
    kinds["fx_none"] = [](SceneObject*) {};
    kinds["fx_loop"] = [](SceneObject* o) { o->AddComponent<ParticleSystem>()->loop = true; };
    // Emits for 1 s, particles live 0.5 s: the last one dies 1.5 s after the start.
    kinds["fx_once"] = [](SceneObject* o) { Once(o->AddComponent<ParticleSystem>()); };
    // A non-looping root with a looping grandchild: the whole effect loops.
    kinds["fx_mixed"] = [](SceneObject* o) {
      Once(o->AddComponent<ParticleSystem>());
      SceneObject* c = SceneObject::Create("child", o);
      SceneObject::Create("grandchild", c)->AddComponent<ParticleSystem>()->loop = true;
    };
    // A name missing from kinds yields nullptr, which the missing-asset test relies on. The active
    // flag is applied before the builder runs, so for an inactive request the particle systems are
    // added to an object that is already switched off.
    ResDelegate::createObject = [this](const std::string& name, bool active, SceneObject* parent) -> SceneObject* {
      auto it = kinds.find(name);
      if (it == kinds.end()) return nullptr;
      SceneObject* o = SceneObject::Create(name, parent);
      o->SetActive(active);
      it->second(o);
      return o;
    };
    fx = SceneObject::Create("FXManager")->AddComponent<FXManager>();
  }

  // Emission time plus particle lifetime gives 1.0 + 0.5 = 1.5 s, which is 45 frames at the 30
  // frames per second the step counts below assume.
  static void Once(ParticleSystem* p) {
    p->loop = false;
    p->duration = 1.0f;
    p->startLifetime = 0.5f;
  }

  std::map<std::string, std::function<void(SceneObject*)>> kinds;
  FXManager* fx = nullptr;
};

TEST_F(FXTest, AnEffectEndsByItselfOnlyWhenNothingLoopsAndItsLastParticleDied) {
  struct Case {
    const char* name;
    bool endsBySelf;
  };
  // fx_none has no particle system at all, and it must stay: having no particles is not the same
  // as having finished. fx_mixed shows that one looping system deep in the tree keeps the whole
  // effect alive, although its root stops after 1.5 s.
  const Case cases[] = {{"fx_none", false}, {"fx_loop", false}, {"fx_mixed", false}, {"fx_once", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int finished = 0;
    // The LiveRef turns false once the object is destroyed, so the effect can be tested after its
    // end without touching a dead pointer.
    plat::LiveRef<SceneObject> e = fx->PlayWorld(c.name, {1, 2, 3}, nullptr, [&] { ++finished; });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->activeSelf());
    EXPECT_EQ(e->position(), (Vec3{1, 2, 3}));
    // 1.4 s: even the one-shot effect still has particles.
    Step(42);
    EXPECT_TRUE(e);
    EXPECT_EQ(finished, 0);
    // 42 + 10 frames are about 1.73 s, past the 1.5 s at which the one-shot effect loses its last
    // particle.
    Step(10);
    EXPECT_EQ(static_cast<bool>(e), !c.endsBySelf);
    EXPECT_EQ(finished, c.endsBySelf ? 1 : 0);
    // Ten more seconds show that the remaining effects have no hidden time limit, and that an
    // effect already ended stays gone.
    Step(300);
    EXPECT_EQ(static_cast<bool>(e), !c.endsBySelf);
    // A looping effect ends when it is switched off, with its finish callback.
    if (e) {
      e->SetActive(false);
      // The switch-off is noticed by a later frame rather than inside SetActive, hence the steps
      // before the check. A count of exactly 1 also rules out a second callback.
      Step(2);
      EXPECT_FALSE(e);
      EXPECT_EQ(finished, 1);
    }
  }
}

// Two ways to end that differ in the callback: an end the manager brings about through the
// predicate reports a finish, while an object destroyed from outside disappears silently.
TEST_F(FXTest, TheHaltPredicateEndsAnEffectAndDestructionBySomeoneElseSkipsTheCallback) {
  bool halt = false;
  int finished = 0;
  // The predicate captures halt by reference and is polled while the effect runs, so setting the
  // variable later is enough to end it. fx_none is used because nothing else would end it.
  plat::LiveRef<SceneObject> e = fx->PlayWorld("fx_none", Vec3::Zero(), [&] { return halt; }, [&] { ++finished; });
  Step(5);
  halt = true;
  Step(2);
  EXPECT_FALSE(e);
  EXPECT_EQ(finished, 1);

  plat::LiveRef<SceneObject> other = fx->PlayWorld("fx_loop", Vec3::Zero(), nullptr, [&] { ++finished; });
  Step(2);
  plat::Destroy(other.get());
  Step(3);
  EXPECT_FALSE(other);
  // The count still stands at 1 from the first effect; a callback for the destroyed one would have
  // made it 2.
  EXPECT_EQ(finished, 1);
}

TEST_F(FXTest, AMissingAssetIsLoggedAndGivesNoEffect) {
  EXPECT_EQ(fx->PlayLocal("fx_nothing", nullptr, nullptr, nullptr), nullptr);
  EXPECT_TRUE(log().Contains("no fx with name fx_nothing"));
  // A failed creation must leave no entry behind, or the manager would go on tracking an effect
  // that does not exist.
  EXPECT_TRUE(fx->cache.empty());
}

TEST_F(FXTest, LocalEffectsSitUnderTheirParentAndEndWithIt) {
  SceneObject* parent = SceneObject::Create("unit");
  parent->SetPosition({5, 0, 5});
  // With the parent at height 0 and scale 2, the local offset of 1 ends up at world height 0 + 2 *
  // 1 = 2, which is checked below.
  parent->SetLocalScale({2, 2, 2});
  std::vector<ParticleSystem*> seen;
  // Starts as true so that a start callback that never ran, or ran after the effect was switched
  // on, fails the check for false.
  bool activeAtStart = true;
  int finished = 0;
  SceneObject* e = fx->PlayLocal(
      "fx_mixed", parent, Vec3{0, 1, 0}, plat::Quat::Identity(),
      [&](SceneObject* o, const std::vector<ParticleSystem*>& ps) {
        seen = ps;
        activeAtStart = o->activeSelf();
      },
      nullptr, [&] { ++finished; });
  ASSERT_NE(e, nullptr);
  // The start callback sees the systems, root first then depth first, before the effect shows.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]->sceneObject(), e);
  EXPECT_EQ(seen[1]->sceneObject()->name(), "grandchild");
  EXPECT_FALSE(activeAtStart);
  EXPECT_EQ(e->parent(), parent);
  EXPECT_EQ(e->localPosition(), (Vec3{0, 1, 0}));
  EXPECT_NEAR(e->position().y, 2.0f, 1e-5f);
  // The effect's world scale (one) is kept as its local scale.
  EXPECT_EQ(e->localScale(), (Vec3{1, 1, 1}));

  plat::LiveRef<SceneObject> ref = e;
  Step(5);
  // Only the parent is switched off, yet the looping effect under it ends and reports its finish.
  parent->SetActive(false);
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(finished, 1);
}

// A second request for the same name under the same parent still returns an object, but that
// object is gone a frame later without its finish callback, and the first effect plays on
// undisturbed.
TEST_F(FXTest, TheNoPreemptVariantKeepsOneEffectPerParentAndIgnoresTheParentsSwitch) {
  SceneObject* parent = SceneObject::Create("unit");
  int finished = 0;
  plat::LiveRef<SceneObject> first = fx->PlayLocalNoPreempt("fx_loop", parent, nullptr, [&] { ++finished; });
  plat::LiveRef<SceneObject> second = fx->PlayLocalNoPreempt("fx_loop", parent, nullptr, [&] { ++finished; });
  ASSERT_TRUE(second);
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(finished, 0);
  // One entry is left for the two requests, so the rejected effect is not tracked any more.
  EXPECT_EQ(fx->cache.size(), 1u);

  // Another effect name under the same parent is not held back.
  plat::LiveRef<SceneObject> shield = fx->PlayLocalNoPreempt("fx_none", parent, nullptr, nullptr);
  Step();
  EXPECT_TRUE(shield);

  // Unlike PlayLocal, this variant survives its parent being switched off; only the effect's own
  // switch ends it. The final count is 1, so the rejected second effect never reported either.
  parent->SetActive(false);
  Step(5);
  EXPECT_TRUE(first);
  first->SetActive(false);
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(finished, 1);
}

TEST_F(FXTest, HaltAllRemovesEveryEffectWithoutFinishCallbacks) {
  int finished = 0;
  std::vector<plat::LiveRef<SceneObject>> effects;
  // One effect of each sort: without particles, looping, and ending by itself.
  for (const char* n : {"fx_none", "fx_loop", "fx_once"})
    effects.emplace_back(fx->PlayWorld(n, Vec3::Zero(), nullptr, [&] { ++finished; }));
  Step(3);
  EXPECT_EQ(fx->cache.size(), 3u);
  fx->HaltAll();
  EXPECT_TRUE(fx->cache.empty());
  // The cache empties at once, but the objects are checked after frames have passed. 60 frames are
  // 2 s, longer than the 1.5 s of fx_once, so a late finish callback would show up here.
  Step(60);
  for (auto& e : effects) { EXPECT_FALSE(e); }
  EXPECT_EQ(finished, 0);
}

TEST_F(FXTest, ParticleQueriesOverListsAndTransforms) {
  SceneObject* root = SceneObject::Create("fx");
  SceneObject* holder = SceneObject::Create("holder", root);
  auto* a = SceneObject::Create("a", holder)->AddComponent<ParticleSystem>();
  Once(a);
  auto* b = SceneObject::Create("b", root)->AddComponent<ParticleSystem>();
  Once(b);
  std::vector<ParticleSystem*> ps;
  FXManager::GetAllParticleSystem(root, ps);
  // The order is depth first: a sits under holder, the first child of root, and so comes before b
  // although it lies deeper.
  EXPECT_EQ(ps, (std::vector<ParticleSystem*>{a, b}));
  EXPECT_FALSE(FXManager::IsLoop(ps));
  EXPECT_TRUE(FXManager::IsPlaying(ps));
  // A transform without a system of its own asks its children.
  EXPECT_TRUE(FXManager::IsPlaying(root));
  FXManager::Stop(ps);
  // Stopping ends the emission but lets living particles run out. They last at most 0.5 s, or 15
  // frames, so after 20 frames nothing is left to count as playing.
  Step(20);
  EXPECT_FALSE(FXManager::IsPlaying(ps));
  EXPECT_FALSE(FXManager::IsPlaying(root));
  // One looping system is enough to make the whole list count as looping.
  b->loop = true;
  EXPECT_TRUE(FXManager::IsLoop(ps));

  EXPECT_FALSE(FXManager::IsPlaying(static_cast<SceneObject*>(nullptr)));
  EXPECT_TRUE(log().Contains("Transform fx  is null."));
}

}  // namespace

namespace {

// Builds the highlight effect and, apart from it, a window with the control btn/ok to point at.
// The hooks hand out that window and a fixed depth, so a test can follow position, layer and depth
// from the control to the effect.
class GoToEffectTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    SceneObject* root = SceneObject::Create("GoToSingleEffect");
    SceneObject* panel = SceneObject::Create("fxPanel", root);
    panel->AddComponent<plat::ui::Panel>();
    // The effect waits switched off until it is shown.
    SceneObject* fxObj = SceneObject::Create("fx", panel);
    fxObj->SetActive(false);
    fxObj->AddComponent<ParticleSystem>()->playOnAwake = false;
    SceneObject::Create("spark", fxObj)->AddComponent<ParticleSystem>()->playOnAwake = false;
    // Added after the panel and the fx object exist below root; the first test expects _panel and
    // _fx to be set without a frame in between.
    effect = root->AddComponent<GoToSingleEffect>();
    window = SceneObject::Create("ui_win_main");
    SceneObject* btn = SceneObject::Create("btn", window);
    target = SceneObject::Create("ok", btn);
    // A layer other than the default 0, so that copying it to the panel and the particles can be
    // seen.
    target->SetLayer(5);
    target->SetPosition({120, -40, 0});
    PresentationDelegate::currentWindow = [this] { return window; };
    PresentationDelegate::depthOffset = [] { return 200; };
  }
  GoToSingleEffect* effect = nullptr;
  SceneObject* window = nullptr;
  SceneObject* target = nullptr;
};

TEST_F(GoToEffectTest, ShowPointsAtAControlOfTheCurrentWindowOneFrameLater) {
  ASSERT_TRUE(effect->_panel);
  ASSERT_TRUE(effect->_fx);
  effect->Show("ui_win_main", "btn/ok");
  // Show only records the request; the control is looked up and the effect placed in the next
  // frame.
  EXPECT_FALSE(effect->isPlaying());
  Step();
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->_fx->position(), (Vec3{120, -40, 0}));
  // The depth builds on the hook's 200: 200 + 84 = 284.
  EXPECT_EQ(effect->_panel->depth, 284);
  EXPECT_EQ(effect->_panel->sceneObject()->layer(), 5);
  // The layer must reach the children of the effect too, here the spark object, not only the
  // panel.
  EXPECT_EQ(effect->_fx->children()[0]->layer(), 5);
  effect->Hide();
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(GoToEffectTest, AnotherWindowAMissingControlOrAnEmptyNameShowNothing) {
  // Each row spoils one thing: a window that is not the current one, a path that leads nowhere, an
  // empty window name, an empty path.
  const std::pair<const char*, const char*> cases[] = {
      {"ui_win_bag", "btn/ok"}, {"ui_win_main", "btn/cancel"}, {"", "btn/ok"}, {"ui_win_main", ""}};
  for (auto [windowName, path] : cases) {
    SCOPED_TRACE(std::string(windowName) + " " + path);
    effect->Show(windowName, path);
    Step(2);
    EXPECT_FALSE(effect->isPlaying());
    // A depth still at 0 shows that the panel was not touched, not merely that nothing plays.
    EXPECT_EQ(effect->_panel->depth, 0);
  }
  // With no hook set there is no current window to ask for, and Show must accept that as well.
  PresentationDelegate::currentWindow = nullptr;
  effect->Show("ui_win_main", "btn/ok");
  Step(2);
  EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
