#pragma once
// The run-time description of one record type: its name, its fields, and the generic operations
// (encode, decode, compare, dump, JSON, copy) that the record's .cpp instantiates once.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat::proto {

class Record;
class Writer;
class Reader;
class TextOut;
class JsonOut;
class JsonIn;
struct Difference;
struct RecordInfo;

// What one value of a field is.
enum class Kind : uint8_t { Int32, Int64, Bool, Float, Double, Text, Bytes, Enum, Record };

// How a field holds its values.
enum class Label : uint8_t {
  Required,  // always written, even at its default
  Optional,  // written only when present (std::optional, std::shared_ptr)
  Repeated,  // a list: one occurrence per element, never packed on writing
  Map,       // repeated entries {key 1, value 2}
};

// How a record's default CopyFrom treats a field: the third argument of PBF, Plain when absent.
// Cached records keep their identity: a reply is copied into the records the caches (and the
// windows) already hold, and each field says whether it is assigned, left alone, copied into the
// nested record held, or how its list of records is merged.
enum class CopyRule : uint8_t {
  Plain,                   // assigned: nested records and lists share the source's records
  Never,                   // never copied: the destination keeps its own value
  Into,                    // a nested record: copied into the one held (its own CopyFrom), keeping its
                           // identity; without one, a fresh copy; a null source leaves it as it is
  // Lists of records (std::vector<std::shared_ptr<R>>). A fresh copy is a new record filled by its
  // own CopyFrom; a null element stays null.
  Refill,                  // emptied, then a fresh copy of each source element appended
  AppendCopies,            // a fresh copy of each source element appended to the elements held
  EachOrRefill,            // same length: each source element copied into the one at its position;
                           // otherwise refilled
  EachOrAdopt,             // same length: copied element by element; otherwise the source's elements
  AdoptWhenEmptyElseEach,  // empty: the source's elements; same length: element by element; any other
                           // list stays as it is
  KeepWhenSourceEmpty,     // the source's elements, unless the source's list is empty
  AdoptOtherLength,        // another length: the source's elements; the same length stays as it is
};

// The operations on one member, shared by every field whose member has the same C++ type, with
// what that type is. `context` is the type's own data for operations written once for many types.
struct FieldOps {
  void (*encode)(const FieldOps&, Writer&, const void* member, uint32_t number);
  void (*decode)(const FieldOps&, Reader&, void* member, uint32_t wireType, uint32_t number, const char* name,
                 int depth);
  bool (*equal)(const FieldOps&, const void* a, const void* b, Difference*);
  void (*dump)(const FieldOps&, TextOut&, const char* name, const void* member);
  void (*toJson)(const FieldOps&, JsonOut&, const void* member);
  void (*fromJson)(const FieldOps&, const JsonIn&, void* member);
  void (*copy)(const FieldOps&, void* dst, const void* src);  // deep: nested records cloned
  void (*assign)(const FieldOps&, void* dst, const void* src);  // dst = src: nested records shared
  const void* context;
  Label label;
  Kind kind;
  Kind keyKind;
  bool nullableList;
  bool mapValueIsList;
  const RecordInfo& (*record)();
};

struct FieldInfo {
  int number = 0;
  const char* name = "";
  Label label = Label::Required;
  Kind kind = Kind::Int32;                     // for maps: the value's kind
  const RecordInfo& (*record)() = nullptr;     // Kind::Record: the nested type's schema
  bool nullableList = false;                   // a list that may be null (distinct from empty)
  // Maps only.
  Kind keyKind = Kind::Int32;
  bool mapValueIsList = false;                 // value is a list, wrapped as {repeated list = 1}
  CopyRule copy = CopyRule::Plain;             // what the record's default CopyFrom does with it
  // Where the member lives (from the record's Record base) and what can be done with it.
  size_t offset = 0;
  const FieldOps* ops = nullptr;
  // For the codec's own loops: single scalars and texts are handled there directly.
  uint8_t direct = 0;  // a detail::Direct value
  uint8_t tagSize = 0;
  uint8_t tag[5] = {};
};

struct RecordInfo {
  std::string name;  // the C++ type name ("NimblyObjPackage<LuaResp>")
  const std::type_info* type = nullptr;
  std::vector<FieldInfo> fields;

  std::shared_ptr<Record> (*create)() = nullptr;                   // a freshly constructed record
  void (*encode)(const Record&, Writer&) = nullptr;
  void (*decode)(Record&, Reader&, int depth) = nullptr;           // merges into the record; throws
  bool (*equal)(const Record&, const Record&, Difference*) = nullptr;
  void (*dump)(const Record&, TextOut&) = nullptr;
  void (*toJson)(const Record&, JsonOut&) = nullptr;
  void (*fromJson)(Record&, const JsonIn&) = nullptr;              // merges into the record; throws
  void (*deepCopy)(Record& dst, const Record& src) = nullptr;      // nested records cloned
  void (*assign)(Record& dst, const Record& src) = nullptr;        // the type's copy assignment
  void (*move)(Record& dst, Record& src) = nullptr;
  void (*copyFrom)(Record& dst, const Record& src) = nullptr;     // the type's CopyFrom (rules or its own)

  const FieldInfo* FindField(int number) const;
  const FieldInfo* FindField(const std::string& name) const;
};

}  // namespace plat::proto
