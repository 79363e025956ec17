// What a battle does with unit definitions: the ready-made definitions and the "allWarrior" cache.
#include "records/BattleUnit.h"
#include "resources/MyPBFileHelper.h"

namespace {

// Builds the part both factories share: base stats, body measures and one skill triggered by time
// at 0. The skill gets its paramBoxData here because the callers write through skill[0] and
// paramBoxData without a null check, so both must exist on return.
std::shared_ptr<WarriorData> Ready(const std::string& warriorName, const std::string& skillName,
                                   const std::string& rWeaponName) {
  auto wd = std::make_shared<WarriorData>();
  wd->warriorName = warriorName;
  wd->data.normalDamage = 100;
  wd->data.normalDefense = 20;
  wd->data.critRate = 25;
  wd->data.life = 100;
  wd->hasRightHandWeapon = true;
  wd->rightHandWeapon.weaponName = rWeaponName;
  wd->height = 1.8f;
  wd->bodyRadius = 0.8f;
  wd->mass = 70;
  wd->speed = 4;
  auto skill = std::make_shared<SkillData>();
  skill->name = skillName;
  skill->scopeType = SkillData::SCOPE_PARAM_BOX_LOCAL;
  skill->triggerType = SkillData::TRIGGER_TIME;
  skill->triggerVal = 0;
  skill->hitTime = 0;
  skill->paramBoxData = std::make_shared<ParamBoxData>();
  wd->skill.push_back(skill);
  return wd;
}

}  // namespace

// Completes the shared definition for close combat: atkRange 1.8, a sector box with three
// parameters and no lock. Each call makes a new definition with its own skill, so a caller may
// change the result without touching another unit.
std::shared_ptr<WarriorData> WarriorData::CreateDefaultMelee(const std::string& warriorName,
                                                             const std::string& skillName,
                                                             const std::string& rWeaponName) {
  auto wd = Ready(warriorName, skillName, rWeaponName);
  wd->data.attackInterval = 0;
  wd->visionRange = 10;
  wd->atkRange = 1.8f;
  wd->rangeSpeed1 = 0;
  SkillData& skill = *wd->skill[0];
  skill.lockType = SkillData::LOCK_NONE;
  skill.effectDist = 5;
  skill.paramBoxData->type = ParamBoxData::TYPE_SECTOR;
  skill.paramBoxData->param = {90, 0, 4};
  return wd;
}

// Completes the shared definition for distance combat: atkRange 6, a rangeSpeed1 of 8 where melee
// has 0, and a circle box with a single parameter.
std::shared_ptr<WarriorData> WarriorData::CreateDefaultRange(const std::string& warriorName,
                                                             const std::string& skillName,
                                                             const std::string& rWeaponName) {
  auto wd = Ready(warriorName, skillName, rWeaponName);
  wd->data.attackInterval = 1.5f;
  wd->visionRange = 16;
  wd->atkRange = 6;
  wd->rangeSpeed1 = 8;
  SkillData& skill = *wd->skill[0];  // the lock type stays the skill's default
  skill.effectDist = 7;
  skill.paramBoxData->type = ParamBoxData::TYPE_CIRCLE;
  skill.paramBoxData->param = {3};
  return wd;
}

WarriorDataDict::Cache WarriorDataDict::GenWarriorDataCache() {
  std::shared_ptr<WarriorDataDict> dict = MyPBFileHelper::ReadPb<WarriorDataDict>(kFileName, true);
  // A dictionary that does not read gives an empty map, so later lookups simply find nothing.
  return dict ? GenWarriorDataCache(*dict) : Cache();
}

// Null entries are skipped. With two entries named "A" of maxGrade 3 and 5, emplace ignores the
// second and the cache answers 3.
WarriorDataDict::Cache WarriorDataDict::GenWarriorDataCache(const WarriorDataDict& dict) {
  Cache cache;
  for (const auto& wd : dict.wdData)
    if (wd) cache.emplace(wd->warriorName, wd);  // the first of a name stays
  return cache;
}
