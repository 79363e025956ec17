#pragma once
// The small components on a unit's model that windows reuse to show models: the bound material
// (MatBinder), the flat shadow (PlaneShadow), a weapon on a hand pivot with its hit box
// (WeaponBinder) and the table of the battle's special effects (SpecialFX). Nothing is drawn: the
// materials, shadows and weapons are state the tests and the battle read. The hit receivers and
// the effect components are in HitListener.h, FXConnector.h, BuffFxPlayer.h and EffectComponents.h.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationBehaviour.h"
#include "battle/DecorateBehaviour.h"
#include "battle/Soldier.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleUnit.h"

namespace plat {
class Material;
}

// A cached material bound to an object's renderer (a renderer is added when missing): shared, or
// as the object's own instance (kept in clone and destroyed with the binder).
class MatBinder : public DecorateBehaviour {
 public:
  std::string matFullName;
  bool isShared = true;
  // The own instance of Bind and BindWithTex; null when bound shared.
  std::shared_ptr<plat::Material> clone;
  plat::Material* cloned() const { return clone.get(); }

  // The object's binder as it is, or a new one bound shared (isShared) or as an own instance.
  // Null for no object.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared);
  // The object's binder (a warning names the object), or a new one bound with the texture.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, const std::string& texFullName);
  // The cached material as the renderer's shared material; nothing (logged) when it is not cached.
  void BindShared(const std::string& matFullName);
  // An own instance of the cached material; the error "material has been binded." when one is
  // bound already.
  void Bind(const std::string& matFullName);
  // The same with the instance's main texture set to the cached texture.
  void BindWithTex(const std::string& matFullName, const std::string& texFullName);

  void OnDestroy() override;
};

// A flat shadow under a model: a plane that follows the model's "...Spine1" bone on the ground at
// its height, hidden while the quality setting turns actor shadows off (and until Show after that).
class PlaneShadow : public DecorateBehaviour {
 public:
  static constexpr float DEF_HEIGHT = 0.03f;
  // The name of the engine's built-in shadow plane.
  static constexpr const char* kShadowResource = "PlaneShadow/ShadowPlane";

  plat::LiveRef<plat::SceneObject> shadow;
  plat::LiveRef<plat::SceneObject> pivot;
  plat::LiveRef<plat::SceneObject> owner;
  float height = 0;
  bool hide = false;

  // The object's shadow as it is, or a new one bound to the object at that height. The object's
  // active state is left as it is (a window may keep a model hidden while it gets its shadow).
  static PlaneShadow* Decorate(plat::SceneObject* gb, float height);
  // Makes the shadow plane (a child of gb keeping its world placement) and finds the pivot bone.
  void Bind(plat::SceneObject* gb);
  void Show();
  void Hide();
  float ShadowHeight() const { return height; }
  void ShadowHeight(float h) { height = h; }

  void EveryFrame() override;
  void OnDestroy() override;
};

// A weapon model on a hand pivot: the binder sits on the weapon object. A melee unit's weapon
// carries a trigger box (switched by OnOff) through which its hits reach the enemy's hit
// receiver.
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

// The 14 special effects of a battle: row i of the table "spec_fx_res", column "fxFullName".
class SpecialFX {
 public:
  static constexpr int32_t sf_teleport = 0;
  static constexpr int32_t sf_unfreeze = 1;
  static constexpr int32_t sf_magbite_chain = 2;
  static constexpr int32_t sf_purifing = 3;
  static constexpr int32_t sf_enbuffHalo = 4;
  static constexpr int32_t sf_debuffHalo = 5;
  static constexpr int32_t sf_hpShieldHitted = 6;
  static constexpr int32_t sf_magShieldHitted = 7;
  static constexpr int32_t sf_ctrlShieldHitted = 8;
  static constexpr int32_t sf_reflectHitted = 9;
  static constexpr int32_t sf_fullQi = 10;
  static constexpr int32_t sf_deadSoul = 11;
  static constexpr int32_t sf_phyShieldHitted = 12;
  static constexpr int32_t sf_autoRevive = 13;
  static constexpr int32_t sf_cnt = 14;
  // Copies made ready in advance, by index.
  static constexpr std::array<int32_t, sf_cnt> kWarmupCopies = {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20, 5, 5};

  // The names, read from the table on first use (entries 13 down to 0; empty where the table has
  // no row) and kept until the state is reset.
  static const std::array<std::string, sf_cnt>& sf_name();
  // Makes the copies of the table above ready in the asset cache (named effects only).
  static void Warmup();
  // Appends each non-empty name not yet in the list, in index order.
  static void AddToList(std::vector<std::string>& nameList);

  class Names : public SingletonScriptable<Names> {
   public:
    std::array<std::string, sf_cnt> names;

   protected:
    void AfterCreate() override;
  };
};
