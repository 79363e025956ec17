// The login window's backdrop over packed test content (a scene "dl" with a lightmap row, the
// bird's model, material and actions): the scene type from the "SceneType" digits, the camera
// "startcam", the scene, the bird's loop and the tear-down when the window is hidden; and the
// logo scene's hand-over to "Game".
#include <gtest/gtest.h>

#include "ui/Model3DFixture.h"
#include "battle/ModelComponents.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "login/LogoScript.h"
#include "login/startNimblyUIManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/io/Files.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Sprite.h"

namespace {

void WriteSource(TempDir& dir, const std::string& path, const std::string& content) {
  std::string full = dir.File(path);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  ASSERT_TRUE(plat::Files::WriteAll(full, content)) << full;
}

class LoginBackdrop : public Model3DTest {
 protected:
  std::vector<pack::TableSource> ExtraTables() const override {
    return {{"scene",
             {"sceneFullName", "lightmap1FullName", "lightmap2FullName"},
             {{"scene_hall", "lm_day_hall", ""}, {"scene_dl", "lm_day_dl_1", "lm_day_dl_2"}}}};
  }
  void ExtraSources(TempDir& dir) override {
    WriteSource(dir, "Sources/Product/Scene/scene_dl.prefab",
                R"({"name": "scene_dl", "children": [{"name": "ground", "components": [{"type": "Renderer"}]}]})");
    WriteSource(dir, "Sources/Product/Model/mod_job102_npc300.prefab",
                R"({"name": "mod_job102_npc300", "children": [{"name": "Bip01"},
                    {"name": "npc300_all", "components": [{"type": "Renderer"}]}]})");
    WriteSource(dir, "Sources/Product/Mat/mat_job102_npc300_all.mat", R"({"shader": "Toon/Body", "texture": ""})");
    for (const char* a : {"job102_fly1", "job102_stand1", "job102_fly2"})
      WriteSource(dir, std::string("Sources/Product/Anim/") + a + ".anim", R"({"length": 1, "wrapMode": "once"})");
  }
  void TearDown() override {
    startNimblyUIManager::ResetSeams();
    Model3DTest::TearDown();
  }

  // A login window object with the backdrop of that "SceneType" (and the given camera settings).
  startNimblyUIManager* Window(int32_t packed, ConfigDict extra = {}) {
    extra["SceneType"] = plat::Value(packed);
    plat::SceneObject* o = plat::SceneObject::Create("ui_win_start");
    auto* w = o->AddComponent<startNimblyUIManager>();
    w->sceneType = NimblySceneType::Load(&extra);
    EXPECT_TRUE(w->sceneType);
    return w;
  }
  static plat::SceneObject* Cam() { return plat::Engine::Current().scene().FindObject("startcam"); }
  // The id of the clip the model plays last, -1 for none.
  static int32_t Playing(const plat::LiveRef<plat::SceneObject>& bird) {
    auto* a = bird ? bird->GetComponent<AnimationBehaviour>() : nullptr;
    return a && a->playing ? a->playing->id : -1;
  }
};

TEST_F(LoginBackdrop, OnlyASceneOfTypeTwoHoldsTheWindowUntilItsSceneIsMade) {
  struct Case {
    int32_t packed;
    bool modelled;
    bool waits;
  };
  for (const Case& c : {Case{0, false, false}, Case{1000, false, false}, Case{10000, true, false},
                        Case{20000, true, true}, Case{30000, false, false}, Case{200, true, false},
                        Case{1, true, false}, Case{21001, true, true}}) {
    SCOPED_TRACE(c.packed);
    startNimblyUIManager* w = Window(c.packed);
    EXPECT_EQ(w->NimblyIsModelled(), c.modelled);
    bool done = false;
    w->NimblyPrepareBackdrop(InitShowDone([&] { done = true; }, nullptr, "test"));
    EXPECT_EQ(done, !c.waits);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    plat::Destroy(w->sceneObject());
    Step();
  }
}

TEST_F(LoginBackdrop, SceneType21001MakesTheSceneTheCameraAndTheBirdAndHidingTearsThemDown) {
  ConfigDict camera{{"camDepth", plat::Value(int32_t{4})},
                    {"fieldOfView", plat::Value(std::string("40"))},
                    {"farClipPlane", plat::Value(std::string("300"))},
                    {"position", plat::Value(std::string("1,2,-8"))},
                    {"rotation", plat::Value(std::string("10,0,0"))}};
  startNimblyUIManager* w = Window(21001, camera);
  ASSERT_TRUE(w->sceneType->NimblyhasFx());
  std::vector<std::string> assets;
  w->NimblyCheckAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"scene_dl", "lm_day_dl_1", "lm_day_dl_2"}));

  bool done = false;
  w->NimblyPrepareBackdrop(InitShowDone([&] { done = true; }, nullptr, "test"));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_TRUE(scenes->scenes.count("scene_dl"));
  EXPECT_FALSE(scenes->scenes["scene_dl"]->activeSelf());  // made, not yet shown

  w->NimblyEnableBackdrop();
  plat::SceneObject* cam = Cam();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(w->cfwCam.get(), cam);
  auto* c = cam->GetComponent<plat::Camera>();
  EXPECT_EQ(c->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_FLOAT_EQ(c->depth, 4);
  EXPECT_EQ(c->cullingMask, LayerManager::GetAllLayerMask({LayerManager::Default, LayerManager::Body, LayerManager::Weapon}));
  EXPECT_FLOAT_EQ(c->fieldOfView, 40);
  EXPECT_FLOAT_EQ(c->nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(c->farClipPlane, 300);
  EXPECT_FALSE(c->orthographic);
  EXPECT_EQ(cam->localPosition(), (plat::Vec3{1, 2, -8}));
  EXPECT_NEAR(cam->localEulerAngles().x, 10, 1e-3);
  w->NimblyEnableBackdrop();  // a second enable keeps the one camera
  EXPECT_EQ(w->cfwCam.get(), cam);

  // Shown: the scene in the 3D root, the bird flies in, stands 5 s, flies away, waits 10 s; its
  // clips of 1 s play at half speed, so each flight takes 2 s.
  w->NimblyDoShow3D();
  ASSERT_TRUE(StepUntil([&] { return scenes->scenes["scene_dl"]->activeInHierarchy(); }));
  EXPECT_EQ(scenes->scenes["scene_dl"]->parent(), root3d);
  ASSERT_TRUE(StepUntil([&] { return Playing(w->obj) == 0; }));
  plat::LiveRef<plat::SceneObject> bird = w->obj;
  EXPECT_EQ(bird->name(), "mod_job102_npc300");
  EXPECT_EQ(bird->parent(), root3d);
  EXPECT_EQ(bird->Find("npc300_all")->layer(), LayerManager::Body);
  EXPECT_NE(bird->Find("npc300_all")->GetComponent<MatBinder>(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Playing(bird) == 1; }, 120));
  const double standFrom = plat::Engine::Current().clock().time();
  ASSERT_TRUE(StepUntil([&] { return Playing(bird) == 2; }, 300));
  EXPECT_NEAR(plat::Engine::Current().clock().time() - standFrom, 5, 0.1);
  const double awayFrom = plat::Engine::Current().clock().time();
  ASSERT_TRUE(StepUntil([&] { return Playing(bird) == 0; }, 600));
  EXPECT_NEAR(plat::Engine::Current().clock().time() - awayFrom, 12, 0.1);

  // Hidden: camera off, the 3D content recycled, the bird stopped, the window object inactive.
  w->NimblydoHide();
  Step();
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FALSE(w->sceneObject()->activeSelf());
  EXPECT_TRUE(scenes->scenes.empty());
  EXPECT_FALSE(bird);

  // Shown again: the camera back on, the scene made and shown again, a new bird.
  w->sceneObject()->SetActive(true);
  w->NimblydoUnhide();
  EXPECT_TRUE(cam->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return scenes->scenes.count("scene_dl") && scenes->scenes["scene_dl"]->activeInHierarchy(); }));
  ASSERT_TRUE(StepUntil([&] { return Playing(w->obj) == 0; }));

  // Torn down: model and camera destroyed.
  w->NimblyDeActive();
  Step();
  EXPECT_FALSE(w->obj);
  EXPECT_FALSE(w->cfwCam);
  EXPECT_EQ(Cam(), nullptr);
}

TEST_F(LoginBackdrop, SceneTypeZeroWaitsForNothingAndMakesNoCamera) {
  startNimblyUIManager* w = Window(0);
  bool done = false;
  w->NimblyPrepareBackdrop(InitShowDone([&] { done = true; }, nullptr, "test"));
  EXPECT_TRUE(done);
  w->NimblyEnableBackdrop();
  w->NimblyDoShow3D();
  Step(3);
  EXPECT_EQ(Cam(), nullptr);
  EXPECT_FALSE(cache->IsCached("scene_dl"));
  EXPECT_FALSE(cache->IsCached("mod_job102_npc300"));
  EXPECT_FALSE(w->obj);
}

TEST_F(LoginBackdrop, WithoutLightmapsATypeTwoSceneCachesOnlyItsSceneAndTheEffectFollowsTheAuditSwitch) {
  startNimblyUIManager* w = Window(20000);
  Quality(false);
  std::vector<std::string> assets;
  w->NimblyCheckAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"scene_dl"}));
  bool done = false;
  w->NimblyPrepareBackdrop(InitShowDone([&] { done = true; }, nullptr, "test"));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_TRUE(cache->IsCached("scene_dl"));
  EXPECT_FALSE(cache->IsCached("lm_day_dl_1"));

  EXPECT_EQ(startNimblyUIManager::CheckLoginFX("fx_mine"), "fx_ui_dljm_zhaoyun01_1");
  SysDelegate::showAuditWindow = [] { return true; };
  EXPECT_EQ(startNimblyUIManager::CheckLoginFX("fx_mine"), "fx_mine");
}

TEST_F(LoginBackdrop, TheLogoFitsTheScreenAndHandsOverToTheGameSceneOnItsSecondFrame) {
  plat::Screen::Current().SetResolution(1280, 720);
  bool gameBuilt = false;
  plat::Engine::Current().scene().RegisterBuilder(LogoScript::kGameScene, [&] { gameBuilt = true; });
  plat::SceneObject* logo = plat::SceneObject::Create("Logo");
  plat::SceneObject* bg = plat::SceneObject::Create("background", logo);
  plat::SceneObject* slider = plat::SceneObject::Create("slider", logo);
  plat::SceneObject* alert = plat::SceneObject::Create("alert", logo);
  auto* script = logo->AddComponent<LogoScript>();
  script->background = bg->AddComponent<plat::ui::Sprite>();
  script->slider = slider;
  script->alert = alert;
  Step();
  EXPECT_FALSE(slider->activeSelf());
  EXPECT_FALSE(alert->activeSelf());
  EXPECT_FLOAT_EQ(script->xscale, 1280.0f / 960);
  EXPECT_FLOAT_EQ(script->yscale, 720.0f / 640);
  EXPECT_FLOAT_EQ(script->scale, 720.0f / 640);
  EXPECT_FLOAT_EQ(logo->localScale().x, 720.0f / 640);
  EXPECT_FLOAT_EQ(bg->localScale().x, (1280.0f / 960) / (720.0f / 640));
  EXPECT_FLOAT_EQ(bg->localScale().z, 1);
  EXPECT_FALSE(gameBuilt);
  plat::LiveRef<plat::SceneObject> logoRef(logo);
  Step();
  // The load replaced the logo scene's objects with the game scene's.
  EXPECT_TRUE(gameBuilt);
  EXPECT_FALSE(logoRef);
  EXPECT_EQ(plat::Engine::Current().scene().name(), "Game");
}

TEST_F(LoginBackdrop, TheIdleLoopGoesFromSlotZeroThroughTheOtherSlotsBackToZero) {
  plat::Random::Seed(7);
  startNimblyUIManager* w = Window(0);
  for (const std::vector<std::string>& actions :
       {std::vector<std::string>{"job102_stand1", "job102_fly1"},
        std::vector<std::string>{"job102_stand1", "job102_fly1", "job102_fly2"}}) {
    SCOPED_TRACE(actions.size());
    CacheNow({"mod_job102_npc300", "job102_fly1", "job102_stand1", "job102_fly2"});
    plat::LiveRef<plat::SceneObject> model(cache->CreateObject("mod_job102_npc300", true));
    ASSERT_TRUE(model);
    w->StartRoutine("DoAni", w->DoAni(model, actions));
    EXPECT_EQ(Playing(model), 0);
    // Slot 1 comes after a whole number of 3-second waits, never before the first.
    const double from = plat::Engine::Current().clock().time();
    ASSERT_TRUE(StepUntil([&] { return Playing(model) == 1; }, 30 * 60));
    EXPECT_GE(plat::Engine::Current().clock().time() - from, 3 - 0.05);
    // Each once-play of a 1 s clip takes 2 s (clips play at half speed). Back on slot 0 the loop
    // picks again at once and may go round again before it stays on slot 0.
    if (actions.size() == 3) {
      ASSERT_TRUE(StepUntil([&] { return Playing(model) == 2; }, 120));
    }
    ASSERT_TRUE(StepUntil([&] { return Playing(model) == 0; }, 30 * 60));
    w->StopRoutine("DoAni");
    plat::Destroy(model);
    Step();
  }
  // Fewer than two actions: nothing is bound or played.
  plat::LiveRef<plat::SceneObject> model(cache->CreateObject("mod_job102_npc300", true));
  w->StartRoutine("DoAni", w->DoAni(model, {"job102_stand1"}));
  EXPECT_EQ(Playing(model), -1);
}

}  // namespace
