// The pause clock in simulated time (1/30 s a frame): the pause totals, the pause-aware waits and
// the progress ticker, while the engine's own game time runs on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/NimblyPauseGame.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

// Expected durations below are written as a number of frames times this.
constexpr float kFrame = 1.0f / 30;

// Time moves only through Step(), so results are exact to the frame. The holder is a separate
// component that runs the routines the tests start themselves.
class NimblyPauseGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base comes first, because creating objects needs the engine it sets up.
    EngineTest::SetUp();
    pause = plat::SceneObject::Create("NimblyPauseGame")->AddComponent<NimblyPauseGame>();
    holder = plat::SceneObject::Create("waiter")->AddComponent<plat::Component>();
  }
  // Steps until the handle's task has ended; the game seconds that took (or -1 past the bound).
  float SecondsUntilDone(const plat::RoutineRef& ref, const std::function<void(int frame)>& eachFrame = {}) {
    // Engine time includes pauses, so a 2 s wait around a 5 s pause measures as 7.
    const float start = clock().time();
    // Bounded at 3000 frames, or 100 s, so a task that hangs gives -1 instead of blocking the run.
    for (int frame = 0; frame < 3000; ++frame) {
      if (!ref.Running()) return clock().time() - start;
      // Called before the step, so a pause set for frame 30 already covers that frame's step.
      if (eachFrame) eachFrame(frame);
      Step();
    }
    return -1;
  }
  NimblyPauseGame* pause = nullptr;
  plat::Component* holder = nullptr;
};

TEST_F(NimblyPauseGameTest, PausesAddUpAndTheFirstStartMarkIsKept) {
  Step(30);
  pause->SetPaused(true);
  const float mark = pause->startPauseTime;
  Step(30);
  pause->SetPaused(true);
  EXPECT_FLOAT_EQ(pause->startPauseTime, mark) << "a second true keeps the first mark";
  const float gameBefore = pause->GameTime();
  Step(30);
  EXPECT_NEAR(pause->GameTime() - gameBefore, 1, 1e-4) << "GameTime runs on during a pause";
  pause->SetPaused(false);
  // The pause spans two runs of 30 frames, 60 / 30 = 2 s, though true was written twice.
  EXPECT_NEAR(pause->pauseTime, 2, 1e-4) << "counted from the first write";
  EXPECT_NEAR(pause->pauseRealTime, 2, 1e-4);
  EXPECT_NEAR(pause->GameTime(), clock().time() - 2, 1e-4) << "and falls back by the pause at its end";
  EXPECT_NEAR(pause->RealTime(), clock().realtimeSinceStartup() - 2, 1e-4);
  pause->SetPaused(false);
  EXPECT_NEAR(pause->pauseTime, 2, 1e-4) << "writing false again changes nothing";
  EXPECT_FLOAT_EQ(clock().timeScale(), 1) << "the engine's time scale is never touched";
}

TEST_F(NimblyPauseGameTest, WaitsCountOnlyTimeOutsidePauses) {
  struct Case {
    const char* name;
    std::function<plat::RoutineRef()> start;
    // Pauses from frame first to frame last (exclusive); none when first < 0.
    int pauseFrom, pauseTo;
    float seconds;  // until the handle ends
  };
  bool signal = false;
  // Frames 30 to 180 are 150 / 30 = 5 s of pause, which added to the 2 s wait gives 7.
  const Case cases[] = {
      {"2 s of real time around a 5 s pause", [&] { return pause->WaitForRealTime(2); }, 30, 180, 7},
      {"2 s of game time around a 5 s pause", [&] { return pause->WaitForTime(2); }, 30, 180, 7},
      {"a wait of 0.001 s ends at its first step", [&] { return pause->WaitForTime(0.001f); }, -1, 0, 0},
      {"a wait of 0 s ends at its first step", [&] { return pause->WaitForRealTime(0); }, -1, 0, 0},
      {"a signal true during a pause ends on the first frame after it",
       [&] {
         // Earlier cases set the shared flag at frame 20, so it must be cleared before this wait
         // begins.
         signal = false;
         return pause->WaitFor([&] { return signal; });
       },
       10, 40, 40 * kFrame},
      {"Wait ends once the flag is clear",
       [&] {
         // Paused before the wait starts, since Wait would otherwise find the flag clear and end
         // at once.
         pause->SetPaused(true);
         return pause->Wait();
       },
       -1, 15, 16 * kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::RoutineRef ref = c.start();
    const float took = SecondsUntilDone(ref, [&](int frame) {
      if (frame == c.pauseFrom) pause->SetPaused(true);
      if (frame == c.pauseTo) pause->SetPaused(false);
      if (frame == 20) signal = true;
    });
    // Keeps a pause left by one case from stalling the next.
    pause->SetPaused(false);
    EXPECT_NEAR(took, c.seconds, 1.5f * kFrame);
  }
}

TEST_F(NimblyPauseGameTest, Time01ReportsProgressOnThePauseAwareClockAndOneAtTheEnd) {
  std::vector<float> seen;
  plat::RoutineRef ref = holder->StartRoutine(pause->Time01(0, false, [&](float v) { seen.push_back(v); }));
  // The routine's first step runs inside StartRoutine, so a zero duration is over before any frame
  // passes.
  EXPECT_FALSE(ref.Running());
  EXPECT_EQ(seen, std::vector<float>{1}) << "a zero duration gives 1 at the first step";

  seen.clear();
  ref = holder->StartRoutine(pause->Time01(1, false, [&](float v) { seen.push_back(v); }));
  Step(10);
  pause->SetPaused(true);
  // Read after the pause is set, so at most the step already under way can add one more value.
  const size_t before = seen.size();
  Step(30);
  EXPECT_LE(seen.size(), before + 1) << "no progress while paused, after the step under way";
  pause->SetPaused(false);
  ASSERT_GE(SecondsUntilDone(ref), 0);
  ASSERT_GE(seen.size(), 30u);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 1);
  for (size_t i = 1; i < seen.size(); ++i) { EXPECT_GE(seen[i], seen[i - 1]); }
  EXPECT_LE(seen[seen.size() - 2], 1);
  // About 10 of 30 frames had run, roughly 0.33. Had the 30 paused frames counted, the value would
  // have reached 1.
  EXPECT_LT(seen[before], 0.4f) << "the pause did not count";
}

}  // namespace
