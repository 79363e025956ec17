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

struct FieldInfo {
  int number = 0;
  const char* name = "";
  Label label = Label::Required;
  Kind kind = Kind::Int32;                     // for maps: the value's kind
  const RecordInfo& (*record)() = nullptr;     // Kind::Record: the nested type's schema
  bool nullableList = false;                   // a list that may be null (distinct from empty)
  // Maps only.
  Kind keyKind = Kind::Int32;
  bool mapValueIsList = false;                 // value is a list, wrapped as {repeated value = 1}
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
  void (*assign)(Record& dst, const Record& src) = nullptr;        // plain member-wise copy
  void (*move)(Record& dst, Record& src) = nullptr;

  const FieldInfo* FindField(int number) const;
  const FieldInfo* FindField(const std::string& name) const;
};

}  // namespace plat::proto
