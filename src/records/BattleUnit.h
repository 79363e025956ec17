#pragma once
// The unit and skill definitions of a battle: a unit's weapons (WeaponData), its fight attributes
// (FightData), its skills (SkillData with the effect ids SkillData::BuffIds) and the definition
// itself (WarriorData); WarriorDataDict is the typed data file "allWarrior" of general definitions.
// They travel inside the server's battle set-up and the local level files, so every field number
// is a wire format.
//
// This library holds the records, their copies and their kind tests. What a battle does with them
// (FightData's derived fractions and modifiers, the skills' derived properties and effect tips, the
// ready-made definitions, the "allWarrior" cache) is defined with the battle code (nimbly_battle).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/proto/Record.h"
#include "records/ParamBoxData.h"

// A weapon of a unit: the row key of the equipment model table "equip_mod".
struct WeaponData : plat::proto::Record {
  NIMBLY_RECORD(WeaponData);
  std::string weaponName;
  static constexpr auto kFields = Fields(PBF(1, weaponName));

  WeaponData() = default;
  explicit WeaponData(std::string weaponName) : weaponName(std::move(weaponName)) {}
  // A new copy.
  static std::shared_ptr<WeaponData> Create(const WeaponData& wd);
  // Copies the name into this record.
  void DeepClone(const WeaponData& wd);
};

// A unit's fight attributes. The 36 numbered fields are the raw attributes as the server sends
// them; Compute makes a copy whose derived part (the members after them, never serialised) holds
// the fractions the damage chain reads, and the modifiers change only that derived part, each
// undone exactly by its pair.
struct FightData : plat::proto::Record {
  NIMBLY_RECORD(FightData);

  static constexpr int32_t MAX_STAR = 5;
  static constexpr float minAtkSpeedFactor = 0.5f;
  static constexpr float maxAtkSpeedFactor = 2.0f;
  static constexpr float maxMoveSpeed = 8.0f;
  static constexpr float INI_DEF_FACTOR = 1000;
  static constexpr float INI_DODGE_FACTOR = 400;
  static constexpr float INI_CRIT_FACTOR = 1.0f / 1500;
  static constexpr float INI_MIN_DEF_PERCENT = 0.15f;
  static constexpr float INI_MAX_DEF_PERCENT = 2.0f;
  static constexpr float INI_MAX_CRIT_PERCENT = 0.85f;
  static constexpr float INI_MIN_HIT_PERCENT = 0.8f;
  static constexpr float INI_MIN_DODGE_PERCENT = 0.25f;
  static constexpr float INI_QI_DAM_FACTOR_RANGE = 2.0f;
  static constexpr float INI_QI_DAM_FACTOR_MELEE = 4.0f / 3;
  static constexpr float INI_QI_ROUND_FACTOR = 6;
  static constexpr float INI_QI_KILL_FACTOR = 1;
  static constexpr float INI_MIN_COUNTRY_FACTOR = 50;
  static constexpr float INI_MAX_COUNTRY_FACTOR = 10000;
  static constexpr float COUNTRY_MUL = 0.001f;

  // ---- stored part ----
  int64_t life = 0;
  int32_t normalDamage = 0;
  int32_t normalDefense = 0;
  int32_t magicDamage = 0;
  int32_t magicDefense = 0;
  int32_t hitRate = 0;  // 100 = neutral
  int32_t dodgeRate = 0;
  int32_t critRate = 0;
  float attackInterval = 0;  // least seconds between normal attacks
  int64_t totalLife = 0;     // 0: use life
  int32_t breakLevel = 0;
  int32_t star = 0;
  float critMulti = 0;
  float skillCritMulti = 0;
  float DEF_FACTOR = 0;
  float DODGE_FACTOR = 0;
  float CRIT_FACTOR = 0;
  float minDefPercent = 0;
  float maxDefPercent = 0;
  float maxCritPercent = 0;
  float minHitPercent = 0;
  float minDodgePercent = 0;  // carried and copied; nothing computes with it
  float qiDamFactor = 0;
  float qiRoundFactor = 0;
  float qiKillFactor = 0;
  int32_t antiWei = 0;  // thousandths
  int32_t antiShu = 0;
  int32_t antiWu = 0;
  int32_t antiQun = 0;
  int32_t desWei = 0;  // thousandths
  int32_t desShu = 0;
  int32_t desWu = 0;
  int32_t desQun = 0;
  float minCountryFactor = 0;  // thousandths in a raw record, a fraction once computed
  float maxCountryFactor = 0;
  int32_t antiCritRate = 0;
  static constexpr auto kFields =
      Fields(PBF(1, life), PBF(2, normalDamage), PBF(3, normalDefense), PBF(4, magicDamage), PBF(5, magicDefense),
             PBF(6, hitRate), PBF(7, dodgeRate), PBF(8, critRate), PBF(9, attackInterval), PBF(10, totalLife),
             PBF(11, breakLevel), PBF(12, star), PBF(13, critMulti), PBF(14, skillCritMulti), PBF(15, DEF_FACTOR),
             PBF(16, DODGE_FACTOR), PBF(17, CRIT_FACTOR), PBF(18, minDefPercent), PBF(19, maxDefPercent),
             PBF(20, maxCritPercent), PBF(21, minHitPercent), PBF(22, minDodgePercent), PBF(23, qiDamFactor),
             PBF(24, qiRoundFactor), PBF(25, qiKillFactor), PBF(26, antiWei), PBF(27, antiShu), PBF(28, antiWu),
             PBF(29, antiQun), PBF(30, desWei), PBF(31, desShu), PBF(32, desWu), PBF(33, desQun),
             PBF(34, minCountryFactor), PBF(35, maxCountryFactor), PBF(36, antiCritRate));

  // ---- derived part (filled by Compute) ----
  float _magDefPercent = 0;
  float _phyDefPercent = 0;
  float _dodgePercent = 0;
  float _hitPercent = 0;
  float _critPercent = 0;
  float _antiCritPercent = 0;
  float _atk = 0;
  float _antiWei = 0;
  float _antiShu = 0;
  float _antiWu = 0;
  float _antiQun = 0;
  float _desWei = 0;
  float _desShu = 0;
  float _desWu = 0;
  float _desQun = 0;
  bool isPhyAtk = false;

  // Copies the 36 stored fields of data (the derived part stays as it is).
  void DeepClone(const FightData& data);
  static std::shared_ptr<FightData> Create(const FightData& data);

  // ---- defined with the battle code ----
  // A copy of data with the derived part filled; data itself is left alone. The copy holds the
  // country clamps as fractions, so Compute is applied to raw records only.
  static std::shared_ptr<FightData> Compute(const FightData& data);
  // The fight data of a summon: data's values times f (integers rounded half to even), and the sum
  // of two records (a's factors and timings kept).
  static std::shared_ptr<FightData> MulF(const FightData& data, float f);
  static std::shared_ptr<FightData> AddF(const FightData& a, const FightData& b);

  float atk() const { return _atk; }
  bool IsPhyAtk() const { return isPhyAtk; }
  float dodgePercent() const { return _dodgePercent; }
  // The defence multipliers raised to minDefPercent and lowered to maxDefPercent.
  float phyDefPercent() const;
  float magDefPercent() const;
  // The hit factor raised to minHitPercent.
  float hitPercent() const;
  float antiWeiPercent() const { return _antiWei; }
  float antiShuPercent() const { return _antiShu; }
  float antiWuPercent() const { return _antiWu; }
  float antiQunPercent() const { return _antiQun; }
  float desWeiPercent() const { return _desWei; }
  float desShuPercent() const { return _desShu; }
  float desWuPercent() const { return _desWu; }
  float desQunPercent() const { return _desQun; }
  // totalLife when it is at least 1, else life.
  int64_t OriLife() const;
  // The attacker's crit chance less the victim's anti-crit, within 0 .. the attacker's cap.
  static float GetCritPercentOf(const FightData& attacker, const FightData& victim);

  // Modifiers of the derived part, each with its exact undo (percent is a fraction).
  void IncMagDef(float percent);
  void UnIncMagDef(float percent);
  void DecMagDef(float percent);
  void UnDecMagDef(float percent);
  void IncPhyDef(float percent);
  void UnIncPhyDef(float percent);
  void DecPhyDef(float percent);
  void UnDecPhyDef(float percent);
  void IncDodge(float percent);
  void UnIncDodge(float percent);
  void DecDodge(float percent);
  void UnDecDodge(float percent);
  void IncCrit(float percent);
  void UnIncCrit(float percent);
  void DecCrit(float percent);
  void UnDecCrit(float percent);
  void IncHit(float percent);
  void UnIncHit(float percent);
  void DecHit(float percent);
  void UnDecHit(float percent);
  void IncAtk(float percent);
  void UnIncAtk(float percent);
  void DecAtk(float percent);
  void UnDecAtk(float percent);
  // countries: a set of country bits (WarriorData::COUNTRY_WEI ..).
  void IncAntiCountry(int32_t countries, float percent);
  void UnIncAntiCountry(int32_t countries, float percent);
  void IncDesCountry(int32_t countries, float percent);
  void UnIncDesCountry(int32_t countries, float percent);
};

// A skill of a unit: its aim, area, readiness rule, effects on enemies (damage factor, debuff
// entries) and friends (enbuff entries), timings, flight and the weapons it switches to.
struct SkillData : plat::proto::Record {
  NIMBLY_RECORD(SkillData);

  // Aiming rules.
  static constexpr int32_t LOCK_NONE = 1;
  static constexpr int32_t LOCK_LOWEST_HP_PERCENT = 2;
  static constexpr int32_t LOCK_NEAREST_RANGE_FIRST = 3;
  static constexpr int32_t LOCK_NEAREST = 4;
  static constexpr int32_t LOCK_ALL_ENEMY_CENTER = 5;
  static constexpr int32_t LOCK_NOW_TARGET = 6;
  static constexpr int32_t LOCK_RANDOM_ONE = 7;
  static constexpr int32_t LOCK_MOST_DENSE_POS = 8;
  static constexpr int32_t LOCK_ALL_ALLY_CENTER = 9;
  static constexpr int32_t LOCK_CAMERA_CENTER = 10;
  // Affected areas.
  static constexpr int32_t SCOPE_NONE = 0;
  static constexpr int32_t SCOPE_SINGLE = 1;
  static constexpr int32_t SCOPE_ALL = 2;
  static constexpr int32_t SCOPE_STATIC_COLLIDER_BOX = 3;
  static constexpr int32_t SCOPE_MELEE_WEAPON_BOX = 4;
  static constexpr int32_t SCOPE_PARAM_BOX_LOCAL = 5;
  static constexpr int32_t SCOPE_PARAM_BOX_WORLD = 6;
  static constexpr int32_t SCOPE_FLY_COLLIDER_BOX = 7;
  static constexpr int32_t SCOPE_FLY_SINGLE_TRACE = 8;
  // Readiness rules (triggerVal's meaning by rule).
  static constexpr int32_t TRIGGER_QI = 1;
  static constexpr int32_t TRIGGER_ROUND = 2;
  static constexpr int32_t TRIGGER_POUND = 3;
  static constexpr int32_t TRIGGER_TIME = 4;
  static constexpr int32_t TRIGGER_BEGIN = 5;
  static constexpr int32_t TRIGGER_HP_LOW_THAN = 6;
  static constexpr int32_t TRIGGER_ENTER_BATTLEFIELD = 7;
  static constexpr int32_t TRIGGER_HURT = 8;
  static constexpr int32_t TRIGGER_ON_DEAD = 9;
  static constexpr int32_t TRIGGER_ON_SKILL_END = 10;
  static constexpr int32_t TRIGGER_PROCEDURE = 11;
  static constexpr int32_t TRIGGER_TEAM_FIRST_DEAD = 12;
  static constexpr int32_t TRIGGER_TEAM_HP_FIRST_LOWER_THAN = 13;
  // Receivers of an enbuff entry (its first number). Value 6 keeps its historical spelling.
  static constexpr int32_t ENBUFF_TARGET_ME = 1;
  static constexpr int32_t ENBUFF_TARGET_MELEE_FIRST = 2;
  static constexpr int32_t ENBUFF_TARGET_RANGE_FIRST = 3;
  static constexpr int32_t ENBUFF_TARGET_ALL = 4;
  static constexpr int32_t ENBUFF_TARGET_LOWEST_HP_RATE = 5;
  static constexpr int32_t ENBUFF_TAEGET_RANDOM_ONE = 6;
  static constexpr int32_t ENBUFF_TARGET_HIDE = 7;
  static constexpr int32_t ENBUFF_TARGET_LOWEST_HP = 8;
  static constexpr int32_t ENBUFF_TARGET_HIGHEST_QI = 9;
  static constexpr int32_t ENBUFF_TARGET_ALL_RANGE_PHY = 10;
  static constexpr int32_t ENBUFF_TARGET_ALL_RANGE_MAG = 11;
  // Release types.
  static constexpr int32_t RELEASE_TYPE_POSITIVE = 0;
  static constexpr int32_t RELEASE_TYPE_PASSIVE = 1;

  // The effect ids of entries: 0 to 51 the buffs of a unit's buff pool, 60 to 75 parameters of the
  // skill itself.
  struct BuffIds {
    static constexpr int32_t RUN_BEFORE_SKILL = -1;  // value marker of an enbuff applied before the skill acts
    static constexpr int32_t incAtk = 0;
    static constexpr int32_t incPhyDef = 1;
    static constexpr int32_t incMagDef = 2;
    static constexpr int32_t incHit = 3;
    static constexpr int32_t incDodge = 4;
    static constexpr int32_t incMoveSpeed = 5;
    static constexpr int32_t incAtkSpeed = 6;
    static constexpr int32_t incCritChance = 7;
    static constexpr int32_t hpShield = 8;
    static constexpr int32_t magShield = 9;
    static constexpr int32_t ctrlShield = 10;
    static constexpr int32_t heal = 11;
    static constexpr int32_t atkBite = 12;
    static constexpr int32_t magBite = 13;
    static constexpr int32_t invincible = 14;
    static constexpr int32_t scale = 15;
    static constexpr int32_t hide = 16;
    static constexpr int32_t reflect = 17;
    static constexpr int32_t purify = 18;
    static constexpr int32_t decAtk = 19;
    static constexpr int32_t decPhyDef = 20;
    static constexpr int32_t decMagDef = 21;
    static constexpr int32_t decHit = 22;
    static constexpr int32_t decMoveSpeed = 23;
    static constexpr int32_t decAtkSpeed = 24;
    static constexpr int32_t decCritChance = 25;
    static constexpr int32_t frost = 26;
    static constexpr int32_t poison = 27;
    static constexpr int32_t fire = 28;
    static constexpr int32_t bleed = 29;
    static constexpr int32_t taunt = 30;
    static constexpr int32_t pull = 31;
    static constexpr int32_t flee = 32;
    static constexpr int32_t freeze = 33;
    static constexpr int32_t stun = 34;
    static constexpr int32_t silence = 35;
    static constexpr int32_t teleport = 36;
    static constexpr int32_t calm = 37;
    static constexpr int32_t rage = 38;
    static constexpr int32_t enchant = 39;
    static constexpr int32_t immune = 40;
    static constexpr int32_t phyShield = 41;
    static constexpr int32_t damLamda = 42;
    static constexpr int32_t tough = 43;
    static constexpr int32_t dispel = 44;
    static constexpr int32_t autoRevive = 45;
    static constexpr int32_t antiCountry = 46;
    static constexpr int32_t desCountry = 47;
    static constexpr int32_t die = 48;
    static constexpr int32_t trigger = 49;
    static constexpr int32_t decTreatment = 50;
    static constexpr int32_t immuneDie = 51;
    static constexpr int32_t totalCnt = 52;  // the number of pool buffs
    static constexpr int32_t push = 60;
    static constexpr int32_t pushParam = 61;
    static constexpr int32_t bounce = 62;
    static constexpr int32_t breakHit = 63;
    static constexpr int32_t skillDamAmp = 64;
    static constexpr int32_t skillDamAmpParam = 65;
    static constexpr int32_t summon = 66;
    static constexpr int32_t saf = 67;
    static constexpr int32_t toughP = 68;
    static constexpr int32_t gradeUp = 69;
    static constexpr int32_t gradeClear = 70;
    static constexpr int32_t toughA = 71;
    static constexpr int32_t reviveOnDead = 72;
    static constexpr int32_t triggerParam = 73;
    static constexpr int32_t floatUp = 74;
    static constexpr int32_t floatUpParam = 75;

    // The pool buffs that count as debuffs, in this order.
    static constexpr std::array<int32_t, 22> debuffId = {34, 35, 27, 28, 29, 25, 20, 21, 22, 23, 24,
                                                         31, 32, 33, 26, 19, 30, 37, 39, 13, 48, 50};

    // Effects that break an enemy's skill: pull, flee, freeze, stun, silence, push, bounce, breakHit.
    static constexpr bool WillBreakSkill(int32_t id) {
      return id == pull || id == flee || id == freeze || id == stun || id == silence || id == push || id == bounce ||
             id == breakHit;
    }
    // The seven attribute-down debuffs (decAtk .. decCritChance).
    static constexpr bool IsAbilityDebuff(int32_t id) { return id >= decAtk && id <= decCritChance; }
    static constexpr bool NeedBoot(int32_t id) { return id == magBite; }

    // ---- defined with the battle code ----
    // The floating text of each pool buff: entry i is the "tip" cell of row i (its decimal text) of
    // the table "skill_buff_res", empty where there is none. Read from the table store on first use.
    static const std::array<std::string, totalCnt>& tip();
    // Forgets the tips read, so that the next use reads the table store again.
    static void ClearTip();
  };

  std::string name;
  int32_t lockType = 0;
  int32_t scopeType = 0;
  float flyStart = 0;
  float flySpeed = 0;
  float effectDist = 0;  // 0 or less: no range limit
  int32_t triggerType = 0;
  float triggerVal = 0;
  float hitTime = 0;
  std::vector<int32_t> enbuffs;  // entries of 4 numbers (5 for a multi-stage skill)
  std::vector<int32_t> debuffs;  // entries of 3 numbers (4 for a multi-stage skill)
  std::shared_ptr<ParamBoxData> paramBoxData;
  float prepareSec = 1;
  bool breakableAfterPrepare = false;
  float bootTime = 0;
  std::vector<float> flyInfo;  // pairs (launch delay, speed)
  float damFactor = 0;
  int32_t grade = 0;
  std::string leftWeaponName;
  std::string rightWeaponName;
  float delayReleaseSec = 0;
  float incQiStartSec = 0;
  float incQiValEverySec = 0;
  int32_t incQiTotalCnt = 0;
  int32_t releaseType = RELEASE_TYPE_POSITIVE;
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, lockType), PBF(3, scopeType), PBF(4, flyStart), PBF(5, flySpeed),
             PBF(6, effectDist), PBF(7, triggerType), PBF(8, triggerVal), PBF(9, hitTime), PBF(10, enbuffs),
             PBF(11, debuffs), PBF(12, paramBoxData), PBF(13, prepareSec), PBF(14, breakableAfterPrepare),
             PBF(15, bootTime), PBF(16, flyInfo), PBF(17, damFactor), PBF(18, grade), PBF(19, leftWeaponName),
             PBF(20, rightWeaponName), PBF(21, delayReleaseSec), PBF(22, incQiStartSec), PBF(23, incQiValEverySec),
             PBF(24, incQiTotalCnt), PBF(25, releaseType));

  SkillData() = default;
  // A skill by its name and the weapons it switches to, as the model code lists skills.
  SkillData(std::string name, std::string leftWeaponName, std::string rightWeaponName)
      : name(std::move(name)), leftWeaponName(std::move(leftWeaponName)), rightWeaponName(std::move(rightWeaponName)) {}

  // Set once the entry reader has reported an incomplete trailing entry of this record (not
  // serialised, not copied by DeepClone).
  mutable bool partialEntryReported = false;

  // A new record filled by DeepClone.
  static std::shared_ptr<SkillData> Create(const SkillData& src);
  // Copies every scalar and text of src, a new parameter box with src's kind and parameters (null
  // stays null), and appends src's enbuff, debuff and flight entries to this record's own lists.
  void DeepClone(const SkillData& src);
  const std::string& ToString() const { return name; }
  // The JSON text of the record.
  std::string Print() const;

  // ---- derived properties, defined with the battle code ----
  bool TargetEnemy() const;       // damFactor > 0 or debuffs
  bool TargetFriend() const;      // enbuffs
  bool IsPhysicalScope() const;   // scope 3, 4 or 7: hits come from colliders
  bool IsLogicalScope() const;    // scope 1, 2, 5, 6 or 8: hits are computed
  bool IsParamBox() const;        // scope 5 or 6
  bool WillDirectHitEnemy() const;
  bool IsFlySkill() const;        // flySpeed > 0 or flyInfo
  float AvgFlySpeed() const;      // flySpeed, or the mean speed of the flyInfo pairs
  bool LockPosition() const;      // lock 5, 8, 9 or 10
  bool LockPerson() const;        // lock 2, 3 or 4
  bool IsMultiStage() const;      // scope 3 or flyInfo: every entry carries its stage
};

// A unit definition: model, weapons, skills, body and movement measures, kind bits and fight data.
// Copies are deep (the copy constructor and assignment included).
struct WarriorData : plat::proto::Record {
  NIMBLY_RECORD(WarriorData);

  // Country bits (not indexes: a unit's bit is 2 to its country index, CountryBitOf).
  static constexpr int32_t COUNTRY_NONE = 0;
  static constexpr int32_t COUNTRY_WEI = 1;
  static constexpr int32_t COUNTRY_SHU = 2;
  static constexpr int32_t COUNTRY_WU = 4;
  static constexpr int32_t COUNTRY_QUN = 8;

  std::string warriorName;
  bool hasLeftHandWeapon = false;
  bool hasRightHandWeapon = false;
  WeaponData leftHandWeapon;   // always present; meaningful only with its flag
  WeaponData rightHandWeapon;
  FightData data;  // raw fight attributes
  std::vector<std::shared_ptr<SkillData>> skill;  // in slot order
  int32_t mainSkillId = -1;  // index into skill of the main skill; -1 none
  float height = 0;
  float bodyRadius = 0;
  float mass = 0;
  float speed = 0;
  float visionRange = 0;
  float atkRange = 0;
  float rangeSpeed1 = 0;  // above 0: a ranged unit
  float rangeSpeedY1 = 0;
  int32_t flag = 0;  // kind bits
  float startOffsetZ = 0;
  float lq = 0;
  int32_t maxGrade = 0;
  int32_t country = 0;  // index: 0 Wei, 1 Shu, 2 Wu, 3 Qun
  static constexpr auto kFields =
      Fields(PBF(1, warriorName), PBF(2, hasLeftHandWeapon), PBF(3, hasRightHandWeapon), PBF(4, leftHandWeapon),
             PBF(5, rightHandWeapon), PBF(6, data), PBF(7, skill), PBF(8, mainSkillId), PBF(9, height),
             PBF(10, bodyRadius), PBF(11, mass), PBF(12, speed), PBF(13, visionRange), PBF(14, atkRange),
             PBF(15, rangeSpeed1), PBF(16, rangeSpeedY1), PBF(17, flag), PBF(18, startOffsetZ), PBF(19, lq),
             PBF(20, maxGrade), PBF(21, country));

  WarriorData() = default;
  WarriorData(const WarriorData& wd);
  WarriorData& operator=(const WarriorData& wd);
  WarriorData(WarriorData&&) = default;
  WarriorData& operator=(WarriorData&&) = default;

  // A new deep copy.
  static std::shared_ptr<WarriorData> Create(const WarriorData& wd);
  // Copies every field of wd into this record: the weapons into this record's own weapon records,
  // the fight data's stored part, and a new copy of each skill (the old list cleared).
  void DeepClone(const WarriorData& wd);
  const std::string& ToString() const { return warriorName; }
  std::string ToJson() const;

  // The country bit of a country index: 2 to the index, 0 for a negative index; an index of 4 or
  // more gives a bit that matches no country (the top bit from 31 on).
  static constexpr int32_t CountryBitOf(int32_t countryIndex) {
    if (countryIndex < 0) return COUNTRY_NONE;
    if (countryIndex >= 31) return INT32_MIN;
    return static_cast<int32_t>(1u << countryIndex);
  }

  // Kind bits of flag. Several names share one bit.
  static constexpr int32_t FLAG_WUJIANG = 0x1;
  static constexpr int32_t FLAG_MAIN_BOSS = 0x2;
  static constexpr int32_t FLAG_CASTLE_ATTACKER = 0x4;  // also the special attacker
  static constexpr int32_t FLAG_OBJECT = 0x8;
  static constexpr int32_t FLAG_DEF_TARGET = 0x10;  // also a door and a model that belongs to the scene
  static constexpr int32_t FLAG_FLY_PENETRATABLE = 0x20;
  static constexpr int32_t FLAG_WORLD_BOSS = 0x40;
  static constexpr int32_t FLAG_SUMMON = 0x80;
  static constexpr int32_t FLAG_MOVE_AS_PLAYER = 0x100;
  static constexpr int32_t FLAG_THERION = 0x200;
  static constexpr int32_t FLAG_WISE = 0x100000;

  static constexpr bool IsWujiang(int32_t flag) { return (flag & FLAG_WUJIANG) != 0; }
  static constexpr bool IsMainBoss(int32_t flag) { return (flag & FLAG_MAIN_BOSS) != 0; }
  static constexpr bool IsCastleAttacker(int32_t flag) { return (flag & FLAG_CASTLE_ATTACKER) != 0; }
  static constexpr bool IsSpecialAttacker(int32_t flag) { return (flag & FLAG_CASTLE_ATTACKER) != 0; }
  static constexpr bool IsDefTarget(int32_t flag) { return (flag & FLAG_DEF_TARGET) != 0; }
  static constexpr bool IsDoor(int32_t flag) { return (flag & FLAG_DEF_TARGET) != 0; }
  static constexpr bool MeshInScene(int32_t flag) { return (flag & FLAG_DEF_TARGET) != 0; }
  static constexpr bool IsFlyPenetratable(int32_t flag) { return (flag & FLAG_FLY_PENETRATABLE) != 0; }
  static constexpr bool IsWorldBoss(int32_t flag) { return (flag & FLAG_WORLD_BOSS) != 0; }
  static constexpr bool IsSummon(int32_t flag) { return (flag & FLAG_SUMMON) != 0; }
  static constexpr bool IsTherion(int32_t flag) { return (flag & FLAG_THERION) != 0; }
  static constexpr bool IsWise(int32_t flag) { return (flag & FLAG_WISE) != 0; }
  // Generals, main bosses and world bosses.
  static constexpr bool IsBoss(int32_t flag) { return (flag & 0x43) != 0; }
  static constexpr bool IsMoveAsPlayer(int32_t flag) { return (flag & 0x1C3) != 0; }
  static constexpr bool IsObject(int32_t flag) { return (flag & 0x100018) != 0; }

  // ---- defined with the battle code ----
  // Ready-made definitions for tests and tools: a melee unit with one sector skill, a ranged unit
  // with one circle skill, each with a right-hand weapon.
  static std::shared_ptr<WarriorData> CreateDefaultMelee(const std::string& warriorName, const std::string& skillName,
                                                         const std::string& rWeaponName);
  static std::shared_ptr<WarriorData> CreateDefaultRange(const std::string& warriorName, const std::string& skillName,
                                                         const std::string& rWeaponName);
};

// The typed data file "allWarrior": general definitions, and an index by name (not serialised).
struct WarriorDataDict : plat::proto::Record {
  NIMBLY_RECORD(WarriorDataDict);
  static constexpr const char* kFileName = "allWarrior";

  std::vector<std::shared_ptr<WarriorData>> wdData;
  std::map<std::string, int32_t> wdIndex;  // warrior name to position in wdData
  static constexpr auto kFields = Fields(PBF(1, wdData));

  // Rebuilds wdIndex from wdData. Names must be unique: a repeated name makes it answer false with
  // the name and both positions in *error; the index then holds the first position of each name.
  // Null entries are left out.
  bool ReIndex(std::string* error = nullptr);

  // ---- defined with the battle code ----
  using Cache = std::map<std::string, std::shared_ptr<WarriorData>>;
  // The definitions of the data file "allWarrior" (deciphered) by warrior name, the first of a
  // repeated name kept; empty when the file is not cached or does not read.
  static Cache GenWarriorDataCache();
  // The same map of a dictionary at hand.
  static Cache GenWarriorDataCache(const WarriorDataDict& dict);
};
