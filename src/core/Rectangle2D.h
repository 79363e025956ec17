#pragma once
#include "core/RangeBox2D.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

// A rectangle that starts at the pivot and reaches `length` ahead along forward and width / 2 to
// each side.
class Rectangle2D : public RangeBox2D {
 public:
  Rectangle2D(float length, float width) { Init(length, width); }
  void Init(float l, float w) {
    length = l;
    width = w;
  }
  bool IsCircleInterBox(plat::Vec2 c, float r) const override;
  bool IsPointInBox(plat::Vec2 pos) const override;
  void SetPivot(plat::Vec2 pivot, plat::Vec2 forward) override;

  float length = 0;
  float width = 0;
  plat::Vec2 pivot;
  plat::Vec2 forward;
  plat::Vec2 right;
};

}  // namespace LocalUtils::AdditionalMath
