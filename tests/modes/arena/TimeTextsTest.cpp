// The time texts of the timer and arena windows, and the countdown routine a window owns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/TimeTools.h"
#include "hub/mainNimblyUIManager.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/WindowCountdown.h"

namespace {

using testing_support::EngineTest;

// One table over the remaining time: the padding of the hours' text, the whole and the daily
// hours, and "mm:ss", which drops the whole hours. Partial seconds never round up.
TEST(TimeTexts, EachTextOfARemainingTime) {
  struct Case {
    int64_t ms;
    const char* totalHours;
    const char* dailyHours;
    const char* minutesSeconds;
  };
  const Case cases[] = {
      {0, "00:00:00", "00:00:00", "00:00"},
      {59999, "00:00:59", "00:00:59", "00:59"},
      {3725000, "01:02:05", "01:02:05", "02:05"},
      {90061000, "25:01:01", "01:01:01", "01:01"},
      {-5000, "00:00:00", "00:00:00", "00:00"},
      {int64_t{100} * 3600 * 1000, "100:00:00", "04:00:00", "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(mainNimblyUIManager::Countdown(c.ms, true), c.totalHours);
    EXPECT_EQ(mainNimblyUIManager::Countdown(c.ms, false), c.dailyHours);
    EXPECT_EQ(LocalUtils::Utils::MinuteSecondText(c.ms), c.minutesSeconds);
  }
  EXPECT_EQ(LocalUtils::Utils::NimblyCompleteZero(7), "07");
  EXPECT_EQ(LocalUtils::Utils::NimblyCompleteZero(12), "12");
}

// An owner of countdowns: the routine lowers them and notes each pass's elapsed time.
class CountdownOwner : public plat::Component {
 public:
  int64_t leaveTime = 2500;
  int64_t elapsedAlready = 0;
  int64_t overdue = -300;
  std::vector<int64_t> passes;
  void Start() {
    plat::LiveRef<CountdownOwner> self(this);
    WindowCountdown::Start(*this, "ShowTime", [self](int64_t elapsedMs) {
      CountdownOwner* o = self.get();
      if (!o) return false;
      o->passes.push_back(elapsedMs);
      WindowCountdown::Lower(o->elapsedAlready, elapsedMs);
      WindowCountdown::Lower(o->overdue, elapsedMs);
      return !WindowCountdown::Lower(o->leaveTime, elapsedMs);
    });
  }
};

class WindowCountdownTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = plat::SceneObject::Create("owner")->AddComponent<CountdownOwner>();
    owner->elapsedAlready = 0;
  }
  void StepSeconds(double s) {
    clock().SetSimulatedFrameSeconds(s);
    Step();
  }
  CountdownOwner* owner = nullptr;
};

// Frames of 1.6 s and 0.5 s: the passes at 0, 1.6 and 2.1 s lower 0, 1000 and 1000 ms (the 0.6 s
// carried over), the frame at 2.6 s has no whole second and makes no pass, and the pass that takes
// the time to 0 or below ends the routine. Times at 0 or below are never lowered.
TEST_F(WindowCountdownTest, LowersByWholeSecondsAndCarriesTheFraction) {
  owner->Start();
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0}));
  EXPECT_EQ(owner->leaveTime, 2500);
  StepSeconds(1.6);
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0, 1000}));
  EXPECT_EQ(owner->leaveTime, 1500);
  StepSeconds(0.5);
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0, 1000, 1000}));
  EXPECT_EQ(owner->leaveTime, 500);
  StepSeconds(0.5);
  EXPECT_EQ(owner->passes.size(), 3u) << "2.6 s: 0.6 s since the last whole second";
  EXPECT_EQ(owner->RunningRoutineCount(), 1u);
  StepSeconds(0.5);
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0, 1000, 1000, 1000}));
  EXPECT_EQ(owner->leaveTime, -500);
  EXPECT_EQ(owner->RunningRoutineCount(), 0u) << "elapsed: the routine has ended";
  EXPECT_EQ(owner->elapsedAlready, 0);
  EXPECT_EQ(owner->overdue, -300);
  // A long frame is counted in one pass.
  owner->leaveTime = 10000;
  owner->passes.clear();
  owner->Start();
  StepSeconds(3.5);
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0, 3000}));
  EXPECT_EQ(owner->leaveTime, 7000);
}

// Binding again restarts the owner's one routine: a second second lowers once, not twice.
TEST_F(WindowCountdownTest, ARebindLeavesOneRoutine) {
  owner->leaveTime = 10000;
  owner->Start();
  StepSeconds(0.5);
  owner->Start();
  EXPECT_EQ(owner->RunningRoutineCount(), 1u);
  StepSeconds(1.0);
  EXPECT_EQ(owner->leaveTime, 9000) << "the restart counts from its own start";
  EXPECT_EQ(owner->passes, (std::vector<int64_t>{0, 0, 1000}));
  WindowCountdown::Stop(*owner, "ShowTime");
  StepSeconds(2.0);
  EXPECT_EQ(owner->leaveTime, 9000);
}

}  // namespace
