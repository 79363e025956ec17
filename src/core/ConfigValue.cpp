/*
 * Turns configuration values into typed results without converting between kinds, and parses
 * numbers and vectors out of texts. The TakeAs and TypeWord specialisations serve the loading
 * templates in the header: TakeAs leaves its output alone and answers false on a mismatch, and
 * TypeWord supplies the wording for the report.
 */
#include "core/ConfigValue.h"

#include <charconv>
#include <vector>

#include "platform/engine/Log.h"

namespace config_detail {

template <>
bool TakeAs<bool>(const plat::Value& v, bool& out) {
  if (!v.IsBool()) return false;
  out = v.AsBool();
  return true;
}
template <>
bool TakeAs<int32_t>(const plat::Value& v, int32_t& out) {
  if (!v.IsInt32()) return false;
  out = v.AsInt32();
  return true;
}
template <>
bool TakeAs<double>(const plat::Value& v, double& out) {
  // A whole number such as 3 is held as an integer and is therefore refused here; the file has to
  // write it with a fraction.
  if (!v.IsDouble()) return false;
  out = v.AsDouble();
  return true;
}
template <>
bool TakeAs<std::string>(const plat::Value& v, std::string& out) {
  if (v.kind() == plat::Value::Kind::Null) {
    out.clear();
    return true;
  }
  if (!v.IsText()) return false;
  out = v.AsText();
  return true;
}

template <>
const char* TypeWord<bool>() { return "flag"; }
template <>
const char* TypeWord<int32_t>() { return "32-bit integer"; }
template <>
const char* TypeWord<double>() { return "number with a fraction"; }
template <>
const char* TypeWord<std::string>() { return "text"; }

void ReportWrongType(const std::string& tag, const char* wanted, const plat::Value& v) {
  plat::EngineLog::Error("configuration value \"" + tag + "\" is not a " + wanted + ": " + v.ToString());
}

void ReportMissing(const std::string& tag) {
  plat::EngineLog::Error("configuration has no value \"" + tag + "\"");
}

}  // namespace config_detail

std::optional<float> ParseConfigNumber(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // from_chars accepts a leading minus but no plus, so the plus is taken off first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The second test refuses leftovers: "1.5x" parses as 1.5 but stops before the x.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<plat::Vec3> ParseConfigVector(const std::string& text) {
  std::vector<float> parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    auto f = ParseConfigNumber(
        std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // An empty part fails too, so "1,,3" and "1,2,3," are both refused.
    if (!f) return std::nullopt;
    parts.push_back(*f);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  return plat::Vec3{parts[0], parts[1], parts[2]};
}
