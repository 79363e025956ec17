#pragma once
// The cross-server relay arena: the player's counters and standing, the ranking rows, the opponent
// lookup, the formation save, the two purchases and the title reward table. Times are whole
// seconds; every list is empty in a new record. The fight ends' records are in ArenaRequests.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "platform/proto/SharedList.h"

struct BattleDropItem;    // records/Challenge.h
struct NimblyFormation;   // records/Generals.h
struct NimblyPlayerInfo;  // records/SessionCore.h
struct WuJiangBase;       // records/Generals.h

// The player's standing on the cross server. A copy copies all seven fields.
struct NimblyCrossPvpRemoteInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpRemoteInfo);
  std::string playeId;         // the player's id on the cross server
  std::string officialRank;    // grade text of the title; empty = none
  std::string official;        // title text; empty = none
  bool hasStartBattle = false;  // carried, not read
  std::string startBattleTime;  // carried, not read
  int32_t score = 0;
  int32_t rank = 0;
  static constexpr auto kFields = Fields(PBF(1, playeId), PBF(2, officialRank), PBF(3, official),
                                         PBF(4, hasStartBattle), PBF(5, startBattleTime), PBF(6, score),
                                         PBF(7, rank));
};

// The arena counters. A copy copies the counters, copies the standing into the record already held
// (a window holding pvpInfo sees the new values) and takes the source's price list itself.
struct NimblyCrossPvpInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpInfo);
  NimblyCrossPvpInfo();
  int32_t leaveCount = 0;       // fights left
  int32_t totalCount = 0;       // the ceiling fights recover up to by themselves
  int32_t buyMoney = 0;         // gold price of the next count purchase
  bool canBuy = false;          // one more count purchase is allowed
  int32_t nextFightTime = 0;    // seconds of cooldown; 0 or less = none
  int32_t resetCDMoney = 0;     // gold price of clearing the cooldown
  std::shared_ptr<NimblyCrossPvpRemoteInfo> pvpInfo;
  int32_t nextRecoverTime = 0;  // seconds until the next fight recovers
  int32_t resetCount = 0;       // count purchases made so far
  plat::proto::SharedList<int32_t> goldCostList;  // prices of successive count purchases
  static constexpr auto kFields =
      Fields(PBF(1, leaveCount), PBF(2, totalCount), PBF(3, buyMoney), PBF(4, canBuy), PBF(5, nextFightTime),
             PBF(6, resetCDMoney), PBF(7, pvpInfo, Into), PBF(8, nextRecoverTime), PBF(9, resetCount),
             PBF(10, goldCostList));
};

// One ranked player (the ranking list and the podium).
struct NimblyCrossRank : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossRank);
  std::string playerId;
  std::string zone;         // zone name
  std::string nickName;
  int32_t level = 0;
  std::string headTexture;  // the general that stands for the player (portrait, podium model)
  int32_t rank = 0;         // 1 = first
  int32_t score = 0;
  std::string zoneNum;      // zone number text; see CrossPvpDisplayName
  std::string official;     // title text; "-1" = none
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, zone), PBF(3, nickName), PBF(4, level),
                                         PBF(5, headTexture), PBF(6, rank), PBF(7, score), PBF(8, zoneNum),
                                         PBF(9, official));
};

// Reply of "initCrossPvp".
struct NimblyInitCrossPvpInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitCrossPvpInfo);
  std::shared_ptr<NimblyCrossPvpInfo> crossPvpInfo;
  std::vector<std::shared_ptr<NimblyCrossRank>> ranks;           // in the order shown
  std::vector<std::shared_ptr<NimblyFormation>> formations;      // three when valid
  std::vector<std::shared_ptr<NimblyCrossRank>> lastSeasonRank;  // the first three stand on the podium
  int32_t lastSeasonSelfRank = 0;  // -1 unranked
  std::vector<int32_t> worshipStaus;  // one per podium place: 1 = may be worshipped now
  int32_t curRank = 0;  // -1 unranked
  static constexpr auto kFields =
      Fields(PBF(1, crossPvpInfo), PBF(2, ranks), PBF(3, formations), PBF(4, lastSeasonRank),
             PBF(5, lastSeasonSelfRank), PBF(6, worshipStaus), PBF(7, curRank));
};

// Reply of "selectCrossPvpOpp" and "getRevengeCrossPvpOpp".
struct NimblySelectCrossPvpOppResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySelectCrossPvpOppResp);
  int32_t status = 0;  // 0 = found
  std::string zone;
  std::string zoneNum;
  std::string playerId;
  std::string nickName;
  std::string officialRank;
  std::string official;
  int32_t level = 0;
  std::string headTexture;
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;  // the generals of those formations
  std::string msg;        // shown in place of the status key when not empty
  int32_t hideCount = 0;  // formations shown hidden (0 to 3)
  int32_t OppScore = 0;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, zone), PBF(3, zoneNum), PBF(4, playerId), PBF(5, nickName),
             PBF(6, officialRank), PBF(7, official), PBF(8, level), PBF(9, headTexture), PBF(10, formations),
             PBF(11, wuJiangs), PBF(12, msg), PBF(13, hideCount), PBF(14, OppScore));
};

// "ChangeCrossFormation" (formations only) and "startCrossPvpBattle".
struct NimblyCrossFormationPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossFormationPB);
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  bool isRevenge = false;  // the fight answers a fight record
  int64_t time = 0;        // that record's timestamp; 0 otherwise
  static constexpr auto kFields = Fields(PBF(1, formations), PBF(2, isRevenge), PBF(3, time));
};

// Reply of "ChangeCrossFormation": the formations as stored and the counters.
struct NimblyCrossFormationResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossFormationResp);
  std::shared_ptr<NimblyCrossFormationPB> formation;
  std::shared_ptr<NimblyCrossPvpInfo> pvpInfo;
  static constexpr auto kFields = Fields(PBF(1, formation), PBF(2, pvpInfo));
};

// Reply of "CrossPvpBuyCount" and "CrossPvpResetCD".
struct NimblyCrossPvpBuyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpBuyResp);
  int32_t status = 0;  // 0 or less = done
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyCrossPvpInfo> crossPvpInfo;
  std::string msg;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, crossPvpInfo), PBF(4, msg));
};

// One row of the title reward table.
struct NimblyCrossPvpRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpRewardItem);
  int32_t rank = 0;      // 1 or more: rewards that rank; less: rewards a score
  int32_t minScore = 0;  // lowest score of a score row; negative = no condition text
  int32_t maxScore = 0;  // carried, not read
  std::string officialRank;  // carried, not read
  std::string official;      // the title the row grants
  std::vector<std::shared_ptr<BattleDropItem>> dropItems;  // the first four are shown
  static constexpr auto kFields = Fields(PBF(1, rank), PBF(2, minScore), PBF(3, maxScore), PBF(4, officialRank),
                                         PBF(5, official), PBF(6, dropItems));
};

// Reply of "CheckCrossPvpReward": the rows in display order.
struct NimblyCrossPvpRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpRewardResp);
  std::vector<std::shared_ptr<NimblyCrossPvpRewardItem>> crossPvpRewardItems;
  static constexpr auto kFields = Fields(PBF(1, crossPvpRewardItems));
};

// "getRevengeCrossPvpOpp": the answered fight record's timestamp.
struct NimblyCrossRevengeReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossRevengeReq);
  int64_t time = 0;
  static constexpr auto kFields = Fields(PBF(1, time));
};

// How a ranked player's name reads: "zoneNum.nickName", or the bare nickname without a zone number.
std::string CrossPvpDisplayName(const std::string& zoneNum, const std::string& nickName);
