#pragma once
// The small widget steps that list cells and windows take again and again: a text put on a label
// that may be gone, an object shown or hidden when it is there, and the click wrapper of a
// layout's i-th "clicks" object (added on first use).
#include <cstddef>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"

namespace widget_steps {

inline void SetText(const plat::LiveRef<plat::ui::Label>& label, const std::string& text) {
  if (plat::ui::Label* l = label.get()) l->SetText(text);
}

inline void SetText(plat::ui::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

inline void SetShown(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

inline OnClickWrapper* ClickAt(plat::SceneObject* root, size_t i) {
  plat::SceneObject* c = plat::ui::ObjectAt(root, "clicks", i);
  return c ? c->GetOrAddComponent<OnClickWrapper>() : nullptr;
}

}  // namespace widget_steps
