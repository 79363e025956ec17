#include "core/CodeHelper.h"

#include "platform/engine/TypeRegistry.h"

namespace {
bool EqualIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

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
      if (EqualIgnoreCase(n, className)) {
        found = Type{n};
        break;
      }
  }
  if (found) _types.emplace(className, *found);
  return found;
}
