/*
 * Reads and writes typed entries of the default preference store. Each save sets the entry and
 * then saves the store, and flags go through saveString as text.
 */
#include "core/PrefHelper.h"


#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/io/PrefStore.h"

namespace {

plat::PrefStore& Store() { return plat::PrefStore::Default(); }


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
  // An absent key leaves here, so it is not logged as a malformed flag.
  if (!Store().HasKey(key)) return false;
  // Trimming and lowering come before the comparisons, so a stored " TRUE " still reads as true.
  std::string text = plat::ToLowerAscii(plat::TrimAscii(Store().GetString(key, "")));
  if (text == "true") return true;
  if (text != "false")
    plat::EngineLog::Error("Preference " + std::string(key) + " does not hold a flag; read as false");
  return false;
}
