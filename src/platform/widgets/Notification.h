#pragma once
// Callbacks that widgets raise (a click, a finished tween, a changed value): plain functions, or a
// method name sent as a message to a scene object or to one component (the engine's messages by
// name, Component::RegisterMessage), as layouts name their targets.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {

struct Notification {
  std::function<void()> fn;
  LiveRef<SceneObject> object;   // message target: every component of this object
  LiveRef<Component> component;  // message target: this component only
  std::string method;
  bool oneShot = false;  // dropped after it has run once

  static Notification Call(std::function<void()> f, bool oneShot = false);
  static Notification Message(SceneObject* target, std::string method, bool oneShot = false);
  static Notification Message(Component* target, std::string method, bool oneShot = false);
  bool isMessage() const { return !method.empty(); }
  // A message whose target is gone, or an empty function.
  bool dead() const;
};

class NotificationList {
 public:
  void Add(Notification n) { items_.push_back(std::move(n)); }
  void Add(std::function<void()> f) { items_.push_back(Notification::Call(std::move(f))); }
  void Clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const std::vector<Notification>& items() const { return items_; }
  // Runs every notification in the order added; notifications added while it runs wait for the
  // next time. One-shot notifications and those whose target is gone are dropped.
  void Fire();

 private:
  std::vector<Notification> items_;
};

}  // namespace plat::ui
