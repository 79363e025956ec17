#pragma once
// The water's mode: the base of the scene's water, which the scene loader sets on the child named
// "water".
#include <cstdint>

#include "platform/engine/Component.h"

class IWater : public plat::Component {
 public:
  enum class WaterMode : int32_t { Simple = 0, Reflective = 1, Refractive = 2 };
  // The base has no water to draw: it reads Simple and ignores writes.
  virtual WaterMode mode() const { return WaterMode::Simple; }
  virtual void SetMode(WaterMode) {}
};
