#pragma once
// Recruitment draws, soul and horse hunts and the daily reward general.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyLookForResp;
struct NimblyLookForInitResp;
struct WuJiangBase;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyLookForRespItem;
struct NimblyHuntSoulRespItem;
struct FightSoulItem;
struct NimblyHuntSoulInitResp;
struct NimblyHuntHorseRespItem;
struct NimblyHuntHorseInitResp;
struct NimblyLookForReq;
struct NimblyLookForRespExt;
struct NimblyHuntSoulReq;
struct NimblyHuntSoulResp;
struct NimblyHuntHorseReq;
struct NimblyHuntHorseResp;
struct NimblyRewardWuJiangInitResp;

// The state of the recruitment draws: free draws, prices and countdowns.
struct NimblyLookForInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForInitResp);
  bool isFree = false;  // the gold once-draw is free now
  int64_t nextFreeTime = 0;  // milliseconds until the gold once-draw is free again
  int32_t money = 0;  // gold price of a once-draw
  int32_t tenMoney = 0;  // gold price of a ten-draw
  bool isFirstMoneyOne = false;  // first-draw flag of the gold once-draw (carried; the window does not read it)
  bool isFirstTen = false;  // the next gold ten-draw is the player's first: the window shows the ten-draw note tendesp
  bool isSilverFree = false;  // the silver once-draw is free now (when free silver draws are left)
  int64_t nextSilverFreeTime = 0;  // milliseconds until the silver once-draw is free again
  int32_t silverMoney = 0;  // silver price of a once-draw
  int32_t silverTenMoney = 0;  // silver price of a ten-draw
  bool isFirstSilverMoneyOne = false;  // first-draw flag of the silver once-draw (carried, not read)
  bool isFirstSilverTen = false;  // first-draw flag of the silver ten-draw (carried, not read)
  int32_t silverFreeCount = 0;  // free silver draws left in the period
  int32_t silverFreeTotalCount = 0;  // free silver draws per period
  static constexpr auto kFields = Fields(
      PBF(1, isFree), PBF(2, nextFreeTime), PBF(3, money), PBF(4, tenMoney), PBF(5, isFirstMoneyOne),
      PBF(6, isFirstTen), PBF(7, isSilverFree), PBF(8, nextSilverFreeTime), PBF(9, silverMoney),
      PBF(10, silverTenMoney), PBF(11, isFirstSilverMoneyOne), PBF(12, isFirstSilverTen),
      PBF(13, silverFreeCount), PBF(14, silverFreeTotalCount));
};

// A recruitment draw request.
struct NimblyLookForReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForReq);
  int32_t count = 0;  // 1 or 10
  bool isSilverLookFor = false;  // true for a silver draw, false for a gold draw
  static constexpr auto kFields = Fields(PBF(1, count), PBF(2, isSilverLookFor));
};

// The reply of a recruitment draw.
struct NimblyLookForRespExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForRespExt);
  std::shared_ptr<NimblyLookForResp> resp;  // the draw result
  std::shared_ptr<NimblyLookForInitResp> initResp;  // the draw state after the draw
  // General summaries to merge into the cache (generals gained, souls counted).
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // bag items that changed
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player record after paying
  int32_t totalGoldLookForCount = 0;  // the player's gold-draw count, which drives the draw-gift activity
  static constexpr auto kFields = Fields(
      PBF(1, resp), PBF(2, initResp), PBF(3, infos), PBF(4, packageItems), PBF(5, playerInfo),
      PBF(6, totalGoldLookForCount));
};

// The result of a recruitment draw.
struct NimblyLookForResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForResp);
  static constexpr int32_t Result_success = 1;
  static constexpr int32_t Result_noMoney = 2;
  static constexpr int32_t Result_fail = 3;
  int32_t type = 0;  // result code: Result_success = 1, Result_noMoney = 2, Result_fail = 3
  // The drawn items in draw order (created empty): one for a once-draw.
  std::vector<std::shared_ptr<NimblyLookForRespItem>> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, wuJiangs));
};

// One drawn item.
struct NimblyLookForRespItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForRespItem);
  std::string name;  // item id with its kind prefix: "wujiang_" followed by the general's name for a general
  int32_t weaponHandType = 0;  // the general's weapon-hand type (model data; not read by this window)
  std::string weaponModelName;  // the general's weapon model (not read)
  std::string assistWeapon;  // the general's second weapon (not read)
  int32_t count = 0;  // quantity (souls or items)
  int32_t star = 0;  // the general's star count
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, weaponHandType), PBF(3, weaponModelName), PBF(4, assistWeapon), PBF(5, count),
      PBF(6, star));
};

// The price state of the fight-soul hunt.
struct NimblyHuntSoulInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntSoulInitResp);
  int32_t money = 0;  // gold price of one draw
  int32_t tenMoney = 0;  // gold price of ten draws
  bool isFirstTen = false;  // a server flag kept with the state; these windows do not show it
  int32_t nextBest = 0;  // the number shown in the next-best hint
  int64_t nextFreeTime = 0;  // milliseconds until the single draw is free again; 0 or less means free now
  static constexpr auto kFields = Fields(
      PBF(1, money), PBF(2, tenMoney), PBF(3, isFirstTen), PBF(4, nextBest), PBF(5, nextFreeTime));
};

// The price state of the horse hunt.
struct NimblyHuntHorseInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntHorseInitResp);
  int32_t money = 0;  // gold price of one draw
  int32_t tenMoney = 0;  // gold price of ten draws
  bool isFirstTen = false;  // a server flag kept with the state; these windows do not show it
  int32_t nextBest = 0;  // the number shown in the next-best hint
  int64_t nextFreeTime = 0;  // milliseconds until the single draw is free again; 0 or less means free now
  static constexpr auto kFields = Fields(
      PBF(1, money), PBF(2, tenMoney), PBF(3, isFirstTen), PBF(4, nextBest), PBF(5, nextFreeTime));
};

// A fight-soul hunt request.
struct NimblyHuntSoulReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntSoulReq);
  int32_t count = 0;  // 1 or 10
  static constexpr auto kFields = Fields(PBF(1, count));
};

// The reply of a fight-soul hunt.
struct NimblyHuntSoulResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntSoulResp);
  static constexpr int32_t Result_success = 1;
  static constexpr int32_t Result_noMoney = 2;
  static constexpr int32_t Result_full = 3;
  int32_t type = 0;  // result
  std::vector<std::shared_ptr<NimblyHuntSoulRespItem>> items;
  std::vector<std::shared_ptr<FightSoulItem>> addFightSouls;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyHuntSoulInitResp> resp;
  int32_t todayHuntSoulCount = 0;
  static constexpr auto kFields = Fields(
      PBF(1, type), PBF(2, items), PBF(3, addFightSouls), PBF(4, playerInfo), PBF(5, resp),
      PBF(6, todayHuntSoulCount));
};

// One item won by a fight-soul hunt.
struct NimblyHuntSoulRespItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntSoulRespItem);
  std::string name;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, count));
};

// A horse hunt request.
struct NimblyHuntHorseReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntHorseReq);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};

// The reply of a horse hunt.
struct NimblyHuntHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntHorseResp);
  static constexpr int32_t Result_success = 1;
  static constexpr int32_t Result_noMoney = 2;
  static constexpr int32_t Result_full = 3;
  int32_t type = 0;
  std::vector<std::shared_ptr<NimblyHuntHorseRespItem>> items;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyHuntHorseInitResp> resp;
  int32_t todayHuntHorseCount = 0;
  static constexpr auto kFields = Fields(
      PBF(1, type), PBF(2, items), PBF(3, playerInfo), PBF(4, resp), PBF(5, todayHuntHorseCount));
};

// One item won by a horse hunt.
struct NimblyHuntHorseRespItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntHorseRespItem);
  std::string name;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, count));
};

// The state of the daily reward general.
struct NimblyRewardWuJiangInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardWuJiangInitResp);
  int32_t rewardWuJiangStatus = 0;  // NimblyERewardWuJiangStatus: 0 TODAY_CANRECEIVE (today's portion can be claimed)
  std::string soulName;  // item name of the souls
  int32_t totalDay = 0;  // number of days of the offer, shown in the rule text
  int32_t dailyCount = 0;  // souls per daily portion
  int32_t validity = 0;  // the offer's validity, shown in the rule text
  static constexpr auto kFields = Fields(
      PBF(1, rewardWuJiangStatus), PBF(2, soulName), PBF(3, totalDay), PBF(4, dailyCount), PBF(5, validity));
};
