/*
 * Registers the camera with the UiSystem while enabled; with eventMask at -1 and no Camera on its
 * object, the mask is 0.
 */
#include "platform/widgets/EventCamera.h"

#include "platform/widgets/UiSystem.h"

namespace plat::ui {

int EventCamera::effectiveMask() const {
  if (eventMask != -1) return eventMask;
  Camera* c = camera();
  return c ? c->cullingMask : 0;
}

void EventCamera::OnEnable() { UiSystem::Get().AddCamera(this); }
void EventCamera::OnDisable() {
  if (UiSystem* s = UiSystem::Find()) s->RemoveCamera(this);
}

}  // namespace plat::ui
