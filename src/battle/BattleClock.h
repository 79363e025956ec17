#pragma once
// The battle's countdown: 90 seconds of scaled game time (pausing stops it). The in-battle window's
// "ShowTime" routine shows it and the headless runner stands in for that window; both step this one
// class, so the time-out falls on the same frame in either.
#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"

class BattleClock {
 public:
  static constexpr int64_t kBattleMs = 90'000;

  // The label's digits: tens and units of the minutes and seconds, tenths and hundredths.
  struct Digits {
    int32_t minuteTens = 0, minuteUnits = 0, secondTens = 0, secondUnits = 0, tenths = 0, hundredths = 0;
  };

  struct Hooks {
    bool showms = false;                               // step every frame instead of every second
    std::function<bool()> enabled;                     // empty: always enabled
    std::function<void(const BattleClock&)> show;      // after each step
    std::function<void()> timeOut;                     // when the time runs out while enabled
  };

  // Full time again; `now` is the game time the countdown starts from.
  void Start(double now);
  // Takes off the game time elapsed since the previous step, to the nearest millisecond, and sets
  // the whole seconds since the start.
  void Step(double now);

  bool Expired() const { return remainingMs <= 0; }
  int64_t RemainingMs() const { return remainingMs; }
  int32_t duaration() const { return duaration_; }
  Digits digits() const;
  // More than 10 seconds left (the label turns red from then on).
  bool Plenty() const { return remainingMs / 60'000 > 0 || (remainingMs / 1000) % 60 > 10; }

  // The countdown as a routine body on the current engine's game clock: stops when the time is up
  // or the hooks say disabled, and times out only when still enabled. The clock must outlive the
  // routine (keep both on one component).
  static plat::Routine Run(BattleClock& clock, Hooks hooks);

 private:
  int64_t remainingMs = kBattleMs;
  double start = 0;
  double previous = 0;
  int32_t duaration_ = 0;
};
