#pragma once
// A unit's skills as the rest of the unit sees them: one skill object per skill of the definition
// (Soldier::Skill) and the manager that builds and ticks them (Soldier::SkillManager).
//
// For now both are shells with the behaviour the unit, its hit receivers and the damage chain rely
// on: a skill owns its definition and counts its rounds, has no borrowed hit window
// (HasWeaponFrameTest false), does damage (HasDamage true) of its owner's attack times its damage
// factor, amplifies it by its stage factor (1 unless set) and applies no hit of its own; the
// manager keeps the definition's skills on Reload, takes grades, keeps the per-skill damage totals,
// sums the rage reports it is given and does nothing on its tick. Readiness, rage, grades' active
// sets, releases and skill hits come with the skill object and manager proper.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ISkill.h"
#include "battle/Soldier.h"
#include "platform/engine/Object.h"
#include "records/BattleUnit.h"

class Soldier::Skill : public ISkill {
 public:
  // The index-th skill (in the manager's numbering) of the unit, on its own copy of the definition.
  Skill(Soldier* owner, std::shared_ptr<SkillData> data, int32_t index);

  plat::LiveRef<Soldier> owner;
  std::shared_ptr<SkillData> data;
  int32_t index = 0;
  // Routine id of the skill's release state.
  int32_t doSkillId = 0;
  int32_t round = 0;
  int32_t multiSkillRound = 0;

  plat::Component* GetOwner() const override;
  bool IsRed() const override;
  bool IsOwnerAlive() const override;
  void IncRound(bool accQi) override;
  void IncMultiSkillRound() override { ++multiSkillRound; }
  void PlaySkillBoxEnableSound() override {}

  // Whether the release borrowed an attack clip's hit window for the weapon box.
  bool HasWeaponFrameTest() const { return false; }
  // Whether the skill's hit does damage itself.
  bool HasDamage() const { return true; }
  const std::string& Name() const;
  // The owner's current attack value times the definition's damage factor.
  float Dam() const;
  // The amplification of the skill's damage against a target.
  float GetSkillDamFactor(const Soldier*) const { return stageDamFactor; }
  float stageDamFactor = 1;
  // Whether the current stage throws its targets up (a dead unit can still be hit by such a skill):
  // never, until the skill's stages are built.
  bool IsFloatSkill() const { return false; }
  // Applies the skill's hit to the victim: nothing until the skill hits are built.
  void SkillHit(Soldier*) {}
};

class Soldier::SkillManager {
 public:
  explicit SkillManager(Soldier* owner);

  Soldier* owner = nullptr;
  // Every skill built, in definition order.
  std::vector<std::shared_ptr<Skill>> allSkill;
  // Damage dealt per skill slot.
  std::vector<int64_t> skillTotalDam = std::vector<int64_t>(3, 0);
  int32_t nowGrade = -1;
  int32_t mainId = -1;

  // Clear, then one skill per entry of the list (a copy each), numbered as the unit's grades
  // number them, and the grade 0 (the unit's grade in the skill preview) taken.
  void Reload(const std::vector<std::shared_ptr<SkillData>>& skillDataList, int32_t mainSkillId, float initMainQi);
  // Every skill dropped; grade -1.
  void Clear();
  void SetGrade(int32_t g) { nowGrade = g; }
  // The 0.05 s tick.
  void Update() {}
  bool HasSkill() const { return !allSkill.empty(); }
  // The main skill, when there is one.
  Skill* MainSkill() const { return nullptr; }
  bool IsSkillMsg(int32_t routineId) const;
  // A new life counts its damage from 0.
  void ClearDamage();
  // Adds dHp to the damage total of the slot named by the last character of the skill's name (a
  // digit k): entry k, or a new last entry when k is past the end; nothing without a digit.
  void UpSkillDamage(const std::string& skillName, float dHp);

  // Rage reports: damage taken, enemies killed and damage survived. Until rage is built the
  // manager only sums them.
  void AccQiByDamage(float dHp) { qiByDamage += dHp; }
  void AccQiByEnemyDead() { ++qiByEnemyDead; }
  void AccHurt(int64_t dHp) { hurt += dHp; }
  float qiByDamage = 0;
  int32_t qiByEnemyDead = 0;
  int64_t hurt = 0;
};
