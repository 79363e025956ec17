#pragma once
// The countdown a window (or one of its rows) owns: server times arrive in milliseconds, and the
// owner lowers them by the whole seconds of real time that have passed, the fraction of a second
// carried into the next pass, only while each stands above 0 (0 or below means elapsed).
//
//   WindowCountdown::Start(*this, "ShowTime", [self](int64_t elapsedMs) {
//     WindowCountdown::Lower(self->info->leaveTime, elapsedMs);   // the times this owner lowers
//     self->label->SetText(LocalUtils::Utils::MinuteSecondText(self->info->leaveTime));
//     return self->info->leaveTime > 0;                          // false ends the routine
//   });
//
// A pass runs at once when the routine starts (with 0 elapsed), then on the first frame on which
// at least one whole second has passed since the last lowering, with that many seconds x 1000: a
// long frame is counted in one pass, and a frame in between costs one clock read. The routine is
// the owner's, by name: starting it again (a rebind, the next enabling) replaces the running one,
// so one owner never runs two beside each other; it stops with the owner's object, and while the
// object is inactive, as every routine does. An owner that only shows a time the session caches
// lower (the holder's "RefreshTime") passes its redraw and lowers nothing.
//
// The texts of the times: LocalUtils::Utils::MinuteSecondText (core/TimeTools.h, "mm:ss"),
// mainNimblyUIManager::Countdown ("{0}:{1}:{2}", whole or daily hours) and
// LocalUtils::Utils::NimblyCompleteZero (the two-digit padding) in core/TimeTools.h.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class WindowCountdown {
 public:
  // One pass: lower the owner's times by elapsedMs and redraw; answer false to end the routine.
  using Pass = std::function<bool(int64_t elapsedMs)>;

  // Starts (or restarts) the owner's routine of that name.
  static plat::RoutineRef Start(plat::Component& owner, const std::string& name, Pass pass);
  static void Stop(plat::Component& owner, const std::string& name);
  // Lowers a time standing above 0 by elapsedMs; true when this pass took it to 0 or below.
  static bool Lower(int64_t& time, int64_t elapsedMs);
  // Real time in whole milliseconds, the routine's clock.
  static int64_t RealMilliseconds();

 private:
  static plat::Routine Run(Pass pass);
};
