#include "records/WelfareRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyRewardLevelGiftReq);
NIMBLY_RECORD_IMPL(NimblyRewardLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyRewardLoginGiftReq);
NIMBLY_RECORD_IMPL(NimblyRewardLoginGiftResp);
NIMBLY_RECORD_IMPL(NimblyGetOnlineGiftResp);
NIMBLY_RECORD_IMPL(NimblyGoalTaskResp);
NIMBLY_RECORD_IMPL(NimblyRewardGoalTaskReq);
NIMBLY_RECORD_IMPL(NimblyRewardGoalTaskResp);
NIMBLY_RECORD_IMPL(NimblyRewardGoalTaskTotalResp);
NIMBLY_RECORD_IMPL(NimblyRankReq);
NIMBLY_RECORD_IMPL(NimblyRankResp);
NIMBLY_RECORD_IMPL(NimblyRankPlayerDetailReq);
NIMBLY_RECORD_IMPL(NimblyWangZheRankPlayerInfo);
NIMBLY_RECORD_IMPL(NimblyHengSaoRankReq);
NIMBLY_RECORD_IMPL(NimblyBlockPlayerReq);
NIMBLY_RECORD_IMPL(NimblyNewBlockPlayer);
NIMBLY_RECORD_IMPL(NimblyBlockPlayerResp);

namespace records {
NIMBLY_RECORD_UNIT(WelfareRequestsRecords);
}  // namespace records
