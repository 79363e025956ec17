/*
 * Looks up component factories by name in one process-wide registry, and builds and attaches what
 * they make.
 */
#include "platform/engine/TypeRegistry.h"

namespace plat {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry r;
  return r;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : entries_) out.push_back(k);
  return out;
}

Component* TypeRegistry::AddTo(SceneObject* obj, const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end() || !obj) return nullptr;
  // The stored hook bits go along because the factory returns a plain Component pointer.
  return obj->AddComponent(it->second.make(), it->second.hooks);
}

}  // namespace plat
