#pragma once
// How a character model is put together from the game-data tables: the assets a model, a skill,
// a piece of equipment or a star effect needs before it is shown (appended to a caller's list,
// each name once), the model object with its materials and layer, its animations and states, and
// weapons on its hand pivots. No state: every operation is static.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/ModelComponents.h"
#include "battle/Soldier.h"

namespace plat {
class SceneObject;
}

class ModelWrapper {
 public:
  using Names = std::vector<std::string>;

  // The model, its materials, optionally its default action and effect assets, then its state
  // sounds and voice lines.
  static void PrepareResOfModel(const std::string& charName, Names& list, bool withDefaultState, bool forWindow);
  // Each skill's assets and its weapons' assets; a skill without a "skill_res" row is logged and
  // skipped.
  static void PrepareResOfSkill(const std::string& charName, const std::vector<SkillData>& skills, Names& list);
  static void PrepareResOfEquip(const std::string& equipFullName, Names& list);
  static void PrepareResOfFxOfModel(const std::string& charName, int32_t star, Names& list);
  static void PrepareResOfBuff(Names& list);
  static void PrepareSpecialRes(Names& list);

  // The model object of the character from the asset cache, active, with its materials on the
  // camp's body layer; null when the character or its model is unknown.
  static plat::SceneObject* CreateModel3D(const std::string& charName, Soldier::CampType camp, bool forWindow);
  static AnimationBehaviour* BindAni(plat::SceneObject* model, int32_t aniId, const std::string& actionFullName,
                                     float fadeLength);
  static AnimationBehaviour* BindState(plat::SceneObject* model, int32_t aniId, const std::string& charName,
                                       const std::string& stateName, float fadeLength);
  // The weapon binder on the pivot "PropR" (right) or "PropL"; null (logged) when the model lacks
  // the pivot.
  static WeaponBinder* EquipWeapon(plat::SceneObject* model, const std::string& wepFullName, bool isRightHand);
  static WeaponBinder* EquipWeapon(plat::SceneObject* model, const WeaponData& wepData, bool isRightHand,
                                   Soldier::CampType camp, bool withCollider);

  // The first descendant (the object itself first, depth first) whose name contains the text.
  static plat::SceneObject* FindContaining(plat::SceneObject* root, const std::string& text);
  // The first descendant named exactly so.
  static plat::SceneObject* FindNamed(plat::SceneObject* root, const std::string& name);
  // Appends the name when it is not empty and not yet listed.
  static void AddUnique(Names& list, const std::string& name);
  // The material table a build reads: "actor_uimod" for windows when the table file has it.
  static const char* MatTable(bool forWindow);
};

// The display columns of magic weapons in the table "magicWeaponTable".
class MagicWeaponTable {
 public:
  static constexpr const char* tblName = "magicWeaponTable";
  static constexpr const char* weaponName = "weaponChName";
  static constexpr const char* atlasName = "atlasName";
  static constexpr const char* spriteName = "logo";
  static constexpr const char* frameColor = "color";
  static constexpr const char* description = "desc";

  // Empty for an empty id or an absent row.
  static std::string GetWeaponName(const std::string& id);
  static std::string GetLogoAtlas(const std::string& id);
  static std::string GetLogoSpriteName(const std::string& id);
  static std::string GetWeaponDesc(const std::string& id);
  // The colour; for an empty cell the log "tblName: {0}, key: {1}, colName: {2} is not defined."
  // and -2147483648.
  static int32_t GetFrameColor(const std::string& id);
};
