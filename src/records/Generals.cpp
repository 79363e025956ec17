#include "records/Generals.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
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
NIMBLY_RECORD_IMPL(NimblyKillDetail);
NIMBLY_RECORD_IMPL(NimblyWujiangAwakeAttribute);
NIMBLY_RECORD_IMPL(NimblyWuJiangAwakeInfo);
NIMBLY_RECORD_IMPL(NimblyAwakeItemMat);
NIMBLY_RECORD_IMPL(GradeInfo);
NIMBLY_RECORD_IMPL(FactionSkillInfo);
NIMBLY_RECORD_IMPL(FactionSkillAttr);
NIMBLY_RECORD_IMPL(AttributeTeamAdd);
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

void NimblyFormation::CopyFrom(const NimblyFormation& sou) {
  if (this == &sou) return;
  name = sou.name;
  wuJiangs = sou.wuJiangs;
  wiseSkillIds = sou.wiseSkillIds;
  wiseSkillDatas = sou.wiseSkillDatas;
}

bool NimblyFormation::IsBattled(const std::string& wuJiangName) const {
  if (wuJiangName.empty()) return false;
  for (const auto& w : wuJiangs)
    if (!w.empty() && w == wuJiangName) return true;
  return false;
}

void NimblyWiseSkillData::CopyFrom(const NimblyWiseSkillData& sou) {
  if (this == &sou) return;
  skillId = sou.skillId;
  intensifyLevel = sou.intensifyLevel;
  advanceLevel = sou.advanceLevel;
  state = sou.state;
  exp = sou.exp;
}

WuJiangBase::WuJiangBase()
    : mentor(std::make_shared<Mentor>()) {}

void WuJiangBase::CopyFrom(const WuJiangBase& sou) {
  if (this == &sou) return;
  name = sou.name;
  star = sou.star;
  level = sou.level;
  isWuJiang = sou.isWuJiang;
  posType = sou.posType;
  fight = sou.fight;
  county = sou.county;
  weaponHandType = sou.weaponHandType;
  weapon = sou.weapon;
  assistWeapon = sou.assistWeapon;
  height = sou.height;
  soulCount = sou.soulCount;
  price = sou.price;
  life = sou.life;
  soulRescruit = sou.soulRescruit;
  breakLevel = sou.breakLevel;
  nextStarupSoul = sou.nextStarupSoul;
  weaponBreakLevel = sou.weaponBreakLevel;
  armBreakLevel = sou.armBreakLevel;
  accBreakLevel = sou.accBreakLevel;
  weaponLevel = sou.weaponLevel;
  armLevel = sou.armLevel;
  accLevel = sou.accLevel;
  weaponNextMoney = sou.weaponNextMoney;
  armNextMoney = sou.armNextMoney;
  accNextMoney = sou.accNextMoney;
  skill0BreakLevel = sou.skill0BreakLevel;
  skill1BreakLevel = sou.skill1BreakLevel;
  skill2BreakLevel = sou.skill2BreakLevel;
  killLevel = sou.killLevel;
  killNum = sou.killNum;
  equipedSoulTypes = sou.equipedSoulTypes;
  skill0Level = sou.skill0Level;
  skill1Level = sou.skill1Level;
  skill2Level = sou.skill2Level;
  skill0Money = sou.skill0Money;
  skill1Money = sou.skill1Money;
  skill2Money = sou.skill2Money;
  nextBreakWeaponLevel = sou.nextBreakWeaponLevel;
  nextBreakClothLevel = sou.nextBreakClothLevel;
  nextBreakAccLevel = sou.nextBreakAccLevel;
  fightSoulNeedTotalExp = sou.fightSoulNeedTotalExp;
  hurtType = sou.hurtType;
  jianglingCount = sou.jianglingCount;
  isAwake = sou.isAwake;
  isLocked = sou.isLocked;
  mentor = sou.mentor;
}

void WuJiangBase::CopyFrom(const NimblyWuJiang& full) {
  name = full.name;
  county = full.county;
  if (full.detail) {
    star = full.detail->star;
    level = full.detail->level;
    fight = full.detail->fight;
  }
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
  breakLevel = full.CurBreakLevel();
  nextStarupSoul = full.nextStarupSoul;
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
  FactionSkillFightRate =
      full.factionSkill && full.factionSkill->factionSkillTotalAdd ? full.factionSkill->factionSkillTotalAdd->fightRate : 0;
  countryFightRate = full.countryFightRate;
  mentor = full.mentor;
}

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

void NimblyWuJiang::CopyFrom(const NimblyWuJiang& sou) {
  if (this == &sou) return;
  name = sou.name;
  county = sou.county;
  height = sou.height;
  hurtType = sou.hurtType;
  posType = sou.posType;
  currentExp = sou.currentExp;
  nextLevelExp = sou.nextLevelExp;
  nextStarupSoul = sou.nextStarupSoul;
  record_copy::Into(detail, sou.detail);
  record_copy::Into(nextStarAttr, sou.nextStarAttr);
  record_copy::Into(weapon, sou.weapon);
  record_copy::Into(weaponMat1, sou.weaponMat1);
  record_copy::Into(weaponMat2, sou.weaponMat2);
  record_copy::Into(nextBreakLevelWeapon, sou.nextBreakLevelWeapon);
  record_copy::Into(nextLevelWeapon, sou.nextLevelWeapon);
  record_copy::Into(cloth, sou.cloth);
  record_copy::Into(clothMat1, sou.clothMat1);
  record_copy::Into(clothMat2, sou.clothMat2);
  record_copy::Into(nextBreakupCloth, sou.nextBreakupCloth);
  record_copy::Into(nextLevelCloth, sou.nextLevelCloth);
  record_copy::Into(accessory, sou.accessory);
  record_copy::Into(accMat1, sou.accMat1);
  record_copy::Into(accMat2, sou.accMat2);
  record_copy::Into(nextBreakupAcc, sou.nextBreakupAcc);
  record_copy::Into(nextLevelAccessory, sou.nextLevelAccessory);
  record_copy::Into(activeSkill, sou.activeSkill);
  record_copy::Into(activeSkillMat, sou.activeSkillMat);
  record_copy::Into(activeSkillNextAttr, sou.activeSkillNextAttr);
  record_copy::Into(autoSkill1, sou.autoSkill1);
  record_copy::Into(autoSkill1Mat, sou.autoSkill1Mat);
  record_copy::Into(autoSkill1NextAttr, sou.autoSkill1NextAttr);
  record_copy::Into(autoSkill2, sou.autoSkill2);
  record_copy::Into(autoSkill2Mat, sou.autoSkill2Mat);
  record_copy::Into(autoSkill2NextAttr, sou.autoSkill2NextAttr);
  record_copy::EachOrRefill(fightSouls, sou.fightSouls);
  record_copy::EachOrAdopt(killDetails, sou.killDetails);
  killLevel = sou.killLevel;
  killNum = sou.killNum;
  activeSkillCost = sou.activeSkillCost;
  autoSkill1Cost = sou.autoSkill1Cost;
  autoSkill2Cost = sou.autoSkill2Cost;
  nextBreakWeaponLevel = sou.nextBreakWeaponLevel;
  nextBreakClothLevel = sou.nextBreakClothLevel;
  nextBreakAccLevel = sou.nextBreakAccLevel;
  record_copy::Into(horse, sou.horse);
  record_copy::EachOrAdopt(bookTechs, sou.bookTechs);
  todayResearchCount = sou.todayResearchCount;
  wuJiangAwakeTotalAttribute = sou.wuJiangAwakeTotalAttribute;
  wujiangAwakeInfo = sou.wujiangAwakeInfo;
  record_copy::Into(favorInfo, sou.favorInfo);
  record_copy::EachOrAdopt(fightGrades, sou.fightGrades);
  record_copy::Into(factionSkill, sou.factionSkill);
  countryFightRate = sou.countryFightRate;
  mentor = sou.mentor;
  record_copy::EachOrAdopt(magicWeapon, sou.magicWeapon);
}

int32_t NimblyWuJiang::CurBreakLevel() const {
  auto breakOf = [](const std::shared_ptr<NimblyEquipment>& e) {
    return e && e->detail ? e->detail->breakLevel : 0;
  };
  return std::min({breakOf(weapon), breakOf(cloth), breakOf(accessory)});
}

namespace {
std::shared_ptr<NimblyKillDetail> KillDetailOf(const std::vector<std::shared_ptr<NimblyKillDetail>>& list, int32_t level) {
  for (const auto& k : list)
    if (k && k->level == level) return k;
  return nullptr;
}
}  // namespace

std::shared_ptr<NimblyKillDetail> NimblyWuJiang::PreKillDetail() const { return KillDetailOf(killDetails, killLevel - 1); }

std::shared_ptr<NimblyKillDetail> NimblyWuJiang::CurKillDetail() const { return KillDetailOf(killDetails, killLevel); }

std::shared_ptr<NimblyKillDetail> NimblyWuJiang::NextKillDetail(int32_t maxKillLevel) const {
  if (killLevel >= maxKillLevel) return killDetails.empty() ? nullptr : killDetails.back();
  return KillDetailOf(killDetails, killLevel + 1);
}

bool NimblyWuJiang::IsEqual(const NimblyWuJiang& other) const { return name == other.name; }

void NimblyWuJiangAttrDetail::CopyFrom(const NimblyWuJiangAttrDetail& sou) {
  if (this == &sou) return;
  star = sou.star;
  level = sou.level;
  life = sou.life;
  hurt = sou.hurt;
  normalDefense = sou.normalDefense;
  magicDefense = sou.magicDefense;
  hitRate = sou.hitRate;
  dodge = sou.dodge;
  crit = sou.crit;
  fight = sou.fight;
}

NimblyEquipment::NimblyEquipment()
    : detail(std::make_shared<NimblyEquipAttrDetail>()) {}

void NimblyEquipment::CopyFrom(const NimblyEquipment& sou) {
  if (this == &sou) return;
  name = sou.name;
  type = sou.type;
  record_copy::Into(detail, sou.detail);
  owner = sou.owner;
  nextLevelMoney = sou.nextLevelMoney;
  successRate = sou.successRate;
  extra = sou.extra;
}

bool NimblyEquipment::IsEqual(const NimblyEquipment& other) const {
  return name == other.name && type == other.type && owner == other.owner;
}

void NimblyEquipAttrDetail::CopyFrom(const NimblyEquipAttrDetail& sou) {
  if (this == &sou) return;
  star = sou.star;
  leaveBreakLevel = sou.leaveBreakLevel;
  level = sou.level;
  modelName = sou.modelName;
  assistModelName = sou.assistModelName;
  life = sou.life;
  hurt = sou.hurt;
  normalDefense = sou.normalDefense;
  magicDefense = sou.magicDefense;
  hitRate = sou.hitRate;
  dodge = sou.dodge;
  crit = sou.crit;
  breakLevel = sou.breakLevel;
}

NimblySkill::NimblySkill()
    : detail(std::make_shared<NimblySkillAttr>()) {}

void NimblySkill::CopyFrom(const NimblySkill& sou) {
  if (this == &sou) return;
  name = sou.name;
  type = sou.type;
  owner = sou.owner;
  detail = sou.detail;
}

void NimblySkillAttr::CopyFrom(const NimblySkillAttr& sou) {
  if (this == &sou) return;
  resName = sou.resName;
  breakLevel = sou.breakLevel;
  level = sou.level;
}

void NimblyKillDetail::CopyFrom(const NimblyKillDetail& sou) {
  if (this == &sou) return;
  level = sou.level;
  killNum = sou.killNum;
  life = sou.life;
  hurt = sou.hurt;
  normalDefense = sou.normalDefense;
  magicDefense = sou.magicDefense;
  hitRate = sou.hitRate;
  dodge = sou.dodge;
  crit = sou.crit;
}

void NimblyWujiangAwakeAttribute::CopyFrom(const NimblyWujiangAwakeAttribute& sou) {
  if (this == &sou) return;
  life = sou.life;
  hurt = sou.hurt;
  normalDefense = sou.normalDefense;
  magicDefense = sou.magicDefense;
  hitRate = sou.hitRate;
  dodge = sou.dodge;
  crit = sou.crit;
  defCrit = sou.defCrit;
}

void NimblyWuJiangAwakeInfo::CopyFrom(const NimblyWuJiangAwakeInfo& sou) {
  if (this == &sou) return;
  level = sou.level;
  Maxlevel = sou.Maxlevel;
  curAwakeItems = sou.curAwakeItems;
  needMat = sou.needMat;
}

bool NimblyWuJiangAwakeInfo::NimblyWuJiangIsAwake() const { return !curAwakeItems.empty(); }

void GradeInfo::CopyFrom(const GradeInfo& sou) {
  if (this == &sou) return;
  type = sou.type;
  percent = sou.percent;
}

FactionSkillInfo::FactionSkillInfo()
    : factionSkillTotalAdd(std::make_shared<FactionSkillAttr>()) {}

void FactionSkillInfo::CopyFrom(const FactionSkillInfo& sou) {
  if (this == &sou) return;
  factionSkillName = sou.factionSkillName;
  currentLevel = sou.currentLevel;
  lvUpConsumeYinBi = sou.lvUpConsumeYinBi;
  isMaxLevel = sou.isMaxLevel;
  nextLvIsOpen = sou.nextLvIsOpen;
  lvuplimitDes = sou.lvuplimitDes;
  allLevelDes = sou.allLevelDes;
  effectDesc = sou.effectDesc;
  record_copy::Into(factionSkillTotalAdd, sou.factionSkillTotalAdd);
}

void FactionSkillAttr::CopyFrom(const FactionSkillAttr& sou) {
  if (this == &sou) return;
  hurtPro = sou.hurtPro;
  lifePro = sou.lifePro;
  defCrit = sou.defCrit;
  fightRate = sou.fightRate;
}

void AttributeTeamAdd::CopyFrom(const AttributeTeamAdd& sou) {
  if (this == &sou) return;
  name = sou.name;
  addVal = sou.addVal;
}

void NimblyUseMaterial::CopyFrom(const NimblyUseMaterial& sou) {
  if (this == &sou) return;
  name = sou.name;
  needCount = sou.needCount;
}

FightSoul::FightSoul()
    : soulItem(std::make_shared<FightSoulItem>()) {}

void FightSoul::CopyFrom(const FightSoul& sou) {
  if (this == &sou) return;
  pos = sou.pos;
  record_copy::Into(soulItem, sou.soulItem);
  needExp = sou.needExp;
  curExp = sou.curExp;
}

void FightSoulItem::CopyFrom(const FightSoulItem& sou) {
  if (this == &sou) return;
  id = sou.id;
  type = sou.type;
  star = sou.star;
  level = sou.level;
  totalExp = sou.totalExp;
  addVal = sou.addVal;
  count = sou.count;
  subType = sou.subType;
  addVal_1 = sou.addVal_1;
}

void NimblyHorseDetailPB::CopyFrom(const NimblyHorseDetailPB& sou) {
  if (this == &sou) return;
  id = sou.id;
  horseName = sou.horseName;
  star = sou.star;
  level = sou.level;
  life = sou.life;
  phyHurt = sou.phyHurt;
  magHurt = sou.magHurt;
  crit = sou.crit;
  lifeAptitude = sou.lifeAptitude;
  phyHurtAptitude = sou.phyHurtAptitude;
  magHurtAptitude = sou.magHurtAptitude;
  critAptitude = sou.critAptitude;
  lifeMaxAptitude = sou.lifeMaxAptitude;
  phyHurtMaxAptitude = sou.phyHurtMaxAptitude;
  magHurtMaxAptitude = sou.magHurtMaxAptitude;
  critMaxAptitude = sou.critMaxAptitude;
  isAwake = sou.isAwake;
  curExp = sou.curExp;
  nextExp = sou.nextExp;
  breakMaterialItem = sou.breakMaterialItem;
  breakMaterialCount = sou.breakMaterialCount;
  canBreakup = sou.canBreakup;
  breakLevel = sou.breakLevel;
  horseTalent = sou.horseTalent;
  dodge = sou.dodge;
  hit = sou.hit;
  phyHurtRate = sou.phyHurtRate;
  magHurtRate = sou.magHurtRate;
  lifeRate = sou.lifeRate;
  atkShu = sou.atkShu;
  defShu = sou.defShu;
  atkWei = sou.atkWei;
  defWei = sou.defWei;
  atkWu = sou.atkWu;
  defWu = sou.defWu;
  atkQun = sou.atkQun;
  defQun = sou.defQun;
  defBao = sou.defBao;
  talentAddLifeAptitude = sou.talentAddLifeAptitude;
  talentAddPhyHurtAptitude = sou.talentAddPhyHurtAptitude;
  talentAddMagHurtAptitude = sou.talentAddMagHurtAptitude;
  talentAddCritAptitude = sou.talentAddCritAptitude;
}

bool NimblyHorseDetailPB::isEmpty() const { return horseName.empty(); }

void NimblyHorseTalentInfo::CopyFrom(const NimblyHorseTalentInfo& sou) {
  if (this == &sou) return;
  talentId = sou.talentId;
  talentName = sou.talentName;
  attributeNum = sou.attributeNum;
  talentLevel = sou.talentLevel;
  isInit = sou.isInit;
  isGet = sou.isGet;
  isRecommend = sou.isRecommend;
  pos = sou.pos;
}

void NimblyBookTech::CopyFrom(const NimblyBookTech& sou) {
  if (this == &sou) return;
  techType = sou.techType;
  level = sou.level;
  maxLevel = sou.maxLevel;
  exp = sou.exp;
  needExp = sou.needExp;
  addVal = sou.addVal;
  nextAddVal = sou.nextAddVal;
  researchSilver = sou.researchSilver;
  researchGold = sou.researchGold;
  isActive = sou.isActive;
  isBreakUp = sou.isBreakUp;
  researchMat = sou.researchMat;
  breaklevel = sou.breaklevel;
  breakUpMats = sou.breakUpMats;
  nextlevel = sou.nextlevel;
}

NimblyFavorInfo::NimblyFavorInfo()
    : swornInfo(std::make_shared<AfterSwornInfo>()) {}

void NimblyFavorInfo::CopyFrom(const NimblyFavorInfo& sou) {
  if (this == &sou) return;
  sex = sou.sex;
  curDegree = sou.curDegree;
  maxDegree = sou.maxDegree;
  isSworn = sou.isSworn;
  record_copy::Into(swornInfo, sou.swornInfo);
  curGiftCount = sou.curGiftCount;
  maxGiftCount = sou.maxGiftCount;
}

void NimblyYaoShuiItem::CopyFrom(const NimblyYaoShuiItem& sou) {
  if (this == &sou) return;
  id = sou.id;
  exp = sou.exp;
  name = sou.name;
}

NimblyInitWiseSkillResp::NimblyInitWiseSkillResp()
    : skillConstantData(std::make_shared<NimblySkillConstantData>()) {}

void WiseSkillPassiveInfo::CopyFrom(const WiseSkillPassiveInfo& sou) {
  if (this == &sou) return;
  skillId = sou.skillId;
  advancePassiveLevel = sou.advancePassiveLevel;
  record_copy::Refill(passsiveItems, sou.passsiveItems);
  record_copy::Refill(nextPasssiveItems, sou.nextPasssiveItems);
}

void WiseSkillPassiveItem::CopyFrom(const WiseSkillPassiveItem& sou) {
  if (this == &sou) return;
  attributeId = sou.attributeId;
  addVal = sou.addVal;
}
