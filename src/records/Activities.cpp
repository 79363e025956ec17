#include "records/Activities.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(firstJiaNianHuaReq);
NIMBLY_RECORD_IMPL(ActivityLeftSingleData);
NIMBLY_RECORD_IMPL(ActivityLeftData);
NIMBLY_RECORD_IMPL(ActivityRightData);
NIMBLY_RECORD_IMPL(TotalDataResp);

namespace records {
NIMBLY_RECORD_UNIT(ActivitiesRecords);
}  // namespace records
