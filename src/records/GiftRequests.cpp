/*
 * Supplies the out-of-class part of the gift claim records and of the rows the gift lists order.
 * ThirdSingleActivity alone brings a hand-written copy.
 */
#include "records/GiftRequests.h"

#include "platform/proto/RecordDefinitions.h"

// Assigning the list copies only its shared_ptrs, so both rows then point at the same reward
// objects, and a change made through one shows in the other. isSlider is absent from kFields, yet
// is copied too.
void ThirdSingleActivity::CopyFrom(const ThirdSingleActivity& sou) {
  itemWord = sou.itemWord;
  rewardItemList = sou.rewardItemList;
  isCan = sou.isCan;
  giftID = sou.giftID;
  isSlider = sou.isSlider;
}

NIMBLY_RECORD_IMPL(FirstSingleActivity);
NIMBLY_RECORD_IMPL(ThirdSingleActivity);
NIMBLY_RECORD_IMPL(NimblyGoalTaskItem);
NIMBLY_RECORD_IMPL(NimblyGoalTaskLimitBuyItem);
NIMBLY_RECORD_IMPL(NimblyRewardVIPLevelGiftReq);
NIMBLY_RECORD_IMPL(NimblyRewardVIPLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyGetDaguanRewardReq);
NIMBLY_RECORD_IMPL(NimblyGetDaguanRewardResp);
NIMBLY_RECORD_IMPL(NimblyGetPassRewardReq);
NIMBLY_RECORD_IMPL(NimblyGetPassRewardResp);
NIMBLY_RECORD_IMPL(NimblyPveChapterRewardReq);
NIMBLY_RECORD_IMPL(NimblyGetPassChapterRewardResp);
NIMBLY_RECORD_IMPL(NimblyRewardWuJiangResp);
NIMBLY_RECORD_IMPL(NimblyRewardGrowthFundReq);
NIMBLY_RECORD_IMPL(NimblyRewardGrowthFundResp);
NIMBLY_RECORD_IMPL(NimblyGiftCodeReq);
NIMBLY_RECORD_IMPL(NimblyGiftCodeResp);

namespace records {
NIMBLY_RECORD_UNIT(GiftRequestsRecords);
}  // namespace records
