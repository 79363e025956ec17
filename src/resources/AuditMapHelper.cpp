/*
 * Fills a name map once at creation and answers lookups from it, returning the name unchanged
 * outside review mode or without an entry.
 */
#include "resources/AuditMapHelper.h"

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "resources/detail/NameMapReading.h"

using namemap_detail::ReadMap;
using namemap_detail::TextOf;

void AuditMapHelper::AfterCreate() {
  auto members = ReadMap(kMapName);
  if (!members) return;
  for (const auto& [name, value] : *members) {
    // The first entry wins: "Shop" followed by "shop" logs the second name and skips it.
    if (config.count(name)) {
      Debuger::Log(name, LogLevel::Error);
      continue;
    }
    config.emplace(name, TextOf(value));
  }
}

std::string AuditMapHelper::LoadValue(const std::string& oriName) const {
  if (!SysDelegate::showAuditWindow || !SysDelegate::showAuditWindow()) return oriName;
  auto it = config.find(oriName);
  return it == config.end() ? oriName : it->second;
}
