#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

using Kind = WorldShape::Kind;

float Get(Vec3 v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }
void Set(Vec3& v, int k, float f) { (k == 0 ? v.x : (k == 1 ? v.y : v.z)) = f; }

Vec3 ToBox(const WorldShape& box, Vec3 p) {
  const Vec3 d = p - box.center;
  return {Vec3::Dot(d, box.axes[0]), Vec3::Dot(d, box.axes[1]), Vec3::Dot(d, box.axes[2])};
}
Vec3 ToBoxDir(const WorldShape& box, Vec3 d) {
  return {Vec3::Dot(d, box.axes[0]), Vec3::Dot(d, box.axes[1]), Vec3::Dot(d, box.axes[2])};
}
Vec3 FromBox(const WorldShape& box, Vec3 l) {
  return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

// Squared distance of a point (box space) to the box of half extents h, and the nearest box point.
float PointBoxSq(Vec3 p, Vec3 h, Vec3* nearest) {
  float sq = 0;
  Vec3 q = p;
  for (int k = 0; k < 3; ++k) {
    const float v = Get(p, k), e = Get(h, k);
    if (v > e) {
      sq += (v - e) * (v - e);
      Set(q, k, e);
    } else if (v < -e) {
      sq += (v + e) * (v + e);
      Set(q, k, -e);
    }
  }
  if (nearest) *nearest = q;
  return sq;
}

// The parameter (0..1) of the point of segment P + t D nearest the box (box space). The squared
// distance is convex and piecewise quadratic in t, with pieces bounded where a coordinate crosses
// a face plane: the minimum of each piece, clamped to it, is exact.
float SegmentBoxParameter(Vec3 P, Vec3 D, Vec3 h) {
  float ts[8];
  int n = 0;
  ts[n++] = 0;
  ts[n++] = 1;
  for (int k = 0; k < 3; ++k) {
    const float d = Get(D, k);
    if (d == 0) continue;
    for (float s : {-1.0f, 1.0f}) {
      const float t = (s * Get(h, k) - Get(P, k)) / d;
      if (t > 0 && t < 1) ts[n++] = t;
    }
  }
  for (int i = 1; i < n; ++i)  // at most eight: insertion
    for (int j = i; j > 0 && ts[j] < ts[j - 1]; --j) std::swap(ts[j], ts[j - 1]);
  float bestT = 0, best = PointBoxSq(P, h, nullptr);
  auto consider = [&](float t) {
    const float f = PointBoxSq(P + D * t, h, nullptr);
    if (f < best) {
      best = f;
      bestT = t;
    }
  };
  consider(1);
  for (int i = 0; i + 1 < n; ++i) {
    const float t0 = ts[i], t1 = ts[i + 1];
    if (!(t1 > t0)) continue;
    const float tm = (t0 + t1) * 0.5f;
    float num = 0, den = 0;
    for (int k = 0; k < 3; ++k) {
      const float p = Get(P, k), d = Get(D, k), e = Get(h, k), v = p + d * tm;
      float off;
      if (v > e)
        off = p - e;
      else if (v < -e)
        off = p + e;
      else
        continue;
      num += off * d;
      den += d * d;
    }
    if (den > 0) consider(std::clamp(-num / den, t0, t1));
  }
  return bestT;
}

Vec3 AnyPerpendicular(Vec3 v) {
  const Vec3 c = std::fabs(v.x) < 0.9f ? Vec3::Cross(v, Vec3::Right()) : Vec3::Cross(v, Vec3::Up());
  const Vec3 n = c.Normalized();
  return n == Vec3{} ? Vec3::Up() : n;
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  const Vec3 d = b.center - a.center;
  auto separated = [&](Vec3 L) {
    if (L.SqrLength() < 1e-12f) return false;  // parallel edges: covered by the face axes
    float ra = 0, rb = 0;
    for (int k = 0; k < 3; ++k) {
      ra += Get(a.half, k) * std::fabs(Vec3::Dot(a.axes[k], L));
      rb += Get(b.half, k) * std::fabs(Vec3::Dot(b.axes[k], L));
    }
    return std::fabs(Vec3::Dot(d, L)) >= ra + rb;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(a.axes[i]) || separated(b.axes[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vec3::Cross(a.axes[i], b.axes[j]))) return false;
  return true;
}

std::optional<float> RayBox(const Ray& ray, float maxDistance, const WorldShape& box) {
  const Vec3 o = ToBox(box, ray.origin), d = ToBoxDir(box, ray.direction);
  float tmin = -INFINITY, tmax = INFINITY;
  bool inside = true;
  for (int k = 0; k < 3; ++k) {
    const float ok = Get(o, k), dk = Get(d, k), h = Get(box.half, k);
    if (ok < -h || ok > h) inside = false;
    if (dk == 0) {
      if (ok < -h || ok > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - ok) / dk, t2 = (h - ok) / dk;
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  // A face is met from either side; a solid box is not met from within.
  if (inside && box.half.x > 0 && box.half.y > 0 && box.half.z > 0) return std::nullopt;
  if (tmin < 0 || tmin > maxDistance) return std::nullopt;
  return tmin;
}

// First t >= 0 where the ray enters the sphere; none when it starts inside or on it.
std::optional<float> RaySphere(Vec3 o, Vec3 d, Vec3 c, float r) {
  const Vec3 m = o - c;
  const float b = Vec3::Dot(m, d), cc = Vec3::Dot(m, m) - r * r;
  if (cc <= 0) return std::nullopt;
  if (b > 0) return std::nullopt;  // outside and pointing away
  const float dd = Vec3::Dot(d, d);
  const float disc = b * b - dd * cc;
  if (disc < 0 || dd == 0) return std::nullopt;
  return (-b - std::sqrt(disc)) / dd;
}

std::optional<float> RayCapsule(const Ray& ray, float maxDistance, const WorldShape& cap) {
  const Vec3 o = ray.origin, n = ray.direction;
  const float r = cap.radius;
  // Inside (or on) the capsule: not met.
  {
    float s, t;
    ClosestOnSegments(o, o, cap.a, cap.b, s, t);
    const Vec3 c = cap.a + (cap.b - cap.a) * t;
    if ((o - c).SqrLength() <= r * r) return std::nullopt;
  }
  std::optional<float> best;
  auto take = [&](std::optional<float> t) {
    if (t && *t >= 0 && (!best || *t < *best)) best = t;
  };
  take(RaySphere(o, n, cap.a, r));
  if (!(cap.a == cap.b)) {
    take(RaySphere(o, n, cap.b, r));
    // The side of the cylinder between the end spheres.
    const Vec3 ax = cap.b - cap.a, m = o - cap.a;
    const float md = Vec3::Dot(m, ax), nd = Vec3::Dot(n, ax), dd = Vec3::Dot(ax, ax);
    const float nn = Vec3::Dot(n, n), mn = Vec3::Dot(m, n);
    const float A = dd * nn - nd * nd, k = Vec3::Dot(m, m) - r * r, C = dd * k - md * md;
    if (std::fabs(A) > 1e-12f && C > 0) {
      const float B = dd * mn - nd * md, disc = B * B - A * C;
      if (disc >= 0) {
        const float t = (-B - std::sqrt(disc)) / A;
        const float along = md + t * nd;
        if (t >= 0 && along >= 0 && along <= dd) take(t);
      }
    }
  }
  if (best && *best > maxDistance) return std::nullopt;
  return best;
}

WorldShape Moved(const WorldShape& capsule, Vec3 by) {
  WorldShape m = capsule;
  m.a = capsule.a + by;
  m.b = capsule.b + by;
  return m;
}

}  // namespace

WorldShape WorldShape::Box(Vec3 center, const Vec3 (&axes)[3], Vec3 half) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  for (int k = 0; k < 3; ++k) s.axes[k] = axes[k];
  s.half = half;
  return s;
}

Bounds WorldShape::BoxBounds() const {
  Vec3 e;
  for (int k = 0; k < 3; ++k) {
    float v = 0;
    for (int i = 0; i < 3; ++i) v += std::fabs(Get(axes[i], k)) * Get(half, i);
    Set(e, k, v);
  }
  return {center - e, center + e};
}

void ClosestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, float& s, float& t) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vec3::Dot(d1, d1), e = Vec3::Dot(d2, d2), f = Vec3::Dot(d2, r);
  constexpr float kTiny = 1e-12f;
  if (a <= kTiny && e <= kTiny) {
    s = t = 0;
    return;
  }
  if (a <= kTiny) {
    s = 0;
    t = std::clamp(f / e, 0.0f, 1.0f);
    return;
  }
  const float c = Vec3::Dot(d1, r);
  if (e <= kTiny) {
    t = 0;
    s = std::clamp(-c / a, 0.0f, 1.0f);
    return;
  }
  const float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
  s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
  t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / a, 0.0f, 1.0f);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - c) / a, 0.0f, 1.0f);
  }
}

namespace {

// Distance's surface distance of the capsule (a, b, r) and the capsule `other`, alone: the same
// sums in the same order, without the normal and the nearest points.
float CapsuleGap(Vec3 a, Vec3 b, float r, const WorldShape& other) {
  float s, t;
  ClosestOnSegments(a, b, other.a, other.b, s, t);
  const Vec3 c1 = a + (b - a) * s, c2 = other.a + (other.b - other.a) * t;
  const Vec3 d = c1 - c2;
  const float len = d.Length();
  return len - r - other.radius;
}

// Two upright capsules (each core vertical: its centres share x and z) whose cores share a
// height have their nearest core points level with each other, so CapsuleGap is the distance of
// the cores on the ground less both radii, up to rounding far below the margins used here. That
// settles the sign of the gap without it, except near the edge. The bounds on the heights and the
// places keep the rounding small against the radii.
struct LevelPair {
  bool level = false;  // both upright, sharing a height, of a size and place where the margins hold
  float dx = 0, dz = 0;  // from the first core to the second, on the ground
  float reachSq = 0;     // the square of the radii's sum
};

// In line in both sweeps, which call it for nearly every pair they test.
[[gnu::always_inline]] inline LevelPair Level(const WorldShape& c, const WorldShape& o) {
  LevelPair p;
  if (c.kind != Kind::Capsule || o.kind != Kind::Capsule) return p;
  if (c.a.x != c.b.x || c.a.z != c.b.z || o.a.x != o.b.x || o.a.z != o.b.z) return p;
  constexpr float kHigh = 100, kFar = 1000, kLeast = 0.05f;
  const float lo1 = std::min(c.a.y, c.b.y), hi1 = std::max(c.a.y, c.b.y);
  const float lo2 = std::min(o.a.y, o.b.y), hi2 = std::max(o.a.y, o.b.y);
  if (!(lo1 >= -kHigh && hi1 <= kHigh && lo2 >= -kHigh && hi2 <= kHigh)) return p;
  if (!(std::fabs(c.a.x) <= kFar && std::fabs(c.a.z) <= kFar && std::fabs(o.a.x) <= kFar && std::fabs(o.a.z) <= kFar))
    return p;
  if (!(c.radius >= 0 && o.radius >= 0 && c.radius + o.radius >= kLeast)) return p;
  if (lo1 > hi2 || lo2 > hi1) return p;
  const float reach = c.radius + o.radius;
  p.level = true;
  p.dx = o.a.x - c.a.x;
  p.dz = o.a.z - c.a.z;
  p.reachSq = reach * reach;
  return p;
}

// Plainly in contact (CapsuleGap below zero) and plainly apart (above zero), at the start.
bool PlainlyInContact(const LevelPair& p) { return p.level && p.dx * p.dx + p.dz * p.dz < 0.998f * p.reachSq; }
bool PlainlyApart(const LevelPair& p) { return p.level && p.dx * p.dx + p.dz * p.dz > 1.002f * p.reachSq; }

}  // namespace

Separation Distance(const WorldShape& capsule, const WorldShape& other) {
  Separation out;
  const float r = capsule.radius;
  if (other.kind == Kind::Capsule) {
    float s, t;
    ClosestOnSegments(capsule.a, capsule.b, other.a, other.b, s, t);
    const Vec3 c1 = capsule.a + (capsule.b - capsule.a) * s, c2 = other.a + (other.b - other.a) * t;
    const Vec3 d = c1 - c2;
    const float len = d.Length();
    out.normal = len > 1e-12f ? d / len : AnyPerpendicular(capsule.b - capsule.a);
    out.distance = len - r - other.radius;
    out.onFirst = c1 - out.normal * r;
    out.onSecond = c2 + out.normal * other.radius;
    return out;
  }
  const Vec3 P = ToBox(other, capsule.a), D = ToBoxDir(other, capsule.b - capsule.a);
  const float t = SegmentBoxParameter(P, D, other.half);
  const Vec3 onSegLocal = P + D * t;
  Vec3 onBoxLocal;
  PointBoxSq(onSegLocal, other.half, &onBoxLocal);
  const Vec3 c1 = FromBox(other, onSegLocal), c2 = FromBox(other, onBoxLocal);
  const Vec3 d = c1 - c2;
  const float len = d.Length();
  if (len > 1e-12f) {
    out.normal = d / len;
  } else {
    // The core reaches into the box: out through the nearest face.
    int face = 0;
    float room = INFINITY, side = 1;
    for (int k = 0; k < 3; ++k) {
      const float v = Get(onSegLocal, k), e = Get(other.half, k);
      if (e - v < room) room = e - v, face = k, side = 1;
      if (v + e < room) room = v + e, face = k, side = -1;
    }
    out.normal = other.axes[face] * side;
  }
  out.distance = len - r;
  out.onFirst = c1 - out.normal * r;
  out.onSecond = c2;
  return out;
}

bool Overlaps(const WorldShape& s, const WorldShape& t) {
  if (s.kind == Kind::Box && t.kind == Kind::Box) return BoxesOverlap(s, t);
  const WorldShape& cap = s.kind == Kind::Capsule ? s : t;
  const WorldShape& other = s.kind == Kind::Capsule ? t : s;
  if (other.kind == Kind::Capsule) {
    const LevelPair p = Level(cap, other);
    if (PlainlyInContact(p)) return true;
    if (PlainlyApart(p)) return false;
    return CapsuleGap(cap.a, cap.b, cap.radius, other) < 0;
  }
  return Distance(cap, other).distance < 0;
}

namespace {

// Whether an upright capsule moved level along `direction` by up to `maxDistance` stays clear of an
// upright capsule `target` by more than the sweep's tolerance all the way, judged on the ground
// plane alone (the distance of the upright cores is at least that of their feet on the ground),
// with ample room for rounding: then the sweep below could only come to no contact. Anything else
// (a tilted core, a box, a move with a vertical part) answers false and is swept.
bool PassesBeside(const WorldShape& capsule, Vec3 direction, float maxDistance, const WorldShape& target) {
  if (target.kind != Kind::Capsule || direction.y != 0) return false;
  if (capsule.a.x != capsule.b.x || capsule.a.z != capsule.b.z || target.a.x != target.b.x || target.a.z != target.b.z)
    return false;
  const float rx = target.a.x - capsule.a.x, rz = target.a.z - capsule.a.z;
  const float dd = direction.x * direction.x + direction.z * direction.z;
  float t = dd > 0 ? (rx * direction.x + rz * direction.z) / dd : 0.0f;
  t = std::clamp(t, 0.0f, std::max(maxDistance, 0.0f));
  const float px = rx - direction.x * t, pz = rz - direction.z * t;
  const float room = capsule.radius + target.radius + kSweepTolerance;
  const float slop = 1e-3f + 1e-4f * (std::fabs(rx) + std::fabs(rz) + std::fabs(t) + room);
  const float need = room + slop;
  return std::isfinite(px) && std::isfinite(pz) && px * px + pz * pz > need * need;
}

}  // namespace

std::optional<SweepHit> Sweep(const WorldShape& capsule, Vec3 direction, float maxDistance, const WorldShape& target,
                              float giveUpPast) {
  auto gap = [&](float t) {
    if (target.kind == Kind::Capsule) {
      const Vec3 by = direction * t;
      return CapsuleGap(capsule.a + by, capsule.b + by, capsule.radius, target);
    }
    return Distance(Moved(capsule, direction * t), target).distance;
  };
  auto hitAt = [&](float t) {
    const Separation s = Distance(Moved(capsule, direction * t), target);
    return SweepHit{t, s.onSecond, s.normal};
  };
  float g = gap(0);
  if (g <= 0) return std::nullopt;
  // Past this the two boxes around the shapes no longer meet.
  const Bounds mb = capsule.bounds(), tb = target.bounds();
  const float reach = (tb.center() - mb.center()).Length() + (tb.size().Length() + mb.size().Length()) * 0.5f;
  if (maxDistance > reach) maxDistance = reach;
  if (PassesBeside(capsule, direction, maxDistance, target)) return std::nullopt;
  // The gap shrinks at most as fast as the shape moves, so stepping by it never passes the
  // contact; it takes few steps unless the shape grazes the target.
  float t = 0;
  for (int i = 0; i < 32; ++i) {
    if (g <= kSweepTolerance) return hitAt(t);
    t += g;
    if (t > maxDistance || t > giveUpPast) return std::nullopt;
    g = gap(t);
  }
  if (g <= kSweepTolerance) return hitAt(t);
  // Grazing: the gap is convex in t, so find its least value on what is left, then the first
  // point within the tolerance before it.
  float lo = t, hi = maxDistance;
  for (int i = 0; i < 48 && hi - lo > 1e-6f; ++i) {
    const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (gap(m1) < gap(m2))
      hi = m2;
    else
      lo = m1;
  }
  const float least = (lo + hi) * 0.5f;
  if (gap(least) > kSweepTolerance) return std::nullopt;
  lo = t;
  hi = least;
  for (int i = 0; i < 40 && hi - lo > 1e-7f; ++i) {
    const float mid = (lo + hi) * 0.5f;
    if (gap(mid) <= kSweepTolerance)
      hi = mid;
    else
      lo = mid;
  }
  return hitAt(hi);
}

bool SweepMeets(const WorldShape& capsule, Vec3 direction, float maxDistance, const WorldShape& target) {
  const LevelPair p = Level(capsule, target);
  // In contact at the start: Sweep meets nothing.
  if (PlainlyInContact(p)) return false;
  // Each shortcut below answers only where Sweep would answer the same, so their order does not
  // change the answer. A unit's cast past the ones around it mostly meets the first it tests, so
  // the test that settles a contact comes before the one that settles a miss.
  // Apart at the start, moved level, and its core plainly inside the target's reach at some point
  // of the way well before the end (the nearest point of the way, or the last point well before
  // the end when the nearest lies past it): the gap falls to zero before that point, Sweep's
  // steps never pass the region of contact (the gap shrinks at most as fast as the shape moves),
  // so it reports a contact.
  const float dd = direction.x * direction.x + direction.z * direction.z;
  if (PlainlyApart(p) && direction.y == 0 && dd > 0.999f && dd < 1.001f && std::isfinite(maxDistance)) {
    const float limit = maxDistance * 0.999f - 1e-3f;
    const float t = std::min((p.dx * direction.x + p.dz * direction.z) / dd, limit);
    const float px = p.dx - direction.x * t, pz = p.dz - direction.z * t;
    if (t > 0 && px * px + pz * pz < 0.99f * p.reachSq) return true;
  }
  if (PassesBeside(capsule, direction, maxDistance, target)) return false;
  return Sweep(capsule, direction, maxDistance, target).has_value();
}

std::optional<float> RayHit(const Ray& ray, float maxDistance, const WorldShape& target) {
  return target.kind == Kind::Box ? RayBox(ray, maxDistance, target) : RayCapsule(ray, maxDistance, target);
}

}  // namespace plat
