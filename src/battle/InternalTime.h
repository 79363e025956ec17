#pragma once
// Two time factors over the engine's clock: timeScale and timeScalefactor, whose product is the
// engine's time scale. Frame times read through here are scaled by the factor (the delayed effects
// of the effect player read their frame time this way).
#include "core/Singleton.h"

class InternalTime {
 public:
  static float timeScale() { return State().timeScale; }
  // Stores the value and applies the product to the engine.
  static void SetTimeScale(float v);
  static float timeScalefactor() { return State().timeScalefactor; }
  static void SetTimeScalefactor(float v);
  // The engine's time scale = timeScale × timeScalefactor.
  static void UpdateTimeScale();
  // The engine's scaled / unscaled frame time, times timeScalefactor.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float DeltaTime(bool ignoreTimeScale) { return ignoreTimeScale ? unscaledDeltaTime() : deltaTime(); }
  // Both factors back to 1 (the engine's time scale is left as it is).
  static void Reset();

  // The stored factors, a data singleton so that tests start afresh.
  class Values : public SingletonScriptable<Values> {
   public:
    float timeScale = 1.0f;
    float timeScalefactor = 1.0f;
  };

 private:
  static Values& State() { return *Values::instance(); }
};
