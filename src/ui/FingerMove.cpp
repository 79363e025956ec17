/*
 * Judges a swipe at release from the net horizontal movement, so 15 right and then 8 left sums to
 * 7 and calls nothing.
 */
#include "ui/FingerMove.h"

#include "platform/engine/Log.h"

void FingerMove::OnUiPress(bool pressed) {
  if (pressed) {
    isTouch = true;
  } else {
    if (deltaX < -kThreshold) {
      if (onSlideLeft) onSlideLeft();
      else plat::EngineLog::Warning("slide left not implement");
    } else if (deltaX > kThreshold) {
      if (onSlideRight) onSlideRight();
      else plat::EngineLog::Warning("slide right not implement");
    }
    isTouch = false;
  }
  deltaX = 0;
}

void FingerMove::OnUiDrag(plat::Vec2 delta) {
  if (isTouch) deltaX += delta.x;
}
