#pragma once
// Timing tools: the time scale, and the frame-stepped 0-to-1 and wait tasks. The interval and
// every-N gates, the animation frame windows, the pausable frame-rate meter and the counted
// slow-motion switch have headers of their own (EveryDeltaTime.h, EveryNTime.h, FrameTest.h,
// PausableFPSDetector.h, SlowTime.h).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace LocalUtils {

struct TimeLerp01Info {
  TimeLerp01Info(float duringTime, bool useRealTime, std::function<void(float)> handler)
      : duringTime(duringTime), useRealTime(useRealTime), handler(std::move(handler)) {}
  float duringTime;
  bool useRealTime;
  std::function<void(float)> handler;
};

namespace Utils {
// A clock component in two digits: the decimal text of num when it is above 9, else "0" followed
// by it ("07", "12"). The countdowns of every window write their hours, minutes and seconds so.
std::string NimblyCompleteZero(int64_t num);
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
// "mm:ss" of a remaining time in milliseconds: the minutes within the hour and the seconds, two
// digits each, over whole seconds (the whole hours are dropped: 3,725,000 ms is "02:05"); a time
// of 0 or below is "00:00". The hour texts are mainNimblyUIManager::Countdown's.
std::string MinuteSecondText(int64_t ms);
// The time-span text of a duration in milliseconds: "hh:mm:ss" with two digits each, preceded by
// the whole days and a point from one day on ("1.02:00:00"), followed by a point and seven
// fraction digits when it is not whole seconds ("00:00:01.5000000"); "-" before a negative one.
std::string TimeSpanText(int64_t ms);
}  // namespace Utils

}  // namespace LocalUtils
