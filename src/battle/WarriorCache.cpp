/*
 * Answers lookups by warrior name from a map that is filled once, at construction.
 */
#include "battle/WarriorCache.h"

WarriorCache WarriorCache::Build() { return WarriorCache(WarriorDataDict::GenWarriorDataCache()); }

std::shared_ptr<WarriorData> WarriorCache::GetWarriorData(const std::string& name) const {
  auto it = definitions_.find(name);
  return it == definitions_.end() ? nullptr : it->second;
}

int32_t WarriorCache::GetMaxGrade(const std::string& name) const {
  auto it = definitions_.find(name);
  // A name stored with a null definition also yields -1.
  return it == definitions_.end() || !it->second ? -1 : it->second->maxGrade;
}
