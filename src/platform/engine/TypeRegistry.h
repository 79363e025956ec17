#pragma once
// Component classes by name, so that objects can be given a component named at run time
// (windows found by name, classes named in data).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace plat {

class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static TypeRegistry& Instance();

  template <class T>
  void Register(const std::string& name) {
    entries_[name] = Entry{[] { return std::unique_ptr<Component>(new T()); }, HookBitsOf<T>()};
  }
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  void Unregister(const std::string& name) { entries_.erase(name); }
  std::vector<std::string> Names() const;
  // Adds a new component of the named class to obj; null (and nothing added) for an unknown name.
  Component* AddTo(SceneObject* obj, const std::string& name) const;

 private:
  struct Entry {
    Factory make;
    uint32_t hooks = 0;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace plat
