#include "ui/WindowCountdown.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"

int64_t WindowCountdown::RealMilliseconds() {
  return std::llround(plat::Engine::Current().clock().realtimeD() * 1000.0);
}

bool WindowCountdown::Lower(int64_t& time, int64_t elapsedMs) {
  if (time <= 0 || elapsedMs <= 0) return false;
  time -= elapsedMs;
  return time <= 0;
}

plat::RoutineRef WindowCountdown::Start(plat::Component& owner, const std::string& name, Pass pass) {
  owner.StopRoutine(name);
  if (!pass) return {};
  return owner.StartRoutine(name, Run(std::move(pass)));
}

void WindowCountdown::Stop(plat::Component& owner, const std::string& name) { owner.StopRoutine(name); }

plat::Routine WindowCountdown::Run(Pass pass) {
  // Whole milliseconds: a whole second of real time always counts as one, and what is left of a
  // second stays between the anchor and now, to be counted by a later pass.
  int64_t anchor = RealMilliseconds();
  if (!pass(0)) co_return;
  for (;;) {
    co_yield plat::NextFrame();
    const int64_t seconds = (RealMilliseconds() - anchor) / 1000;
    if (seconds < 1) continue;
    anchor += seconds * 1000;
    if (!pass(seconds * 1000)) co_return;
  }
}
