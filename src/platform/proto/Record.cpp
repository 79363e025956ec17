/*
 * Encodes, decodes, compares, copies and prints records by walking a table of fields. The public
 * functions at the end fetch the record's RecordInfo and call its function pointers. The ByTable
 * functions do the walking: each takes a field's offset to reach the member's memory and hands it
 * to the FieldOps of that field, which may lead into a nested record and its own table. Decoding
 * from bytes or JSON into an existing record fills a new record first and moves it over only after
 * success, and exceptions thrown on bad input end there as false plus an error text.
 */
#include "platform/proto/Record.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonDepth.h"
#include "platform/proto/detail/Formats.h"
#include "platform/proto/detail/RecordImpl.h"
#include "platform/proto/detail/Wire.h"

namespace plat::proto {

// Linear search; the pointer returned points into fields, so it lasts only as long as that vector
// is unchanged. An unknown number gives null.
const FieldInfo* RecordInfo::FindField(int number) const {
  for (const auto& f : fields)
    if (f.number == number) return &f;
  return nullptr;
}

const FieldInfo* RecordInfo::FindField(const std::string& name) const {
  for (const auto& f : fields)
    if (name == f.name) return &f;
  return nullptr;
}

namespace detail {

// Cuts the type's name out of a compiler's function signature: "... [with T = {anonymous}::Foo;
// ...]" gives "Foo". Text without "T = " comes back whole.
std::string CleanTypeName(std::string_view pretty) {
  // "... [with T = Name; ...]" (GCC) or "... [T = Name]" (Clang)
  size_t at = pretty.find("T = ");
  if (at == std::string_view::npos) return std::string(pretty);
  at += 4;
  size_t end = pretty.find(';', at);
  // The last bracket is taken, not the first, so a "]" inside the type's own name does not cut it
  // short.
  if (end == std::string_view::npos) end = pretty.rfind(']');
  std::string name(pretty.substr(at, end - at));
  for (std::string_view anon : {"{anonymous}::", "(anonymous namespace)::"}) {
    for (size_t p; (p = name.find(anon)) != std::string::npos;) name.erase(p, anon.size());
  }
  return name;
}

void ThrowDepth(const Reader& r) { r.Fail("messages nested too deeply"); }

namespace {
// The offset is added to the address of the Record base, so it has to be measured from there.
inline const void* At(const Record& rec, const FieldInfo& f) { return reinterpret_cast<const char*>(&rec) + f.offset; }
inline void* At(Record& rec, const FieldInfo& f) { return reinterpret_cast<char*>(&rec) + f.offset; }
}  // namespace

// Stops at the first differing field. The member's own comparison fills in the difference, and
// each level adds its name in front on the way out, so the path grows from the innermost field
// outwards.
bool EqualByTable(const Record& a, const Record& b, Difference* d) {
  for (const FieldInfo& f : a.Info().fields) {
    if (!f.ops->equal(*f.ops, At(a, f), At(b, f), d)) {
      if (d) d->Prefix(f.name);
      return false;
    }
  }
  return true;
}

void DumpByTable(const Record& rec, TextOut& o) {
  for (const FieldInfo& f : rec.Info().fields) f.ops->dump(*f.ops, o, f.name, At(rec, f));
}

void ToJsonByTable(const Record& rec, JsonOut& o) {
  o.BeginObject();
  for (const FieldInfo& f : rec.Info().fields) {
    o.Key(f.name);
    f.ops->toJson(*f.ops, o, At(rec, f));
  }
  o.EndObject();
}

void FromJsonByTable(Record& rec, const JsonIn& in) {
  in.ExpectObject();
  for (const FieldInfo& f : rec.Info().fields) {
    // Find sets this only when the key exists. A missing key skips the field, which keeps the
    // value it had.
    JsonIn member = in;
    if (in.Find(f.name, member)) f.ops->fromJson(*f.ops, member, At(rec, f));
  }
}

void DeepCopyByTable(Record& dst, const Record& src) {
  const RecordInfo& info = src.Info();
  // This has to run before the loop: it shares nested records with src, and the loop then puts
  // copies in their place. The other way round, the shared ones would come back.
  info.assign(dst, src);  // members without a field number too
  for (const FieldInfo& f : info.fields) f.ops->copy(*f.ops, At(dst, f), At(src, f));
}

// Works out each field's tag bytes once, ahead of encoding. Text in field 1 gives 1 << 3 | 2 = 10,
// a single byte; an int32 in field 16 gives 16 << 3 | 0 = 128, which takes two bytes.
void FinishFields(std::vector<FieldInfo>& fields) {
  for (FieldInfo& f : fields) {
    uint32_t wire = kVarint;
    if (f.direct == kDirectFloat) wire = kFixed32;
    if (f.direct == kDirectDouble) wire = kFixed64;
    if (f.direct == kDirectText || f.direct == kDirectBytes) wire = kLen;
    f.tagSize = static_cast<uint8_t>(
        protozero::add_varint_to_buffer(reinterpret_cast<char*>(f.tag), static_cast<uint32_t>(f.number) << 3 | wire));
  }
}

// Senders write fields in ascending order, so the field after the last one found is tried first;
// a field out of order is looked up, an unknown one skipped. Absent fields keep their values.
void DecodeByTable(Record& rec, Reader& r, int depth) {
  const std::vector<FieldInfo>& fields = rec.Info().fields;
  const FieldInfo* fs = fields.data();
  const size_t n = fields.size();
  char* base = reinterpret_cast<char*>(&rec);
  size_t next = 0;
  while (!r.AtEnd()) {
    // The low three bits are the wire type and the rest is the field number: 26 is field 3 with
    // wire type 2.
    const uint32_t tag = r.Tag();
    const uint32_t num = tag >> 3;
    const uint32_t wt = tag & 7;
    const FieldInfo* f;
    if (next < n && static_cast<uint32_t>(fs[next].number) == num) {
      f = fs + next;
    } else if (next > 0 && static_cast<uint32_t>(fs[next - 1].number) == num) {
      f = fs + next - 1;  // a list continues
    } else {
      // The binary search relies on the table being in ascending order of field number.
      f = std::lower_bound(fs, fs + n, num,
                           [](const FieldInfo& x, uint32_t v) { return static_cast<uint32_t>(x.number) < v; });
      if (f == fs + n || static_cast<uint32_t>(f->number) != num) {
        // An unknown field leaves next as it was, so the guess still holds for the known field
        // that follows.
        r.Skip(wt, num, depth);
        continue;
      }
    }
    // While a list continues this gives the same index again, so further elements keep matching at
    // next - 1.
    next = static_cast<size_t>(f - fs) + 1;
    char* m = base + f->offset;
    // The direct kinds are stored straight into the member without a call through ops. A field
    // that occurs twice keeps its last value.
    switch (f->direct) {
      case kDirectInt32:
      case kDirectEnum: {
        if (wt != kVarint) r.WrongWireType(num, f->name, wt);
        // Only the low 32 bits count. A negative int32 is sent sign-extended to 64 bits, so -1
        // arrives as 0xFFFFFFFFFFFFFFFF and is cut back to 0xFFFFFFFF, which is -1 again.
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(r.Varint()));
        std::memcpy(m, &v, 4);
        break;
      }
      case kDirectInt64: {
        if (wt != kVarint) r.WrongWireType(num, f->name, wt);
        int64_t v = static_cast<int64_t>(r.Varint());
        std::memcpy(m, &v, 8);
        break;
      }
      case kDirectBool:
        if (wt != kVarint) r.WrongWireType(num, f->name, wt);
        *reinterpret_cast<bool*>(m) = r.Varint() != 0;
        break;
      case kDirectFloat: {
        if (wt != kFixed32) r.WrongWireType(num, f->name, wt);
        uint32_t bits = r.Fixed32();
        // The bit pattern is copied as it is; assigning the integer would convert its numeric
        // value instead.
        std::memcpy(m, &bits, 4);
        break;
      }
      case kDirectDouble: {
        if (wt != kFixed64) r.WrongWireType(num, f->name, wt);
        uint64_t bits = r.Fixed64();
        std::memcpy(m, &bits, 8);
        break;
      }
      case kDirectText: {
        if (wt != kLen) r.WrongWireType(num, f->name, wt);
        size_t len;
        const uint8_t* at = r.Len(len);
        reinterpret_cast<std::string*>(m)->assign(reinterpret_cast<const char*>(at), len);
        break;
      }
      case kDirectBytes: {
        if (wt != kLen) r.WrongWireType(num, f->name, wt);
        size_t len;
        const uint8_t* at = r.Len(len);
        reinterpret_cast<Bytes*>(m)->assign(at, at + len);
        break;
      }
      default:
        // Other kinds check the wire type themselves, and need depth because they may hold nested
        // records.
        f->ops->decode(*f->ops, r, m, wt, num, f->name, depth);
    }
  }
}

// The number must use up the whole text: "12x" stops at the x and fails, as do "" and "+5".
// Parsing is done in 64 bits, so with 32-bit limits "3000000000" is read correctly and then
// refused by the range test.
int64_t ParseMapKeyInt(const JsonIn& at, const std::string& text, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || v < lo || v > hi)
    at.Fail("map key is not a whole number in range");
  return v;
}

// Just these two spellings count; "True" and "1" fail.
bool ParseMapKeyBool(const JsonIn& at, const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  at.Fail("map key is not true or false");
}

#define NIMBLY_PROTO_DEFINE_FORMS(T) NIMBLY_PROTO_FORMS(, T)
NIMBLY_PROTO_COMMON_SCALARS(NIMBLY_PROTO_DEFINE_FORMS)
NIMBLY_PROTO_COMMON_MAPS()

}  // namespace detail

Bytes Encode(const Record& record) {
  Bytes out;
  EncodeTo(record, out);
  return out;
}

void EncodeTo(const Record& record, Bytes& out) {
  Writer w(out);
  record.Info().encode(record, w);
  w.Finish();
}

// After a failure the record may hold the fields read before the error, so the callers here drop
// it.
bool DecodeFresh(Record& record, const uint8_t* data, size_t size, std::string* error) {
  try {
    Reader r(data, data + size);
    record.Info().decode(record, r, 0);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

bool DecodeInto(Record& target, const uint8_t* data, size_t size, std::string* error) {
  const RecordInfo& info = target.Info();
  // Decoding straight into target would append to its lists and keep old values for fields the
  // bytes leave out.
  std::shared_ptr<Record> fresh = info.create();
  if (!DecodeFresh(*fresh, data, size, error)) return false;
  info.move(target, *fresh);
  return true;
}

std::shared_ptr<Record> DecodeAs(const RecordInfo& type, const uint8_t* data, size_t size, std::string* error) {
  std::shared_ptr<Record> fresh = type.create();
  if (!DecodeFresh(*fresh, data, size, error)) return nullptr;
  return fresh;
}

bool Equal(const Record& a, const Record& b, std::string* where) {
  const RecordInfo& info = a.Info();
  // Types are compared by the address of their RecordInfo, so a type must have just one.
  if (&info != &b.Info()) {
    // The path is empty here, hence the text starts with the colon.
    if (where) *where = ": " + info.name + " vs " + b.Info().name;
    return false;
  }
  // A null Difference spares the comparison from building texts nobody reads.
  if (!where) return info.equal(a, b, nullptr);
  Difference d;
  if (info.equal(a, b, &d)) return true;
  *where = d.ToString();
  return false;
}

std::string Diff(const Record& a, const Record& b) {
  std::string where;
  return Equal(a, b, &where) ? std::string() : where;
}

std::shared_ptr<Record> Clone(const Record& record) {
  const RecordInfo& info = record.Info();
  std::shared_ptr<Record> copy = info.create();
  info.deepCopy(*copy, record);
  return copy;
}

// Copying a record onto itself does nothing and still counts as success.
bool CopyFrom(Record& dst, const Record& src) {
  const RecordInfo& info = dst.Info();
  if (&info != &src.Info()) return false;
  if (&dst != &src) info.assign(dst, src);
  return true;
}

std::string Dump(const Record& record, bool multiline) {
  TextOut out(multiline);
  record.Info().dump(record, out);
  return out.Take();
}

std::ostream& operator<<(std::ostream& os, const Record& record) {
  std::string body = Dump(record, false);
  return os << record.TypeName() << (body.empty() ? " {}" : " { " + body + " }");
}

nlohmann::json ToJson(const Record& record) {
  nlohmann::json root;
  JsonOut out(root);
  record.Info().toJson(record, out);
  return root;
}

std::string ToJsonText(const Record& record) {
  // No indentation, and UTF-8 is left unescaped. Invalid UTF-8 becomes the replacement character;
  // the library's default handler would throw.
  return ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool FromJson(Record& target, const nlohmann::json& json, std::string* error) {
  const RecordInfo& info = target.Info();
  std::shared_ptr<Record> fresh = info.create();
  try {
    JsonIn in(json);
    info.fromJson(*fresh, in);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  // Reached only when the whole object was read, so a wrong key halfway through leaves target as
  // it was.
  info.move(target, *fresh);
  return true;
}

bool FromJsonText(Record& target, std::string_view text, std::string* error) {
  // The nesting is checked on the raw text, before the parser builds a tree from it.
  if (!JsonDepthWithinLimit(text, "record " + target.Info().name, error)) return false;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    if (error) *error = "not JSON";
    return false;
  }
  return FromJson(target, json, error);
}

}  // namespace plat::proto
