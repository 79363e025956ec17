/*
 * Pairs each of the eleven records declared in the header with one NIMBLY_RECORD_IMPL line, then
 * closes with a single NIMBLY_RECORD_UNIT; a record added to the header follows the same pattern
 * here.
 */
#include "records/CardRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyGetHuoDongGiftReq);
NIMBLY_RECORD_IMPL(NimblyGetHuoDongGiftResp);
NIMBLY_RECORD_IMPL(RewardLifeTimeCardResp);
NIMBLY_RECORD_IMPL(RewardLifeTimeCardGiftResp);
NIMBLY_RECORD_IMPL(NimblyRewardMonthCardResp);
NIMBLY_RECORD_IMPL(RewardWelfareReq);
NIMBLY_RECORD_IMPL(NimblyRewardWelfareResp);
NIMBLY_RECORD_IMPL(NimblyRewardMonthCardGiftResp);
NIMBLY_RECORD_IMPL(NimblyRewardVIPGiftResp);
NIMBLY_RECORD_IMPL(NimblyRewardFirstPayGiftReq);
NIMBLY_RECORD_IMPL(NimblyRewardFirstPayGiftResp);

namespace records {
NIMBLY_RECORD_UNIT(CardRequestsRecords);
}  // namespace records
