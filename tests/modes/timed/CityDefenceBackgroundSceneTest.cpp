// The city-defence window's background over the sample content, opened by name against the sample
// server with the scene-type settings shaped in the configuration: the scene of each kind cached in
// the window's group and shown (lightmaps left out when they are switched off), the effect area
// with its background texture and layers and the window effect, the general (configured, random
// among those the player may be shown, standing, or nobody) loaded with its actions and moved to
// its place, its idle cycle, and the release when the window hides, comes back and closes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CityDefenceFixture.h"
#include "battle/AnimationBehaviour.h"
#include "core/LayerManager.h"
#include "core/QualityManager.h"
#include "modes/timed/ShouchengBackground.h"
#include "modes/timed/TimedSteps.h"
#include "modes/timed/hubaoNimblyUIManager.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Texture.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UI3dSceneCache.h"

namespace {

using W = shouchengNimblyUIManager;
using Extra = std::map<std::string, plat::Value>;

constexpr const char* kScene = "scene_dl";
constexpr const char* kLightmaps[] = {"lm_day_scene_dl", "lm_day_scene_dljm"};

// Fixture for tests that rewrite two things outliving a single test: the quality level and the
// loaded configuration. SetUp notes the level and TearDown puts both back before the base class
// tears down, so a test may change either freely.
class CityDefenceBackgroundScene : public CityDefenceTest {
 protected:
  void SetUp() override {
    CityDefenceTest::SetUp();
    W::isSend() = true;
    level_ = QualityManager::GLevel();
  }
  void TearDown() override {
    W::isSend() = true;
    QualityManager::ReloadQualityVars(level_);
    if (ResourceManager* rm = ResourceManager::instance()) rm->ClearLocalconfig();
    CityDefenceTest::TearDown();
  }
  // The configuration with the background's settings.
  void Configure(const Extra& extra) {
    // Reloads the configuration before laying the extra keys over it, so a key set by an earlier
    // case, such as backTexName, does not carry into the next. The tests call this before Open, so
    // the window opens on the new settings.
    ResourceManager* rm = ResourceManager::instance();
    ASSERT_NE(rm, nullptr);
    rm->ClearLocalconfig();
    ResourceManager::ConfigDict dict = rm->LoadConfig();
    for (const auto& [k, v] : extra) dict[k] = v;
    rm->configDict = std::move(dict);
  }
  void ShowGenerals(const std::vector<std::string>& names) {
    ASSERT_TRUE(Holder() && Holder()->sysInfo);
    Holder()->sysInfo->showWuJiangs = names;
  }
  // Succeeds once the window is current, its general list holds three items and the game is idle.
  // The checks short-circuit in that order, so a failed change of window does not go on to wait
  // for the list.
  bool Open() {
    return ChangeTo(W::kWindowName) &&
           StepUntil([this] { return Win() && Win()->AddwujiangList.get() && Win()->AddwujiangList.get()->items.size() == 3; }) &&
           Idle();
  }
  W* Win() const { return Window<W>(); }
  static plat::SceneObject* Camera() { return plat::Engine::Current().scene().FindObject(shoucheng_background::kCameraName); }
  // Whether the window's group holds the asset.
  static bool Held(const std::string& asset) {
    // An asset can have several records, and one that names the window's group is enough. A
    // missing cache or an unknown asset counts as not held.
    ObjectCache* cache = ObjectCache::instance();
    const auto* recs = cache ? cache->Records(asset) : nullptr;
    if (!recs) return false;
    for (const auto& r : *recs)
      if (r.ModuleNames.count(W::kGroup)) return true;
    return false;
  }
  static plat::SceneObject* Scene() {
    UI3dSceneCache* sc = UI3dSceneCache::instance();
    // Without a cache the iterator is an empty placeholder. The return below tests sc first, so
    // the placeholder is not compared or dereferenced.
    auto it = sc ? sc->scenes.find(kScene) : decltype(sc->scenes.end()){};
    return sc && it != sc->scenes.end() ? it->second.get() : nullptr;
  }
  // Checks the whole parent chain, so a scene that exists under a switched-off parent does not
  // count as shown.
  static bool SceneShown() { return Scene() && Scene()->activeInHierarchy(); }
  static AnimationBehaviour* Ani(const W* w) {
    plat::SceneObject* m = w ? w->wuJiangObj.get() : nullptr;
    return m ? m->GetComponent<AnimationBehaviour>() : nullptr;
  }
  // Gives -1 when there is no window, model, animation component or running action. Action 0 is
  // the idle, so waiting for 0 also waits for the model to be loaded.
  static int32_t Playing(const W* w) {
    AnimationBehaviour* a = Ani(w);
    return a && a->playing ? a->playing->id : -1;
  }

  int32_t level_ = 0;
};

// Runs a full open and close for each case, so every case also checks that the one before left
// nothing behind. The ten-thousands digit of the packed value picks the scene kind: 0 none, 1
// day-lighted, 2 lightmapped, 3 flat.
TEST_F(CityDefenceBackgroundScene, EachSceneKindIsCachedInTheWindowsGroupShownAndReleasedOnClosing) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* what;
    int32_t packed;
    bool lightmapsOn;
    bool scene, lightmaps, camera;
  } cases[] = {
      {"no scene, general or birds", 0, true, false, false, false},
      {"a day-lighted scene", 10000, true, true, false, true},
      {"a lightmapped scene", 20000, true, true, true, true},
      {"a lightmapped scene with lightmaps off", 20000, false, true, false, true},
      {"a flat background", 30000, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Level 2 stands for lightmaps on and level 0 for off, set before the window opens so that its
    // loading sees it.
    QualityManager::ReloadQualityVars(c.lightmapsOn ? 2 : 0);
    Configure({{"SceneType", plat::Value(c.packed)}, {"scene", plat::Value(std::string("dl"))}});
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(Open());
    EXPECT_EQ(Camera() != nullptr, c.camera);
    if (c.scene) {
      EXPECT_TRUE(StepUntil([] { return SceneShown(); }, 600)) << "made and shown at the origin";
      EXPECT_TRUE(Held(kScene));
      // A plain if, since the wait above is an EXPECT and lets the test go on after a timeout,
      // when Scene() may be null.
      if (Scene()) {
        EXPECT_EQ(Scene()->localPosition(), (plat::Vec3{}));
      }
    } else {
      EXPECT_FALSE(Held(kScene));
      EXPECT_FALSE(SceneShown());
    }
    // Both lightmapped cases come here: with lightmaps on the two assets must be held, with them
    // off neither may be, though the scene itself is held both times.
    if (c.packed == 20000) {
      for (const char* lm : kLightmaps) EXPECT_EQ(Held(lm), c.lightmaps) << lm;
    }
    ASSERT_TRUE(ShowMain());
    // Waits for the closing to finish before looking for leftovers.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Camera(), nullptr);
    EXPECT_FALSE(Held(kScene)) << "the group is cleared on closing";
    for (const char* lm : kLightmaps) EXPECT_FALSE(Held(lm)) << lm;
  }
}

// Checks which areas are switched on by each object's own flag, not by its parents'. That is why
// the "nothing" case expects the background on while the effect area around it is off.
TEST_F(CityDefenceBackgroundScene, TheEffectAreaItsBackgroundAndTheWindowEffect) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* what;
    int32_t packed;
    const char* fxName;
    bool fxBefore3d;
    const char* backTex;
    bool area3d, fxArea, background, fxOn;
  } cases[] = {
      {"nothing", 0, "", false, "", false, false, true, false},
      {"a flat background with its texture", 30000, "", false, "tex_city", false, true, true, false},
      {"a named effect over no scene hides the background", 1000, "fx_ui_city", false, "", false, true, false, true},
      {"the window's own effect under the 3D layer", 1000, "", true, "", false, true, true, true},
      {"a random general that moves", 110, "", false, "", true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Extra extra{{"SceneType", plat::Value(c.packed)},
                {"fxName", plat::Value(std::string(c.fxName))},
                {"fxbefore3d", plat::Value(c.fxBefore3d)}};
    // The key is left out when the case names no texture, so the check further down sees the
    // window's default texture.
    if (*c.backTex) extra["backTexName"] = plat::Value(std::string(c.backTex));
    Configure(extra);
    // With nobody allowed to be shown, the random-general case (110) tests the 3D area alone and
    // has no model to wait for.
    ShowGenerals({});
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(Open());
    W* w = Win();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->obj3d.get() && w->objFx.get());
    EXPECT_EQ(w->obj3d->activeSelf(), c.area3d);
    EXPECT_EQ(w->objFx->activeSelf(), c.fxArea);
    plat::SceneObject* back = w->objFx->Find(W::kFxBackground);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->activeSelf(), c.background);
    if (c.fxArea) {
      // Compares two booleans: the area lies on After3DUILayer exactly when fxbefore3d is off. The
      // background is expected on that layer either way, even when the area itself is moved under
      // the 3D content.
      EXPECT_EQ(w->objFx->layer() == LayerManager::After3DUILayer, !c.fxBefore3d);
      if (c.background) {
        EXPECT_EQ(back->layer(), LayerManager::After3DUILayer);
        auto* tex = back->GetComponent<plat::ui::Texture>();
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->textureName(), *c.backTex ? c.backTex : "tex_fx_ui_dljm1");
      }
    }
    EXPECT_EQ(timed_detail::FxOn(w->fx.get()), c.fxOn);
    // The name is compared only when the case configures one; for the window's own effect it is
    // enough that it is on.
    if (c.fxOn && *c.fxName) {
      EXPECT_EQ(w->fx->fxName, c.fxName);
    }
  }
  ASSERT_TRUE(ShowMain());
}

// The hundreds digit chooses the general (1 random, 2 configured) and a tens digit of 1 lets it
// move. So 210 is the configured general with its actions, and 200 the same general with the idle
// alone.
TEST_F(CityDefenceBackgroundScene, TheGeneralIsLoadedWithItsActionsAndMovedToItsPlace) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* what;
    int32_t packed;
    const char* configured;
    std::vector<std::string> shown;
    const char* general;  // "" for none
    int32_t actions;
  } cases[] = {
      {"the configured general", 210, "wujiang_sample_0", {}, "wujiang_sample_0", 3},
      {"a random general among those shown", 110, "wujiang_sample_0", {"wujiang_sample_2", "wujiang_nobody"}, "wujiang_sample_2", 2},
      {"the configured kind without a name picks at random", 210, "", {"wujiang_sample_0"}, "wujiang_sample_0", 3},
      {"a general standing still has the idle alone", 200, "wujiang_sample_0", {}, "wujiang_sample_0", 1},
      {"nobody qualifies: no general", 110, "", {"wujiang_nobody"}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message logged by an earlier case cannot satisfy the wait
    // below.
    plat::LogCapture log;
    Configure({{"SceneType", plat::Value(c.packed)},
               {"wuJiangName", plat::Value(std::string(c.configured))},
               {"wuJPos", plat::Value(std::string("1,0,2"))}});
    ShowGenerals(c.shown);
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(Open());
    W* w = Win();
    ASSERT_NE(w, nullptr);
    // The camera depends on the settings, not on the pick, so it is expected even when no general
    // qualifies.
    ASSERT_NE(Camera(), nullptr);
    if (!*c.general) {
      // With no model to wait for, the log line marks that the pick was made; checking for an
      // empty reference before it would prove nothing.
      EXPECT_TRUE(StepUntil([&] { return log.Contains("no general qualifies"); }));
      EXPECT_FALSE(w->wuJiangObj);
      EXPECT_EQ(w->wuJiang, "");
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return Playing(w) == 0; }, 600)) << "loaded, idling";
    EXPECT_EQ(w->wuJiang, c.general);
    plat::SceneObject* m = w->wuJiangObj.get();
    const plat::Vec3 at = m->position();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.z, 2, 1e-4);
    AnimationBehaviour* a = Ani(w);
    // Action ids run from 0, so a count of 2 means HasAni is true for 0 and 1 and false for 2.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(a->HasAni(i), i < c.actions) << i;
  }
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Camera(), nullptr);
}

TEST_F(CityDefenceBackgroundScene, TheIdleCycleOfAGeneralWithThreeActionsReturnsToIdle) {
  ASSERT_TRUE(Ready());
  Configure({{"SceneType", plat::Value(int32_t{210})}, {"wuJiangName", plat::Value(std::string("wujiang_sample_0"))}});
  // Seeded before opening so that the engine's random draws, and with them the length of the
  // waits, repeat from run to run.
  plat::Random::Seed(188);
  ASSERT_TRUE(Open());
  W* w = Win();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Playing(w) == 0; }, 600));
  const double from = plat::Engine::Current().clock().time();
  // The limit is far above the 600 used for loading because an idle round may play nothing: with
  // three actions a draw of 0.5 plays none, while 0.2 plays 1 and then 2.
  ASSERT_TRUE(StepUntil([&] { return Playing(w) == 1; }, 20000)) << "the second action in time";
  EXPECT_GE(plat::Engine::Current().clock().time() - from, 3.0) << "never before the 3 s pause";
  ASSERT_TRUE(StepUntil([&] { return Playing(w) == 2; }, 20000)) << "then the third";
  ASSERT_TRUE(StepUntil([&] { return Playing(w) == 0; }, 20000)) << "then the idle again";
  ASSERT_TRUE(ShowMain());
}

TEST_F(CityDefenceBackgroundScene, HidingFreesTheSceneAndComingBackRestoresItWithoutTheGeneral) {
  ASSERT_TRUE(Ready());
  QualityManager::ReloadQualityVars(2);
  // 20210 joins a lightmapped scene (2), the configured general (2) and movement (1), so hiding
  // has both a scene and a model to free.
  Configure({{"SceneType", plat::Value(int32_t{20210})},
             {"scene", plat::Value(std::string("dl"))},
             {"wuJiangName", plat::Value(std::string("wujiang_sample_0"))}});
  ASSERT_TRUE(Open());
  W* w = Win();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(StepUntil([&] { return SceneShown() && Playing(w) == 0; }, 600));
  // These references turn empty when their object is destroyed, which lets the test tell destroyed
  // from switched off. The raw pointer w stays usable only while alive holds, so that is asserted
  // before w is read again.
  plat::LiveRef<plat::SceneObject> general = w->wuJiangObj;
  plat::LiveRef<W> alive(w);
  plat::LiveRef<plat::SceneObject> cam(Camera());
  ASSERT_TRUE(cam);

  // Hidden under another window: the camera off, the 3D content and the group freed.
  Ctrl()->ShowWindowWithOthersHide(Ctrl()->CurrentWindowObject(), hubaoNimblyUIManager::kWindowName, std::nullopt, true,
                                   nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == hubaoNimblyUIManager::kWindowName && Settled(); }, 900)) << Current();
  ASSERT_TRUE(alive) << "hidden, not closed";
  ASSERT_TRUE(cam) << "a lightmapped scene keeps its camera";
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FALSE(w->sceneObject()->activeSelf());
  EXPECT_EQ(Scene(), nullptr);
  EXPECT_FALSE(general);
  EXPECT_FALSE(Held(kScene));

  // Back: the camera on again, the scene cached and shown again, no general until 3D shows again.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == W::kWindowName && Settled(); }, 900)) << Current();
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_TRUE(StepUntil([] { return SceneShown(); }, 600));
  EXPECT_TRUE(Held(kScene));
  for (const char* lm : kLightmaps) EXPECT_TRUE(Held(lm)) << lm;
  EXPECT_FALSE(w->wuJiangObj);

  // Recycling the general's models keeps the cached scene and the bird.
  plat::SceneObject* root = NimblyUI3DHelper::instance()->Root();
  ASSERT_NE(root, nullptr);
  plat::LiveRef<plat::SceneObject> scene(Scene());
  // The settings ask for no birds, so the test makes one itself and puts it beside an unrelated
  // model under the same root; what separates them for the recycling is the bird's name.
  plat::LiveRef<plat::SceneObject> bird(plat::SceneObject::Create(W::kBirdModel));
  plat::LiveRef<plat::SceneObject> leftover(plat::SceneObject::Create("mod_leftover"));
  bird->SetParent(root, false);
  leftover->SetParent(root, false);
  w->Recycle3DModel();
  // One step passes before the references are read, so a removal put off to the frame is counted
  // too.
  Step();
  EXPECT_TRUE(scene);
  EXPECT_TRUE(bird);
  EXPECT_FALSE(leftover);
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(Idle());
  // Closing destroys the camera, where hiding only switched it off.
  EXPECT_FALSE(cam);
}

}  // namespace
