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

  const FieldInfo* FindField(int number) const;
  const FieldInfo* FindField(const std::string& name) const;
};

}  // namespace plat::proto
