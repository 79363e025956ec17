// The schema-driven "pb" module against the record codec: the schema our writer emits, compiled by
// protoc and loaded with pb.load; pb.encode gives the native encoder's bytes, pb.decode reads the
// native bytes as the same values; damaged bytes and wrong tables are script errors.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PbSchema.h"
#include "platform/lua/Pb.h"
#include "platform/lua/Vm.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Record.h"
#include "platform/proto/TestRecords.h"

namespace {

using namespace codec_test;
using plat::lua::Result;
using plat::lua::Vm;
using plat::proto::Encode;

// Building from a range keeps the full length, so zero bytes in the encoded data do not cut the
// string short.
std::string Str(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

// The static is filled on first use, so protoc runs once per process for this schema. The "t"
// given to ProtoSchemaText is the package, hence names such as 't.codec_test_AllKinds' in the
// scripts. Leaf is not in the list, yet scripts decode 't.codec_test_Leaf', so record types used
// by the listed ones are written out too.
const std::string& TestSchema() {
  static const std::string set = [] {
    std::string text = plat::proto::ProtoSchemaText({&AllKinds::Schema(), &FlockData::Schema(), &Defaulted::Schema(),
                                                     &LightmapInfos::Schema(), &PlayerBrief::Schema(),
                                                     &NimblyObjPackage<AllKinds>::Schema()},
                                                    "t");
    std::string errors;
    std::string out = pb_test::CompileSchema("t.proto", text, &errors);
    // ASSERT_ macros cannot be used in a lambda that returns a value, so a failure is only
    // recorded here. The empty set is then kept, and later users of the schema fail as well.
    EXPECT_FALSE(out.empty()) << errors << text;
    return out;
  }();
  return set;
}

// A VM with the modules and the test schema loaded; `schema` holds the set's bytes.
class LuaPb : public ::testing::Test {
 protected:
  // `pb` is assigned as a global so that the chunks run later by the tests can see it. EXPECT is
  // used because a fatal ASSERT cannot return from a constructor.
  LuaPb() {
    plat::lua::AddPbModules(vm_);
    vm_.Global().Set("schema", TestSchema());
    Result r = vm_.Run("pb = require 'pb'; assert(pb.load(schema) == true)", "setup.lua");
    EXPECT_TRUE(r.ok()) << r.error();
  }
  // DamagedBytesAreScriptErrors looks for 'test.lua:' in its messages, so this chunk name has to
  // stay in step with it.
  Result Run(const std::string& body) { return vm_.Run(body, "test.lua"); }
  // On a script error the failure is recorded and an empty string comes back, so a caller that
  // compares bytes reports a mismatch instead of crashing on a missing value.
  std::string RunString(const std::string& body) {
    Result r = Run(body);
    EXPECT_TRUE(r.ok()) << r.error();
    std::string out;
    if (r.ok() && !r.values.empty()) { EXPECT_TRUE(r.values[0].To(out)); }
    return out;
  }
  Vm vm_;
};

// This table and FilledRecord() describe the same record, value for value, and must be changed
// together. The raw literal leaves escapes such as '\0\255' for Lua to resolve. Lua does not fix
// the order in which a table's keys are visited, so equal bytes also require pb.encode to put map
// entries in the native encoder's order.
const char* const kFilledTable = R"({
  i32 = -7, i64 = math.mininteger, flag = true, f32 = 0.1, f64 = -2.75, text = '文字',
  nullableText = '', bytes = '\0\255', tone = 7,
  leaf = {x = 3}, leafValue = {tag = 'v'}, optF32 = 0.5,
  i32s = {-1, 2147483647}, i64s = {1 << 40}, flags = {false, true}, f32s = {1.5}, f64s = {1e300},
  texts = {'', 'b'}, blobs = {'\1\2'}, tones = {-2, 0}, leaves = {{x = 1, tag = 'one'}, {}},
  leafValues = {{x = 5}}, nullableInts = {9},
  byName = {b = 2, a = -1, [''] = 0}, leafById = {[5] = {tag = 'five'}, [-3] = {}},
  textById = {[1 << 40] = 'big', [-1] = ''}, byFlag = {[true] = -8, [false] = 0.125},
  listByName = {scene = {list = {{x = 11}, {}}}, empty = {list = {}}},
  far = 300, child = {i32 = 1, child = {text = 'deep'}},
})";

// The native twin of kFilledTable. Enum values appear there as numbers: Tone::High is 7, Low is -2
// and None is 0.
std::shared_ptr<AllKinds> FilledRecord() {
  auto r = std::make_shared<AllKinds>();
  r->i32 = -7;
  r->i64 = std::numeric_limits<int64_t>::min();
  r->flag = true;
  r->f32 = 0.1f;
  r->f64 = -2.75;
  r->text = "文字";
  r->nullableText = "";
  r->bytes = {0, 0xff};
  r->tone = Tone::High;
  r->leaf = std::make_shared<Leaf>();
  r->leaf->x = 3;
  r->leafValue.tag = "v";
  r->optF32 = 0.5f;
  r->i32s = {-1, 2147483647};
  r->i64s = {1LL << 40};
  r->flags = {false, true};
  r->f32s = {1.5f};
  r->f64s = {1e300};
  r->texts = {"", "b"};
  r->blobs = {{1, 2}};
  r->tones = {Tone::Low, Tone::None};
  // The second leaf keeps its defaults and matches the `{}` in the table; an empty record still
  // takes a place in the list.
  r->leaves = {std::make_shared<Leaf>(), std::make_shared<Leaf>()};
  r->leaves[0]->x = 1;
  r->leaves[0]->tag = "one";
  r->leafValues.resize(1);
  r->leafValues[0].x = 5;
  r->nullableInts = std::vector<int32_t>{9};
  r->byName = {{"b", 2}, {"a", -1}, {"", 0}};
  // Key 5 gets its tag on the next line through the pointer already in the map, while -3 keeps a
  // default Leaf, again written as `{}` in the table.
  r->leafById = {{5, std::make_shared<Leaf>()}, {-3, std::make_shared<Leaf>()}};
  r->leafById[5]->tag = "five";
  r->textById = {{1LL << 40, "big"}, {-1, ""}};
  r->byFlag = {{true, -8}, {false, 0.125}};
  // Here the map value is a plain vector, but in the script it is a table with a `list` field.
  // Protobuf does not allow a repeated map value, so the schema wraps the list in a message.
  r->listByName["scene"] = {Leaf(), Leaf()};
  r->listByName["scene"][0].x = 11;
  // An entry with an empty list must be written too; leaving it out would lose the key.
  r->listByName["empty"] = {};
  r->far = 300;
  r->child = std::make_shared<AllKinds>();
  r->child->i32 = 1;
  r->child->child = std::make_shared<AllKinds>();
  r->child->child->text = "deep";
  return r;
}

TEST_F(LuaPb, EncodeOfATableIsTheNativeEncodersBytes) {
  // `named` never sets legion, while its copy sets it to an empty string. The two must encode
  // differently, because an optional field that is present but empty is not the same as an absent
  // one.
  PlayerBrief named;
  named.name = "n";
  PlayerBrief withLegion = named;
  withLegion.legion = "";
  withLegion.rank = -4;
  FlockData flock;
  flock.posX = -1.5f;
  // The schema's default for createCnt is 8, as a later test shows, so this zero has to be written
  // out and not be mistaken for an unset field.
  flock.createCnt = 0;
  flock.warriorId = {"a", "b"};
  LightmapInfos lm;
  lm.dict["scene"] = {std::make_shared<LightmapInfo>(), std::make_shared<LightmapInfo>()};
  lm.dict["scene"][0]->index = 2;
  lm.dict["empty"] = {};
  NimblyObjPackage<AllKinds> pkg;
  pkg.obj = std::make_shared<AllKinds>();
  pkg.teamFightSum = 12.5f;
  Defaulted defaulted;
  // The table `{}` gives no optional fields, so the native record has to drop any value its
  // constructor put into optI32 before the bytes can match.
  defaulted.optI32.reset();
  // `table` is Lua source pasted into the script, and `native` holds the bytes that script must
  // produce. `message` has no package; the loop adds the 't.' prefix.
  struct Case {
    const char* message;
    std::string table;
    plat::Bytes native;
  };
  const std::vector<Case> cases = {
      {"codec_test_AllKinds", kFilledTable, Encode(*FilledRecord())},
      // required fields and the required nested record at their defaults; optional ones left out
      {"codec_test_AllKinds", "{}", Encode(AllKinds())},
      // non-zero constructor values come from the schema's defaults
      {"codec_test_Defaulted", "{}", Encode(defaulted)},
      {"codec_test_FlockData", "{posX = -1.5, createCnt = 0, warriorId = {'a', 'b'}}", Encode(flock)},
      {"codec_test_PlayerBrief", "{name = 'n'}", Encode(named)},
      {"codec_test_PlayerBrief", "{name = 'n', legion = '', rank = -4}", Encode(withLegion)},
      {"codec_test_LightmapInfos", "{dict = {scene = {list = {{index = 2}, {}}}, empty = {list = {}}}}", Encode(lm)},
      {"codec_test_NimblyObjPackage_codec_test_AllKinds", "{obj = {}, teamFightSum = 12.5}", Encode(pkg)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + c.table);
    EXPECT_EQ(RunString("return pb.encode('t." + std::string(c.message) + "', " + c.table + ")"), Str(c.native));
  }
}

TEST_F(LuaPb, DecodeOfNativeBytesGivesTheFieldValues) {
  // The argument 2 yields a record with one child below it: the script finds t.child, but
  // t.child.child is nil.
  vm_.Global().Set("filled", Str(Encode(*FilledAllKinds(2))));
  vm_.Global().Set("fresh", Str(Encode(AllKinds())));
  // Comparing floats with == is sound here because 3.25 is exact in single precision and -1 / 3 is
  // computed as the same double on both sides. optI32 is present with the value 0 while optF32 is
  // nil, which keeps "set to zero" apart from "not set". Map keys come back as native Lua values:
  // integers, strings and booleans.
  Result r = Run(R"(
    local t = pb.decode('t.codec_test_AllKinds', filled)
    assert(t.i32 == -123456 and math.type(t.i32) == 'integer')
    assert(t.i64 == -9000000000123 and t.flag == true and t.f32 == 3.25 and t.f64 == -1 / 3)
    assert(t.text == 'Hello 你好 "quoted"\n' and t.nullableText == '' and t.bytes == '\0\1\127\128\255')
    assert(t.tone == -2 and t.leaf.x == -1 and t.leaf.tag == 'leaf' and t.leafValue.x == 42 and t.optI32 == 0)
    assert(t.optF32 == nil)
    assert(#t.i32s == 5 and t.i32s[4] == -2147483648 and t.i64s[1] == math.mininteger and t.i64s[3] == math.maxinteger)
    assert(t.f32s[3] == math.huge and #t.texts == 3 and t.texts[3] == '中国' and t.blobs[2] == '\9\8\7')
    assert(t.tones[1] == 7 and #t.leaves == 2 and t.leaves[2].tag == '' and t.leafValues[2].tag == 'second')
    assert(t.nullableInts[2] == -7)
    assert(t.byName.b == 2 and t.byName.a == -1 and t.byName[''] == 0)
    assert(t.leafById[5].tag == 'five' and t.leafById[-3].x == 0)
    assert(t.textById[1 << 40] == 'big' and t.byFlag[true] == -8 and t.byFlag[false] == 0.125)
    assert(t.listByName.scene_a.list[1].x == 11 and #t.listByName.scene_b.list == 0)
    assert(t.far == 77 and t.child.i32 == -123456 and t.child.child == nil)

    -- absent optional fields and records stay nil; the required nested record was written
    local e = pb.decode('t.codec_test_AllKinds', fresh)
    assert(e.leaf == nil and e.nullableText == nil and e.optI32 == nil and e.child == nil)
    assert(e.leafValue.x == 0 and e.leafValue.tag == '' and e.text == '' and #e.i32s == 0 and next(e.byName) == nil)
  )");
  // Failed asserts inside the script surface here as the chunk's error text, so printing r.error()
  // shows where it stopped.
  EXPECT_TRUE(r.ok()) << r.error();

  // decode then encode gives the native bytes back
  PlayerBrief brief;
  brief.name = "x";
  // A zero that is explicitly set must survive the round trip, and legion, which is never set,
  // must stay absent.
  brief.rank = 0;
  // Three shapes go through Lua tables and back: a deeper nesting, a record with nothing filled
  // in, and the fully filled one. Equal bytes mean that neither absent fields nor the order of map
  // entries changed on the way.
  for (const plat::Bytes& native :
       {Encode(*FilledAllKinds(3)), Encode(AllKinds()), Encode(*FilledRecord())}) {
    vm_.Global().Set("bytes", Str(native));
    EXPECT_EQ(RunString("return pb.encode('t.codec_test_AllKinds', pb.decode('t.codec_test_AllKinds', bytes))"),
              Str(native));
  }
  vm_.Global().Set("bytes", Str(Encode(brief)));
  EXPECT_EQ(RunString("return pb.encode('t.codec_test_PlayerBrief', pb.decode('t.codec_test_PlayerBrief', bytes))"),
            Str(Encode(brief)));
}

TEST_F(LuaPb, AbsentRequiredFieldsDecodeToTheirDefaults) {
  // An empty string is a valid message with no fields, so the values checked in `d` come from the
  // schema's defaults. In the FlockData bytes, 13 is 1 << 3 | 5, field 1 as fixed32, and the four
  // bytes after it are 0x3fc00000 in little-endian order, which is 1.5.
  Result r = Run(R"(
    local d = pb.decode('t.codec_test_Defaulted', '')
    assert(d.i32 == -5 and d.i64 == 1234567890123 and d.flag == true and d.f64 == -2.5e300)
    assert(math.abs(d.f32 - 0.1) < 1e-7 and d.text == 'say "hi"\n\\' and d.bytes == '\0\255a' and d.tone == 7)
    assert(d.zero == 0 and d.optI32 == nil)
    local f = pb.decode('t.codec_test_FlockData', '\13\0\0\192\63')  -- posX = 1.5 only
    assert(f.posX == 1.5 and f.createCnt == 8 and f.supplementCnt == 6 and #f.warriorId == 0)
    -- a required record absent from the wire is left out
    assert(pb.decode('t.codec_test_AllKinds', '').leafValue == nil)
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

// Packed lists, fields of a newer schema and map entries without a value, read as the codec reads them.
TEST_F(LuaPb, PackedListsAndUnknownFieldsAreReadAsTheCodecReadsThem) {
  // A tag is the field number shifted left by 3, combined with the wire type. Field 14 arrives
  // first as one packed run (1, -1, 300) and then as a single varint 7, and both must end up in
  // the same list of four. In the byName entry, '\10\1k' is field 1 with length 1 and the key 'k';
  // as no value follows, it reads as 0. The unknown fields have three different wire types,
  // because each is skipped in its own way.
  std::string bytes = RunString(R"(
    local buffer = require 'pb.buffer'
    local packed = buffer.new():varint(1):varint(-1):varint(300):result()
    local doubles = buffer.new():fixed64(require('pb.conv').encode_double(0.5)):result()
    local b = buffer.new()
    b:varint(14 << 3 | 2):bytes(packed)           -- i32s packed
    b:varint(14 << 3 | 0):varint(7)               -- and one more unpacked
    b:varint(18 << 3 | 2):bytes(doubles)          -- f64s packed
    b:varint(999 << 3 | 0):varint(5)              -- unknown varint
    b:varint(998 << 3 | 2):bytes('skipped')       -- unknown bytes
    b:varint(997 << 3 | 5):fixed32(1)             -- unknown fixed32
    b:varint(25 << 3 | 2):bytes('\10\1k')         -- byName entry with no value
    local t = pb.decode('t.codec_test_AllKinds', b:result())
    assert(#t.i32s == 4 and t.i32s[2] == -1 and t.i32s[3] == 300 and t.i32s[4] == 7, #t.i32s)
    assert(t.f64s[1] == 0.5 and t.byName.k == 0)
    return b:result()
  )");
  std::string error;
  // The same bytes go through the native decoder, so the script's asserts and the checks below
  // hold both readers to one result.
  auto native = plat::proto::DecodeAs(AllKinds::Schema(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      &error);
  ASSERT_TRUE(native) << error;
  // The cast is valid because the record was decoded with AllKinds' own schema.
  auto& rec = static_cast<AllKinds&>(*native);
  EXPECT_EQ(rec.i32s, (std::vector<int32_t>{1, -1, 300, 7}));
  EXPECT_EQ(rec.byName.at("k"), 0);
}

TEST_F(LuaPb, DamagedBytesAreScriptErrors) {
  // Reading the tags as number << 3 | type: '\8' is field 1 as a varint with nothing after it,
  // '\50\5ab' is field 6 promising five bytes with two present, '\12' is type 4 and '\15' type 7.
  // chain(n) starts with an empty message and wraps it n times, so chain(64) has 64 child levels
  // below the root and still decodes, while chain(65) is one too many. For a wrong type in a
  // nested record, the error must give the whole path, 'leaf.x'.
  Result r = Run(R"(
    local buffer = require 'pb.buffer'
    local function chain(n)  -- AllKinds nested n deep through child
      local inner = ''
      for _ = 1, n do inner = buffer.new():varint(5000 << 3 | 2):bytes(inner):result() end
      return inner
    end
    local leaf = buffer.new():varint(10 << 3 | 2):bytes('\13\0\0\0\0'):result()  -- leaf.x as fixed32
    local cases = {
      {'\8', 'do not parse'},                       -- truncated varint
      {'\50\5ab', 'do not parse'},                  -- text longer than the input
      {'\13\0\0\0\0', "field 'i32': wrong wire type"},
      {leaf, "field 'leaf.x': wrong wire type"},
      {'\12', 'do not parse'},                      -- an end-group tag at the top
      {'\15', 'do not parse'},                      -- wire type 7
      {chain(65), 'nested deeper than 64'},
    }
    for _, c in ipairs(cases) do
      local ok, err = pcall(pb.decode, 't.codec_test_AllKinds', c[1])
      assert(not ok, c[2])
      assert(err:find(c[2], 1, true) and err:find('test.lua:', 1, true), err)
    end
    -- the limit itself decodes
    local t = pb.decode('t.codec_test_AllKinds', chain(64))
    local depth = 0
    while t.child do t, depth = t.child, depth + 1 end
    assert(depth == 64, depth)
    local ok, err = pcall(pb.decode, 't.Nope', '')
    assert(not ok and err:find("unknown message 't.Nope'", 1, true), err)
    ok, err = pcall(pb.decode, 't.codec_test_AllKinds')
    assert(not ok and err:find('bad argument #2', 1, true), err)
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

TEST_F(LuaPb, WrongTablesAreErrorsNamingTheFieldPath) {
  // `selfish` would send a plain recursive encoder round for ever; it must be reported as a cycle
  // and not merely as too deep. `deep` has no cycle but nests 65 children. Paths use Lua's
  // counting from 1 for lists, as in i32s[2], and the key itself for maps, as in leafById[5]. The
  // last part uses one leaf table three times: that is allowed, so only a table met again inside
  // itself may count as a cycle.
  Result r = Run(R"(
    local selfish = {}
    selfish.child = selfish
    local deep = {}
    for _ = 1, 65 do deep = {child = deep} end
    local cases = {
      {{nope = 1}, "field 'nope': t.codec_test_AllKinds has no such field"},
      {{leaf = {x = 's'}}, "field 'leaf.x': integer expected, got string"},
      {{i32s = {1, 'a'}}, "field 'i32s[2]': integer expected, got string"},
      {{leaves = {{}, {tag = 1}}}, "field 'leaves[2].tag': string expected, got integer"},
      {{leafById = {[5] = {y = 1}}}, "field 'leafById[5].y'"},
      {{byName = {k = 'v'}}, "field 'byName[k]': integer expected"},
      {{byName = {[1] = 2}}, "field 'byName[1]': string expected"},
      {{i32 = 1 << 31}, "field 'i32': integer 2147483648 out of range"},
      {{i32 = 1.5}, "field 'i32': number has no integer representation"},
      {{i64 = 2^63}, "field 'i64': number has no integer representation"},
      {{flag = 1}, "field 'flag': boolean expected, got integer"},
      {{f32 = '1'}, "field 'f32': number expected, got string"},
      {{leaf = 5}, "field 'leaf': table expected, got integer"},
      {{i32s = 5}, "field 'i32s': list expected"},
      {{i32s = {a = 1}}, "field 'i32s': list expected"},
      {{[1] = 5}, 'field names are strings'},
      {selfish, "field 'child': the table contains itself"},
      {deep, 'nested deeper than 64'},
    }
    for i, c in ipairs(cases) do
      local ok, err = pcall(pb.encode, 't.codec_test_AllKinds', c[1])
      assert(not ok, 'case ' .. i .. ' encoded')
      assert(err:find(c[2], 1, true), 'case ' .. i .. ': ' .. err)
    end
    -- shared tables that do not contain themselves are fine
    local leaf = {x = 1}
    assert(#pb.encode('t.codec_test_AllKinds', {leaf = leaf, leaves = {leaf, leaf}}) > 0)
    local ok, err = pcall(pb.encode, 't.codec_test_AllKinds', 'x')
    assert(not ok and err:find('table expected', 1, true), err)
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

TEST_F(LuaPb, LoadTakesTheSameFileAgainAndRefusesConflicts) {
  std::string errors;
  // Reuses the file name t.proto, which the fixture has already loaded with different content.
  std::string other = pb_test::CompileSchema("t.proto", "syntax = \"proto2\"; package t; message Other { optional int32 a = 1; }",
                                             &errors);
  ASSERT_FALSE(other.empty()) << errors;
  // Here the file name is new, but package and message together give t.codec_test_Leaf, a full
  // name the loaded schema already defines.
  std::string clash = pb_test::CompileSchema(
      "u.proto", "syntax = \"proto2\"; package t; message codec_test_Leaf { optional int32 a = 1; }", &errors);
  ASSERT_FALSE(clash.empty()) << errors;
  // protoc adds JSON names to proto3 files, which the loaded descriptor does not carry
  std::string proto3 = pb_test::CompileSchema(
      "p3.proto", "syntax = \"proto3\"; package p3; message M { int32 some_value = 1; optional string b = 2; }", &errors);
  ASSERT_FALSE(proto3.empty()) << errors;
  vm_.Global().Set("other", other);
  vm_.Global().Set("clash", clash);
  vm_.Global().Set("proto3", proto3);
  // The constructor has loaded `schema` already, so the first line is a repeat load and must still
  // return true. '\8\5' is field 1 with the value 5, and it is read under its schema name
  // some_value. After the refused loads, t.Other must remain unknown, which shows that a refused
  // file is not half added.
  Result r = Run(R"(
    assert(pb.load(schema) == true)
    assert(pb.load(proto3) and pb.load(proto3))
    local m = pb.decode('p3.M', '\8\5')
    assert(m.some_value == 5 and m.b == nil)
    local cases = {
      {other, 't.proto'},               -- the same file name with other content
      {clash, 'codec_test_Leaf'},       -- a name already defined by another file
      {'\255\255', 'not a FileDescriptorSet'},
    }
    for _, c in ipairs(cases) do
      local ok, err = pcall(pb.load, c[1])
      assert(not ok and err:find(c[2], 1, true), tostring(err))
    end
    -- the pool still works and the refused files added nothing
    assert(pb.decode('t.codec_test_Leaf', '\8\3').x == 3)
    assert(not pcall(pb.decode, 't.Other', ''))
  )");
  EXPECT_TRUE(r.ok()) << r.error();

  // every VM has its own pool
  Vm second;
  plat::lua::AddPbModules(second);
  Result s = second.Run("return pcall(require('pb').decode, 't.codec_test_Leaf', '')", "second.lua");
  ASSERT_TRUE(s.ok()) << s.error();
  bool ok = true;
  ASSERT_TRUE(s.values[0].To(ok));
  EXPECT_FALSE(ok);
}

// Decoded tables count against the scripts' memory cap: past it the decode fails as a script error.
TEST(LuaPbMemory, DecodeStopsAtTheMemoryCap) {
  // The cap is 4 MiB (4 << 20 bytes). The test builds its own VM because the fixture's VM is
  // created without this limit.
  Vm vm(plat::lua::VmOptions{4u << 20});
  plat::lua::AddPbModules(vm);
  vm.Global().Set("schema", TestSchema());
  // 200000 empty leaves in 400 KB: far more than 4 MiB as tables
  std::string many;
  // The bytes b2 01 are the tag 178, which is 22 << 3 | 2, and the third byte is a length of zero.
  // The explicit size 3 is needed because the string would otherwise end before that zero byte.
  for (int i = 0; i < 200000; ++i) many += std::string("\xb2\x01\x00", 3);
  vm.Global().Set("many", many);
  // pcall has to catch the memory error so that the script can go on. Dropping `many` and
  // collecting makes room again, and decoding a single empty leaf then proves that the VM and the
  // module still work after the failure.
  Result r = vm.Run(R"(
    local pb = require 'pb'
    pb.load(schema)
    local ok, err = pcall(pb.decode, 't.codec_test_AllKinds', many)
    assert(not ok and err:find('not enough memory', 1, true), tostring(err))
    many = nil
    collectgarbage()
    return #pb.decode('t.codec_test_AllKinds', '\178\1\0').leaves
  )",
                    "cap.lua");
  ASSERT_TRUE(r.ok()) << r.error();
  int64_t n = 0;
  ASSERT_TRUE(r.values[0].To(n));
  EXPECT_EQ(n, 1);
}

}  // namespace

namespace {

// "pb.io" reads schema bytes only through the host's loader, which sees every name as given.
TEST(LuaPbIo, ReadsSchemasThroughTheHostsLoaderOnly) {
  // A plain VM is used instead of the LuaPb fixture, so the schema can only have come in through
  // the loader.
  Vm vm;
  plat::lua::AddPbModules(vm);
  std::vector<std::string> asked;
  // The name is recorded before it is judged, so `asked` also lists the refused ones. An empty
  // optional reaches the script as nil, not as an error.
  plat::lua::AddPbIo(vm, [&asked](const std::string& name) -> std::optional<plat::Bytes> {
    asked.push_back(name);
    if (name != "Proto/t.pb") return std::nullopt;
    return plat::Bytes(TestSchema().begin(), TestSchema().end());
  });
  Result r = vm.Run(R"(
    local pb, io = require 'pb', require 'pb.io'
    assert(pb.load(io.read('Proto/t.pb')))
    assert(pb.decode('t.codec_test_Leaf', '\8\5').x == 5)
    assert(io.read('missing.pb') == nil and io.read('/etc/hostname') == nil)
    assert(require('pb.io') == io)
  )",
                    "io.lua");
  EXPECT_TRUE(r.ok()) << r.error();
  // Exactly three requests in the script's order: the path with a leading slash arrives unchanged,
  // and the second require of 'pb.io' does not go to the loader.
  EXPECT_EQ(asked, (std::vector<std::string>{"Proto/t.pb", "missing.pb", "/etc/hostname"}));

  // without a loader the module is not there
  Vm bare;
  plat::lua::AddPbModules(bare);
  EXPECT_FALSE(bare.Run("require 'pb.io'", "bare.lua").ok());
}

}  // namespace
