/*
 * Keeps two time factors in one shared state and pushes their product to the engine's clock
 * whenever either is set.
 */
#include "battle/InternalTime.h"

#include "platform/engine/Engine.h"

namespace {
plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
}  // namespace

void InternalTime::SetTimeScale(float v) {
  State().timeScale = v;
  UpdateTimeScale();
}

void InternalTime::SetTimeScalefactor(float v) {
  State().timeScalefactor = v;
  UpdateTimeScale();
}

// A timeScale of 2 with a factor of 0.5 runs the engine at 1.
void InternalTime::UpdateTimeScale() { TheClock().SetTimeScale(State().timeScale * State().timeScalefactor); }

float InternalTime::deltaTime() { return TheClock().deltaTime() * State().timeScalefactor; }

float InternalTime::unscaledDeltaTime() { return TheClock().unscaledDeltaTime() * State().timeScalefactor; }

void InternalTime::Reset() {
  State().timeScale = 1.0f;
  State().timeScalefactor = 1.0f;
}
