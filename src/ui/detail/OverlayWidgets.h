#pragma once
// Small steps the shared overlays have in common: reading an asset's WidgetLists by kind and
// position, binding click receivers, layers over a tree, and the localised text of a key.
#include <cstdint>
#include <functional>
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"

namespace overlay_detail {

using plat::ui::At;
using plat::ui::ObjectAt;

// The component of the descendant at `path` ("a/b/c"), or null.
template <class T>
T* ChildAt(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

// Gives the click receiver an OnClickWrapper (when it has none) that runs `action` with the
// clicked object.
inline void BindClick(plat::SceneObject* receiver, std::function<void(plat::SceneObject*)> action) {
  if (!receiver) return;
  receiver->GetOrAddComponent<OnClickWrapper>()->onClick = std::move(action);
}

inline void SetLayerTree(plat::SceneObject* obj, int32_t layer) {
  if (obj) obj->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
}

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

inline void SetLocalX(plat::SceneObject* obj, float x) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.x = x;
  obj->SetLocalPosition(p);
}

inline void SetLocalY(plat::SceneObject* obj, float y) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.y = y;
  obj->SetLocalPosition(p);
}

// The text of a localisation key in the current language; the key itself while no translation
// is wired.
inline std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace overlay_detail
