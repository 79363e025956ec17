#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/widgets/Events.h"

// A press component that hands the press and the release to its callback.
class NimblySelectedWiseSkillItemPressHelper : public plat::Component, public plat::ui::EventHandler {
 public:
  std::function<void(bool pressed)> onPress;
  void OnUiPress(bool pressed) override {
    if (onPress) onPress(pressed);
  }
};
