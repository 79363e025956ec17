/*
 * Checks filters that smooth a stream of values. The mean filters keep a window of recent values
 * together with a running sum, while the low-pass filters move from their last result towards a
 * target by frame time multiplied by speed. In both kinds Clear drops the state, so the next input
 * is returned unchanged.
 */
#include "core/SmoothingFilters.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

using namespace LocalUtils::AdditionalMath;
using plat::Quat;
using plat::Vec2;
using plat::Vec3;

namespace {

TEST(SmoothingFiltersTest, MovingAverageOverTheWindow) {
  FloatMeanFilter f(3);
  std::vector<float> out;
  for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) out.push_back(f.Filter(x));
  // Until the window is full the sum is divided by the values present: (1 + 2) / 2 = 1.5. The
  // fourth value pushes out the first, giving (2 + 3 + 4) / 3 = 3 and the sum 9.
  EXPECT_EQ(out, (std::vector<float>{1, 1.5f, 2, 3}));
  EXPECT_EQ(f.his.size(), 3u);
  EXPECT_EQ(f.accFloat(), 9.0f);

  f.Clear();
  EXPECT_TRUE(f.his.empty());
  EXPECT_EQ(f.accFloat(), 0.0f);
  EXPECT_EQ(f.Filter(8), 8.0f);

  FloatMeanFilter warm(4);
  warm.Prewarm(5);
  EXPECT_EQ(warm.his.size(), 4u);
  // Prewarming fills all four slots with 5. One is replaced by 9, so the mean is 24 / 4 = 6.
  EXPECT_EQ(warm.Filter(9), 6.0f);
}

TEST(SmoothingFiltersTest, VectorAverages) {
  Vec2MeanFilter f2(2);
  f2.Prewarm({2, 4});
  EXPECT_EQ(f2.accVec(), (Vec2{4, 8}));
  EXPECT_EQ(f2.Filter({4, 0}), (Vec2{3, 2}));
  EXPECT_EQ(f2.Filter({0, 0}), (Vec2{2, 0}));

  Vec3MeanFilter f3(5);
  f3.Prewarm({1, 1, 1}, 2);  // re-sized to 2 values
  EXPECT_EQ(f3.maxCnt, 2);
  EXPECT_EQ(f3.Filter({3, 5, -1}), (Vec3{2, 3, 0}));
  f3.Prewarm({0, 0, 0}, 0);  // a size of 0 keeps the window
  EXPECT_EQ(f3.maxCnt, 2);
  EXPECT_EQ(f3.his.size(), 2u);
  // Prewarming again replaces the old values instead of adding to them, hence (6 + 0) / 2 = 3.
  f3.Prewarm({6, 6, 6});
  EXPECT_EQ(f3.Filter({0, 0, 0}), (Vec3{3, 3, 3}));
}

TEST(SmoothingFiltersTest, WindowBelowOneActsAsOne) {
  for (int cnt : {0, -3}) {
    FloatMeanFilter f(cnt);
    EXPECT_EQ(f.Filter(2), 2.0f);
    EXPECT_EQ(f.Filter(7), 7.0f);
    EXPECT_EQ(f.his.size(), 1u);
  }
}

using TimeFilterTest = testing_support::EngineTest;

TEST_F(TimeFilterTest, Vec3LowPassFollowsByFrameTime) {
  clock().SetSimulatedFrameSeconds(0.1);
  // A frame has to pass before the filters see the new frame time.
  Step();
  Vec3Filter f;
  EXPECT_EQ(f.TimeLowPass({10, 0, 0}, 5), (Vec3{10, 0, 0}));  // the first call takes the target
  EXPECT_EQ(f.TimeLowPass({20, 0, 0}, 5), (Vec3{15, 0, 0}));  // half way: 0.1 s × 5
  EXPECT_EQ(f.TimeLowPass({0.3f, 0.7f, -1.1f}, 10), (Vec3{0.3f, 0.7f, -1.1f}));  // 0.1 × 10 ≥ 1: the target
  EXPECT_EQ(f.TimeLowPass({1.7f, 0, 0}, 50), (Vec3{1.7f, 0, 0}));
  f.Clear();
  EXPECT_EQ(f.TimeLowPass({-4, 0, 0}, 1), (Vec3{-4, 0, 0}));
  EXPECT_EQ(f.TimeLowPass({0, 0, 0}, -1), (Vec3{-4, 0, 0}));  // a negative speed does not move
}

TEST_F(TimeFilterTest, RotationLowPassJumpsPastTheLimit) {
  clock().SetSimulatedFrameSeconds(0.1);
  Step();
  const Quat start = Quat::Identity();
  const Quat target = Quat::AngleAxis(45, {0, 1, 0});

  QuaternionFilter limited;
  // The first call only sets the starting rotation, whatever the limit.
  limited.TimeLowPass(start, 30, 1);
  Quat q = limited.TimeLowPass(target, 30, 1);
  EXPECT_NEAR(Quat::Angle(q, target), 0, 1e-3);  // 45° is beyond 30°: taken at once

  QuaternionFilter smooth;
  smooth.TimeLowPass(start, 0, 1);
  q = smooth.TimeLowPass(target, 0, 1);  // 0: always interpolate, 0.1 of the way
  EXPECT_NEAR(Quat::Angle(q, start), 4.5, 1e-2);
  q = smooth.TimeLowPass(target, 50, 1);  // within the limit: interpolated again
  // After the first step 40.5° remain, which is under the limit of 50, so another tenth is
  // covered: 4.5 + 4.05 = 8.55.
  EXPECT_NEAR(Quat::Angle(q, start), 4.5 + 0.1 * 40.5, 2e-2);

  smooth.Clear();
  q = smooth.TimeLowPass(Quat::AngleAxis(-90, {1, 0, 0}), 0, 1);
  EXPECT_NEAR(Quat::Angle(q, Quat::AngleAxis(-90, {1, 0, 0})), 0, 1e-3);
}

}  // namespace
