/*
 * Describes the claim calls as plain data: each record declares its members, then a kFields table
 * that pairs every member with a number. The three requests carry only integers. The eight replies
 * open with a bool result, followed by the state of the claimed card or gift, the player and the
 * lists that go with it. No rule is computed here, so code that reads a reply has to test the bool
 * and the pointers itself.
 */
#pragma once
// The request and reply records of the card, VIP, first-payment and pay-gift claims.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/SessionCore.h"

// "GetPayGift" (and the other activity gift claims).
struct NimblyGetHuoDongGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetHuoDongGiftReq);
  // Both ids start at 0, so a request whose ids were not set names activity 0 and gift 0.
  int32_t activityID = 0;
  int32_t giftID = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, giftID));
};

// Reply of "GetPayGift".
struct NimblyGetHuoDongGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetHuoDongGiftResp);
  // Starts false, so a reply that was never filled in reads as a claim that did not succeed.
  bool success = false;
  // Null until something assigns it, as is playerInfo; a true success does not by itself prove
  // that either pointer is set.
  std::shared_ptr<NimblyHuoDongGift> gift;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  // The list starts empty and its entries are pointers that can be null themselves, so a loop over
  // it should test each one.
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, gift), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// Reply of "GetLifeTimeCard".
struct RewardLifeTimeCardResp : plat::proto::Record {
  NIMBLY_RECORD(RewardLifeTimeCardResp);
  bool status = false;  // the claim was made
  // Same type as lifeTimeCardResp in the gift reply, so code that takes the card state can serve
  // both replies.
  std::shared_ptr<LifeTimeCardResp> lifeTimeCard;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  // The numbers, not the member names, line up with the other replies: 3 is the player, 4 the
  // generals, 5 the items.
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, lifeTimeCard), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// Reply of "GetLifeTimeCardGift".
struct RewardLifeTimeCardGiftResp : plat::proto::Record {
  NIMBLY_RECORD(RewardLifeTimeCardGiftResp);
  bool success = false;  // the gift was claimed
  std::shared_ptr<LifeTimeCardResp> lifeTimeCardResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // what the claim gave
  // Numbers 1 to 5 match RewardLifeTimeCardResp in type, though the first two members are named
  // differently; the reward list takes the next number, 6.
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, lifeTimeCardResp), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems), PBF(6, rewardItemList));
};

// Reply of "GetMonthCard".
struct NimblyRewardMonthCardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardMonthCardResp);
  bool status = false;  // the claim was made
  // Null in a new record; the welfare and month-card gift replies carry this same type under
  // number 2.
  std::shared_ptr<NimblyMonthCardResp> monthCard;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, monthCard), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// "RewardMonthCardWelfare".
struct RewardWelfareReq : plat::proto::Record {
  NIMBLY_RECORD(RewardWelfareReq);
  // Left at 0 unless the caller sets it, and nothing in the record tells an unset id from a real
  // 0.
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "RewardMonthCardWelfare".
struct NimblyRewardWelfareResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardWelfareResp);
  bool status = false;  // the claim was made
  std::shared_ptr<NimblyMonthCardResp> monthCard;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  // Member for member the same table as in NimblyRewardMonthCardResp, yet the two are separate
  // types and a change to one does not reach the other.
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, monthCard), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// Reply of "GetMonthCardGift".
struct NimblyRewardMonthCardGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardMonthCardGiftResp);
  bool success = false;  // the gift was claimed
  std::shared_ptr<NimblyMonthCardResp> monthCardResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // what the claim gave
  // The month-card twin of the RewardLifeTimeCardGiftResp table: only the type and name of member
  // 2 differ.
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, monthCardResp), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems), PBF(6, rewardItemList));
};

// Reply of "RewardVIPGift" (it carries no generals).
struct NimblyRewardVIPGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardVIPGiftResp);
  bool status = false;  // the gift was claimed
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  // With no generals list, packageItems moves up to number 4, where the other replies have infos;
  // code that goes by number cannot treat this reply like them.
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, vipGiftResp), PBF(3, playerInfo), PBF(4, packageItems));
};

// "GetFirstPayGift" (val is sent as 0).
struct NimblyRewardFirstPayGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardFirstPayGiftReq);
  int32_t val = 0;
  static constexpr auto kFields = Fields(PBF(1, val));
};

// Reply of "GetFirstPayGift".
struct NimblyRewardFirstPayGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardFirstPayGiftResp);
  bool status = false;  // the reward was given
  std::shared_ptr<NimblyFirstPayGiftResp> firstPayGift;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  // The usual five-member layout without a reward list, so what was given shows only through the
  // gift state, the player, the generals and the items.
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, firstPayGift), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};
