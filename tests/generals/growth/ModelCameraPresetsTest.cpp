// The model cameras of the windows that stage a general, as one table of camera values read back
// from the scene after the client's start-up: the text picture of the camera object (name,
// position, field of view, depth) and the values it does not show (culling and event layers, clip
// planes, rotation, clear flags); the fields of view that follow the screen's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "generals/growth/FeaturedGeneralStage.h"
#include "generals/growth/ModelStage.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/EventCamera.h"
#include "ui/ScaleManager.h"

namespace {

using growth::ModelCamera;

class ModelCameraPresets : public GrowthTest {
 protected:
  // The live root object of that name (the last when there are several), or null.
  plat::SceneObject* Named(const std::string& name) const {
    const std::vector<plat::SceneObject*> found = Roots(name);
    return found.empty() ? nullptr : found.back();
  }
  static std::string N(float v) { return plat::ui::DumpNumber(v); }
};

TEST_F(ModelCameraPresets, EveryWindowsCameraReadsBackWithItsValues) {
  ASSERT_TRUE(Open());
  struct Case {
    ModelCamera camera;
    std::string dump;  // the camera object's line of the text picture
    std::string layers, events, clip, euler;
  };
  const Case cases[] = {
      {ModelCamera::StageDetail, "cfwWuJiangDetailCam @(-0.5, 1.31, 8.99) [Camera fov 25 depth 2]\n",
       "Default+Body+Weapon", "", "0.01..300", "2.14, 180, 0"},
      {ModelCamera::Inherit, "cfwWuJiangDetailCam @(0.1, 2, 7) [Camera fov 35 depth 2]\n", "Default+Body+Weapon", "",
       "0.01..300", "7.5, 180, 0"},
      {ModelCamera::Summon, "summonWuJiangCam @(-0.9, 1.31, 8.99) [Camera fov 25 depth 2]\n", "Default+Body+Weapon", "",
       "0.01..300", "2.14, 180, 0"},
      {ModelCamera::LimitWuJiang, "cfwLimitWuJiangCam @(0.7, 0.7, 8) [Camera fov 30 depth 2] [EventCamera]\n",
       "Default+Body+Weapon", "Default", "0.01..300", "-2, -180, 0"},
      {ModelCamera::RewardWuJiang, "cfwRewardWuJiangCam @(1, 1.3, -3.5) [Camera fov 28 depth 2]\n",
       "Default+Body+Weapon", "", "0.01..150", "3, -90, 0"},
      {ModelCamera::ShowWuJiang, "cfwShowWuJiangCam @(-1.15, 1.31, 8.99) [Camera fov 25 depth 6]\n", "WuJiang", "",
       "0.01..300", "2.14, 180, 0"},
  };
  for (const Case& c : cases) {
    const growth::ModelCameraPreset& preset = growth::ModelCameraPresetOf(c.camera);
    SCOPED_TRACE(preset.objectName);
    plat::LiveRef<plat::SceneObject> made(growth::CreateModelCamera(c.camera));
    plat::SceneObject* o = Named(preset.objectName);
    ASSERT_EQ(o, made.get());
    EXPECT_EQ(plat::ui::DumpTree(o), c.dump);
    auto* cam = o->GetComponent<plat::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_FALSE(cam->orthographic);
    EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
    EXPECT_EQ(MaskText(cam->cullingMask), c.layers);
    EXPECT_EQ(N(cam->nearClipPlane) + ".." + N(cam->farClipPlane), c.clip);
    // The rotation read back from the object (the angles as the engine gives them again).
    const plat::Vec3 e = o->localEulerAngles();
    auto angle = [](float a) { return a > 180.5f ? a - 360 : a; };
    const plat::Vec3 want = preset.euler;
    EXPECT_NEAR(angle(e.x), want.x, 1e-3);
    EXPECT_NEAR(std::abs(angle(e.y)), std::abs(want.y), 1e-3);
    EXPECT_NEAR(angle(e.z), want.z, 1e-3);
    EXPECT_EQ(N(want.x) + ", " + N(want.y) + ", " + N(want.z), c.euler);
    auto* events = o->GetComponent<plat::ui::EventCamera>();
    EXPECT_EQ(events ? MaskText(events->eventMask) : std::string(), c.events);
    growth::DestroyModelCamera(made);
    Step();
    EXPECT_EQ(Named(preset.objectName), nullptr);
  }
}

// The summoning camera narrows its view on a screen wider than the design and the inheritance
// camera widens it on a narrower one; neither changes on the other shape, nor do the others. The
// screen's figures come from ScaleManager on the start-up's object "ScaleManager".
TEST_F(ModelCameraPresets, TheFieldOfViewFollowsTheScreensShapeWhereThePresetSaysSo) {
  ASSERT_TRUE(Open());
  plat::SceneObject* figures = Named(ScaleManager::kObjectName);
  ASSERT_TRUE(figures);
  ASSERT_TRUE(ScaleManager::Attach(figures));
  struct Case {
    int width, height;
    float summon, inherit, showcase;
  };
  const Case cases[] = {{1280, 720, 25, 35, 25}, {1920, 720, 25 / 1.5f, 35, 25}, {1280, 960, 25, 35 / 0.75f, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    plat::Screen::Current().SetResolution(c.width, c.height);
    const std::pair<ModelCamera, float> wanted[] = {
        {ModelCamera::Summon, c.summon}, {ModelCamera::Inherit, c.inherit}, {ModelCamera::ShowWuJiang, c.showcase}};
    for (const auto& [which, fov] : wanted) {
      plat::LiveRef<plat::SceneObject> made(growth::CreateModelCamera(which));
      EXPECT_NEAR(made->GetComponent<plat::Camera>()->fieldOfView, fov, 1e-3) << growth::ModelCameraPresetOf(which).objectName;
      growth::DestroyModelCamera(made);
    }
  }
  plat::Screen::Current().SetResolution(1280, 720);
}

}  // namespace
