/*
 * Polls once before its first yield, then again whenever the summed frame time reaches the
 * interval; time past the interval is dropped, not carried into the next period.
 */
#include "core/PollRoutine.h"

#include "platform/engine/Engine.h"

plat::Routine PollEvery(float interval, float& elapsed, std::function<void()> poll) {
  elapsed = 0;
  poll();
  plat::Clock& clock = plat::Engine::Current().clock();
  for (;;) {
    co_yield plat::NextFrame();
    elapsed += clock.deltaTime();
    if (elapsed >= interval) {
      elapsed = 0;
      poll();
    }
  }
}
