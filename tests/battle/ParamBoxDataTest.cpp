// A skill's area record: its wire form (repeated float, unpacked), its copy, and the shape built from it.
#include <gtest/gtest.h>

#include "core/AABB2D.h"
#include "core/Circle2D.h"
#include "core/RangeBox2D.h"
#include "records/ParamBoxData.h"
#include "support/EngineFixture.h"

namespace {

using namespace LocalUtils::AdditionalMath;

// Hand-written bytes and small records are pushed through three paths: encoding and decoding,
// copying, and building a shape that is then asked about points. Only the shape test runs on the
// engine fixture, whose log it reads for the message about a short parameter list. The last check
// joins the paths by building a circle from a record that was encoded and decoded first.
plat::Bytes B(std::initializer_list<int> v) {
  plat::Bytes out;
  for (int b : v) out.push_back(static_cast<uint8_t>(b));
  return out;
}

std::shared_ptr<ParamBoxData> Box(int32_t type, std::vector<float> param) {
  auto b = std::make_shared<ParamBoxData>();
  b->type = type;
  b->param = std::move(param);
  return b;
}

TEST(ParamBoxData, WireFormIsUnpackedAndPackedInputIsRead) {
  ParamBoxData fresh;
  EXPECT_EQ(fresh.type, ParamBoxData::TYPE_NONE);
  EXPECT_TRUE(fresh.param.empty());
  // The kind is written even when it is 0, while an empty list adds no bytes.
  EXPECT_EQ(plat::proto::Encode(fresh), B({0x08, 0x00}));
  // one fixed32 occurrence per parameter: 2.0 and 3.0
  EXPECT_EQ(plat::proto::Encode(*Box(ParamBoxData::TYPE_SECTOR90, {2.0f, 3.0f})),
            B({0x08, 0x06, 0x15, 0x00, 0x00, 0x00, 0x40, 0x15, 0x00, 0x00, 0x40, 0x40}));
  // Tag 0x12 is field 2 as a length-delimited block: 8 bytes hold two little-endian floats,
  // 0x42B40000 for 90 and 0x3F800000 for 1.
  auto packed = plat::proto::Decode<ParamBoxData>(B({0x08, 0x02, 0x12, 0x08, 0, 0, 0xB4, 0x42, 0, 0, 0x80, 0x3F}));
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->type, ParamBoxData::TYPE_SECTOR);
  EXPECT_EQ(packed->param, (std::vector<float>{90.0f, 1.0f}));
  // Tag 0x15 announces four bytes and two follow, so the decode has to fail as a whole.
  EXPECT_FALSE(plat::proto::Decode<ParamBoxData>(B({0x08, 0x02, 0x15, 0x00, 0x00})));  // truncated float
}

TEST(ParamBoxData, CreateCopiesKindAndParameters) {
  EXPECT_EQ(ParamBoxData::Create(nullptr), nullptr);
  auto src = Box(ParamBoxData::TYPE_RECT, {4.0f, 2.0f});
  auto copy = ParamBoxData::Create(src);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->type, src->type);
  EXPECT_EQ(copy->param, src->param);
  // Writing to the source after the copy shows that the two do not share the list.
  src->param[0] = 9.0f;
  EXPECT_EQ(copy->param[0], 4.0f);
}

class ParamBoxShapeTest : public testing_support::EngineTest {};

TEST_F(ParamBoxShapeTest, EachKindBuildsItsShape) {
  const plat::Vec2 origin{0, 0}, up{0, 1};
  struct Case {
    int32_t type;
    std::vector<float> param;
    plat::Vec2 inside, outside;
  };
  // Points on an edge count as outside, as (1, 0) does for radius 1. The sector reads angle, inner
  // and outer radius, so 0.5 ahead falls inside the inner radius of 1. The rectangle starts at the
  // pivot and runs 4 forward, so a point just behind it is out.
  const std::vector<Case> cases = {
      {ParamBoxData::TYPE_CIRCLE, {1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}},
      {ParamBoxData::TYPE_SECTOR, {90.0f, 1.0f, 2.0f}, {0.0f, 1.5f}, {0.0f, 0.5f}},
      {ParamBoxData::TYPE_AABB, {2.0f, 4.0f}, {1.9f, 0.9f}, {0.0f, 1.0f}},
      {ParamBoxData::TYPE_RECT, {4.0f, 2.0f}, {0.9f, 3.9f}, {0.0f, -0.1f}},
      {ParamBoxData::TYPE_SEMICIRCLE, {3.0f}, {2.0f, 0.1f}, {2.0f, -0.1f}},
      {ParamBoxData::TYPE_SECTOR90, {2.0f}, {0.0f, 1.0f}, {1.5f, 0.1f}},
  };
  for (const auto& c : cases) {
    auto shape = Box(c.type, c.param)->CreateRangeBox();
    ASSERT_TRUE(shape) << c.type;
    shape->SetPivot(origin, up);
    EXPECT_TRUE(shape->IsPointInBox(c.inside)) << c.type;
    EXPECT_FALSE(shape->IsPointInBox(c.outside)) << c.type;
  }
  auto box = Box(ParamBoxData::TYPE_AABB, {2.0f, 4.0f})->CreateRangeBox();
  ASSERT_TRUE(dynamic_cast<AABB2D*>(box.get()));
  box->SetPivot(origin, up);
  // The first parameter is the extent along y and the second along x: {2, 4} spans x -2 to 2 and y
  // -1 to 1.
  EXPECT_EQ(static_cast<AABB2D&>(*box).leftBottom.x, -2.0f);
  EXPECT_EQ(static_cast<AABB2D&>(*box).rightTop.y, 1.0f);

  EXPECT_EQ(Box(ParamBoxData::TYPE_NONE, {1.0f})->CreateRangeBox(), nullptr);
  EXPECT_EQ(Box(7, {1.0f})->CreateRangeBox(), nullptr);
  // a list shorter than the kind reads builds nothing and says so
  EXPECT_EQ(Box(ParamBoxData::TYPE_SECTOR, {90.0f, 1.0f})->CreateRangeBox(), nullptr);
  // The sector reads three values and was given two.
  EXPECT_TRUE(log().Contains("needs 3 parameters"));
  // the shape from a record that went over the wire
  auto decoded = plat::proto::Decode<ParamBoxData>(plat::proto::Encode(*Box(ParamBoxData::TYPE_CIRCLE, {1.5f})));
  ASSERT_TRUE(decoded);
  auto circle = decoded->CreateRangeBox();
  ASSERT_TRUE(dynamic_cast<Circle2D*>(circle.get()));
  EXPECT_EQ(static_cast<Circle2D&>(*circle).radius, 1.5f);
}

}  // namespace
