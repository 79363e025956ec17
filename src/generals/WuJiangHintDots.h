#pragma once
// The hint dots, lock marks and button states of the general detail window, as pure functions over
// a general's full record, the window's potion kinds and exclusive weapons, and the session
// holder's player, limits (NimblySysInfo), campaign stage, bag, general and fight-soul caches.
// Nothing is sent or changed. Without a holder, its player or its limits every answer is false.
// A feature is open when the player's level and the stage reached both meet its pair of
// NimblySysInfo settings (NimblyHttpWrapper::IsFeatureOpen); "by level" compares the level only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/NimblyBookTechTbl.h"

struct NimblyWuJiang;
struct NimblyEquipment;
struct NimblyUseMaterial;
struct NimblySkill;
struct NimblyYaoShuiItem;
struct ExclusiveWeaponsAttributeResp;


namespace generals {

using YaoShuiList = std::vector<std::shared_ptr<NimblyYaoShuiItem>>;

// Which dots and marks of the window show for a general.
struct WuJiangHintDots {
  bool levelup = false;  // wuJiangLevelupHint and levelupHit
  bool weaponBreakup = false;
  bool skillLevelup = false;
  bool fightSoul = false;
  bool horse = false;
  bool book = false;
  bool exclusiveForge = false;
  bool startup = false;
  bool kill = false;
  bool destiny = false;
  bool magicWeapon = false;
  bool starUpLock = false;  // starUpLockObj
  bool killLock = false;  // killLockObj
  bool descendantBtn = false;  // the descendant button is shown
  bool operator==(const WuJiangHintDots&) const = default;
};
WuJiangHintDots NimblyLoadHint(const NimblyWuJiang& g, const YaoShuiList& yaoshuis,
                               const ExclusiveWeaponsAttributeResp* weapons);

// The first potion kind, in list order, that the bag holds at least one of; null when none.
std::shared_ptr<NimblyYaoShuiItem> NimblyHasYaoShui(const YaoShuiList& yaoshuis);
bool NimblyCanLevelupWuJiang(const NimblyWuJiang& g, const YaoShuiList& yaoshuis);
bool NimblyCanStarupWuJiang(const NimblyWuJiang& g);
bool NimblyCanAwakeWuJiang(const NimblyWuJiang& g);
bool NimblyCanKilllevelUp(const NimblyWuJiang& g);
// The kills the held kill items would add: bag count times merit over the cached kill-item kinds.
int32_t NimblyUseKillItemGetKillNum();
bool NimblyCanDestinyLevelUp(const NimblyWuJiang& g);
bool NimblycanEatFightSoul(const NimblyWuJiang& g);
bool NimblyCanExclusiveWeapon(const NimblyWuJiang& g, const ExclusiveWeaponsAttributeResp* weapons);
bool NimblyBookCanResearch(const NimblyWuJiang& g);
bool NimblyHorseHint(const NimblyWuJiang& g);

// The equipment and skill predicates the equipment view and the skill panel share.
bool CanBreakupEquip(const NimblyWuJiang& g, const NimblyEquipment* equipment, const NimblyUseMaterial* mat1,
                     const NimblyUseMaterial* mat2, int32_t neededLevel);
bool CanLevelUpEquip(const NimblyWuJiang& g, const NimblyEquipment* equipment);
bool CanSkillup(const NimblyWuJiang& g, const NimblySkill* skill, const NimblyUseMaterial* material);
bool CanSkillLevelup(const NimblyWuJiang& g, const NimblySkill& skill);
bool CanSkillBreakup(const NimblyWuJiang& g, const NimblySkill& skill, const NimblyUseMaterial* material);

// The growth buttons, in the window's order: levelupBtn, starupBtn, breakupBtn, skillBtn,
// fightSoulBtn, horseBtn, bookBtn, exclusiveForgeBtn, magicWeaponBtn.
inline constexpr int kGrowthButtonCount = 9;
struct WuJiangButtonStates {
  bool enabled[kGrowthButtonCount] = {};
};
// Enabled (white, press effect on) or disabled (grey, effect off; still clickable) by the gates.
WuJiangButtonStates NimblyLoadBtns();

// The buttons whose visibility the review flag decides: horseBtn, bookBtn, fightSoulBtn,
// exclusiveForgeBtn, startUpbtn, killBtn.
struct WuJiangButtonVisibility {
  bool horseBtn = false;
  bool bookBtn = false;
  bool fightSoulBtn = false;
  bool exclusiveForgeBtn = false;
  bool startUpbtn = false;
  bool killBtn = false;
  bool operator==(const WuJiangButtonVisibility&) const = default;
};
WuJiangButtonVisibility NimblyLoadIsHideBtn(bool hideSubmit);

}  // namespace generals
