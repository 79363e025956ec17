#include "core/EveryDeltaTime.h"

#include "platform/engine/Engine.h"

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

}  // namespace LocalUtils
