#pragma once
// What a .cpp that defines records includes: the field walking behind every record and the lines
// that define them.
//
//   #include "platform/proto/RecordDefinitions.h"
//   #include "records/Store.h"
//
//   NIMBLY_RECORD_IMPL(StoreBuyItemReq);
//   NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<StoreBuyItemResp>);   // template instances
//
//   namespace records {
//   NIMBLY_RECORD_UNIT(StoreRecords);   // this file's records, for the library's registration call
//   }
//
// Each NIMBLY_RECORD_IMPL line defines the record's schema and lists the record in this file's
// unit; NIMBLY_RECORD_UNIT(Name), once at the end of the file, defines the function Name() that
// answers the unit, and the library's registration call (plat::proto::RegisterRecordTypes, see
// Registry.h) names every unit of the library. Records of files whose unit no registration call
// names (tests, benchmarks) stay out of the registry.
#include "platform/proto/Registry.h"
#include "platform/proto/detail/RecordImpl.h"

namespace plat::proto::detail {

// Puts itself at the head of its file's unit.
struct UnitLink {
  UnitLink(const RecordUnitEntry*& head, const RecordInfo& (*schema)()) : entry{schema, head} { head = &entry; }
  RecordUnitEntry entry;
};

}  // namespace plat::proto::detail

namespace {
// The record types listed by this file's NIMBLY_RECORD_IMPL lines.
[[maybe_unused]] constinit const ::plat::proto::RecordUnitEntry* nimblyRecordUnitHead = nullptr;
}  // namespace

#define NIMBLY_PROTO_CAT_(a, b) a##b
#define NIMBLY_PROTO_CAT(a, b) NIMBLY_PROTO_CAT_(a, b)

// One line per record in a .cpp: defines the record's schema and generic operations.
#define NIMBLY_RECORD_IMPL(...)                                                                 \
  const ::plat::proto::RecordInfo& __VA_ARGS__::Schema() { return ::plat::proto::SchemaOf<__VA_ARGS__>(); } \
  static ::plat::proto::detail::UnitLink NIMBLY_PROTO_CAT(nimblyRecordUnitLink_, __COUNTER__)( \
      nimblyRecordUnitHead, &__VA_ARGS__::Schema)

// One line per template record instance in a .cpp.
#define NIMBLY_TEMPLATE_RECORD_IMPL(...)                                                         \
  template const ::plat::proto::RecordInfo& ::plat::proto::SchemaOf<__VA_ARGS__>();            \
  static ::plat::proto::detail::UnitLink NIMBLY_PROTO_CAT(nimblyRecordUnitLink_, __COUNTER__)( \
      nimblyRecordUnitHead, &::plat::proto::SchemaOf<__VA_ARGS__>)

// Once at the end of a .cpp with NIMBLY_RECORD_IMPL lines: the function Name() answering them.
#define NIMBLY_RECORD_UNIT(Name) \
  const ::plat::proto::RecordUnitEntry* Name() { return nimblyRecordUnitHead; } \
  static_assert(true)
