#pragma once
// A development frame-rate counter placed in a scene by hand: counts frames and their time and,
// every fpsMeasuringDelta seconds, takes the rate. Headless there is no overlay to draw on; Text()
// is what it would draw ("FPS: " and the rate, in orange at font size 40, top centre), followed
// by `lua`: "  Lua: " and the script memory in use while the Lua environment exists.
#include <cstdint>
#include <string>

#include "core/BehaviourBase.h"

class ShowFps : public BehaviourBase {
 public:
  float fpsMeasuringDelta = 2.0f;
  float timePassed = 0;
  int32_t m_FrameCount = 0;
  float m_FPS = 0;
  std::string lua;

  std::string Text() const;

  void FirstFrame() override { timePassed = 0; }
  void EveryFrame() override;
};
