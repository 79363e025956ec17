#pragma once
// A clickable widget: its click notifications run on every click while it is enabled. Whether it
// is enabled is whether its object's hit area (the first box collider) is.
#include "platform/widgets/Events.h"
#include "platform/widgets/Notification.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Button : public WidgetContainer, public EventHandler {
 public:
  NotificationList onClick;

  bool isEnabled() const;
  // Switches the hit area on or off.
  void SetButtonEnabled(bool on);

  void OnUiClick() override;
};

}  // namespace plat::ui
