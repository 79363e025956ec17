#pragma once
// The reading of the configuration maps "nameMap" and "auditMap", shared by NameMapHelper and
// AuditMapHelper.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "resources/ResourceManager.h"

namespace namemap_detail {

// A map value as text: a string as it is, any other value as its JSON text.
std::string TextOf(const nlohmann::json& v);
// The members of the configuration asset; nullopt (logged) when there is no resource manager.
std::optional<ResourceManager::JsonMembers> ReadMap(const char* name);

}  // namespace namemap_detail
