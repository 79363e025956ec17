/*
 * Runs UISelfTween in stepped frames and checks where it starts, how it moves and where it ends.
 * Make places the widget first, because that local position is the tween's destination; the
 * departure side then shifts the start by 1280 across or 720 up or down. The fields are set after
 * the component is added but before the first frame, which is when the tween starts.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Engine.h"
#include "ui/UISelfTween.h"

namespace {

class UISelfTweenTest : public UiTest {
 protected:
  UISelfTween* Make(plat::Vec3 local, UISelfTween::DeparturePos from, float duration = 0.3f) {
    plat::SceneObject* o = plat::SceneObject::Create("widget");
    o->SetLocalPosition(local);
    auto* t = o->AddComponent<UISelfTween>();
    t->InitialPosition = from;
    t->duration = duration;
    return t;
  }
  // Steps until the tween stops playing; false when it still plays after maxFrames.
  bool StepUntilDone(UISelfTween* t, int maxFrames = 300) {
    Step();  // the first frame starts it
    // Bounded, so a tween that never ends fails the test instead of hanging it.
    for (int i = 0; i < maxFrames && t->play; ++i) Step();
    return !t->play;
  }
  static void ExpectAt(const UISelfTween* t, plat::Vec3 p) {
    plat::Vec3 at = t->value_Position();
    EXPECT_NEAR(at.x, p.x, 1e-3);
    EXPECT_NEAR(at.y, p.y, 1e-3);
    EXPECT_NEAR(at.z, p.z, 1e-3);
  }
};

TEST_F(UISelfTweenTest, FromTheLeftItStartsOneDesignWidthAwayAndEndsInPlace) {
  UISelfTween* t = Make({100, 50, 0}, UISelfTween::DeparturePos::Left);
  Step();
  // 100 - 1280 = -1180; the other axes stay as they were.
  ExpectAt(t, {-1180, 50, 0});
  ASSERT_TRUE(StepUntilDone(t));
  ExpectAt(t, {100, 50, 0});
  EXPECT_FALSE(t->enabled());
  EXPECT_FLOAT_EQ(t->value_Scale().x, 1);
}

TEST_F(UISelfTweenTest, TheBounceUsesItsOwnFirstSegmentFactor) {
  const float v = 0.3636f;
  EXPECT_FLOAT_EQ(UISelfTween::Bounce(v), 7.5685f * v * v);
  // 0.3636 lies just below 1/2.75, the end of the first segment, where 7.5685 * v * v is about
  // 1.0006.
  EXPECT_GT(UISelfTween::Bounce(v), 1.0f);  // 7.5625 would give just under 1
  EXPECT_NEAR(UISelfTween::Bounce(0.5f), 7.5625f * 0.045454f * 0.045454f + 0.75f, 1e-5);
  EXPECT_NEAR(UISelfTween::Bounce(1.0f), 1.0f, 1e-4);
}

TEST_F(UISelfTweenTest, DurationZeroJumpsToTheEndOnItsFirstMovingFrame) {
  UISelfTween* t = Make({10, 20, 0}, UISelfTween::DeparturePos::Up, 0);
  Step();
  ExpectAt(t, {10, 740, 0});
  // Waits for the first frame that moves the widget; the check after it then proves that there was
  // no position between 740 and 20.
  for (int i = 0; i < 10 && t->value_Position().y == 740; ++i) Step();
  ExpectAt(t, {10, 20, 0});
}

TEST_F(UISelfTweenTest, AtTimeScaleZeroARealTimeTweenFinishesAndAGameTimeOneStands) {
  plat::Engine::Current().clock().SetTimeScale(0);
  UISelfTween* real = Make({0, 0, 0}, UISelfTween::DeparturePos::Right);
  UISelfTween* game = Make({0, 0, 0}, UISelfTween::DeparturePos::Right);
  game->ignoreTimeScale = false;
  ASSERT_TRUE(StepUntilDone(real));
  ExpectAt(real, {0, 0, 0});
  // Game time stands still, so this tween has started and sits at its departure point, 0 + 1280.
  EXPECT_TRUE(game->play);
  ExpectAt(game, {1280, 0, 0});
  plat::Engine::Current().clock().SetTimeScale(1);
}

TEST_F(UISelfTweenTest, TheQuakePeaksAndEndsAtScaleOne) {
  UISelfTween* t = Make({0, 0, 0}, UISelfTween::DeparturePos::None);
  t->hasQuake = true;
  float peak = 0;
  // Starts the tween, so that the loop can rely on play.
  Step();
  for (int i = 0; i < 300 && t->play; ++i) {
    Step();
    peak = std::max(peak, t->value_Scale().x);
  }
  EXPECT_FALSE(t->play);
  EXPECT_GT(peak, 1.03f);
  // The small margin allows for float rounding at the 1.05 peak.
  EXPECT_LE(peak, 1.05f + 1e-4f);
  EXPECT_FLOAT_EQ(t->value_Scale().x, 1);
}

TEST_F(UISelfTweenTest, AWindowSwitchesItOffAndPlaysItForwardWhenShown) {
  plat::SceneObject* w = plat::SceneObject::Create("ui_win_a");
  plat::SceneObject* o = plat::SceneObject::Create("widget");
  o->SetParent(w, false);
  o->SetLocalPosition({5, 0, 0});
  auto* t = o->AddComponent<UISelfTween>();
  t->InitialPosition = UISelfTween::DeparturePos::Down;
  auto* win = w->AddComponent<RecordingWindow>();
  ASSERT_EQ(win->selfTweens.size(), 1u);
  EXPECT_FALSE(t->enabled());
  win->ShowUI();
  EXPECT_TRUE(t->enabled());
  // No frame has been stepped since ShowUI: it puts the widget at its start, 0 - 720, at once.
  ExpectAt(t, {5, -720, 0});
  ASSERT_TRUE(StepUntilDone(t));
  ExpectAt(t, {5, 0, 0});
}

}  // namespace
