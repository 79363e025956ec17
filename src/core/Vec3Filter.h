#pragma once
#include "core/IVec3TimeFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

// Follows its target by clamp01(frame time × speed) of the way each call; the first call after
// creation or Clear takes the target as it is.
class Vec3Filter : public IVec3TimeFilter {
 public:
  plat::Vec3 TimeLowPass(plat::Vec3 target, float speed) override;
  void Clear() override { inited = false; }
  plat::Vec3 cache;
  bool inited = false;
};

}  // namespace LocalUtils::AdditionalMath
