/*
 * Tests a circular range against points, other circles and lines. The range tests compare squared
 * distances, which spares a square root, and exclude exact touching.
 */
#include "core/Circle2D.h"

#include <cmath>

namespace LocalUtils::AdditionalMath {

using plat::Vec2;

void Circle2D::SetPivot(Vec2 pivot, Vec2 /*forward*/) { center = pivot; }

bool Circle2D::IsPointInBox(Vec2 pos) const { return (pos - center).SqrLength() < sqrRadius; }

bool Circle2D::IsCircleInterBox(Vec2 c, float r) const {
  float reach = radius + r;
  return (c - center).SqrLength() < reach * reach;
}

Circle2D::CLStatus Circle2D::CircleLineTest(Vec2 c, float r, Vec2 p, Vec2 d) {
  Vec2 i1, i2;
  return CircleLineTest(c, r, p, d, i1, i2);
}

Circle2D::CLStatus Circle2D::CircleLineTest(Vec2 c, float r, Vec2 p, Vec2 d, Vec2& i1, Vec2& i2) {
  Vec2 n{-d.y, d.x};
  float s = Vec2::Dot(c - p, n);
  // s is the signed distance of c from the line, positive on the left of d.
  if (std::fabs(s) >= r) {
    i1 = Vec2{};
    i2 = Vec2{};
    return s > 0.0f ? CLStatus::Left : CLStatus::Right;
  }
  // Half the chord by Pythagoras: r = 5 and s = 3 give h = 4, so the crossings lie 4 before and 4
  // after the foot.
  float h = std::sqrt(r * r - s * s);
  Vec2 foot = c - n * s;
  i1 = foot - d * h;
  i2 = foot + d * h;
  return CLStatus::Intersect;
}

}  // namespace LocalUtils::AdditionalMath
