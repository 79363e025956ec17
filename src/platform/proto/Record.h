#pragma once
// Protocol-buffer records: plain structs with a field table.
//
// Declaring a record (in a header; this header is all it needs):
//
//   struct StoreBuyItemReq : plat::proto::Record {
//     NIMBLY_RECORD(StoreBuyItemReq);
//     int32_t id = 0;
//     std::string name;
//     std::shared_ptr<NimblyPlayerInfo> playerInfo;        // nested record; null writes nothing
//     std::vector<std::shared_ptr<NimblyWuJiang>> infos;   // list of records
//     static constexpr auto kFields = Fields(PBF(1, id), PBF(2, name), PBF(3, playerInfo, Into), PBF(4, infos));
//   };
//
// and one line per record in a .cpp of the same library (that .cpp includes RecordDefinitions.h),
// with one NIMBLY_RECORD_UNIT line at the end of the file that the library's registration call
// names (see RecordDefinitions.h):
//
//   NIMBLY_RECORD_IMPL(StoreBuyItemReq);
//
// Forgetting that line is a link error ("undefined reference to StoreBuyItemReq::Schema()").
// PBF(number, member) names a member and its field number; list the fields in ascending number
// order (checked at compile time). Members without a PBF are never serialised. The member's C++
// type decides its wire form:
//   int32_t int64_t bool float double     required scalar, always written (varint, fixed32, fixed64)
//   enum E (signed 32-bit underlying)     required, written as an int32 varint
//   std::string                           required text, always written (empty included)
//   std::optional<std::string>            nullable text: null writes nothing, "" writes an empty text
//   plat::Bytes                           byte string
//   std::optional<T> (T a scalar/enum)    optional-presence member (a member marked optional): written
//                                         only when it holds a value, even a zero one
//   std::shared_ptr<R> (R a record)       nested record: null writes nothing; decoding creates it
//   R (a record by value)                 nested record that is always present and written
//   std::vector<T>                        list of any of the above, one occurrence per element, never
//                                         packed on writing (packed input is accepted); a null
//                                         element of a std::vector<std::shared_ptr<R>> writes nothing.
//                                         A list marked optional needs nothing more: an empty
//                                         list writes nothing either way
//   std::optional<std::vector<T>>         a list that may be null (null and empty both write nothing;
//                                         decoding an element makes it non-null)
//   std::map<K, V>                        map: repeated entries {key 1, value 2}; K int32, int64, bool,
//                                         text or enum; V any of the above but a map; V = std::vector<T>
//                                         (a scene name to its list) is written as a wrapper record
//                                         holding the list at field 1
// Initial values are the defaults: decoding goes into a freshly constructed record, so a field
// absent from the bytes keeps the value the constructor gave it (int32_t createCnt = 8;).
//
// Every record has CopyFrom(const Self&), the merge the caches use: by default each field of the
// table is assigned (members without a PBF are left alone), and a field that merges otherwise names
// its rule as PBF's third argument (PBF(3, playerInfo, Into), PBF(5, bossID, Never); the rules are
// CopyRule in Schema.h). A record whose merge is more than its fields' rules is declared with
// NIMBLY_RECORD_OWN_COPY and declares and defines its own CopyFrom(const Self&).
//
// Template records (the reply envelope):
//
//   template <class T>
//   struct NimblyObjPackage : plat::proto::Record {
//     NIMBLY_TEMPLATE_RECORD(NimblyObjPackage);
//     std::shared_ptr<T> obj;
//     static constexpr auto kFields = Fields(PBF(1, obj));
//   };
//
// instantiated once per argument with NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<LuaResp>) in a
// .cpp, or implicitly in any source that includes RecordDefinitions.h and uses the instance.
//
// Generic operations on every record are the free functions below (encode, decode, equality with
// the path of the first difference, text dump, JSON, clone, copy) and Schema() / Info(), the
// description that the .proto writer (ProtoSchema.h) and the script binding read. JSON objects
// carry the field names; byte strings are Base64, non-finite numbers "NaN", "Infinity",
// "-Infinity", map keys texts, and null records, texts and lists null.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/proto/Schema.h"

namespace plat::proto {

// One entry of a field table: the field number, the name and the member.
template <int N, class C, class M>
struct FieldDef {
  static constexpr int number = N;
  using Class = C;
  using Member = M;
  const char* name;
  M C::*ptr;
  CopyRule copy = CopyRule::Plain;
};

template <int N, class C, class M>
constexpr FieldDef<N, C, M> F(const char* name, M C::*ptr) {
  static_assert(N >= 1 && N <= 536870911, "field numbers run from 1 to 2^29-1");
  return {name, ptr};
}

// The field table: one base per entry, so that building it costs no more than the entries.
template <size_t I, class F>
struct FieldSlot {
  F field;
};
template <class Seq, class... Fs>
struct FieldListOf;
template <size_t... I, class... Fs>
struct FieldListOf<std::index_sequence<I...>, Fs...> : FieldSlot<I, Fs>... {
  static constexpr size_t size = sizeof...(Fs);
};
template <class... Fs>
using FieldList = FieldListOf<std::index_sequence_for<Fs...>, Fs...>;

template <class... Fs>
constexpr FieldList<Fs...> Fields(Fs... fs) {
  return FieldList<Fs...>{{fs}...};
}

template <size_t I, class F>
constexpr const F& FieldGet(const FieldSlot<I, F>& slot) {
  return slot.field;
}

// The base of every record. Records are Boxed so that they travel inside plat::Value payloads.
class Record : public plat::Boxed {
 public:
  virtual const RecordInfo& Info() const = 0;
  const std::string& TypeName() const { return Info().name; }

 protected:
  Record() = default;
  Record(const Record&) = default;
  Record(Record&&) = default;
  Record& operator=(const Record&) = default;
  Record& operator=(Record&&) = default;

  template <class... Fs>
  static constexpr FieldList<Fs...> Fields(Fs... fs) {
    return FieldList<Fs...>{{fs}...};
  }
};

// The schema of a template record instance; defined in RecordImpl.h.
template <class T>
const RecordInfo& SchemaOf();

// ---- Encoding and decoding ----

Bytes Encode(const Record& record);
// Appends the encoding to out (for bodies with a prefix).
void EncodeTo(const Record& record, Bytes& out);

// Decodes into a freshly constructed record of target's type and, only on success, moves it into
// target. On failure target is untouched and error (when given) says what was wrong.
bool DecodeInto(Record& target, const uint8_t* data, size_t size, std::string* error = nullptr);
inline bool DecodeInto(Record& target, const Bytes& bytes, std::string* error = nullptr) {
  return DecodeInto(target, bytes.data(), bytes.size(), error);
}
inline bool DecodeInto(Record& target, std::string_view bytes, std::string* error = nullptr) {
  return DecodeInto(target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}
// Decodes into record as it stands (a record fresh from its constructor).
bool DecodeFresh(Record& record, const uint8_t* data, size_t size, std::string* error = nullptr);

// A new record of type T decoded from the bytes; null on failure.
template <class T>
std::shared_ptr<T> Decode(const uint8_t* data, size_t size, std::string* error = nullptr) {
  auto record = std::make_shared<T>();
  if (!DecodeFresh(*record, data, size, error)) return nullptr;
  return record;
}
template <class T>
std::shared_ptr<T> Decode(const Bytes& bytes, std::string* error = nullptr) {
  return Decode<T>(bytes.data(), bytes.size(), error);
}
template <class T>
std::shared_ptr<T> Decode(std::string_view bytes, std::string* error = nullptr) {
  return Decode<T>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}
// A new record of the described type decoded from the bytes; null on failure.
std::shared_ptr<Record> DecodeAs(const RecordInfo& type, const uint8_t* data, size_t size,
                                 std::string* error = nullptr);

// ---- Comparison, copies, text ----

// Deep equality. On a difference, `where` (when given) gets the path of the first one and the two
// values, e.g. "infos[2].level: 3 vs 4". Records of different types are different.
bool Equal(const Record& a, const Record& b, std::string* where = nullptr);
inline bool operator==(const Record& a, const Record& b) { return Equal(a, b); }
// The first difference as text, empty when the records are equal (for test assertions).
std::string Diff(const Record& a, const Record& b);

// A deep copy: nested records are copied too.
std::shared_ptr<Record> Clone(const Record& record);
template <class T>
std::shared_ptr<T> Clone(const T& record) {
  return std::static_pointer_cast<T>(Clone(static_cast<const Record&>(record)));
}
// Member-wise copy of src into dst (nested records shared, as a field-by-field copy of references
// shares them). False, and nothing copied, when the types differ.
bool CopyFrom(Record& dst, const Record& src);
// The default CopyFrom of records: each field of the table by its copy rule. Nothing is copied
// when the types differ or dst is src.
void CopyByRules(Record& dst, const Record& src);

// A readable dump in protocol-buffer text format (multi-line, or on one line for logs).
std::string Dump(const Record& record, bool multiline = true);
std::ostream& operator<<(std::ostream& os, const Record& record);

// ---- JSON (the form preferences store records in) ----

nlohmann::json ToJson(const Record& record);
std::string ToJsonText(const Record& record);
// Reads into a freshly constructed record of target's type and moves it into target only on
// success. Keys the record does not know are ignored; a key of the wrong type is a failure.
bool FromJson(Record& target, const nlohmann::json& json, std::string* error = nullptr);
bool FromJsonText(Record& target, std::string_view text, std::string* error = nullptr);

}  // namespace plat::proto

// Inside a record: names the record's own type, declares its schema and gives it the default
// CopyFrom (by the fields' copy rules).
#define NIMBLY_RECORD(Type)                                                        \
  NIMBLY_RECORD_HEAD_(Type)                                                        \
  void CopyFrom(const Type& sou) { ::plat::proto::CopyByRules(*this, sou); }       \
  static const ::plat::proto::RecordInfo& Schema()

// Inside a record whose CopyFrom is its own: the record declares void CopyFrom(const Type& sou)
// and defines it in its .cpp.
#define NIMBLY_RECORD_OWN_COPY(Type)                                               \
  NIMBLY_RECORD_HEAD_(Type)                                                        \
  static const ::plat::proto::RecordInfo& Schema()

#define NIMBLY_RECORD_HEAD_(Type)                                                  \
  using Self = Type;                                                               \
  const ::plat::proto::RecordInfo& Info() const override { return Schema(); }

// Inside a template record (pass the template's name).
#define NIMBLY_TEMPLATE_RECORD(Type)                                               \
  using Self = Type;                                                               \
  const ::plat::proto::RecordInfo& Info() const override { return Schema(); }      \
  static const ::plat::proto::RecordInfo& Schema() { return ::plat::proto::SchemaOf<Self>(); } \
  void CopyFrom(const Self& sou) { ::plat::proto::CopyByRules(*this, sou); }       \
  static_assert(true)

// One field of a field table: PBF(field number, member name), or PBF(number, member, rule) for a
// field that CopyFrom does not simply assign (a CopyRule: Never, Into, Refill, ...).
#define PBF(number, member, ...)                                                   \
  ::plat::proto::FieldDef<number, Self, decltype(Self::member)> {                  \
    #member, &Self::member __VA_OPT__(, ::plat::proto::CopyRule::__VA_ARGS__)      \
  }
