#pragma once
// The pause clock: a pause flag with the game and real time spent in finished pauses, and
// frame-stepped waits that stop counting while the flag is set. It never touches the engine's time
// scale: a pause freezes only what waits through this service; the engine's game time runs on.
#include <functional>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class NimblyPauseGame : public SingletonBehaviour<NimblyPauseGame> {
 public:
  // A wait ends once its remaining time is at or below this.
  static constexpr float MIN_TIME_EPS = 0.001f;
  using Signal = std::function<bool()>;

  bool paused = false;
  float pauseTime = 0;      // game time spent in finished pauses
  float pauseRealTime = 0;  // real time spent in finished pauses
  float startPauseTime = 0;
  float startPauseRealTime = 0;

  bool Paused() const { return paused; }
  // Pausing marks the start of the pause; resuming adds the pause's length to the totals. Writing
  // the current value changes nothing.
  void SetPaused(bool value);
  // The engine's game time and real time without the finished pauses.
  float GameTime() const;
  float RealTime() const;

  // Each starts its task on this object and returns its handle, which a caller's task waits on.
  // Wait: until the flag is clear. WaitForTime / WaitForRealTime: that many seconds of game / real
  // time outside pauses. WaitFor: until the signal answers true with the flag clear.
  plat::RoutineRef Wait();
  plat::RoutineRef WaitForTime(float seconds);
  plat::RoutineRef WaitForRealTime(float seconds);
  plat::RoutineRef WaitFor(Signal signal);
  // A progress task (not started): handler gets the share of duringTime passed on the pause-aware
  // clock, clamped to 0..1, once a frame and not during pauses, and 1 at the end.
  plat::Routine Time01(float duringTime, bool useRealTime, std::function<void(float)> handler);

 private:
  plat::Routine _WaitForPause();
  plat::Routine _WaitFor(Signal signal);
  plat::Routine _WaitForTime(float seconds, bool realTime);
};
