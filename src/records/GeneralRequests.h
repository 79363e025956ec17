#pragma once
// The request and reply records of the general detail and growth commands: one general's full
// record, the sworn-bond page, star-up, awakening and activation, destiny raises, level-ups with
// potions, kill-rank upgrades, equipment break-up and level-up, skill break-up and level-up, and the
// reset of skill points; and the detail window's opening record, which the client assembles from
// the caches.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct ExclusiveWeapon;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyWuJiang;
struct NimblyYaoShuiItem;
struct WuJiangBase;

// Request of "WuJiangDetail", "enterHongYanJieYi" and the other one-general commands.
struct NimblyWuJiangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// The detail window's opening record, built by the client (never received): the general's cached
// full record, the cached potion kinds, and the owned generals with the formation's first.
struct NimblyWuJiangInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangInitResp);
  std::shared_ptr<NimblyWuJiang> detail;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangs;
  std::vector<std::shared_ptr<NimblyYaoShuiItem>> yaoshuis;
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, wujiangs), PBF(3, yaoshuis));
};

// Reply of "enterHongYanJieYi": whether the sworn-bond page may open, with the general.
struct InitSwornResp : plat::proto::Record {
  NIMBLY_RECORD(InitSwornResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> detail;  // the general, with its favour record
  std::vector<std::string> wujNames;  // the player's bonded generals, in display order
  std::vector<float> buffs;  // bonus per bonded general by star: entry i for star i + 1 (a fraction)
  int32_t curDailyTalkCount = 0;  // talks used today
  int32_t maxDailyTalkCount = 0;  // talks allowed per day
  int32_t drinkOrSleepPrice = 0;  // gold price of one drink or night
  bool canLevelUpPrestige = false;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, detail), PBF(3, wujNames), PBF(4, buffs), PBF(5, curDailyTalkCount),
             PBF(6, maxDailyTalkCount), PBF(7, drinkOrSleepPrice), PBF(8, canLevelUpPrestige));
};

// Request of "WuJiangBreakup" (star up: the general's current star), "WuJiangAwakeup" and
// "wuJiangActive" (star left 0).
struct NimblyWuJiangBreakupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangBreakupReq);
  std::string name;
  int32_t star = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, star));
};

// Reply of the same three commands.
struct NimblyWuJiangBreakupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangBreakupResp);
  int32_t breakupStatus = 0;  // 0 done, 1 not enough souls, 2 highest break level
  std::shared_ptr<NimblyWuJiang> detail;
  std::shared_ptr<WuJiangBase> wuJiangBase;
  static constexpr auto kFields = Fields(PBF(1, breakupStatus), PBF(2, detail), PBF(3, wuJiangBase));
};

// Request of "addwujiangDestiny": the destiny to raise by one level.
struct NimblyDestinyUpReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDestinyUpReq);
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "addwujiangDestiny": 0 raised, any other value a refusal; the destiny after the request.
struct NimblyDestinyUpResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDestinyUpResp);
  int32_t status = 0;
  std::shared_ptr<NimblyDestiny> destiny;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, destiny));
};

// Request of "WuJiangLevelup": one potion fed to the general at its current level.
struct NimblyWuJiangLevelupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangLevelupReq);
  std::string wuJiangName;
  int32_t yaoshuiID = 0;  // the potion kind
  int32_t level = 0;  // the general's current level
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, yaoshuiID), PBF(3, level));
};

// Reply of "WuJiangLevelup".
struct NimblyWuJiangLevelupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangLevelupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPackageItemInfo> yaoshui;  // the potion's bag item after use
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, yaoshui));
};

// Request of "WuJiangAutoLevelOnce" and "WuJiangAutoLevelup".
struct NimblyWuJiangAutoLevelupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangAutoLevelupReq);
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, name));
};

// Reply of the same.
struct NimblyWuJiangAutoLevelupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangAutoLevelupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;  // the changed bag items
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, items));
};

// Request of "UpgradeWuJiangKillLevel".
struct NimblyUpgradeWuJiangKillReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyUpgradeWuJiangKillReq);
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, name));
};

// Reply of "UpgradeWuJiangKillLevel": the general and the gains of the new kill level.
struct NimblyUpgradeWuJiangKillResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyUpgradeWuJiangKillResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  int32_t life = 0;
  int32_t hurt = 0;
  int32_t normalDefense = 0;
  int32_t magicDefense = 0;
  int32_t hitRate = 0;
  int32_t dodge = 0;
  int32_t crit = 0;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, wuJiang), PBF(3, life), PBF(4, hurt), PBF(5, normalDefense),
             PBF(6, magicDefense), PBF(7, hitRate), PBF(8, dodge), PBF(9, crit), PBF(10, items));
};

// Request of "UseWuJiangKillItem".
struct NimblyUseWuJiangKillItemReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyUseWuJiangKillItemReq);
  std::string wuJiangName;
  int32_t killItemID = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, killItemID));
};

// Reply of "UseWuJiangKillItem".
struct NimblyUseWuJiangKillItemResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyUseWuJiangKillItemResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPackageItemInfo> item;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, item));
};

// Request of "EquipBreakup" and "BreakUpAllEquip" (slot and break level left 0).
struct NimblyEquipBreakupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipBreakupReq);
  std::string owner;  // the general's name
  int32_t equipType = 0;  // the slot
  int32_t breakLevel = 0;  // the slot's break level before the break-up
  static constexpr auto kFields = Fields(PBF(1, owner), PBF(2, equipType), PBF(3, breakLevel));
};

// Reply of both break-up commands.
struct NimblyEquipBreakupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipBreakupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> mats;  // the changed bag items with their new counts
  std::shared_ptr<ExclusiveWeapon> weapon;  // the general's exclusive weapon after the command, or absent
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, mats), PBF(4, weapon));
};

// Request of "LevelupEquip", "AutoLevelupEquip", "LevelUpAllEquip" and "AutoLevelupAllEquip" (the
// all-slot commands leave slot and level 0).
struct NimblyNimblyEquipLevelupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyNimblyEquipLevelupReq);
  std::string owner;  // the general's name
  int32_t equipType = 0;  // the slot
  int32_t level = 0;  // the slot's equipment level before the level-up
  static constexpr auto kFields = Fields(PBF(1, owner), PBF(2, equipType), PBF(3, level));
};

// Reply of "LevelupEquip".
struct NimblyEquipLevelupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipLevelupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after paying
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, playerInfo));
};

// The result of an automatic or all-slot equipment level-up.
struct NimblyEquipAutoLevelupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipAutoLevelupResp);
  int32_t status = 0;
  int32_t costMoney = 0;  // silver spent in total
  int32_t leave1Count = 0;  // steps that gained one level
  int32_t level2Count = 0;  // ... two levels
  int32_t level3Count = 0;  // ... three levels
  int32_t leave4Count = 0;  // ... four levels
  int32_t leave5Count = 0;  // ... five levels
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, costMoney), PBF(3, leave1Count), PBF(4, level2Count),
                                         PBF(5, level3Count), PBF(6, leave4Count), PBF(7, leave5Count));
};

// Reply of "AutoLevelupEquip", "LevelUpAllEquip" and "AutoLevelupAllEquip".
struct NimblyEquipAutoLevelupRespExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipAutoLevelupRespExt);
  std::shared_ptr<NimblyEquipAutoLevelupResp> resp;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, wuJiang), PBF(3, playerInfo));
};

// Request of "SkillBreakup".
struct NimblySkillBreakupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillBreakupReq);
  std::string owner;  // the general's name
  int32_t type = 0;  // the skill code
  int32_t breakLevel = 0;  // the skill's current break level
  static constexpr auto kFields = Fields(PBF(1, owner), PBF(2, type), PBF(3, breakLevel));
};

// Reply of "SkillBreakup".
struct NimblySkillBreakupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillBreakupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPackageItemInfo> mat;  // the material's bag item, or absent
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, mat));
};

// Request of "SkillLevelup".
struct NimblySkillLevelupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillLevelupReq);
  std::string owner;  // the general's name
  int32_t type = 0;  // the skill code
  int32_t level = 0;  // the skill's current level
  bool islevelAll = false;  // level up repeatedly
  static constexpr auto kFields = Fields(PBF(1, owner), PBF(2, type), PBF(3, level), PBF(4, islevelAll));
};

// Reply of "SkillLevelup".
struct NimblySkillLevelupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySkillLevelupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, playerInfo));
};

// Reply of "ResetSkillNum".
struct NimblyResetSkillNumResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyResetSkillNumResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo));
};

// Wire records of the general commands that no command of this client sends or reads.
struct WuJiangMaxResp : plat::proto::Record {
  NIMBLY_RECORD(WuJiangMaxResp);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields = Fields(PBF(1, playerInfo), PBF(2, infos));
};

struct AddWuJiangMatResp : plat::proto::Record {
  NIMBLY_RECORD(AddWuJiangMatResp);
  std::shared_ptr<WuJiangBase> wuJiang;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, items));
};

struct NimblyWuJiangTradeCount : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangTradeCount);
  std::string wuJiangName;
  int32_t star = 0;
  int32_t tradeCount = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, star), PBF(3, tradeCount));
};
