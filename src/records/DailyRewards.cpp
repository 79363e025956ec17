/*
 * Holds the out-of-line code of the daily reward records, whose one hand-written method looks a
 * task up in the daily list.
 */
#include "records/DailyRewards.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(DailyTaskInfo);
NIMBLY_RECORD_IMPL(DailyTaskResp);
NIMBLY_RECORD_IMPL(NimblyDailyTaskVitalityRewardResp);
NIMBLY_RECORD_IMPL(SignReq);
NIMBLY_RECORD_IMPL(GetTotalSignRewardResp);
NIMBLY_RECORD_IMPL(NimblyPlayerLevelupInfoExt);
NIMBLY_RECORD_IMPL(NimblyPlayerLevelUpInfo);
NIMBLY_RECORD_IMPL(NimblyLevelUpUnlock);
NIMBLY_RECORD_IMPL(LevelUpGuanQiaInfo);
NIMBLY_RECORD_IMPL(NimblySummonReq);
NIMBLY_RECORD_IMPL(NimblySummonResp);
NIMBLY_RECORD_IMPL(NimblyGetFreePowerReq);
NIMBLY_RECORD_IMPL(NimblyGetFreePowerResp);

// Scans in list order and skips null entries. The result shares ownership of the listed task, so a
// change made through it shows in the list.
std::shared_ptr<NimblyTaskContent> DailyTaskInfo::FindTask(const std::string& taskId) const {
  for (const auto& t : tasks)
    if (t && t->taskId == taskId) return t;
  return nullptr;
}

namespace records {
NIMBLY_RECORD_UNIT(DailyRewardsRecords);
}  // namespace records
