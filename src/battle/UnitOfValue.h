#pragma once
// The unit an event's value names: the unit itself, or the scene object that carries it.
#include "battle/Soldier.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace battle_values {

inline Soldier* UnitOf(const plat::Value& v) {
  if (Soldier* s = v.AsEngine<Soldier>()) return s;
  plat::SceneObject* o = v.AsEngine<plat::SceneObject>();
  return o ? o->GetComponent<Soldier>() : nullptr;
}

}  // namespace battle_values
