#pragma once
// The request and reply records of the activity gift offers: the shout gift, the two gold pools
// and the fight-value rewards (the gift claims use the activity gift claim records of
// records/CardRequests.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/SessionCore.h"

struct NimblyCaiShenResp;
struct NimblyFightRewardItem;
struct NimblyJuBaoPenResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct WuJiangBase;

// "hanHuaInit" (giftId 0) and "hanHuarewards".
struct CallOutGiftRewardsReq : plat::proto::Record {
  NIMBLY_RECORD(CallOutGiftRewardsReq);
  int32_t giftId = 0;
  static constexpr auto kFields = Fields(PBF(1, giftId));
};

// Reply of "hanHuarewards".
struct NimblyRewardCallOutGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardCallOutGiftResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  int32_t status = 0;  // the shout gift's state after the claim
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, packageItems), PBF(3, playerInfo), PBF(4, infos), PBF(5, status));
};

// Reply of "RewardCaiShen".
struct NimblyRewardCaiShenResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardCaiShenResp);
  bool success = false;
  std::shared_ptr<NimblyCaiShenResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t rewardGold = 0;  // the gold paid out
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, rewardGold));
};

// Reply of "RewardJuBaoPen".
struct NimblyRewardJuBaoPenResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardJuBaoPenResp);
  bool success = false;
  std::shared_ptr<NimblyJuBaoPenResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t rewardGold = 0;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, rewardGold));
};

// "GetFightReward": the fight value of the reward row.
struct NimblyGetFightRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetFightRewardReq);
  int32_t fight = 0;
  static constexpr auto kFields = Fields(PBF(1, fight));
};

// Reply of "GetFightReward".
struct NimblyGetFightRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetFightRewardResp);
  int32_t status = 0;
  std::shared_ptr<NimblyFightRewardItem> item;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  bool allReceived = false;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, item), PBF(3, playerInfo), PBF(4, packageItems),
                                         PBF(5, infos), PBF(6, allReceived));
};
