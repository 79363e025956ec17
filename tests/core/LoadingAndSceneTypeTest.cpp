// The counted loading shade (deferred hiding, the collider, the review-mode spinner) and the
// login scene's description with its packed digits.
#include "PresentationFixture.h"
#include "core/LocalPrefs.h"
#include "core/NimblyLoading.h"
#include "core/NimblySceneType.h"
#include "platform/widgets/Layout.h"

using plat::SceneObject;

namespace {

// The three panels start inactive, so an active one in the tests must have been switched on by the
// shade. The spinner sits one level below its own panel, so both objects have to be active before
// it shows, and the review-mode test checks the two separately.
const char* kLoadingView = R"({
  "name": "Loading",
  "components": [{"type": "WidgetLists",
                  "objects": [".", "shadow", "collider", "spinPanel/spin"],
                  "panels": ["shadow", "collider", "spinPanel"]}],
  "children": [
    {"name": "shadow", "active": false, "components": [{"type": "Panel"}]},
    {"name": "collider", "active": false, "components": [{"type": "Panel"}]},
    {"name": "spinPanel", "active": false, "components": [{"type": "Panel"}],
     "children": [{"name": "spin", "active": false}]}
  ]})";

class LoadingTest : public PresentationTest {
 protected:
  // The component is added only after the tree is built, so the objects and panels it binds
  // already exist. The checks use EXPECT because gtest's ASSERT macros need a function that
  // returns void.
  NimblyLoading* MakeShade() {
    std::string error;
    auto t = plat::ui::LayoutTemplate::Parse(kLoadingView, "Loading", &error);
    EXPECT_TRUE(t) << error;
    auto built = t->Instantiate();
    EXPECT_TRUE(built) << built.error;
    return built.root->AddComponent<NimblyLoading>();
  }
};

TEST_F(LoadingTest, TheShadeStaysWhileAnyCallerHoldsIt) {
  // The shade's depth is the offset plus 50, so 100 gives the 150 expected below.
  PresentationDelegate::depthOffset = [] { return 100; };
  NimblyLoading* l = MakeShade();
  ASSERT_TRUE(l->shadow && l->collider && l->xunhuan && l->shadowPanel && l->colliderPanel && l->auditPanel);
  l->ShowLoading();
  l->ShowLoading();
  EXPECT_TRUE(l->shadow->activeSelf());
  EXPECT_EQ(l->shadowPanel->depth, 150);
  EXPECT_TRUE(l->isLoading());
  // Two shows made the count 2. This hide leaves 1, so the frame that follows must not take the
  // shade away.
  l->HideLoading();
  Step();
  EXPECT_TRUE(l->shadow->activeSelf());
  l->HideLoading();
  EXPECT_TRUE(l->shadow->activeSelf());  // hidden at the end of the frame, not at once
  Step();
  EXPECT_FALSE(l->shadow->activeSelf());
  EXPECT_FALSE(l->isLoading());
  // An unmatched hide leaves the count at 0.
  l->HideLoading();
  EXPECT_EQ(l->count, 0);
}

TEST_F(LoadingTest, AHideFollowedByAShowInOneFrameNeverBlinks) {
  NimblyLoading* l = MakeShade();
  l->ShowLoading();
  Step();
  l->HideLoading();
  // The count goes 1, 0, 1 within one frame. The pending hide must therefore judge by the count at
  // the end of the frame, not by the fact that a hide was asked for.
  l->ShowLoading();
  Step();
  EXPECT_TRUE(l->shadow->activeSelf());
  l->ShowLoading();
  // The count is 2 here. HideAll drops it to 0 at once, whatever the number of holders, but the
  // object itself still goes inactive only with the next step.
  l->HideAll();
  EXPECT_EQ(l->count, 0);
  Step();
  EXPECT_FALSE(l->shadow->activeSelf());
}

TEST_F(LoadingTest, TheColliderComesAtOnceAboveTheWindowAndGoesAtOnce) {
  PresentationDelegate::depthOffset = [] { return 40; };
  NimblyLoading* l = MakeShade();
  l->ShowCollider();
  EXPECT_TRUE(l->collider->activeSelf());
  // The collider lies 30 above the offset: 40 + 30 = 70. A second show that worked the depth out
  // again would give 90 + 30 = 120.
  EXPECT_EQ(l->colliderPanel->depth, 70);
  EXPECT_TRUE(l->isLoading());
  PresentationDelegate::depthOffset = [] { return 90; };
  l->ShowCollider();  // already shown: the depth stays
  EXPECT_EQ(l->colliderPanel->depth, 70);
  l->HideCollider();
  // No Step comes before this check: unlike the shade, the collider does not wait for the end of
  // the frame.
  EXPECT_FALSE(l->collider->activeSelf());
}

TEST_F(LoadingTest, ReviewModeTurnsASpinnerInsteadOfDimming) {
  PresentationDelegate::inAudit = [] { return true; };
  NimblyLoading* l = MakeShade();
  l->ShowLoading();
  // In review mode the count is not used, so isLoading() has to be true on account of the spinner
  // alone.
  EXPECT_EQ(l->count, 0);
  EXPECT_FALSE(l->shadow->activeSelf());
  EXPECT_TRUE(l->xunhuan->activeSelf());
  EXPECT_TRUE(l->auditPanel->sceneObject()->activeSelf());
  EXPECT_EQ(l->auditPanel->depth, 50);
  EXPECT_TRUE(l->isLoading());
  // Fifteen frames make half a second, so each frame turns the spinner 12 degrees. The tolerance
  // of 13 lets the result be one frame off.
  Step(15);  // half a second at 360 degrees a second
  EXPECT_NEAR(plat::Quat::Angle(l->xunhuan->localRotation(), plat::Quat::Identity()), 180, 13);
  l->HideLoading();
  Step();
  EXPECT_FALSE(l->xunhuan->activeSelf());
  EXPECT_FALSE(l->auditPanel->sceneObject()->activeSelf());
  // Hiding also puts the rotation back, so the next show starts from the same position.
  EXPECT_EQ(l->xunhuan->localRotation(), plat::Quat::Identity());
}

// One configured number and what its decimal digits mean, from the ten-thousands down to the
// units: scene type, effects, wuJiangType, stand, bird. For 21101 that is type 2, effects on,
// wuJiangType 1, standing because the tens digit is 0, and a bird because the last digit is 1.
struct DigitsCase {
  int32_t config;
  int32_t sceneType;
  bool hasFx;
  int32_t wuJiangType;
  bool isStand;
  bool hasBird;
};

using SceneTypeTest = PresentationTest;

TEST_F(SceneTypeTest, ThePackedDigitsReadAsTheirProperties) {
  // 123456 shows the limits. The leading 1 is dropped and the type is 2; the digits 3 and 6 are
  // not 1, so effects and bird are false; 4 is passed on as it is; 5 is not 0, so stand is false.
  // With -11210 the digits come out as -1, -1, -2, -1 and 0, and a -1 does not count as a 1.
  const DigitsCase cases[] = {
      {11210, NimblySceneType::SceneType_3D, true, NimblySceneType::WuJiang_Specified, false, false},
      {30001, NimblySceneType::SceneType_2D, false, NimblySceneType::WuJiang_None, true, true},
      {0, NimblySceneType::SceneType_None, false, NimblySceneType::WuJiang_None, true, false},
      {21101, NimblySceneType::SceneType_3D2Lightmap, true, NimblySceneType::WuJiang_Random, true, true},
      {123456, NimblySceneType::SceneType_3D2Lightmap, false, 4, false, false},
      // Digits of a negative value truncate toward zero.
      {-11210, -1, false, -2, false, false},
      {-5, 0, false, 0, true, false},
  };
  for (const auto& c : cases) {
    config["SceneType"] = plat::Value(c.config);
    auto t = NimblySceneType::Load();
    // ASSERT ends the test here, since the lines below dereference the result.
    ASSERT_TRUE(t) << c.config;
    EXPECT_EQ(t->sceneType(), c.sceneType) << c.config;
    EXPECT_EQ(t->NimblyhasFx(), c.hasFx) << c.config;
    EXPECT_EQ(t->NimblywuJiangType(), c.wuJiangType) << c.config;
    EXPECT_EQ(t->NimblyisStand(), c.isStand) << c.config;
    EXPECT_EQ(t->NimblyhasBird(), c.hasBird) << c.config;
  }
}

TEST_F(SceneTypeTest, DefaultsValuesAndTheStoredLanguage) {
  auto d = NimblySceneType::Load();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->sceneName(), "dl");
  EXPECT_FLOAT_EQ(d->NimblyfieldOfView(), 30);
  EXPECT_FLOAT_EQ(d->NimblyfarClipPlane(), 1000);
  EXPECT_EQ(d->NimblywuJRotate(), (plat::Vec3{0, -15, 0}));
  EXPECT_EQ(d->NimblywuJScale(), (plat::Vec3{1, 1, 1}));
  EXPECT_EQ(d->Nimblydepth(), 2);
  EXPECT_EQ(d->NimblybackTexName(), "tex_fx_ui_dljm1");
  EXPECT_EQ(d->NimblyDefaultLanguage(), "zh-hans");
  EXPECT_FALSE(d->NimblyisGeneralMain());

  config["mainWindow"] = plat::Value("ui_win_main");
  // A space after a comma is accepted in vector text.
  config["position"] = plat::Value("1.5, -2,30");
  config["rotation"] = plat::Value("0,90,0");
  config["fieldOfView"] = plat::Value("42.5");
  // The depth has to be a 32-bit integer, while the field of view above is given as text. The next
  // test shows a floating-point depth being refused.
  config["camDepth"] = plat::Value(int32_t{7});
  config["fxbefore3d"] = plat::Value(true);
  config["wuJiangName"] = plat::Value();  // null reads as the empty text
  config["defaultLanguage"] = plat::Value("en");
  auto t = NimblySceneType::Load();
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->NimblyisGeneralMain());
  EXPECT_EQ(t->Nimblyposition(), (plat::Vec3{1.5f, -2, 30}));
  // The text holds degrees and passes through a quaternion, hence the tolerance instead of an
  // exact comparison.
  EXPECT_NEAR(t->Nimblyrotation().EulerAngles().y, 90, 1e-3f);
  EXPECT_FLOAT_EQ(t->NimblyfieldOfView(), 42.5f);
  EXPECT_EQ(t->Nimblydepth(), 7);
  EXPECT_TRUE(t->Nimblyfxbefore3d());
  EXPECT_EQ(t->NimblywuJiangName(), "");
  EXPECT_EQ(t->NimblyDefaultLanguage(), "en");
  // The preference is written after the description was loaded and still wins over the configured
  // "en", so the language is looked up at the call and not fixed by Load().
  LocalPrefs::SetString("LocalLanguage", "zh-hant");
  EXPECT_EQ(t->NimblyDefaultLanguage(), "zh-hant");
}

TEST_F(SceneTypeTest, AValueOfTheWrongTypeOrAnUnreadableVectorFailsTheReading) {
  // Each entry breaks one rule, such as text where an integer is required, an integer for a bool,
  // a vector with two parts, or a number that cannot be parsed.
  const std::pair<const char*, plat::Value> bad[] = {
      {"SceneType", plat::Value("11210")},
      {"camDepth", plat::Value(2.0)},
      {"fxbefore3d", plat::Value(int32_t{1})},
      {"position", plat::Value("1,2")},
      {"wuJScale", plat::Value("")},
      {"farClipPlane", plat::Value("far")},
  };
  for (const auto& [key, value] : bad) {
    // Config and log are both emptied for each entry. Otherwise an earlier bad key could cause the
    // failure, or an earlier message could satisfy the check for this one.
    config.clear();
    config[key] = value;
    log().Clear();
    EXPECT_FALSE(NimblySceneType::Load()) << key;
    EXPECT_TRUE(log().Contains(key)) << key;
  }
}

}  // namespace
