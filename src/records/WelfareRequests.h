#pragma once
// The request and reply records of the welfare gift claims (level, login and online gifts), the
// goal-task init and reward claims, the rank commands and the block list of the chat windows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/GiftRequests.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct FightSoulItem;
struct NimblyFormation;
struct NimblyRankPlayerInfo;
struct NimblyRewardItem;
struct NimblyLevelGiftItem;
struct NimblyLoginGiftItem;
struct NimblyOnlineGiftResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct WuJiangBase;

// ---- welfare gifts ----

// "RewardLevelGift": the row's level.
struct NimblyRewardLevelGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLevelGiftReq);
  int32_t Level = 0;
  static constexpr auto kFields = Fields(PBF(1, Level));
};

// Reply of "RewardLevelGift".
struct NimblyRewardLevelGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLevelGiftResp);
  bool success = false;
  std::shared_ptr<NimblyLevelGiftItem> item;  // the claimed row
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  bool allReceived = false;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, packageItems),
                                         PBF(5, infos), PBF(6, allReceived));
};

// "RewardLoginGift": the row's day.
struct NimblyRewardLoginGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLoginGiftReq);
  int32_t day = 0;
  static constexpr auto kFields = Fields(PBF(1, day));
};

// Reply of "RewardLoginGift".
struct NimblyRewardLoginGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLoginGiftResp);
  bool success = false;
  std::shared_ptr<NimblyLoginGiftItem> item;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  bool allReceived = false;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, packageItems),
                                         PBF(5, infos), PBF(6, allReceived));
};

// Reply of "GetOnlineGift".
struct NimblyGetOnlineGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetOnlineGiftResp);
  bool success = false;
  std::shared_ptr<NimblyOnlineGiftResp> resp;  // the online gift state after the claim
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, packageItems), PBF(5, infos));
};

// ---- goal tasks ----

// Reply of "InitGoalTask": the goals and offers of every day, the programme's days, progress and
// total reward. The two updates copy a claim's or purchase's record onto the goal or offer of the
// same taskId; a null record or one without a match changes nothing.
struct NimblyGoalTaskResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGoalTaskResp);
  std::vector<std::shared_ptr<NimblyGoalTaskItem>> tasks;
  int32_t currentDay = 0;
  int32_t totalDay = 0;
  std::string expireTime;  // shown as it comes
  int64_t todayExpireTime = 0;  // milliseconds left in the current day
  int32_t total = 0;
  bool totalReceived = false;  // the total reward has been claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> totalRewards;
  std::vector<std::shared_ptr<NimblyGoalTaskLimitBuyItem>> onSaleItems;
  bool isGoalTaskGet = false;
  void UpdateGoalTaskItem(const std::shared_ptr<NimblyGoalTaskItem>& item);
  void UpdateOnSaleItem(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& item);
  static constexpr auto kFields =
      Fields(PBF(1, tasks), PBF(2, currentDay), PBF(3, totalDay), PBF(4, expireTime), PBF(5, todayExpireTime),
             PBF(6, total), PBF(7, totalReceived), PBF(8, totalRewards), PBF(9, onSaleItems), PBF(10, isGoalTaskGet));
};

// "RewardGoalTask": the goal's id.
struct NimblyRewardGoalTaskReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGoalTaskReq);
  std::string taskId;
  static constexpr auto kFields = Fields(PBF(1, taskId));
};

// Reply of "RewardGoalTask".
struct NimblyRewardGoalTaskResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGoalTaskResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<FightSoulItem>> fightSoulItems;
  std::shared_ptr<NimblyGoalTaskItem> item;  // the goal after the claim
  int32_t total = 0;  // the programme's new total
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, fightSoulItems), PBF(6, item), PBF(7, total));
};

// Reply of "RewardGoalTaskTotal".
struct NimblyRewardGoalTaskTotalResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGoalTaskTotalResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  bool totalReceived = false;
  std::shared_ptr<NimblyRewardItem> rewardItem;  // the reward granted
  bool isCloseInterFace = false;  // the goal-task entry closes
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, totalReceived), PBF(6, rewardItem), PBF(7, isCloseInterFace));
};

// ---- ranks ----

// "LoadLadder": the ladder kind and how many rows.
struct NimblyRankReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRankReq);
  int32_t rankType = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, rankType), PBF(2, count));
};

// Reply of "LoadLadder".
struct NimblyRankResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRankResp);
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> infos;  // first place first
  int32_t myRank = 0;
  int64_t myVal = 0;
  static constexpr auto kFields = Fields(PBF(1, infos), PBF(2, myRank), PBF(3, myVal));
};

// "RankPlayerDetail" and "WangZheRankPlayerDetail" (the latter leaves rankType 0).
struct NimblyRankPlayerDetailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRankPlayerDetailReq);
  int32_t rankType = 0;
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, rankType), PBF(2, playerId));
};

// Reply of "WangZheRankPlayerDetail": another player's arena details.
struct NimblyWangZheRankPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheRankPlayerInfo);
  std::string playerId;
  std::string nickName;
  int32_t rank = 0;
  std::string headTexture;
  int32_t level = 0;
  int32_t val = 0;  // the ranking value
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, rank), PBF(4, headTexture),
                                         PBF(5, level), PBF(6, val), PBF(7, formations), PBF(8, wuJiangs));
};

// "GetHengSaoRank": how many rows of which HengSao stage.
struct NimblyHengSaoRankReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoRankReq);
  int32_t count = 0;
  int32_t daguanId = 0;
  int32_t xiaoguanId = 0;
  static constexpr auto kFields = Fields(PBF(1, count), PBF(2, daguanId), PBF(3, xiaoguanId));
};

// ---- block list ----

// "BlockPlayer" and "UnBlockPlayer": the player and their zone.
struct NimblyBlockPlayerReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBlockPlayerReq);
  std::string playerId;
  std::string serverId;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, serverId));
};

// One blocked player.
struct NimblyNewBlockPlayer : plat::proto::Record {
  NIMBLY_RECORD(NimblyNewBlockPlayer);
  std::string playerID;
  std::string serverId;  // the blocked player's zone
  std::string nickName;
  std::string head;  // head picture name
  static constexpr auto kFields = Fields(PBF(1, playerID), PBF(2, serverId), PBF(3, nickName), PBF(4, head));
};

// Reply of both: the whole block list after the command.
struct NimblyBlockPlayerResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBlockPlayerResp);
  std::vector<std::shared_ptr<NimblyNewBlockPlayer>> blockPlayers;
  static constexpr auto kFields = Fields(PBF(1, blockPlayers));
};
