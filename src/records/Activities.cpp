#include "records/Activities.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(firstJiaNianHuaReq);
NIMBLY_RECORD_IMPL(ActivityLeftSingleData);
NIMBLY_RECORD_IMPL(ActivityLeftData);
NIMBLY_RECORD_IMPL(ActivityRightData);
NIMBLY_RECORD_IMPL(TotalDataResp);
NIMBLY_RECORD_IMPL(SigleActivityReq);
NIMBLY_RECORD_IMPL(SigleActivityResp);
NIMBLY_RECORD_IMPL(FirstActivity);
NIMBLY_RECORD_IMPL(SecondActivity);
NIMBLY_RECORD_IMPL(ThirdActivity);
NIMBLY_RECORD_IMPL(FourthActivity);
NIMBLY_RECORD_IMPL(FifthActivity);
NIMBLY_RECORD_IMPL(SixthActivity);
NIMBLY_RECORD_IMPL(DuiHuanHorse);

namespace records {
NIMBLY_RECORD_UNIT(ActivitiesRecords);
}  // namespace records
