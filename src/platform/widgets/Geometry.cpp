/*
 * Turns pivots into fractions, grows bounds point by point and finds the shift that fits one
 * interval to another.
 */
#include "platform/widgets/Geometry.h"

#include <algorithm>

namespace plat::ui {

Vec2 PivotOffset(Pivot p) {
  switch (p) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

void Bounds::Encapsulate(Vec3 p) {
  if (!valid) {
    // The first point replaces the zero min and max, which would otherwise pull the origin into
    // the box.
    min = max = p;
    valid = true;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

float ConstrainOffset1D(float cmin, float cmax, float amin, float amax) {
  if (cmax - cmin > amax - amin) {
    // For example, 80..300 over the area 50..150 leaves a gap at the low end and gets 50 - 80 =
    // -30.
    if (cmin > amin) return amin - cmin;
    if (cmax < amax) return amax - cmax;
    return 0;
  }
  if (cmin < amin) return amin - cmin;
  if (cmax > amax) return amax - cmax;
  return 0;
}

}  // namespace plat::ui
