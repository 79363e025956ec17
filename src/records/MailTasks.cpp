#include "records/MailTasks.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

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

void NimblyTaskContent::CopyFrom(const NimblyTaskContent& sou) {
  if (this == &sou) return;
  taskId = sou.taskId;
  taskType = sou.taskType;
  totalTime = sou.totalTime;
  curTime = sou.curTime;
  clickReward = sou.clickReward;
  record_copy::EachOrRefill(rewards, sou.rewards);
  activityPower = sou.activityPower;
}

void NimblyTaskContent::NimblyReward::CopyFrom(const NimblyReward& sou) {
  if (this == &sou) return;
  id = sou.id;
  count = sou.count;
}

void NimblyPlayerMailInfo::CopyFrom(const NimblyPlayerMailInfo& sou) {
  if (this == &sou) return;
  dayTime = sou.dayTime;
  record_copy::EachOrRefill(mails, sou.mails);
}

void NimblyPlayerMailDetail::CopyFrom(const NimblyPlayerMailDetail& sou) {
  if (this == &sou) return;
  id = sou.id;
  mailType = sou.mailType;
  subType = sou.subType;
  isPersonal = sou.isPersonal;
  status = sou.status;
  condType = sou.condType;
  condValue = sou.condValue;
  title = sou.title;
  abs = sou.abs;
  content = sou.content;
  sender = sou.sender;
  record_copy::EachOrRefill(attachements, sou.attachements);
  sendTime = sou.sendTime;
}

void NimblyAttachement::CopyFrom(const NimblyAttachement& sou) {
  if (this == &sou) return;
  ItemId = sou.ItemId;
  ItemNum = sou.ItemNum;
}

void SignInitResp::CopyFrom(const SignInitResp& sou) {
  if (this == &sou) return;
  monthSignTotal = sou.monthSignTotal;
  month = sou.month;
  record_copy::Refill(signRewards, sou.signRewards);
  record_copy::Into(totalSignReward, sou.totalSignReward);
}

std::shared_ptr<SignReward> SignInitResp::TodaySignReward() const {
  int32_t open = 0;
  for (const auto& r : signRewards)
    if (r && r->signStatus == 1) open = 1;
  for (const auto& r : signRewards)
    if (r && r->day == monthSignTotal + open) return r;
  return nullptr;
}

SignReward::SignReward()
    : rewardItem(std::make_shared<NimblyRewardItem>()) {}

void SignReward::CopyFrom(const SignReward& sou) {
  if (this == &sou) return;
  day = sou.day;
  vipLevel = sou.vipLevel;
  signStatus = sou.signStatus;
  record_copy::Into(rewardItem, sou.rewardItem);
}

void TotalSignReward::CopyFrom(const TotalSignReward& sou) {
  if (this == &sou) return;
  currentDay = sou.currentDay;
  needDay = sou.needDay;
  status = sou.status;
  rewarItemList = sou.rewarItemList;
}

void NimblyInitTaskVitalityBox::CopyFrom(const NimblyInitTaskVitalityBox& sou) {
  if (this == &sou) return;
  record_copy::Refill(dailyTaskVitalityBoxes, sou.dailyTaskVitalityBoxes);
  curVitality = sou.curVitality;
}

void NimblyInitTaskVitalityBox::UpdateVitality(const NimblyTaskContent& val) { curVitality += val.activityPower.value_or(0); }

void NimblyInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes(const std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>>& val) {
  for (size_t i = 0; i < val.size() && i < dailyTaskVitalityBoxes.size(); ++i) {
    if (!val[i] || !dailyTaskVitalityBoxes[i]) continue;
    dailyTaskVitalityBoxes[i]->boxId = val[i]->boxId;
    dailyTaskVitalityBoxes[i]->status = val[i]->status;
  }
}

void NimblyDailyTaskVitalityBox::CopyFrom(const NimblyDailyTaskVitalityBox& sou) {
  if (this == &sou) return;
  boxId = sou.boxId;
  status = sou.status;
  record_copy::Refill(items, sou.items);
  vitality = sou.vitality;
}
