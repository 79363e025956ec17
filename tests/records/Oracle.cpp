/*
 * Sets our record encoder against libprotobuf's. The first Oracle::Get writes the registered
 * records' schema to a temporary folder, has protoc compile it and loads the result into pool_; a
 * failure leaves file() null, so tests check that first. New, Filled and DifferingFields then
 * build dynamic messages by looking a record's message up in that pool. ExpectGolden runs one
 * record through both encoders and our decoder. The single instance also shares counter_, so the
 * values Filled gives depend on the calls made before it.
 */
#include "Oracle.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "net/RecordTypes.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Registry.h"
#include "records/Schemas.h"
#include "resources/RecordTypes.h"

namespace records_test {

namespace gp = google::protobuf;

namespace {

// Goes into the schema text and again into the look-up in Find; the two must agree or no message
// is found.
constexpr const char* kPackage = "nimbly";

// A file that can't be opened reads as an empty string, not as an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string SpacedHex(const plat::Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    if (!s.empty()) s += ' ';
    s += kDigits[b >> 4];
    s += kDigits[b & 15];
  }
  return s;
}

// The three registrations run again on each call (the Oracle constructor and a golden test both
// come here), so they must bear being repeated.
std::vector<const plat::proto::RecordInfo*> AllRegistered() {
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  return plat::proto::RecordRegistry::Process().All();
}

Oracle& Oracle::Get() {
  // Built on first use. If the constructor throws, the static stays unset and the next call tries
  // again.
  static Oracle oracle;
  return oracle;
}

Oracle::Oracle() {
  schemaText = plat::proto::ProtoSchemaText(AllRegistered(), kPackage);
  // mkdtemp writes the final name over the X's, so this must be a writable array, not a pointer to
  // a literal.
  char dirTemplate[] = "/tmp/nimbly-records-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (!dir) throw std::runtime_error("no temporary folder");
  const std::string d = dir;
  // The unnamed stream closes at the end of this statement, so the text is on disk before protoc
  // starts.
  std::ofstream(d + "/records.proto") << schemaText;
  const std::string cmd = std::string("'") + NIMBLY_PROTOC + "' --proto_path='" + d + "' --descriptor_set_out='" + d +
                          "/records.pb' '" + d + "/records.proto' 2>'" + d + "/errors.txt'";
  protocStatus = std::system(cmd.c_str());
  protocErrors = ReadAll(d + "/errors.txt");
  gp::FileDescriptorSet set;
  const bool parsed = set.ParseFromString(ReadAll(d + "/records.pb"));
  // rmdir removes just an empty folder, so the files go first; unlinking one that protoc never
  // wrote does no harm.
  for (const char* f : {"/records.proto", "/records.pb", "/errors.txt"}) unlink((d + f).c_str());
  rmdir(d.c_str());
  // The count matters: without records.pb the empty string still parses, as a set of no files.
  // BuildFile itself returns null for a schema it rejects.
  if (protocStatus == 0 && parsed && set.file_size() == 1) file_ = pool_.BuildFile(set.file(0));
}

const gp::Descriptor* Oracle::Find(const plat::proto::RecordInfo& info) const {
  return pool_.FindMessageTypeByName(std::string(kPackage) + "." + plat::proto::ProtoMessageName(info));
}

// The caller owns the message, but its type belongs to factory_, so it must not outlive the
// Oracle.
std::unique_ptr<gp::Message> Oracle::New(const plat::proto::RecordInfo& info) {
  const gp::Descriptor* d = Find(info);
  if (!d) throw std::runtime_error("no message for " + info.name);
  return std::unique_ptr<gp::Message>(factory_.GetPrototype(d)->New());
}

std::unique_ptr<gp::Message> Oracle::Filled(const plat::proto::RecordInfo& info) {
  auto m = New(info);
  Fill(*m, 0);
  return m;
}

// Recurses into nested messages with no depth limit, so a record type must not contain itself.
void Oracle::Fill(gp::Message& m, int depth) {
  const gp::Reflection* r = m.GetReflection();
  const gp::Descriptor* d = m.GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    // Two elements at depths 0 and 1, then one, so that nested lists don't double the message at
    // each level.
    const int count = f->is_repeated() ? (depth < 2 ? 2 : 1) : 1;
    for (int k = 0; k < count; ++k) {
      // Counts from 1, so no number is 0: n = 1, 2, 3 give 1, 2, -3.
      const int64_t n = ++counter_;
      // Alternate signs so that negative numbers (ten-byte varints) are covered too.
      const int64_t signedN = (n % 3 == 0) ? -n : n;
      switch (f->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_INT32: {
          const auto v = static_cast<int32_t>(signedN);
          f->is_repeated() ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
          break;
        }
        case gp::FieldDescriptor::CPPTYPE_INT64: {
          // The factor is above the int32 maximum, so even n = 1 shows up a value cut to 32 bits.
          const int64_t v = signedN * 4000000007LL;
          f->is_repeated() ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
          break;
        }
        case gp::FieldDescriptor::CPPTYPE_BOOL:
          // A two-element list gets true and false; a single field gets true, as false is the
          // default.
          f->is_repeated() ? r->AddBool(&m, f, k == 0) : r->SetBool(&m, f, true);
          break;
        case gp::FieldDescriptor::CPPTYPE_FLOAT: {
          const float v = static_cast<float>(signedN) + 0.5f;
          f->is_repeated() ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
          break;
        }
        case gp::FieldDescriptor::CPPTYPE_DOUBLE: {
          const double v = static_cast<double>(signedN) + 0.25;
          f->is_repeated() ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
          break;
        }
        case gp::FieldDescriptor::CPPTYPE_STRING: {
          // Odd n appends a three-byte character, so byte lengths and character counts differ.
          const std::string v = std::string(f->name()) + "-" + std::to_string(n) + (n % 2 ? "\xe5\x90\x8d" : "");
          f->is_repeated() ? r->AddString(&m, f, v) : r->SetString(&m, f, v);
          break;
        }
        case gp::FieldDescriptor::CPPTYPE_MESSAGE:
          Fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1);
          break;
        case gp::FieldDescriptor::CPPTYPE_ENUM:
        case gp::FieldDescriptor::CPPTYPE_UINT32:
        case gp::FieldDescriptor::CPPTYPE_UINT64:
          // Throws instead of skipping, so a new kind of field can't go unfilled unnoticed.
          throw std::runtime_error("the records declare no such field: " + f->full_name());
      }
    }
  }
}

plat::Bytes Oracle::Serialize(const gp::Message& m) {
  std::string out;
  {
    // The inner block destroys the coded stream before out is read: its destructor gives back the
    // unused part of the buffer.
    gp::io::StringOutputStream stream(&out);
    gp::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    m.SerializeToCodedStream(&coded);
  }
  return plat::Bytes(out.begin(), out.end());
}

std::set<std::string> Oracle::DifferingFields(const plat::proto::RecordInfo& info, const plat::Bytes& a,
                                              const plat::Bytes& b) {
  auto ma = New(info);
  auto mb = New(info);
  // Partial parsing accepts an encoding that lacks required fields.
  ma->ParsePartialFromArray(a.data(), static_cast<int>(a.size()));
  mb->ParsePartialFromArray(b.data(), static_cast<int>(b.size()));
  std::set<std::string> out;
  const gp::Descriptor* d = ma->GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    gp::util::MessageDifferencer diff;
    // Comparing one field at a time pins a difference to a name.
    std::vector<const gp::FieldDescriptor*> only{f};
    if (diff.CompareWithFields(*ma, *mb, only, only)) continue;
    // the record's own name (the schema's may carry a number, see ProtoFieldNames)
    const plat::proto::FieldInfo* own = info.FindField(f->number());
    out.insert(own ? std::string(own->name) : f->name());
  }
  return out;
}

plat::Bytes Join(std::initializer_list<plat::Bytes> parts) {
  plat::Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The ASSERTs return from this function alone; the calling test runs on. ParseFromArray, unlike
// the partial parse above, also fails when a required field is missing.
void ExpectGolden(const plat::proto::Record& record, const plat::Bytes& golden) {
  SCOPED_TRACE(record.TypeName());
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  const plat::Bytes ours = plat::proto::Encode(record);
  EXPECT_EQ(ours, golden);
  auto message = oracle.New(record.Info());
  ASSERT_TRUE(message->ParseFromArray(ours.data(), static_cast<int>(ours.size())))
      << message->InitializationErrorString();
  EXPECT_EQ(Oracle::Serialize(*message), ours);
  std::string error;
  auto back = plat::proto::DecodeAs(record.Info(), ours.data(), ours.size(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(plat::proto::Diff(*back, record), "");
}

}  // namespace records_test
