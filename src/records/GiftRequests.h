#pragma once
// The request and reply records of the VIP-level gift, campaign box, pass and chapter reward,
// reward-general, growth-fund and gift-code claims, and the caller-held rows that the gift lists
// order (activity-hub rows and goal tasks).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/SessionCore.h"

// ---- rows ordered by the gift lists ----
// One target of an activity-hub target activity (types 1, 2, 3, 6, 7, 8). `isSlider` is the
// client's own (never on the wire; true in a decoded record until a panel clears it).
struct FirstSingleActivity : plat::proto::Record {
  NIMBLY_RECORD(FirstSingleActivity);
  std::string activityTarget;  // argument {0} of the row title
  int32_t havaCount = 0;       // progress so far, {1}
  int32_t needCount = 0;       // amount needed, {2}
  int32_t ReceivedStatus = 0;  // 1 claimable, 0 not yet reached, 2 claimed
  int32_t giftID = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  bool isSlider = true;
  bool IsGet() const { return ReceivedStatus == 1; }
  static constexpr auto kFields = Fields(PBF(1, activityTarget), PBF(2, havaCount), PBF(3, needCount),
                                         PBF(4, ReceivedStatus), PBF(5, giftID), PBF(6, rewardItemList));
};

// One exchange entry of an activity-hub exchange activity (types 11, 13): every reward but the last
// is a required item, the last what the exchange gives. CopyFrom copies the five fields, the reward
// list by reference; `isSlider` is the client's own.
struct ThirdSingleActivity : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(ThirdSingleActivity);
  std::string itemWord;  // the server's wording for the row, replaced by each claim reply
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  bool isCan = false;  // claimable now
  int32_t giftID = 0;
  bool isSlider = true;
  void CopyFrom(const ThirdSingleActivity& sou);
  static constexpr auto kFields = Fields(PBF(1, itemWord), PBF(2, rewardItemList), PBF(3, isCan), PBF(4, giftID));
};

// A goal's status.
enum class NimblyEGoalTaskStatus : int32_t { UnFinished = 0, Completed = 1, Received = 3 };

// One goal of the seven-day goal programme. CopyFrom copies every field, the rewards as copies.
struct NimblyGoalTaskItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyGoalTaskItem);
  int32_t day = 0;  // the day (1 to 7) the goal belongs to
  std::string taskId;
  std::string taskType;  // key of table "target_task" ("pve", "tongtianta", ...)
  int32_t needCount = 0;
  int32_t currentCount = 0;
  int32_t status = 0;  // NimblyEGoalTaskStatus: 1 claimable, 0 not yet reached, 3 claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::optional<int32_t> val;  // the text's parameter: the campaign stage of a "pve" goal, the floor of a "tongtianta" one
  static constexpr auto kFields = Fields(PBF(1, day), PBF(2, taskId), PBF(3, taskType), PBF(4, needCount),
                                         PBF(5, currentCount), PBF(6, status), PBF(7, rewards, Refill), PBF(8, val));
};

// One limited-time offer of the goal programme: `count` of `itemId` for `price` gold, at most
// `maxTimes` purchases, `canBuyTimes` of them made.
struct NimblyGoalTaskLimitBuyItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyGoalTaskLimitBuyItem);
  int32_t day = 0;
  std::string itemId;
  int32_t count = 0;
  int32_t price = 0;
  int32_t canBuyTimes = 0;  // purchases made
  int32_t discount = 0;
  std::string taskId;  // the offer's id, sent when it is bought
  int32_t status = 0;  // carried
  int32_t maxTimes = 0;
  static constexpr auto kFields = Fields(PBF(1, day), PBF(2, itemId), PBF(3, count), PBF(4, price), PBF(5, canBuyTimes),
                                         PBF(6, discount), PBF(7, taskId), PBF(8, status), PBF(9, maxTimes));
};

// ---- claims ----
// "RewardVIPLevelGift".
struct NimblyRewardVIPLevelGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardVIPLevelGiftReq);
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, vipLevel));
};

// Reply of "RewardVIPLevelGift".
struct NimblyRewardVIPLevelGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardVIPLevelGiftResp);
  bool success = false;
  std::shared_ptr<NimblyVIPLevelGiftItem> item;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, packageItems), PBF(5, infos));
};

// "GetDaguanReward": a star box of a campaign chapter.
struct NimblyGetDaguanRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetDaguanRewardReq);
  int32_t daguanID = 0;
  int32_t star = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, star));
};

// Reply of "GetDaguanReward".
struct NimblyGetDaguanRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetDaguanRewardResp);
  bool success = false;
  std::shared_ptr<NimblyDaGuanInfo> daguan;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, daguan), PBF(3, playerInfo), PBF(4, packageItems), PBF(5, infos));
};

// "GetPassReward".
struct NimblyGetPassRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetPassRewardReq);
  int32_t levelId = 0;
  static constexpr auto kFields = Fields(PBF(1, levelId));
};

// Reply of "GetPassReward".
struct NimblyGetPassRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetPassRewardResp);
  bool success = false;
  std::vector<int32_t> nextPassRewardLevelId;  // normal, hard, hell
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, nextPassRewardLevelId), PBF(3, playerInfo),
                                         PBF(4, packageItems), PBF(5, infos));
};

// "GetPassChapterReward".
struct NimblyPveChapterRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPveChapterRewardReq);
  int32_t daguanId = 0;
  int32_t chapterRewardMode = 0;  // 1 campaign, 2 gate mode
  static constexpr auto kFields = Fields(PBF(1, daguanId), PBF(2, chapterRewardMode));
};

// Reply of "GetPassChapterReward".
struct NimblyGetPassChapterRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetPassChapterRewardResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, packageItems), PBF(4, infos), PBF(5, rewardItems));
};

// Reply of "RewardWuJiang".
struct NimblyRewardWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardWuJiangResp);
  bool success = false;
  int32_t rewardWuJiangStatus = 0;  // a NimblyERewardWuJiangStatus value
  std::shared_ptr<WuJiangBase> info;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, rewardWuJiangStatus), PBF(3, info));
};

// "RewardGrowthFund".
struct NimblyRewardGrowthFundReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGrowthFundReq);
  std::string id;
  int32_t level = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, level));
};

// Reply of "RewardGrowthFund".
struct NimblyRewardGrowthFundResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGrowthFundResp);
  bool success = false;
  std::shared_ptr<NimblyGrowthFundResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo));
};

// "RewardGiftCode".
struct NimblyGiftCodeReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGiftCodeReq);
  std::string code;
  static constexpr auto kFields = Fields(PBF(1, code));
};

// Reply of "RewardGiftCode": status 0 the code was accepted, any other value a refusal code.
struct NimblyGiftCodeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGiftCodeResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, items), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};
