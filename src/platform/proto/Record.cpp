#include "platform/proto/Record.h"

#include <charconv>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/proto/Formats.h"
#include "platform/proto/RecordImpl.h"
#include "platform/proto/Wire.h"

namespace plat::proto {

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

std::string CleanTypeName(std::string_view pretty) {
  // "... [with T = Name; ...]" (GCC) or "... [T = Name]" (Clang)
  size_t at = pretty.find("T = ");
  if (at == std::string_view::npos) return std::string(pretty);
  at += 4;
  size_t end = pretty.find(';', at);
  if (end == std::string_view::npos) end = pretty.rfind(']');
  std::string name(pretty.substr(at, end - at));
  for (std::string_view anon : {"{anonymous}::", "(anonymous namespace)::"}) {
    for (size_t p; (p = name.find(anon)) != std::string::npos;) name.erase(p, anon.size());
  }
  return name;
}

void ThrowDepth(const Reader& r) { r.Fail("messages nested too deeply"); }

int64_t ParseMapKeyInt(const JsonIn& at, const std::string& text, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || v < lo || v > hi)
    at.Fail("map key is not a whole number in range");
  return v;
}

bool ParseMapKeyBool(const JsonIn& at, const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  at.Fail("map key is not true or false");
}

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
  if (&info != &b.Info()) {
    if (where) *where = ": " + info.name + " vs " + b.Info().name;
    return false;
  }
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
  info.move(target, *fresh);
  return true;
}

bool FromJsonText(Record& target, std::string_view text, std::string* error) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    if (error) *error = "not JSON";
    return false;
  }
  return FromJson(target, json, error);
}

}  // namespace plat::proto
