/*
 * Tests points and circles by projecting them onto the rectangle's own right and forward axes, so
 * SetPivot has to come first.
 */
#include "core/Rectangle2D.h"

namespace LocalUtils::AdditionalMath {

using plat::Vec2;
using detail::SpansOverlap;

void Rectangle2D::SetPivot(Vec2 p, Vec2 f) {
  pivot = p;
  forward = f;
  // Forward turned a quarter clockwise: (0, 1) gives (1, 0). Forward needs unit length, or the
  // projections would not compare with length and width.
  right = {f.y, -f.x};
}

bool Rectangle2D::IsPointInBox(Vec2 pos) const {
  Vec2 v = pos - pivot;
  float a = Vec2::Dot(v, right);
  float b = Vec2::Dot(v, forward);
  float hw = width / 2.0f;
  return (-hw < a) & (a < hw) & (0.0f < b) & (b < length);
}

// The circle's bounding square in the rectangle's frame.
bool Rectangle2D::IsCircleInterBox(Vec2 c, float r) const {
  Vec2 v = c - pivot;
  float a = Vec2::Dot(v, right);
  float b = Vec2::Dot(v, forward);
  float hw = width / 2.0f;
  return SpansOverlap(a - r, a + r, -hw, hw) && SpansOverlap(b - r, b + r, 0.0f, length);
}

}  // namespace LocalUtils::AdditionalMath
