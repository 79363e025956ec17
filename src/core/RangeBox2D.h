#pragma once
// The battle's 2D areas on the ground plane (2D (x, y) = world (x, z)): attack ranges, skill areas and
// hint zones. A shape is placed with a pivot and a unit forward direction before each test, and asked
// whether a point or a circle lies in it. Every test is strict: touching a boundary does not count.
// The shapes have headers of their own: AABB2D.h, Circle2D.h, Sector2D.h and Rectangle2D.h.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class RangeBox2D {
 public:
  virtual ~RangeBox2D() = default;
  virtual bool IsCircleInterBox(plat::Vec2 center, float radius) const = 0;
  virtual bool IsPointInBox(plat::Vec2 pos) const = 0;
  virtual void SetPivot(plat::Vec2 pivot, plat::Vec2 forward) = 0;
  // The class name, unless a shape says more.
  virtual std::string ToString() const;
};

namespace detail {

// The shapes' tests join their comparisons with a plain '&': they run on many positions per frame,
// where branches would be mispredicted about half the time.

// Whether the spans lo1..hi1 and lo2..hi2 overlap with a length above zero: max(lo1, lo2) < min(hi1, hi2),
// written as the four comparisons it stands for.
inline bool SpansOverlap(float lo1, float hi1, float lo2, float hi2) {
  return (lo1 < hi1) & (lo1 < hi2) & (lo2 < hi1) & (lo2 < hi2);
}

}  // namespace detail

// The shape kinds of a skill's area description (its kind number and parameter list).
struct ParamBoxKind {
  static constexpr int32_t TYPE_NONE = 0;
  static constexpr int32_t TYPE_CIRCLE = 1;       // radius
  static constexpr int32_t TYPE_SECTOR = 2;       // angle in degrees, inner radius, outer radius
  static constexpr int32_t TYPE_AABB = 3;         // size along y, size along x
  static constexpr int32_t TYPE_RECT = 4;         // length, width
  static constexpr int32_t TYPE_SEMICIRCLE = 5;   // outer radius (180 degrees, no hole)
  static constexpr int32_t TYPE_SECTOR90 = 6;     // outer radius (90 degrees, no hole)
};

// A new shape of the kind from its parameters. Null for TYPE_NONE and for unknown kinds; null too, with
// an error logged, when the list holds fewer parameters than the kind reads.
std::unique_ptr<RangeBox2D> CreateRangeBox(int32_t type, std::span<const float> param);

}  // namespace LocalUtils::AdditionalMath
