// The main-city scene: its camera, loading on first show (also when a second show comes before
// the first load is done), showing with the day lightmaps or batching, freeing on memory-short
// devices, and the flat background in 2D mode.
#include <functional>

#include "PresentationFixture.h"
#include "core/InitBehaviour.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/media/Graphics.h"
#include "platform/media/Renderer.h"
#include "records/LightmapInfo.h"

using plat::SceneObject;

namespace {

// Replaces the resource delegates with recording ones, so a test decides when a load ends. The
// vectors groups, cached and pending grow together: index i in each belongs to the same request.
class MainSceneTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    StandardConfig();
    StandardMatrix();
    // Adds the scene and its day lightmap to the list whatever time is asked for, and returns the
    // scene's asset name. For "dljm" the list gets "scene_dljm" and "lm_day_scene_dljm".
    ResDelegate::addScene = [](std::vector<std::string>& list, const std::string& name, LightmapTime) {
      list.push_back("scene_" + name);
      list.push_back("lm_day_scene_" + name);
      return "scene_" + name;
    };
    // The cache finishes a group when the test says so.
    ResDelegate::cacheAssets = [this](bool permanent, const std::string& group, std::function<void()> done,
                                      std::vector<std::string> names) {
      EXPECT_FALSE(permanent);
      groups.push_back(group);
      cached.push_back(names);
      // The callback is kept and not run, so the request returns before its load is done and a
      // test can show or hide in between.
      pending.push_back(std::move(done));
    };
    ResDelegate::createObject = [this](const std::string& name, bool active, SceneObject* parent) {
      ++created;
      SceneObject* o = SceneObject::Create(name, parent);
      o->SetActive(active);
      // The child gives the loader something to batch, and its name is what the batching test
      // looks for.
      SceneObject::Create("combine", o)->AddComponent<plat::Renderer>();
      return o;
    };
    ResDelegate::clearGroup = [this](const std::string& group, bool force) {
      cleared.push_back(group);
      EXPECT_FALSE(force);
    };
  }
  // The step lets the loader go through its first frame, in which it makes its camera or, in 2D
  // mode, hides the background.
  NimblyMainSceneLoader* MakeLoader() {
    auto* l = SceneObject::Create("MainSceneLoader")->AddComponent<NimblyMainSceneLoader>();
    Step();
    return l;
  }
  // The callback is moved out before it runs, because it may start another load and the vector
  // could then reallocate beneath it. The emptied slot stays, so later indexes and the size still
  // count the requests made.
  void Finish(size_t i) {
    auto done = std::move(pending.at(i));
    done();
  }

  std::vector<std::string> groups, cleared;
  std::vector<std::vector<std::string>> cached;
  std::vector<std::function<void()>> pending;
  int created = 0;
};

TEST_F(MainSceneTest, TheCameraDrawsOnlyTheSceneLayerAndWaitsInactive) {
  NimblyMainSceneLoader* l = MakeLoader();
  ASSERT_TRUE(l->cfwCam);
  SceneObject* cam = l->cfwCam.get();
  EXPECT_EQ(cam->name(), "MainCam");
  EXPECT_EQ(cam->parent(), l->sceneObject());
  EXPECT_FALSE(cam->activeSelf());
  auto* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->cullingMask, LayerManager::GetLayerMask(LayerManager::MainScene));
  EXPECT_EQ(c->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(c->depth, -1);
  EXPECT_FLOAT_EQ(c->fieldOfView, 32);
  EXPECT_FLOAT_EQ(c->nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(c->farClipPlane, 500);
  EXPECT_FALSE(c->orthographic);
  EXPECT_NEAR(cam->localPosition().y, 2.2f, 1e-5f);
  EXPECT_NEAR(cam->localPosition().z, 6.9f, 1e-5f);
  EXPECT_TRUE(pending.empty());  // nothing is loaded before the first show
}

TEST_F(MainSceneTest, ASecondShowBeforeTheLoadEndsLoadsAgainButMakesOneScene) {
  // The boot behaviour switches lightmaps on (level 2 keeps them).
  SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  NimblyMainSceneLoader* l = MakeLoader();
  l->ShowScene(true);
  l->ShowScene(true);
  // No scene exists yet at the second show, so it asks for a load of its own.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(groups[0], "MainScene");
  EXPECT_EQ(cached[0], (std::vector<std::string>{"scene_dljm", "lm_day_scene_dljm"}));
  Finish(0);
  ASSERT_TRUE(l->scene);
  SceneObject* s = l->scene.get();
  Finish(1);
  // The second finished load finds the scene already there and leaves it alone.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(l->scene.get(), s);
  EXPECT_EQ(s->parent(), l->sceneObject());
  EXPECT_EQ(s->layer(), LayerManager::MainScene);
  // The camera draws only the MainScene layer, so the layer must be set on the children too or
  // they would not be visible.
  EXPECT_EQ(s->children()[0]->layer(), LayerManager::MainScene);
  EXPECT_TRUE(s->activeSelf());
  EXPECT_TRUE(l->cfwCam->activeSelf());
  // Lightmaps on at level 2: the day lightmap is bound and nothing is batched.
  ASSERT_EQ(plat::LightmapSettings::Current().lightmaps().size(), 1u);
  EXPECT_TRUE(plat::StaticBatching::Current().batches().empty());

  // Hidden and shown again: no new load.
  l->ShowScene(false);
  EXPECT_FALSE(s->activeSelf());
  EXPECT_FALSE(l->cfwCam->activeSelf());
  l->ShowScene(true);
  EXPECT_TRUE(s->activeSelf());
  // The scene was only switched off, so showing it again costs no further request.
  EXPECT_EQ(pending.size(), 2u);
}

TEST_F(MainSceneTest, WithoutLightmapsTheSceneIsBatched) {
  // Switches the lightmaps off for level 2. The table is changed before the boot behaviour is
  // created so that it starts with this value.
  tables["graphicMatrix"]["2"][10] = "0";
  SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  NimblyMainSceneLoader* l = MakeLoader();
  l->ShowScene(true);
  Finish(0);
  ASSERT_EQ(plat::StaticBatching::Current().batches().size(), 1u);
  EXPECT_EQ(plat::StaticBatching::Current().batches()[0].rootName, "combine");
  EXPECT_TRUE(plat::LightmapSettings::Current().lightmaps().empty());
}

TEST_F(MainSceneTest, AHideDuringTheLoadKeepsTheSceneHidden) {
  NimblyMainSceneLoader* l = MakeLoader();
  l->ShowScene(true);
  l->ShowScene(false);
  // The scene is still created when the load ends, but it follows the latest request, which was to
  // hide.
  Finish(0);
  ASSERT_TRUE(l->scene);
  EXPECT_FALSE(l->scene->activeSelf());
  EXPECT_FALSE(l->cfwCam->activeSelf());
}

TEST_F(MainSceneTest, ClearFreesTheSceneOnlyWhereMemoryIsShort) {
  struct Case {
    const char* name;
    int32_t minClearMemSize;  // against the device's 2048 MB
    bool freed;
  };
  // The scene is freed when the threshold is above the device's memory: 1800 is below 2048 and
  // keeps it, 4096 is above and frees it.
  const Case cases[] = {{"enough memory", 1800, false}, {"short of memory", 4096, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config["minClearMemSize"] = plat::Value(c.minClearMemSize);
    SceneObject* boot = SceneObject::Create("Boot");
    boot->AddComponent<InitBehaviour>();
    NimblyMainSceneLoader* l = MakeLoader();
    // Requests pile up over both passes, so this pass's first load has the index that equals the
    // current size.
    size_t loads = pending.size();
    l->ShowScene(true);
    Finish(loads);
    // A LiveRef turns empty when its object is destroyed, so it can tell a freed scene from a kept
    // one where a raw pointer could not.
    plat::LiveRef<SceneObject> s = l->scene;
    l->clear();
    // Destruction takes effect at the end of the frame, so the reference is checked only after a
    // step.
    Step();
    EXPECT_FALSE(l->isShow);
    EXPECT_EQ(!s, c.freed);
    EXPECT_EQ(cleared.size(), c.freed ? 1u : 0u);
    // The next show needs a load only after the scene was freed.
    l->ShowScene(true);
    // In the first pass the count stays at 0 + 1, as the kept scene is simply shown. In the second
    // it becomes 1 + 2: one load before the clear and one after it.
    EXPECT_EQ(pending.size(), loads + (c.freed ? 2u : 1u));
    plat::Destroy(l->sceneObject());
    plat::Destroy(boot);
    Step();
    // Both instances are reset once the step has carried out the destruction, so the next pass can
    // set up new ones with its own threshold.
    NimblyMainSceneLoader::ResetInstance();
    InitBehaviour::ResetInstance();
    cleared.clear();
  }
}

TEST_F(MainSceneTest, TwoDimensionalModeShowsTheFlatBackgroundInstead) {
  config["is2DMain"] = plat::Value(true);
  std::vector<bool> told;
  bool viewExists = false;
  // The return value tells the loader whether a background exists. False makes it load and create
  // one. A call made before that is not recorded, so told lists only what an existing view was
  // asked to do.
  PresentationDelegate::showMainBackground = [&](bool show) {
    if (viewExists) told.push_back(show);
    return viewExists;
  };
  PresentationDelegate::makeMainBackground = [&](SceneObject* o, bool show) {
    EXPECT_EQ(o->name(), "MainBackground");
    EXPECT_TRUE(o->activeSelf());
    viewExists = true;
    told.push_back(show);
  };
  NimblyMainSceneLoader* l = MakeLoader();
  EXPECT_TRUE(l->isLoad2dMain);
  EXPECT_FALSE(l->cfwCam);
  // The first frame hid the background, which had to be made for it.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(cached[0], (std::vector<std::string>{"MainBackground"}));
  Finish(0);
  l->ShowScene(true);
  // The false is the first frame's hide, handed over when the background was made. The true is the
  // show just above, which found the view and needed no load.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_EQ(pending.size(), 1u);
  l->clear();
  // Clearing in 2D mode hides the background.
  EXPECT_EQ(told.back(), false);
  EXPECT_FALSE(l->scene);
}

}  // namespace
