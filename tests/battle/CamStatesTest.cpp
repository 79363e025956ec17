// Camera states: how each kind follows the player's generals, how a state is applied and blended,
// the templates of "cam_def", and the visible road length against hand-computed frustums.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CameraFixture.h"
#include "platform/engine/Log.h"

using plat::Vec2;
using plat::Vec3;

namespace {

constexpr float kDeg = 0.017453292519943295f;

bool LoggedWith(plat::LogCapture& log, const std::string& part) {
  for (const std::string& t : log.texts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

using CamStates = CameraTest;

TEST_F(CamStates, TemplatesOfTheTableAndTheirKinds) {
  PutOrbitState();
  auto z = BattleCamera::CamDict::NewInstance("cam_pve_normal");
  auto fixed = BattleCamera::CamDict::NewInstance("cam_pve_boss");
  auto wide = BattleCamera::CamDict::NewInstance("cam_pve_wide");
  ASSERT_TRUE(z && fixed && wide);
  EXPECT_TRUE(dynamic_cast<BattleCamera::CamPlayerZ*>(z.get()));
  EXPECT_TRUE(dynamic_cast<BattleCamera::CamStatic*>(fixed.get()));
  EXPECT_TRUE(dynamic_cast<BattleCamera::CamPlayerMaxMin*>(wide.get()));
  EXPECT_EQ(z->name, "cam_pve_normal");
  // minFov and maxFov of -1 keep the fov; empty cells take their defaults.
  EXPECT_EQ(z->minFov, 40);
  EXPECT_EQ(z->maxFov, 40);
  EXPECT_EQ(fixed->minFov, 35);
  EXPECT_EQ(fixed->offset, Vec3{});
  // The ground focus of a player_z state: from (0, 12, -8) looking 45 degrees down.
  EXPECT_NEAR(z->focusPos.z, 4, 1e-4);
  EXPECT_NEAR(z->focusPos.y, 0, 1e-4);
  EXPECT_NEAR((z->focusPos + z->focusToPos - z->pos).Length(), 0, 1e-4);
  // A static state keeps a zero focus; a player_maxmin focus lies on x = 0, put on the ground.
  EXPECT_EQ(fixed->focusPos, Vec3{});
  EXPECT_EQ(fixed->focusToPos, Vec3{});
  EXPECT_NEAR(wide->focusPos.x, 0, 1e-4);
  EXPECT_EQ(wide->focusPos.y, 0);
  EXPECT_GT(wide->focusToPos.x, 0);
  // A type that is none of the three yields no state.
  EXPECT_TRUE(LoggedWith(log(), "not such camType orbit"));
  EXPECT_EQ(BattleCamera::CamDict::NewInstance("cam_pve_orbit"), nullptr);
  EXPECT_EQ(BattleCamera::CamDict::NewInstance("no_such_cam"), nullptr);
  // Each instance is a fresh clone.
  EXPECT_NE(BattleCamera::CamDict::NewInstance("cam_pve_normal"), z);
}

TEST_F(CamStates, PlayerZFollowsTheGeneralsAlongZOnly) {
  auto units = Units(
      Mode::PVE,
      {{Camp::Red, General("g1"), {0, 10}}, {Camp::Red, General("g2"), {3, 20}}, {Camp::Red, Trooper("t1"), {0, 60}}});
  ASSERT_TRUE(units[0] && units[1] && units[2]);
  auto z = BattleCamera::CamDict::NewInstance("cam_pve_normal");
  ASSERT_TRUE(z);
  const Vec3 offsetToCam = z->focusToPos;
  z->Update();
  // Centre 15 plus the offset 2 from the first frame on; x and y never change; troopers don't
  // count.
  EXPECT_FLOAT_EQ(z->focusPos.z, 17);
  EXPECT_EQ(z->focusPos.x, 0);
  EXPECT_EQ(z->pos, z->focusPos + offsetToCam);
  Vec2 mn, mx;
  ASSERT_TRUE(z->GetActivePlayerMaxMin(mn, mx));
  EXPECT_EQ(mx, (Vec2{3, 20}));
  // The generals advance by 5: the focus follows over the next five frames.
  units[0]->Place(0, 15, {0, 1});
  units[1]->Place(3, 25, {0, 1});
  for (int i = 1; i <= 5; ++i) {
    z->Update();
    if (i < 5) { EXPECT_LT(z->focusPos.z, 22) << i; }
  }
  EXPECT_FLOAT_EQ(z->focusPos.z, 22);
}

TEST_F(CamStates, PlayerMaxMinWidensItsViewAsTheGeneralsSpread) {
  struct Case {
    const char* name;
    std::vector<Vec2> generals;
    float fov;
    Vec3 focus;
  };
  const float diag = std::sqrt(9.0f + 100.0f);
  const Case cases[] = {
      {"together", {{2, 4}, {2, 4}}, 30, {2, 0, 4}},
      {"spread 15 or more", {{0, 0}, {0, 20}}, 50, {0, 0, 10}},
      {"in between", {{0, 10}, {3, 20}}, 30 + 20 * diag / 15, {1.5f, 0, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director->player.clear();
    std::vector<At> at;
    for (size_t i = 0; i < c.generals.size(); ++i)
      at.push_back({Camp::Red, General("g" + std::to_string(i)), c.generals[i]});
    Units(Mode::PVE, at);
    auto wide = BattleCamera::CamDict::NewInstance("cam_pve_wide");
    ASSERT_TRUE(wide);
    wide->Update();
    EXPECT_NEAR(wide->fov, c.fov, 1e-4);
    EXPECT_NEAR((wide->focusPos - c.focus).Length(), 0, 1e-4);
  }
  // Without a live general the state keeps its pose and answers no box.
  director->player.clear();
  auto wide = BattleCamera::CamDict::NewInstance("cam_pve_wide");
  const Vec3 before = wide->focusPos;
  wide->Update();
  Vec2 mn, mx;
  EXPECT_FALSE(wide->GetActivePlayerMaxMin(mn, mx));
  EXPECT_EQ(wide->focusPos, before);
  EXPECT_EQ(wide->fov, 30);
}

TEST_F(CamStates, ApplyingAndBlendingStates) {
  auto fixed = BattleCamera::CamDict::NewInstance("cam_pve_boss");
  auto z = BattleCamera::CamDict::NewInstance("cam_pve_normal");
  ASSERT_TRUE(fixed && z);
  Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 10}}});
  cam->focusPos = Vec3{1, 2, 3};
  cam->focusToPos = Vec3{4, 5, 6};
  fixed->UpdateCamera(*cam);
  // A static state sets the camera's focus and offset to zero.
  EXPECT_EQ(cam->focusPos, Vec3{});
  EXPECT_EQ(cam->focusToPos, Vec3{});
  EXPECT_EQ(cam->pos, (Vec3{0, 14, 10}));
  EXPECT_EQ(cam->Camera()->fieldOfView, 35);
  EXPECT_LT(plat::Quat::Angle(cam->sceneObject()->rotation(), plat::Quat::Euler(40, 0, 0)), 0.01f);

  // Blending at 0 and at 1 gives exactly the first and the second state.
  BattleCamera::Cam::TransUpdateCamera(*fixed, *z, 0, *cam);
  EXPECT_EQ(cam->pos, fixed->pos);
  EXPECT_EQ(cam->focusPos, fixed->focusPos);
  EXPECT_EQ(cam->Camera()->fieldOfView, 35);
  EXPECT_LT(plat::Quat::Angle(cam->sceneObject()->rotation(), fixed->rot), 0.01f);
  BattleCamera::Cam::TransUpdateCamera(*fixed, *z, 1, *cam);
  EXPECT_EQ(cam->pos, z->pos);
  EXPECT_EQ(cam->focusPos, z->focusPos);
  EXPECT_EQ(cam->Camera()->fieldOfView, 40);
  EXPECT_LT(plat::Quat::Angle(cam->sceneObject()->rotation(), z->rot), 0.01f);

  // While a tracking task holds the look slot, applying a state changes nothing.
  plat::SceneObject* flying = plat::SceneObject::Create("flying");
  cam->TrackZ(flying, 1);
  ASSERT_TRUE(cam->lookAt.Running());
  const Vec3 held = cam->pos;
  fixed->pos = Vec3{7, 7, 7};
  fixed->UpdateCamera(*cam);
  EXPECT_EQ(cam->pos, held);
}

TEST_F(CamStates, VisibleRoadLengthAgainstHandComputedFrustums) {
  // The vertical half angle is 19 degrees; the screen is 1280 x 720.
  const float half = 19 * kDeg;
  struct Case {
    const char* name;
    float roadWidth;
    Vec3 at;
    Vec3 euler;
    float expected;
  };
  const float down = 2 * 10 * std::tan(half);
  // Tilted 75 degrees down: the rows of the screen meet the ground between 56 and 94 degrees down
  // (the bottom row a little behind the camera). The measuring points 20 units behind and ahead of
  // the camera stay in front of its plane at this tilt.
  const float tilted = 10 / std::tan(75 * kDeg - half) - 10 / std::tan(75 * kDeg + half);
  const Case cases[] = {
      // Straight down on a wide road: both diagonals lie in the road band.
      {"down, wide road", 30, {0, 10, 0}, {90, 0, 0}, down},
      // On a narrow road the clipped edge lines run from the bottom to the top of the screen.
      {"down, narrow road", 4, {0, 10, 0}, {90, 0, 0}, down},
      {"tilted, wide road", 30, {0, 10, -3}, {75, 0, 0}, tilted},
      {"tilted, narrow road", 4, {0, 10, -3}, {75, 0, 0}, tilted},
  };
  plat::Camera* c = cam->Camera();
  c->fieldOfView = 38;
  c->nearClipPlane = 0.1f;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Field().Mode(Mode::PVE).Road(k.roadWidth).Build();
    cam->sceneObject()->SetPosition(k.at);
    cam->sceneObject()->SetEulerAngles(k.euler);
    EXPECT_NEAR(BattleCamera::Cam::GetCamLenZISO(*c), k.expected, 2e-3);
    EXPECT_NEAR(BattleCamera::Cam::GetCamHalfLenZ(*c), k.expected / 2, 1e-3);
  }
  // Looking up, no measuring ray meets the ground.
  cam->sceneObject()->SetEulerAngles(Vec3{-45, 0, 0});
  EXPECT_EQ(BattleCamera::Cam::GetCamLenZISO(*c), std::numeric_limits<float>::max());
}
