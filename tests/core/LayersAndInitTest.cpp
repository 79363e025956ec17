// Layers by name with their masks and the camp rules; the boot behaviour's shader switches and
// start-up settings; the pixel-exact UI camera; the time scale's fixed step.
#include <climits>

#include "PresentationFixture.h"
#include "core/InitBehaviour.h"
#include "core/InitCamera.h"
#include "core/LayerManager.h"
#include "core/TimeTools.h"
#include "platform/media/Camera.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Graphics.h"

namespace {

// Pairs the constant under test with the number written out by hand, so that a changed constant
// cannot confirm itself.
struct LayerCase {
  const char* name;
  int32_t value;
  int32_t number;
};

// Three sources have to agree for each layer: the constant, the project's name table and the mask.
// The project name is not always the constant's name, as with UILayer for After3DUILayer, so
// renaming one side does not rename the other.
TEST(LayerManagerTest, EveryNamedLayerHasItsNumberAndMask) {
  const LayerCase cases[] = {
      {"Body", LayerManager::Body, 8},
      {"Body1", LayerManager::Body1, 9},
      {"Weapon", LayerManager::Weapon, 10},
      {"Weapon1", LayerManager::Weapon1, 11},
      {"SBody", LayerManager::SBody, 12},
      {"SBody1", LayerManager::SBody1, 13},
      {"Default", LayerManager::Default, 0},
      {"UILayer", LayerManager::After3DUILayer, 17},
      {"BeforeUILayer", LayerManager::Before3DUILayer, 18},
      {"NoShow", LayerManager::NoShow, 19},
      {"UI3DFX", LayerManager::UI3DFxLayer, 20},
      {"Dialog3D", LayerManager::Dialog3DLayer, 21},
      {"MainScene", LayerManager::MainScene, 22},
      {"Occlusion", LayerManager::occlusion, 23},
      {"Video", LayerManager::VideoLayer, 24},
      {"mainBackground", LayerManager::mainBackground, 25},
      {"WuJiang", LayerManager::WuJiangLayer, 26},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value, c.number) << c.name;
    EXPECT_EQ(c.value, plat::Layers::NameToLayer(c.name)) << c.name;
    // The mask has just the layer's own bit set, for example 1 << 8 = 256 for Body.
    EXPECT_EQ(LayerManager::GetLayerMask(c.value), int32_t{1} << c.number) << c.name;
  }
}

TEST(LayerManagerTest, MasksTakeTheLayerNumberModulo32) {
  // Only the low five bits of the number count: 33 becomes 1 and gives mask 2, -31 also becomes 1,
  // and -1 becomes 31, the sign bit.
  const std::pair<int32_t, int32_t> cases[] = {
      {-1, INT32_MIN}, {31, INT32_MIN}, {0, 1}, {32, 1}, {33, 2}, {-32, 1}, {-31, 2}, {9, 512},
  };
  for (auto [layer, mask] : cases) { EXPECT_EQ(LayerManager::GetLayerMask(layer), mask) << layer; }
  // An empty list gives all bits set, which means every layer and not none. Otherwise the single
  // masks are combined, as in 1 | 512 = 513.
  EXPECT_EQ(LayerManager::GetAllLayerMask({}), -1);
  EXPECT_EQ(LayerManager::GetAllLayerMask({0, 9}), 513);
  EXPECT_EQ(LayerManager::GetAllLayerMask({-1, 0}), INT32_MIN | 1);
  // A name the project lacks resolves to -1.
  EXPECT_EQ(plat::Layers::NameToLayer("NoSuchLayer"), -1);
}

// Weapons are matched against the SBody layers and bodies against the Body layers. The two sets do
// not mix: a weapon does not hit Body1 even though that is the other camp, and two equal SBody
// layers do not count as colliding friends.
TEST(LayerManagerTest, WeaponsHitOnlyTheOtherCampAndBodiesCollideWithinOne) {
  using L = LayerManager;
  EXPECT_TRUE(L::WeaponHitBody(L::Weapon, L::SBody1));
  EXPECT_TRUE(L::WeaponHitBody(L::Weapon1, L::SBody));
  EXPECT_FALSE(L::WeaponHitBody(L::Weapon, L::SBody));
  EXPECT_FALSE(L::WeaponHitBody(L::Weapon1, L::SBody1));
  EXPECT_FALSE(L::WeaponHitBody(L::Weapon, L::Body1));
  EXPECT_FALSE(L::FriendCollideFriend(L::Body, L::Body1));
  EXPECT_TRUE(L::FriendCollideFriend(L::Body1, L::Body1));
  EXPECT_TRUE(L::FriendCollideFriend(L::Body, L::Body));
  EXPECT_FALSE(L::FriendCollideFriend(L::SBody, L::SBody));
  EXPECT_EQ(L::GetBodyLayer(0), L::Body);
  EXPECT_EQ(L::GetBodyLayer(1), L::Body1);
  // Camp 0 has its own layer; 7 is treated like 1, so a camp number above 1 need not be mapped
  // first.
  EXPECT_EQ(L::GetBodyLayer(7), L::Body1);
  EXPECT_EQ(L::GetSBodyLayer(1), L::SBody1);
  EXPECT_EQ(L::GetWeaponLayer(0), L::Weapon);
  EXPECT_EQ(L::GetWeaponLayerBy(L::Body), L::Weapon);
  EXPECT_EQ(L::GetWeaponLayerBy(L::Body1), L::Weapon1);
}

using InitBehaviourTest = PresentationTest;

// Configuration, matrix and memory size are set before the component is added, because the
// component reads them while it is being created; no frame is stepped before the checks.
TEST_F(InitBehaviourTest, CreationSetsTheShaderStartStateAndReadsTheConfiguration) {
  StandardConfig();
  StandardMatrix();
  plat::DeviceInfo::Current().systemMemorySize = 1024;
  clock().SetFixedDeltaTime(0.05f);  // changed before the boot behaviour exists
  auto* b = plat::SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  auto& g = plat::ShaderGlobals::Current();
  // Level 1 (1024 MB is a small device) keeps no lightmaps.
  EXPECT_EQ(QualityManager::GLevel(), 1);
  EXPECT_FALSE(b->LightmapOn());
  // Each switch is a pair of keywords, and exactly one of the two may be enabled. Checking both
  // lists catches a switch that turns one on without turning its partner off.
  for (const char* k : {"LM_OFF", "OVEREXPOSE_OFF", "SHOWMODE_OFF", "HIGHLIGHT_OFF"}) EXPECT_TRUE(g.IsKeywordEnabled(k)) << k;
  for (const char* k : {"LM_ON", "OVEREXPOSE_ON", "SHOWMODE_ON", "HIGHLIGHT_ON"}) EXPECT_FALSE(g.IsKeywordEnabled(k)) << k;
  EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Intensity"), 1);
  EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Expose"), 1);
  // The display quality was chosen (level 1: preset 3), not the battle one.
  ASSERT_FALSE(plat::QualitySettings::Current().selections().empty());
  EXPECT_EQ(plat::QualitySettings::Current().GetQualityLevel(), 3);
  EXPECT_EQ(clock().targetFrameRate(), 30);
  EXPECT_EQ(clock().vSyncCount(), 0);
  // The 0.05 set above is not picked up: the component reports the clock's default step.
  EXPECT_FLOAT_EQ(b->InitFixedDeltaTime(), plat::Clock::kDefaultFixedStep);
  EXPECT_EQ(b->PreCacheEnemyBossCnt(), 2);
  EXPECT_EQ(b->PreCacheEnemySoldierCnt(), 30);
  EXPECT_TRUE(b->NeedSaveMem());
  EXPECT_FLOAT_EQ(b->BatMusicVolume(), 0.6f);
  EXPECT_TRUE(InitBehaviour::DeviceNeedsSaveMem());

  // The time scale sets the fixed step from the boot-time step.
  LocalUtils::Utils::SetTimeScale(0.5f);
  // Half of the default step, not half of the 0.05 that was set before; scaling from the current
  // step would also add up over repeated calls.
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), plat::Clock::kDefaultFixedStep * 0.5f);
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.5f);
}

// The keys are read in order and the first failure ends the reading. The two counts come before
// the missing key and are filled in; what follows it keeps its starting value, so NeedSaveMem
// stays false even with only 512 MB.
TEST_F(InitBehaviourTest, AMissingKeyStopsTheReadingThere) {
  StandardConfig();
  StandardMatrix();
  config.erase("minClearMemSize");
  plat::DeviceInfo::Current().systemMemorySize = 512;
  auto* b = plat::SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  EXPECT_EQ(b->PreCacheEnemyBossCnt(), 2);
  EXPECT_EQ(b->PreCacheEnemySoldierCnt(), 30);
  EXPECT_FALSE(b->NeedSaveMem());
  EXPECT_FLOAT_EQ(b->BatMusicVolume(), 0);
  EXPECT_TRUE(log().Contains("minClearMemSize"));
  // A volume written without a fraction is an integer, not the number the key must hold.
  plat::Destroy(b->sceneObject());
  // Lets the destruction of the first boot object complete before a second one is created.
  Step();
  StandardConfig();
  // The type has to match exactly: the integer 1 is not converted, so the volume stays 0 and the
  // key is named in the log.
  config["battleMusicVolume"] = plat::Value(int32_t{1});
  auto* c = plat::SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  EXPECT_FLOAT_EQ(c->BatMusicVolume(), 0);
  EXPECT_TRUE(log().Contains("battleMusicVolume"));
}

TEST_F(InitBehaviourTest, SwitchesApplyOnlyOnChangeExceptLightmapsAndDisplayMode) {
  StandardConfig();
  StandardMatrix();
  auto* b = plat::SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  auto& g = plat::ShaderGlobals::Current();
  auto& q = plat::QualitySettings::Current();
  // Creation itself writes keywords, so the record is cleared to count only the changes made
  // below.
  g.ClearChanges();
  b->Highlight(true);
  b->Highlight(true);
  EXPECT_EQ(g.changes().size(), 2u);  // HIGHLIGHT_ON on, HIGHLIGHT_OFF off, once
  EXPECT_TRUE(g.IsKeywordEnabled("HIGHLIGHT_ON"));
  b->Overexpose(false);
  // Overexposure is off from creation on, so switching it off again adds nothing to the two
  // changes of the highlight.
  EXPECT_EQ(g.changes().size(), 2u);

  size_t before = q.selections().size();
  b->ShowMode(false);
  b->ShowMode(false);
  // The display mode selects its preset on every call, even when the value is the same, hence two
  // more selections for two equal calls.
  ASSERT_EQ(q.selections().size(), before + 2);
  EXPECT_EQ(q.selections().back().index, 1);  // battle preset of level 2
  b->ShowMode(true);
  EXPECT_EQ(q.GetQualityLevel(), 3);
  EXPECT_TRUE(g.IsKeywordEnabled("SHOWMODE_ON"));

  g.ClearChanges();
  // Both factors start at 1, so setting 1 again must write nothing to the shaders.
  b->Intensity(1);
  b->ExposeFactor(1);
  EXPECT_TRUE(g.changes().empty());
  b->Intensity(0.3f);
  EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Intensity"), 0.3f);
  b->LightmapOn(true);
  EXPECT_TRUE(g.IsKeywordEnabled("LM_ON"));
  EXPECT_FALSE(g.IsKeywordEnabled("LM_OFF"));
}

TEST_F(InitBehaviourTest, UiCamerasBecomePixelExact) {
  // The expected size is half the screen height in whole units, rounded down: 721 / 2 = 360.5
  // gives 360, and a height of 1 gives 0.
  const std::pair<int, float> cases[] = {{1080, 540}, {721, 360}, {720, 360}, {1, 0}};
  for (auto [height, size] : cases) {
    // The height is set before the camera is made, and the size is read after one frame, when
    // InitCamera has applied it.
    plat::Screen::Current().SetResolution(1280, height);
    plat::SceneObject* o = plat::SceneObject::Create("UICamera");
    auto* cam = o->AddComponent<plat::Camera>();
    cam->orthographic = true;
    o->AddComponent<InitCamera>();
    Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, size) << height;
    EXPECT_EQ(cam->transparencySortMode, plat::Camera::TransparencySortMode::Orthographic);
    plat::Destroy(o);
  }
}

}  // namespace
