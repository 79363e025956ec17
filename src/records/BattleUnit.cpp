/*
 * Copies unit definitions and indexes them by name. WarriorData::DeepClone drives the copying and
 * calls the weapon, fight and skill copies in turn, so the result shares no skill record with its
 * source. The copies differ in kind: FightData follows its field table, WeaponData, SkillData and
 * WarriorData list their members by hand, and SkillData appends its lists where WarriorData
 * replaces its own. WarriorDataDict::ReIndex must run again after wdData changes, or the index
 * goes stale.
 */
#include "records/BattleUnit.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(WeaponData);
NIMBLY_RECORD_IMPL(FightData);
NIMBLY_RECORD_IMPL(SkillData);
NIMBLY_RECORD_IMPL(WarriorData);
NIMBLY_RECORD_IMPL(WarriorDataDict);

// ---- WeaponData ----

std::shared_ptr<WeaponData> WeaponData::Create(const WeaponData& wd) {
  auto copy = std::make_shared<WeaponData>();
  copy->DeepClone(wd);
  return copy;
}

void WeaponData::DeepClone(const WeaponData& wd) { weaponName = wd.weaponName; }

// ---- FightData ----

void FightData::DeepClone(const FightData& data) {
  // Exactly the numbered fields: the field table is the stored part.
  plat::proto::CopyByRules(*this, data);
}

std::shared_ptr<FightData> FightData::Create(const FightData& data) {
  auto copy = std::make_shared<FightData>();
  copy->DeepClone(data);
  return copy;
}

// ---- SkillData ----

std::shared_ptr<SkillData> SkillData::Create(const SkillData& src) {
  // The appending DeepClone gives an exact copy here because the new record's lists start empty.
  auto copy = std::make_shared<SkillData>();
  copy->DeepClone(src);
  return copy;
}

void SkillData::DeepClone(const SkillData& src) {
  if (&src == this) {
    // Appending a list to itself would double it; a record is already its own copy.
    return;
  }
  // Nothing in this copy walks kFields, so a field added to SkillData needs its own line here.
  name = src.name;
  lockType = src.lockType;
  scopeType = src.scopeType;
  flyStart = src.flyStart;
  flySpeed = src.flySpeed;
  effectDist = src.effectDist;
  triggerType = src.triggerType;
  triggerVal = src.triggerVal;
  hitTime = src.hitTime;
  // Appends without clearing: a target holding one 4-number entry that copies a source with one
  // such entry ends up with 8 numbers.
  enbuffs.insert(enbuffs.end(), src.enbuffs.begin(), src.enbuffs.end());
  debuffs.insert(debuffs.end(), src.debuffs.begin(), src.debuffs.end());
  paramBoxData = ParamBoxData::Create(src.paramBoxData);
  prepareSec = src.prepareSec;
  breakableAfterPrepare = src.breakableAfterPrepare;
  bootTime = src.bootTime;
  flyInfo.insert(flyInfo.end(), src.flyInfo.begin(), src.flyInfo.end());
  damFactor = src.damFactor;
  grade = src.grade;
  leftWeaponName = src.leftWeaponName;
  rightWeaponName = src.rightWeaponName;
  delayReleaseSec = src.delayReleaseSec;
  incQiStartSec = src.incQiStartSec;
  incQiValEverySec = src.incQiValEverySec;
  incQiTotalCnt = src.incQiTotalCnt;
  releaseType = src.releaseType;
}

std::string SkillData::Print() const { return plat::proto::ToJsonText(*this); }

// ---- WarriorData ----

WarriorData::WarriorData(const WarriorData& wd) : plat::proto::Record(wd) { DeepClone(wd); }

WarriorData& WarriorData::operator=(const WarriorData& wd) {
  if (&wd != this) DeepClone(wd);
  return *this;
}

// The copy constructor runs DeepClone, so make_shared already yields a deep copy.
std::shared_ptr<WarriorData> WarriorData::Create(const WarriorData& wd) { return std::make_shared<WarriorData>(wd); }

void WarriorData::DeepClone(const WarriorData& wd) {
  // Without this return, clearing the skill list below would empty the source as well.
  if (&wd == this) return;
  warriorName = wd.warriorName;
  hasLeftHandWeapon = wd.hasLeftHandWeapon;
  hasRightHandWeapon = wd.hasRightHandWeapon;
  leftHandWeapon.DeepClone(wd.leftHandWeapon);
  rightHandWeapon.DeepClone(wd.rightHandWeapon);
  // Copies the stored attributes only; this record's derived fractions keep their old values.
  data.DeepClone(wd.data);
  skill.clear();
  skill.reserve(wd.skill.size());
  // A null skill keeps its slot, because mainSkillId is an index: with skills A, null, C and
  // mainSkillId 2, the copy still points at C.
  for (const auto& s : wd.skill) skill.push_back(s ? SkillData::Create(*s) : nullptr);
  mainSkillId = wd.mainSkillId;
  height = wd.height;
  bodyRadius = wd.bodyRadius;
  mass = wd.mass;
  speed = wd.speed;
  visionRange = wd.visionRange;
  atkRange = wd.atkRange;
  rangeSpeed1 = wd.rangeSpeed1;
  rangeSpeedY1 = wd.rangeSpeedY1;
  flag = wd.flag;
  startOffsetZ = wd.startOffsetZ;
  lq = wd.lq;
  maxGrade = wd.maxGrade;
  country = wd.country;
}

std::string WarriorData::ToJson() const { return plat::proto::ToJsonText(*this); }

// ---- WarriorDataDict ----

bool WarriorDataDict::ReIndex(std::string* error) {
  wdIndex.clear();
  bool unique = true;
  for (size_t i = 0; i < wdData.size(); ++i) {
    // Null entries are skipped but still counted, so the index holds true positions in wdData.
    if (!wdData[i]) continue;
    const std::string& name = wdData[i]->warriorName;
    // emplace leaves an existing key alone, so the first position wins. With "A" at 0 and again at
    // 2, the index keeps 0 and the message names positions 0 and 2.
    auto [it, added] = wdIndex.emplace(name, static_cast<int32_t>(i));
    // Only the first repeat is reported; later ones leave the message as it is, and indexing goes
    // on to the end. Without a repeat, *error is not touched.
    if (!added && unique) {
      unique = false;
      if (error)
        *error = "warrior name \"" + name + "\" given twice, at positions " + std::to_string(it->second) + " and " +
                 std::to_string(i);
    }
  }
  return unique;
}

namespace records {
NIMBLY_RECORD_UNIT(BattleUnitRecords);
}  // namespace records
