#pragma once
#include "core/RangeBox2D.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

// A ring sector of up to 180 degrees, symmetric about forward, spanning counter-clockwise from `from`
// to `to`, between the inner radius r1 and the outer radius r2.
class Sector2D : public RangeBox2D {
 public:
  Sector2D(float angle, float r1, float r2) { Init(angle, r1, r2); }
  void Init(float angle, float r1, float r2);
  bool IsCircleInterBox(plat::Vec2 c, float r) const override;
  bool IsPointInBox(plat::Vec2 pos) const override;
  void SetPivot(plat::Vec2 pivot, plat::Vec2 forward) override;

  plat::Vec2 center;
  plat::Vec2 from;
  plat::Vec2 to;
  float r1 = 0, r2 = 0;
  float sqrR1 = 0, sqrR2 = 0;
  float angle = 0;

 private:
  // Whether the chord i1-i2's span of squared distances from the centre overlaps the ring.
  bool ChordInRing(plat::Vec2 i1, plat::Vec2 i2) const;
};

}  // namespace LocalUtils::AdditionalMath
