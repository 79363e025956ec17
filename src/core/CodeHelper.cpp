/*
 * Resolves a class name to its registered spelling and remembers the answer, so the ignoring-case
 * scan over the registered names runs once per spelling asked for.
 */
#include "core/CodeHelper.h"

#include "platform/engine/AsciiText.h"
#include "platform/engine/TypeRegistry.h"

plat::Component* CodeHelper::Type::AddTo(plat::SceneObject* obj) const {
  return obj ? plat::TypeRegistry::Instance().AddTo(obj, name) : nullptr;
}

std::optional<CodeHelper::Type> CodeHelper::GetType(const std::string& className) {
  if (auto it = _types.find(className); it != _types.end()) return it->second;
  const plat::TypeRegistry& registry = plat::TypeRegistry::Instance();
  std::optional<Type> found;
  if (registry.Has(className)) {
    found = Type{className};
  } else {
    for (const std::string& n : registry.Names())
      if (plat::EqualsIgnoreCaseAscii(n, className)) {
        found = Type{n};
        break;
      }
  }
  // The key is the spelling asked for while the stored name is the registered one, which AddTo
  // needs. A miss is left out, so a class registered later can still be found.
  if (found) _types.emplace(className, *found);
  return found;
}
