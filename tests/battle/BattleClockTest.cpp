// The battle's countdown on the simulated clock: when it times out, that pausing holds it, that a
// disabled window stops it without a time-out, and the label's digits and colour threshold.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleClock.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

class BattleClockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = plat::SceneObject::Create("clock")->AddComponent<plat::Component>();
  }
  // Steps until the routine has ended, within a bound far past any battle.
  void RunOut(const plat::RoutineRef& ref) {
    for (int frame = 0; frame < 10'000 && ref.Running(); ++frame) Step();
  }
  plat::Component* holder = nullptr;
  BattleClock clock_;
};

TEST_F(BattleClockTest, TimesOutOnceASecondAfterShowingZeroAndPausingHoldsIt) {
  int timeOuts = 0;
  float timedOutAt = -1;
  std::vector<int64_t> shown;
  BattleClock::Hooks hooks;
  hooks.show = [&](const BattleClock& c) { shown.push_back(c.RemainingMs()); };
  hooks.timeOut = [&] {
    ++timeOuts;
    timedOutAt = clock().time();
  };
  const float start = clock().time();
  auto ref = holder->StartRoutine("ShowTime", BattleClock::Run(clock_, hooks));
  Step(300);
  clock().SetTimeScale(0);  // ten seconds of pause: the game clock stands still
  Step(300);
  clock().SetTimeScale(1);
  RunOut(ref);

  EXPECT_EQ(timeOuts, 1);
  ASSERT_EQ(shown.size(), 91u) << "one step at the start and one a second down to zero";
  EXPECT_EQ(shown.front(), BattleClock::kBattleMs);
  EXPECT_EQ(shown[1], 89'000);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_NEAR(timedOutAt - start, 91, 0.05) << "the pause does not count";
  EXPECT_EQ(clock_.duaration(), 90);
}

TEST_F(BattleClockTest, ADisabledWindowStopsTheClockWithoutATimeOut) {
  bool enabled = true;
  int timeOuts = 0;
  BattleClock::Hooks hooks;
  hooks.enabled = [&] { return enabled; };
  hooks.timeOut = [&] { ++timeOuts; };
  auto ref = holder->StartRoutine("ShowTime", BattleClock::Run(clock_, hooks));
  Step(60);
  enabled = false;
  RunOut(ref);
  EXPECT_FALSE(ref.Running());
  EXPECT_EQ(timeOuts, 0);
  EXPECT_GT(clock_.RemainingMs(), 80'000);
}

TEST_F(BattleClockTest, EveryFrameStepsTakeTheElapsedTimeToTheNearestMillisecond) {
  BattleClock::Hooks hooks;
  hooks.showms = true;
  int shows = 0;
  hooks.show = [&](const BattleClock&) { ++shows; };
  holder->StartRoutine("ShowTime", BattleClock::Run(clock_, hooks));
  Step(30);
  EXPECT_EQ(shows, 31);
  // 1/30 s is 33.33 ms: each frame's step takes 33 of them.
  EXPECT_EQ(clock_.RemainingMs(), BattleClock::kBattleMs - 30 * 33);
}

TEST(BattleClockDigits, LabelDigitsAndTheRedThreshold) {
  struct Case {
    double elapsed;
    BattleClock::Digits digits;
    bool plenty;
  };
  const Case cases[] = {
      {0.0, {0, 1, 3, 0, 0, 0}, true},         // 01:30
      {14.5444, {0, 1, 1, 5, 4, 5}, true},     // 75.456 s left
      {30.0, {0, 1, 0, 0, 0, 0}, true},        // a whole minute counts as plenty
      {79.0, {0, 0, 1, 1, 0, 0}, true},        // 11 s
      {79.001, {0, 0, 1, 0, 9, 9}, false},     // 10.999 s: red from here
      {80.0, {0, 0, 1, 0, 0, 0}, false},
      {95.0, {0, 0, 0, 0, 0, 0}, false},       // past the end shows zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    BattleClock clock;
    clock.Start(0);
    clock.Step(c.elapsed);
    const auto d = clock.digits();
    EXPECT_EQ((std::vector<int32_t>{d.minuteTens, d.minuteUnits, d.secondTens, d.secondUnits, d.tenths, d.hundredths}),
              (std::vector<int32_t>{c.digits.minuteTens, c.digits.minuteUnits, c.digits.secondTens,
                                    c.digits.secondUnits, c.digits.tenths, c.digits.hundredths}));
    EXPECT_EQ(clock.Plenty(), c.plenty);
  }
}

}  // namespace
