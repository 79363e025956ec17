#pragma once
// The battle's 2D areas on the ground plane (2D (x, y) = world (x, z)): attack ranges, skill areas and
// hint zones. A shape is placed with a pivot and a unit forward direction before each test, and asked
// whether a point or a circle lies in it. Every test is strict: touching a boundary does not count.
#include <array>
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
