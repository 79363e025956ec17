/*
 * Drives the time helpers on a simulated clock, so each expected value follows from a count of
 * frames and not from the speed of the machine. Step() advances the clock by one frame, which the
 * results here put at 1/30 s unless a test sets another length first. Gates and frame windows are
 * polled directly, while the lerps and waits run as routines on a Runner component and move on
 * only as the test steps. The helpers keep state between calls, so the order of the calls inside a
 * test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EveryDeltaTime.h"
#include "core/EveryNTime.h"
#include "core/FrameTest.h"
#include "core/PausableFPSDetector.h"
#include "core/SlowTime.h"
#include "core/TimeTools.h"
#include "support/EngineFixture.h"

using namespace LocalUtils;
using testing_support::EngineTest;

namespace {

using TimeToolsTest = EngineTest;

TEST_F(TimeToolsTest, EveryDeltaTimeOpensOncePerInterval) {
  clock().SetSimulatedFrameSeconds(0.05);
  EveryDeltaTime gate(0.05f);
  EXPECT_TRUE(gate.IsReady());
  EXPECT_FALSE(gate.IsReady());  // same instant
  Step();
  EXPECT_TRUE(gate.IsReady());
  // Frames of 0.02 s no longer match the 0.05 s interval: one step leaves the gate shut, and two
  // more bring the wait to 0.06 s, which opens it.
  clock().SetSimulatedFrameSeconds(0.02);
  Step();
  EXPECT_FALSE(gate.IsReady());
  Step(2);
  EXPECT_TRUE(gate.IsReady());
}

TEST_F(TimeToolsTest, EveryNTimeOpensOnOneCallInN) {
  for (int period : {0, 1}) {
    EveryNTime g(period);
    for (int i = 0; i < 5; ++i) { EXPECT_TRUE(g.IsReady()); }
  }
  // The offset counts calls from zero: offset 2 opens on the third call, then every fourth one,
  // giving 3, 7 and 11.
  EveryNTime g(4, 2);
  std::vector<int> ready;
  for (int call = 1; call <= 12; ++call)
    if (g.IsReady()) ready.push_back(call);
  EXPECT_EQ(ready, (std::vector<int>{3, 7, 11}));
  EveryNTime r(4, 9);  // out of range: a random offset
  EXPECT_GE(r.trigerN, 0);
  EXPECT_LT(r.trigerN, 4);
  int count = 0;
  // Eight calls are two full periods of 4, so the count is 2 whatever offset was drawn.
  for (int i = 0; i < 8; ++i) count += r.IsReady();
  EXPECT_EQ(count, 2);
}

TEST_F(TimeToolsTest, FrameTestWindows) {
  // Frames 10 to 20 at 30 frames per second span about 0.33 s to 0.67 s. The First answers mark a
  // crossing and come once: 0.4 s enters, 0.5 s is inside, 0.8 s leaves.
  FrameTest t(10, 20, 30);
  EXPECT_EQ(t.Test(0.1f, true), FrameTest::Disable);
  EXPECT_EQ(t.Test(0.4f, true), FrameTest::FirstEnable);
  EXPECT_EQ(t.Test(0.5f, true), FrameTest::Enable);
  EXPECT_EQ(t.Test(0.8f, true), FrameTest::FirstDisable);
  EXPECT_EQ(t.Test(0.9f, true), FrameTest::Ended);
  t.Clear();
  EXPECT_EQ(t.Test(0.4f, true), FrameTest::FirstEnable);
  EXPECT_EQ(t.Test(0.1f, true), FrameTest::Ended);  // time went back
  // an animation's own time is passed as is; other times are halved first
  FrameTest h(10, 20, 30);
  // 0.8 s is halved to 0.4 s, frame 12, which lies inside the window.
  EXPECT_EQ(h.Test(0.8f, false), FrameTest::FirstEnable);

  // Two windows, 0 to 0.5 s and 1.0 to 1.5 s. Leaving the first does not end the test, because the
  // second can still open.
  FrameTest multi(std::vector<int>{0, 30}, std::vector<int>{15, 45}, 30);
  EXPECT_EQ(multi.pointCnt, 6);
  EXPECT_EQ(multi.Test(0.25f, true), FrameTest::FirstEnable);
  EXPECT_EQ(multi.Test(0.75f, true), FrameTest::FirstDisable);
  EXPECT_EQ(multi.Test(1.2f, true), FrameTest::FirstEnable);
}

TEST_F(TimeToolsTest, RejectedFrameWindowsAnswerEnded) {
  struct Case {
    std::vector<int> start, end;
    const char* error;
  };
  Case cases[] = {{{}, {}, "StartFrame Cnt == 0"}, {{1, 2}, {3}, "StartFrame Cnt != EndFrame Cnt"}};
  for (auto& c : cases) {
    log().Clear();
    FrameTest t(c.start, c.end, 30);
    EXPECT_EQ(t.Test(0.0f, true), FrameTest::Ended);
    EXPECT_TRUE(log().Contains(c.error));
  }
  log().Clear();
  FrameTest same(5, 5, 30);
  EXPECT_EQ(same.Test(0.0f, true), FrameTest::Ended);
  EXPECT_TRUE(log().Contains("StartFrame >= EndFrame"));
}

TEST_F(TimeToolsTest, SlowTimeIsCountedAndScalesTheFixedStep) {
  // The fixed step shrinks with the time scale: 0.02 s times 0.02 is 0.0004 s. Both values return
  // to normal only when the last of the two slow requests stops.
  SlowTime slow(0.02f);
  slow.SlowOne();
  slow.SlowOne();
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.02f);
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), 0.02f * 0.02f);
  slow.StopOne();
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.02f);
  EXPECT_TRUE(slow.IsRunning());
  slow.StopOne();
  EXPECT_FLOAT_EQ(clock().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), 0.02f);
  slow.StopOne();  // below zero: nothing
  EXPECT_EQ(slow.ScaleCnt(), 0);
  slow.SlowOne();
  slow.Clear();
  EXPECT_FLOAT_EQ(clock().timeScale(), 1.0f);
  EXPECT_FALSE(slow.IsRunning());
}

TEST_F(TimeToolsTest, PausableFPSDetectorIgnoresSlowFrames) {
  PausableFPSDetector d;
  EXPECT_EQ(d.FPS(), -1.0f);
  clock().SetTimeScale(0.95f);
  Step();
  d.Update();
  EXPECT_EQ(d.FPS(), -1.0f);
  clock().SetTimeScale(1);
  for (int i = 0; i < 30; ++i) {
    Step();
    d.Update();
  }
  // Thirty frames of 1/30 s add up to one second; the frame at scale 0.95 is in neither figure.
  EXPECT_NEAR(d.FPS(), 30.0f, 1e-3);
  EXPECT_NEAR(d.AccSec(), 1.0f, 1e-5);
}

class Runner : public plat::Component {};

TEST_F(TimeToolsTest, TimeLerp01WithAndWithoutForce) {
  clock().SetSimulatedFrameSeconds(0.4);
  auto* mb = plat::SceneObject::Create("r")->AddComponent<Runner>();
  std::vector<float> seen;
  int finished = 0;
  mb->StartRoutine("lerp", Utils::TimeLerp01(1.0f, false, [&](float r) { seen.push_back(r); }, false, [&] { ++finished; }));
  // With 0.4 s frames the ratios are 0, 0.4 and 0.8; the next would be 1.2, past the end, so it is
  // not reported and the finish callback runs. With both flags true, the second run reports a
  // closing 1.
  Step(4);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.0f);
  EXPECT_NEAR(seen[1], 0.4f, 1e-6);
  EXPECT_NEAR(seen[2], 0.8f, 1e-6);
  EXPECT_EQ(finished, 1);

  seen.clear();
  mb->StartRoutine("lerp", Utils::TimeLerp01(1.0f, true, [&](float r) { seen.push_back(r); }, true));
  Step(4);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TimeToolsTest, NLerpAndWaitFor) {
  auto* mb = plat::SceneObject::Create("r")->AddComponent<Runner>();
  std::vector<float> seen;
  mb->StartRoutine("n", Utils::NLerp01(4, [&](float r) { seen.push_back(r); }));
  // StartRoutine runs the routine up to its first wait, so ratio 0 arrives before a step is taken.
  EXPECT_EQ(seen.size(), 1u);
  Step(6);
  EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));

  int called = 0;
  Utils::WaitFor(mb, 1.0f, [&] { ++called; });
  // 29 frames are about 0.97 s, just short of the wait; the thirtieth completes it.
  Step(29);
  EXPECT_EQ(called, 0);
  Step();
  EXPECT_EQ(called, 1);
  Step(40);
  EXPECT_EQ(called, 1);
  // game time: paused at time scale 0
  Utils::WaitFor(mb, 0.1f, [&] { ++called; });
  Utils::SetTimeScale(0);
  Step(30);
  EXPECT_EQ(called, 1);
}

TEST_F(TimeToolsTest, AlphaBydeltaTimeIsClamped) {
  Step();
  // The rate is multiplied by the frame time: 3/30 is 0.1, 300/30 would be 10 and is cut to 1, and
  // a negative rate gives 0.
  EXPECT_FLOAT_EQ(Utils::AlphaBydeltaTime(3), 0.1f);
  EXPECT_FLOAT_EQ(Utils::AlphaBydeltaTime(300), 1.0f);
  EXPECT_FLOAT_EQ(Utils::AlphaBydeltaTime(-1), 0.0f);
}

}  // namespace
