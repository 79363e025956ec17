// The flat main city over the booted client: the main-city scene loader makes the sample
// "MainBackground" in its flat mode, the background takes its pictures and effects from the
// configuration once, and shows or hides itself with its own camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/InitCamera.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "hub/NimblyMainBackground.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Texture.h"
#include "ui/UI3DFX.h"

namespace {

// Tests here swap static delegates for their own lambdas, so the fixture keeps the originals and
// puts them back after each test.
class NimblyMainBackgroundTest : public HubTest {
 protected:
  // The background is reached through a static instance. One left from an earlier test would
  // satisfy the wait in Show before the loader had made anything.
  void SetUp() override {
    HubTest::SetUp();
    NimblyMainBackground::ResetInstance();
  }
  // An empty saved function means the test never replaced that delegate, so it is left alone. The
  // effect lambda captures this fixture and must not stay installed once the fixture is gone.
  void TearDown() override {
    if (savedConfig) ResDelegate::loadConfig = savedConfig;
    if (savedFx) SysDelegate::playLocalFx = savedFx;
    NimblyMainBackground::ResetInstance();
    HubTest::TearDown();
  }
  // Boots and records the effects the effect player is asked for.
  bool BootAndWatchEffects() {
    if (!Boot()) return false;
    savedFx = SysDelegate::playLocalFx.function();
    // The lambda keeps its own copy of the real player and passes each call on, so effects still
    // start as usual while their names are recorded. With no real player it returns an empty
    // reference.
    auto real = savedFx;
    SysDelegate::playLocalFx = [this, real](const std::string& name, plat::SceneObject* parent, auto onStart,
                                            auto halt, auto onFinish) {
      played.push_back(name);
      return real ? real(name, parent, std::move(onStart), std::move(halt), std::move(onFinish))
                  : plat::LiveRef<plat::SceneObject>();
    };
    return true;
  }
  // The loader in its flat mode shows or hides the background; true once it exists.
  bool Show(bool show) {
    NimblyMainSceneLoader* l = NimblyMainSceneLoader::instance();
    if (!l) return false;
    l->isLoad2dMain = true;
    l->ShowScene(show);
    // Waits only for the instance to exist. On later calls that already holds, so a true result
    // says nothing about whether the layers or the camera have changed; the tests check those
    // themselves.
    return StepUntil([] { return NimblyMainBackground::instance() != nullptr; });
  }
  bool Played(const std::string& name) const {
    return std::find(played.begin(), played.end(), name) != played.end();
  }
  // Checks the object itself and its descendants; a single one on another layer makes the result
  // false for good.
  static bool AllOnLayer(plat::SceneObject* o, int layer) {
    bool all = o->layer() == layer;
    o->ForEachDescendant([&](plat::SceneObject* c) { all = all && c->layer() == layer; });
    return all;
  }
  // Looks the camera up by its scene name, which differs from the background object's
  // "MainBackground" in case.
  plat::SceneObject* Camera() const { return plat::Engine::Current().scene().FindObject("mainbackground"); }

  std::function<std::shared_ptr<const ConfigDict>()> savedConfig;
  std::function<SysDelegate::PlayFxLocal> savedFx;
  std::vector<std::string> played;
};

TEST_F(NimblyMainBackgroundTest, TheSceneLoaderShowsAndHidesTheFlatCityWithItsCameraAndFires) {
  ASSERT_TRUE(BootAndWatchEffects());
  ASSERT_TRUE(Show(true));
  NimblyMainBackground* bg = NimblyMainBackground::instance();
  plat::SceneObject* o = bg->sceneObject();
  EXPECT_EQ(o->name(), "MainBackground");
  ASSERT_TRUE(bg->window && bg->back1 && bg->back2 && bg->back3 && bg->fx2 && bg->fx3);
  // The first effect slot stays unset, which is why only two fires are expected below.
  EXPECT_FALSE(bg->fx1);
  EXPECT_TRUE(bg->loaded);
  // The sample configuration names the two fires.
  EXPECT_EQ(bg->fx2->fxName, "fx_ui_lwc01_fire01");
  EXPECT_EQ(bg->fx3->fxName, "fx_ui_lwc01_fire02");

  plat::SceneObject* camObj = Camera();
  ASSERT_TRUE(camObj);
  EXPECT_EQ(camObj, bg->cfwCam.get());
  auto* cam = camObj->GetComponent<plat::Camera>();
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(cam->depth, -2);
  // With an orthographic camera the range from -10000 to 10000 takes in objects behind the camera
  // position as well as in front of it.
  EXPECT_EQ(cam->nearClipPlane, -10000);
  EXPECT_EQ(cam->farClipPlane, 10000);
  EXPECT_TRUE(cam->orthographic);
  // The mask is built from the background's own layer, so moving the objects to NoShow takes them
  // out of this camera's view while they stay active.
  EXPECT_EQ(cam->cullingMask, LayerManager::GetLayerMask(LayerManager::mainBackground));
  EXPECT_TRUE(camObj->GetComponent<InitCamera>());

  EXPECT_TRUE(camObj->activeSelf());
  EXPECT_TRUE(AllOnLayer(o, LayerManager::mainBackground));
  EXPECT_TRUE(StepUntil([&] { return Played("fx_ui_lwc01_fire01") && Played("fx_ui_lwc01_fire02"); }));

  // Hidden: off its layer, fires stopped, camera off; the object itself stays active.
  Show(false);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(AllOnLayer(o, LayerManager::NoShow));
  EXPECT_FALSE(camObj->activeSelf());
  EXPECT_TRUE(bg->fx2->isStop && bg->fx3->isStop);
  EXPECT_FALSE(bg->fx2->isPlayed || bg->fx3->isPlayed);

  // Shown again: the same background, both fires again and the camera back.
  Step(5);
  // Without this the names recorded at the first showing would satisfy the wait below even if no
  // fire started again.
  played.clear();
  Show(true);
  EXPECT_EQ(NimblyMainBackground::instance(), bg);
  EXPECT_TRUE(camObj->activeSelf());
  EXPECT_TRUE(AllOnLayer(o, LayerManager::mainBackground));
  EXPECT_TRUE(StepUntil([&] { return Played("fx_ui_lwc01_fire01") && Played("fx_ui_lwc01_fire02"); }));

  // Unlike hiding through the loader, this switches the object itself off.
  bg->DoDeactive();
  EXPECT_FALSE(o->activeSelf());
}

// Defaults apply key by key: the second case names only the third effect, so fx2 still gets
// fx_ui_lwc01_fire01 while fx3 becomes fx_rain. Neither case names a second picture, so back2 is
// expected empty in both.
TEST_F(NimblyMainBackgroundTest, TheConfigurationIsReadOnceWithItsDefaults) {
  ASSERT_TRUE(Boot());
  // Taken before the loop installs its first replacement, so that TearDown restores the real
  // loader and not a case's lambda.
  savedConfig = ResDelegate::loadConfig.function();
  struct Case {
    const char* what;
    ConfigDict config;
    std::string back1, back3, fx2, fx3;
  };
  const std::vector<Case> cases = {
      {"no keys: empty pictures, the default fires", {}, "", "", "fx_ui_lwc01_fire01", "fx_ui_lwc01_fire02"},
      {"keys given",
       {{"MainBack_back1", plat::Value("city_back1")},
        {"MainBack_back3", plat::Value("city_back3")},
        {"MainBack_fx3", plat::Value("fx_rain")}},
       "city_back1", "city_back3", "fx_ui_lwc01_fire01", "fx_rain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The delegate hands out this same dictionary, so the change made to it further down is what
    // any later read would see.
    auto dict = std::make_shared<ConfigDict>(c.config);
    ResDelegate::loadConfig = [dict] { return std::shared_ptr<const ConfigDict>(dict); };
    // Because a background applies its configuration once, each case needs a new one. The camera
    // is destroyed first, while it can still be reached through the old background; then a step
    // runs and the instance is reset, so that Show waits for the new object.
    if (NimblyMainBackground* old = NimblyMainBackground::instance()) {
      plat::Destroy(old->cfwCam.get());
      plat::Destroy(old->sceneObject());
      Step();
      NimblyMainBackground::ResetInstance();
    }
    ASSERT_TRUE(Show(true));
    NimblyMainBackground* bg = NimblyMainBackground::instance();
    EXPECT_EQ(bg->back1->textureName(), c.back1);
    EXPECT_EQ(bg->back2->textureName(), "");
    EXPECT_EQ(bg->back3->textureName(), c.back3);
    EXPECT_EQ(bg->fx2->fxName, c.fx2);
    EXPECT_EQ(bg->fx3->fxName, c.fx3);
    // A later configuration changes nothing: it is applied once.
    (*dict)["MainBack_back1"] = plat::Value("other");
    // Calls the loading step again directly, with the changed dictionary in place: back1 must stay
    // "city_back1" in the second case, and empty in the first, not turn into "other".
    bg->loadResource();
    EXPECT_EQ(bg->back1->textureName(), c.back1);
  }
}

}  // namespace
