// The generic operations every record has through its base: equality with the path of the first
// difference, the text dump, JSON, clones and copies, type names, and records as payloads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "TestRecords.h"
#include "platform/engine/Value.h"
#include "platform/proto/Record.h"

namespace {

using namespace codec_test;
using plat::proto::Clone;
using plat::proto::CopyFrom;
using plat::proto::Decode;
using plat::proto::DecodeInto;
using plat::proto::Diff;
using plat::proto::Dump;
using plat::proto::Encode;
using plat::proto::Equal;
using plat::proto::FromJson;
using plat::proto::FromJsonText;
using plat::proto::ToJson;
using plat::proto::ToJsonText;

// One edit and the report it must cause. The text in path is the whole report, with the path and
// both values, not the path alone.
struct Mutation {
  const char* path;
  std::function<void(AllKinds&)> change;
};

TEST(RecordEquality, ReportsThePathOfTheFirstDifference) {
  const auto base = FilledAllKinds(2);
  // The left value is the base's, the right one the changed record's. Lists of different length
  // report the first index that one side lacks: i32s holds five elements, so a sixth shows as
  // i32s[5]. A null record and a present one differ at the record itself, without descending into
  // it.
  const Mutation cases[] = {
      {"i32: -123456 vs 1", [](AllKinds& r) { r.i32 = 1; }},
      {"f32: 3.25 vs 3.5", [](AllKinds& r) { r.f32 = 3.5f; }},
      {"text: \"Hello 你好 \\\"quoted\\\"\\n\" vs \"\"", [](AllKinds& r) { r.text.clear(); }},
      {"nullableText: \"\" vs null", [](AllKinds& r) { r.nullableText.reset(); }},
      {"bytes: \"\\000\\001\\177\\200\\377\" vs \"\"", [](AllKinds& r) { r.bytes.clear(); }},
      {"tone: -2 vs 7", [](AllKinds& r) { r.tone = Tone::High; }},
      {"leaf: {...} vs null", [](AllKinds& r) { r.leaf.reset(); }},
      {"leaf.tag: \"leaf\" vs \"x\"", [](AllKinds& r) { r.leaf->tag = "x"; }},
      {"optI32: 0 vs null", [](AllKinds& r) { r.optI32.reset(); }},
      {"i32s[4]: 2147483647 vs 0", [](AllKinds& r) { r.i32s[4] = 0; }},
      {"i32s[5]: absent (size 5) vs present (size 6)", [](AllKinds& r) { r.i32s.push_back(1); }},
      {"f32s[1]: -0 vs 0", [](AllKinds& r) { r.f32s[1] = 0.0f; }},
      {"leaves[1].x: 2 vs 3", [](AllKinds& r) { r.leaves[1]->x = 3; }},
      {"leafValues[1].tag: \"second\" vs \"\"", [](AllKinds& r) { r.leafValues[1].tag.clear(); }},
      {"nullableInts: list of 2 vs null", [](AllKinds& r) { r.nullableInts.reset(); }},
      {"byName[\"a\"]: -1 vs 5", [](AllKinds& r) { r.byName["a"] = 5; }},
      {"byName[\"c\"]: absent vs present", [](AllKinds& r) { r.byName["c"] = 0; }},
      {"leafById[5].tag: \"five\" vs \"\"", [](AllKinds& r) { r.leafById[5]->tag.clear(); }},
      {"listByName[\"scene_a\"][0].x: 11 vs 12", [](AllKinds& r) { r.listByName["scene_a"][0].x = 12; }},
      {"child.child: null vs {...}", [](AllKinds& r) { r.child->child = std::make_shared<AllKinds>(); }},
      {"child.far: 77 vs 78", [](AllKinds& r) { r.child->far = 78; }},
  };
  EXPECT_TRUE(Equal(*base, *FilledAllKinds(2)));
  for (const auto& c : cases) {
    // Built anew for each case, so that an earlier edit cannot be the first difference found. The
    // argument sets how deep the child records go: with 2 there is a child whose own child is
    // null, and with 1 the child itself is null.
    auto changed = FilledAllKinds(2);
    c.change(*changed);
    std::string where;
    EXPECT_FALSE(Equal(*base, *changed, &where)) << c.path;
    EXPECT_EQ(where, c.path);
  }
  // NaN equals NaN, so a decoded record equals its source
  auto a = FilledAllKinds(1);
  // Field comparison is not plain ==, which calls NaN unequal to itself and -0 equal to 0. Here
  // NaN matches NaN, while the f32s[1] case above tells -0 from 0.
  a->f64 = std::nan("");
  auto b = Clone(*a);
  EXPECT_EQ(Diff(*a, *b), "");
  // different types are different records
  std::string where;
  // The difference lies in the records themselves, so the path is empty and the report starts with
  // its colon.
  EXPECT_FALSE(Equal(Leaf(), FlockData(), &where));
  EXPECT_EQ(where, ": codec_test::Leaf vs codec_test::FlockData");
}

TEST(RecordDump, TextFormatWithNestingAndEscapes) {
  PlayerBrief p;
  // Covers a quote, a newline and a control character; the last is written as a three-digit octal
  // escape.
  p.name = "a\"b\n\x01";
  p.rank = 3;
  auto leaf = std::make_shared<Leaf>();
  leaf->x = -1;
  p.unlocks = {leaf};
  EXPECT_EQ(Dump(p),
            "name: \"a\\\"b\\n\\001\"\n"
            "rank: 3\n"
            "unlocks {\n"
            "  x: -1\n"
            "  tag: \"\"\n"
            "}\n");
  // With false the same dump goes on one line, with spaces in place of line breaks and
  // indentation.
  EXPECT_EQ(Dump(p, false), "name: \"a\\\"b\\n\\001\" rank: 3 unlocks { x: -1 tag: \"\" }");
  // GoogleTest prints records through the same dump
  EXPECT_EQ(::testing::PrintToString(*leaf), "codec_test::Leaf { x: -1 tag: \"\" }");

  ParamBoxData box;
  // 0.1f prints in its short form instead of its widened double value, and the sign of negative
  // zero is kept.
  box.param = {0.1f, std::numeric_limits<float>::infinity(), -0.0f};
  EXPECT_EQ(Dump(box, false), "type: 0 param: [0.1, inf, -0]");
}

TEST(RecordJson, RoundTripsEveryFieldKind) {
  auto r = FilledAllKinds(3);
  // JSON has no number for NaN or infinity, so these travel as texts such as "Infinity". The null
  // map value must come back as a null entry, not vanish. The final Diff can still succeed because
  // NaN equals NaN there.
  r->f32s.push_back(std::numeric_limits<float>::quiet_NaN());
  r->f64s.push_back(-std::numeric_limits<double>::infinity());
  r->leafById[8] = nullptr;
  AllKinds back;
  std::string error;
  ASSERT_TRUE(FromJsonText(back, ToJsonText(*r), &error)) << error;
  EXPECT_EQ(Diff(*r, back), "");

  nlohmann::json j = ToJson(*FilledAllKinds(1));
  EXPECT_EQ(j["f32"], 3.25);
  EXPECT_EQ(j["i64"], -9000000000123LL);
  // The five bytes 00 01 7f 80 ff: the first three give "AAF/", the other two "gP8" and one
  // padding sign.
  EXPECT_EQ(j["bytes"], "AAF/gP8=");  // Base64
  EXPECT_EQ(j["tone"], -2);
  EXPECT_EQ(j["f32s"][2], "Infinity");
  EXPECT_EQ(j["listByName"]["scene_a"][0]["x"], 11);
  // JSON object keys are texts, so the whole-number key -3 is looked up as "-3".
  EXPECT_EQ(j["leafById"]["-3"]["tag"], "");
  // A null member is written out as null, not dropped. A reader needs that, since a missing key
  // and a null mean different things.
  EXPECT_TRUE(j["child"].is_null());
  EXPECT_TRUE(j.contains("nullableText"));
  // a float shows in its short form, the largest ones included
  ParamBoxData box;
  // Each float is written with just enough digits to read back as the same float, hence 1e-45 for
  // the smallest one. The round trip below checks that no bits are lost.
  box.param = {0.1f, -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  EXPECT_EQ(ToJsonText(box), "{\"param\":[0.1,-3.4028235e+38,1e-45],\"type\":0}");
  ParamBoxData boxBack;
  ASSERT_TRUE(FromJsonText(boxBack, ToJsonText(box)));
  EXPECT_EQ(Diff(box, boxBack), "");
}

TEST(RecordJson, MissingKeysKeepInitialValuesAndNullsClear) {
  FlockData flock;
  // The key unknown is skipped without an error, and createCnt, which the text doesn't mention,
  // keeps the 8 its constructor gave it.
  ASSERT_TRUE(FromJsonText(flock, R"({"typeId": 3, "unknown": [1, 2], "warriorId": ["w"]})"));
  EXPECT_EQ(flock.typeId, 3);
  EXPECT_EQ(flock.createCnt, 8);
  EXPECT_EQ(flock.warriorId, std::vector<std::string>{"w"});

  AllKinds r;
  // Set beforehand so that the null has something to clear; a missing key would have left "x" in
  // place.
  r.nullableText = "x";
  ASSERT_TRUE(FromJsonText(r, R"({"nullableText": null, "nullableInts": null, "i64": "-5", "leaf": {"x": 2}})"));
  EXPECT_FALSE(r.nullableText);
  EXPECT_FALSE(r.nullableInts);
  EXPECT_EQ(r.i64, -5);  // int64 as text, as other protocol-buffer JSON writers send it
  ASSERT_TRUE(r.leaf);
  EXPECT_EQ(r.leaf->x, 2);
  EXPECT_EQ(r.leaf->tag, "");
}

TEST(RecordJson, BadValuesFailWithTheirPathAndLeaveTheTarget) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Values are not converted to fit: 1.5 is not cut to 1, and 1 does not stand for true.
  // 3000000000 is whole but above the int32 limit of 2147483647, so it gets a message of its own.
  // A null is refused in leafValues, whose elements are held by value. An error at the root has no
  // path before it.
  const Case cases[] = {
      {R"({"i32": "seven"})", "i32: expected a whole number"},
      {R"({"i32": 3000000000})", "i32: number out of range"},
      {R"({"i32": 1.5})", "i32: expected a whole number"},
      {R"({"flag": 1})", "flag: expected true or false"},
      {R"({"text": 5})", "text: expected a text"},
      {R"({"bytes": "@@@@"})", "bytes: expected Base64 text"},
      {R"({"f32": 1e300})", "f32: number out of range"},
      {R"({"leaves": [{"x": 1}, {"x": "no"}]})", "leaves[1].x: expected a whole number"},
      {R"({"leafValues": [null]})", "leafValues[0]: a list element cannot be null"},
      {R"({"byFlag": {"maybe": 1}})", "byFlag[\"maybe\"]: map key is not true or false"},
      {R"({"leafById": {"1x": {}}})", "leafById[\"1x\"]: map key is not a whole number in range"},
      {R"({"i32s": {"a": 1}})", "i32s: expected an array"},
      {R"([1, 2])", "expected an object"},
  };
  for (const auto& c : cases) {
    AllKinds target;
    // A mark that must survive the failed read, also in the cases where i32 itself is the bad
    // value.
    target.i32 = 42;
    std::string error;
    EXPECT_FALSE(FromJsonText(target, c.json, &error)) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
    EXPECT_EQ(target.i32, 42);
  }
  AllKinds target;
  std::string error;
  // Text that does not parse has no field to blame, so the error is the bare message.
  EXPECT_FALSE(FromJsonText(target, "{not json", &error));
  EXPECT_EQ(error, "not JSON");
}

TEST(RecordCopies, CloneIsDeepAndCopyFromIsMemberWise) {
  auto original = FilledAllKinds(2);
  auto clone = Clone(*original);
  EXPECT_EQ(Diff(*original, *clone), "");
  // Different pointers with equal content show that the clone made its own nested records, also
  // inside child records and maps.
  EXPECT_NE(clone->leaf, original->leaf);
  EXPECT_NE(clone->child->leaves[0], original->child->leaves[0]);
  EXPECT_NE(clone->leafById[5], original->leafById[5]);
  clone->child->leaves[0]->x = 100;
  EXPECT_EQ(original->child->leaves[0]->x, 1);

  // CopyFrom keeps the target's identity, as the caches' merges need, and shares nested records
  auto cached = std::make_shared<AllKinds>();
  AllKinds* identity = cached.get();
  ASSERT_TRUE(CopyFrom(*cached, *original));
  EXPECT_EQ(cached.get(), identity);
  EXPECT_EQ(cached->leaf, original->leaf);
  EXPECT_EQ(Diff(*cached, *original), "");
  // A source of another record type is refused with false.
  EXPECT_FALSE(CopyFrom(*cached, Leaf()));

  // members without a field number are copied too
  FlockData f;
  f.notOnWire = 11;
  EXPECT_EQ(Clone(f)->notOnWire, 11);
}

TEST(TemplateRecords, EnvelopeEncodesItsTypedResult) {
  NimblyObjPackage<LuaResp> pkg;
  pkg.obj = std::make_shared<LuaResp>();
  pkg.obj->base64Val = "QUJD";
  pkg.finishTask = true;
  pkg.teamFightSum = 10.5f;
  // The type name spells out the template argument, so two instances of the template have
  // different names.
  EXPECT_EQ(pkg.TypeName(), "codec_test::NimblyObjPackage<codec_test::LuaResp>");
  auto back = Decode<NimblyObjPackage<LuaResp>>(Encode(pkg));
  ASSERT_TRUE(back);
  EXPECT_EQ(Diff(pkg, *back), "");
  EXPECT_EQ(back->obj->base64Val, "QUJD");
  // the same bytes read as another instance of the template keep its own field types
  std::string error;
  // Field 1 of the nested record is a text in LuaResp and an int32 in AllKinds. A known field
  // number with an unfitting wire type fails the decoding; it is not skipped like an unknown
  // field.
  EXPECT_FALSE(Decode<NimblyObjPackage<AllKinds>>(Encode(pkg), &error));  // obj.i32 cannot be a text
  EXPECT_NE(error.find("field 1 (i32)"), std::string::npos) << error;
}

TEST(RecordPayloads, RecordsTravelInValuesAndAreTestedByType) {
  auto pkg = std::make_shared<NimblyObjPackage<LuaResp>>();
  plat::Value v(pkg);
  // The test accepts the record's own type and its base, but neither another instance of the
  // template nor the type of the record inside the package.
  EXPECT_TRUE(v.Is<NimblyObjPackage<LuaResp>>());
  EXPECT_TRUE(v.Is<plat::proto::Record>());
  EXPECT_FALSE(v.Is<NimblyObjPackage<AllKinds>>());
  EXPECT_FALSE(v.Is<LuaResp>());
  auto record = v.As<plat::proto::Record>();
  ASSERT_TRUE(record);
  // Compared by address: the schema reached through the base is the same object as the type's own.
  EXPECT_EQ(&record->Info(), &NimblyObjPackage<LuaResp>::Schema());

  // decoding through the base alone, as a script-facing path that only knows the schema does
  LuaResp resp;
  resp.base64Val = "x";
  std::unique_ptr<plat::proto::Record> target = std::make_unique<LuaResp>();
  ASSERT_TRUE(DecodeInto(*target, Encode(resp)));
  // The cast is valid because target was created as a LuaResp above; the base pointer alone would
  // not show that.
  EXPECT_EQ(static_cast<LuaResp&>(*target).base64Val, "x");
}

TEST(RecordSchema, DescribesItsFields) {
  const auto& info = AllKinds::Schema();
  EXPECT_EQ(info.name, "codec_test::AllKinds");
  // Has to be raised whenever AllKinds gains a field.
  ASSERT_EQ(info.fields.size(), 31u);
  const auto* child = info.FindField(5000);
  ASSERT_TRUE(child);
  EXPECT_STREQ(child->name, "child");
  EXPECT_EQ(child->label, plat::proto::Label::Optional);
  // The child is an AllKinds again, so its schema leads back to the very same object.
  EXPECT_EQ(&child->record(), &info);
  const auto* lists = info.FindField("listByName");
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->label, plat::proto::Label::Map);
  // A map whose values are lists keeps the label Map; this flag marks the list, and record() gives
  // the type of its elements.
  EXPECT_TRUE(lists->mapValueIsList);
  EXPECT_EQ(lists->keyKind, plat::proto::Kind::Text);
  EXPECT_EQ(&lists->record(), &Leaf::Schema());
  EXPECT_TRUE(info.FindField("nullableInts")->nullableList);
  EXPECT_EQ(info.FindField("tone")->kind, plat::proto::Kind::Enum);
  EXPECT_FALSE(FlockData::Schema().FindField("notOnWire"));
}

}  // namespace
