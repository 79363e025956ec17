/*
 * Expands the record definitions for the header's types, one line per instantiation for the
 * template, and builds the populated sample record. Each call to FilledAllKinds allocates a new
 * tree, so a test may change its copy freely. The values lean towards the edges of each kind.
 */
#include "TestRecords.h"

#include <cmath>
#include <limits>

#include "platform/proto/RecordDefinitions.h"

using namespace codec_test;

NIMBLY_RECORD_IMPL(codec_test::Leaf);
NIMBLY_RECORD_IMPL(codec_test::AllKinds);
NIMBLY_RECORD_IMPL(codec_test::FlockData);
NIMBLY_RECORD_IMPL(codec_test::Defaulted);
NIMBLY_RECORD_IMPL(codec_test::LightmapInfo);
NIMBLY_RECORD_IMPL(codec_test::LightmapInfos);
NIMBLY_RECORD_IMPL(codec_test::ParamBoxData);
NIMBLY_RECORD_IMPL(codec_test::LuaResp);
NIMBLY_RECORD_IMPL(codec_test::PlayerBrief);
NIMBLY_TEMPLATE_RECORD_IMPL(codec_test::NimblyObjPackage<codec_test::LuaResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(codec_test::NimblyObjPackage<codec_test::AllKinds>);

namespace codec_test {

namespace {
std::shared_ptr<Leaf> MakeLeaf(int32_t x, std::string tag) {
  auto l = std::make_shared<Leaf>();
  l->x = x;
  l->tag = std::move(tag);
  return l;
}
}  // namespace

std::shared_ptr<AllKinds> FilledAllKinds(int depth) {
  auto r = std::make_shared<AllKinds>();
  r->i32 = -123456;
  r->i64 = -9000000000123LL;
  r->flag = true;
  r->f32 = 3.25f;
  r->f64 = -1.0 / 3.0;
  r->text = "Hello 你好 \"quoted\"\n";
  // Present but empty, which is distinct from null and is written with length 0.
  r->nullableText = "";
  r->bytes = {0, 1, 0x7f, 0x80, 0xff};
  r->tone = Tone::Low;
  r->leaf = MakeLeaf(-1, "leaf");
  r->leafValue.x = 42;
  r->optI32 = 0;
  r->i32s = {0, -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  r->i64s = {std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int64_t>::max()};
  r->flags = {true, false, true};
  // -0.0f equals 0.0f under ==, so only its sign bit tells them apart; 1e-38f is subnormal.
  r->f32s = {0.5f, -0.0f, std::numeric_limits<float>::infinity(), 1e-38f};
  r->f64s = {1e300, -2.5};
  r->texts = {"", "a", "中国"};
  r->blobs = {{}, {9, 8, 7}};
  r->tones = {Tone::High, Tone::Low, Tone::None};
  r->leaves = {MakeLeaf(1, "one"), MakeLeaf(2, "")};
  // Element 0 stays a default Leaf, so a list item without set values is covered too.
  r->leafValues.resize(2);
  r->leafValues[1].tag = "second";
  r->nullableInts = std::vector<int32_t>{7, -7};
  r->byName = {{"b", 2}, {"a", -1}, {"", 0}};
  r->leafById = {{5, MakeLeaf(5, "five")}, {-3, MakeLeaf(0, "")}};
  r->textById = {{1LL << 40, "big"}, {-1, ""}};
  r->byFlag = {{false, 0.125}, {true, -8}};
  r->listByName["scene_a"] = {Leaf(), Leaf()};
  r->listByName["scene_a"][0].x = 11;
  // The key must survive although its list is empty.
  r->listByName["scene_b"] = {};
  r->far = 77;
  // Depth 3 gives a child and a grandchild; 1 or less gives none, which ends the recursion.
  if (depth > 1) r->child = FilledAllKinds(depth - 1);
  return r;
}

}  // namespace codec_test
