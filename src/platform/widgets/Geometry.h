#pragma once
// Rectangle geometry of widgets: pivots, corner quads and axis-aligned bounds.
#include <array>

#include "platform/engine/Math.h"

namespace plat::ui {

// Where a widget's rectangle hangs from its object's origin.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as fractions of the rectangle from its lower left corner: (0, 1) for TopLeft.
Vec2 PivotOffset(Pivot p);

// Corners in the order lower left, upper left, upper right, lower right.
using Corners = std::array<Vec3, 4>;

struct Bounds {
  Vec3 min{}, max{};
  bool valid = false;
  void Encapsulate(Vec3 p);
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// The offset that moves [cmin, cmax] so that it covers [amin, amax] when it is the larger of the two,
// or lies inside it when it is the smaller; 0 when it already does.
float ConstrainOffset1D(float cmin, float cmax, float amin, float amax);

}  // namespace plat::ui
