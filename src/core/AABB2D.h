#pragma once
#include <array>
#include <string>

#include "core/RangeBox2D.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

// An axis-aligned box around the pivot; it never turns.
class AABB2D : public RangeBox2D {
 public:
  AABB2D(float sizeY, float sizeX) { Init(sizeY, sizeX); }
  void Init(float sizeY, float sizeX) { half = {sizeX / 2.0f, sizeY / 2.0f}; }
  bool IsCircleInterBox(plat::Vec2 center, float radius) const override;
  bool IsPointInBox(plat::Vec2 pos) const override;
  void SetPivot(plat::Vec2 pivot, plat::Vec2 forward) override;
  // "[AABB2D] leftBottom (x, y), rightTop (x, y)"
  std::string ToString() const override;
  // The crossings of the line through p along d with the edges of the box (sx, sy)-(tx, ty), in the
  // order bottom, top, left, right; corners and crossings with edges parallel to the line are never
  // kept. ap receives up to two points (unused slots are (0, 0)); the result is how many were kept.
  static int GetInterectP(float sx, float sy, float tx, float ty, plat::Vec2 p, plat::Vec2 d,
                          std::array<plat::Vec2, 2>& ap);

  plat::Vec2 half;
  plat::Vec2 leftBottom;
  plat::Vec2 rightTop;
};

}  // namespace LocalUtils::AdditionalMath
