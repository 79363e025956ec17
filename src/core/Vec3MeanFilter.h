#pragma once
#include "core/MeanFilter.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class Vec3MeanFilter : public MeanFilter<plat::Vec3> {
 public:
  explicit Vec3MeanFilter(int cnt) : MeanFilter(cnt) {}
  using MeanFilter::Prewarm;
  // A newSize above 0 re-sizes the window first.
  void Prewarm(plat::Vec3 x, int newSize) {
    if (newSize > 0) maxCnt = newSize;
    Prewarm(x);
  }
  plat::Vec3 accVec() const { return acc; }
};

}  // namespace LocalUtils::AdditionalMath
