// Cross-check against libprotobuf: the schema our writer emits is compiled by protoc and loaded
// into libprotobuf's dynamic messages; libprotobuf then encodes the same content, and each side
// reads the other's bytes.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "TestRecords.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordDefinitions.h"

namespace codec_test {

// Fields whose names differ only in case, and one that already holds the numbered name.
struct CaseTwins : plat::proto::Record {
  // Lower-cased, bossId, bossID and BOSSID all become "bossid", while bossid_6 occupies the name
  // that field 6 would get first.
  NIMBLY_RECORD(CaseTwins);
  std::string bossId;
  int32_t level = 0;
  std::string bossID;
  std::string bossid_6;
  std::string BOSSID;
  static constexpr auto kFields = Fields(PBF(2, bossId), PBF(3, level), PBF(6, bossID), PBF(7, bossid_6), PBF(9, BOSSID));
};

}  // namespace codec_test

NIMBLY_RECORD_IMPL(codec_test::CaseTwins);

namespace {

namespace gp = google::protobuf;
using namespace codec_test;
using plat::proto::Decode;
using plat::proto::DecodeAs;
using plat::proto::Diff;
using plat::proto::Dump;
using plat::proto::Encode;

// Gathers the errors of building a schema, one line each, so that a failed expectation can print
// them all.
class PoolErrors : public gp::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& file, const std::string& element, const gp::Message*, ErrorLocation,
                const std::string& message) override {
    text += file + " " + element + ": " + message + "\n";
  }
  std::string text;
};

// A file that cannot be opened reads as an empty string, with no error raised. Callers have to
// notice the failure by other means.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The schema text compiled by protoc into its descriptor.
gp::FileDescriptorProto ParseSchema(const std::string& proto) {
  // An array and not a pointer to a literal, because mkdtemp writes the name it picks over the X
  // characters. The returned pointer refers to this same array.
  char dirTemplate[] = "/tmp/nimbly-proto-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  EXPECT_TRUE(dir);
  // ASSERT macros need a function returning void, so the check above only records the failure and
  // this line does the leaving.
  if (!dir) return {};
  std::string d = dir;
  // The temporary stream closes at the end of the statement, which puts the whole text on disk
  // before protoc starts.
  std::ofstream(d + "/records.proto") << proto;
  std::string cmd = std::string("'") + NIMBLY_PROTOC + "' --proto_path='" + d + "' --descriptor_set_out='" + d +
                    "/records.pb' '" + d + "/records.proto' 2>'" + d + "/errors.txt'";
  int status = std::system(cmd.c_str());
  // Both outputs are read before the files are removed, and the files go before rmdir, which
  // accepts only an empty directory.
  std::string errors = ReadAll(d + "/errors.txt");
  gp::FileDescriptorSet set;
  bool parsed = set.ParseFromString(ReadAll(d + "/records.pb"));
  for (const char* f : {"/records.proto", "/records.pb", "/errors.txt"}) unlink((d + f).c_str());
  rmdir(d.c_str());
  EXPECT_EQ(status, 0) << errors << proto;
  // The count matters as much as the parse: if protoc wrote nothing, the empty input still parses,
  // as a set with no files.
  EXPECT_TRUE(parsed && set.file_size() == 1) << errors;
  // After a failure the caller gets an empty file descriptor and goes on; the recorded
  // expectations have already failed the test.
  return set.file_size() == 1 ? set.file(0) : gp::FileDescriptorProto();
}

// One schema compiled into libprotobuf's dynamic messages.
class Oracle {
 public:
  // A schema that libprotobuf refuses leaves file_ null and fails the test with the collected
  // errors. The messages are later found by their full name, package first, or by the bare name if
  // the file has no package.
  explicit Oracle(const gp::FileDescriptorProto& file) {
    PoolErrors errors;
    file_ = pool_.BuildFileCollectingErrors(file, &errors);
    EXPECT_TRUE(file_) << errors.text;
    if (!file.package().empty()) prefix_ = file.package() + ".";
  }
  // Creates an empty message for a record type; the caller owns it but must drop it before this
  // object goes, since the factory has to outlive its messages. A type the schema does not contain
  // throws, which ends the test instead of handing out null.
  std::unique_ptr<gp::Message> New(const plat::proto::RecordInfo& info) {
    const gp::Descriptor* d = pool_.FindMessageTypeByName(prefix_ + plat::proto::ProtoMessageName(info));
    if (!d) throw std::runtime_error("no message for " + info.name);
    return std::unique_ptr<gp::Message>(factory_.GetPrototype(d)->New());
  }
  // libprotobuf's bytes, map entries in key order as ours are.
  static plat::Bytes Serialize(const gp::Message& m) {
    std::string out;
    {
      // The inner scope is needed: the coded stream gives back its unused buffer space when
      // destroyed, and only then does out have its true length.
      gp::io::StringOutputStream stream(&out);
      gp::io::CodedOutputStream coded(&stream);
      // Without this the order of map entries is unspecified, and comparing bytes would fail at
      // random.
      coded.SetSerializationDeterministic(true);
      EXPECT_TRUE(m.SerializeToCodedStream(&coded));
    }
    return plat::Bytes(out.begin(), out.end());
  }

 private:
  // Declared before factory_, which is built on the pool's address and must be destroyed before
  // it.
  gp::DescriptorPool pool_;
  gp::DynamicMessageFactory factory_{&pool_};
  const gp::FileDescriptor* file_ = nullptr;
  std::string prefix_;
};

// Starting points of the schema. Records reached through their fields are added by the writer, so
// Leaf needs no entry. A record type given to CrossCheck must be listed here or be reachable this
// way.
std::vector<const plat::proto::RecordInfo*> Roots() {
  return {&AllKinds::Schema(), &FlockData::Schema(), &Defaulted::Schema(), &LightmapInfos::Schema(), &ParamBoxData::Schema(),
          &PlayerBrief::Schema(), &NimblyObjPackage<AllKinds>::Schema(), &NimblyObjPackage<LuaResp>::Schema()};
}

// Copies by range, so zero bytes inside the data are kept.
std::string AsString(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

// Our bytes for a record equal libprotobuf's for the same content, and each side reads the other.
void CrossCheck(Oracle& oracle, const plat::proto::Record& record) {
  // Names the record type in failures, since one test calls this for many records. An ASSERT below
  // leaves only this function; the calling test carries on with its next record.
  SCOPED_TRACE(record.TypeName());
  const plat::Bytes ours = Encode(record);

  // libprotobuf builds the message from the text dump and encodes it itself
  std::unique_ptr<gp::Message> theirs = oracle.New(record.Info());
  // Relies on the dump being valid protobuf text format under the schema's field names, so a fault
  // in the dump shows up here as well.
  std::string text = Dump(record);
  ASSERT_TRUE(gp::TextFormat::ParseFromString(text, theirs.get())) << text;
  EXPECT_TRUE(theirs->IsInitialized()) << theirs->InitializationErrorString();  // every required field present
  const plat::Bytes theirBytes = Oracle::Serialize(*theirs);
  EXPECT_EQ(ours, theirBytes) << text;

  // libprotobuf reads our bytes as the same message (required fields checked)
  std::unique_ptr<gp::Message> parsed = oracle.New(record.Info());
  // ParseFromString also fails when a required field is absent, so required fields must be on the
  // wire even while they hold their constructor value.
  ASSERT_TRUE(parsed->ParseFromString(AsString(ours)));
  std::string report;
  gp::util::MessageDifferencer differ;
  differ.ReportDifferencesToString(&report);
  EXPECT_TRUE(differ.Compare(*theirs, *parsed)) << report;

  // we read libprotobuf's bytes back equal
  std::string error;
  // Decodes by schema alone, since the record's C++ type is not known here.
  auto back = DecodeAs(record.Info(), theirBytes.data(), theirBytes.size(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(Diff(record, *back), "");
}

// The fixture is built anew for each test, so protoc runs once per test. schema_ is declared
// before oracle_ because the oracle's construction reads it.
class LibprotobufOracle : public ::testing::Test {
 protected:
  LibprotobufOracle() : schema_(plat::proto::ProtoSchemaText(Roots(), "nimbly")), oracle_(ParseSchema(schema_)) {}
  std::string schema_;
  Oracle oracle_;
};

TEST_F(LibprotobufOracle, EveryFieldKindEncodesAndDecodesAlike) {
  CrossCheck(oracle_, AllKinds());
  CrossCheck(oracle_, *FilledAllKinds(3));

  // list elements whose lengths take one, two and three bytes, in changing order
  AllKinds sizes;
  // A length takes one byte up to 127, two up to 16383 and three from 16384. The record around the
  // text is a few bytes longer than the text, so the two lengths change size at different values
  // of n. The jumps up and down would reveal a size carried over from one element to the next.
  for (size_t n : {0, 200, 3, 20000, 127, 125, 126, 16384, 5}) {
    auto leaf = std::make_shared<Leaf>();
    leaf->tag.assign(n, 'q');
    sizes.leaves.push_back(leaf);
    // The same content held by value, and below as a map's list, so three ways of writing lists
    // meet the same lengths.
    sizes.leafValues.push_back(*leaf);
  }
  sizes.listByName["a"] = sizes.leafValues;
  CrossCheck(oracle_, sizes);

  CrossCheck(oracle_, FlockData());
  FlockData flock;
  flock.posX = -1.5f;
  flock.typeId = 3;
  flock.warriorId = {"a", "b"};
  CrossCheck(oracle_, flock);

  LightmapInfos lm;
  auto info = std::make_shared<LightmapInfo>();
  info->nameFromRoot = "root/child";
  info->index = 2;
  info->scaleOffsetW = 0.25f;
  lm.dict["scene_lm2"] = {info, std::make_shared<LightmapInfo>()};
  // An empty list is still an entry of the map: the key has to reach the other side with nothing
  // in it.
  lm.dict["empty"] = {};
  CrossCheck(oracle_, lm);

  ParamBoxData box;
  box.type = 2;
  box.param = {90, 0, 5.5f};
  CrossCheck(oracle_, box);

  PlayerBrief brief;
  CrossCheck(oracle_, brief);
  // Set but empty differs from unset, which the call above covers: an optional text has to be
  // written even when it has no characters.
  brief.legion = "";
  brief.rank = -4;
  CrossCheck(oracle_, brief);

  NimblyObjPackage<AllKinds> pkg;
  // First with no obj at all, then with a filled one.
  CrossCheck(oracle_, pkg);
  pkg.obj = FilledAllKinds(1);
  pkg.teamFightSum = 1234.5f;
  pkg.taskContents = {std::make_shared<Leaf>()};
  CrossCheck(oracle_, pkg);

  NimblyObjPackage<LuaResp> lua;
  lua.obj = std::make_shared<LuaResp>();
  lua.obj->base64Val = "AAEC";
  CrossCheck(oracle_, lua);
}

// A message set field by field through libprotobuf's reflection, with no help from our text.
TEST_F(LibprotobufOracle, MessageBuiltByReflectionDecodesToTheSameRecord) {
  std::unique_ptr<gp::Message> m = oracle_.New(AllKinds::Schema());
  const gp::Descriptor* d = m->GetDescriptor();
  const gp::Reflection* r = m->GetReflection();
  // Finds a field by its schema name. A wrong name is reported here, but the null is still passed
  // on to the setter.
  auto f = [d](const char* name) {
    const gp::FieldDescriptor* fd = d->FindFieldByName(name);
    EXPECT_TRUE(fd) << name;
    return fd;
  };
  r->SetInt32(m.get(), f("i32"), -7);
  r->SetInt64(m.get(), f("i64"), 1LL << 50);
  r->SetBool(m.get(), f("flag"), true);
  r->SetFloat(m.get(), f("f32"), 0.1f);
  r->SetDouble(m.get(), f("f64"), -2.75);
  r->SetString(m.get(), f("text"), "文字");
  // The length is given because the first byte is zero, where a plain C string would end.
  r->SetString(m.get(), f("bytes"), std::string("\0\xff", 2));
  // Enums are int32 in the schema, so the number is set directly; 7 is Tone::High and, further
  // down, -2 is Tone::Low.
  r->SetInt32(m.get(), f("tone"), 7);
  gp::Message* leafValue = r->MutableMessage(m.get(), f("leafValue"));
  leafValue->GetReflection()->SetInt32(leafValue, leafValue->GetDescriptor()->FindFieldByName("x"), 3);
  leafValue->GetReflection()->SetString(leafValue, leafValue->GetDescriptor()->FindFieldByName("tag"), "v");
  r->AddInt32(m.get(), f("i32s"), -1);
  r->AddInt32(m.get(), f("i32s"), 2);
  r->AddString(m.get(), f("texts"), "");
  r->AddInt32(m.get(), f("tones"), -2);
  // Reflection shows a map as a repeated field of entry messages with the fields key and value.
  gp::Message* entry = r->AddMessage(m.get(), f("byName"));
  entry->GetReflection()->SetString(entry, entry->GetDescriptor()->FindFieldByName("key"), "k");
  entry->GetReflection()->SetInt32(entry, entry->GetDescriptor()->FindFieldByName("value"), 9);
  r->SetInt32(m.get(), f("far"), 300);
  // Guards the setup: each required field, including those in leafValue, must have been set above,
  // or serializing would fail.
  ASSERT_TRUE(m->IsInitialized()) << m->InitializationErrorString();

  AllKinds expected;
  expected.i32 = -7;
  expected.i64 = 1LL << 50;
  expected.flag = true;
  expected.f32 = 0.1f;
  expected.f64 = -2.75;
  expected.text = "文字";
  expected.bytes = {0, 0xff};
  expected.tone = Tone::High;
  expected.leafValue.x = 3;
  expected.leafValue.tag = "v";
  expected.i32s = {-1, 2};
  expected.texts = {""};
  expected.tones = {Tone::Low};
  expected.byName = {{"k", 9}};
  expected.far = 300;

  plat::Bytes theirs = Oracle::Serialize(*m);
  auto ours = Decode<AllKinds>(theirs);
  ASSERT_TRUE(ours);
  EXPECT_EQ(Diff(expected, *ours), "");
  // Equal bytes also show that both sides write by field number, whatever the order in which the
  // members were set.
  EXPECT_EQ(Encode(expected), theirs);
}

// libprotobuf writes the lists packed under a schema that asks for it; we read them all the same.
TEST_F(LibprotobufOracle, PackedListsFromLibprotobufAreRead) {
  gp::FileDescriptorProto file = ParseSchema(schema_);
  int packed = 0;
  for (auto& message : *file.mutable_message_type()) {
    for (auto& field : *message.mutable_field()) {
      // Only numeric lists can be packed. Maps are repeated messages underneath, so the message
      // test leaves them out too.
      if (field.label() == gp::FieldDescriptorProto::LABEL_REPEATED &&
          field.type() != gp::FieldDescriptorProto::TYPE_MESSAGE &&
          field.type() != gp::FieldDescriptorProto::TYPE_STRING && field.type() != gp::FieldDescriptorProto::TYPE_BYTES) {
        field.mutable_options()->set_packed(true);
        ++packed;
      }
    }
  }
  // Guards against a loop that matches nothing, which would turn the test into a repeat of the
  // unpacked case.
  EXPECT_GE(packed, 7);
  // A second oracle with its own pool, since the fixture's pool already holds these message names
  // with unpacked lists.
  Oracle packedOracle(file);
  auto record = FilledAllKinds(2);
  std::unique_ptr<gp::Message> m = packedOracle.New(AllKinds::Schema());
  // Packing changes the bytes, not the text format, so the usual dump can fill this message.
  ASSERT_TRUE(gp::TextFormat::ParseFromString(Dump(*record), m.get()));
  plat::Bytes theirs = Oracle::Serialize(*m);
  EXPECT_NE(theirs, Encode(*record));  // really packed
  auto back = Decode<AllKinds>(theirs);
  ASSERT_TRUE(back);
  EXPECT_EQ(Diff(*record, *back), "");
}

// A newer sender's fields, of every wire type, are skipped.
TEST_F(LibprotobufOracle, FieldsOfANewerSchemaAreSkipped) {
  gp::FileDescriptorProto file = ParseSchema(schema_);
  // Points into file, so the fields added below become part of the schema that the new oracle is
  // built from.
  gp::DescriptorProto* leaf = nullptr;
  for (auto& message : *file.mutable_message_type())
    if (message.name() == plat::proto::ProtoMessageName(Leaf::Schema())) leaf = &message;
  ASSERT_TRUE(leaf);
  struct Extra {
    const char* name;
    int number;
    gp::FieldDescriptorProto::Type type;
    gp::FieldDescriptorProto::Label label;
  };
  // The types cover each way a value's size is found: a string by its length, fixed64 as eight
  // bytes, a float as four, sint64 as a varint. Number 99 also makes the field's key two bytes
  // long (99 * 8 = 792, above 127), and the repeated field has to be skipped once per element.
  for (const Extra& e : {Extra{"later", 3, gp::FieldDescriptorProto::TYPE_STRING, gp::FieldDescriptorProto::LABEL_OPTIONAL},
                         Extra{"stamp", 4, gp::FieldDescriptorProto::TYPE_FIXED64, gp::FieldDescriptorProto::LABEL_OPTIONAL},
                         Extra{"ratio", 5, gp::FieldDescriptorProto::TYPE_FLOAT, gp::FieldDescriptorProto::LABEL_OPTIONAL},
                         Extra{"counts", 99, gp::FieldDescriptorProto::TYPE_SINT64, gp::FieldDescriptorProto::LABEL_REPEATED}}) {
    gp::FieldDescriptorProto* f = leaf->add_field();
    f->set_name(e.name);
    f->set_number(e.number);
    f->set_type(e.type);
    f->set_label(e.label);
  }
  Oracle newer(file);
  std::unique_ptr<gp::Message> m = newer.New(Leaf::Schema());
  ASSERT_TRUE(gp::TextFormat::ParseFromString(
      "x: 12 tag: \"t\" later: \"new\" stamp: 77 ratio: 0.5 counts: [-1, 2, 3]", m.get()));
  auto back = Decode<Leaf>(Oracle::Serialize(*m));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 12);
  EXPECT_EQ(back->tag, "t");
}

// An absent required field reads as the record's constructor value on both sides.
TEST_F(LibprotobufOracle, ConstructorValuesAreTheSchemaDefaults) {
  for (const plat::proto::RecordInfo* info : {&Defaulted::Schema(), &FlockData::Schema()}) {
    SCOPED_TRACE(info->name);
    std::unique_ptr<gp::Message> empty = oracle_.New(*info);
    // The partial parse accepts the missing required fields; reading them afterwards gives the
    // schema's defaults.
    ASSERT_TRUE(empty->ParsePartialFromString(""));
    std::unique_ptr<gp::Message> fresh = oracle_.New(*info);
    // A new record's bytes carry the constructor values explicitly, so any default that the schema
    // states wrongly differs from them below.
    plat::Bytes ours = Encode(*info->create());
    ASSERT_TRUE(fresh->ParsePartialFromArray(ours.data(), static_cast<int>(ours.size())));
    const gp::Descriptor* d = fresh->GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
      const gp::FieldDescriptor* f = d->field(i);
      // Only required single fields are compared: lists have no default, and an optional field's
      // absence is a value of its own.
      if (f->is_repeated() || !f->is_required()) continue;
      SCOPED_TRACE(f->name());
      std::string a, b;
      // The index -1 is what the printer expects for a field that is not repeated.
      gp::TextFormat::PrintFieldValueToString(*empty, f, -1, &a);
      gp::TextFormat::PrintFieldValueToString(*fresh, f, -1, &b);
      EXPECT_EQ(a, b);
    }
  }
  // The default is escaped for the schema text: quotes and the backslash get a backslash, and the
  // newline becomes octal 012. A zero needs no default clause because proto2 already reads a
  // missing number as 0, and createCnt needs one for its 8.
  EXPECT_NE(schema_.find("required string text = 6 [default = \"say \\\"hi\\\"\\012\\\\\"];"), std::string::npos)
      << schema_;
  EXPECT_NE(schema_.find("required int32 zero = 9;"), std::string::npos);
  EXPECT_NE(schema_.find("optional int32 optI32 = 10;"), std::string::npos);
  EXPECT_NE(schema_.find("required int32 createCnt = 6 [default = 8];"), std::string::npos);
}

// protoc's C++ accessors are lower-cased: of fields that differ only in case, the lower number
// keeps its name and each other takes "<name>_<number>", with "_" added while that is taken too.
TEST(ProtoSchema, NamesThatDifferOnlyInCaseTakeTheirNumber) {
  // bossId has the lowest number and keeps its name. bossID would become bossID_6, but that equals
  // field 7's bossid_6 when lower-cased, so it gets one more "_". BOSSID_9 is free at once.
  const auto& info = codec_test::CaseTwins::Schema();
  EXPECT_EQ(plat::proto::ProtoFieldNames(info),
            (std::vector<std::string>{"bossId", "level", "bossID_6_", "bossid_6", "BOSSID_9"}));
  const std::string text = plat::proto::ProtoSchemaText({&info});
  EXPECT_NE(text.find("  required string bossId = 2;\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  required string bossID_6_ = 6;\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  required string BOSSID_9 = 9;\n"), std::string::npos) << text;
  // the record keeps its names, and the bytes carry numbers only
  codec_test::CaseTwins twins;
  twins.bossID = "tiger";
  auto back = plat::proto::Decode<codec_test::CaseTwins>(plat::proto::Encode(twins));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bossID, "tiger");
  // Looked up by number, the schema still gives the record's own name. The std::string makes this
  // a comparison of text, not of pointers.
  EXPECT_EQ(info.FindField(6)->name, std::string("bossID"));
}

TEST(ProtoSchema, ListValuedMapsGetAWrapperMessage) {
  // A protobuf map value cannot be repeated, so the list moves into a nested message named after
  // the field, here dictList. The comparison is of the whole text, so it also fixes the order: the
  // given root first, then the record its field leads to.
  EXPECT_EQ(plat::proto::ProtoSchemaText({&LightmapInfos::Schema()}),
            "syntax = \"proto2\";\n"
            "\n"
            "message codec_test_LightmapInfos {\n"
            "  message dictList {\n"
            "    repeated codec_test_LightmapInfo list = 1;\n"
            "  }\n"
            "  map<string, dictList> dict = 1;\n"
            "}\n"
            "\n"
            "message codec_test_LightmapInfo {\n"
            "  required string nameFromRoot = 1;\n"
            "  required int32 index = 2;\n"
            "  required float scaleOffsetX = 3;\n"
            "  required float scaleOffsetY = 4;\n"
            "  required float scaleOffsetZ = 5;\n"
            "  required float scaleOffsetW = 6;\n"
            "}\n");
}

}  // namespace
