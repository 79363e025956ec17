#pragma once
// The reply envelope of every queued game command and its side records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

struct NimblyTaskContent;
struct ActiveConditionGiftResp;
struct CountryWarTask;
struct NimblyConditionGiftResp;
struct NimblyConditionGiftTab;
struct NimblyRewardItem;

// The envelope of a queued command's reply: the typed result and the side data merged into the caches.
template <class T>
struct NimblyObjPackage : plat::proto::Record {
  NIMBLY_TEMPLATE_RECORD(NimblyObjPackage);
  std::shared_ptr<T> obj;  // the command's own reply record
  std::vector<std::shared_ptr<NimblyTaskContent>> taskContents;  // the current task contents, when finishTask is set
  bool finishTask = false;  // the task contents changed with this command
  std::shared_ptr<ActiveConditionGiftResp> activeConditionInfo;  // newly activated condition gifts
  float teamFightSum = 0;  // the player's team fight value after the command
  std::shared_ptr<CountryWarTask> countryTask;  // the country-task state
  static constexpr auto kFields = Fields(
      PBF(1, obj), PBF(2, taskContents), PBF(3, finishTask), PBF(4, activeConditionInfo), PBF(5, teamFightSum),
      PBF(6, countryTask));
};

// Condition gifts that a command has just activated.
struct ActiveConditionGiftResp : plat::proto::Record {
  NIMBLY_RECORD(ActiveConditionGiftResp);
  bool hasNewConditionGift = false;
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> conditionGiftResps;
  static constexpr auto kFields = Fields(PBF(1, hasNewConditionGift), PBF(2, conditionGiftResps));
};

// The country-task state carried by the envelope.
struct CountryWarTask : plat::proto::Record {
  NIMBLY_RECORD(CountryWarTask);
  bool isActiveUrl = false;  // the state below is valid
  bool isDailyTaskHit = false;
  int32_t countryTaskStatus = 0;
  static constexpr auto kFields = Fields(PBF(1, isActiveUrl), PBF(2, isDailyTaskHit), PBF(3, countryTaskStatus));
};

// One condition gift offer (or the tomorrow gift).
struct NimblyConditionGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyConditionGiftResp);
  std::string giftName;  // the offer's name, shown in its list row
  std::string giftID;  // the offer's key in the cache
  int32_t conditionalType = 0;  // kind of condition; carried, not shown
  std::string giftDes;  // carried, not shown
  int64_t leaveTime = 0;  // milliseconds the offer still runs
  std::string textureName;  // picture of the offer, loaded into the window's texture
  std::string fxName;  // carried, not shown
  std::vector<std::shared_ptr<NimblyConditionGiftTab>> conditionGiftTabs;  // the tiers, at most three shown
  bool loginPopup = false;  // tomorrow gift only: pop it up after login
  int64_t delayTime = 0;  // tomorrow gift only: milliseconds until it may be claimed
  bool isConditionGift = false;  // true for a paid offer, false for the tomorrow gift
  static constexpr auto kFields = Fields(
      PBF(1, giftName), PBF(2, giftID), PBF(3, conditionalType), PBF(4, giftDes), PBF(5, leaveTime),
      PBF(6, textureName), PBF(7, fxName), PBF(8, conditionGiftTabs), PBF(9, loginPopup), PBF(10, delayTime),
      PBF(11, isConditionGift));
};

// One tier of a condition gift offer.
struct NimblyConditionGiftTab : plat::proto::Record {
  NIMBLY_RECORD(NimblyConditionGiftTab);
  float price = 0;  // price in real money
  int32_t status = 0;  // 0 not bought, 1 bought and claimable, 2 claimed
  int32_t tradeId = 0;  // the tier's id; the order's productId
  std::string title1;  // the tab's label
  std::string title2;  // carried, not shown
  std::string desc;  // description of the tier
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the bundle (at most three shown)
  std::vector<std::string> fxList;  // effect name per reward cell, same order as rewardItems; empty for none
  std::string itemId;  // pay item key; also the key of the claim
  int32_t worth = 0;  // the bundle's value, shown through "conditionGift_worthDesc"
  std::string detail;  // detail text; the detail panel shows only when it is not empty
  float oriPrice = 0;  // full price
  static constexpr auto kFields = Fields(
      PBF(1, price), PBF(2, status), PBF(3, tradeId), PBF(4, title1), PBF(5, title2), PBF(6, desc),
      PBF(7, rewardItems), PBF(8, fxList), PBF(9, itemId), PBF(10, worth), PBF(11, detail), PBF(12, oriPrice));

  void NimblyUpdateStatus(int32_t newStatus);
};
