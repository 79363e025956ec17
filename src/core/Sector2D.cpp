#include "core/Sector2D.h"

#include <algorithm>

#include "core/Circle2D.h"
#include "core/MathUtil.h"

namespace LocalUtils::AdditionalMath {

using plat::Vec2;
using detail::SpansOverlap;

void Sector2D::Init(float a, float inner, float outer) {
  angle = a;
  r1 = inner;
  r2 = outer;
  sqrR1 = inner * inner;
  sqrR2 = outer * outer;
}

void Sector2D::SetPivot(Vec2 pivot, Vec2 forward) {
  center = pivot;
  from = MathUtil::Rotate(forward, -angle / 2.0f);
  to = MathUtil::Rotate(forward, angle / 2.0f);
}

// The two half-plane tests describe the sector for angles up to 180 degrees.
bool Sector2D::IsPointInBox(Vec2 pos) const {
  Vec2 v = pos - center;
  float d = v.SqrLength();
  return MathUtil::Cross(from, v) > 0.0f && MathUtil::Cross(v, to) > 0.0f && sqrR1 < d && d < sqrR2;
}

bool Sector2D::ChordInRing(Vec2 i1, Vec2 i2) const {
  float a = (i1 - center).SqrLength();
  float b = (i2 - center).SqrLength();
  return SpansOverlap(std::min(a, b), std::max(a, b), sqrR1, sqrR2);
}

// Against the edge along `from`, then the edge along `to`, then (between the two) against the ring.
// A circle crossing an edge line is judged by the chord's distances along the whole line, which is
// right for circles that are small against the sector.
bool Sector2D::IsCircleInterBox(Vec2 c, float r) const {
  Vec2 i1, i2;
  switch (Circle2D::CircleLineTest(c, r, center, from, i1, i2)) {
    case Circle2D::CLStatus::Right: return false;
    case Circle2D::CLStatus::Intersect: return ChordInRing(i1, i2);
    case Circle2D::CLStatus::Left: break;
  }
  switch (Circle2D::CircleLineTest(c, r, center, to, i1, i2)) {
    case Circle2D::CLStatus::Left: return false;
    case Circle2D::CLStatus::Intersect: return ChordInRing(i1, i2);
    case Circle2D::CLStatus::Right: break;
  }
  float d = (c - center).SqrLength();
  float outer = r2 + r;
  if (d >= outer * outer) return false;
  if (r >= r2) return true;
  float innerReach = r2 - r;
  if (d > innerReach * innerReach) return true;
  float hole = r1 - r;
  if (d <= hole * hole && r < r1) return false;
  return true;
}

}  // namespace LocalUtils::AdditionalMath
