/*
 * Checks MyTween's easing curves and the routine that plays one over time. A table gives the
 * expected value of each curve at four points and one loop compares them all, while separate tests
 * cover exact ends, clamping, vectors, names and unknown types. The timed tests start TimeTween01
 * on a component, advance a simulated clock frame by frame and compare the whole list of values
 * the handler received, so both a missing and an extra call show up.
 */
#include "core/MyTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/EngineFixture.h"

using LocalUtils::Animations::MyTween;
using LocalUtils::Animations::TimeTween01Info;
using T = MyTween::TweenType;

namespace {

// One row of the table below. Rows must stand in the order of the enum values, because the loop
// uses the row index both as the type's number and as the index into kTypeNames.
struct CurveCase {
  T type;
  float at0, atQuarter, atHalf, at1;
};

// Every curve from 0 to 1 at its ends, a quarter and the midpoint, worked out in double precision
// from the equations (so single precision may differ in the last digits).
const CurveCase kCurves[] = {
    {T::EaseInQuad, 0, 0.0625f, 0.25f, 1},
    {T::EaseOutQuad, 0, 0.4375f, 0.75f, 1},
    {T::EaseInOutQuad, 0, 0.125f, 0.5f, 1},
    {T::EaseInCubic, 0, 0.015625f, 0.125f, 1},
    {T::EaseOutCubic, 0, 0.578125f, 0.875f, 1},
    {T::EaseInOutCubic, 0, 0.0625f, 0.5f, 1},
    {T::EaseInQuart, 0, 0.00390625f, 0.0625f, 1},
    {T::EaseOutQuart, 0, 0.68359375f, 0.9375f, 1},
    {T::EaseInOutQuart, 0, 0.03125f, 0.5f, 1},
    {T::EaseInQuint, 0, 0.0009765625f, 0.03125f, 1},
    {T::EaseOutQuint, 0, 0.762695312f, 0.96875f, 1},
    {T::EaseInOutQuint, 0, 0.015625f, 0.5f, 1},
    {T::EaseInSine, 0, 0.0761204675f, 0.292893219f, 1},
    {T::EaseOutSine, 0, 0.382683432f, 0.707106781f, 1},
    {T::EaseInOutSine, 0, 0.146446609f, 0.5f, 1},
    // no special end points: 2^-10 of the change is left at the open end
    {T::EaseInExpo, 0.0009765625f, 0.00552427173f, 0.03125f, 1},
    {T::EaseOutExpo, 0, 0.823223305f, 0.96875f, 0.999023438f},
    {T::EaseInOutExpo, 0.00048828125f, 0.015625f, 0.5f, 0.999511719f},
    {T::EaseInCirc, 0, 0.0317541634f, 0.133974596f, 1},
    {T::EaseOutCirc, 0, 0.661437828f, 0.866025404f, 1},
    {T::EaseInOutCirc, 0, 0.0669872981f, 0.5f, 1},
    {T::Linear, 0, 0.25f, 0.5f, 1},
    {T::Spring, 0, 0.663336709f, 1.0510158f, 1},
    {T::EaseInBounce, 0, 0.02734375f, 0.234375f, 1},
    {T::EaseOutBounce, 0, 0.47265625f, 0.765625f, 1},
    {T::EaseInOutBounce, 0, 0.1171875f, 0.5f, 1},
    {T::EaseInBack, 0, -0.0641365625f, -0.0876975f, 1},
    {T::EaseOutBack, 0, 0.817409688f, 1.0876975f, 1},
    {T::EaseInOutBack, 0, -0.0996818437f, 0.5f, 1},
    {T::EaseInElastic, 0, -0.00552427173f, -0.015625f, 1},
    {T::EaseOutElastic, 0, 0.911611652f, 1.015625f, 1},
    {T::EaseInOutElastic, 0, -0.0078125f, 0.5f, 1},
};

TEST(MyTweenTest, EveryCurveAtItsEndsAndMidpoint) {
  // A curve added without a row stops the test here, before the loop indexes kTypeNames by row.
  ASSERT_EQ(std::size(kCurves), static_cast<size_t>(MyTween::kTypeCount));
  for (size_t i = 0; i < std::size(kCurves); ++i) {
    const CurveCase& c = kCurves[i];
    SCOPED_TRACE(MyTween::kTypeNames[i]);
    // A misplaced row ends the test, since the trace would otherwise name the wrong curve.
    ASSERT_EQ(static_cast<size_t>(c.type), i);
    EXPECT_NEAR(MyTween::Tween(c.type, 0, 1, 0), c.at0, 1e-6);
    EXPECT_NEAR(MyTween::Tween(c.type, 0, 1, 0.25f), c.atQuarter, 2e-6);
    EXPECT_NEAR(MyTween::Tween(c.type, 0, 1, 0.5f), c.atHalf, 2e-6);
    EXPECT_NEAR(MyTween::Tween(c.type, 0, 1, 1), c.at1, 1e-6);
    // the curves scale with the change and shift with the beginning
    EXPECT_NEAR(MyTween::Tween(c.type, 3, -5, 0.5f), 3 - 8 * c.atHalf, 2e-5);
    EXPECT_NEAR(MyTween::Tween01(c.type, 0.25f), c.atQuarter, 2e-6);
  }
}

TEST(MyTweenTest, EndsThatAreExact) {
  // elastic curves pin both ends, whatever the rounding of their swing
  for (T type : {T::EaseInElastic, T::EaseOutElastic, T::EaseInOutElastic, T::Linear, T::Spring, T::EaseInQuad}) {
    // The third argument is the end value, not the change. Both ends are compared without a
    // tolerance, so 2 + 5 * curve(1) has to come out as exactly 7.
    EXPECT_EQ(MyTween::Tween(type, 2, 7, 0), 2.0f);
    EXPECT_EQ(MyTween::Tween(type, 2, 7, 1), 7.0f);
  }
}

TEST(MyTweenTest, OnlyLinearSpringAndTween01Clamp) {
  // Time is used as given: 10 * 2 * 2 is 40, and a time of -1 gives 10 * 1 = 10. The call through
  // Tween has to agree with the direct one.
  EXPECT_FLOAT_EQ(MyTween::EaseInQuad(0, 10, 2), 40.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::EaseInQuad, 0, 10, 2), 40.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::EaseInQuad, 0, 10, -1), 10.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::Linear, 0, 10, 2), 10.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::Linear, 0, 10, -1), 0.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::Spring, 0, 1, 3), 1.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween(T::Spring, 0, 1, -3), 0.0f);
  // Unclamped, this curve would give 2 * 2 = 4.
  EXPECT_FLOAT_EQ(MyTween::Tween01(T::EaseInQuad, 2), 1.0f);
  EXPECT_FLOAT_EQ(MyTween::Tween01(T::EaseOutBack, -2), 0.0f);
  // back curves dip below the beginning
  EXPECT_NEAR(MyTween::EaseInBack(0, 1, 0.5f), 0.25 * (2.70158 * 0.5 - 1.70158), 1e-6);
}

TEST(MyTweenTest, VectorOutQuadActsPerComponent) {
  // At half time the curve stands at 0.75, so x is 0 + 4 * 0.75 = 3 and z is -4 + 8 * 0.75 = 2.
  // The y component begins and ends at 10 and must stay there.
  plat::Vec3 v = MyTween::EaseOutQuad(plat::Vec3{0, 10, -4}, plat::Vec3{4, 10, 4}, 0.5f);
  EXPECT_FLOAT_EQ(v.x, 3.0f);
  EXPECT_FLOAT_EQ(v.y, 10.0f);
  EXPECT_FLOAT_EQ(v.z, 2.0f);
}

TEST(MyTweenTest, NamesFollowTheValues) {
  // Fixed positions tie the text of the names to the enum values. The curve test uses the names
  // only for its trace and would not notice two swapped ones.
  EXPECT_EQ(MyTween::kTypeNames[27], "EaseOutBack");
  EXPECT_EQ(MyTween::kTypeNames[0], "EaseInQuad");
  EXPECT_EQ(MyTween::kTypeNames[21], "Linear");
  EXPECT_EQ(MyTween::kTypeNames[31], "EaseInOutElastic");
}

using MyTweenTaskTest = testing_support::EngineTest;

TEST_F(MyTweenTaskTest, UnknownTypeLogsAndGivesBegin) {
  // 32 is one past the last value, EaseInOutElastic at 31.
  EXPECT_EQ(MyTween::Tween(static_cast<T>(32), 3, 9, 0.5f), 3.0f);
  EXPECT_TRUE(log().Contains("tween mothod not specified"));
  // Cleared so that the count of one below belongs to the negative type alone.
  log().Clear();
  EXPECT_EQ(MyTween::Tween(static_cast<T>(-1), 3, 9, 0.5f), 3.0f);
  EXPECT_EQ(log().Count("tween mothod not specified"), 1u);
}

// An empty component, needed only as something to start routines on.
class Runner : public plat::Component {};

TEST_F(MyTweenTaskTest, TimedTweenFeedsEasedValuesThenExactlyOne) {
  // Frames of 0.125 s over a tween of 0.5 s give times 0, 0.25, 0.5, 0.75 and 1, whose squares are
  // the expected list. These fractions are exact in binary, so the floats can be compared for
  // equality.
  clock().SetSimulatedFrameSeconds(0.125);
  auto* mb = plat::SceneObject::Create("tween")->AddComponent<Runner>();
  std::vector<float> seen;
  auto ref = mb->StartRoutine("tw", MyTween::TimeTween01(0.5f, false, T::EaseInQuad, [&](float v) { seen.push_back(v); }));
  ASSERT_EQ(seen.size(), 1u);  // the first step runs at once
  // More frames than the four still needed, which shows that the handler is not called again after
  // the final 1.
  Step(10);
  EXPECT_EQ(seen, (std::vector<float>{0, 0.0625f, 0.25f, 0.5625f, 1}));
  EXPECT_FALSE(ref.Running());
}

TEST_F(MyTweenTaskTest, GameTimeTweenWaitsWhilePausedRealTimeDoesNot) {
  clock().SetSimulatedFrameSeconds(0.25);
  auto* mb = plat::SceneObject::Create("tween")->AddComponent<Runner>();
  std::vector<float> game, real;
  // Set before either routine starts, so the game-time tween makes no progress from its very first
  // step.
  clock().SetTimeScale(0);
  mb->StartRoutine(MyTween::TimeTween01(TimeTween01Info(1.0f, false, T::Linear, [&](float v) { game.push_back(v); })));
  mb->StartRoutine(MyTween::TimeTween01(TimeTween01Info(1.0f, true, T::Linear, [&](float v) { real.push_back(v); })));
  Step(5);
  EXPECT_EQ(real, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  // One call at the start and one for each of the five frames: a paused tween keeps reporting its
  // current value instead of going silent.
  EXPECT_EQ(game, (std::vector<float>(6, 0.0f)));
  // At double speed a frame of 0.25 s advances game time by 0.5 s, so two frames finish the tween
  // and the third adds nothing.
  clock().SetTimeScale(2);
  Step(3);
  EXPECT_EQ(game.back(), 1.0f);
  EXPECT_EQ(game.size(), 8u);  // 0.5, then the end
}

TEST_F(MyTweenTaskTest, NonPositiveDurationGivesOneCallWithOne) {
  auto* mb = plat::SceneObject::Create("tween")->AddComponent<Runner>();
  for (float d : {0.0f, -1.0f}) {
    // The handler holds a reference to this list, which lasts for one pass of the loop. The
    // routine therefore has to end within the pass, as the single expected call implies.
    std::vector<float> seen;
    mb->StartRoutine(MyTween::TimeTween01(d, false, T::EaseOutBounce, [&](float v) { seen.push_back(v); }));
    Step(3);
    EXPECT_EQ(seen, (std::vector<float>{1}));
  }
  // without a handler it just ends
  auto ref = mb->StartRoutine(MyTween::TimeTween01(0.1f, false, T::Linear, nullptr));
  Step(5);
  EXPECT_FALSE(ref.Running());
}

}  // namespace
