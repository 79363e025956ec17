/*
 * Writes record values as indented or one-line text and as a JSON tree, reads them back from JSON,
 * and words the values shown in a difference between records. The text writer appends to a single
 * string and tracks whether it stands at a line's start. The JSON writer keeps a stack of open
 * containers, and each value it writes goes where Place points: the root, a new array element or
 * the entry of the last key. The JSON reader is a chain of cursors linked to their parents, from
 * which a failure builds the path it reports.
 */
#include "platform/proto/detail/Formats.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/proto/detail/Wire.h"

namespace plat::proto {

namespace {

// Without a precision, to_chars gives the shortest digits that read back as the same value of type
// F: 0.1f gives "0.1", where widening it to double first would give many more digits.
template <class F>
std::string ShortestFloat(F v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// With escapeHigh unset, bytes from 0x80 up pass through, which keeps UTF-8 text readable; raw
// bytes set it. The loop variable is unsigned so that these bytes do not compare as negative.
void Escape(std::string& out, std::string_view v, bool escapeHigh) {
  out += '"';
  for (unsigned char c : v) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f || (escapeHigh && c >= 0x80)) {
          // Room for the backslash, three octal digits and the terminator; the largest byte, 0xff,
          // gives \377.
          char oct[5];
          std::snprintf(oct, sizeof oct, "\\%03o", c);
          out += oct;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

// ---- TextOut ----

void TextOut::Indent() {
  // Only the first piece of a line is indented, two spaces a level, so a value after its name adds
  // none. One-line output has no indentation.
  if (multiline_ && lineStart_) out_.append(static_cast<size_t>(depth_) * 2, ' ');
  lineStart_ = false;
}

void TextOut::Name(std::string_view name) {
  Indent();
  out_ += name;
  out_ += ": ";
}

void TextOut::End() {
  out_ += multiline_ ? '\n' : ' ';
  lineStart_ = true;
}

void TextOut::Open(std::string_view name) {
  Indent();
  out_ += name;
  out_ += " {";
  End();
  // Raised after the opening line is written, so only the contents move in. Close lowers it first,
  // which puts the brace under the name. The calls must pair up, as Indent turns the depth into an
  // unsigned count.
  ++depth_;
}

void TextOut::Close() {
  --depth_;
  Indent();
  out_ += '}';
  End();
}

void TextOut::Int(int64_t v) { out_ += std::to_string(v); }
void TextOut::Bool(bool v) { out_ += v ? "true" : "false"; }
void TextOut::Float(float v) { out_ += ShortestFloat(v); }
void TextOut::Double(double v) { out_ += ShortestFloat(v); }
void TextOut::Text(std::string_view v) { Escape(out_, v, false); }
void TextOut::Bytes(const plat::Bytes& v) {
  Escape(out_, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()), true);
}

std::string TextOut::Take() {
  // In one-line mode End leaves a space after each item; the last one is dropped here.
  if (!multiline_ && !out_.empty() && out_.back() == ' ') out_.pop_back();
  return std::move(out_);
}

// ---- JsonOut ----

JsonOut::JsonOut(nlohmann::json& root) : root_(root) {}

// Gives the place of the next value. In an array a null is pushed and then overwritten by the
// caller; in an object the entry of key_ is made or reused, so Key must come before each value and
// a repeated key replaces the earlier value.
nlohmann::json& JsonOut::Place() {
  if (stack_.empty()) {
    started_ = true;
    return root_;
  }
  nlohmann::json* top = stack_.back();
  if (top->is_array()) {
    top->push_back(nullptr);
    return top->back();
  }
  return (*top)[key_];
}

void JsonOut::BeginObject() {
  nlohmann::json& j = Place();
  j = nlohmann::json::object();
  // The pointer stays good while the container is open: new values go only into the innermost one,
  // so the array holding it cannot grow and move it.
  stack_.push_back(&j);
}
void JsonOut::Key(std::string_view key) { key_.assign(key); }
void JsonOut::EndObject() { stack_.pop_back(); }
void JsonOut::BeginArray() {
  nlohmann::json& j = Place();
  j = nlohmann::json::array();
  stack_.push_back(&j);
}
void JsonOut::EndArray() { stack_.pop_back(); }

void JsonOut::Null() { Place() = nullptr; }
void JsonOut::Int(int64_t v) { Place() = v; }
void JsonOut::Bool(bool v) { Place() = v; }

void JsonOut::Float(float v) {
  // JSON has no literal for these, so they are written as the names that FloatIn reads back.
  if (!std::isfinite(v)) {
    Text(std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity");
    return;
  }
  // The float's shortest decimal form, when it reads back as the same float, so that 0.1f shows
  // as 0.1 rather than 0.10000000149011612.
  std::string s = ShortestFloat(v);
  double d = std::strtod(s.c_str(), nullptr);
  // If the text does not read back as v, for instance under a locale with another decimal sign,
  // the exact widened value is stored instead.
  Place() = static_cast<float>(d) == v ? d : static_cast<double>(v);
}

void JsonOut::Double(double v) {
  if (!std::isfinite(v)) {
    Text(std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity");
    return;
  }
  Place() = v;
}

void JsonOut::Text(std::string_view v) { Place() = std::string(v); }
void JsonOut::Bytes(const plat::Bytes& v) { Place() = crypto::Base64Encode(v); }

// ---- JsonIn ----

bool JsonIn::IsNull() const { return node_->is_null(); }

void JsonIn::ExpectObject() const {
  if (!node_->is_object()) Fail("expected an object");
}

void JsonIn::ExpectArray() const {
  if (!node_->is_array()) Fail("expected an array");
}

// A missing key answers false and leaves out as it was; a member that is null is still found. The
// new cursor points at this one as its parent, so this one must stay in place while out is used.
bool JsonIn::Find(const char* key, JsonIn& out) const {
  ExpectObject();
  auto it = node_->find(key);
  if (it == node_->end()) return false;
  out = JsonIn(&*it, this, Concat({".", key}));
  return true;
}

size_t JsonIn::Size() const {
  ExpectArray();
  return node_->size();
}

// The index and the node's kind are not checked here: call Size first, which insists on an array,
// and stay below it.
JsonIn JsonIn::At(size_t index) const {
  return JsonIn(&(*node_)[index], this, Concat({"[", std::to_string(index), "]"}));
}

std::vector<std::pair<std::string, JsonIn>> JsonIn::Members() const {
  ExpectObject();
  std::vector<std::pair<std::string, JsonIn>> out;
  // Keys appear in the path in brackets and quotes, as ["a.b"], so a key with a dot in it stays
  // distinct from nested fields.
  for (auto it = node_->begin(); it != node_->end(); ++it)
    out.emplace_back(it.key(), JsonIn(&it.value(), this, Concat({"[\"", it.key(), "\"]"})));
  return out;
}

namespace {
// The number must take up the whole string: "12" passes, while "12x", " 12", "+12" and "" fail, as
// does a value too large for int64_t.
bool ParseWhole(const std::string& s, int64_t& v) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty();
}

int64_t IntIn(const JsonIn& at, const nlohmann::json& j, int64_t lo, int64_t hi) {
  int64_t v = 0;
  // Asked first because is_number_integer is also true for unsigned numbers, and one above the
  // int64_t range would turn negative there.
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) at.Fail("number out of range");
    v = static_cast<int64_t>(u);
  } else if (j.is_number_integer()) {
    v = j.get<int64_t>();
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // Takes 3.0 and refuses 3.5; NaN fails the comparison with itself. The upper bound, 2^63, is
    // excluded because it does not fit int64_t, while -2^63 does.
    if (!(d == std::trunc(d)) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
      at.Fail("expected a whole number");
    v = static_cast<int64_t>(d);
  } else if (j.is_string()) {
    if (!ParseWhole(j.get_ref<const std::string&>(), v)) at.Fail("expected a whole number");
  } else {
    at.Fail("expected a whole number");
  }
  if (v < lo || v > hi) at.Fail("number out of range");
  return v;
}

double FloatIn(const JsonIn& at, const nlohmann::json& j) {
  if (j.is_number()) return j.get<double>();
  // Of the strings only these three names count as numbers; "1.5" is refused, unlike whole numbers
  // in strings, which IntIn takes.
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  at.Fail("expected a number");
}
}  // namespace

int32_t JsonIn::Int32() const {
  return static_cast<int32_t>(IntIn(*this, *node_, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t JsonIn::Int64() const {
  return IntIn(*this, *node_, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

bool JsonIn::Bool() const {
  if (!node_->is_boolean()) Fail("expected true or false");
  return node_->get<bool>();
}

float JsonIn::Float() const {
  double d = FloatIn(*this, *node_);
  if (!std::isfinite(d)) return static_cast<float>(d);
  // The largest float's shortest text ("3.4028235e+38") lies just above it: anything that rounds
  // to a finite float (below FLT_MAX plus half a unit in the last place) is taken.
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  // Floats at the top of the range are 2^104 apart, so half a step is 2^103. A value exactly there
  // would round to infinity, hence the >= below.
  constexpr double kRoundsToMax = kFloatMax + 0x1p103;
  double mag = std::fabs(d);
  if (mag >= kRoundsToMax) Fail("number out of range");
  // Values in this narrow band are set to the largest float explicitly, without relying on how the
  // cast treats a double above it.
  if (mag > kFloatMax) return static_cast<float>(std::copysign(kFloatMax, d));
  return static_cast<float>(d);
}

double JsonIn::Double() const { return FloatIn(*this, *node_); }

std::string JsonIn::Text() const {
  if (!node_->is_string()) Fail("expected a text");
  return node_->get<std::string>();
}

plat::Bytes JsonIn::Bytes() const {
  if (!node_->is_string()) Fail("expected Base64 text");
  auto b = crypto::Base64Decode(node_->get_ref<const std::string&>());
  if (!b) Fail("expected Base64 text");
  return std::move(*b);
}

// Joins the segments from the root down: ".units", "[2]" and ".hp" give ".units[2].hp", from which
// Fail strips the leading dot.
std::string JsonIn::Path() const {
  std::string p = parent_ ? parent_->Path() + seg_ : seg_;
  return p;
}

void JsonIn::Fail(const std::string& what) const {
  std::string p = Path();
  if (!p.empty() && p[0] == '.') p.erase(0, 1);
  throw DecodeError(p.empty() ? what : Concat({p, ": ", what}));
}

// ---- Differences ----

void Difference::Prefix(std::string_view segment) {
  // Paths grow from the inside out: "hp" prefixed with "[2]" becomes "[2].hp", and then with
  // "units" becomes "units[2].hp". A path starting with a bracket takes no dot.
  if (path.empty() || path[0] == '[') {
    path.insert(0, segment);
  } else {
    path.insert(0, Concat({segment, "."}));
  }
}

std::string Difference::ToString() const { return Concat({path, ": ", left, " vs ", right}); }

std::string Concat(std::initializer_list<std::string_view> parts) {
  // The lengths are summed first so that the string is allocated once.
  size_t n = 0;
  for (auto p : parts) n += p.size();
  std::string out;
  out.reserve(n);
  for (auto p : parts) out += p;
  return out;
}

std::string ValueText(int64_t v) { return std::to_string(v); }
std::string ValueText(bool v) { return v ? "true" : "false"; }
std::string ValueText(float v) { return ShortestFloat(v); }
std::string ValueText(double v) { return ShortestFloat(v); }
std::string ValueText(std::string_view v) {
  std::string out;
  Escape(out, v, false);
  return out;
}
std::string ValueText(const plat::Bytes& v) {
  std::string out;
  Escape(out, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()), true);
  return out;
}

}  // namespace plat::proto
