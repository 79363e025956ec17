#pragma once
// Small steps the end windows and their rows share: widgets from an asset's WidgetLists by kind and
// position, showing and hiding what may be missing, label texts, and the numbers the count-ups
// read back from labels.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"

namespace end_detail {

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

template <class W>
void SetShown(W* widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

inline void SetText(plat::ui::Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

// Shows or hides a list row's content: every direct child of the row. The recycling list activates
// a row object itself after binding it, so a row that shows nothing hides its children; the bind of
// a value shows them again and then sets the parts that depend on the value.
inline void ShowRowContent(plat::SceneObject* row, bool on) {
  if (!row) return;
  for (size_t i = 0; i < row->childCount(); ++i) row->GetChild(i)->SetActive(on);
}

// The localised format of the key filled with one number.
std::string LocalisedNumber(const std::string& key, int64_t n);

// The number a label shows (0 when its text is no number).
int64_t ShownNumber(const plat::ui::Label* l);

}  // namespace end_detail
