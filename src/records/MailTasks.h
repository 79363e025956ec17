#pragma once
// Mail, sign-in, daily tasks and their vitality boxes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyPlayerMailDetail;
struct NimblyAttachement;
struct SignReward;
struct TotalSignReward;
struct NimblyRewardItem;
struct NimblyPlayerInfo;
struct WuJiangBase;
struct NimblyPackageItemInfo;
struct NimblyDailyTaskVitalityBox;
struct NimblyTaskContent;
struct NimblyPlayerMailInfo;
struct SignInitResp;
struct SignResp;
struct NimblyInitTaskVitalityBox;

// One task.
struct NimblyTaskContent : plat::proto::Record {
  NIMBLY_RECORD(NimblyTaskContent);
  struct NimblyReward;
  std::string taskId;  // key of the task's row in table "DailyTask"
  int32_t taskType = 0;  // ETaskType: 0 OneTask, 1 RENWU (daily task), 2 ZHUXIAN (main-line task), 3 Multi
  int32_t totalTime = 0;  // the count the task needs
  int32_t curTime = 0;  // the count reached; the task is finished when curTime >= totalTime
  bool clickReward = false;  // the reward has been claimed
  std::vector<std::shared_ptr<NimblyTaskContent::NimblyReward>> rewards;  // the task's rewards
  std::optional<int32_t> activityPower;  // vitality points that claiming the task adds
  static constexpr auto kFields = Fields(
      PBF(1, taskId), PBF(2, taskType), PBF(3, totalTime), PBF(4, curTime), PBF(5, clickReward),
      PBF(6, rewards, EachOrRefill), PBF(7, activityPower));
};

// One reward of a task.
struct NimblyTaskContent::NimblyReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyReward);
  std::string id;  // the item key
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, count));
};

// The mailbox.
struct NimblyPlayerMailInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerMailInfo);
  int32_t dayTime = 0;  // ms, carried
  std::vector<std::shared_ptr<NimblyPlayerMailDetail>> mails;
  static constexpr auto kFields = Fields(PBF(1, dayTime), PBF(2, mails, EachOrRefill));
};

// One mail.
struct NimblyPlayerMailDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerMailDetail);
  static constexpr int32_t Status_New = 0;
  static constexpr int32_t Status_Read = 1;
  static constexpr int32_t Status_Rewarded = 2;
  static constexpr int32_t Status_DontShow = 3;
  static constexpr int32_t MailCond_None = 0;
  static constexpr int32_t MailCond_PlayerLevel = 1;
  static constexpr int32_t MailCond_VipLevel = 2;
  int64_t id = 0;  // mail id; a mail is identified by id together with isPersonal
  int32_t mailType = 0;  // 1 notice, 2 reward
  int32_t subType = 0;  // carried only
  bool isPersonal = false;  // personal mail (true) or system mail (false)
  int32_t status = 0;  // Status_New, Status_Read, Status_Rewarded or Status_DontShow
  int32_t condType = 0;  // MailCond_None, MailCond_PlayerLevel or MailCond_VipLevel
  int32_t condValue = 0;  // level or VIP level that the condition needs
  std::string title;  // title
  std::string abs;  // abstract shown in the list; may be empty
  std::string content;  // full text
  std::string sender;  // sender's name as displayed
  std::vector<std::shared_ptr<NimblyAttachement>> attachements;  // attached items, in display order
  std::string sendTime;  // send time, shown as the server formats it
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, mailType), PBF(3, subType), PBF(4, isPersonal), PBF(5, status), PBF(6, condType),
      PBF(7, condValue), PBF(8, title), PBF(9, abs), PBF(10, content), PBF(11, sender),
      PBF(12, attachements, EachOrRefill), PBF(13, sendTime));
};

// One attached item of a mail.
struct NimblyAttachement : plat::proto::Record {
  NIMBLY_RECORD(NimblyAttachement);
  std::string ItemId;
  int32_t ItemNum = 0;
  static constexpr auto kFields = Fields(PBF(1, ItemId), PBF(2, ItemNum));
};

// The month's sign-in state.
struct SignInitResp : plat::proto::Record {
  NIMBLY_RECORD(SignInitResp);
  int32_t monthSignTotal = 0;  // days signed this month
  int32_t month = 0;  // the month shown in the title
  std::vector<std::shared_ptr<SignReward>> signRewards;  // the month's entries, in display order
  std::shared_ptr<TotalSignReward> totalSignReward;  // the cumulative reward
  static constexpr auto kFields = Fields(
      PBF(1, monthSignTotal), PBF(2, month), PBF(3, signRewards, Refill), PBF(4, totalSignReward, Into));

  // Today's entry: the first whose day is monthSignTotal, plus one when some entry can be signed now;
  // null when there is none.
  std::shared_ptr<SignReward> TodaySignReward() const;
};

// One day's sign-in entry.
struct SignReward : plat::proto::Record {
  NIMBLY_RECORD(SignReward);
  SignReward();
  int32_t day = 0;  // the day number, sent when signing
  int32_t vipLevel = 0;  // from this VIP level on the reward is doubled; 0 for none
  int32_t signStatus = 0;  // ESignStatus: 0 CANNOT_SIGN, 1 CAN_SIGN, 2 SIGNED
  std::shared_ptr<NimblyRewardItem> rewardItem;  // the reward (item key and count)
  static constexpr auto kFields = Fields(PBF(1, day), PBF(2, vipLevel), PBF(3, signStatus), PBF(4, rewardItem, Into));
};

// The cumulative sign-in reward.
struct TotalSignReward : plat::proto::Record {
  NIMBLY_RECORD(TotalSignReward);
  int32_t currentDay = 0;  // days counted so far
  int32_t needDay = 0;  // days needed
  int32_t status = 0;  // 1: claimable; any other value: not claimable
  std::vector<std::shared_ptr<NimblyRewardItem>> rewarItemList;  // the rewards (the field name is spelled so)
  static constexpr auto kFields = Fields(
      PBF(1, currentDay), PBF(2, needDay), PBF(3, status), PBF(4, rewarItemList));
};

// The reply of a day's sign-in.
struct SignResp : plat::proto::Record {
  NIMBLY_RECORD(SignResp);
  bool success = false;
  int32_t signStatus = 0;
  int32_t monthSignTotal = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<WuJiangBase> info;
  std::shared_ptr<NimblyPackageItemInfo> packageItem;
  std::shared_ptr<TotalSignReward> totalSignReward;
  static constexpr auto kFields = Fields(
      PBF(1, success), PBF(2, signStatus), PBF(3, monthSignTotal), PBF(4, playerInfo), PBF(5, info),
      PBF(6, packageItem), PBF(7, totalSignReward));
};

// The daily-task vitality boxes.
struct NimblyInitTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitTaskVitalityBox);
  std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>> dailyTaskVitalityBoxes;
  int32_t curVitality = 0;
  static constexpr auto kFields = Fields(PBF(1, dailyTaskVitalityBoxes, Refill), PBF(2, curVitality));

  // Adds the given task's vitality points (activityPower).
  void UpdateVitality(const NimblyTaskContent& val);
  // Copies boxId and status of each given box onto the box at the same index; given boxes past the
  // end of the cached list are appended as copies.
  void UpdatedailyTaskVitalityBoxes(const std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>>& val);
};

// One vitality box.
struct NimblyDailyTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyDailyTaskVitalityBox);
  std::string boxId;  // the box's id, sent when it is claimed
  int32_t status = 0;  // EDailyTaskBoxType: 1 CAN_RECEIVE (threshold reached, not claimed)
  std::vector<std::shared_ptr<NimblyRewardItem>> items;  // the box's rewards
  int32_t vitality = 0;  // the vitality the box needs
  static constexpr auto kFields = Fields(PBF(1, boxId), PBF(2, status), PBF(3, items, Refill), PBF(4, vitality));
};

// "SendLegionMail": a legion's chief or sub-chief writes to every member (one mail a day).
struct NimblySendMailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySendMailReq);
  std::string sender;   // the sender's name
  std::string title;
  std::string abs;      // the abstract
  std::string content;  // the text after the word filter
  int32_t armyId = 0;   // the legion
  static constexpr auto kFields = Fields(PBF(1, sender), PBF(2, title), PBF(3, abs), PBF(4, content), PBF(5, armyId));
};
struct NimblySendMailResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySendMailResp);
  int32_t status = 0;        // NimblySendMailStatus
  bool hasSendMail = false;  // the legion has used its mail for now
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, hasSendMail));
};
struct NimblySendMailStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_NoAuth = 1;   // the sender may not send legion mail
  static constexpr int32_t status_NoArmy = 2;   // no such legion
  static constexpr int32_t status_hasSend = 3;  // already sent
};
