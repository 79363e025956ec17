/*
 * Builds notifications that hold either a function or a method name with a target, and fires lists
 * of them. Fire works on a copy of the list, so a call may add to or clear the list without
 * upsetting the loop.
 */
#include "platform/widgets/Notification.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace plat::ui {

Notification Notification::Call(std::function<void()> f, bool oneShot) {
  Notification n;
  n.fn = std::move(f);
  n.oneShot = oneShot;
  return n;
}

Notification Notification::Message(SceneObject* target, std::string method, bool oneShot) {
  Notification n;
  n.object = target;
  n.method = std::move(method);
  n.oneShot = oneShot;
  return n;
}

Notification Notification::Message(Component* target, std::string method, bool oneShot) {
  Notification n;
  n.component = target;
  n.method = std::move(method);
  n.oneShot = oneShot;
  return n;
}

// A message with an empty method name counts as a function here, and so is dead unless fn is set.
bool Notification::dead() const {
  if (isMessage()) return !object && !component;
  return !fn;
}

void NotificationList::Fire() {
  if (items_.empty()) return;
  std::vector<Notification> run = items_;
  // what runs once goes now, before the calls, so that a call that fires the list again does not repeat it
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Notification& n) { return n.oneShot || n.dead(); }),
               items_.end());
  for (auto& n : run) {
    // Tested again because an earlier call in this run may have destroyed this target.
    if (n.dead()) continue;
    if (!n.isMessage()) {
      GuardedCall("widget notification", n.fn);
    } else if (Component* c = n.component.get()) {
      c->ReceiveMessage(n.method, Value());
    } else if (SceneObject* o = n.object.get()) {
      o->SendMessage(n.method);
    }
  }
}

}  // namespace plat::ui
