#pragma once
// The root of every component the battle code attaches to a model (animation, routines, and the
// model's weapons, materials, shadows and effects).
#include "core/BehaviourBase.h"
#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"

class DecorateBehaviour : public BehaviourBase {
 public:
  // Adds a new T to the object (also when it has one already); an object that is not active in
  // its hierarchy first has the root of its hierarchy switched on. Null for no object.
  template <class T>
  static T* Decorate(plat::SceneObject* gb) {
    if (!gb) return nullptr;
    if (!gb->activeInHierarchy()) LocalUtils::Utils::SetActiveHierarchy(gb, true);
    return gb->AddComponent<T>();
  }

 protected:
  DecorateBehaviour() = default;
};
