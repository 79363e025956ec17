#include "records/RouletteRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyRouletteRefreshResp);
NIMBLY_RECORD_IMPL(NimblyStartRouletteReq);
NIMBLY_RECORD_IMPL(NimblyStartRouletteResp);
NIMBLY_RECORD_IMPL(NimblyRewardRouletteReq);
NIMBLY_RECORD_IMPL(NimblyRewardRouletteResp);
NIMBLY_RECORD_IMPL(NimblyStartLimitWuJiangReq);
NIMBLY_RECORD_IMPL(NimblyStartLimitWuJiangResp);
NIMBLY_RECORD_IMPL(NimblyRewardLimitWuJiangReq);
NIMBLY_RECORD_IMPL(NimblyRewardLimitWuJiangResp);
NIMBLY_RECORD_IMPL(NimblyCheckRewardReq);

namespace records {
NIMBLY_RECORD_UNIT(RouletteRequestsRecords);
}  // namespace records
