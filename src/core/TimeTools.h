#pragma once
// Timing tools: interval and every-N gates, animation frame windows, a pausable frame-rate meter,
// a counted slow-motion switch, and the frame-stepped 0-to-1 and wait tasks.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace LocalUtils {

// Opens at most once per interval of real time.
class EveryDeltaTime {
 public:
  explicit EveryDeltaTime(float intervalSec) : intervalSec(intervalSec) {}
  bool IsReady();
  float intervalSec;
  float lastRunTime = -1e10f;
};

// Opens on exactly one call of every maxN, at a fixed offset.
class EveryNTime {
 public:
  explicit EveryNTime(int period);
  EveryNTime(int period, int triger);
  bool IsReady();
  int maxN = 1;
  int trigerN = 0;
  int cnt = 0;
};

// Places an animation time in frame windows.
class FrameTest {
 public:
  enum Type { FirstEnable = 0, FirstDisable = 1, Enable = 2, Disable = 3, Ended = 4 };
  FrameTest(int startFrame, int endFrame, float frameRate);
  FrameTest(const std::vector<int>& startFrame, const std::vector<int>& endFrame, float frameRate);
  Type Test(float nowT, bool useAniStateTime);
  void Clear() { lastId = 0; }
  std::vector<float> points;
  int pointCnt = 0;
  int lastId = 0;
};

// Average frame rate over the frames that ran at (nearly) full speed.
class PausableFPSDetector {
 public:
  void Update();
  float FPS() const { return accSec == 0 ? -1.0f : static_cast<float>(frame) / accSec; }
  float AccSec() const { return accSec; }
  void Clear() {
    frame = 0;
    accSec = 0;
  }
  int frame = 0;
  float accSec = 0;
};

// Slow motion that stays on while any requester holds it.
class SlowTime {
 public:
  explicit SlowTime(float scale) : scale(scale) {}
  void SlowOne();
  void StopOne();
  void Clear();
  float Scale() const { return scale; }
  bool IsRunning() const { return scaleCnt > 0; }
  int ScaleCnt() const { return scaleCnt; }
  int scaleCnt = 0;
  float scale;
};

struct TimeLerp01Info {
  TimeLerp01Info(float duringTime, bool useRealTime, std::function<void(float)> handler)
      : duringTime(duringTime), useRealTime(useRealTime), handler(std::move(handler)) {}
  float duringTime;
  bool useRealTime;
  std::function<void(float)> handler;
};

namespace Utils {
// Sets the time scale, and the fixed physics step to the boot-time step times the scale.
void SetTimeScale(float scale);
// clamp01(frame time x damp): a per-frame blend factor.
float AlphaBydeltaTime(float damp);
// Calls handler with the elapsed share of duringSec each frame (0 first, at once) until it passes 1.
plat::Routine TimeLerp01(float duringSec, bool userRealTime, std::function<void(float)> handler, bool force01 = false,
                         std::function<void()> onFinish = nullptr);
// Calls handler with i / nCnt for i = 0..nCnt, one call per frame starting at once.
plat::Routine NLerp01(int nCnt, std::function<void(float)> handler);
// Waits sec seconds of game time, then calls onTime once.
plat::Routine DoWaitFor(float sec, std::function<void()> onTime);
// Starts DoWaitFor on the routines of mb.
plat::RoutineRef WaitFor(plat::Component* mb, float sec, std::function<void()> onTime);
}  // namespace Utils

}  // namespace LocalUtils
