#pragma once
// The model components of battle units that windows reuse to show models: the animation clips
// (AnimationBehaviour.h), bound materials, the flat shadow, weapons on hand pivots and the
// special-effect names. Nothing is drawn; battle units extend them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/AnimationBehaviour.h"
#include "battle/Soldier.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleUnit.h"

// A cached material bound to an object's renderer, shared or as a private copy.
class MatBinder : public plat::Component {
 public:
  std::string matFullName;
  bool isShared = true;
  // Binds the named cached material (the existing binder reused, a renderer added when missing);
  // null (logged) for no object or a material that is not cached.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared);
};

// A flat shadow under a model at a height.
class PlaneShadow : public plat::Component {
 public:
  float height = 0;
  // The object's shadow, added at that height when missing; an existing one is kept as it is.
  static PlaneShadow* Decorate(plat::SceneObject* gb, float height);
  void ShadowHeight(float h) { height = h; }
};

// A weapon model on a hand pivot: the binder sits on the weapon model object.
class WeaponBinder : public plat::Component {
 public:
  std::string wepFullName;
  Soldier::CampType camp = Soldier::CampType::Red;
  bool withCollider = false;

  // Creates the weapon's model ("modFullName" of its "equip_mod" row) from the asset cache under
  // the pivot at its origin, binds its "matFullName" material shared and puts it on the camp's
  // weapon layer. Null (logged) for no pivot, a missing row or a model that is not cached.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp);
  // The same for a weapon record; without a collider any collider of the model is disabled.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                bool withCollider);
};

// The special effects every battle caches: the "fxFullName" column of "spec_fx_res".
class SpecialFX {
 public:
  // Appends each non-empty name not yet in the list.
  static void AddToList(std::vector<std::string>& nameList);
};
