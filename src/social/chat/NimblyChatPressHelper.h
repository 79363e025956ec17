#pragma once
// The chat window's hold-to-talk control. Its idle look shows "chat_press" in green with the
// background hidden; while held (and only when a start callback is set) it shows "chat_release" in
// dark and the background. The client has no voice messages, so nothing sets the callbacks and the
// control keeps its idle look.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"

class NimblyChatPressHelper : public plat::Component, public plat::ui::EventHandler {
 public:
  using Action = std::function<void(plat::SceneObject*)>;

  // ---- fields, in order ----
  Action OnPressStartRecordAction;
  Action OnPressEndRecordAction;
  plat::LiveRef<plat::SceneObject> _bg;  // object 0
  plat::LiveRef<plat::ui::Label> _tips;  // label 0
  plat::Color _green{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};
  plat::Color _black{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};

  void SetUp() override;
  void OnUiPress(bool pressed) override;

 private:
  void ShowLook(bool pressed);
};
