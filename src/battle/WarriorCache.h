#pragma once
// The general-definition cache of a battle: the definitions of the data file "allWarrior" by
// warrior name, read once when the cache is made (WarriorDataDict::GenWarriorDataCache). The
// battle director keeps one and answers its lookups from it.
#include <cstdint>
#include <memory>
#include <string>

#include "records/BattleUnit.h"

class WarriorCache {
 public:
  // Reads "allWarrior" now (an empty cache when it is not cached or does not read).
  static WarriorCache Build();
  WarriorCache() = default;
  explicit WarriorCache(WarriorDataDict::Cache definitions) : definitions_(std::move(definitions)) {}

  // The cached definition of that name (shared, not a copy), or null.
  std::shared_ptr<WarriorData> GetWarriorData(const std::string& name) const;
  // The definition's maxGrade, or -1 when there is no definition of that name.
  int32_t GetMaxGrade(const std::string& name) const;

  const WarriorDataDict::Cache& definitions() const { return definitions_; }

 private:
  WarriorDataDict::Cache definitions_;
};
