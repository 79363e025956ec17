#include "core/ShowFps.h"

#include "core/Format.h"
#include "platform/engine/Engine.h"

void ShowFps::EveryFrame() {
  m_FrameCount += 1;
  timePassed += plat::Engine::Current().clock().deltaTime();
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    timePassed = 0;
    m_FrameCount = 0;
  }
}

std::string ShowFps::Text() const { return "FPS: " + FloatToString(m_FPS) + lua; }
