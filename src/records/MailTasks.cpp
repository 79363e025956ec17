/*
 * Holds the logic of the sign-in and vitality records beside their record macros: finding today's
 * entry, and merging claimed tasks and newer box states into the cached record in place.
 */
#include "records/MailTasks.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"
#include "records/SessionCore.h"

NIMBLY_RECORD_IMPL(NimblyTaskContent);
NIMBLY_RECORD_IMPL(NimblyTaskContent::NimblyReward);
NIMBLY_RECORD_IMPL(NimblyPlayerMailInfo);
NIMBLY_RECORD_IMPL(NimblyPlayerMailDetail);
NIMBLY_RECORD_IMPL(NimblyAttachement);
NIMBLY_RECORD_IMPL(SignInitResp);
NIMBLY_RECORD_IMPL(SignReward);
NIMBLY_RECORD_IMPL(TotalSignReward);
NIMBLY_RECORD_IMPL(SignResp);
NIMBLY_RECORD_IMPL(NimblyInitTaskVitalityBox);
NIMBLY_RECORD_IMPL(NimblyDailyTaskVitalityBox);
NIMBLY_RECORD_IMPL(NimblySendMailReq);
NIMBLY_RECORD_IMPL(NimblySendMailResp);

std::shared_ptr<SignReward> SignInitResp::TodaySignReward() const {
  // With monthSignTotal 4 and some entry at status 1, day 5 is looked for; with 5 and no such
  // entry, it is day 5 again.
  int32_t open = 0;
  for (const auto& r : signRewards)
    if (r && r->signStatus == 1) open = 1;
  for (const auto& r : signRewards)
    if (r && r->day == monthSignTotal + open) return r;
  return nullptr;
}

SignReward::SignReward()
    : rewardItem(std::make_shared<NimblyRewardItem>()) {}

// A task without activityPower adds 0.
void NimblyInitTaskVitalityBox::UpdateVitality(const NimblyTaskContent& val) { curVitality += val.activityPower.value_or(0); }

void NimblyInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes(const std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>>& val) {
  // Boxes are paired by index, not by boxId, so both lists must keep the same order. Cached boxes
  // past the end of a shorter val stay as they are.
  for (size_t i = 0; i < val.size() && i < dailyTaskVitalityBoxes.size(); ++i) {
    if (!val[i] || !dailyTaskVitalityBoxes[i]) continue;
    // Only these two fields change; the cached box keeps its items and vitality.
    dailyTaskVitalityBoxes[i]->boxId = val[i]->boxId;
    dailyTaskVitalityBoxes[i]->status = val[i]->status;
  }
  // Boxes the cached list does not hold yet are taken over as copies.
  for (size_t i = dailyTaskVitalityBoxes.size(); i < val.size(); ++i)
    dailyTaskVitalityBoxes.push_back(val[i] ? record_copy::CopyOf(val[i])
                                            : std::make_shared<NimblyDailyTaskVitalityBox>());
}

namespace records {
NIMBLY_RECORD_UNIT(MailTasksRecords);
}  // namespace records
