/*
 * A rotation filter's interface: one step takes the target, an angle limit and a time.
 */
#pragma once
#include "core/IFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class IQuaterionTimeFilter : public IFilter {
 public:
  virtual plat::Quat TimeLowPass(plat::Quat target, float maxDeltaAngle, float t) = 0;
};

}  // namespace LocalUtils::AdditionalMath
