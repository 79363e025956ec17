#pragma once
// A swipe detector on an object with a hit area: it sums the horizontal drag of a press and, when
// the press ends, calls onSlideLeft for a sum below -10 screen pixels or onSlideRight for one above
// +10 (a warning is logged instead when that callback is not set). Shorter drags and taps call
// nothing; drags while no press is in progress are not counted.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/widgets/Events.h"

class FingerMove : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr float kThreshold = 10.0f;

  // ---- fields, in order ----
  bool isTouch = false;  // a press is in progress
  float deltaX = 0;      // horizontal drag summed since the last press or release
  std::function<void()> onSlideLeft;
  std::function<void()> onSlideRight;

  void OnUiPress(bool pressed) override;
  void OnUiDrag(plat::Vec2 delta) override;
};
