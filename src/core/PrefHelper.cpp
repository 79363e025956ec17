#include "core/PrefHelper.h"

#include <cctype>

#include "platform/engine/Log.h"
#include "platform/io/PrefStore.h"

namespace {

plat::PrefStore& Store() { return plat::PrefStore::Default(); }

std::string Lower(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace

void PrefHelper::saveString(std::string_view key, const std::string& val) {
  Store().SetString(key, val);
  Store().Save();
}

std::string PrefHelper::checkString(std::string_view key) { return Store().GetString(key, ""); }

void PrefHelper::saveInt(std::string_view key, int32_t val) {
  Store().SetInt(key, val);
  Store().Save();
}

int32_t PrefHelper::checkInt(std::string_view key) { return Store().GetInt(key, 0); }

void PrefHelper::saveBool(std::string_view key, bool val) { saveString(key, val ? "True" : "False"); }

bool PrefHelper::checkBool(std::string_view key) {
  if (!Store().HasKey(key)) return false;
  std::string text = Lower(Store().GetString(key, ""));
  if (text == "true") return true;
  if (text != "false")
    plat::EngineLog::Error("Preference " + std::string(key) + " does not hold a flag; read as false");
  return false;
}
