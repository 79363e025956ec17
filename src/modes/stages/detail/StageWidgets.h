#pragma once
// Small steps the stage rows have in common: their widgets from the asset's WidgetLists by kind and
// position, showing and hiding what may be missing, and the localised text of a key.
#include <cstddef>
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"

namespace stages_detail {

inline plat::SceneObject* ObjectAt(plat::SceneObject* root, const char* kind, size_t i) {
  auto* lists = root ? root->GetComponent<plat::ui::WidgetLists>() : nullptr;
  return lists ? lists->ObjectAt(kind, i) : nullptr;
}

template <class T>
T* At(plat::SceneObject* root, const char* kind, size_t i) {
  plat::SceneObject* o = ObjectAt(root, kind, i);
  return o ? o->GetComponent<T>() : nullptr;
}

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Shows or hides the widget's object.
template <class W>
void SetShown(W* widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

inline std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace stages_detail
