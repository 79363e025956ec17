#include "core/ConfigValue.h"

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
