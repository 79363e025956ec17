/*
 * Applies the moving-average template to two-component vectors and lets callers read its acc value
 * as a copy.
 */
#pragma once
#include "core/MeanFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class Vec2MeanFilter : public MeanFilter<plat::Vec2> {
 public:
  explicit Vec2MeanFilter(int cnt) : MeanFilter(cnt) {}
  plat::Vec2 accVec() const { return acc; }
};

}  // namespace LocalUtils::AdditionalMath
