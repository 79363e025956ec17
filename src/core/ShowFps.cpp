/*
 * Averages the frame rate over a measuring window and refreshes the script memory text every
 * frame.
 */
#include "core/ShowFps.h"

#include "core/CoreDelegate.h"
#include "core/Format.h"
#include "platform/engine/Engine.h"

void ShowFps::EveryFrame() {
  m_FrameCount += 1;
  timePassed += plat::Engine::Current().clock().deltaTime();
  // At the default 2.0, 63 frames taking 2.1 seconds give 30; until the first window ends, m_FPS
  // stays 0.
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    timePassed = 0;
    m_FrameCount = 0;
  }
  // While the script environment exists: its memory in use.
  std::optional<int64_t> kib = CoreDelegate::luaMemoryKiB ? CoreDelegate::luaMemoryKiB() : std::nullopt;
  lua = kib ? "  Lua: " + std::to_string(*kib) + " KB" : std::string();
}

std::string ShowFps::Text() const { return "FPS: " + FloatToString(m_FPS) + lua; }
