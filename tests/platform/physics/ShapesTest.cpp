#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/physics/Shapes.h"

namespace {

using plat::Vec3;
using plat::WorldShape;

WorldShape AxisBox(Vec3 c, Vec3 half) {
  const Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
  return WorldShape::Box(c, axes, half);
}

// A cube of half extent h turned by 45 degrees about y.
WorldShape TurnedBox(Vec3 c, float h) {
  const float k = std::sqrt(0.5f);
  const Vec3 axes[3] = {{k, 0, -k}, {0, 1, 0}, {k, 0, k}};
  return WorldShape::Box(c, axes, {h, h, h});
}

TEST(PhysicsShapesTest, OverlapsBetweenEveryKindOfPair) {
  struct Case {
    const char* what;
    WorldShape s, t;
    bool overlap;
  };
  const Case cases[] = {
      {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.5f, 0, 0}, 1), false},
      {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), false},
      {"spheres overlapping", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.9f, 0, 0}, 1), true},
      {"crossed capsules", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       WorldShape::Capsule({0, -2, 0.5f}, {0, 2, 0.5f}, 0.3f), true},
      {"crossed capsules a little apart", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       WorldShape::Capsule({0, -2, 0.7f}, {0, 2, 0.7f}, 0.3f), false},
      {"parallel capsules", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       WorldShape::Capsule({0.9f, 1, 0}, {0.9f, 3, 0}, 0.5f), true},
      {"sphere by a box face", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Sphere({1.4f, 0, 0}, 0.5f), true},
      {"sphere off a box corner", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Sphere({1.4f, 1.4f, 1.4f}, 0.5f), false},
      {"capsule through a box", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), true},
      {"capsule along a box, clear of it", AxisBox({0, 0, 0}, {1, 1, 1}),
       WorldShape::Capsule({-5, 1.2f, 0}, {5, 1.2f, 0}, 0.1f), false},
      {"capsule along a face box", AxisBox({0, 0, 0}, {1, 1, 0}), WorldShape::Capsule({-5, 0, 0.05f}, {5, 0, 0.05f}, 0.1f),
       true},
      {"boxes apart", AxisBox({0, 0, 0}, {1, 1, 1}), AxisBox({2.5f, 0, 0}, {1, 1, 1}), false},
      {"a turned box's corner into a box", AxisBox({0, 0, 0}, {1, 1, 1}), TurnedBox({2.3f, 0, 0}, 1), true},
      {"a turned box clear of the box's corner", AxisBox({0, 0, 0}, {1, 1, 1}), TurnedBox({2.3f, 0, 2.3f}, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plat::Overlaps(c.s, c.t), c.overlap);
    EXPECT_EQ(plat::Overlaps(c.t, c.s), c.overlap);
  }
}

TEST(PhysicsShapesTest, SweepsStopAtTheFirstContactAndNeverPastIt) {
  struct Case {
    const char* what;
    WorldShape mover;
    Vec3 dir;
    float maxDistance;
    WorldShape target;
    std::optional<float> distance;
  };
  const WorldShape ball = WorldShape::Sphere({0, 0, 0}, 0.5f);
  const Case cases[] = {
      {"head on", ball, {1, 0, 0}, 10, WorldShape::Sphere({5, 0, 0}, 1), 3.5f},
      {"out of reach", ball, {1, 0, 0}, 3, WorldShape::Sphere({5, 0, 0}, 1), std::nullopt},
      {"glancing", ball, {1, 0, 0}, 10, WorldShape::Sphere({5, 1.2f, 0}, 1), 5 - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f)},
      {"just missing", ball, {1, 0, 0}, 10, WorldShape::Sphere({5, 1.501f, 0}, 1), std::nullopt},
      {"already touching", ball, {1, 0, 0}, 10, WorldShape::Sphere({1.5f, 0, 0}, 1), std::nullopt},
      {"going away", ball, {-1, 0, 0}, 10, WorldShape::Sphere({5, 0, 0}, 1), std::nullopt},
      {"upright capsule into a box face", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 0, 1}, 10,
       AxisBox({0, 1, 6}, {3, 3, 1}), 4.5f},
      {"upright capsule into a turned box's edge", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 0, 1}, 10,
       TurnedBox({0, 1, 6}, 1), 6 - std::sqrt(2.0f) - 0.5f},
      {"without limit", ball, {0, 0, -1}, INFINITY, WorldShape::Sphere({0, 0, -100}, 1), 98.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = plat::Sweep(c.mover, c.dir, c.maxDistance, c.target);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) continue;
    EXPECT_LE(hit->distance, *c.distance + 1e-5f);
    EXPECT_GE(hit->distance, *c.distance - 2 * plat::kSweepTolerance);
    EXPECT_NEAR(hit->normal.Length(), 1, 1e-5);
    EXPECT_LT(Vec3::Dot(hit->normal, c.dir), 0);  // against the motion
  }
}

// SweepMeets and Overlaps settle plain cases between upright capsules without the full test; near
// the edges of those cases (in contact by a hair, apart by a hair, grazing, a contact just before
// or after the end of the way) and off them (a tilted core, a different height, a box, a move with
// a vertical part) they must answer what the full tests answer.
TEST(PhysicsShapesTest, ShortcutsBetweenUprightCapsulesAnswerWhatTheFullTestsAnswer) {
  uint32_t seed = 777;
  auto rnd = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  int meets = 0, misses = 0, overlaps = 0;
  for (int n = 0; n < 20000; ++n) {
    SCOPED_TRACE(n);
    const float r1 = rnd(0.2f, 0.8f), r2 = rnd(0.2f, 0.8f), reach = r1 + r2;
    const Vec3 from{rnd(-20, 20), n % 11 == 0 ? rnd(-3, 3) : 0, rnd(-20, 20)};
    const float height = rnd(0, 3);
    WorldShape mover = WorldShape::Capsule(from, from + Vec3{0, height, 0}, r1);
    if (n % 13 == 0) mover = WorldShape::Capsule(from, from + Vec3{rnd(-0.1f, 0.1f), height, 0}, r1);  // tilted
    // The target at about the radii's sum from the start (n % 4 == 0: on the edge by a hair).
    const float ang = rnd(0, 6.2831853f);
    const float gapAt = n % 4 == 0 ? reach * (1 + rnd(-0.003f, 0.003f)) : rnd(0.2f, 6);
    const Vec3 at{from.x + gapAt * std::cos(ang), rnd(-1, 2), from.z + gapAt * std::sin(ang)};
    const WorldShape target = n % 17 == 0 ? AxisBox(at, {r2, 1, r2}) : WorldShape::Capsule(at, at + Vec3{0, rnd(0, 3), 0}, r2);
    // Aimed at the target, past it by about the radii's sum (on the edge by a hair when n % 3 == 0).
    const float side = n % 3 == 0 ? reach * (1 + rnd(-0.003f, 0.003f)) : rnd(0, 1.5f * reach);
    Vec3 toward{at.x - from.x, 0, at.z - from.z};
    const float far = toward.Length();
    toward = toward / far;
    Vec3 dir = (toward + Vec3{-toward.z, 0, toward.x} * (side / far)).Normalized();
    if (n % 19 == 0) dir = (dir + Vec3{0, rnd(-0.2f, 0.2f), 0}).Normalized();
    const float maxDistance = n % 5 == 0 ? far * (1 + rnd(-0.01f, 0.01f)) : rnd(0, 2 * far);
    const bool full = plat::Sweep(mover, dir, maxDistance, target).has_value();
    ASSERT_EQ(plat::SweepMeets(mover, dir, maxDistance, target), full);
    ++(full ? meets : misses);
    const bool overlapping = plat::Distance(mover, target).distance < 0;
    ASSERT_EQ(plat::Overlaps(mover, target), overlapping);
    ASSERT_EQ(plat::Overlaps(target, mover), overlapping);
    overlaps += overlapping;
  }
  // Every kind of answer came up many times.
  EXPECT_GT(meets, 2000);
  EXPECT_GT(misses, 2000);
  EXPECT_GT(overlaps, 2000);
}

}  // namespace
