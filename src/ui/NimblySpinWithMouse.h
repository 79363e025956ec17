#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"

// Turns a model about its vertical axis by dragging it: -0.5 degrees per pixel of horizontal drag
// at speed 1.
class NimblySpinWithMouse : public plat::Component, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::SceneObject> target;
  float speed = 1;
  plat::LiveRef<plat::SceneObject> mTrans;

  void FirstFrame() override;
  void OnUiDrag(plat::Vec2 delta) override;
};
