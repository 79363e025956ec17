/*
 * Counts slow-motion requests and restores normal speed when the last is stopped.
 */
#include "core/SlowTime.h"

#include "core/TimeTools.h"

namespace LocalUtils {

void SlowTime::SlowOne() {
  scaleCnt += 1;
  Utils::SetTimeScale(scale);
}

void SlowTime::StopOne() {
  // Surplus stops are ignored, keeping the count from going negative.
  if (scaleCnt < 1) return;
  scaleCnt -= 1;
  if (scaleCnt == 0) Utils::SetTimeScale(1.0f);
}

void SlowTime::Clear() {
  scaleCnt = 0;
  Utils::SetTimeScale(1.0f);
}

}  // namespace LocalUtils
