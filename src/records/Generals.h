#pragma once
// Generals: the summary and full records with their blocks, formations and wise skills.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bonds.h"

struct NimblyWiseSkillData;
struct Mentor;
struct NimblyWuJiangAttrDetail;
struct NimblyEquipment;
struct NimblyUseMaterial;
struct NimblyEquipAttrDetail;
struct NimblySkill;
struct NimblySkillAttr;
struct FightSoul;
struct NimblyKillDetail;
struct NimblyHorseDetailPB;
struct NimblyBookTech;
struct NimblyWujiangAwakeAttribute;
struct NimblyWuJiangAwakeInfo;
struct NimblyFavorInfo;
struct GradeInfo;
struct FactionSkillInfo;
struct AttributeTeamAdd;
struct NimblyAwakeItemMat;
struct FactionSkillAttr;
struct FightSoulItem;
struct NimblyHorseTalentInfo;
struct AfterSwornInfo;
struct Descendant;
struct AttributeItems;
struct NimblyWiseSkill;
struct NimblyIntensify;
struct NimblyIntensifyItem;
struct NimblyAdvanceConsume;
struct NimblySkillConstantData;
struct WiseSkillPassiveInfo;
struct WiseSkillPassiveItem;
struct NimblyFormation;
struct WuJiangBase;
struct NimblyWuJiang;
struct NimblyYaoShuiItem;
struct NimblyInitWiseSkillResp;

// A formation: general names in slot order, wise skills and an optional boss. A new one has three
// empty lists and neither a name nor a boss (both written as absent).
//
// CopyFrom (the merge of every formation reply) replaces the three lists with the source's, in
// order, sharing its wise-skill state objects, and copies the name; the boss is never copied, so a
// formation keeps its own (only the main sync and scripts set the cached main formation's boss).
struct NimblyFormation : plat::proto::Record {
  NIMBLY_RECORD(NimblyFormation);
  // Which of several formations of a player this is, where a mode keeps more than one (the
  // country-war teams).
  std::optional<std::string> name;
  std::vector<std::string> wuJiangs;  // general names in slot order
  std::vector<std::string> wiseSkillIds;  // ids of the wise skills chosen for the formation
  // The states of those wise skills as the server sends them.
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseSkillDatas;
  // The therion boss of the formation (a row key of the game-data table "actor"); empty or null
  // when there is none.
  std::optional<std::string> bossID;
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, wuJiangs), PBF(3, wiseSkillIds), PBF(4, wiseSkillDatas), PBF(5, bossID, Never));

  // The most generals a formation built by addWuJiang holds, unless its caller names another
  // maximum (a formation window that allows more slots).
  static constexpr size_t kMaxWuJiangs = 5;

  // True when a non-empty slot holds exactly this general name.
  bool IsBattled(const std::string& wuJiangName) const;
  // Appends the name unless the list already holds maxCount names (five unless told) or already
  // holds this one.
  void addWuJiang(const std::string& wuJiangName, size_t maxCount = kMaxWuJiangs);
};

// The states of a wise skill (NimblyWiseSkillData::state): what the wise-skill window offers.
enum class NimblyWiseSkillState : int32_t { inactive = 0, intensify = 1, advance = 2, maxLevel = 3 };

// How "IntensifyWiseSkill" spends items: one chosen item, or the server's choice up to the next
// level or as far as the bag goes.
enum class EIntensifyReqType : int32_t { Single = 0, LevelUpOnce = 1, OneKeyIntensify = 2 };

// The state of one wise skill.
struct NimblyWiseSkillData : plat::proto::Record {
  NIMBLY_RECORD(NimblyWiseSkillData);
  std::string skillId;  // the wise skill
  int32_t intensifyLevel = 0;  // current level
  int32_t advanceLevel = 0;  // current advance level
  int32_t state = 0;  // NimblyWiseSkillState: inactive 0, intensify 1, advance 2, maxLevel 3
  int32_t exp = 0;  // experience inside the current level
  static constexpr auto kFields = Fields(
      PBF(1, skillId), PBF(2, intensifyLevel), PBF(3, advanceLevel), PBF(4, state), PBF(5, exp));
};

// The summary of one general, owned or known by its souls.
struct WuJiangBase : plat::proto::Record {
  NIMBLY_RECORD(WuJiangBase);
  WuJiangBase();
  std::string name;  // the general's name
  int32_t star = 0;  // stars
  int32_t level = 0;  // general level
  bool isWuJiang = false;  // owned (recruited); false for a general known only by its souls
  int32_t posType = 0;  // front or back row
  int32_t fight = 0;  // base fight value from the server
  int32_t county = 0;  // country code
  int32_t weaponHandType = 0;  // weapon hand type
  std::string weapon;  // weapon model name
  std::string assistWeapon;  // second-hand weapon model name
  float height = 0;  // model height
  int32_t soulCount = 0;  // souls held
  int32_t price = 0;  // bag price of one soul or token of this general
  int32_t life = 0;  // life
  int32_t soulRescruit = 0;  // souls needed to recruit the general
  int32_t breakLevel = 0;  // the general's break level (lowest of the three equipment break levels)
  int32_t nextStarupSoul = 0;  // souls needed for the next star
  int32_t weaponBreakLevel = 0;  // weapon break level
  int32_t armBreakLevel = 0;  // armour break level
  int32_t accBreakLevel = 0;  // accessory break level
  int32_t weaponLevel = 0;  // weapon level
  int32_t armLevel = 0;  // armour level
  int32_t accLevel = 0;  // accessory level
  int32_t weaponNextMoney = 0;  // silver for the weapon's next level
  int32_t armNextMoney = 0;  // silver for the armour's next level
  int32_t accNextMoney = 0;  // silver for the accessory's next level
  int32_t skill0BreakLevel = 0;  // break level of the active skill
  int32_t skill1BreakLevel = 0;  // break level of the first automatic skill
  int32_t skill2BreakLevel = 0;  // break level of the second automatic skill
  int32_t killLevel = 0;  // kill level
  int32_t killNum = 0;  // kills
  std::vector<int32_t> equipedSoulTypes;  // types of the equipped fight souls
  int32_t skill0Level = 0;  // level of the active skill
  int32_t skill1Level = 0;  // level of the first automatic skill
  int32_t skill2Level = 0;  // level of the second automatic skill
  int32_t skill0Money = 0;  // silver for the active skill's next level
  int32_t skill1Money = 0;  // silver for the first automatic skill's next level
  int32_t skill2Money = 0;  // silver for the second automatic skill's next level
  int32_t nextBreakWeaponLevel = 0;  // general level required for the weapon's next break-up
  int32_t nextBreakClothLevel = 0;  // general level required for the armour's next break-up
  int32_t nextBreakAccLevel = 0;  // general level required for the accessory's next break-up
  int32_t fightSoulNeedTotalExp = 0;  // sum of the equipped fight souls' needExp
  int32_t hurtType = 0;  // physical or magic
  int32_t jianglingCount = 0;  // tokens ("jiangling_" items) of this general held
  bool isAwake = false;  // awakened
  bool isLocked = false;  // locked against being used up
  std::shared_ptr<Mentor> mentor;  // mentor record
  // Not on the wire: set only when a full record is copied in.
  float FactionSkillFightRate = 0;  // the talent skill's fight percent
  float countryFightRate = 0;       // the country fight percent
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, star), PBF(3, level), PBF(4, isWuJiang), PBF(5, posType), PBF(6, fight),
      PBF(7, county), PBF(8, weaponHandType), PBF(9, weapon), PBF(10, assistWeapon), PBF(11, height),
      PBF(12, soulCount), PBF(13, price), PBF(14, life), PBF(15, soulRescruit), PBF(16, breakLevel),
      PBF(17, nextStarupSoul), PBF(18, weaponBreakLevel), PBF(19, armBreakLevel), PBF(20, accBreakLevel),
      PBF(21, weaponLevel), PBF(22, armLevel), PBF(23, accLevel), PBF(24, weaponNextMoney),
      PBF(25, armNextMoney), PBF(26, accNextMoney), PBF(27, skill0BreakLevel), PBF(28, skill1BreakLevel),
      PBF(29, skill2BreakLevel), PBF(30, killLevel), PBF(31, killNum), PBF(32, equipedSoulTypes),
      PBF(33, skill0Level), PBF(34, skill1Level), PBF(35, skill2Level), PBF(36, skill0Money),
      PBF(37, skill1Money), PBF(38, skill2Money), PBF(39, nextBreakWeaponLevel), PBF(40, nextBreakClothLevel),
      PBF(41, nextBreakAccLevel), PBF(42, fightSoulNeedTotalExp), PBF(43, hurtType), PBF(44, jianglingCount),
      PBF(45, isAwake), PBF(46, isLocked), PBF(47, mentor));

  // Fills the summary from a full record; soulCount, price, life, soulRescruit, jianglingCount
  // and isLocked keep their values.
  void CopyFrom(const NimblyWuJiang& full);
};

// The full record of one general.
struct NimblyWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiang);
  NimblyWuJiang();
  std::string name;  // the general's name; row key of table "actor" and key of the caches
  int32_t county = 0;  // country code
  float height = 0;  // model height
  int32_t hurtType = 0;  // physical or magic
  int32_t posType = 0;  // front or back row
  int32_t currentExp = 0;  // experience inside the current level
  int32_t nextLevelExp = 0;  // experience that completes the current level
  int32_t nextStarupSoul = 0;  // souls needed for the next star
  std::shared_ptr<NimblyWuJiangAttrDetail> detail;  // current attributes
  std::shared_ptr<NimblyWuJiangAttrDetail> nextStarAttr;  // attributes after the next star
  std::shared_ptr<NimblyEquipment> weapon;  // weapon slot
  std::shared_ptr<NimblyUseMaterial> weaponMat1;  // first material of the weapon's next break-up
  std::shared_ptr<NimblyUseMaterial> weaponMat2;  // second material of the weapon's next break-up
  std::shared_ptr<NimblyEquipAttrDetail> nextBreakLevelWeapon;  // weapon after its next break-up
  std::shared_ptr<NimblyEquipAttrDetail> nextLevelWeapon;  // weapon after its next level
  std::shared_ptr<NimblyEquipment> cloth;  // armour slot
  std::shared_ptr<NimblyUseMaterial> clothMat1;  // first break-up material of the armour
  std::shared_ptr<NimblyUseMaterial> clothMat2;  // second break-up material of the armour
  std::shared_ptr<NimblyEquipAttrDetail> nextBreakupCloth;  // armour after its next break-up
  std::shared_ptr<NimblyEquipAttrDetail> nextLevelCloth;  // armour after its next level
  std::shared_ptr<NimblyEquipment> accessory;  // accessory slot
  std::shared_ptr<NimblyUseMaterial> accMat1;  // first break-up material of the accessory
  std::shared_ptr<NimblyUseMaterial> accMat2;  // second break-up material of the accessory
  std::shared_ptr<NimblyEquipAttrDetail> nextBreakupAcc;  // accessory after its next break-up
  std::shared_ptr<NimblyEquipAttrDetail> nextLevelAccessory;  // accessory after its next level
  std::shared_ptr<NimblySkill> activeSkill;  // the active skill (type 1)
  std::shared_ptr<NimblyUseMaterial> activeSkillMat;  // material of the active skill's next break-up
  std::shared_ptr<NimblySkillAttr> activeSkillNextAttr;  // the active skill after its next step
  std::shared_ptr<NimblySkill> autoSkill1;  // first automatic skill (type 2)
  std::shared_ptr<NimblyUseMaterial> autoSkill1Mat;  // its break-up material
  std::shared_ptr<NimblySkillAttr> autoSkill1NextAttr;  // it after its next step
  std::shared_ptr<NimblySkill> autoSkill2;  // second automatic skill (type 3)
  std::shared_ptr<NimblyUseMaterial> autoSkill2Mat;  // its break-up material
  std::shared_ptr<NimblySkillAttr> autoSkill2NextAttr;  // it after its next step
  std::vector<std::shared_ptr<FightSoul>> fightSouls;  // equipped fight souls
  std::vector<std::shared_ptr<NimblyKillDetail>> killDetails;  // one entry per kill level
  int32_t killLevel = 0;  // current kill level (0 = none)
  int32_t killNum = 0;  // kills counted towards kill levels
  int32_t activeSkillCost = 0;  // silver for the active skill's next level
  int32_t autoSkill1Cost = 0;  // silver for the first automatic skill's next level
  int32_t autoSkill2Cost = 0;  // silver for the second automatic skill's next level
  int32_t nextBreakWeaponLevel = 0;  // general level required for the weapon's next break-up
  int32_t nextBreakClothLevel = 0;  // general level required for the armour's next break-up
  int32_t nextBreakAccLevel = 0;  // general level required for the accessory's next break-up
  std::shared_ptr<NimblyHorseDetailPB> horse;  // ridden horse; empty (no horse) when its horseName is empty
  std::vector<std::shared_ptr<NimblyBookTech>> bookTechs;  // book techniques
  int32_t todayResearchCount = 0;  // book researches done today
  std::shared_ptr<NimblyWujiangAwakeAttribute> wuJiangAwakeTotalAttribute;  // summed attribute gains of awakening
  std::shared_ptr<NimblyWuJiangAwakeInfo> wujiangAwakeInfo;  // awakening state
  std::shared_ptr<NimblyFavorInfo> favorInfo;  // favour and sworn-bond state
  std::vector<std::shared_ptr<GradeInfo>> fightGrades;  // grade percents by grade type
  std::shared_ptr<FactionSkillInfo> factionSkill;  // talent (faction) skill
  float countryFightRate = 0;  // country fight bonus in percent
  std::shared_ptr<Mentor> mentor;  // mentor record with its attribute list
  std::vector<std::shared_ptr<AttributeTeamAdd>> magicWeapon;  // magic-weapon attribute bonuses by name
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, county), PBF(3, height), PBF(4, hurtType), PBF(5, posType), PBF(6, currentExp),
      PBF(7, nextLevelExp), PBF(8, nextStarupSoul), PBF(9, detail, Into), PBF(10, nextStarAttr, Into),
      PBF(11, weapon, Into), PBF(12, weaponMat1, Into), PBF(13, weaponMat2, Into),
      PBF(14, nextBreakLevelWeapon, Into), PBF(15, nextLevelWeapon, Into), PBF(16, cloth, Into),
      PBF(17, clothMat1, Into), PBF(18, clothMat2, Into), PBF(19, nextBreakupCloth, Into),
      PBF(20, nextLevelCloth, Into), PBF(21, accessory, Into), PBF(22, accMat1, Into), PBF(23, accMat2, Into),
      PBF(24, nextBreakupAcc, Into), PBF(25, nextLevelAccessory, Into), PBF(26, activeSkill, Into),
      PBF(27, activeSkillMat, Into), PBF(28, activeSkillNextAttr, Into), PBF(29, autoSkill1, Into),
      PBF(30, autoSkill1Mat, Into), PBF(31, autoSkill1NextAttr, Into), PBF(32, autoSkill2, Into),
      PBF(33, autoSkill2Mat, Into), PBF(34, autoSkill2NextAttr, Into), PBF(35, fightSouls, EachOrRefill),
      PBF(36, killDetails, EachOrAdopt), PBF(37, killLevel), PBF(38, killNum), PBF(39, activeSkillCost),
      PBF(40, autoSkill1Cost), PBF(41, autoSkill2Cost), PBF(42, nextBreakWeaponLevel), PBF(43, nextBreakClothLevel),
      PBF(44, nextBreakAccLevel), PBF(45, horse, Into), PBF(46, bookTechs, EachOrAdopt), PBF(47, todayResearchCount),
      PBF(48, wuJiangAwakeTotalAttribute), PBF(49, wujiangAwakeInfo), PBF(50, favorInfo, Into),
      PBF(51, fightGrades, EachOrAdopt), PBF(52, factionSkill, Into), PBF(53, countryFightRate), PBF(54, mentor),
      PBF(55, magicWeapon, EachOrAdopt));

  // The general's break level: the lowest of the three equipment break levels.
  int32_t CurBreakLevel() const;
  // Kill levels around killLevel; null when there is none.
  std::shared_ptr<NimblyKillDetail> PreKillDetail() const;
  std::shared_ptr<NimblyKillDetail> CurKillDetail() const;
  // At or above the zone's maxKillLevel the last entry, else the entry of the next level.
  std::shared_ptr<NimblyKillDetail> NextKillDetail(int32_t maxKillLevel) const;
  bool IsEqual(const NimblyWuJiang& other) const;
};

// One general's attribute set.
struct NimblyWuJiangAttrDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangAttrDetail);
  int32_t star = 0;
  int32_t level = 0;
  int32_t life = 0;
  int32_t hurt = 0;  // attack
  int32_t normalDefense = 0;
  int32_t magicDefense = 0;
  int32_t hitRate = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  int32_t fight = 0;  // server base fight value
  static constexpr auto kFields = Fields(
      PBF(1, star), PBF(2, level), PBF(3, life), PBF(4, hurt), PBF(5, normalDefense), PBF(6, magicDefense),
      PBF(7, hitRate), PBF(8, dodge), PBF(9, crit), PBF(10, fight));
};

// One equipment slot.
struct NimblyEquipment : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipment);
  NimblyEquipment();
  std::string name;
  int32_t type = 0;  // slot code 0 weapon, 1 cloth, 2 accessory
  std::shared_ptr<NimblyEquipAttrDetail> detail;
  std::string owner;  // general name
  int32_t nextLevelMoney = 0;
  int32_t successRate = 0;
  int32_t extra = 0;  // on the weapon: weapon hand type
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, type), PBF(3, detail, Into), PBF(4, owner), PBF(5, nextLevelMoney), PBF(6, successRate),
      PBF(7, extra));

  // Same name, slot type and owner.
  bool IsEqual(const NimblyEquipment& other) const;
};

// An equipment's attributes, current or previewed.
struct NimblyEquipAttrDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipAttrDetail);
  int32_t star = 0;
  int32_t leaveBreakLevel = 0;
  int32_t level = 0;
  std::string modelName;
  std::string assistModelName;
  int32_t life = 0;
  int32_t hurt = 0;
  int32_t normalDefense = 0;
  int32_t magicDefense = 0;
  int32_t hitRate = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  int32_t breakLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, star), PBF(2, leaveBreakLevel), PBF(3, level), PBF(4, modelName), PBF(5, assistModelName),
      PBF(6, life), PBF(7, hurt), PBF(8, normalDefense), PBF(9, magicDefense), PBF(10, hitRate),
      PBF(11, dodge), PBF(12, crit), PBF(13, breakLevel));
};

// One skill of a general.
struct NimblySkill : plat::proto::Record {
  NIMBLY_RECORD(NimblySkill);
  NimblySkill();
  std::string name;
  int32_t type = 0;  // 1 active, 2 first automatic, 3 second automatic
  std::string owner;
  std::shared_ptr<NimblySkillAttr> detail;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, type), PBF(3, owner), PBF(4, detail));
};

// A skill's level state.
struct NimblySkillAttr : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillAttr);
  std::string resName;
  int32_t breakLevel = 0;
  int32_t level = 0;
  static constexpr auto kFields = Fields(PBF(1, resName), PBF(2, breakLevel), PBF(3, level));
};

// A debuff entry of a skill (declared with the general's records; the client only copies it).
struct NimblySkillDebuff : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillDebuff);
  int32_t buffID = 0;
  int32_t val = 0;
  int32_t lastTime = 0;
  static constexpr auto kFields = Fields(PBF(1, buffID), PBF(2, val), PBF(3, lastTime));
};

// An enbuff entry of a skill (declared with the general's records; the client only copies it).
struct NimblySkillEnBuff : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillEnBuff);
  int32_t buffID = 0;
  int32_t targetType = 0;
  int32_t val = 0;
  int32_t lastTime = 0;
  static constexpr auto kFields = Fields(PBF(1, buffID), PBF(2, targetType), PBF(3, val), PBF(4, lastTime));
};

// One kill level and its attribute gains.
struct NimblyKillDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyKillDetail);
  int32_t level = 0;
  int32_t killNum = 0;
  int32_t life = 0;
  int32_t hurt = 0;
  int32_t normalDefense = 0;
  int32_t magicDefense = 0;
  int32_t hitRate = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  static constexpr auto kFields = Fields(
      PBF(1, level), PBF(2, killNum), PBF(3, life), PBF(4, hurt), PBF(5, normalDefense), PBF(6, magicDefense),
      PBF(7, hitRate), PBF(8, dodge), PBF(9, crit));
};

// The attribute gains of awakening.
struct NimblyWujiangAwakeAttribute : plat::proto::Record {
  NIMBLY_RECORD(NimblyWujiangAwakeAttribute);
  float life = 0;  // percent
  float hurt = 0;  // percent
  float normalDefense = 0;
  float magicDefense = 0;
  float hitRate = 0;
  float dodge = 0;
  float crit = 0;
  float defCrit = 0;  // flat
  static constexpr auto kFields = Fields(
      PBF(1, life), PBF(2, hurt), PBF(3, normalDefense), PBF(4, magicDefense), PBF(5, hitRate), PBF(6, dodge),
      PBF(7, crit), PBF(8, defCrit));
};

// A general's awakening state.
struct NimblyWuJiangAwakeInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangAwakeInfo);
  int32_t level = 0;
  int32_t Maxlevel = 0;
  std::vector<std::shared_ptr<NimblyAwakeItemMat>> curAwakeItems;
  std::shared_ptr<NimblyUseMaterial> needMat;
  static constexpr auto kFields = Fields(PBF(1, level), PBF(2, Maxlevel), PBF(3, curAwakeItems), PBF(4, needMat));

  // Awakened exactly when an awakening item is set.
  bool NimblyWuJiangIsAwake() const;
};

// One awakening slot.
struct NimblyAwakeItemMat : plat::proto::Record {
  NIMBLY_RECORD(NimblyAwakeItemMat);
  int32_t id = 0;  // slot number 0 to 7, which also names the attribute
  float addVal = 0;  // value the slot adds
  bool isActive = false;  // the slot is activated
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, addVal), PBF(3, isActive));
};

// One grade of a general.
struct GradeInfo : plat::proto::Record {
  NIMBLY_RECORD(GradeInfo);
  int32_t type = 0;  // grade kind
  float percent = 0;  // 0 to 100
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, percent));
};

// A general's talent (faction) skill.
struct FactionSkillInfo : plat::proto::Record {
  NIMBLY_RECORD(FactionSkillInfo);
  FactionSkillInfo();
  std::string factionSkillName;
  int32_t currentLevel = 0;
  int32_t lvUpConsumeYinBi = 0;
  bool isMaxLevel = false;
  bool nextLvIsOpen = false;
  std::string lvuplimitDes;
  std::string allLevelDes;
  std::string effectDesc;
  std::shared_ptr<FactionSkillAttr> factionSkillTotalAdd;
  static constexpr auto kFields = Fields(
      PBF(1, factionSkillName), PBF(2, currentLevel), PBF(3, lvUpConsumeYinBi), PBF(4, isMaxLevel),
      PBF(5, nextLvIsOpen), PBF(6, lvuplimitDes), PBF(7, allLevelDes), PBF(8, effectDesc),
      PBF(9, factionSkillTotalAdd, Into));
};

// The totals of a talent skill.
struct FactionSkillAttr : plat::proto::Record {
  NIMBLY_RECORD(FactionSkillAttr);
  float hurtPro = 0;
  float lifePro = 0;
  int32_t defCrit = 0;
  float fightRate = 0;
  static constexpr auto kFields = Fields(PBF(1, hurtPro), PBF(2, lifePro), PBF(3, defCrit), PBF(4, fightRate));
};

// A named attribute bonus.
struct AttributeTeamAdd : plat::proto::Record {
  NIMBLY_RECORD(AttributeTeamAdd);
  std::string name;
  float addVal = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, addVal));
};

// The weapon bonuses of one country.
struct FactionWeaponAttr : plat::proto::Record {
  NIMBLY_RECORD(FactionWeaponAttr);
  int32_t country = 0;  // country code
  std::vector<std::shared_ptr<AttributeTeamAdd>> weaponFactionAdd;
  static constexpr auto kFields = Fields(PBF(1, country), PBF(2, weaponFactionAdd));
};

// The country bonuses of the yin-yang trigram feature, in percent.
struct YybgAddAtrributte : plat::proto::Record {
  NIMBLY_RECORD(YybgAddAtrributte);
  double atkShu = 0;
  double defShu = 0;
  double atkWei = 0;
  double defWei = 0;
  double atkWu = 0;
  double defWu = 0;
  double atkQun = 0;
  double defQun = 0;
  double defBao = 0;  // crit resistance
  static constexpr auto kFields = Fields(
      PBF(1, atkShu), PBF(2, defShu), PBF(3, atkWei), PBF(4, defWei), PBF(5, atkWu), PBF(6, defWu), PBF(7, atkQun),
      PBF(8, defQun), PBF(9, defBao));
};

// A material cost: item id and count.
struct NimblyUseMaterial : plat::proto::Record {
  NIMBLY_RECORD(NimblyUseMaterial);
  std::string name;  // item id of the material, compared with the bag item's itemId
  int32_t needCount = 0;  // number of items needed
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, needCount));
};

// One fight-soul slot of a general.
struct FightSoul : plat::proto::Record {
  NIMBLY_RECORD(FightSoul);
  FightSoul();
  int32_t pos = 0;  // slot position 0 to 4
  // The soul in the slot; a newly made slot record owns an empty item (type 0).
  std::shared_ptr<FightSoulItem> soulItem;
  int32_t needExp = 0;  // experience needed to reach the next level
  int32_t curExp = 0;  // experience gathered toward the next level
  static constexpr auto kFields = Fields(PBF(1, pos), PBF(2, soulItem, Into), PBF(3, needExp), PBF(4, curExp));
};

// One owned fight soul.
struct FightSoulItem : plat::proto::Record {
  NIMBLY_RECORD(FightSoulItem);
  int32_t id = 0;  // the soul's unique id within the player's collection (1 or more)
  int32_t type = 0;  // a FightSoulType value
  int32_t star = 0;  // a FightSoulStar value
  int32_t level = 0;  // current level
  int32_t totalExp = 0;  // experience that the soul gives when fed; the value shown for experience souls
  float addVal = 0;  // first attribute value at the current level
  int32_t count = 0;  // stack count (experience souls)
  int32_t subType = 0;  // variant within the type; 0 for the plain variant
  float addVal_1 = 0;  // second attribute value (red types)
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, type), PBF(3, star), PBF(4, level), PBF(5, totalExp), PBF(6, addVal), PBF(7, count),
      PBF(8, subType), PBF(9, addVal_1));
};

// A horse with its attributes, aptitudes and talents.
struct NimblyHorseDetailPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseDetailPB);
  int32_t id = 0;  // the horse's id (NimblyHorseBase::horseId)
  std::string horseName;  // the horse kind; empty when the general rides no horse
  int32_t star = 0;  // quality
  int32_t level = 0;  // level
  int32_t life = 0;  // life the horse adds to its rider
  int32_t phyHurt = 0;  // physical hurt the horse adds
  int32_t magHurt = 0;  // magic hurt the horse adds
  int32_t crit = 0;  // crit the horse adds
  int32_t lifeAptitude = 0;  // current life aptitude
  int32_t phyHurtAptitude = 0;  // current physical-hurt aptitude
  int32_t magHurtAptitude = 0;  // current magic-hurt aptitude
  int32_t critAptitude = 0;  // current crit aptitude
  int32_t lifeMaxAptitude = 0;  // highest life aptitude of this horse
  int32_t phyHurtMaxAptitude = 0;  // highest physical-hurt aptitude
  int32_t magHurtMaxAptitude = 0;  // highest magic-hurt aptitude
  int32_t critMaxAptitude = 0;  // highest crit aptitude
  bool isAwake = false;  // awakened
  int32_t curExp = 0;  // experience within the level
  int32_t nextExp = 0;  // experience that fills the level
  std::string breakMaterialItem;  // the horse kind that must be eaten to break through; empty when no break-up exists
  int32_t breakMaterialCount = 0;  // how many such horses the break-up eats
  bool canBreakup = false;  // the horse stands at its level cap and may break through now
  int32_t breakLevel = 0;  // break-up level, from 0; a break-up raises it by 1
  // The four talent slots, slot pos 0 to 3 in list order.
  std::vector<std::shared_ptr<NimblyHorseTalentInfo>> horseTalent;
  int32_t dodge = 0;  // add to the rider's attribute of the same name
  int32_t hit = 0;  // add to the rider's attribute of the same name
  float phyHurtRate = 0;  // add to the rider's rate of the same name
  float magHurtRate = 0;  // add to the rider's rate of the same name
  float lifeRate = 0;  // add to the rider's rate of the same name
  float atkShu = 0;  // atkShu to defQun add to the rider's attack and defence against the four factions
  float defShu = 0;
  float atkWei = 0;
  float defWei = 0;
  float atkWu = 0;
  float defWu = 0;
  float atkQun = 0;
  float defQun = 0;
  int32_t defBao = 0;  // add to the rider's attribute of the same name
  // Life aptitude added by the horse's talents; shown next to lifeAptitude when at least 1.
  int32_t talentAddLifeAptitude = 0;
  int32_t talentAddPhyHurtAptitude = 0;  // physical-hurt aptitude added by talents
  int32_t talentAddMagHurtAptitude = 0;  // magic-hurt aptitude added by talents
  int32_t talentAddCritAptitude = 0;  // crit aptitude added by talents
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, horseName), PBF(3, star), PBF(4, level), PBF(5, life), PBF(6, phyHurt),
      PBF(7, magHurt), PBF(8, crit), PBF(9, lifeAptitude), PBF(10, phyHurtAptitude), PBF(11, magHurtAptitude),
      PBF(12, critAptitude), PBF(13, lifeMaxAptitude), PBF(14, phyHurtMaxAptitude),
      PBF(15, magHurtMaxAptitude), PBF(16, critMaxAptitude), PBF(17, isAwake), PBF(18, curExp),
      PBF(19, nextExp), PBF(20, breakMaterialItem), PBF(21, breakMaterialCount), PBF(22, canBreakup),
      PBF(23, breakLevel), PBF(24, horseTalent), PBF(25, dodge), PBF(26, hit), PBF(27, phyHurtRate),
      PBF(28, magHurtRate), PBF(29, lifeRate), PBF(30, atkShu), PBF(31, defShu), PBF(32, atkWei),
      PBF(33, defWei), PBF(34, atkWu), PBF(35, defWu), PBF(36, atkQun), PBF(37, defQun), PBF(38, defBao),
      PBF(39, talentAddLifeAptitude), PBF(40, talentAddPhyHurtAptitude), PBF(41, talentAddMagHurtAptitude),
      PBF(42, talentAddCritAptitude));

  // No horse: the horse kind is empty.
  bool isEmpty() const;
};

// One talent slot of a horse.
struct NimblyHorseTalentInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentInfo);
  int32_t talentId = 0;  // the talent; its decimal text is the row key of the table "horseTalent"
  std::string talentName;  // the talent's shown name; empty when the slot holds no talent
  std::string attributeNum;  // the talent's value, put into the talent's description format as {0}
  int32_t talentLevel = 0;  // talent level, a HorseTalentLevel value (3 to 6)
  bool isInit = false;  // the slot is open but holds no talent yet
  bool isGet = false;  // the talent is in force
  bool isRecommend = false;  // the talent is marked as recommended (shown for levels above 4)
  int32_t pos = 0;  // slot position 0 to 3
  static constexpr auto kFields = Fields(
      PBF(1, talentId), PBF(2, talentName), PBF(3, attributeNum), PBF(4, talentLevel), PBF(5, isInit),
      PBF(6, isGet), PBF(7, isRecommend), PBF(8, pos));
};

// One book technique of a general.
struct NimblyBookTech : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTech);
  std::string techType;  // the technique's type, one of the seven keys below
  int32_t level = 0;  // current level
  int32_t maxLevel = 0;  // highest level
  int32_t exp = 0;  // experience gathered in the current level
  int32_t needExp = 0;  // experience the current level needs
  double addVal = 0;  // the bonus at the current level
  double nextAddVal = 0;  // the bonus at the next level
  int32_t researchSilver = 0;  // silver price of one silver research
  int32_t researchGold = 0;  // gold price of one gold research
  bool isActive = false;  // the technique has been activated
  bool isBreakUp = false;  // research is blocked until the technique is broken through
  std::string researchMat;  // bag item id of the research material; one unit per research
  int32_t breaklevel = 0;  // break-through level reached
  // Materials the next break-through needs: item id and count.
  std::vector<std::shared_ptr<NimblyUseMaterial>> breakUpMats;
  int32_t nextlevel = 0;  // the level shown as the target of the next level-up
  static constexpr auto kFields = Fields(
      PBF(1, techType), PBF(2, level), PBF(3, maxLevel), PBF(4, exp), PBF(5, needExp), PBF(6, addVal),
      PBF(7, nextAddVal), PBF(8, researchSilver), PBF(9, researchGold), PBF(10, isActive), PBF(11, isBreakUp),
      PBF(12, researchMat), PBF(13, breaklevel), PBF(14, breakUpMats), PBF(15, nextlevel));
};

// A general's favour and bond state.
struct NimblyFavorInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyFavorInfo);
  NimblyFavorInfo();
  int32_t sex = 0;  // 0 male (the bond is sworn brotherhood), other values female (the bond is marriage)
  int32_t curDegree = 0;  // favour gathered
  int32_t maxDegree = 0;  // favour needed
  bool isSworn = false;  // the bond is made
  std::shared_ptr<AfterSwornInfo> swornInfo;  // the state after the bond
  int32_t curGiftCount = 0;  // gifts given today
  int32_t maxGiftCount = 0;  // daily gift limit
  static constexpr auto kFields = Fields(
      PBF(1, sex), PBF(2, curDegree), PBF(3, maxDegree), PBF(4, isSworn), PBF(5, swornInfo, Into),
      PBF(6, curGiftCount), PBF(7, maxGiftCount));
};

// A general's mentor state with its apprentices and bonuses.
struct Mentor : plat::proto::Record {
  NIMBLY_RECORD(Mentor);
  int32_t title = 0;  // master title grade, shown as the text of the key formed by "WujiangMentor_" and the number
  int32_t mentorValue = 0;  // the master's total mentor value
  int32_t buyCount = 0;  // apprentice slots bought so far (the purchase number of the buy-count rows)
  int32_t maxApprentice = 0;  // apprentice slots
  std::vector<std::shared_ptr<Descendant>> apprenticesOut;  // former apprentices (graduated, isLeaveMaster set)
  std::vector<std::shared_ptr<Descendant>> apprenticesIn;  // current apprentices
  std::vector<std::shared_ptr<AttributeItems>> attributes;  // the master's attribute bonuses
  // Extra bonuses from the apprentices' partners, matched to attributes by name.
  std::vector<std::shared_ptr<AttributeItems>> partnerAdd;
  static constexpr auto kFields = Fields(
      PBF(1, title), PBF(2, mentorValue), PBF(3, buyCount), PBF(4, maxApprentice), PBF(5, apprenticesOut),
      PBF(6, apprenticesIn), PBF(7, attributes), PBF(8, partnerAdd));
  // Merges one apprentice into the list it belongs to (apprenticesOut when it has left its master,
  // else apprenticesIn): copied into the entry with its id, or appended. A null one is ignored.
  void UpdateDescendant(const std::shared_ptr<Descendant>& descendant);
};

// An experience-potion kind (also the kill-level items).
struct NimblyYaoShuiItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyYaoShuiItem);
  int32_t id = 0;
  int32_t exp = 0;
  std::string name;  // its bag item id
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, exp), PBF(3, name));
};

// The reply of "InitWiseSkill": definitions, tables and the player's wise-skill states.
struct NimblyInitWiseSkillResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitWiseSkillResp);
  NimblyInitWiseSkillResp();
  std::vector<std::shared_ptr<NimblyWiseSkill>> wiseSkills;
  std::vector<std::shared_ptr<NimblyIntensify>> skillIntensifys;
  std::vector<std::shared_ptr<NimblyIntensifyItem>> intensifyItems;
  std::vector<std::shared_ptr<NimblyAdvanceConsume>> advanceConsumes;
  std::shared_ptr<NimblySkillConstantData> skillConstantData;
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseSkillDatas;
  std::vector<int32_t> openLevels;
  int32_t code = 0;
  std::vector<std::shared_ptr<WiseSkillPassiveInfo>> wiseSkillPassDatas;
  static constexpr auto kFields = Fields(
      PBF(1, wiseSkills), PBF(2, skillIntensifys), PBF(3, intensifyItems), PBF(4, advanceConsumes),
      PBF(5, skillConstantData), PBF(6, wiseSkillDatas), PBF(7, openLevels), PBF(8, code),
      PBF(9, wiseSkillPassDatas));
};

// The definition of one wise skill.
struct NimblyWiseSkill : plat::proto::Record {
  NIMBLY_RECORD(NimblyWiseSkill);
  std::string skillId;  // the wise skill's id (row key of the table "WiseSkill")
  int32_t expCoefficient = 0;  // multiplier of the level table's requiredExp for this skill
  std::string activateItemId;  // item needed to activate it
  int32_t activateItemNum = 0;  // how many of that item
  std::string fragmentItemId;  // the skill's own piece item
  int32_t fragmentExp = 0;  // experience one piece gives
  int32_t type = -1;  // 0 opening skill, 1 middle skill, 2 damage skill
  static constexpr auto kFields = Fields(
      PBF(1, skillId), PBF(2, expCoefficient), PBF(3, activateItemId), PBF(4, activateItemNum),
      PBF(5, fragmentItemId), PBF(6, fragmentExp), PBF(7, type));
};

// One row of the wise-skill level table.
struct NimblyIntensify : plat::proto::Record {
  NIMBLY_RECORD(NimblyIntensify);
  int32_t level = 0;
  int32_t requiredExp = 0;
  static constexpr auto kFields = Fields(PBF(1, level), PBF(2, requiredExp));
};

// An item usable to intensify wise skills.
struct NimblyIntensifyItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyIntensifyItem);
  std::string itemId;
  int32_t exp = 0;
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, exp));
};

// The cost of advancing one wise skill from one advance level.
struct NimblyAdvanceConsume : plat::proto::Record {
  NIMBLY_RECORD(NimblyAdvanceConsume);
  std::string skillId;
  int32_t level = 0;
  std::string consume1Id;
  int32_t consume1Num = 0;
  std::string consume2Id;
  int32_t consume2Num = 0;
  static constexpr auto kFields = Fields(
      PBF(1, skillId), PBF(2, level), PBF(3, consume1Id), PBF(4, consume1Num), PBF(5, consume2Id),
      PBF(6, consume2Num));
};

// The wise-skill caps.
struct NimblySkillConstantData : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillConstantData);
  int32_t maxIntensifyLevel = 0;
  int32_t maxAdvanceLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, maxIntensifyLevel), PBF(2, maxAdvanceLevel));
};

// The passive bonuses of a wise skill by advance level.
struct WiseSkillPassiveInfo : plat::proto::Record {
  NIMBLY_RECORD(WiseSkillPassiveInfo);
  std::string skillId;
  int32_t advancePassiveLevel = 0;
  std::vector<std::shared_ptr<WiseSkillPassiveItem>> passsiveItems;
  std::vector<std::shared_ptr<WiseSkillPassiveItem>> nextPasssiveItems;
  static constexpr auto kFields = Fields(
      PBF(1, skillId), PBF(2, advancePassiveLevel), PBF(3, passsiveItems, Refill), PBF(4, nextPasssiveItems, Refill));
};

// One passive attribute bonus.
struct WiseSkillPassiveItem : plat::proto::Record {
  NIMBLY_RECORD(WiseSkillPassiveItem);
  int32_t attributeId = 0;  // the row of the game-data table "wiseSkillAttribute"
  int32_t addVal = 0;
  static constexpr auto kFields = Fields(PBF(1, attributeId), PBF(2, addVal));
};

// A general's attribute bonus from wise skills (carried by the general detail's attribute record).
struct WiseSkillPassiveAdd : plat::proto::Record {
  NIMBLY_RECORD(WiseSkillPassiveAdd);
  int32_t life = 0;
  int32_t phyHurt = 0;
  int32_t magHurt = 0;
  int32_t defBao = 0;
  int32_t phyDef = 0;
  int32_t magDef = 0;
  int32_t hit = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  static constexpr auto kFields = Fields(PBF(1, life), PBF(2, phyHurt), PBF(3, magHurt), PBF(4, defBao),
                                         PBF(5, phyDef), PBF(6, magDef), PBF(7, hit), PBF(8, dodge), PBF(9, crit));
};

// What a wise skill's description panels are bound with (never serialised).
struct NimblyWiseSkillInfo {
  std::shared_ptr<NimblyWiseSkillData> skillData;
  std::shared_ptr<WiseSkillPassiveInfo> skillPassiveInfo;
};
