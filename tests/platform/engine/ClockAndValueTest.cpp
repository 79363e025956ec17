#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Value.h"
#include "support/EngineFixture.h"

using namespace plat;
using testing_support::EngineTest;

namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, SimulatedFramesAreExactlyOneThirtiethOfASecond) {
  Step(30);
  EXPECT_EQ(clock().frameCount(), 30);
  EXPECT_NEAR(clock().timeD(), 1.0, 1e-12);
  EXPECT_NEAR(clock().realtimeD(), 1.0, 1e-12);
  EXPECT_FLOAT_EQ(clock().deltaTime(), 1.0f / 30.0f);
  clock().SetTimeScale(0.5f);
  Step(30);
  EXPECT_NEAR(clock().timeD(), 1.5, 1e-9);
  EXPECT_NEAR(clock().realtimeD(), 2.0, 1e-9);
  EXPECT_FLOAT_EQ(clock().unscaledDeltaTime(), 1.0f / 30.0f);
}

// Simulated frames are never slept to the target frame rate that the game sets (a loop steps them
// back to back); real-time frames are, and the throttle counts them. Counted, never timed.
TEST_F(ClockTest, OnlyRealTimeFramesAreSleptToTheTargetFrameRate) {
  clock().SetTargetFrameRate(30);  // as the game's start-up sets it
  Step(3);
  EXPECT_EQ(clock().targetFrameRate(), 30);
  EXPECT_EQ(clock().throttledFrames(), 0);
  EXPECT_EQ(clock().throttleSleptSeconds(), 0.0);
  clock().SetMode(Clock::Mode::RealTime);
  Step(3);
  EXPECT_EQ(clock().throttledFrames(), 3);
  EXPECT_GE(clock().throttleSleptSeconds(), 0.0);
  clock().SetTargetFrameRate(0);  // unthrottled real time
  Step(3);
  EXPECT_EQ(clock().throttledFrames(), 3);
}

TEST_F(ClockTest, FixedStepsFollowGameTime) {
  class Counter : public Component {
   public:
    int n = 0;
    void FixedStep() override { ++n; }
  };
  auto* c = SceneObject::Create("c")->AddComponent<Counter>();
  int physics = 0;
  engine().driver().AddHook(FrameDriver::Slot::Physics, "physics", [&] { ++physics; });
  Step(30);  // 1 s at the default 0.02 s step
  EXPECT_EQ(c->n, 50);
  EXPECT_EQ(physics, 50);
  clock().SetTimeScale(0);
  Step(30);
  EXPECT_EQ(c->n, 50);
  EXPECT_FLOAT_EQ(clock().bootFixedDeltaTime(), 0.02f);
}

// What is timed from a mark must not depend on how long the clock ran before it: the same
// frames after the mark read the same bits and take the same fixed steps.
TEST(ClockMark, TheSameFramesAfterAMarkReadTheSameWhateverRanBefore) {
  struct Frame {
    double game, real;
    int fixed;
    bool operator==(const Frame&) const = default;
  };
  auto run = [](int idleFrames) {
    Clock c;
    c.SetTimeScale(0.7f);
    for (int i = 0; i < idleFrames; ++i) {
      c.BeginFrame();
      while (c.TakeFixedStep()) {
      }
    }
    c.SetTimeScale(1);
    c.Mark();
    std::vector<Frame> out;
    for (int i = 0; i < 240; ++i) {
      // slow motions with their shorter fixed step, as a battle's skills make them
      if (i == 40) c.SetTimeScale(0.3f), c.SetFixedDeltaTime(0.006f);
      if (i == 100) c.SetTimeScale(1), c.SetFixedDeltaTime(0.02f);
      c.BeginFrame();
      int fixed = 0;
      while (c.TakeFixedStep()) ++fixed;
      out.push_back({c.sinceMarkD(), c.realSinceMarkD(), fixed});
    }
    return out;
  };
  const std::vector<Frame> fresh = run(0);
  EXPECT_NEAR(fresh.back().real, 8.0, 1e-9);
  for (int idle : {1, 2, 3, 7, 1000, 123457}) {
    SCOPED_TRACE(idle);
    EXPECT_TRUE(run(idle) == fresh);
  }
  Clock c;
  EXPECT_EQ(c.marks(), 0);
  c.BeginFrame();
  EXPECT_EQ(c.sinceMarkD(), c.timeD()) << "before a mark, the span is the time since start-up";
  c.Mark();
  EXPECT_EQ(c.marks(), 1);
  EXPECT_EQ(c.sinceMarkD(), 0.0);
}

TEST_F(ClockTest, PumpsRunEveryFrameUntilRemoved) {
  int n = 0;
  auto id = engine().driver().AddPump("count", [&] { ++n; });
  Step(3);
  engine().driver().RemoveHook(id);
  Step(3);
  EXPECT_EQ(n, 3);
  // a pump that throws does not stop the frame
  engine().driver().AddPump("bad", [] { throw std::runtime_error("pump failed"); });
  int after = 0;
  engine().driver().AddPump("after", [&] { ++after; });
  Step();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log().Contains("pump failed"));
}

enum class Colour { Red = 1, Blue = 2 };
struct Payload : Boxed {
  int x = 7;
};
struct OtherPayload : Boxed {};

TEST(ValueTest, KeepsExactWidthsAndKinds) {
  struct Case {
    Value v;
    Value::Kind kind;
  };
  Case cases[] = {
      {Value(), Value::Kind::Null},
      {Value(true), Value::Kind::Bool},
      {Value(int32_t{-5}), Value::Kind::Int32},
      {Value(int64_t{1} << 40), Value::Kind::Int64},
      {Value(1.5f), Value::Kind::Float},
      {Value(1.5), Value::Kind::Double},
      {Value("abc"), Value::Kind::Text},
      {Value(Bytes{1, 2}), Value::Kind::Bytes},
      {Value(Colour::Blue), Value::Kind::Enum},
      {Value(ValueArray{Value(1), Value("x")}), Value::Kind::Array},
      {Value(std::make_shared<Payload>()), Value::Kind::Object},
  };
  for (auto& c : cases) { EXPECT_EQ(c.v.kind(), c.kind) << c.v.ToString(); }
  EXPECT_EQ(Value(int32_t{3}).AsInt64(-1), -1);  // no silent widening
  EXPECT_EQ(Value(int32_t{3}).ToInt64(), 3);
  EXPECT_TRUE(Value(Colour::Blue).IsEnumOf<Colour>());
  EXPECT_EQ(Value(Colour::Blue).AsEnum<Colour>(), Colour::Blue);
  EXPECT_FALSE(Value(2).IsEnumOf<Colour>());
  EXPECT_FALSE(Value(Colour::Red) == Value(1));
  Value obj(std::make_shared<Payload>());
  EXPECT_TRUE(obj.Is<Payload>());
  EXPECT_FALSE(obj.Is<OtherPayload>());
  EXPECT_EQ(obj.As<Payload>()->x, 7);
  EXPECT_EQ(obj.As<OtherPayload>(), nullptr);
  EXPECT_TRUE(Value(std::shared_ptr<Payload>()).IsNull());
  EXPECT_EQ(Value(true).ToDisplayString(), "True");
  EXPECT_EQ(Value(0.1f).ToDisplayString(), "0.1");
}

}  // namespace
