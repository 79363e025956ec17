// The decisions behind the city-defence background over scene-type settings read as the
// configuration holds them: the areas shown, whether a camera is needed (birds too; nothing for no
// scene, general or birds), the random general that never repeats the last pick, no general when
// none qualifies, and the idle cycle over fixed draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NimblySceneType.h"
#include "modes/timed/ShouchengBackground.h"

namespace {

namespace bg = shoucheng_background;

std::shared_ptr<NimblySceneType> Settings(int32_t packed, const std::string& fxName = std::string()) {
  ConfigDict dict;
  dict["SceneType"] = plat::Value(packed);
  if (!fxName.empty()) dict["fxName"] = plat::Value(fxName);
  return NimblySceneType::Load(&dict);
}

TEST(CityDefenceBackground, AreasAndCameraBySceneType) {
  const struct {
    int32_t packed;
    const char* fxName;
    bool area3d, fxArea, hideFxBackground, camera;
  } cases[] = {
      {0, "", false, false, false, false},           // nothing configured: no camera
      {1, "", false, false, false, true},            // birds alone make a camera
      {10000, "", false, false, false, true},        // a 3D scene
      {20000, "", false, false, false, true},        // a 3D scene with lightmaps
      {30000, "", false, true, false, false},        // a flat background
      {31000, "fx_a", false, true, false, false},    // flat with a named effect keeps its background
      {1000, "fx_a", false, true, true, false},      // a named effect over no scene
      {1000, "", false, true, false, false},         // the window's own effect
      {110, "", true, false, false, true},           // a random general that moves
      {100, "", false, false, false, true},          // a general standing still
      {200, "", false, false, false, true},          // the configured general
      {-5, "", false, false, false, false},          // out of range values read by their digits
      {123456, "", true, false, false, true},       // above 99,999: the lower five digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packed);
    auto st = Settings(c.packed, c.fxName);
    ASSERT_TRUE(st);
    EXPECT_EQ(bg::Show3dArea(*st), c.area3d);
    EXPECT_EQ(bg::ShowFxArea(*st), c.fxArea);
    EXPECT_EQ(bg::HideFxBackground(*st), c.hideFxBackground);
    EXPECT_EQ(bg::NeedsCamera(*st), c.camera);
  }
}

TEST(CityDefenceBackground, AValueThatDoesNotReadTakesItsDefaultAndTheOthersStand) {
  using V = plat::Value;
  const struct {
    const char* what;
    ConfigDict config;
    int32_t kind;
    plat::Vec3 position;
    float fieldOfView;
  } cases[] = {
      {"all read", {{"SceneType", V(int32_t{10000})}, {"position", V(std::string("1,2,3"))}}, 1, {1, 2, 3}, 30},
      {"a position of two numbers", {{"SceneType", V(int32_t{10000})}, {"position", V(std::string("1,2"))}}, 1, {}, 30},
      {"a rotation of words", {{"SceneType", V(int32_t{20000})}, {"rotation", V(std::string("up"))}, {"fieldOfView", V(std::string("45"))}},
       2, {}, 45},
      {"a field of view that is no number", {{"SceneType", V(int32_t{1})}, {"fieldOfView", V(std::string("wide"))}}, 0, {}, 30},
      {"a scene type of another type", {{"SceneType", V(std::string("three"))}, {"position", V(std::string("0,1,0"))}}, 0,
       {0, 1, 0}, 30},
      {"a huge scene type", {{"SceneType", V(int32_t{2147483647})}}, 8, {}, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto st = bg::LoadSettings(&c.config);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->sceneType(), c.kind);
    EXPECT_EQ(st->Nimblyposition(), c.position);
    EXPECT_FLOAT_EQ(st->NimblyfieldOfView(), c.fieldOfView);
  }
  EXPECT_TRUE(bg::LoadSettings(nullptr));
}

TEST(CityDefenceBackground, TheRandomGeneralNeverRepeatsTheLastPick) {
  const std::vector<std::string> startAni{"wujiang_a", "wujiang_b", "", "wujiang_c", "wujiang_b"};
  const struct {
    const char* what;
    std::vector<std::string> shown;
    std::string last;
    int draw;
    std::string picked;
  } cases[] = {
      {"first pick", {"wujiang_a", "wujiang_b"}, "", 1, "wujiang_b"},
      {"the last is left out", {"wujiang_a", "wujiang_b"}, "wujiang_a", 0, "wujiang_b"},
      {"only the last qualifies", {"wujiang_a"}, "wujiang_a", 0, ""},
      {"none may be shown", {"wujiang_x"}, "", 0, ""},
      {"a draw out of range is held", {"wujiang_a", "wujiang_b", "wujiang_c"}, "wujiang_c", 9, "wujiang_b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bg::PickGeneral(startAni, c.shown, c.last, [&](int) { return c.draw; }), c.picked);
  }
  // Over many draws of the engine-style source, a pick never equals the one before.
  std::string last;
  unsigned seed = 7;
  for (int i = 0; i < 200; ++i) {
    const std::string next = bg::PickGeneral(startAni, {"wujiang_a", "wujiang_b", "wujiang_c"}, last, [&](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    });
    ASSERT_FALSE(next.empty());
    ASSERT_NE(next, last);
    last = next;
  }
}

TEST(CityDefenceBackground, TheIdleCycleOverFixedDraws) {
  const struct {
    size_t animations;
    float half;
    std::vector<size_t> played;
  } cases[] = {
      {1, 0.1f, {}}, {2, 0.7f, {}}, {2, 0.2f, {1}}, {3, 0.2f, {1, 2}}, {3, 0.5f, {}}, {0, 0.0f, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.animations << " animations, draw " << c.half);
    EXPECT_EQ(bg::IdleRound(c.animations, c.half), c.played);
  }
}

}  // namespace
