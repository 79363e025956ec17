/*
 * Holds no enabled flag of its own: the box collider's state is the only one, so without a
 * collider clicks fire nothing.
 */
#include "platform/widgets/Button.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace plat::ui {

bool Button::isEnabled() const {
  auto* box = GetComponent<BoxCollider>();
  return box && box->enabled();
}

void Button::SetButtonEnabled(bool on) {
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(on);
}

void Button::OnUiClick() {
  if (isEnabled()) onClick.Fire();
}

}  // namespace plat::ui
