#include "core/TimeTools.h"

#include <limits>

#include "core/InitBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace LocalUtils {

namespace {
plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
}  // namespace

bool EveryDeltaTime::IsReady() {
  float now = TheClock().realtimeSinceStartup();
  if (now - lastRunTime >= intervalSec) {
    lastRunTime = now;
    return true;
  }
  return false;
}

EveryNTime::EveryNTime(int period) : maxN(period > 1 ? period : 1), trigerN(plat::Random::Range(0, maxN)) {}

EveryNTime::EveryNTime(int period, int triger) : maxN(period > 1 ? period : 1) {
  trigerN = (triger >= 0 && triger < maxN) ? triger : plat::Random::Range(0, maxN);
}

bool EveryNTime::IsReady() {
  bool ready = cnt == trigerN;
  cnt += 1;
  if (cnt >= maxN) cnt = 0;
  return ready;
}

FrameTest::FrameTest(int startFrame, int endFrame, float frameRate) {
  if (startFrame >= endFrame) {
    plat::EngineLog::Error("StartFrame >= EndFrame");
    return;
  }
  float mx = std::numeric_limits<float>::max();
  points = {-mx, startFrame / frameRate, endFrame / frameRate, mx};
  pointCnt = 4;
}

FrameTest::FrameTest(const std::vector<int>& startFrame, const std::vector<int>& endFrame, float frameRate) {
  if (startFrame.empty()) {
    plat::EngineLog::Error("StartFrame Cnt == 0");
    return;
  }
  if (startFrame.size() != endFrame.size()) {
    plat::EngineLog::Error("StartFrame Cnt != EndFrame Cnt");
    return;
  }
  float mx = std::numeric_limits<float>::max();
  points.push_back(-mx);
  for (size_t i = 0; i < startFrame.size(); ++i) {
    points.push_back(startFrame[i] / frameRate);
    points.push_back(endFrame[i] / frameRate);
  }
  points.push_back(mx);
  pointCnt = static_cast<int>(points.size());
}

FrameTest::Type FrameTest::Test(float nowT, bool useAniStateTime) {
  if (pointCnt < 2) return Ended;
  float t = useAniStateTime ? nowT : nowT * 0.5f;
  if (lastId == pointCnt - 2) return Ended;
  for (int k = lastId; k < pointCnt - 1; ++k) {
    if (points[k] <= t && t <= points[k + 1]) {
      int result = 0;
      if (k % 2 == 0) result |= 1;
      if (k == lastId) result |= 2;
      lastId = k;
      return static_cast<Type>(result);
    }
  }
  return Ended;
}

void PausableFPSDetector::Update() {
  plat::Clock& c = TheClock();
  if (c.timeScale() > 0.95f) {
    frame += 1;
    accSec += c.deltaTime();
  }
}

void SlowTime::SlowOne() {
  scaleCnt += 1;
  Utils::SetTimeScale(scale);
}

void SlowTime::StopOne() {
  if (scaleCnt < 1) return;
  scaleCnt -= 1;
  if (scaleCnt == 0) Utils::SetTimeScale(1.0f);
}

void SlowTime::Clear() {
  scaleCnt = 0;
  Utils::SetTimeScale(1.0f);
}

namespace Utils {

void SetTimeScale(float scale) {
  plat::Clock& c = TheClock();
  c.SetTimeScale(scale);
  c.SetFixedDeltaTime(InitBehaviour::BootFixedDeltaTime() * scale);
}

float AlphaBydeltaTime(float damp) {
  float a = TheClock().deltaTime() * damp;
  return a < 0 ? 0 : (a > 1 ? 1 : a);
}

plat::Routine TimeLerp01(float duringSec, bool userRealTime, std::function<void(float)> handler, bool force01,
                         std::function<void()> onFinish) {
  auto clockNow = [userRealTime] {
    plat::Clock& c = TheClock();
    return userRealTime ? c.realtimeSinceStartup() : c.time();
  };
  float elapsed = 0;
  float now = clockNow();
  if (handler) handler(elapsed / duringSec);
  co_yield plat::NextFrame();
  for (;;) {
    float t = clockNow();
    elapsed += t - now;
    now = t;
    float r = elapsed / duringSec;
    if (r > 1) {
      if (force01 && handler) handler(1.0f);
      if (onFinish) onFinish();
      co_return;
    }
    if (handler) handler(r);
    co_yield plat::NextFrame();
  }
}

plat::Routine NLerp01(int nCnt, std::function<void(float)> handler) {
  for (int i = 0; i <= nCnt; ++i) {
    if (handler) handler(static_cast<float>(i) / static_cast<float>(nCnt));
    if (i < nCnt) co_yield plat::NextFrame();
  }
}

plat::Routine DoWaitFor(float sec, std::function<void()> onTime) {
  co_yield plat::WaitSeconds(sec);
  if (onTime) onTime();
}

plat::RoutineRef WaitFor(plat::Component* mb, float sec, std::function<void()> onTime) {
  if (!mb) return {};
  return mb->StartRoutine("DoWaitFor", DoWaitFor(sec, std::move(onTime)));
}

}  // namespace Utils
}  // namespace LocalUtils
