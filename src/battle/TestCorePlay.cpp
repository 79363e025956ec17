/*
 * Changes the engine's clock settings once, on the first frame.
 */
#include "battle/TestCorePlay.h"

#include "platform/engine/Engine.h"

void TestCorePlay::FirstFrame() {
  auto& clock = plat::Engine::Current().clock();
  clock.SetTargetFrameRate(60);
  clock.SetTimeScale(0.5f);
}
