/*
 * Applies the record macro to the five exploration request and reply types and names the unit
 * inside namespace records.
 */
#include "records/ExploreRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyStartExploreReq);
NIMBLY_RECORD_IMPL(NimblyStartExploreResp);
NIMBLY_RECORD_IMPL(NimblyExploreRewardResp);
NIMBLY_RECORD_IMPL(NimblyExploreVisitResp);
NIMBLY_RECORD_IMPL(NimblyChangeExploreLevelIdReq);

namespace records {
NIMBLY_RECORD_UNIT(ExploreRequestsRecords);
}  // namespace records
