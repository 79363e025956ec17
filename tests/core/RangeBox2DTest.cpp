/*
 * Exercises the 2D range shapes. A shape gets its sizes from its constructor or from
 * CreateRangeBox, its place and heading from SetPivot, and only then answers point and circle
 * questions. Tables of expected answers go through CheckShape, which calls the shape by its base
 * type. Points exactly on a boundary and circles that merely touch are expected outside, so many
 * rows come in pairs just short of and just past a limit. The line and edge helpers and the
 * factory are tested directly, and one random test compares shapes with separately written
 * geometry.
 */
#include "core/RangeBox2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/AABB2D.h"
#include "core/Circle2D.h"
#include "core/MathUtil.h"
#include "core/Rectangle2D.h"
#include "core/Sector2D.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

using namespace LocalUtils::AdditionalMath;
using plat::Vec2;

namespace {

struct PointCase {
  Vec2 p;
  bool inside;
};
struct CircleCase {
  Vec2 c;
  float r;
  bool overlaps;
};

// The shape must already be placed. Either table may be empty, which skips that half. The checks
// are EXPECTs, so one wrong row does not hide the rows after it, and the streamed coordinates tell
// which row failed.
void CheckShape(const RangeBox2D& shape, const std::vector<PointCase>& points, const std::vector<CircleCase>& circles) {
  for (const auto& pc : points)
    EXPECT_EQ(shape.IsPointInBox(pc.p), pc.inside) << "point (" << pc.p.x << ", " << pc.p.y << ")";
  for (const auto& cc : circles)
    EXPECT_EQ(shape.IsCircleInterBox(cc.c, cc.r), cc.overlaps)
        << "circle (" << cc.c.x << ", " << cc.c.y << ") r " << cc.r;
}

TEST(RangeBox2DTest, AxisAlignedBoxIgnoresForward) {
  AABB2D box(2, 4);  // height 2, width 4
  // Height 2 and width 4 give half extents (2, 1), so the corners are the pivot minus and plus (2,
  // 1). The slanted forward would turn a directed shape; here the corners must stay parallel to
  // the axes.
  box.SetPivot({0, 0}, {0.6f, 0.8f});
  EXPECT_EQ(box.leftBottom, (Vec2{-2, -1}));
  EXPECT_EQ(box.rightTop, (Vec2{2, 1}));
  EXPECT_EQ(box.ToString(), "[AABB2D] leftBottom (-2.00, -1.00), rightTop (2.00, 1.00)");
  CheckShape(box,
             {{{0, 0}, true}, {{1.9f, 0.9f}, true}, {{2, 0}, false}, {{0, 1}, false}, {{-2, -1}, false},
              {{2.1f, 0}, false}, {{0, -1.1f}, false}, {{-2, 0}, false}, {{0, -1}, false}, {{-1.9f, -0.9f}, true}},
             {{{3, 0}, 1, false},        // touching the right edge
              {{3, 0}, 1.01f, true},
              {{0, 2.5f}, 1.5f, false},  // touching the top edge
              {{2.5f, 1.5f}, 0.6f, true},  // the bounding square reaches past the corner, the circle does not
              {{0, 0}, 0.1f, true}});
  // Placing the box again replaces the old corners: it now spans (8, 19) to (12, 21), so (1.5,
  // 0.5), which the first placement contained, has to fall outside.
  box.SetPivot({10, 20}, {1, 0});
  EXPECT_TRUE(box.IsPointInBox({11.5f, 20.5f}));
  EXPECT_FALSE(box.IsPointInBox({1.5f, 0.5f}));
  // Init takes height before width, like the constructor: 4 high and 2 wide puts the right top
  // corner at (1, 2). The corner is read only after another SetPivot.
  box.Init(4, 2);
  box.SetPivot({0, 0}, {1, 0});
  EXPECT_EQ(box.rightTop, (Vec2{1, 2}));
}

TEST(RangeBox2DTest, CircleIsStrict) {
  Circle2D circle(2);
  EXPECT_EQ(circle.sqrRadius, 4.0f);
  circle.SetPivot({1, 1}, {0, 1});
  // Around (1, 1) the point (2.4, 2.4) has squared distance 1.96 + 1.96 = 3.92, under 4, while
  // (2.5, 2.5) has 4.5. The circle at (4, 1) is 3 away, exactly 2 + 1, so radius 1 only touches.
  CheckShape(circle, {{{1, 3}, false}, {{1, 2.9f}, true}, {{2.4f, 2.4f}, true}, {{2.5f, 2.5f}, false}},
             {{{4, 1}, 1, false}, {{4, 1}, 1.001f, true}, {{1, 1}, 0.01f, true}});
  EXPECT_EQ(circle.ToString(), "LocalUtils.AdditionalMath.Circle2D");
}

TEST(RangeBox2DTest, SectorPoints) {
  // The arguments are the full opening angle in degrees, the inner radius and the outer radius.
  Sector2D quarter(90, 0, 2);
  quarter.SetPivot({0, 0}, {0, 1});
  // `from` is the forward direction turned clockwise by half the angle and `to` is the same turned
  // anticlockwise. With forward (0, 1) and 45° each way, their x values are +0.707 and -0.707.
  EXPECT_NEAR(quarter.from.x, std::sqrt(0.5f), 1e-6);
  EXPECT_NEAR(quarter.to.x, -std::sqrt(0.5f), 1e-6);
  // The apex (0, 0) is outside even with an inner radius of 0, because that limit is strict too.
  // The point (0.9, 1) lies 42° off the forward direction, just within the 45° half angle.
  CheckShape(quarter,
             {{{0, 1}, true}, {{0, 0}, false}, {{1.5f, 0.1f}, false}, {{0, 2}, false}, {{0, 1.99f}, true},
              {{0.9f, 1}, true}, {{-0.9f, 1}, true}, {{0, -1}, false}},
             {});

  // One parameter is enough for this kind: it is the outer radius. At 180° both edges lie along
  // the x axis, so a y of 0.1 or -0.1 decides the answer.
  auto semi = CreateRangeBox(ParamBoxKind::TYPE_SEMICIRCLE, std::vector<float>{3});
  semi->SetPivot({0, 0}, {0, 1});
  CheckShape(*semi, {{{2, 0.1f}, true}, {{2, -0.1f}, false}, {{-2, 0.1f}, true}, {{0, 3}, false}}, {});

  Sector2D ring(60, 1, 3);
  ring.SetPivot({5, 5}, {1, 0});
  // Relative to the pivot, (7, 6) is 2.24 away and 26.6° off the heading, inside the 30° half
  // angle, while (7, 7) is 45° off. The points at distances 1 and 3 lie exactly on the two arcs.
  CheckShape(ring, {{{6.5f, 5}, true}, {{5.9f, 5}, false}, {{6, 5}, false}, {{8, 5}, false}, {{7, 6}, true},
                    {{7, 7}, false}},
             {});
}

TEST(RangeBox2DTest, SectorCircles) {
  Sector2D quarter(90, 0, 5);
  quarter.SetPivot({0, 0}, {0, 1});
  // The edges run along the diagonals. The circle at (4, 4) meets the `from` line about 5.16 and
  // 6.16 from the apex, both past the radius 5, so crossing the line alone does not count as
  // overlap.
  CheckShape(quarter, {},
             {
                 {{3, 0}, 0.5f, false},    // right of the `from` edge
                 {{2, 2}, 0.5f, true},     // across the `from` edge, within reach
                 {{4, 4}, 0.5f, false},    // across the `from` edge, beyond the outer radius
                 {{-3, 0}, 0.5f, false},   // left of the `to` edge
                 {{-2, 2}, 0.5f, true},    // across the `to` edge
                 {{0, 3}, 1, true},        // between the edges
                 {{0, 5.5f}, 1, true},     // across the outer arc
                 {{0, 6}, 1, false},       // touching the outer arc
                 {{0, 0.5f}, 0.2f, true},  // near the apex
             });
  Sector2D ring(90, 2, 5);
  ring.SetPivot({0, 0}, {0, 1});
  CheckShape(ring, {},
             {
                 {{0, 1}, 0.5f, false},     // inside the hole
                 {{0, 1.5f}, 0.5f, false},  // touching the inner arc from inside
                 {{0, 1.6f}, 0.5f, true},   // across the inner arc
                 // wider than the sector: it crosses the `from` edge's line, whose chord lies beyond the
                 // outer radius, and nothing else is asked
                 {{0, 1}, 7, false},
             });
}

TEST(RangeBox2DTest, RectangleStartsAtThePivot) {
  Rectangle2D rect(4, 2);
  // The pivot is the middle of the near edge, not the centre: length 4 runs forward and width 2 is
  // split to both sides, which gives x from -1 to 1 and y from 0 to 4.
  rect.SetPivot({0, 0}, {0, 1});
  EXPECT_EQ(rect.right, (Vec2{1, 0}));
  CheckShape(rect,
             {{{0.9f, 3.9f}, true}, {{0, -0.1f}, false}, {{1, 2}, false}, {{0, 4}, false}, {{0, 0.1f}, true},
              {{0, 0}, false}},
             {{{0, -1}, 1, false}, {{0, -1}, 1.1f, true}, {{2, 2}, 1, false}, {{2, 2}, 1.01f, true},
              {{0, 5}, 1.01f, true}});
  // Heading along +x, `right` is forward turned a quarter clockwise, (0, -1), and the rectangle
  // covers x from 1 to 5 and y from 0 to 2.
  rect.SetPivot({1, 1}, {1, 0});
  EXPECT_EQ(rect.right, (Vec2{0, -1}));
  CheckShape(rect, {{{4.9f, 1.9f}, true}, {{1.5f, 2.1f}, false}, {{0.9f, 1}, false}}, {});
}

TEST(RangeBox2DTest, CircleAgainstADirectedLine) {
  using S = Circle2D::CLStatus;
  // Starting from (9, 9) makes it visible that a result without an intersection still overwrites
  // both output points with zero.
  Vec2 i1{9, 9}, i2{9, 9};
  // at exactly the radius from the line the circle is beside it
  EXPECT_EQ(Circle2D::CircleLineTest({0, 1}, 1, {0, 0}, {1, 0}, i1, i2), S::Left);
  EXPECT_EQ(i1, Vec2{});
  EXPECT_EQ(i2, Vec2{});
  EXPECT_EQ(Circle2D::CircleLineTest({0, -1}, 1, {0, 0}, {1, 0}), S::Right);
  // The centre is 0.5 from the line, so half the chord is sqrt(1 - 0.25) = 0.866. The first point
  // lies backward along the direction and the second forward; callers can rely on that order.
  EXPECT_EQ(Circle2D::CircleLineTest({0, 0.5f}, 1, {0, 0}, {1, 0}, i1, i2), S::Intersect);
  EXPECT_NEAR(i1.x, -std::sqrt(0.75f), 1e-6);
  EXPECT_NEAR(i2.x, std::sqrt(0.75f), 1e-6);
  EXPECT_EQ(i1.y, 0.0f);
  EXPECT_EQ(i2.y, 0.0f);
  // along -y the left side is +x
  EXPECT_EQ(Circle2D::CircleLineTest({3, 0}, 1, {0, 0}, {0, -1}), S::Left);
}

TEST(RangeBox2DTest, LineAgainstBoxEdges) {
  struct Case {
    Vec2 p, d;
    int count;
    Vec2 a, b;
  };
  // The box spans (0, 0) to (4, 2). Hits are stored by edge, horizontal edges before vertical
  // ones, not by their order along the line: in the last row the right edge is met at half a step
  // and the top edge at a full step, yet the top point comes first.
  const Case cases[] = {
      {{1, -1}, {0, 1}, 2, {1, 0}, {1, 2}},   // bottom, then top
      {{-1, 1}, {1, 0}, 2, {0, 1}, {4, 1}},   // along x: only the left and right edges
      {{0, 0}, {1, 1}, 1, {2, 2}, {0, 0}},    // through a corner: the corner is not kept
      {{0, 5}, {1, 0}, 0, {0, 0}, {0, 0}},    // misses
      {{5, 1}, {-2, 1}, 2, {3, 2}, {4, 1.5f}},  // top, then right
  };
  for (const auto& c : cases) {
    // The sevens show that slots without a hit are reset to zero rather than left alone.
    std::array<Vec2, 2> ap{Vec2{7, 7}, Vec2{7, 7}};
    EXPECT_EQ(AABB2D::GetInterectP(0, 0, 4, 2, c.p, c.d, ap), c.count);
    EXPECT_EQ(ap[0], c.a);
    EXPECT_EQ(ap[1], c.b);
  }
}

TEST(RangeBox2DTest, CreateFromKindAndParameters) {
  auto circle = CreateRangeBox(ParamBoxKind::TYPE_CIRCLE, std::vector<float>{2.5f});
  // An ASSERT ends the test here, since the next line would dereference a null pointer.
  ASSERT_NE(dynamic_cast<Circle2D*>(circle.get()), nullptr);
  EXPECT_EQ(static_cast<Circle2D&>(*circle).radius, 2.5f);

  auto sector = CreateRangeBox(ParamBoxKind::TYPE_SECTOR, std::vector<float>{120, 1, 4});
  auto* s = dynamic_cast<Sector2D*>(sector.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->angle, 120.0f);
  EXPECT_EQ(s->sqrR1, 1.0f);
  EXPECT_EQ(s->sqrR2, 16.0f);

  auto aabb = CreateRangeBox(ParamBoxKind::TYPE_AABB, std::vector<float>{2, 4});
  auto* a = dynamic_cast<AABB2D*>(aabb.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->half, (Vec2{2, 1}));

  // Parameters beyond those a kind needs are ignored, here the 99.
  auto rect = CreateRangeBox(ParamBoxKind::TYPE_RECT, std::vector<float>{4, 2, 99});
  auto* r = dynamic_cast<Rectangle2D*>(rect.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->length, 4.0f);
  EXPECT_EQ(r->width, 2.0f);

  for (auto [kind, angle] : {std::pair{ParamBoxKind::TYPE_SEMICIRCLE, 180.0f}, {ParamBoxKind::TYPE_SECTOR90, 90.0f}}) {
    auto box = CreateRangeBox(kind, std::vector<float>{3});
    auto* sec = dynamic_cast<Sector2D*>(box.get());
    ASSERT_NE(sec, nullptr);
    EXPECT_EQ(sec->angle, angle);
    EXPECT_EQ(sec->r1, 0.0f);
    EXPECT_EQ(sec->r2, 3.0f);
  }
  // Three parameters are supplied so that only the unknown kind can be the reason for the null
  // result.
  for (int kind : {0, 7, -1}) EXPECT_EQ(CreateRangeBox(kind, std::vector<float>{1, 2, 3}), nullptr);
}

using RangeBoxLogTest = testing_support::EngineTest;

TEST_F(RangeBoxLogTest, MissingParametersBuildNothing) {
  struct Case {
    int kind;
    std::vector<float> param;
  };
  const Case cases[] = {{ParamBoxKind::TYPE_CIRCLE, {}}, {ParamBoxKind::TYPE_SECTOR, {90, 1}},
                        {ParamBoxKind::TYPE_AABB, {1}}, {ParamBoxKind::TYPE_SECTOR90, {}}};
  for (const auto& c : cases) {
    // Clearing in each round keeps the message of an earlier row from satisfying the check for
    // this one.
    log().Clear();
    EXPECT_EQ(CreateRangeBox(c.kind, c.param), nullptr);
    EXPECT_TRUE(log().Contains("parameters")) << c.kind;
  }
}

// The shapes against independent descriptions (polar angle and distance, a rotated frame) on random
// points, away from the boundaries where rounding decides.
TEST(RangeBox2DTest, ContainmentAgreesWithPlainGeometry) {
  // A fixed seed makes each run draw the same points, so a failure can be repeated.
  plat::Random::Seed(7);
  const float angleDeg = 70, r1 = 1, r2 = 4, heading = 0.6f;  // radians from +x
  Vec2 fwd{std::cos(heading), std::sin(heading)};
  Vec2 pivot{2, -1};
  Sector2D sector(angleDeg, r1, r2);
  sector.SetPivot(pivot, fwd);
  Rectangle2D rect(5, 3);
  rect.SetPivot(pivot, fwd);
  int inSector = 0, inRect = 0;
  for (int i = 0; i < 20000; ++i) {
    // The ranges reach 8 units to each side of the pivot (2, -1), well past the far end of both
    // shapes.
    Vec2 p{plat::Random::Range(-6.0f, 10.0f), plat::Random::Range(-9.0f, 7.0f)};
    Vec2 v = p - pivot;
    double dist = std::hypot(v.x, v.y);
    // The remainder folds the difference of two angles into -π to π. Without it a direction of -3
    // against the heading 0.6 would give -3.6 instead of 2.68 and look further off than it is.
    double off = std::remainder(std::atan2(v.y, v.x) - heading, 2 * std::numbers::pi) * 180 / std::numbers::pi;
    double halfAngle = angleDeg / 2;
    if (std::fabs(dist - r1) > 1e-3 && std::fabs(dist - r2) > 1e-3 && std::fabs(std::fabs(off) - halfAngle) > 1e-3) {
      bool want = dist > r1 && dist < r2 && std::fabs(off) < halfAngle;
      ASSERT_EQ(sector.IsPointInBox(p), want) << p.x << ", " << p.y;
      inSector += want;
    }
    // Coordinates in the rectangle's own frame: distance along the heading, and distance across
    // it, positive to the right.
    double along = v.x * fwd.x + v.y * fwd.y, side = v.x * fwd.y - v.y * fwd.x;
    if (std::fabs(along) > 1e-3 && std::fabs(along - 5) > 1e-3 && std::fabs(std::fabs(side) - 1.5) > 1e-3) {
      bool want = along > 0 && along < 5 && std::fabs(side) < 1.5;
      ASSERT_EQ(rect.IsPointInBox(p), want) << p.x << ", " << p.y;
      inRect += want;
    }
  }
  // Guards against an empty comparison. The sector covers about 9.2 of the 256 square units
  // sampled, so around 700 of the 20000 points should land in it.
  EXPECT_GT(inSector, 100);
  EXPECT_GT(inRect, 100);
}

TEST(RangeBox2DTest, PlaneVectorHelpers) {
  // Angles are in degrees and positive turns run anticlockwise, so -30 takes (0, 1) to (0.5,
  // 0.866).
  Vec2 r = MathUtil::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  r = MathUtil::Rotate({0, 1}, -30);
  EXPECT_NEAR(r.x, 0.5, 1e-6);
  EXPECT_NEAR(r.y, std::sqrt(0.75), 1e-6);
  EXPECT_EQ(MathUtil::Cross({1, 0}, {0, 1}), 1.0f);
  EXPECT_TRUE(MathUtil::IsAntiClockwise({1, 0}, {0, 1}));
  EXPECT_FALSE(MathUtil::IsAntiClockwise({0, 1}, {1, 0}));
  EXPECT_FALSE(MathUtil::IsAntiClockwise({1, 0}, {2, 0}));  // parallel
  EXPECT_TRUE(MathUtil::Vec3Zero({0.0005f, 0, 0}, 0.001f));
  EXPECT_FALSE(MathUtil::Vec3Zero({0.001f, 0, 0}, 0.001f));  // strict
}

}  // namespace
