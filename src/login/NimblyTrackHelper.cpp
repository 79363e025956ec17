/*
 * Fills two lookup tables, one of booleans and one of 32-bit numbers, from parsed JSON members,
 * and answers queries from them. AfterCreate and LoadText both end in Load once the members are
 * parsed. Load stores each name lower-cased and the two getters lower-case their key the same way,
 * so both sides must keep using the same folding or lookups miss.
 */
#include "login/NimblyTrackHelper.h"

#include <optional>

#include "core/Debuger.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"

namespace {

// A whole number that fits 32 bits.
std::optional<int32_t> Int32Of(const nlohmann::json& v) {
  // Unsigned is tested first because is_number_integer is also true for unsigned values, and
  // 18446744073709551615 read as int64_t would become -1 and pass the range check. Here 2147483647
  // is kept and 2147483648 gives nullopt.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int32_t>(u);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    const int64_t i = v.get<int64_t>();
    if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

int32_t NimblyTrackHelper::NimblyIntValue(const std::string& key) const {
  auto it = intConfig_.find(plat::ToLowerAscii(key));
  return it == intConfig_.end() ? 0 : it->second;
}

bool NimblyTrackHelper::isNimblyValidUrl(const std::string& key) const {
  auto it = config_.find(plat::ToLowerAscii(key));
  return it != config_.end() && it->second;
}

void NimblyTrackHelper::Load(const ResourceManager::JsonMembers& members) {
  config_.clear();
  intConfig_.clear();
  for (const auto& [name, value] : members) {
    const std::string key = plat::ToLowerAscii(name);
    bool added = true;
    if (value.is_boolean()) {
      // emplace leaves an existing entry alone, so "A": true followed by "a": false keeps true.
      // The two tables are checked apart, so one name may hold both a switch and a number.
      added = config_.emplace(key, value.get<bool>()).second;
    } else if (auto number = Int32Of(value)) {
      added = intConfig_.emplace(key, *number).second;
    } else {
      plat::EngineLog::Warning(std::string(kFileName) + ": \"" + name + "\" is neither a switch nor a 32-bit number; dropped");
      continue;
    }
    if (!added) Debuger::Log(name);
  }
}

bool NimblyTrackHelper::LoadText(std::string_view text) {
  std::string why;
  auto members = ResourceManager::ParseMembers(text, &why);
  if (!members) {
    config_.clear();
    intConfig_.clear();
    plat::EngineLog::Error(std::string(kFileName) + " cannot be read (every switch off): " + why);
    return false;
  }
  Load(*members);
  return true;
}

void NimblyTrackHelper::AfterCreate() {
  ResourceManager* conf = ResourceManager::instance();
  auto members = conf ? conf->LoadConfigJson(kFileName) : std::nullopt;
  if (!members) {
    plat::EngineLog::Warning(std::string(kFileName) + " is missing or unreadable: every switch off");
    return;
  }
  Load(*members);
}
