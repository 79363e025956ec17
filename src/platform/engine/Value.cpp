#include "platform/engine/Value.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <typeindex>

namespace plat {

namespace {
std::mutex g_namerMu;
// Built on first use, so a registration made during another file's static initialization finds a
// ready map.
std::map<std::type_index, EnumNamer>& Namers() {
  static std::map<std::type_index, EnumNamer> m;
  return m;
}
// The accessors return references, so a mismatch needs an object that outlives the call; these
// serve every Value.
const std::string kEmptyText;
const Bytes kEmptyBytes;
const ValueArray kEmptyArray;
const std::shared_ptr<Boxed> kNullObject;

// The digits are significant digits, not decimals: with 7, 0.1f gives "0.1" and 12345678 gives
// "1.234568e+07".
std::string FloatText(double d, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, d);
  return buf;
}
}  // namespace

void RegisterEnumNamer(const std::type_info& type, EnumNamer namer) {
  std::lock_guard<std::mutex> lock(g_namerMu);
  // A later registration for the same enum type replaces the earlier one.
  Namers()[std::type_index(type)] = namer;
}

Value::Kind Value::kind() const {
  // The numbers follow the order of the alternatives in v_. Inserting or moving one there shifts
  // every later case here.
  switch (v_.index()) {
    case 0: return Kind::Null;
    case 1: return Kind::Bool;
    case 2: return Kind::Int32;
    case 3: return Kind::Int64;
    case 4: return Kind::Float;
    case 5: return Kind::Double;
    case 6: return Kind::Text;
    case 7: return Kind::Bytes;
    case 8: return Kind::Enum;
    case 9: return Kind::EngineRef;
    case 10: return Kind::Object;
    default: return Kind::Array;
  }
}

bool Value::IsNull() const {
  if (std::holds_alternative<std::monostate>(v_)) return true;
  // The reference stays in the variant after its object is destroyed, so kind() still says
  // EngineRef while this returns true.
  if (auto* r = std::get_if<LiveRef<EngineObject>>(&v_)) return r->get() == nullptr;
  return false;
}

bool Value::AsBool(bool def) const {
  auto* p = std::get_if<bool>(&v_);
  return p ? *p : def;
}
int32_t Value::AsInt32(int32_t def) const {
  auto* p = std::get_if<int32_t>(&v_);
  return p ? *p : def;
}
int64_t Value::AsInt64(int64_t def) const {
  auto* p = std::get_if<int64_t>(&v_);
  return p ? *p : def;
}
float Value::AsFloat(float def) const {
  auto* p = std::get_if<float>(&v_);
  return p ? *p : def;
}
double Value::AsDouble(double def) const {
  auto* p = std::get_if<double>(&v_);
  return p ? *p : def;
}
const std::string& Value::AsText() const {
  auto* p = std::get_if<std::string>(&v_);
  return p ? *p : kEmptyText;
}
const Bytes& Value::AsBytes() const {
  auto* p = std::get_if<Bytes>(&v_);
  return p ? *p : kEmptyBytes;
}
const ValueArray& Value::AsArray() const {
  auto* p = std::get_if<std::shared_ptr<ValueArray>>(&v_);
  return p && *p ? **p : kEmptyArray;
}
// Copies of a Value share one array through the shared_ptr, so an edit made through this pointer
// shows in all of them.
ValueArray* Value::MutableArray() {
  auto* p = std::get_if<std::shared_ptr<ValueArray>>(&v_);
  return p ? p->get() : nullptr;
}
const std::shared_ptr<Boxed>& Value::AsObject() const {
  auto* p = std::get_if<std::shared_ptr<Boxed>>(&v_);
  return p ? *p : kNullObject;
}

int64_t Value::ToInt64(int64_t def) const {
  switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<int32_t>(v_);
    case Kind::Int64: return std::get<int64_t>(v_);
    // The cast drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
    case Kind::Float: return static_cast<int64_t>(std::get<float>(v_));
    case Kind::Double: return static_cast<int64_t>(std::get<double>(v_));
    case Kind::Enum: return std::get<BoxedEnum>(v_).value;
    default: return def;
  }
}

double Value::ToDouble(double def) const {
  switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<int32_t>(v_);
    // A double holds whole numbers exactly up to 2^53; beyond that, neighbours can merge, as
    // 9007199254740993 becomes 9007199254740992.
    case Kind::Int64: return static_cast<double>(std::get<int64_t>(v_));
    case Kind::Float: return std::get<float>(v_);
    case Kind::Double: return std::get<double>(v_);
    case Kind::Enum: return static_cast<double>(std::get<BoxedEnum>(v_).value);
    default: return def;
  }
}

bool Value::operator==(const Value& o) const {
  // Must come before the index test: a reference to a destroyed object equals a plain null though
  // their indexes differ.
  if (IsNull() && o.IsNull()) return true;
  // No conversion between widths: an int32 5 and an int64 5 are unequal.
  if (v_.index() != o.v_.index()) return false;
  switch (kind()) {
    case Kind::EngineRef: return std::get<LiveRef<EngineObject>>(v_) == std::get<LiveRef<EngineObject>>(o.v_);
    case Kind::Object: return std::get<std::shared_ptr<Boxed>>(v_) == std::get<std::shared_ptr<Boxed>>(o.v_);
    case Kind::Array: {
      auto& a = AsArray();
      auto& b = o.AsArray();
      // Compares lengths and then elements through this same operator, so two separate arrays with
      // equal content are equal.
      return a == b;
    }
    default: return v_ == o.v_;
  }
}

std::string Value::ToDisplayString() const {
  switch (kind()) {
    case Kind::Null: return "";
    case Kind::Bool: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Int32: return std::to_string(std::get<int32_t>(v_));
    case Kind::Int64: return std::to_string(std::get<int64_t>(v_));
    case Kind::Float: return FloatText(std::get<float>(v_), 7);
    case Kind::Double: return FloatText(std::get<double>(v_), 15);
    case Kind::Text: return std::get<std::string>(v_);
    case Kind::Bytes: return "System.Byte[]";
    case Kind::Enum: {
      auto& e = std::get<BoxedEnum>(v_);
      // The namer is copied out under the lock and called after its release, so a namer may itself
      // format an enum without deadlock. With none registered, the number is shown.
      EnumNamer namer = nullptr;
      {
        std::lock_guard<std::mutex> lock(g_namerMu);
        auto it = Namers().find(std::type_index(*e.type));
        if (it != Namers().end()) namer = it->second;
      }
      return namer ? namer(e.value) : std::to_string(e.value);
    }
    case Kind::EngineRef: {
      auto* o = std::get<LiveRef<EngineObject>>(v_).get();
      return o ? o->name() : "";
    }
    case Kind::Object: {
      const Boxed& obj = *std::get<std::shared_ptr<Boxed>>(v_);
      // Boxed has a virtual destructor, so typeid on the dereferenced object names the derived
      // class.
      return DemangledName(typeid(obj).name());
    }
    case Kind::Array: return "System.Object[]";
  }
  return "";
}

// Differs from the display form in marking null, quoting text and listing array elements
// recursively: an array of 1, "a" and null gives [1, "a", null]. Quotes inside text are not
// escaped.
std::string Value::ToString() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Text: return "\"" + std::get<std::string>(v_) + "\"";
    case Kind::Bytes: return "bytes[" + std::to_string(std::get<Bytes>(v_).size()) + "]";
    case Kind::Array: {
      std::string s = "[";
      bool first = true;
      for (auto& v : AsArray()) {
        if (!first) s += ", ";
        first = false;
        s += v.ToString();
      }
      return s + "]";
    }
    default: return ToDisplayString();
  }
}

}  // namespace plat
