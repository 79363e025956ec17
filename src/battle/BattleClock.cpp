/*
 * Turns readings of the game clock into remaining milliseconds and splits those into label digits.
 * Run starts the count once, then repeats a step, the show hook and a wait until the time is up or
 * the hooks disable it.
 */
#include "battle/BattleClock.h"

#include <cmath>

#include "battle/BattleTime.h"
#include "platform/engine/Engine.h"

void BattleClock::Start(double now) {
  remainingMs = kBattleMs;
  start = now;
  previous = now;
  duaration_ = 0;
}

void BattleClock::Step(double now) {
  remainingMs -= std::llround((now - previous) * 1000.0);
  previous = now;
  duaration_ = static_cast<int32_t>(std::llround(now - start));
}

BattleClock::Digits BattleClock::digits() const {
  // The last step can overshoot below zero, so the digits stop at zero. 83,456 ms gives 01, 23 and
  // 45.
  const int64_t ms = remainingMs > 0 ? remainingMs : 0;
  const int64_t minutes = ms / 60'000;
  const int64_t seconds = (ms / 1000) % 60;
  const int64_t centis = (ms % 1000) / 10;
  Digits d;
  d.minuteTens = static_cast<int32_t>(minutes / 10 % 10);
  d.minuteUnits = static_cast<int32_t>(minutes % 10);
  d.secondTens = static_cast<int32_t>(seconds / 10);
  d.secondUnits = static_cast<int32_t>(seconds % 10);
  d.tenths = static_cast<int32_t>(centis / 10);
  d.hundredths = static_cast<int32_t>(centis % 10);
  return d;
}

plat::Routine BattleClock::Run(BattleClock& clock, Hooks hooks) {
  auto now = [] { return battle_time::GameD(); };
  auto enabled = [&hooks] { return !hooks.enabled || hooks.enabled(); };
  clock.Start(now());
  for (;;) {
    // Tested before the step, so the step that reaches zero is still shown and the time-out
    // follows one wait later.
    if (clock.Expired() || !enabled()) {
      if (enabled() && hooks.timeOut) hooks.timeOut();
      co_return;
    }
    clock.Step(now());
    if (hooks.show) hooks.show(clock);
    if (hooks.showms)
      co_yield plat::NextFrame();
    else
      co_yield plat::WaitSeconds(1.0);
  }
}
