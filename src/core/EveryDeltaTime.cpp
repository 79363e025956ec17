/*
 * Opens when at least intervalSec has passed since the last opening, measured from that opening
 * and not from a fixed schedule.
 */
#include "core/EveryDeltaTime.h"

#include "platform/engine/Engine.h"

namespace LocalUtils {

namespace {
plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
}  // namespace

bool EveryDeltaTime::IsReady() {
  const plat::Clock& clock = TheClock();
  const float now = clock.realSinceMark();
  if (mark != clock.marks()) {
    mark = clock.marks();
    // A time far in the past makes the check below pass at once after a new mark.
    lastRunTime = -1e10f;
  }
  if (now - lastRunTime >= intervalSec) {
    lastRunTime = now;
    return true;
  }
  return false;
}

}  // namespace LocalUtils
