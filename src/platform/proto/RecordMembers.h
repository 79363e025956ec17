#pragma once
// Members that hold records (std::shared_ptr<R>, R itself, and lists of either, nullable or not)
// are handled by one implementation for all record types, in RecordMembers.cpp. Each record type
// contributes only the few small functions below, which know the C++ type of the holder.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/proto/Schema.h"

namespace plat::proto {

// How a member holds one record.
struct RecordHolder {
  const RecordInfo& (*schema)();
  bool nullable;                              // std::shared_ptr: may be null
  const Record* (*get)(const void* holder);   // null when the pointer is null
  Record* (*make)(void* holder);              // the record, created fresh when null
  void (*reset)(void* holder);                // to null (nullable holders only)
  void (*clone)(void* holder, const Record& src);  // the holder gets a deep copy of src
  // The held record as a shared owner: the pointer itself for nullable holders, null for a record
  // held by value (which lives exactly as long as the record that contains it).
  std::shared_ptr<Record> (*share)(const void* holder);
  // Nullable holders take src itself (null resets them); a record held by value is copy-assigned
  // from *src (src non-null). src is of the holder's type: the caller checks.
  void (*set)(void* holder, const std::shared_ptr<Record>& src);
};

// How a member holds a list of records: a std::vector, or a std::optional of one (a list that may
// be null). The element functions work on the vector itself.
struct RecordList {
  RecordHolder element;
  bool (*present)(const void* list);  // false for a null list
  void* (*engage)(void* list);        // the vector, made non-null when needed
  void (*disengage)(void* list);      // a null list (or an empty one)
  const void* (*vector)(const void* list);
  size_t (*size)(const void* vec);
  const void* (*at)(const void* vec, size_t index);  // the element's holder
  void* (*append)(void* vec);                        // a new element: a null pointer, or a fresh record
  void (*clear)(void* vec);
  void (*reserve)(void* vec, size_t n);
};

namespace detail {

void EncodeRecordMember(const FieldOps&, Writer&, const void*, uint32_t number);
void DecodeRecordMember(const FieldOps&, Reader&, void*, uint32_t wireType, uint32_t number, const char* name,
                        int depth);
bool EqualRecordMember(const FieldOps&, const void*, const void*, Difference*);
void DumpRecordMember(const FieldOps&, TextOut&, const char* name, const void*);
void ToJsonRecordMember(const FieldOps&, JsonOut&, const void*);
void FromJsonRecordMember(const FieldOps&, const JsonIn&, void*);
void CopyRecordMember(const FieldOps&, void*, const void*);

void EncodeRecordList(const FieldOps&, Writer&, const void*, uint32_t number);
void DecodeRecordList(const FieldOps&, Reader&, void*, uint32_t wireType, uint32_t number, const char* name,
                      int depth);
bool EqualRecordList(const FieldOps&, const void*, const void*, Difference*);
void DumpRecordList(const FieldOps&, TextOut&, const char* name, const void*);
void ToJsonRecordList(const FieldOps&, JsonOut&, const void*);
void FromJsonRecordList(const FieldOps&, const JsonIn&, void*);
void CopyRecordList(const FieldOps&, void*, const void*);

}  // namespace detail
}  // namespace plat::proto
