#pragma once
#include <cstdint>

#include "core/RangeBox2D.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class Circle2D : public RangeBox2D {
 public:
  enum class CLStatus : int32_t { Left = 0, Right = 1, Intersect = 2 };

  explicit Circle2D(float radius) { Init(radius); }
  void Init(float r) {
    radius = r;
    sqrRadius = r * r;
  }
  bool IsCircleInterBox(plat::Vec2 c, float r) const override;
  bool IsPointInBox(plat::Vec2 pos) const override;
  void SetPivot(plat::Vec2 pivot, plat::Vec2 forward) override;
  // Where the circle (c, r) lies against the line through p along the unit direction d: wholly to its
  // left or right (a circle at exactly distance r counts as beside it), or crossing it at i1 then i2
  // along d. Beside the line both points are (0, 0).
  static CLStatus CircleLineTest(plat::Vec2 c, float r, plat::Vec2 p, plat::Vec2 d);
  static CLStatus CircleLineTest(plat::Vec2 c, float r, plat::Vec2 p, plat::Vec2 d, plat::Vec2& i1, plat::Vec2& i2);

  plat::Vec2 center;
  float radius = 0;
  float sqrRadius = 0;
};

}  // namespace LocalUtils::AdditionalMath
