#pragma once
#include "platform/engine/Component.h"

// Turns its object about the vertical axis while Rotate is set.
class NimblyExclusiveWeaponRotate : public plat::Component {
 public:
  bool Rotate = true;
  float RotateSpeed = 30;  // degrees per second
  void EveryFrame() override;
};
