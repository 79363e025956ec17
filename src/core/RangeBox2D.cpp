#include "core/RangeBox2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "core/MathUtil.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace LocalUtils::AdditionalMath {

namespace {

using plat::Vec2;

std::string VecText(Vec2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

// The tests join their comparisons with a plain '&': they run on many positions per frame, where
// branches would be mispredicted about half the time.

// Whether the spans lo1..hi1 and lo2..hi2 overlap with a length above zero: max(lo1, lo2) < min(hi1, hi2),
// written as the four comparisons it stands for.
bool SpansOverlap(float lo1, float hi1, float lo2, float hi2) {
  return (lo1 < hi1) & (lo1 < hi2) & (lo2 < hi1) & (lo2 < hi2);
}

}  // namespace

std::string RangeBox2D::ToString() const {
  return plat::DottedTypeName(plat::DemangledName(typeid(*this).name()));
}

// --- AABB2D ---

void AABB2D::SetPivot(Vec2 pivot, Vec2 /*forward*/) {
  leftBottom = pivot - half;
  rightTop = pivot + half;
}

bool AABB2D::IsPointInBox(Vec2 pos) const {
  return (leftBottom.x < pos.x) & (pos.x < rightTop.x) & (leftBottom.y < pos.y) & (pos.y < rightTop.y);
}

// The circle's bounding square against the box: a circle just off a corner can pass.
bool AABB2D::IsCircleInterBox(Vec2 c, float r) const {
  return SpansOverlap(c.x - r, c.x + r, leftBottom.x, rightTop.x) &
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

// --- Circle2D ---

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
  if (std::fabs(s) >= r) {
    i1 = Vec2{};
    i2 = Vec2{};
    return s > 0.0f ? CLStatus::Left : CLStatus::Right;
  }
  float h = std::sqrt(r * r - s * s);
  Vec2 foot = c - n * s;
  i1 = foot - d * h;
  i2 = foot + d * h;
  return CLStatus::Intersect;
}

// --- Sector2D ---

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
  return (MathUtil::Cross(from, v) > 0.0f) & (MathUtil::Cross(v, to) > 0.0f) & (sqrR1 < d) & (d < sqrR2);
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

// --- Rectangle2D ---

void Rectangle2D::SetPivot(Vec2 p, Vec2 f) {
  pivot = p;
  forward = f;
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
  return SpansOverlap(a - r, a + r, -hw, hw) & SpansOverlap(b - r, b + r, 0.0f, length);
}

// --- construction from a skill's area description ---

std::unique_ptr<RangeBox2D> CreateRangeBox(int32_t type, std::span<const float> param) {
  size_t need = 0;
  switch (type) {
    case ParamBoxKind::TYPE_CIRCLE:
    case ParamBoxKind::TYPE_SEMICIRCLE:
    case ParamBoxKind::TYPE_SECTOR90: need = 1; break;
    case ParamBoxKind::TYPE_AABB:
    case ParamBoxKind::TYPE_RECT: need = 2; break;
    case ParamBoxKind::TYPE_SECTOR: need = 3; break;
    default: return nullptr;
  }
  if (param.size() < need) {
    plat::EngineLog::Error("ParamBoxData of type " + std::to_string(type) + " needs " + std::to_string(need) +
                           " parameters, has " + std::to_string(param.size()));
    return nullptr;
  }
  switch (type) {
    case ParamBoxKind::TYPE_CIRCLE: return std::make_unique<Circle2D>(param[0]);
    case ParamBoxKind::TYPE_SECTOR: return std::make_unique<Sector2D>(param[0], param[1], param[2]);
    case ParamBoxKind::TYPE_AABB: return std::make_unique<AABB2D>(param[0], param[1]);
    case ParamBoxKind::TYPE_RECT: return std::make_unique<Rectangle2D>(param[0], param[1]);
    case ParamBoxKind::TYPE_SEMICIRCLE: return std::make_unique<Sector2D>(180.0f, 0.0f, param[0]);
    default: return std::make_unique<Sector2D>(90.0f, 0.0f, param[0]);
  }
}

}  // namespace LocalUtils::AdditionalMath
