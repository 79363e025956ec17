#pragma once
// The component kind a text item is made with: gets or adds it on an item instance.
#include "battle/NimblyHudTextItemBase.h"
#include "platform/engine/SceneObject.h"

struct NimblyHudItemType {
  NimblyHudTextItemBase* (*getOrAdd)(plat::SceneObject*) = nullptr;
  template <class T>
  static NimblyHudItemType Of() {
    return {[](plat::SceneObject* o) -> NimblyHudTextItemBase* { return o->GetOrAddComponent<T>(); }};
  }
};
