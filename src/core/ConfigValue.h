#pragma once
// Reading the configuration dictionary: the parsed "localconfig" object, whose values are texts,
// 32-bit integers (numbers without a fraction), doubles (numbers written with one) and flags.
// A reader asks for one type; a value of another type is a fault of the configuration file, which
// these report (engine error) and answer as nothing, so that the reading step can stop there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

using ConfigDict = std::map<std::string, plat::Value>;

namespace config_detail {
template <class T>
bool TakeAs(const plat::Value& v, T& out);
template <>
bool TakeAs<bool>(const plat::Value& v, bool& out);
template <>
bool TakeAs<int32_t>(const plat::Value& v, int32_t& out);
template <>
bool TakeAs<double>(const plat::Value& v, double& out);
template <>
bool TakeAs<std::string>(const plat::Value& v, std::string& out);
template <class T>
const char* TypeWord();
template <>
const char* TypeWord<bool>();
template <>
const char* TypeWord<int32_t>();
template <>
const char* TypeWord<double>();
template <>
const char* TypeWord<std::string>();
void ReportWrongType(const std::string& tag, const char* wanted, const plat::Value& v);
void ReportMissing(const std::string& tag);
}  // namespace config_detail

// def when there is no dictionary or it lacks tag; otherwise the value under tag as a T. A null
// value reads as the empty text for a text and fails for the other types (as does a value of
// another type).
template <class T>
std::optional<T> LoadConfigValue(const ConfigDict* dict, const std::string& tag, const T& def) {
  if (!dict) return def;
  auto it = dict->find(tag);
  if (it == dict->end()) return def;
  T out{};
  if (config_detail::TakeAs(it->second, out)) return out;
  config_detail::ReportWrongType(tag, config_detail::TypeWord<T>(), it->second);
  return std::nullopt;
}

// The value of a key that must be present: nothing (reported) when it is missing or of another type.
template <class T>
std::optional<T> LoadRequiredConfigValue(const ConfigDict* dict, const std::string& tag) {
  if (!dict || dict->find(tag) == dict->end()) {
    config_detail::ReportMissing(tag);
    return std::nullopt;
  }
  return LoadConfigValue<T>(dict, tag, T{});
}

// A configuration text read as a number ("1.5", " 30 ", "+2"): nothing when it is empty or not
// wholly a number.
std::optional<float> ParseConfigNumber(std::string_view text);
// A configuration text read as an "x,y,z" vector: nothing unless it splits at "," into exactly
// three numbers.
std::optional<plat::Vec3> ParseConfigVector(const std::string& text);
