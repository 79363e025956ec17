#pragma once
// The title kind a holder is bound with: gets or adds it on a title instance.
#include "battle/hud/NimblyHudTitleBase.h"
#include "platform/engine/SceneObject.h"

struct NimblyHudTitleKind {
  NimblyHudTitleBase* (*getOrAdd)(plat::SceneObject*) = nullptr;
  template <class T>
  static NimblyHudTitleKind Of() {
    return {[](plat::SceneObject* o) -> NimblyHudTitleBase* { return o->GetOrAddComponent<T>(); }};
  }
};
