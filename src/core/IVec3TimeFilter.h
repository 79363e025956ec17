/*
 * The vector filter's interface: a step takes a target and a time, without a limit.
 */
#pragma once
#include "core/IFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class IVec3TimeFilter : public IFilter {
 public:
  virtual plat::Vec3 TimeLowPass(plat::Vec3 target, float t) = 0;
};

}  // namespace LocalUtils::AdditionalMath
