#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"

// A click action bound by code, with the same 0.1 s guard as UIEvent's OnClick.
class OnClickWrapper : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  std::function<void(plat::SceneObject*)> onClick;
  std::string soundName;
  float clickStartTime = 0;

  void OnClick();
  void OnUiClick() override { OnClick(); }
};
