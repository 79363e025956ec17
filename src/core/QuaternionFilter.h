#pragma once
#include "core/IQuaterionTimeFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

// Follows its target rotation by spherical interpolation, clamp01(frame time × speed) of the way
// each call; the first call after creation or Clear takes the target as it is, and so does a call
// whose target is more than maxDeltaAngle degrees away (when maxDeltaAngle > 0).
class QuaternionFilter : public IQuaterionTimeFilter {
 public:
  plat::Quat TimeLowPass(plat::Quat target, float maxDeltaAngle, float speed) override;
  void Clear() override { inited = false; }
  plat::Quat cache;
  bool inited = false;
};

}  // namespace LocalUtils::AdditionalMath
