/*
 * Implements the requests and replies of the shout gift, the two gold pools and the fight-value
 * rewards, whose fields the header declares.
 */
#include "records/ActivityGiftRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(CallOutGiftRewardsReq);
NIMBLY_RECORD_IMPL(NimblyRewardCallOutGiftResp);
NIMBLY_RECORD_IMPL(NimblyRewardCaiShenResp);
NIMBLY_RECORD_IMPL(NimblyRewardJuBaoPenResp);
NIMBLY_RECORD_IMPL(NimblyGetFightRewardReq);
NIMBLY_RECORD_IMPL(NimblyGetFightRewardResp);

namespace records {
NIMBLY_RECORD_UNIT(ActivityGiftRequestsRecords);
}  // namespace records
