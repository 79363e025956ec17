#pragma once
// A unit's skills as the rest of the unit sees them: one skill object per skill of the definition
// (Soldier::Skill) and the manager that builds and ticks them (Soldier::SkillManager).
//
// For now both are shells with the behaviour the unit and its hit receivers rely on: a skill owns
// its definition and counts its rounds, has no borrowed hit window (HasWeaponFrameTest false) and
// does damage (HasDamage true); the manager keeps the definition's skills on Reload, takes grades,
// keeps the per-skill damage totals and does nothing on its tick. Readiness, rage, grades' active
// sets and releases come with the skill object and manager proper.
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
};
