#pragma once
// A swipe detector on an object with a hit area: it sums the horizontal drag of a press and, when
// the press ends, calls onSlideLeft for a sum below -10 screen pixels or onSlideRight for one above
// +10. Shorter drags and taps call nothing.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/widgets/Events.h"

class FingerMove : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr float kThreshold = 10.0f;

  std::function<void()> onSlideLeft;
  std::function<void()> onSlideRight;

  void OnUiPress(bool pressed) override;
  void OnUiDrag(plat::Vec2 delta) override;

 private:
  bool pressed_ = false;
  float moved_ = 0;
};
