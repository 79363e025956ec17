/*
 * Checks the two kinds of singleton and the cached component lookups. A component singleton is
 * registered when it is added to an object and released when that object is destroyed at the end
 * of a frame; a scriptable one is created by the first request for it. Probe classes count how
 * often their hooks and constructors run, and the tests compare those counts with the instance
 * that is handed out.
 */
#include <gtest/gtest.h>

#include "core/BehaviourBase.h"
#include "core/EngineCompatHelper.h"
#include "core/Singleton.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;

// (not named after a real singleton: the real classes live in the core library)
class SingletonProbe : public SingletonBehaviour<SingletonProbe> {
 public:
  int awakened = 0;

 protected:
  void AfterAwake() override { ++awakened; }
};

// (not named after a real singleton: the real PrefHelper lives in the core library)
class ScriptableProbe : public SingletonScriptable<ScriptableProbe> {
 public:
  // Static, so it counts over the whole process; tests have to compare it with an earlier reading.
  static inline int constructed = 0;
  int afterCreate = 0;
  ScriptableProbe() { ++constructed; }

 protected:
  void AfterCreate() override { ++afterCreate; }
};

namespace {

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstComponentStaysTheInstanceAndADuplicateIsLogged) {
  auto* first = plat::SceneObject::Create("a")->AddComponent<SingletonProbe>();
  EXPECT_EQ(SingletonProbe::instance(), first);
  EXPECT_EQ(first->awakened, 1);
  EXPECT_TRUE(first->sceneObject()->keptAcrossScenes());
  EXPECT_FALSE(log().Contains("Multi objects"));

  auto* second = plat::SceneObject::Create("b")->AddComponent<SingletonProbe>();
  EXPECT_EQ(SingletonProbe::instance(), first);
  // The duplicate is not removed, and its hook still runs. Only the registered instance is
  // protected.
  EXPECT_EQ(second->awakened, 1);
  auto lines = log().lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, "Multi objects of singleton behaviour type SingletonProbe has been created.Count:2");
  EXPECT_EQ(lines.back().severity, plat::LogSeverity::Error);
}

TEST_F(SingletonTest, ANewComponentTakesOverOnceTheOldObjectIsDestroyed) {
  auto* first = plat::SceneObject::Create("a")->AddComponent<SingletonProbe>();
  plat::Destroy(first->sceneObject());
  // Destruction is deferred, so a replacement added before Step would still meet the old instance
  // and count as a duplicate.
  EXPECT_EQ(SingletonProbe::instance(), first);  // until the end of the frame
  Step();
  EXPECT_EQ(SingletonProbe::instance(), nullptr);
  auto* next = plat::SceneObject::Create("b")->AddComponent<SingletonProbe>();
  EXPECT_EQ(SingletonProbe::instance(), next);
  EXPECT_FALSE(log().Contains("Multi objects"));
}

TEST_F(SingletonTest, ScriptableSingletonIsCreatedOnceOnFirstUse) {
  int before = ScriptableProbe::constructed;
  // HasInstance asks without creating anything, so it has to come before the first instance()
  // call.
  EXPECT_FALSE(ScriptableProbe::HasInstance());
  ScriptableProbe* a = ScriptableProbe::instance();
  ScriptableProbe* b = ScriptableProbe::instance();
  ScriptableProbe::Init();
  EXPECT_EQ(a, b);
  EXPECT_EQ(ScriptableProbe::constructed, before + 1);
  // The later requests and Init neither build a second object nor run the hook again.
  EXPECT_EQ(a->afterCreate, 1);
}

class Cached : public BehaviourBase {};

TEST_F(SingletonTest, CachedLookupsLookAgainUntilFoundAndForgetDestroyedComponents) {
  auto* obj = plat::SceneObject::Create("o");
  auto* c = obj->AddComponent<Cached>();
  // A miss must not be remembered, or the camera added next would never be found.
  EXPECT_EQ(c->camera(), nullptr);
  EXPECT_EQ(c->camera(), nullptr);
  auto* cam = obj->AddComponent<plat::Camera>();
  EXPECT_EQ(c->camera(), cam);
  plat::Destroy(cam);
  Step();
  // A found component is remembered only while it lives; after its destruction the lookup starts
  // afresh.
  EXPECT_EQ(c->camera(), nullptr);
  auto* cam2 = obj->AddComponent<plat::Camera>();
  EXPECT_EQ(c->camera(), cam2);

  cam2->orthographic = true;
  EXPECT_TRUE(EngineCompatHelper::OrthoGraphic(EngineCompatHelper::GetCamera(obj)));
  EXPECT_EQ(EngineCompatHelper::GetLight(c), nullptr);
  // The cast selects the overload for objects, since a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(EngineCompatHelper::GetCollider(static_cast<plat::SceneObject*>(nullptr)), nullptr);
}

}  // namespace
