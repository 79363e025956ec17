#pragma once
// The data half of LocalUtils::Utils: JSON text, MD5 digests, tolerant parsing and comparison,
// byte arrays, whole-file text, and random choices.
//
// Nothing here throws across its boundary: a failure gives an empty result (nullopt, false, an
// empty text) and writes the reason to the log.
// Text files are read as UTF-8 with a byte-order mark recognised (a UTF-16 or UTF-32 text with its
// mark is converted to UTF-8) and written as UTF-8 without one.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/JsonValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace LocalUtils {

// Names of the members of an enumeration, for ParseEnum. Specialise it next to the enumeration:
//   template <> struct EnumNames<MyTween::TweenType> {
//     static constexpr std::pair<std::string_view, MyTween::TweenType> kNames[] = {{"Linear", ...}, ...};
//   };
template <class E>
struct EnumNames;

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
void LogJsonError(std::string_view what, std::string_view reason);
}  // namespace detail

namespace Utils {

// The default tolerance of the comparisons.
inline constexpr float EPS = 0.001f;

// ---- JSON and digests ----

// The JSON text of an object (anything the JSON library can write: its own values, maps, lists,
// numbers, texts, and types that provide to_json). A null shared_ptr or an empty optional is "null".
// Gives the empty text (and logs) when the object cannot be written, for instance a text that is not
// valid UTF-8.
template <class T>
std::string ToJson(const T& obj) {
  try {
    nlohmann::json j;
    if constexpr (detail::IsSharedPtr<T>::value || detail::IsOptional<T>::value) {
      if (obj) j = *obj;
      else j = nullptr;
    } else {
      j = obj;
    }
    return j.dump();
  } catch (const std::exception& e) {
    detail::LogJsonError("cannot write JSON", e.what());
    return std::string();
  }
}

// The text with every byte outside printable UTF-8 (control characters, bytes of no valid UTF-8
// sequence) written as \xNN: for log lines that quote outside input.
std::string PrintableText(std::string_view text);

// A T read from JSON text, without a log line: nullopt, with the reason in why, when the text is
// not JSON or does not fit T. For a shared_ptr or optional T, "null" reads as a null pointer or an
// empty optional.
template <class T>
std::optional<T> TryFromJson(std::string_view json, std::string* why) {
  if (plat::JsonNestingDepth(json) > plat::kMaxJsonDepth) {
    if (why) *why = "nested deeper than " + std::to_string(plat::kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end());
    if constexpr (detail::IsSharedPtr<T>::value) {
      if (j.is_null()) return T();
      using E = typename T::element_type;
      auto p = std::make_shared<E>(j.template get<E>());
      return T(std::move(p));
    } else if constexpr (detail::IsOptional<T>::value) {
      if (j.is_null()) return T();
      return T(j.template get<typename T::value_type>());
    } else {
      return j.template get<T>();
    }
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return std::nullopt;
  }
}

// TryFromJson with a log line on failure.
template <class T>
std::optional<T> FromJson(std::string_view json) {
  std::string why;
  std::optional<T> out = TryFromJson<T>(json, &why);
  if (!out) detail::LogJsonError("cannot read JSON", why);
  return out;
}

// FromJson of the whole text of an existing file; nullopt (and a log line) when the file cannot be
// read or its text does not fit.
template <class T>
std::optional<T> LoadJson(const std::string& fileName);

// Writes ToJson of the object as the whole content of the file (created when missing). Nothing is
// written when ToJson gives no text. False (and a log line) on failure.
template <class T>
bool WriteJson(const T& jsonObj, const std::string& fileName);

// MD5 of the UTF-8 bytes of the text: 32 lower-case hexadecimal characters.
std::string Md5(std::string_view strToEncrypt);

// ---- text files ----

// The text becomes the whole content of the file (UTF-8 without byte-order mark). False (and a log
// line) when it cannot be written.
bool SaveText(std::string_view text, const std::string& fileName);
// nullopt when the file does not exist (no log) or cannot be read (logged); otherwise its text.
std::optional<std::string> LoadText(const std::string& fileName);
// Turns the bytes of a text file into UTF-8: a UTF-8 mark is dropped, UTF-16 and UTF-32 texts with
// their marks are converted; bytes without a mark are taken as UTF-8 as they are.
std::string DecodeText(std::string_view bytes);
// Calls eachFile with the full path of every file directly inside the folder (subfolders are not
// entered), from the last in name order to the first. Nothing when the folder does not exist.
void ForeachFile(const std::string& fileDir, const std::function<void(const std::string& filePath)>& eachFile);

// ---- parsing and comparison ----

// The decimal number the text holds (surrounding white space, a sign, a decimal point and an
// exponent allowed; also "NaN", "Infinity", "-Infinity"), else the default. Out of float range: the default.
float TryParse(std::string_view s, float defaultVal);
// The 32-bit integer the text holds (surrounding white space and a sign allowed), else the default.
int32_t TryParse(std::string_view s, int32_t defaultVal);

// The member of E whose name is the text (case-sensitive); nullopt (and a log line) otherwise.
template <class E>
std::optional<E> ParseEnum(std::string_view value) {
  for (const auto& [name, member] : EnumNames<E>::kNames)
    if (name == value) return member;
  plat::EngineLog::Error("Requested value '" + std::string(value) + "' was not found in the enumeration");
  return std::nullopt;
}

// |a - b| < eps: a difference equal to eps is unequal.
bool Equals(float a, float b, float eps = EPS);
bool Equals(plat::Vec2 a, plat::Vec2 b, float eps = EPS);
bool Equals(plat::Vec3 a, plat::Vec3 b, float eps = EPS);
// Byte arrays: true for the same array, false when only one is null, otherwise equal contents.
bool Equals(const plat::Bytes* a, const plat::Bytes* b);
bool IsZero(float a, float eps = EPS);
// Null and empty texts are equal to each other; otherwise ordinal equality.
bool IsStrEqual(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

// ---- bytes and collections ----

plat::Bytes Concat(const plat::Bytes& a, const plat::Bytes& b);
template <class T>
void Swap(T& my, T& other) {
  using std::swap;
  swap(my, other);
}
// Exchange two fixed bytes of the value's 4-byte little-endian form (bytes 0 and 2 for ints, 1 and 3
// for floats); each is its own inverse and Decode equals Encode.
int32_t Encode(int32_t i);
int32_t Decode(int32_t i);
float Encode(float f);
float Decode(float f);
plat::Vec3 Encode(plat::Vec3 v);
plat::Vec3 Decode(plat::Vec3 v);

template <class TIn, class F>
auto Map(const std::vector<TIn>& inList, F func) {
  std::vector<std::decay_t<std::invoke_result_t<F&, const TIn&>>> out;
  out.reserve(inList.size());
  for (const auto& e : inList) out.push_back(func(e));
  return out;
}
// nullopt for a null list.
template <class TIn, class F>
auto Map(const std::vector<TIn>* inList, F func) -> std::optional<decltype(Map(*inList, func))> {
  if (!inList) return std::nullopt;
  return Map(*inList, func);
}
template <class Dict, class K, class V>
V TryGet(const Dict& dict, const K& key, V def) {
  auto it = dict.find(key);
  return it == dict.end() ? def : V(it->second);
}

// ---- random choices (the engine's unseeded source) ----

// Draws r from [0, 1]; runs winAction when possibility >= r, else loseAction (each when given).
void DoWith(float possibility, const std::function<void()>& winAction, const std::function<void()>& loseAction);

// ---- reflection, diagnostics, processes ----

// Delivers sender to the message handler named messageName on the component; false when it has none.
bool Send(plat::Component* obj, const std::string& messageName, const plat::Value& sender);
// Logs "assert failed " and the message (or "assert failed." without one) when the condition fails.
void Assert(bool condition, const std::optional<std::string>& msg = std::nullopt);
// The client has no collected memory: nothing to do.
void RequireGC();
// Not available on this platform: nothing runs, the result is null.
std::optional<std::string> RunProcessSync(const std::string& cmd, const std::string& arguments);
std::optional<std::string> RunProcessSyncWithResult(const std::string& cmd, const std::string& arguments);

}  // namespace Utils

template <class T>
std::optional<T> Utils::LoadJson(const std::string& fileName) {
  auto text = LoadText(fileName);
  if (!text) {
    detail::LogJsonError("cannot read JSON", "no readable file " + fileName);
    return std::nullopt;
  }
  return FromJson<T>(*text);
}

template <class T>
bool Utils::WriteJson(const T& jsonObj, const std::string& fileName) {
  std::string text = ToJson(jsonObj);
  if (text.empty()) return false;
  return SaveText(text, fileName);
}

}  // namespace LocalUtils
