/*
 * Implements the recruitment, hunt and daily reward records, one line for each record struct in
 * the header.
 */
#include "records/Draws.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyLookForInitResp);
NIMBLY_RECORD_IMPL(NimblyLookForReq);
NIMBLY_RECORD_IMPL(NimblyLookForRespExt);
NIMBLY_RECORD_IMPL(NimblyLookForResp);
NIMBLY_RECORD_IMPL(NimblyLookForRespItem);
NIMBLY_RECORD_IMPL(NimblyHuntSoulInitResp);
NIMBLY_RECORD_IMPL(NimblyHuntHorseInitResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulReq);
NIMBLY_RECORD_IMPL(NimblyHuntSoulResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulRespItem);
NIMBLY_RECORD_IMPL(NimblyHuntHorseReq);
// Unlike the soul reply this one has no addFightSouls, so the later tags are one lower: playerInfo
// is 3 here, 4 there.
NIMBLY_RECORD_IMPL(NimblyHuntHorseResp);
NIMBLY_RECORD_IMPL(NimblyHuntHorseRespItem);
NIMBLY_RECORD_IMPL(NimblyRewardWuJiangInitResp);

namespace records {
NIMBLY_RECORD_UNIT(DrawsRecords);
}  // namespace records
