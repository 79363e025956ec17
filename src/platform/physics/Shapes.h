#pragma once
// Shapes in world space and the exact tests between them that the physics world runs. There are
// two kinds: an oriented box (centre, three unit axes, half extents; a half extent of 0 makes it
// a face) and a capsule (a core segment and a radius; a sphere is a capsule whose segment is a
// point, a ray's moving point a capsule of radius 0). Everything is single precision.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/engine/Math.h"

namespace plat {

// An axis-aligned box in the world.
struct Bounds {
  Vec3 min;
  Vec3 max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Closed intervals on all three axes.
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool Contains(const Bounds& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x && o.max.y <= max.y &&
           o.max.z <= max.z;
  }
  Bounds Expanded(float by) const { return {min - Vec3{by, by, by}, max + Vec3{by, by, by}}; }
  Bounds Union(const Bounds& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
  }
};

struct WorldShape {
  enum class Kind : uint8_t { Box, Capsule };
  Kind kind = Kind::Capsule;
  // box
  Vec3 center;
  Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
  Vec3 half;
  // capsule
  Vec3 a, b;
  float radius = 0;

  static WorldShape Box(Vec3 center, const Vec3 (&axes)[3], Vec3 half);
  // Written here, in line, with the capsule's bounds: the physics makes and measures capsules
  // hundreds of thousands of times a battle.
  static WorldShape Capsule(Vec3 a, Vec3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.center = (a + b) * 0.5f;
    return s;
  }
  static WorldShape Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
  Bounds bounds() const {
    if (kind != Kind::Capsule) return BoxBounds();
    const Vec3 r{radius, radius, radius};
    const Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    return {lo - r, hi + r};
  }

 private:
  Bounds BoxBounds() const;
};

// The nearest points of two shapes' surfaces and their distance: below 0 they overlap (how deep
// is not measured), at 0 they touch.
struct Separation {
  float distance = 0;
  Vec3 onFirst;   // on the first shape's surface
  Vec3 onSecond;  // on the second shape's surface
  Vec3 normal;    // unit, from the second shape towards the first (from their cores)
};

// Whether two shapes share interior points (touching surfaces do not overlap).
bool Overlaps(const WorldShape& s, const WorldShape& t);

// Surface distance between a capsule and a shape of either kind (negative or 0: overlapping).
Separation Distance(const WorldShape& capsule, const WorldShape& other);

struct SweepHit {
  float distance = 0;  // along the direction, from the start
  Vec3 point;          // on the target's surface
  Vec3 normal;         // unit, from the target towards the swept shape at the contact
};

// How close a sweep comes before it reports the contact.
inline constexpr float kSweepTolerance = 1e-4f;

// The first contact of a capsule moved along a unit direction with a target shape, within
// maxDistance. A capsule that already touches or overlaps the target at the start does not meet
// it. The distance found is the contact's within a ten-thousandth of a unit, never past it.
// giveUpPast only saves work: a contact past it may go unreported, and a contact within it is
// the one found without it.
std::optional<SweepHit> Sweep(const WorldShape& capsule, Vec3 direction, float maxDistance, const WorldShape& target,
                              float giveUpPast = INFINITY);

// Whether Sweep (with no giveUpPast) reports a contact: the same answer, reached without the
// sweep where two upright capsules are plainly in contact at the start, plainly pass each other
// or plainly run into each other.
bool SweepMeets(const WorldShape& capsule, Vec3 direction, float maxDistance, const WorldShape& target);

// The first point where a ray meets a shape within maxDistance. A ray that starts inside a
// solid shape does not meet it; a face (a box with a zero half extent) is met from either side.
std::optional<float> RayHit(const Ray& ray, float maxDistance, const WorldShape& target);

// Closest points of two segments, as parameters along each (0..1).
void ClosestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, float& s, float& t);

}  // namespace plat
