#pragma once
// The request and reply records of the limited-boss, legion boss and research, book technique,
// dice board and buy-gift commands, the exclusive weapon forge and inheritance commands, and the
// wise-skill commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/CampaignRequests.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct ExclusiveWeapon;
struct NimblyBoxRewardItem;
struct NimblyDailyPayGiftResp;
struct NimblyDayPayLittleResp;
struct NimblyFirstPayGiftResp;
struct NimblyGiftItem;
struct NimblyGrowthFundResp;
struct NimblyMonthCardResp;
struct NimblyPayDayGiftResp;
struct NimblyPayGiftResp;
struct NimblyVIPGiftResp;
struct NimblyVIPLevelGiftResp;
struct LifeTimeCardResp;
struct NimblyDiceResp;
struct NimblyNimblyDiceItem;
struct NimblyLimitBossResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyWiseSkillData;
struct NimblyWuJiang;
struct WiseSkillPassiveInfo;
struct WuJiangBase;

// ---- limited-time boss ----

// "LimitBossBattleEnd": the damage dealt in the fight.
struct NimblyLimitBossBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLimitBossBattleEndReq);
  int32_t hurt = 0;
  static constexpr auto kFields = Fields(PBF(1, hurt));
};

// Reply of "LimitBossBattleEnd".
struct NimblyLimitBossBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLimitBossBattleEndResp);
  bool success = false;
  int32_t totalHurt = 0;  // the player's total damage
  std::shared_ptr<NimblyLimitBossResp> limitBossResp;  // the mode's state after the fight
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, totalHurt), PBF(3, limitBossResp),
                                         PBF(4, playerInfo), PBF(5, infos), PBF(6, packageItems),
                                         PBF(7, rewardItems));
};

// ---- legion ----

// "LegionBossBattleEnd".
struct NimblyLegionBossBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBossBattleEndReq);
  int32_t legionId = 0;
  std::string bossId;
  int64_t hurt = 0;
  static constexpr auto kFields = Fields(PBF(1, legionId), PBF(2, bossId), PBF(3, hurt));
};

// Reply of "LegionBossBattleEnd".
struct NimblyLegionBossBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBossBattleEndResp);
  int32_t status = 0;
  int64_t totalHurt = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t silver = 0;
  int32_t jt = 0;
  std::string lastAttackNickName;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, totalHurt), PBF(3, playerInfo), PBF(4, silver),
                                         PBF(5, jt), PBF(6, lastAttackNickName));
};

// "LegionResearch", and the inner request of "LegionResearchten".
struct NimblyLegionResearchReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionResearchReq);
  int32_t researchType = 0;
  std::string techType;
  static constexpr auto kFields = Fields(PBF(1, researchType), PBF(2, techType));
};

// "LegionResearchten": one research request done techcount times.
struct NimblyLegionResearchtenReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionResearchtenReq);
  std::shared_ptr<NimblyLegionResearchReq> req;
  int32_t techcount = 0;
  static constexpr auto kFields = Fields(PBF(1, req), PBF(2, techcount));
};

// The research offer of one currency for one technology.
struct NimblyLegionResearch : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionResearch);
  int32_t researchType = 0;  // the currency, a NimblyLegionResearchType value
  int32_t leaveCount = 0;    // researches left today
  int32_t totalCount = 0;    // researches per day; -1 when the limit is the research tokens held
  int32_t needVal = 0;       // price of one research in that currency
  static constexpr auto kFields = Fields(PBF(1, researchType), PBF(2, leaveCount), PBF(3, totalCount), PBF(4, needVal));
};

// One technology of the player's legion. CopyFrom takes every field, the research offers as a list
// (shared).
struct NimblyLegionTech : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionTech);
  std::string techType;
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t needLegionLevel = 0;
  int32_t exp = 0;
  int32_t needExp = 0;
  double addVal = 0;
  double nextAddVal = 0;
  int32_t currentLegionMaxTechLevel = 0;  // the level cap the legion's current level allows
  std::vector<std::shared_ptr<NimblyLegionResearch>> researchs;  // one offer per currency
  static constexpr auto kFields = Fields(PBF(1, techType), PBF(2, level), PBF(3, maxLevel), PBF(4, needLegionLevel),
                                         PBF(5, exp), PBF(6, needExp), PBF(7, addVal), PBF(8, nextAddVal),
                                         PBF(9, currentLegionMaxTechLevel), PBF(10, researchs));
};

// Reply of "LegionResearch".
struct NimblyLegionResearchResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionResearchResp);
  int32_t status = 0;
  std::shared_ptr<NimblyLegionTech> tech;  // the technology after the research
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> packageItem;  // the research material in its new state
  int32_t multiple = 0;  // crit multiple of the experience; below 2 is no crit
  int32_t addExp = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, tech), PBF(3, playerInfo), PBF(4, packageItem),
                                         PBF(5, multiple), PBF(6, addExp));
};

// One research of "LegionResearchten".
struct NimblyLegionResearchResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionResearchResult);
  int32_t status = 0;
  int32_t multiple = 0;
  int32_t addExp = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, multiple), PBF(3, addExp));
};

// Reply of "LegionResearchten".
struct NimblyListLegionResearchResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyListLegionResearchResp);
  std::vector<std::shared_ptr<NimblyLegionResearchResult>> results;  // one per research, in order
  std::shared_ptr<NimblyLegionTech> tech;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> packageItem;
  static constexpr auto kFields = Fields(PBF(1, results), PBF(2, tech), PBF(3, playerInfo), PBF(4, packageItem));
};

// ---- book techniques ----

// "BookTechResearch", and the inner request of "BookTechResearchTen" (the field's name is the wire's).
struct NimblyBookTechResearchReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechResearchReq);
  int32_t reserarchType = 0;
  std::string techType;
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, reserarchType), PBF(2, techType), PBF(3, wuJiangName));
};

// Reply of "BookTechResearch".
struct NimblyBookTechResearchResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechResearchResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t multiple = 0;
  int32_t addExp = 0;
  int32_t cost = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, playerInfo), PBF(4, multiple),
                                         PBF(5, addExp), PBF(6, cost));
};

// "BookTechIntensify": the break-up of one book technique.
struct NimblyBookTechIntensifyRes : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechIntensifyRes);
  int32_t level = 0;
  std::string bookType;
  std::string wujiangName;
  static constexpr auto kFields = Fields(PBF(1, level), PBF(2, bookType), PBF(3, wujiangName));
};

// Reply of "BookTechIntensify".
struct NimblyBookTechIntensifyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechIntensifyResp);
  bool status = false;  // broken through
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, playerInfo), PBF(4, packageItems));
};

// "BookTechResearchTen".
struct NimblyBookTechResearchTenReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechResearchTenReq);
  std::shared_ptr<NimblyBookTechResearchReq> req;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, req), PBF(2, count));
};

// One research of "BookTechResearchTen".
struct NimblyBookTechResearchResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechResearchResult);
  int32_t status = 0;
  int32_t multiple = 0;  // experience multiplier; 2 or more is a critical research
  int32_t addExp = 0;
  int32_t cost = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, multiple), PBF(3, addExp), PBF(4, cost));
};

// Reply of "BookTechResearchTen".
struct NimblyBookTechResearchTenResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechResearchTenResp);
  std::vector<std::shared_ptr<NimblyBookTechResearchResult>> results;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, results), PBF(2, wuJiang), PBF(3, playerInfo), PBF(4, packageItems));
};

// ---- dice board ----

// Reply of "RewardDiceLap".
struct NimblyRewardDiceResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardDiceResp);
  bool success = false;
  std::shared_ptr<NimblyBoxRewardItem> item;  // the lap box paid out, in its new state
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems));
};

// Reply of "StartDice" and "StartTenDices".
struct NimblyStartDiceResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartDiceResp);
  bool success = false;
  std::shared_ptr<NimblyDiceResp> resp;  // the board after the throw (the caller's to read)
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyNimblyDiceItem>> resultItems;  // the rewards won on the board
  int32_t steps = 0;  // the die value of a single throw, 1 to 6
  std::vector<std::shared_ptr<NimblyRewardItem>> sixRewardItems;  // the six rewards
  std::vector<int32_t> stepsList;  // the die values of ten throws, in order
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems),
             PBF(6, resultItems), PBF(7, steps), PBF(8, sixRewardItems), PBF(9, stepsList));
};

// ---- buy gift ----

// The delivery of a bought gift.
struct NimblyBuyGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyGiftResp);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the rewards to show
  static constexpr auto kFields = Fields(PBF(1, playerInfo), PBF(2, wuJiangs), PBF(3, items), PBF(4, rewardItems));
};

// The daily buy gift's offer.
struct NimblyBuyGiftShowItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyGiftShowItem);
  int32_t id = 0;  // offer id; the order's productId
  std::string itemId;  // pay item key handed to the host
  int32_t price = 0;  // price in real money
  int32_t point = 0;  // gold the offer gives
  std::vector<std::shared_ptr<NimblyRewardItem>> items;  // the bundle's contents
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, itemId), PBF(3, price), PBF(4, point), PBF(5, items));
};

// Reply of "checkBuyGift".
struct NimblyCheckBuyGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckBuyGiftResp);
  bool hasShowItem = false;    // the buy-gift entry is shown
  std::shared_ptr<NimblyBuyGiftShowItem> showItem;  // the offer
  bool hasRewardItem = false;  // a bought gift is being delivered in buyGiftResp
  std::shared_ptr<NimblyBuyGiftResp> buyGiftResp;
  static constexpr auto kFields =
      Fields(PBF(1, hasShowItem), PBF(2, showItem), PBF(3, hasRewardItem), PBF(4, buyGiftResp));
};

struct NimblyBuyGiftInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyGiftInfo);
  std::string orderId;
  std::string productId;
  int32_t amount = 0;
  std::string currencyType;
  std::string payType;
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, orderId), PBF(2, productId), PBF(3, amount), PBF(4, currencyType),
                                         PBF(5, payType), PBF(6, success));
};

// ---- exclusive weapon forge and inheritance ----

// Reply of "exclusiveWeapons".
struct ExclusiveWeaponsAttributeResp : plat::proto::Record {
  NIMBLY_RECORD(ExclusiveWeaponsAttributeResp);
  std::vector<std::shared_ptr<ExclusiveWeapon>> exclusiveWeapons;
  static constexpr auto kFields = Fields(PBF(1, exclusiveWeapons));
};

// "Quenching": the caller's record, sent as it is.
struct QuenchingReq : plat::proto::Record {
  NIMBLY_RECORD(QuenchingReq);
  std::string wuJiangName;
  std::shared_ptr<NimblyPackageItemInfo> item;  // the material fed
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, item));
};

// Reply of "Quenching" (the field names are the wire's).
struct QuenchingResp : plat::proto::Record {
  NIMBLY_RECORD(QuenchingResp);
  std::shared_ptr<ExclusiveWeapon> weapon;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemInfo;
  std::shared_ptr<WuJiangBase> wuJ;
  std::string tips;  // the localisation key the forge window shows
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wujiangdetial;
  static constexpr auto kFields = Fields(PBF(1, weapon), PBF(2, playerInfo), PBF(3, packageItemInfo), PBF(4, wuJ),
                                         PBF(5, tips), PBF(6, success), PBF(7, wujiangdetial));
};

// "Forge".
struct ForgeReq : plat::proto::Record {
  NIMBLY_RECORD(ForgeReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// Reply of "Forge".
struct ForgeResp : plat::proto::Record {
  NIMBLY_RECORD(ForgeResp);
  std::shared_ptr<ExclusiveWeapon> weapon;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemInfo;
  std::string tips;
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, weapon), PBF(2, packageItemInfo), PBF(3, tips), PBF(4, success));
};

// "FastForge".
struct FastForgeReq : plat::proto::Record {
  NIMBLY_RECORD(FastForgeReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// Reply of "FastForge".
struct FastForgeResp : plat::proto::Record {
  NIMBLY_RECORD(FastForgeResp);
  std::shared_ptr<ExclusiveWeapon> weapon;
  std::shared_ptr<WuJiangBase> wuJ;
  std::string tips;
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, weapon), PBF(2, wuJ), PBF(3, tips), PBF(4, success),
                                         PBF(5, playerInfo));
};

// "ForgeComplete".
struct ForgeCompleteReq : plat::proto::Record {
  NIMBLY_RECORD(ForgeCompleteReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// Reply of "ForgeComplete".
struct ForgeCompleteResp : plat::proto::Record {
  NIMBLY_RECORD(ForgeCompleteResp);
  std::shared_ptr<ExclusiveWeapon> weapon;
  std::shared_ptr<WuJiangBase> wuJ;
  std::string tips;
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wujiangdetial;
  static constexpr auto kFields = Fields(PBF(1, weapon), PBF(2, wuJ), PBF(3, tips), PBF(4, success),
                                         PBF(5, wujiangdetial));
};

// "WuJiangInherit": the left general's growth passes to the right one.
struct WuJiangInheritReq : plat::proto::Record {
  NIMBLY_RECORD(WuJiangInheritReq);
  std::string leftWuJiangName;
  std::string rightWuJiangName;
  static constexpr auto kFields = Fields(PBF(1, leftWuJiangName), PBF(2, rightWuJiangName));
};

// Reply of "WuJiangInherit".
struct WuJiangInheritResp : plat::proto::Record {
  NIMBLY_RECORD(WuJiangInheritResp);
  std::shared_ptr<NimblyWuJiang> leftWuJiang;
  std::shared_ptr<NimblyWuJiang> rightWuJiang;
  bool success = false;
  std::shared_ptr<NimblyPackageItemInfo> itemInfo;
  std::vector<std::shared_ptr<ExclusiveWeapon>> exclusiveWeaponsInfo;
  static constexpr auto kFields = Fields(PBF(1, leftWuJiang), PBF(2, rightWuJiang), PBF(3, success),
                                         PBF(4, itemInfo), PBF(5, exclusiveWeaponsInfo));
};

// ---- wise skills ----

// "ActivateWiseSkill".
struct NimblyActivateWiseSkillReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyActivateWiseSkillReq);
  std::string skillId;
  static constexpr auto kFields = Fields(PBF(1, skillId));
};

// Reply of "ActivateWiseSkill"; code 0 is success. The three replies are made with an empty state.
struct NimblyActivateWiseSkillResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyActivateWiseSkillResp);
  NimblyActivateWiseSkillResp();
  int32_t code = 0;
  std::shared_ptr<NimblyWiseSkillData> wiseSkillData;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;  // changed bag items
  std::shared_ptr<WiseSkillPassiveInfo> wiseSkillPassiveInfo;
  static constexpr auto kFields = Fields(PBF(1, code), PBF(2, wiseSkillData), PBF(3, items),
                                         PBF(4, wiseSkillPassiveInfo));
};

// "IntensifyWiseSkill".
struct NimblyIntensifyWiseSkillReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyIntensifyWiseSkillReq);
  std::string skillId;
  int32_t levelUpType = 0;
  std::shared_ptr<NimblyPackageItemInfo> item;  // only its itemId is set
  static constexpr auto kFields = Fields(PBF(1, skillId), PBF(2, levelUpType), PBF(3, item));
};

// Reply of "IntensifyWiseSkill"; code 0 is success.
struct NimblyIntensifyWiseSkillResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyIntensifyWiseSkillResp);
  NimblyIntensifyWiseSkillResp();
  int32_t code = 0;
  std::shared_ptr<NimblyWiseSkillData> wiseSkillData;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  int64_t totalAddExp = 0;
  std::shared_ptr<WiseSkillPassiveInfo> wiseSkillPassiveInfo;
  static constexpr auto kFields = Fields(PBF(1, code), PBF(2, wiseSkillData), PBF(3, items), PBF(4, totalAddExp),
                                         PBF(5, wiseSkillPassiveInfo));
};

// "AdvanceWiseSkill".
struct NimblyAdvanceWiseSkillReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAdvanceWiseSkillReq);
  std::string skillId;
  static constexpr auto kFields = Fields(PBF(1, skillId));
};

// Reply of "AdvanceWiseSkill"; code 0 is success.
struct NimblyAdvanceWiseSkillResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAdvanceWiseSkillResp);
  NimblyAdvanceWiseSkillResp();
  int32_t code = 0;
  std::shared_ptr<NimblyWiseSkillData> wiseSkillData;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields = Fields(PBF(1, code), PBF(2, wiseSkillData), PBF(3, items));
};

// A candidate of the melee arena's formation window: its summary is a copy, with the arena's bar.
struct NimblyMeleePVPWuJiangEx : FormationWuJiangEx {
  bool isLimit = false;  // barred by the arena's limit
};
