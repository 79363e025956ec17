#pragma once
// The inheritance window's attribute summary: the twelve numbers it shows and animates for one
// general (level, experience, fight, life, hurt, the two defences, hit, dodge, crit, defcrit and
// intimacy), from the general's full record, the window's extra attribute sources, the completed
// destinies and the cached legion research. A pure computation: nothing it reads is changed.
#include <cstdint>
#include <memory>
#include <vector>

struct NimblyWuJiang;
struct ExclusiveWeaponsAttributeResp;
struct NimblyZlzyAttribute;
struct YybgAddAtrributte;
struct PrestigeInfo;
struct WiseSkillPassiveAdd;
struct AttributeTeamAdd;
struct FactionWeaponAttr;

namespace growth {

// One side's summary; all zero stands for an empty side.
struct WuJiangAttribute {
  int32_t level = 0;
  int32_t exp = 0;
  int32_t fight = 0;
  int32_t life = 0;
  int32_t hurt = 0;
  int32_t normalDefense = 0;
  int32_t magicDefense = 0;
  int32_t hit = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  int32_t defcrite = 0;
  int32_t intimacy = 0;

  static constexpr int kCount = 12;
  // The values in the order above.
  int32_t At(int index) const;
  int32_t& At(int index);
  bool operator==(const WuJiangAttribute&) const = default;
};

// The window's extra attribute sources the summary reads (filled when the window opens; the
// weapon lists from "exclusiveWeapons" and the preview copy). A null block adds nothing.
struct InheritAttributeSources {
  std::shared_ptr<ExclusiveWeaponsAttributeResp> exclusiveWeaponsResp;
  // The preview is on: the weapons come from the preview copy.
  bool isTempData = false;
  std::shared_ptr<ExclusiveWeaponsAttributeResp> tempExclusiveWeaponsResp;
  std::shared_ptr<NimblyZlzyAttribute> zlzyAttirbute;
  std::shared_ptr<YybgAddAtrributte> yybgAddAtrributte;
  std::shared_ptr<PrestigeInfo> prestigeInfo;
  std::shared_ptr<WiseSkillPassiveAdd> wiseSkillPassiveAdd;
  std::vector<std::shared_ptr<AttributeTeamAdd>> therionBossTeamAdd;
  std::vector<std::shared_ptr<FactionWeaponAttr>> factionWeaponAttr;
  std::vector<std::shared_ptr<AttributeTeamAdd>> weaponTrainTeamAdd;
};

// The summary of one general. A record without its attribute block gives all zero (one log line);
// any other missing part adds nothing.
WuJiangAttribute GetWuJiangAttributeInfo(const NimblyWuJiang& wuJiang, const InheritAttributeSources& sources);

// The game-data table "wujianginherit": integer cells of row "1" (the summary does not read it).
struct WuJiangInheritTbl {
  static constexpr const char* tblName = "wujianginherit";
  static int32_t GetLife();
  static int32_t GetHurt();
  static int32_t GetHit();
  static int32_t GetNormalDefense();
  static int32_t GetDodge();
  static int32_t GetCrit();
  static int32_t GetMagicDefense();
};

}  // namespace growth
