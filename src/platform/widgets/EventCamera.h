#pragma once
// Marks a camera as one that takes pointer events for the hit areas (box colliders) on its event
// layers. Cameras are asked in order of their depth, the highest first; the first that hits
// anything takes the event.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Components.h"

namespace plat::ui {

class EventCamera : public Component {
 public:
  // Layers whose hit areas take events; -1 means the camera's culling mask.
  int eventMask = -1;

  Camera* camera() const { return GetComponent<Camera>(); }
  int effectiveMask() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plat::ui
