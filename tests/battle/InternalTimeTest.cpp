#include "battle/InternalTime.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using InternalTimeTest = testing_support::EngineTest;

TEST_F(InternalTimeTest, StartsAtOneAndFollowsTheEngine) {
  EXPECT_EQ(InternalTime::timeScale(), 1.0f);
  EXPECT_EQ(InternalTime::timeScalefactor(), 1.0f);
  Step();
  EXPECT_EQ(InternalTime::deltaTime(), clock().deltaTime());
  EXPECT_EQ(InternalTime::unscaledDeltaTime(), clock().unscaledDeltaTime());
  EXPECT_EQ(InternalTime::DeltaTime(true), clock().unscaledDeltaTime());
}

TEST_F(InternalTimeTest, FactorsMultiplyIntoTheEngineTimeScale) {
  InternalTime::SetTimeScale(0.5f);
  EXPECT_EQ(clock().timeScale(), 0.5f);
  InternalTime::SetTimeScalefactor(3.0f);
  EXPECT_EQ(clock().timeScale(), 1.5f);
  Step();
  // the scaled frame is 1.5 / 30 of a second; read through here it is three times that
  EXPECT_FLOAT_EQ(clock().deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(InternalTime::deltaTime(), 0.15f);
  EXPECT_FLOAT_EQ(InternalTime::DeltaTime(false), 0.15f);
  EXPECT_FLOAT_EQ(InternalTime::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(InternalTime::DeltaTime(true), 0.1f);

  // someone else changes the engine's scale: the next update puts the product back
  clock().SetTimeScale(1.0f);
  InternalTime::UpdateTimeScale();
  EXPECT_EQ(clock().timeScale(), 1.5f);

  InternalTime::Reset();
  EXPECT_EQ(InternalTime::timeScale(), 1.0f);
  EXPECT_EQ(InternalTime::timeScalefactor(), 1.0f);
}

// The factors are per-process state: a fresh test starts from 1 again.
TEST_F(InternalTimeTest, FactorsDoNotLeakBetweenTests) {
  InternalTime::SetTimeScalefactor(2.0f);
  testing_support::EngineTest::TearDown();
  testing_support::EngineTest::SetUp();
  EXPECT_EQ(InternalTime::timeScalefactor(), 1.0f);
}

}  // namespace
