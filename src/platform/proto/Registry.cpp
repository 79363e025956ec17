/*
 * Keeps one process-wide map from record type name to its description and the library that added
 * it. RegisterRecordTypes walks each unit's linked entries through AddUnits into Add, and a name
 * clash aborts the process. The lookups read the same map, so they see what was registered before
 * them.
 */
#include "platform/proto/Registry.h"

#include <cstdio>
#include <cstdlib>

namespace plat::proto {

RecordRegistry& RecordRegistry::Process() {
  static RecordRegistry registry;
  return registry;
}

bool RecordRegistry::Add(const RecordInfo& info, std::string_view library, std::string* error) {
  auto [at, added] = entries_.try_emplace(info.name, Entry{&info, std::string(library)});
  // The same description added again succeeds and keeps the first library's name. Identity is the
  // RecordInfo address, so each type needs one description that outlives the registry.
  if (added || at->second.info == &info) return true;
  if (error) {
    *error = "record type " + info.name + " registered twice: by " + at->second.library + " and by " +
             std::string(library) + ", as two different types";
  }
  return false;
}

bool RecordRegistry::AddUnits(std::string_view library, std::initializer_list<RecordUnit> units, std::string* error) {
  for (RecordUnit unit : units) {
    for (const RecordUnitEntry* e = unit(); e; e = e->next) {
      // Entries added before a refusal stay in the map.
      if (!Add(e->schema(), library, error)) return false;
    }
  }
  return true;
}

const RecordInfo* RecordRegistry::Find(std::string_view name) const {
  auto at = entries_.find(name);
  return at == entries_.end() ? nullptr : at->second.info;
}

std::vector<const RecordInfo*> RecordRegistry::All() const {
  std::vector<const RecordInfo*> out;
  out.reserve(entries_.size());
  for (const auto& [name, e] : entries_) out.push_back(e.info);
  return out;
}

std::vector<const RecordInfo*> RecordRegistry::OfLibrary(std::string_view library) const {
  std::vector<const RecordInfo*> out;
  for (const auto& [name, e] : entries_)
    if (e.library == library) out.push_back(e.info);
  return out;
}

void RegisterRecordTypes(std::string_view library, std::initializer_list<RecordUnit> units) {
  std::string error;
  if (!RecordRegistry::Process().AddUnits(library, units, &error)) {
    std::fprintf(stderr, "fatal: %s\n", error.c_str());
    std::abort();
  }
}

}  // namespace plat::proto
