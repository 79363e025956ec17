// The special-win shot of "cam_spec_win" in the sample content: the camera's tasks and state go
// first, the winner and the camera take the shot's poses, and the camera swings about the winner
// the shorter way in game time, or stands still.
#include <gtest/gtest.h>

#include "CameraFixture.h"

using plat::Quat;
using plat::Vec3;

using SpecialWinCamera = CameraTest;

TEST_F(SpecialWinCamera, SwingsAboutTheWinnerOrStandsStill) {
  struct Case {
    const char* name;
    Mode mode;
    const char* theme;
    Vec3 camPos;
    float fov;
    float swing;  // degrees, after the shot's seconds
    double sec;
  };
  const Case cases[] = {
      // 270 degrees over 3 s turn the shorter way: -90.
      {"270 over 3 s", Mode::PVE, "camseq_pve_atk", {0, 2.5f, 6}, 30, -90, 3},
      {"no swing", Mode::PVE_DEF, "camseq_pve_def", {0, 3, -6}, 32, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director->player.clear();
    director->activeEnemy.clear();
    cam->Close();
    auto units = Units(c.mode, {{Camp::Red, General("winner"), {2, 5}}, {Camp::Black, Trooper("t1"), {0, 60}}});
    Open(c.mode);
    ASSERT_TRUE(StepUntil([&] { return cam->nowCam != nullptr; }, 10));
    Step(10);
    ASSERT_EQ(cam->camTheme, c.theme);
    plat::SceneObject* winner = units[0]->sceneObject();
    cam->PlaySpecialWin(winner);
    // Everything of the battle's camera is gone; the shot's poses hold.
    EXPECT_EQ(cam->nowCam, nullptr);
    EXPECT_EQ(cam->nowCamSeqDict, nullptr);
    EXPECT_EQ(cam->camTheme, "");
    EXPECT_FALSE(cam->nowMainRoutine.Running());
    EXPECT_EQ(winner->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(CamPosition(), c.camPos);
    EXPECT_EQ(cam->Camera()->fieldOfView, c.fov);
    const Quat camRot = cam->sceneObject()->rotation();
    const double t0 = clock().timeD();
    const float radius = c.camPos.Length();
    double endT = c.sec;
    for (int i = 0; i < 200; ++i) {
      Step();
      const Vec3 at = CamPosition();
      const double t = clock().timeD() - t0;
      SCOPED_TRACE(t);
      EXPECT_NEAR(at.Length(), radius, 1e-4);
      EXPECT_NEAR(at.y, c.camPos.y, 1e-4);
      if (c.sec > 0 && t <= c.sec - 1e-6) {
        const auto angle = static_cast<float>(c.swing * t / c.sec);
        const Vec3 expect = Quat::AngleAxis(angle, Vec3::Up()) * c.camPos;
        EXPECT_NEAR((at - expect).Length(), 0, 1e-3);
        EXPECT_LT(Quat::Angle(cam->sceneObject()->rotation(), camRot * Quat::AngleAxis(angle, Vec3::Up())), 0.01f);
      }
      if (t > endT + 1) break;
    }
    if (c.swing != 0) {
      // A quarter turn the other way round the winner: (0, 2.5, 6) comes to (-6, 2.5, 0), short of
      // it by at most one frame's step.
      EXPECT_NEAR((CamPosition() - Vec3{-6, 2.5f, 0}).Length(), 0, 6 * 0.0175f * 1.01f);
    } else {
      EXPECT_EQ(CamPosition(), c.camPos);
      EXPECT_LT(Quat::Angle(cam->sceneObject()->rotation(), camRot), 1e-3f);
    }
  }
}

TEST_F(SpecialWinCamera, AThemeWithoutAShotChangesNothing) {
  Units(Mode::PVE_SIEGE, {{Camp::Red, General("winner"), {2, 5}}, {Camp::Black, Trooper("t1"), {0, 60}}});
  Open(Mode::PVE_SIEGE, "camseq_pve_always");
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam != nullptr; }, 10));
  const auto state = cam->nowCam;
  cam->PlaySpecialWin(director->player.front().get()->sceneObject());
  EXPECT_EQ(cam->nowCam, state);
  EXPECT_EQ(cam->camTheme, "camseq_pve_always");
  EXPECT_TRUE(cam->nowMainRoutine.Running());
  // No theme at all: nothing either.
  cam->Close();
  cam->PlaySpecialWin(director->player.front().get()->sceneObject());
  EXPECT_EQ(cam->RunningRoutineCount(), 0u);
}
