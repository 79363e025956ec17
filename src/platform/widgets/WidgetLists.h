#pragma once
// The ordered lists of widgets that a layout exposes, by kind ("labels", "sprites", "objects" ...):
// code reaches a window's widgets by position in these lists (label 0, sprite 2 ...).
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {

class WidgetLists : public Component {
 public:
  using List = std::vector<LiveRef<SceneObject>>;

  // Replaces (or adds) the list of that kind.
  void Set(const std::string& kind, List items);
  // The list of that kind, empty when there is none.
  const List& Get(const std::string& kind) const;
  // The i-th object of a list, or null.
  SceneObject* ObjectAt(const std::string& kind, size_t i) const;
  // The component T of the i-th object of a list, or null.
  template <class T>
  T* At(const std::string& kind, size_t i) const {
    SceneObject* o = ObjectAt(kind, i);
    return o ? o->GetComponent<T>() : nullptr;
  }
  const std::vector<std::pair<std::string, List>>& lists() const { return lists_; }

 private:
  std::vector<std::pair<std::string, List>> lists_;
};

// The i-th object of the list of that kind on root's WidgetLists, or null (also for a null root or
// a root without lists).
inline SceneObject* ObjectAt(const SceneObject* root, const std::string& kind, size_t i) {
  const auto* lists = root ? root->GetComponent<WidgetLists>() : nullptr;
  return lists ? lists->ObjectAt(kind, i) : nullptr;
}

// The component T of that object, or null.
template <class T>
T* At(const SceneObject* root, const std::string& kind, size_t i) {
  SceneObject* o = ObjectAt(root, kind, i);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace plat::ui
