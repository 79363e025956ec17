#pragma once
// The lookup of the client's classes by name, over the engine's type registry (where the client
// registers its component classes explicitly), with a cache of earlier lookups. Names are matched
// exactly first, then without regard to ASCII letter case.
#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/SceneObject.h"

class CodeHelper : public SingletonBehaviour<CodeHelper> {
 public:
  // A class found by name: its registered name, through which instances are made.
  struct Type {
    std::string name;
    // Adds a new component of the class to the object; null when the class is no longer registered.
    plat::Component* AddTo(plat::SceneObject* obj) const;
    bool operator==(const Type&) const = default;
  };

  // The class of that name from the cache; else the registered class of that name (exact, else
  // ignoring case), which is then cached; nothing when there is none (not cached).
  std::optional<Type> GetType(const std::string& className);

  // The cache of earlier lookups.
  const std::map<std::string, Type>& types() const { return _types; }

 private:
  std::map<std::string, Type> _types;
};
