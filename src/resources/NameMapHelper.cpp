/*
 * Fills a pair of maps from one JSON asset when the helper is created and then answers lookups in
 * both directions. A name without an entry comes back unchanged, so callers need no test of their
 * own, even when the asset could not be read and both maps are empty.
 */
#include "resources/NameMapHelper.h"

#include <optional>

#include "core/Debuger.h"
#include "resources/ResourceManager.h"
#include "resources/detail/NameMapReading.h"

namespace namemap_detail {

// A value that is no string is kept as its JSON text: the number 5 becomes "5".
std::string TextOf(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

std::optional<ResourceManager::JsonMembers> ReadMap(const char* name) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) {
    Debuger::LogFormatArgs("{0} is not read: there is no resource manager", name, LogLevel::Error);
    return std::nullopt;
  }
  return resources->LoadConfigJson(name);
}

}  // namespace namemap_detail

using namemap_detail::ReadMap;
using namemap_detail::TextOf;

void NameMapHelper::AfterCreate() {
  auto members = ReadMap(kMapName);
  if (!members) return;
  for (const auto& [name, value] : *members) {
    // Keys that differ in case alone collide here; the first one met stays and the later one is
    // logged.
    if (config.count(name)) {
      Debuger::Log(name, LogLevel::Info);
      continue;
    }
    std::string text = TextOf(value);
    // Copies the text, because the reverse map takes it over by move just below.
    config.emplace(name, text);
    // Two names of one actual name: the reverse keeps the first.
    revertConfig.emplace(std::move(text), name);
  }
}

std::string NameMapHelper::loadValue(const std::string& oriName) const {
  auto it = config.find(oriName);
  return it == config.end() ? oriName : it->second;
}

std::string NameMapHelper::checkOriName(const std::string& newName) const {
  auto it = revertConfig.find(newName);
  return it == revertConfig.end() ? newName : it->second;
}
