/*
 * Sets game speed, runs frame-stepped progress and wait routines, and formats durations as text.
 * The routines are coroutines: each does its work for one frame, yields, and resumes where it
 * stopped, with its parameters kept in its own frame. Times come from the current engine's clock.
 */
#include "core/TimeTools.h"

#include "core/Format.h"
#include "core/InitBehaviour.h"
#include "platform/engine/Engine.h"

namespace LocalUtils {

namespace {
plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
}  // namespace

namespace Utils {

std::string NimblyCompleteZero(int64_t num) { return num > 9 ? std::to_string(num) : "0" + std::to_string(num); }

void SetTimeScale(float scale) {
  plat::Clock& c = TheClock();
  c.SetTimeScale(scale);
  // Scales from the boot-time step, not the current one, so repeated calls do not compound. At
  // scale 0.5 a step of 0.02 becomes 0.01.
  c.SetFixedDeltaTime(InitBehaviour::BootFixedDeltaTime() * scale);
}

float AlphaBydeltaTime(float damp) {
  float a = TheClock().deltaTime() * damp;
  return a < 0 ? 0 : (a > 1 ? 1 : a);
}

plat::Routine TimeLerp01(float duringSec, bool userRealTime, std::function<void(float)> handler, bool force01,
                         std::function<void()> onFinish) {
  // Game time follows the time scale, while real time keeps running when the game is slowed or
  // paused.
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
    // With duringSec 1 and frames of 0.4 the handler gets 0, 0.4 and 0.8; at 1.2 the routine ends,
    // and the handler sees a final 1 only with force01. A share of exactly 1 is passed on normally
    // and the routine finishes a frame later.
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
    // No wait after the last value: nCnt 4 makes five calls over four frame changes.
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

std::string MinuteSecondText(int64_t ms) {
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  return StringFormatArgs("{0:D2}:{1:D2}", (seconds / 60) % 60, seconds % 60);
}

std::string TimeSpanText(int64_t ms) {
  // Trace for -1500: magnitude 1500, one second, rest 500, giving "-00:00:01.5000000".
  const bool negative = ms < 0;
  // Magnitude in unsigned arithmetic, so that the lowest value does not overflow.
  const uint64_t m = negative ? uint64_t{0} - static_cast<uint64_t>(ms) : static_cast<uint64_t>(ms);
  const uint64_t seconds = m / 1000, days = seconds / 86400;
  std::string text = negative ? "-" : "";
  if (days > 0) text += std::to_string(days) + ".";
  text += StringFormatArgs("{0:D2}:{1:D2}:{2:D2}", static_cast<int64_t>(seconds / 3600 % 24),
                           static_cast<int64_t>(seconds / 60 % 60), static_cast<int64_t>(seconds % 60));
  // Milliseconds in ticks of a tenth of a microsecond: seven digits.
  if (const uint64_t rest = m % 1000; rest != 0) text += StringFormatArgs(".{0:D7}", static_cast<int64_t>(rest * 10000));
  return text;
}

}  // namespace Utils
}  // namespace LocalUtils
