// The wire rules of the record codec, each shown on bytes written by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TestRecords.h"
#include "platform/proto/Record.h"

namespace {

using namespace codec_test;
using plat::Bytes;
using plat::proto::Decode;
using plat::proto::DecodeInto;
using plat::proto::Diff;
using plat::proto::Encode;

// "08 ff 01" -> bytes
Bytes Hex(const std::string& text) {
  Bytes out;
  unsigned v;
  int n;
  for (const char* p = text.c_str(); std::sscanf(p, " %2x%n", &v, &n) == 1; p += n) out.push_back(static_cast<uint8_t>(v));
  return out;
}

std::string ToHex(const Bytes& b) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < b.size(); ++i) {
    std::snprintf(buf, sizeof buf, i ? " %02x" : "%02x", b[i]);
    out += buf;
  }
  return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(WireRules, EveryRequiredFieldIsWrittenAtItsDefault) {
  EXPECT_EQ(ToHex(Encode(Leaf())), "08 00 12 00");
  // floats fixed32 (tags 0d, 15), ints varints, the list empty, the unnumbered member absent
  EXPECT_EQ(ToHex(Encode(FlockData())), "0d 00 00 00 00 15 00 00 00 00 28 00 30 08 38 06");
}

TEST(WireRules, NullAndAbsentMembersWriteNothing) {
  // Of AllKinds' fields only the required single ones appear: no nullable text (7), record (10),
  // optional values (12, 13), lists (14-24), maps (25-29) or child (5000).
  Bytes b = Encode(AllKinds());
  EXPECT_EQ(ToHex(b), "08 00 10 00 18 00 25 00 00 00 00 29 00 00 00 00 00 00 00 00 32 00 42 00 48 00 5a 04 08 00 12 "
                      "00 e0 12 00");

  PlayerBrief p;
  p.name = "ann";
  EXPECT_EQ(ToHex(Encode(p)), "0a 03 61 6e 6e");
  p.legion = "";  // an empty text is not a null one
  p.rank = 0;     // a present optional member is written even when it is zero
  EXPECT_EQ(ToHex(Encode(p)), "0a 03 61 6e 6e 12 00 18 00");
}

TEST(WireRules, ListsAreNotPackedAndNegativeInt32TakesTenBytes) {
  AllKinds r;
  r.i32s = {1, -1};
  r.tones = {Tone::Low};
  Bytes b = Encode(r);
  std::string hex = ToHex(b);
  EXPECT_NE(hex.find("70 01 70 ff ff ff ff ff ff ff ff ff 01"), std::string::npos) << hex;
  EXPECT_NE(hex.find("a8 01 fe ff ff ff ff ff ff ff ff 01"), std::string::npos) << hex;  // field 21, -2

  ParamBoxData box;
  box.type = 2;
  box.param = {1.0f, 2.0f};
  EXPECT_EQ(ToHex(Encode(box)), "08 02 15 00 00 80 3f 15 00 00 00 40");
}

TEST(WireRules, FieldsComeInAscendingNumberOrder) {
  Bytes b = Encode(*FilledAllKinds(1));
  // Walk the top-level tags with a tiny reader of our own.
  size_t p = 0;
  uint64_t last = 0;
  auto varint = [&] {
    uint64_t v = 0;
    for (int s = 0;; s += 7) {
      uint8_t c = b.at(p++);
      v |= uint64_t(c & 0x7f) << s;
      if (!(c & 0x80)) return v;
    }
  };
  int fields = 0;
  while (p < b.size()) {
    uint64_t tag = varint();
    EXPECT_GE(tag >> 3, last);
    last = tag >> 3;
    switch (tag & 7) {
      case 0: varint(); break;
      case 1: p += 8; break;
      case 5: p += 4; break;
      case 2: p += varint(); break;
      default: FAIL() << "wire type " << (tag & 7);
    }
    ++fields;
  }
  EXPECT_EQ(last, 300u);
  EXPECT_GT(fields, 40);
}

TEST(WireRules, TagsOfFarFieldNumbers) {
  AllKinds r;
  r.far = 1;
  r.child = std::make_shared<AllKinds>();
  std::string hex = ToHex(Encode(r));
  EXPECT_NE(hex.find("e0 12 01"), std::string::npos);                    // field 300: two-byte tag
  EXPECT_NE(hex.find("c2 b8 02 23 08 00"), std::string::npos) << hex;   // field 5000: three bytes, length 35
}

TEST(WireRules, AbsentFieldsKeepTheirInitialValues) {
  auto flock = Decode<FlockData>(Hex("28 02 42 02 77 31"));
  ASSERT_TRUE(flock);
  EXPECT_EQ(flock->typeId, 2);
  EXPECT_EQ(flock->createCnt, 8);
  EXPECT_EQ(flock->supplementCnt, 6);
  EXPECT_EQ(flock->warriorId, std::vector<std::string>{"w1"});

  // decoding into an existing record replaces it by a fresh one: old values do not leak through
  FlockData target;
  target.createCnt = 99;
  target.warriorId = {"old"};
  ASSERT_TRUE(DecodeInto(target, Hex("28 03")));
  EXPECT_EQ(target.typeId, 3);
  EXPECT_EQ(target.createCnt, 8);
  EXPECT_TRUE(target.warriorId.empty());
  EXPECT_EQ(target.notOnWire, 3);
}

TEST(WireRules, PackedInputIsAccepted) {
  // field 14 (int32 list) packed: 1, -1, 300; field 17 (float list) packed; field 16 (bool) packed
  Bytes b = Cat({Hex("72 0d 01 ff ff ff ff ff ff ff ff ff 01 ac 02"), Hex("8a 01 08 00 00 80 3f 00 00 00 40"),
                 Hex("82 01 03 01 00 01"), Hex("70 05")});
  auto r = Decode<AllKinds>(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->i32s, (std::vector<int32_t>{1, -1, 300, 5}));
  EXPECT_EQ(r->f32s, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(r->flags, (std::vector<bool>{true, false, true}));

  auto box = Decode<ParamBoxData>(Hex("08 06 12 04 00 00 20 41"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->param, std::vector<float>{10.0f});
}

TEST(WireRules, NullableListsBecomeNonNullWithTheirFirstElement) {
  auto none = Decode<AllKinds>(Hex("c2 01 00"));  // field 24 as an empty packed run
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->nullableInts);
  auto some = Decode<AllKinds>(Hex("c0 01 00"));  // one element, 0
  ASSERT_TRUE(some);
  ASSERT_TRUE(some->nullableInts);
  EXPECT_EQ(*some->nullableInts, std::vector<int32_t>{0});
  // null and empty both write nothing
  AllKinds empty;
  empty.nullableInts.emplace();
  EXPECT_EQ(Encode(empty), Encode(AllKinds()));
}

TEST(WireRules, UnknownFieldsOfEveryWireTypeAreSkipped) {
  Bytes b = Cat({
      Hex("a0 06 05"),                    // 100 varint
      Hex("08 07"),                       // x = 7
      Hex("a9 06 01 02 03 04 05 06 07 08"),  // 101 fixed64
      Hex("b2 06 02 aa bb"),              // 102 length-delimited
      Hex("bb 06 08 01 c3 06 c4 06 bc 06"),  // 103 group holding a varint and an empty group 104
      Hex("c5 06 01 02 03 04"),           // 104 fixed32
      Hex("12 01 7a"),                    // tag = "z"
  });
  auto leaf = Decode<Leaf>(b);
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->x, 7);
  EXPECT_EQ(leaf->tag, "z");
}

TEST(WireRules, RepeatedOccurrencesMergeLikeProtocolBuffers) {
  // a scalar: the last one wins; a nested record: merged; a list: appended
  Bytes b = Hex("08 01 08 02 52 02 08 05 52 03 12 01 71 70 01 70 02");
  auto r = Decode<AllKinds>(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->i32, 2);
  ASSERT_TRUE(r->leaf);
  EXPECT_EQ(r->leaf->x, 5);
  EXPECT_EQ(r->leaf->tag, "q");
  EXPECT_EQ(r->i32s, (std::vector<int32_t>{1, 2}));
}

TEST(WireRules, MapEntries) {
  // entries: {"k": 1}, {"k": 2} (last wins), {key absent: 3}, {"v": value absent}
  Bytes b = Hex("ca 01 05 0a 01 6b 10 01  ca 01 05 0a 01 6b 10 02  ca 01 02 10 03  ca 01 03 0a 01 76");
  auto r = Decode<AllKinds>(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->byName, (std::map<std::string, int32_t>{{"k", 2}, {"", 3}, {"v", 0}}));

  // a record value that is absent decodes as a fresh record, never as null
  auto r2 = Decode<AllKinds>(Hex("d2 01 02 08 04"));
  ASSERT_TRUE(r2);
  ASSERT_TRUE(r2->leafById.at(4));
  EXPECT_EQ(r2->leafById.at(4)->x, 0);

  // a null record value is written as an empty one, so the key survives
  AllKinds withNull;
  withNull.leafById[9] = nullptr;
  auto back = Decode<AllKinds>(Encode(withNull));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->leafById.count(9), 1u);
}

TEST(WireRules, ListValuedMapUsesAWrapperRecord) {
  LightmapInfos infos;
  auto rec = std::make_shared<LightmapInfo>();
  rec->nameFromRoot = "a";
  rec->index = -1;
  infos.dict["s"] = {rec};
  infos.dict["e"] = {};
  // entry {1: "e", 2: {}} then {1: "s", 2: {1: {LightmapInfo}}}
  EXPECT_EQ(ToHex(Encode(infos)),
            "0a 05 0a 01 65 12 00 "
            "0a 29 0a 01 73 12 24 0a 22 0a 01 61 10 ff ff ff ff ff ff ff ff ff 01 1d 00 00 00 00 25 00 00 00 00 "
            "2d 00 00 00 00 35 00 00 00 00");
  auto back = Decode<LightmapInfos>(Encode(infos));
  ASSERT_TRUE(back);
  EXPECT_EQ(Diff(infos, *back), "");
}

struct BadInput {
  const char* what;
  const char* hex;
  const char* error;
};

class MalformedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(MalformedInput, FailsWithoutTouchingTheTarget) {
  const BadInput& c = GetParam();
  Leaf target;
  target.x = 5;
  target.tag = "kept";
  std::string error;
  EXPECT_FALSE(DecodeInto(target, Hex(c.hex), &error)) << c.what;
  EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  EXPECT_EQ(target.x, 5);
  EXPECT_EQ(target.tag, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInput,
    ::testing::Values(
        BadInput{"a varint field sent as fixed32", "08 01 0d 00 00 00 00", "field 1 (x) has wrong wire type 5"},
        BadInput{"a text sent as a varint", "08 01 10 05", "field 2 (tag) has wrong wire type 0"},
        BadInput{"a truncated varint", "08 ff ff", "truncated varint"},
        BadInput{"a truncated tag", "80", "truncated varint"},
        BadInput{"a varint of 11 bytes", "08 ff ff ff ff ff ff ff ff ff ff 01", "longer than 10 bytes"},
        BadInput{"a length past the end", "12 05 61 62", "length 5 past the end"},
        BadInput{"a huge length", "12 ff ff ff ff ff ff ff ff 7f", "past the end"},
        BadInput{"a truncated unknown fixed64", "19 01 02 03", "truncated fixed64"},
        BadInput{"field number zero", "00 01", "invalid field tag"},
        BadInput{"wire type 6", "1e", "unknown wire type 6"},
        BadInput{"an end of group without a start", "1c", "without its start"},
        BadInput{"an unclosed group", "1b 08 01", "truncated group"},
        BadInput{"a group closed by another number", "1b 24", "closed by 4"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(WireRules, MalformedNestedAndPackedInput) {
  std::string error;
  // a nested record whose field has the wrong type: the whole decode fails
  EXPECT_FALSE(Decode<AllKinds>(Hex("52 02 10 05"), &error));
  EXPECT_NE(error.find("field 2 (tag)"), std::string::npos) << error;
  // a packed run that ends inside a varint, and one whose floats do not fill it
  EXPECT_FALSE(Decode<AllKinds>(Hex("72 01 ff"), &error));
  EXPECT_FALSE(Decode<AllKinds>(Hex("8a 01 03 00 00 80"), &error));
  // a packed run declared longer than the input: rejected before anything is reserved
  EXPECT_FALSE(Decode<AllKinds>(Hex("72 ff ff ff ff 0f 01"), &error));
  EXPECT_NE(error.find("past the end"), std::string::npos) << error;
  // a record list element or text cannot come packed or as a number
  EXPECT_FALSE(Decode<AllKinds>(Hex("b0 01 01"), &error));
  EXPECT_NE(error.find("field 22 (leaves)"), std::string::npos) << error;
  // a map entry whose key has the wrong type
  EXPECT_FALSE(Decode<AllKinds>(Hex("ca 01 02 08 01"), &error));
  EXPECT_NE(error.find("field 1 (key)"), std::string::npos) << error;
}

TEST(WireRules, NestingDepthIsBounded) {
  // 60 levels of children decode; 150 are refused without exhausting the stack.
  auto build = [](int depth) {
    Bytes inner;
    for (int i = 0; i < depth; ++i) {
      Bytes outer = Hex("c2 b8 02");  // field 5000, length-delimited
      size_t n = inner.size();
      do {
        uint8_t c = n & 0x7f;
        n >>= 7;
        outer.push_back(static_cast<uint8_t>(c | (n ? 0x80 : 0)));
      } while (n);
      outer.insert(outer.end(), inner.begin(), inner.end());
      inner = std::move(outer);
    }
    return inner;
  };
  auto ok = Decode<AllKinds>(build(60));
  ASSERT_TRUE(ok);
  int depth = 0;
  for (auto* p = ok.get(); p->child; p = p->child.get()) ++depth;
  EXPECT_EQ(depth, 60);

  std::string error;
  EXPECT_FALSE(Decode<AllKinds>(build(150), &error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
  // groups nest too
  Bytes groups;
  for (int i = 0; i < 150; ++i) groups.push_back(0xa3), groups.push_back(0x06);  // start group 100
  EXPECT_FALSE(Decode<Leaf>(groups, &error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST(WireRules, EncodingAppendsAfterWhatTheBufferHolds) {
  Leaf leaf;
  leaf.x = 1;
  Bytes body{0};  // the transport's leading zero byte
  plat::proto::EncodeTo(leaf, body);
  EXPECT_EQ(ToHex(body), "00 08 01 12 00");
  Bytes big(1000, 7);
  big.reserve(5000);
  plat::proto::EncodeTo(leaf, big);
  EXPECT_EQ(big.size(), 1004u);
  EXPECT_EQ(big[999], 7);
  EXPECT_EQ(big[1000], 0x08);
}

TEST(WireRules, EmptyInputIsAFreshRecord) {
  auto flock = Decode<FlockData>(Bytes{});
  ASSERT_TRUE(flock);
  EXPECT_EQ(Diff(*flock, FlockData()), "");
}

}  // namespace
