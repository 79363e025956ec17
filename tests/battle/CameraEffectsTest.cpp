// The battle camera's effects and touch control: each effect's slot or flag, its clock (real time
// for zoom, look and slow motion; game time for swipe turns, depth tracking and shake), the
// close-up and its return, and the swipe and pinch rules with their per-mode limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "CameraFixture.h"
#include "platform/engine/Input.h"

using plat::Vec2;
using plat::Vec3;
using TweenType = BattleCamera::TweenType;

namespace {

constexpr float kDeg = 0.017453292519943295f;
constexpr float kFrame = 1.0f / 30;

// The unsigned angle between the ground projections of two vectors, in degrees.
float FlatAngle(Vec3 a, Vec3 b) {
  const Vec3 fa{a.x, 0, a.z};
  const Vec3 fb{b.x, 0, b.z};
  const float c = Vec3::Dot(fa, fb) / (fa.Length() * fb.Length());
  return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) / kDeg;
}

}  // namespace

class CameraEffects : public CameraTest {
 protected:
  // A closed camera set up for the mode and opened, its focus at the origin seen from (0, 10, -10).
  // No theme has sequences, so that only the effects move the camera.
  void Ready(Mode mode) {
    BattleCamera::seams().loadSeqs = [](const std::string&) { return nullptr; };
    cam->Close();
    cam->Init(mode, "");
    cam->Open(false);
    cam->focusPos = Vec3{};
    cam->focusToPos = Vec3{0, 10, -10};
    cam->pos = cam->focusToPos;
  }
  // One finger that moved by delta pixels during the last frame, as the input state reports it.
  void Swipe(Vec2 delta) {
    plat::InputState& in = plat::InputState::Current();
    in.BeginTouch(0, Vec2{600, 300});
    Step();
    in.MoveTouch(0, Vec2{600, 300} + delta);
    cam->CheckTouch();
    in.EndTouch(0);
  }
  // Frames stepped until the condition holds (at most max).
  int FramesUntil(const std::function<bool()>& done, int max = 200) {
    for (int i = 0; i < max; ++i) {
      if (done()) return i;
      Step();
    }
    return done() ? max : -1;
  }
};

TEST_F(CameraEffects, EachEffectOnItsOwnClockAndSlot) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {"a sideways swipe of 2 inches per second turns 50 degrees in 0.5 s of game time",
       [this] {
         Ready(Mode::PVE_SHOWSKILL);  // limits 200..250: the turn is free
         const Vec3 start = cam->focusToPos;
         Swipe(Vec2{-200 * kFrame, 0});
         ASSERT_TRUE(cam->rotating);
         const int frames = FramesUntil([this] { return !cam->rotating; });
         EXPECT_GE(frames, 15);
         EXPECT_LE(frames, 16);
         const float turned = FlatAngle(start, cam->focusToPos);
         EXPECT_LE(turned, 50.05f);
         EXPECT_GE(turned, 50 - 100 * kFrame - 0.05f);  // the last frame may stop one step short
         EXPECT_NEAR(cam->focusToPos.Length(), start.Length(), 1e-3);
       }},
      {"at 200 dots per inch the same swipe is 1 inch per second: 25 degrees",
       [this] {
         plat::Screen::Current().SetDpi(200);
         Ready(Mode::PVE_SHOWSKILL);
         const Vec3 start = cam->focusToPos;
         Swipe(Vec2{-200 * kFrame, 0});
         FramesUntil([this] { return !cam->rotating; });
         const float turned = FlatAngle(start, cam->focusToPos);
         EXPECT_LE(turned, 25.05f);
         EXPECT_GE(turned, 25 - 100 * kFrame - 0.05f);
         plat::Screen::Current().SetDpi(0);
       }},
      {"at yaw 80 with maxX 90 a turn of +50 is cut to +10",
       [this] {
         Ready(Mode::PVP);  // limits 0..90
         cam->focusToPos = Vec3{10 * std::cos(80 * kDeg), 8, -10 * std::sin(80 * kDeg)};
         const Vec3 start = cam->focusToPos;
         Swipe(Vec2{-200 * kFrame, 0});
         FramesUntil([this] { return !cam->rotating; });
         const float turned = FlatAngle(start, cam->focusToPos);
         EXPECT_LE(turned, 10.05f);
         EXPECT_GE(turned, 10 - 100 * kFrame - 0.05f);
         // The yaw as the limits measure it grows towards maxX.
         const float yaw = cam->focusToPos.z > 0 ? 360 - FlatAngle(cam->focusToPos, Vec3::Right())
                                                 : FlatAngle(cam->focusToPos, Vec3::Right());
         EXPECT_GE(yaw, 90 - 100 * kFrame - 0.05f);
         EXPECT_LE(yaw, 90.05f);
       }},
      {"a close-up of 0.5 s reaches 4 units at speed 8; the 0.8 s return runs at speed 5",
       [this] {
         Ready(Mode::PVE);
         auto units = Units(Mode::PVE, {{Camp::Red, General("g1"), {3, 6}}});
         cam->StartCloseup(units[0], 0.5f);
         EXPECT_EQ(cam->lastFocusPos, Vec3{});
         const int in = FramesUntil([this] { return !cam->IsZooming(); });
         EXPECT_GE(in, 15);
         EXPECT_LE(in, 16);
         EXPECT_EQ(cam->zoomDist, 4);
         EXPECT_LT((cam->focusPos - Vec3{3, 0, 6}).Length(), 0.05f);
         cam->StopCloseup(units[0], 0.8f);
         Step(12);  // 0.4 s: half way back at 5 units per second
         EXPECT_NEAR(cam->zoomDist, 2, 1e-3);
         const int back = FramesUntil([this] { return !cam->IsZooming() && !cam->lookAt.Running(); });
         EXPECT_LE(back, 14);
         EXPECT_EQ(cam->zoomDist, 0);
         EXPECT_LT(cam->focusPos.Length(), 0.05f);
         EXPECT_EQ(cam->closeupTarget.get(), nullptr);
         EXPECT_TRUE(BattleCamera::LastFocusUnset(cam->lastFocusPos));
       }},
      {"nested close-ups return to the focus before the first; the first unit's stop does nothing",
       [this] {
         Ready(Mode::PVE);
         auto units = Units(Mode::PVE, {{Camp::Red, General("g1"), {3, 6}}, {Camp::Red, General("g2"), {-4, 9}}});
         cam->StartCloseup(units[0], 0.5f);
         Step(5);
         cam->StartCloseup(units[1], 0.5f);
         FramesUntil([this] { return !cam->IsZooming() && !cam->lookAt.Running(); });
         cam->StopCloseup(units[0], 0.8f);
         EXPECT_FALSE(cam->IsZooming());
         EXPECT_EQ(cam->closeupTarget.get(), units[1]);
         cam->StopCloseup(units[1], 0.8f);
         FramesUntil([this] { return !cam->IsZooming() && !cam->lookAt.Running(); });
         EXPECT_LT(cam->focusPos.Length(), 0.05f);
         EXPECT_EQ(cam->zoomDist, 0);
       }},
      {"the Boss mode keeps the camera still for a close-up",
       [this] {
         Ready(Mode::PVE_WORLDBOSS);
         auto units = Units(Mode::PVE_WORLDBOSS, {{Camp::Red, General("g1"), {3, 6}}});
         cam->StartCloseup(units[0], 0.5f);
         EXPECT_EQ(cam->closeupTarget.get(), units[0]);
         EXPECT_FALSE(cam->IsZooming());
         cam->StopCloseup(units[0], 0.8f);
         EXPECT_EQ(cam->closeupTarget.get(), units[0]);
       }},
      {"a second slow motion is refused; the first reports 0 first and 1 once, on real time",
       [this] {
         Ready(Mode::PVE);
         const float bootStep = clock().fixedDeltaTime();
         std::vector<float> reports;
         int refused = 0;
         cam->SlowTime(0.2f, 1, [&reports](float p) { reports.push_back(p); });
         cam->SlowTime(0.5f, 1, [&refused](float) { ++refused; });
         EXPECT_FLOAT_EQ(clock().timeScale(), 0.2f);
         EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), bootStep * 0.2f);
         FramesUntil([this] { return !cam->slowing; }, 40);
         EXPECT_FALSE(cam->slowing);
         EXPECT_EQ(refused, 0);
         ASSERT_GE(reports.size(), 30u);
         EXPECT_EQ(reports.front(), 0);
         EXPECT_EQ(reports.back(), 1);
         EXPECT_EQ(std::count(reports.begin(), reports.end(), 1.0f), 1);
         EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
         EXPECT_EQ(clock().timeScale(), 1);
         EXPECT_EQ(clock().fixedDeltaTime(), bootStep);
       }},
      {"at time scale 0 a zoom still moves (real time) while a shake does not (game time)",
       [this] {
         Ready(Mode::PVE);
         clock().SetTimeScale(0);
         Step();
         cam->Zoom(4, 8, TweenType::Linear, false);
         cam->Shake(30, 1);
         cam->Shake(5, 1);  // refused while one runs
         Step(20);
         EXPECT_EQ(cam->zoomDist, 4);
         EXPECT_TRUE(cam->shake.Running());
         EXPECT_EQ(cam->shakeOffSet, Vec3{});
         clock().SetTimeScale(1);
         Step(2);
         const float jitter = cam->shakeOffSet.Length();
         EXPECT_GT(jitter, 0.5f);  // 30 x 1/30 fading from 1
         EXPECT_LE(jitter, 1.0001f);
         const int left = FramesUntil([this] { return !cam->shake.Running(); }, 60);
         EXPECT_GE(left, 25);
         EXPECT_LE(left, 31);
         EXPECT_EQ(cam->shakeOffSet, Vec3{});
       }},
      {"a zoom to 0 finishes at once; a look within 0.1 finishes at once; a busy slot refuses",
       [this] {
         Ready(Mode::PVE);
         cam->zoomDist = 2;
         int done = 0;
         cam->Zoom(0, 5, TweenType::Linear, false, [&done] { ++done; });
         EXPECT_EQ(done, 1);
         EXPECT_EQ(cam->zoomDist, 2);
         EXPECT_FALSE(cam->IsZooming());
         cam->LookAt(Vec3{0.1f, 0, 0}, 1, TweenType::Linear, false, [&done] { ++done; });
         EXPECT_EQ(done, 2);
         EXPECT_FALSE(cam->lookAt.Running());
         cam->LookAt(Vec3{5, 0, 0}, 1, TweenType::Linear, false, [&done] { ++done; });
         EXPECT_TRUE(cam->lookAt.Running());
         cam->LookAt(Vec3{-5, 0, 0}, 1, TweenType::Linear, false);  // refused
         FramesUntil([this] { return !cam->lookAt.Running(); }, 40);
         EXPECT_EQ(done, 3);
         EXPECT_GT(cam->focusPos.x, 4.5f);
         // Look back does nothing while no focus is kept.
         cam->LookDefault(1, TweenType::Linear, true, [&done] { ++done; });
         EXPECT_FALSE(cam->lookAt.Running());
         EXPECT_EQ(done, 3);
         // A pre-empted look-back stops where it is and never calls back.
         cam->lastFocusPos = Vec3{};
         int back = 0, other = 0;
         cam->LookDefault(1, TweenType::Linear, false, [&back] { ++back; });
         Step(5);
         cam->LookAt(Vec3{0, 0, 5}, 0.5f, TweenType::Linear, true, [&other] { ++other; });
         FramesUntil([this] { return !cam->lookAt.Running(); }, 60);
         const Vec3 reached = cam->focusPos;
         Step(40);
         EXPECT_EQ(back, 0);
         EXPECT_EQ(other, 1);
         EXPECT_EQ(cam->focusPos, reached);  // nothing else moves the focus
         EXPECT_LT((reached - Vec3{0, 0, 5}).Length(), 1.0f);
       }},
      {"a transit turns the offset along the great circle to the new framing on real time",
       [this] {
         Ready(Mode::PVE);
         clock().SetTimeScale(0);
         int done = 0;
         const Vec3 to{10, 10, 0};  // a quarter turn of the offset, its length kept
         cam->StartRoutine(cam->DoTransitTo(0.5f, Vec3{4, 0, 4}, to, 50, [&done] { ++done; }));
         const int frames = FramesUntil([&done] { return done == 1; }, 40);
         EXPECT_GE(frames, 14);
         EXPECT_LE(frames, 16);
         EXPECT_NEAR(cam->Camera()->fieldOfView, 50, 1e-3);
         // The last two samples of the offset are averaged: close to the target, its length nearly
         // kept.
         EXPECT_LT((cam->focusToPos - to).Length(), 0.5f);
         EXPECT_NEAR(cam->focusToPos.Length(), to.Length(), 0.05f);
         EXPECT_LT((cam->focusPos - Vec3{4, 0, 4}).Length(), 0.5f);
         clock().SetTimeScale(1);
       }},
      {"depth tracking follows the object's z on game time and keeps the slot after it goes",
       [this] {
         Ready(Mode::PVE);
         plat::SceneObject* flying = plat::SceneObject::Create("flying");
         const float z0 = cam->pos.z;
         cam->TrackZ(flying, 1);
         for (int i = 1; i <= 3; ++i) {
           flying->SetPosition(Vec3{5, 1, static_cast<float>(i)});
           Step();
         }
         EXPECT_FLOAT_EQ(cam->pos.z, z0 + 3);
         EXPECT_EQ(cam->pos.x, 0);
         plat::Destroy(flying);
         Step(3);
         EXPECT_TRUE(cam->lookAt.Running());
         const int left = FramesUntil([this] { return !cam->lookAt.Running(); }, 60);
         EXPECT_GE(left, 20);
         EXPECT_LE(left, 26);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    director->player.clear();
    cam->Close();
  }
}

TEST_F(CameraEffects, PinchZoomsOutToTheRecordAndBack) {
  Ready(Mode::PVP);  // zoom record: up to 6 units at 12 per second
  plat::InputState& in = plat::InputState::Current();
  auto fingers = [&in, this](float apart) {
    in.BeginTouch(0, Vec2{600, 300});
    in.BeginTouch(1, Vec2{600 + apart, 300});
    cam->CheckTouch();
  };
  // Spreading fingers: the first distance is smaller than the second.
  fingers(100);
  Step();
  fingers(200);
  EXPECT_TRUE(cam->IsZooming());
  EXPECT_TRUE(cam->zoomDeltaDs.empty());
  // Pinching while the zoom runs is ignored.
  fingers(50);
  EXPECT_TRUE(cam->zoomDeltaDs.empty());
  const int out = FramesUntil([this] { return !cam->IsZooming(); });
  EXPECT_LE(out, 17);
  EXPECT_EQ(cam->zoomDist, 6);
  // Fingers moving together zoom back; standing still zooms back too.
  fingers(200);
  fingers(100);
  EXPECT_TRUE(cam->IsZooming());
  FramesUntil([this] { return !cam->IsZooming(); });
  EXPECT_EQ(cam->zoomDist, 0);
  cam->zoomDist = 3;
  fingers(100);
  fingers(100);
  EXPECT_TRUE(cam->IsZooming());
  // One finger in a mode without a rotation record does nothing.
  in.Clear();
  Ready(Mode::PVE);
  Swipe(Vec2{-50, 0});
  EXPECT_FALSE(cam->rotating);
}
