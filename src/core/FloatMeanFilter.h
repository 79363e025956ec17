/*
 * Fixes the mean filter's sample type to float and exposes its acc by value.
 */
#pragma once
#include "core/MeanFilter.h"

namespace LocalUtils::AdditionalMath {

class FloatMeanFilter : public MeanFilter<float> {
 public:
  explicit FloatMeanFilter(int cnt) : MeanFilter(cnt) {}
  float accFloat() const { return acc; }
};

}  // namespace LocalUtils::AdditionalMath
