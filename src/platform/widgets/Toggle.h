#pragma once
// A check box, or one option of a group: a click flips it (a checked option of a group stays
// checked; checking it unchecks the others of its group). Its check mark shows while it is on.
#include <functional>

#include "platform/widgets/Events.h"
#include "platform/widgets/Notification.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Toggle : public WidgetContainer, public EventHandler {
 public:
  // Options of the same group above 0 exclude each other.
  int group = 0;
  // Shown (alpha 1) while on, hidden (alpha 0) while off.
  LiveRef<Widget> activeSprite;
  NotificationList onChange;
  std::function<void(bool)> onValueChanged;

  bool value() const { return value_; }
  void Set(bool on, bool notify = true);

  void OnUiClick() override;

 private:
  bool value_ = false;
};

}  // namespace plat::ui
