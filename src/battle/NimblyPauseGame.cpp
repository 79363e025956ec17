/*
 * Measures time without finished pauses and runs waits that check the pause flag once a frame. The
 * public Wait methods start private tasks on this object, while Time01 hands back a task for the
 * caller to start, which in turn calls Wait between its steps.
 */
#include "battle/NimblyPauseGame.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace {

float NowGame() { return plat::Engine::Current().clock().time(); }
float NowReal() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

}  // namespace

void NimblyPauseGame::SetPaused(bool value) {
  if (value == paused) return;
  paused = value;
  if (value) {
    startPauseTime = NowGame();
    startPauseRealTime = NowReal();
  } else {
    pauseTime += NowGame() - startPauseTime;
    pauseRealTime += NowReal() - startPauseRealTime;
  }
}

// A pause counts only once it is over. Paused from 10 to 14, this reads 14 just before the resume
// and 10 just after.
float NimblyPauseGame::GameTime() const { return NowGame() - pauseTime; }
float NimblyPauseGame::RealTime() const { return NowReal() - pauseRealTime; }

plat::RoutineRef NimblyPauseGame::Wait() { return StartRoutine("_WaitForPause", _WaitForPause()); }
plat::RoutineRef NimblyPauseGame::WaitForTime(float seconds) {
  return StartRoutine("_WaitForTime", _WaitForTime(seconds, false));
}
plat::RoutineRef NimblyPauseGame::WaitForRealTime(float seconds) {
  return StartRoutine("_WaitForRealTime", _WaitForTime(seconds, true));
}
plat::RoutineRef NimblyPauseGame::WaitFor(Signal signal) { return StartRoutine("_WaitFor", _WaitFor(std::move(signal))); }

plat::Routine NimblyPauseGame::_WaitForPause() {
  while (paused) co_yield plat::NextFrame();
}

plat::Routine NimblyPauseGame::_WaitFor(Signal signal) {
  for (;;) {
    // An empty signal counts as ready, so the wait then depends on the flag alone.
    const bool ready = !signal || signal();
    if (ready && !paused) co_return;
    co_yield plat::NextFrame();
  }
}

plat::Routine NimblyPauseGame::_WaitForTime(float seconds, bool realTime) {
  float left = seconds;
  float last = realTime ? NowReal() : NowGame();
  for (;;) {
    if (left <= MIN_TIME_EPS) co_return;
    const float now = realTime ? NowReal() : NowGame();
    if (!paused) left -= now - last;
    // Moved forward during pauses too, so paused time is dropped: with 0.6 s left, a pause of 5 s
    // still leaves 0.6 s.
    last = now;
    co_yield plat::NextFrame();
  }
}

namespace {

// A free function holding a LiveRef, so the task can notice that the service is gone instead of
// using a dangling this pointer.
plat::Routine Time01Task(plat::LiveRef<NimblyPauseGame> self, float duringTime, bool useRealTime,
                         std::function<void(float)> handler) {
  auto clock = [&self, useRealTime] { return useRealTime ? self->RealTime() : self->GameTime(); };
  if (!self) co_return;
  const float start = clock();
  const float end = start + duringTime;
  for (;;) {
    // The clock is gone with its object: the progress ends where it stands.
    if (!self) co_return;
    const float now = clock();
    // Tested before the division below, so a duringTime of 0 reports 1 and ends without dividing
    // by zero.
    if (now >= end) {
      if (handler) handler(1);
      co_return;
    }
    if (handler) handler(std::clamp((now - start) / duringTime, 0.0f, 1.0f));
    // Wait(): at least one frame, and as long as the flag is set.
    plat::RoutineRef wait = self->Wait();
    if (wait.Running())
      co_yield plat::WaitFor(wait);
    else
      co_yield plat::NextFrame();
  }
}

}  // namespace

plat::Routine NimblyPauseGame::Time01(float duringTime, bool useRealTime, std::function<void(float)> handler) {
  return Time01Task(plat::LiveRef<NimblyPauseGame>(this), duringTime, useRealTime, std::move(handler));
}
