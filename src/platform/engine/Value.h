#pragma once
// The boxed "object" that event payloads, window parameters and script crossings carry.
// Every value keeps its exact width: an int32 stays an int32, a float stays a float.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"

namespace plat {

// Base of game objects that travel inside a Value (records, payload classes).
class Boxed {
 public:
  virtual ~Boxed() = default;
};

using Bytes = std::vector<uint8_t>;

class Value;
using ValueArray = std::vector<Value>;

// An enum boxed with its type, so receivers can test "is this a value of enum E".
struct BoxedEnum {
  int64_t value = 0;
  const std::type_info* type = nullptr;
  bool operator==(const BoxedEnum& o) const { return value == o.value && *type == *o.type; }
};

class Value {
 public:
  enum class Kind { Null, Bool, Int32, Int64, Float, Double, Text, Bytes, Enum, EngineRef, Object, Array };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : v_(v) {}
  Value(int32_t v) : v_(v) {}
  Value(int64_t v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(Bytes v) : v_(std::move(v)) {}
  Value(ValueArray v) : v_(std::make_shared<ValueArray>(std::move(v))) {}
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  Value(E e) : v_(BoxedEnum{static_cast<int64_t>(e), &typeid(E)}) {}
  template <class T, std::enable_if_t<std::is_base_of_v<EngineObject, T>, int> = 0>
  Value(T* obj) : v_(LiveRef<EngineObject>(obj)) {}
  template <class T, std::enable_if_t<std::is_base_of_v<EngineObject, T>, int> = 0>
  Value(const LiveRef<T>& obj) : v_(LiveRef<EngineObject>(obj.get())) {}
  template <class T, std::enable_if_t<std::is_base_of_v<Boxed, T>, int> = 0>
  Value(std::shared_ptr<T> obj) : v_(std::shared_ptr<Boxed>(std::move(obj))) {
    if (!std::get<std::shared_ptr<Boxed>>(v_)) v_ = std::monostate{};
  }

  Kind kind() const;
  // Null also for an engine object that has been destroyed.
  bool IsNull() const;

  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt32() const { return std::holds_alternative<int32_t>(v_); }
  bool IsInt64() const { return std::holds_alternative<int64_t>(v_); }
  bool IsFloat() const { return std::holds_alternative<float>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsBytes() const { return std::holds_alternative<Bytes>(v_); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<ValueArray>>(v_); }
  bool IsEnum() const { return std::holds_alternative<BoxedEnum>(v_); }
  template <class E>
  bool IsEnumOf() const {
    auto* e = std::get_if<BoxedEnum>(&v_);
    return e && *e->type == typeid(E);
  }
  // Any number kind (bool excluded).
  bool IsNumber() const { return IsInt32() || IsInt64() || IsFloat() || IsDouble(); }

  bool AsBool(bool def = false) const;
  int32_t AsInt32(int32_t def = 0) const;  // exact kind only; see ToInt64 for conversions
  int64_t AsInt64(int64_t def = 0) const;
  float AsFloat(float def = 0) const;
  double AsDouble(double def = 0) const;
  const std::string& AsText() const;  // empty for a non-text
  const Bytes& AsBytes() const;
  const ValueArray& AsArray() const;
  ValueArray* MutableArray();
  template <class E>
  E AsEnum(E def = E{}) const {
    auto* e = std::get_if<BoxedEnum>(&v_);
    return e && *e->type == typeid(E) ? static_cast<E>(e->value) : def;
  }
  // Numeric conversion across kinds (bool and enum included); def for anything else.
  int64_t ToInt64(int64_t def = 0) const;
  double ToDouble(double def = 0) const;

  // Engine objects: null once destroyed, or when of another type.
  template <class T>
  T* AsEngine() const {
    auto* r = std::get_if<LiveRef<EngineObject>>(&v_);
    return r ? dynamic_cast<T*>(r->get()) : nullptr;
  }
  // Boxed game objects: null when of another type.
  template <class T>
  std::shared_ptr<T> As() const {
    auto* p = std::get_if<std::shared_ptr<Boxed>>(&v_);
    return p ? std::dynamic_pointer_cast<T>(*p) : nullptr;
  }
  template <class T>
  bool Is() const {
    auto* p = std::get_if<std::shared_ptr<Boxed>>(&v_);
    return p && dynamic_cast<T*>(p->get()) != nullptr;
  }
  const std::shared_ptr<Boxed>& AsObject() const;

  // Same kind and equal content; objects compare by identity.
  bool operator==(const Value& o) const;
  // A short readable form for logs: numbers, text in quotes, type names of objects.
  std::string ToString() const;
  // The text a composite formatter shows for the value ("" for null, "True"/"False" for bools).
  std::string ToDisplayString() const;

 private:
  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Bytes, BoxedEnum,
               LiveRef<EngineObject>, std::shared_ptr<Boxed>, std::shared_ptr<ValueArray>>
      v_;
};

// Registers a display name for the members of an enum, used by ToDisplayString (optional).
using EnumNamer = std::string (*)(int64_t);
void RegisterEnumNamer(const std::type_info& type, EnumNamer namer);

}  // namespace plat
