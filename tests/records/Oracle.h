#pragma once
// libprotobuf as the oracle of the records: the .proto that our writer emits for every record is
// compiled by protoc, loaded into dynamic messages, filled through reflection and compared.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/proto/Record.h"
#include "platform/proto/Schema.h"

namespace records_test {

// Bytes as spaced hex ("0a 01 70"), to read the byte runs of an encoding field by field.
std::string SpacedHex(const plat::Bytes& bytes);

// Every record type of the registry, after the registration calls of every library with records.
std::vector<const plat::proto::RecordInfo*> AllRegistered();

class Oracle {
 public:
  // The schema of every registered record, compiled once per test program.
  static Oracle& Get();

  // protoc's outcome for the schema text: exit status and what it wrote to stderr.
  int protocStatus = -1;
  std::string protocErrors;
  std::string schemaText;

  const google::protobuf::FileDescriptor* file() const { return file_; }
  const google::protobuf::Descriptor* Find(const plat::proto::RecordInfo& info) const;
  std::unique_ptr<google::protobuf::Message> New(const plat::proto::RecordInfo& info);

  // A message of the record's type with every field set, each scalar to a value of its own
  // (never the default), two elements per list near the top and one deeper down.
  std::unique_ptr<google::protobuf::Message> Filled(const plat::proto::RecordInfo& info);
  // libprotobuf's bytes for a message (fields in number order, lists unpacked).
  static plat::Bytes Serialize(const google::protobuf::Message& m);
  // The names of the top-level fields whose values differ between two encodings of one record type.
  std::set<std::string> DifferingFields(const plat::proto::RecordInfo& info, const plat::Bytes& a, const plat::Bytes& b);

 private:
  Oracle();
  void Fill(google::protobuf::Message& m, int depth);

  google::protobuf::DescriptorPool pool_;
  google::protobuf::DynamicMessageFactory factory_{&pool_};
  const google::protobuf::FileDescriptor* file_ = nullptr;
  int64_t counter_ = 0;
};

// The parts one after the other.
plat::Bytes Join(std::initializer_list<plat::Bytes> parts);
// The ten-byte varint of a negative 32-bit value -1.
inline const plat::Bytes kMinusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

// The record's encoding is exactly golden, libprotobuf parses it and writes the same bytes back,
// and our decoder reads it back into an equal record (gtest expectations).
void ExpectGolden(const plat::proto::Record& record, const plat::Bytes& golden);

}  // namespace records_test
