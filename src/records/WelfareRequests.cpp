/*
 * Supplies the out-of-line part of the welfare, goal-task, rank and block-list records, plus the
 * two goal-task updates. Both updates go through one template that finds the entry by taskId and
 * overwrites it in place.
 */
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

namespace {

// Works for any record with a taskId. Null entries are skipped and the search stops at the first
// match, so a later duplicate keeps its old values.
template <class R>
void UpdateById(std::vector<std::shared_ptr<R>>& list, const std::shared_ptr<R>& item) {
  if (!item) return;
  for (const auto& r : list)
    if (r && r->taskId == item->taskId) {
      // Copies into the existing object instead of swapping the pointer, so other holders of that
      // entry see the new values.
      r->CopyFrom(*item);
      return;
    }
}

}  // namespace

void NimblyGoalTaskResp::UpdateGoalTaskItem(const std::shared_ptr<NimblyGoalTaskItem>& item) { UpdateById(tasks, item); }

void NimblyGoalTaskResp::UpdateOnSaleItem(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& item) {
  UpdateById(onSaleItems, item);
}

namespace records {
NIMBLY_RECORD_UNIT(WelfareRequestsRecords);
}  // namespace records
