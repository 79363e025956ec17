/*
 * Counts frames and adds up their time only while the time scale is above 0.95, so paused or
 * slowed frames leave the average alone.
 */
#include "core/PausableFPSDetector.h"

#include "platform/engine/Engine.h"

namespace LocalUtils {

namespace {
plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
}  // namespace

void PausableFPSDetector::Update() {
  plat::Clock& c = TheClock();
  if (c.timeScale() > 0.95f) {
    frame += 1;
    accSec += c.deltaTime();
  }
}

}  // namespace LocalUtils
