#pragma once
// A weapon model on a hand pivot: the binder sits on the weapon object. A melee unit's weapon
// carries a trigger box (switched by OnOff) through which its hits reach the enemy's hit
// receiver.
#include <memory>
#include <string>

#include "battle/DecorateBehaviour.h"
#include "battle/Soldier.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleUnit.h"

class WeaponBinder : public DecorateBehaviour {
 public:
  // The unit that carries the weapon, or null on a model that is no unit.
  plat::LiveRef<Soldier> owner;
  // The skill that uses the weapon as its hit box during a release; null for normal attacks.
  std::shared_ptr<Soldier::Skill> skill;
  std::string wepFullName;

  // The weapon's model ("modFullName" of its "equip_mod" row) from the asset cache at the world
  // origin turned by Euler angles (0, -90, 90), on the camp's weapon layer, its "matFullName"
  // material bound shared, then made a child of the pivot keeping that placement and its scale.
  // Null (logged) for no pivot, a missing row or a model that is not cached.
  static plat::SceneObject* Equip(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp);
  // The pivot's own binder (a warning names the pivot), or a new binder on a newly equipped weapon.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp);
  // The first binder on the pivot or below it, or a new one on a newly equipped weapon; its owner
  // is the unit on the pivot or above it. With a collider the weapon gets a kinematic body without
  // gravity and its box becomes a trigger that starts switched off; without, its body and colliders
  // are destroyed.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                bool withCollider);
  // The weapon collider on or off.
  void OnOff(bool flag);
  Soldier* Owner() const { return owner.get(); }

  void OnDestroy() override;
};
