#include "ui/FingerMove.h"

void FingerMove::OnUiPress(bool pressed) {
  if (pressed) {
    pressed_ = true;
    moved_ = 0;
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  if (moved_ < -kThreshold) {
    if (onSlideLeft) onSlideLeft();
  } else if (moved_ > kThreshold) {
    if (onSlideRight) onSlideRight();
  }
}

void FingerMove::OnUiDrag(plat::Vec2 delta) {
  if (pressed_) moved_ += delta.x;
}
