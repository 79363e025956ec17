#include "core/AABB2D.h"

#include <cstdio>

namespace LocalUtils::AdditionalMath {

namespace {

using plat::Vec2;

std::string VecText(Vec2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

}  // namespace

using detail::SpansOverlap;

void AABB2D::SetPivot(Vec2 pivot, Vec2 /*forward*/) {
  leftBottom = pivot - half;
  rightTop = pivot + half;
}

bool AABB2D::IsPointInBox(Vec2 pos) const {
  return (leftBottom.x < pos.x) & (pos.x < rightTop.x) & (leftBottom.y < pos.y) & (pos.y < rightTop.y);
}

// The circle's bounding square against the box: a circle just off a corner can pass.
bool AABB2D::IsCircleInterBox(Vec2 c, float r) const {
  return SpansOverlap(c.x - r, c.x + r, leftBottom.x, rightTop.x) &&
         SpansOverlap(c.y - r, c.y + r, leftBottom.y, rightTop.y);
}

std::string AABB2D::ToString() const {
  return "[AABB2D] leftBottom " + VecText(leftBottom) + ", rightTop " + VecText(rightTop);
}

int AABB2D::GetInterectP(float sx, float sy, float tx, float ty, Vec2 p, Vec2 d, std::array<Vec2, 2>& ap) {
  ap = {Vec2{}, Vec2{}};
  int kept = 0;
  auto keep = [&](Vec2 q) {
    ap[kept++] = q;
    return kept == 2;
  };
  // Edges y = k, kept strictly between the x ends; a line along x never crosses them.
  for (float k : {sy, ty}) {
    if (d.y == 0.0f) break;
    Vec2 q = p + d * ((k - p.y) / d.y);
    if (sx < q.x && q.x < tx && keep(q)) return kept;
  }
  for (float k : {sx, tx}) {
    if (d.x == 0.0f) break;
    Vec2 q = p + d * ((k - p.x) / d.x);
    if (sy < q.y && q.y < ty && keep(q)) return kept;
  }
  return kept;
}

}  // namespace LocalUtils::AdditionalMath
