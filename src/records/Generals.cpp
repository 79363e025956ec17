/*
 * Holds the hand-written behaviour of the general records beside their macro lines. Constructors
 * fill nested records with default objects, so a new record can be read before any data arrives.
 * The summary WuJiangBase is refreshed from the full NimblyWuJiang through CopyFrom, which relies
 * on CurBreakLevel and the awake test for derived values. The remaining helpers look up kill
 * ranks, edit a formation's list of names and compare records by identity.
 */
#include "records/Generals.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/Bonds.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyFormation);
NIMBLY_RECORD_IMPL(NimblyWiseSkillData);
NIMBLY_RECORD_IMPL(WuJiangBase);
NIMBLY_RECORD_IMPL(NimblyWuJiang);
NIMBLY_RECORD_IMPL(NimblyWuJiangAttrDetail);
NIMBLY_RECORD_IMPL(NimblyEquipment);
NIMBLY_RECORD_IMPL(NimblyEquipAttrDetail);
NIMBLY_RECORD_IMPL(NimblySkill);
NIMBLY_RECORD_IMPL(NimblySkillAttr);
NIMBLY_RECORD_IMPL(NimblySkillDebuff);
NIMBLY_RECORD_IMPL(NimblySkillEnBuff);
NIMBLY_RECORD_IMPL(NimblyKillDetail);
NIMBLY_RECORD_IMPL(NimblyWujiangAwakeAttribute);
NIMBLY_RECORD_IMPL(NimblyWuJiangAwakeInfo);
NIMBLY_RECORD_IMPL(NimblyAwakeItemMat);
NIMBLY_RECORD_IMPL(GradeInfo);
NIMBLY_RECORD_IMPL(FactionSkillInfo);
NIMBLY_RECORD_IMPL(FactionSkillAttr);
NIMBLY_RECORD_IMPL(AttributeTeamAdd);
NIMBLY_RECORD_IMPL(FactionWeaponAttr);
NIMBLY_RECORD_IMPL(YybgAddAtrributte);
NIMBLY_RECORD_IMPL(NimblyUseMaterial);
NIMBLY_RECORD_IMPL(FightSoul);
NIMBLY_RECORD_IMPL(FightSoulItem);
NIMBLY_RECORD_IMPL(NimblyHorseDetailPB);
NIMBLY_RECORD_IMPL(NimblyHorseTalentInfo);
NIMBLY_RECORD_IMPL(NimblyBookTech);
NIMBLY_RECORD_IMPL(NimblyFavorInfo);
NIMBLY_RECORD_IMPL(Mentor);
NIMBLY_RECORD_IMPL(NimblyYaoShuiItem);
NIMBLY_RECORD_IMPL(NimblyInitWiseSkillResp);
NIMBLY_RECORD_IMPL(NimblyWiseSkill);
NIMBLY_RECORD_IMPL(NimblyIntensify);
NIMBLY_RECORD_IMPL(NimblyIntensifyItem);
NIMBLY_RECORD_IMPL(NimblyAdvanceConsume);
NIMBLY_RECORD_IMPL(NimblySkillConstantData);
NIMBLY_RECORD_IMPL(WiseSkillPassiveInfo);
NIMBLY_RECORD_IMPL(WiseSkillPassiveItem);
NIMBLY_RECORD_IMPL(WiseSkillPassiveAdd);

// An empty name is refused up front, so blank entries in wuJiangs never count as a fielded
// general.
bool NimblyFormation::IsBattled(const std::string& wuJiangName) const {
  if (wuJiangName.empty()) return false;
  for (const auto& w : wuJiangs)
    if (!w.empty() && w == wuJiangName) return true;
  return false;
}

// Does nothing, and reports nothing, when the list is full or the name is already in it. Blank
// entries count towards maxCount: with a limit of 5, four names and one blank leave no room.
void NimblyFormation::addWuJiang(const std::string& wuJiangName, size_t maxCount) {
  if (wuJiangs.size() >= maxCount) return;
  if (std::find(wuJiangs.begin(), wuJiangs.end(), wuJiangName) != wuJiangs.end()) return;
  wuJiangs.push_back(wuJiangName);
}

WuJiangBase::WuJiangBase()
    : mentor(std::make_shared<Mentor>()) {}

// Flattens the full record into this summary. Where a nested record is null, the fields read from
// it keep their earlier values, so copying onto a used summary can leave older numbers in place.
void WuJiangBase::CopyFrom(const NimblyWuJiang& full) {
  name = full.name;
  county = full.county;
  if (full.detail) {
    star = full.detail->star;
    level = full.detail->level;
    fight = full.detail->fight;
  }
  // Unlike the cloth and accessory counterparts further down, nextBreakWeaponLevel is taken only
  // when a weapon is present.
  if (full.weapon) {
    weaponHandType = full.weapon->extra;
    nextBreakWeaponLevel = full.nextBreakWeaponLevel;
    weaponNextMoney = full.weapon->nextLevelMoney;
    if (full.weapon->detail) {
      weapon = full.weapon->detail->modelName;
      assistWeapon = full.weapon->detail->assistModelName;
      weaponBreakLevel = full.weapon->detail->breakLevel;
      weaponLevel = full.weapon->detail->level;
    }
  }
  if (full.cloth) {
    armNextMoney = full.cloth->nextLevelMoney;
    if (full.cloth->detail) {
      armBreakLevel = full.cloth->detail->breakLevel;
      armLevel = full.cloth->detail->level;
    }
  }
  if (full.accessory) {
    accNextMoney = full.accessory->nextLevelMoney;
    if (full.accessory->detail) {
      accBreakLevel = full.accessory->detail->breakLevel;
      accLevel = full.accessory->detail->level;
    }
  }
  height = full.height;
  isWuJiang = true;
  posType = full.posType;
  // Derived rather than copied: the lowest break level among the three equipment pieces.
  breakLevel = full.CurBreakLevel();
  nextStarupSoul = full.nextStarupSoul;
  // The three arrays run in parallel, so index 0 is the active skill and 1 and 2 are the automatic
  // ones. Keep their order the same when changing one.
  const std::shared_ptr<NimblySkill>* skills[] = {&full.activeSkill, &full.autoSkill1, &full.autoSkill2};
  int32_t* skillBreak[] = {&skill0BreakLevel, &skill1BreakLevel, &skill2BreakLevel};
  int32_t* skillLevel[] = {&skill0Level, &skill1Level, &skill2Level};
  for (int i = 0; i < 3; ++i) {
    const auto& s = *skills[i];
    if (s && s->detail) {
      *skillBreak[i] = s->detail->breakLevel;
      *skillLevel[i] = s->detail->level;
    }
  }
  skill0Money = full.activeSkillCost;
  skill1Money = full.autoSkill1Cost;
  skill2Money = full.autoSkill2Cost;
  killLevel = full.killLevel;
  killNum = full.killNum;
  // The list and the sum are rebuilt from zero, so a repeated copy does not add up. Null souls are
  // skipped, which means positions here need not match those in fightSouls. For example, a null, a
  // soul of type 3 needing 100 and one without an item needing 50 give types 3 and 0 and a total
  // of 150.
  equipedSoulTypes.clear();
  fightSoulNeedTotalExp = 0;
  for (const auto& soul : full.fightSouls) {
    if (!soul) continue;
    equipedSoulTypes.push_back(soul->soulItem ? soul->soulItem->type : 0);
    fightSoulNeedTotalExp += soul->needExp;
  }
  nextBreakClothLevel = full.nextBreakClothLevel;
  nextBreakAccLevel = full.nextBreakAccLevel;
  hurtType = full.hurtType;
  isAwake = full.wujiangAwakeInfo && full.wujiangAwakeInfo->NimblyWuJiangIsAwake();
  // The condition covers both pointers, since && binds tighter than the conditional operator; if
  // either is null the rate is 0.
  FactionSkillFightRate =
      full.factionSkill && full.factionSkill->factionSkillTotalAdd ? full.factionSkill->factionSkillTotalAdd->fightRate : 0;
  countryFightRate = full.countryFightRate;
  // Copies the pointer, not the object: both records then share one Mentor, and a null in the full
  // record replaces the default made by the constructor.
  mentor = full.mentor;
}

// Gives each nested single record listed here an empty object. The pointers can still be replaced
// by null later, which is why CopyFrom and CurBreakLevel test them.
NimblyWuJiang::NimblyWuJiang()
    : detail(std::make_shared<NimblyWuJiangAttrDetail>()),
      nextStarAttr(std::make_shared<NimblyWuJiangAttrDetail>()),
      weapon(std::make_shared<NimblyEquipment>()),
      weaponMat1(std::make_shared<NimblyUseMaterial>()),
      weaponMat2(std::make_shared<NimblyUseMaterial>()),
      nextBreakLevelWeapon(std::make_shared<NimblyEquipAttrDetail>()),
      nextLevelWeapon(std::make_shared<NimblyEquipAttrDetail>()),
      cloth(std::make_shared<NimblyEquipment>()),
      clothMat1(std::make_shared<NimblyUseMaterial>()),
      clothMat2(std::make_shared<NimblyUseMaterial>()),
      nextBreakupCloth(std::make_shared<NimblyEquipAttrDetail>()),
      nextLevelCloth(std::make_shared<NimblyEquipAttrDetail>()),
      accessory(std::make_shared<NimblyEquipment>()),
      accMat1(std::make_shared<NimblyUseMaterial>()),
      accMat2(std::make_shared<NimblyUseMaterial>()),
      nextBreakupAcc(std::make_shared<NimblyEquipAttrDetail>()),
      nextLevelAccessory(std::make_shared<NimblyEquipAttrDetail>()),
      activeSkill(std::make_shared<NimblySkill>()),
      activeSkillMat(std::make_shared<NimblyUseMaterial>()),
      activeSkillNextAttr(std::make_shared<NimblySkillAttr>()),
      autoSkill1(std::make_shared<NimblySkill>()),
      autoSkill1Mat(std::make_shared<NimblyUseMaterial>()),
      autoSkill1NextAttr(std::make_shared<NimblySkillAttr>()),
      autoSkill2(std::make_shared<NimblySkill>()),
      autoSkill2Mat(std::make_shared<NimblyUseMaterial>()),
      autoSkill2NextAttr(std::make_shared<NimblySkillAttr>()),
      horse(std::make_shared<NimblyHorseDetailPB>()),
      wuJiangAwakeTotalAttribute(std::make_shared<NimblyWujiangAwakeAttribute>()),
      wujiangAwakeInfo(std::make_shared<NimblyWuJiangAwakeInfo>()),
      favorInfo(std::make_shared<NimblyFavorInfo>()),
      factionSkill(std::make_shared<FactionSkillInfo>()),
      mentor(std::make_shared<Mentor>()) {}

// The weakest piece decides: break levels 3, 5 and 4 give 3. A missing piece counts as 0, so 3, 5
// and no accessory give 0.
int32_t NimblyWuJiang::CurBreakLevel() const {
  auto breakOf = [](const std::shared_ptr<NimblyEquipment>& e) {
    return e && e->detail ? e->detail->breakLevel : 0;
  };
  return std::min({breakOf(weapon), breakOf(cloth), breakOf(accessory)});
}

namespace {
// Matches on the level stored in the entry, not on its position, so gaps and null entries are
// tolerated. The first match wins, and null means no entry has that level.
std::shared_ptr<NimblyKillDetail> KillDetailOf(const std::vector<std::shared_ptr<NimblyKillDetail>>& list, int32_t level) {
  for (const auto& k : list)
    if (k && k->level == level) return k;
  return nullptr;
}
}  // namespace

// Null when the list has no entry one level below the current one, so callers must check.
std::shared_ptr<NimblyKillDetail> NimblyWuJiang::PreKillDetail() const { return KillDetailOf(killDetails, killLevel - 1); }

std::shared_ptr<NimblyKillDetail> NimblyWuJiang::CurKillDetail() const { return KillDetailOf(killDetails, killLevel); }

// At or above the cap there is no next level, so the last list entry is returned whatever its
// level, or null for an empty list. With a cap of 10, level 9 looks up level 10, while level 10
// takes the last entry.
std::shared_ptr<NimblyKillDetail> NimblyWuJiang::NextKillDetail(int32_t maxKillLevel) const {
  if (killLevel >= maxKillLevel) return killDetails.empty() ? nullptr : killDetails.back();
  return KillDetailOf(killDetails, killLevel + 1);
}

// Identity only: two records of the same general are equal even if their levels or equipment
// differ.
bool NimblyWuJiang::IsEqual(const NimblyWuJiang& other) const { return name == other.name; }

NimblyEquipment::NimblyEquipment()
    : detail(std::make_shared<NimblyEquipAttrDetail>()) {}

// Compares which piece it is and who owns it; level and break level play no part.
bool NimblyEquipment::IsEqual(const NimblyEquipment& other) const {
  return name == other.name && type == other.type && owner == other.owner;
}

NimblySkill::NimblySkill()
    : detail(std::make_shared<NimblySkillAttr>()) {}

// There is no separate flag: a general counts as awake once curAwakeItems holds at least one
// entry.
bool NimblyWuJiangAwakeInfo::NimblyWuJiangIsAwake() const { return !curAwakeItems.empty(); }

FactionSkillInfo::FactionSkillInfo()
    : factionSkillTotalAdd(std::make_shared<FactionSkillAttr>()) {}

FightSoul::FightSoul()
    : soulItem(std::make_shared<FightSoulItem>()) {}

// An empty name stands for no horse, which is also how a default record reads while its name is
// unset.
bool NimblyHorseDetailPB::isEmpty() const { return horseName.empty(); }

// make_shared needs the complete AfterSwornInfo type at this point; a forward declaration would
// not compile.
NimblyFavorInfo::NimblyFavorInfo()
    : swornInfo(std::make_shared<AfterSwornInfo>()) {}

NimblyInitWiseSkillResp::NimblyInitWiseSkillResp()
    : skillConstantData(std::make_shared<NimblySkillConstantData>()) {}

namespace records {
NIMBLY_RECORD_UNIT(GeneralsRecords);
}  // namespace records
