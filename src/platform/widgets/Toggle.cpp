/*
 * Keeps an on/off state, mirrors it in the mark's alpha and unchecks the rest of its group.
 */
#include "platform/widgets/Toggle.h"

#include "platform/engine/Engine.h"

namespace plat::ui {

void Toggle::Set(bool on, bool notify) {
  // Done before the equality test, so setting an unchanged value still refreshes the mark.
  if (Widget* w = activeSprite.get()) w->SetAlpha(on ? 1.0f : 0.0f);
  if (on == value_) return;
  value_ = on;
  if (on && group > 0 && Engine::Exists()) {
    for (Toggle* t : Engine::Current().scene().FindComponents<Toggle>())
      if (t != this && t->group == group && t->value_) t->Set(false, notify);
  }
  if (!notify) return;
  if (onValueChanged) onValueChanged(value_);
  onChange.Fire();
}

void Toggle::OnUiClick() {
  if (group > 0 && value_) return;
  Set(!value_);
}

}  // namespace plat::ui
