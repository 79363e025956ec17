#pragma once
// The battle's way up to the window layer's model wrapper and window controller, which sit above
// it in the build order: building a unit's character model, equipping a weapon on it, the assets a
// model, its skills and the battle's special effects need, and whether the window controller counts a battle as
// running (read and set). Start-up, the headless runner and the battle tests fill the slots with the model wrapper
// and the window controller; every slot starts empty, and an empty slot answers null, nothing or
// false (logged once).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
}
class WeaponBinder;  // a weapon on a hand pivot (the battle's model components)
struct WeaponData;
struct SkillData;

class BattleDelegate {
 public:
  using Names = std::vector<std::string>;

  // The character model of a unit, active, on the camp's body layer (ModelWrapper::CreateModel3D);
  // null for an unknown character or model. camp: 0 the player's side, 1 the enemy's.
  static DelegateSlot<plat::SceneObject*(const std::string& charName, int32_t camp, bool forWindow)> createModel3D;
  // A weapon record equipped on the model's hand pivot "PropR" or "PropL" (ModelWrapper::EquipWeapon):
  // scaled from its row, on the camp's weapon layer, with a weapon collider when asked; null when the
  // model lacks the pivot or the weapon cannot be made.
  static DelegateSlot<WeaponBinder*(plat::SceneObject* model, const WeaponData& wepData, bool isRightHand, int32_t camp,
                                    bool withCollider)>
      equipWeapon;
  // Appends the assets of a character model (ModelWrapper::PrepareResOfModel), each name once.
  static DelegateSlot<void(const std::string& charName, Names& list, bool withDefaultState, bool forWindow)>
      prepareResOfModel;
  // Appends a character's model effects for a star, when star effects are on
  // (ModelWrapper::PrepareResOfFxOfModel).
  static DelegateSlot<void(const std::string& charName, int32_t star, Names& list)> prepareResOfFxOfModel;
  // Appends each skill's assets (its "skill_res" row under the character's job) and its weapons'
  // assets (ModelWrapper::PrepareResOfSkill); a null skill is skipped.
  static DelegateSlot<void(const std::string& charName, const std::vector<std::shared_ptr<SkillData>>& skills,
                           Names& list)>
      prepareResOfSkill;
  // Appends the assets of a weapon's "equip_mod" row (ModelWrapper::PrepareResOfEquip).
  static DelegateSlot<void(const std::string& equipFullName, Names& list)> prepareResOfEquip;
  // Appends the special shared assets of a battle (ModelWrapper::PrepareSpecialRes).
  static DelegateSlot<void(Names& list)> prepareSpecialRes;
  // The window controller's battle flag (UIController::isGaming).
  static DelegateSlot<bool()> isGaming;
  // Tells the window controller whether a battle runs (UIController::isGaming).
  static DelegateSlot<void(bool gaming)> setGaming;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
