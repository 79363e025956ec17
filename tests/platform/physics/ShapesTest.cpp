#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
