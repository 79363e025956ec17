#pragma once
// The activity hub's records: the activity list of "getActivityList" (the running activities on the
// left, the data of each activity by kind on the right), the script panels' data request
// "getSigleActivity", and the claim requests of the hub's panels. Members without a field number
// (`IsGet`, `isSlider`) are the client's own: never on the wire, and back at their initial values in
// every decoded record until the hub and the panels set them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/GiftRequests.h"  // the rows FirstSingleActivity and ThirdSingleActivity
#include "records/SessionCore.h"   // NimblyRewardItem, NimblyPlayerBaseInfo

// The request of "getActivityList"; every sender writes `timesup` false (and it is on the wire).
struct firstJiaNianHuaReq : plat::proto::Record {
  NIMBLY_RECORD(firstJiaNianHuaReq);
  bool timesup = false;
  static constexpr auto kFields = Fields(PBF(1, timesup));
};

// One running activity of the hub's list.
struct LeftSingledata : plat::proto::Record {
  NIMBLY_RECORD(LeftSingledata);
  std::string iconName;         // the row's text
  std::string iconBackground;   // the row's background sprite
  std::string activityTitle;    // above the panel and in the rule window
  std::string activityIntro;    // the row's short text
  std::string activityContent;  // above the panel
  int64_t endTime = 0;          // milliseconds left; the hub lowers it once a second
  int32_t activityID = 0;       // the key of its record in the right-hand data
  int32_t activityType = 0;     // selects the activity's panel
  std::string topBackground;    // the texture above the panel
  bool isShowRule = false;
  std::string activityRule;
  int32_t paixu = 0;       // order number; the list keeps the order received
  bool isNotShow = false;  // left out of the list (still counts for the red dot)
  bool IsGet = false;      // has a claimable entry (set by the hub)
  static constexpr auto kFields =
      Fields(PBF(1, iconName), PBF(2, iconBackground), PBF(3, activityTitle), PBF(4, activityIntro),
             PBF(5, activityContent), PBF(6, endTime), PBF(7, activityID), PBF(8, activityType), PBF(9, topBackground),
             PBF(10, isShowRule), PBF(11, activityRule), PBF(12, paixu), PBF(13, isNotShow));
};

// The left-hand list: the running activities.
struct LeftData : plat::proto::Record {
  NIMBLY_RECORD(LeftData);
  std::vector<std::shared_ptr<LeftSingledata>> leftsingledata;
  // The first entry with that id / type, or null.
  std::shared_ptr<LeftSingledata> FindLeftSingledataId(int32_t activityId) const;
  std::shared_ptr<LeftSingledata> FindLeftSingledataType(int32_t activityType) const;
  // Some entry has `IsGet`.
  bool IsGet() const;
  static constexpr auto kFields = Fields(PBF(1, leftsingledata));
};

// One target activity (types 1, 2, 3, 6, 7, 8): its targets with rewards.
struct FirstActivity : plat::proto::Record {
  NIMBLY_RECORD(FirstActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<FirstSingleActivity>> firstsinglelist;
  std::shared_ptr<FirstSingleActivity> FindFirstSingleActivity(int32_t giftID) const;
  // Some target is claimable.
  bool IsGet() const;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, firstsinglelist));
};

// One ranked place of a rank activity.
struct SecondSingleActivity : plat::proto::Record {
  NIMBLY_RECORD(SecondSingleActivity);
  int32_t rank = 0;
  std::string nickName;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  std::optional<std::string> head;  // the head icon's item name; none: no head
  std::shared_ptr<NimblyPlayerBaseInfo> playerBaseInfo;
  bool isSlider = true;
  static constexpr auto kFields = Fields(PBF(1, rank), PBF(2, nickName), PBF(3, rewardItemList), PBF(4, head),
                                         PBF(5, playerBaseInfo));
};

// One rank activity (types 9, 10, 20, 21).
struct SecondActivity : plat::proto::Record {
  NIMBLY_RECORD(SecondActivity);
  int32_t activityID = 0;
  std::string consume;  // the player's own amount as text
  std::vector<std::shared_ptr<SecondSingleActivity>> secondsinglelist;
  int64_t myRank = 0;  // below 1: not ranked
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, consume), PBF(3, secondsinglelist), PBF(4, myRank));
};

// One exchange activity (types 11, 13). CopyFrom copies the entries in place when both hold the
// same number of them, else refills the list with fresh copies.
struct ThirdActivity : plat::proto::Record {
  NIMBLY_RECORD(ThirdActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<ThirdSingleActivity>> thirdsinglelist;
  std::shared_ptr<ThirdSingleActivity> FindThirdSingleActivity(int32_t giftID) const;
  // Some entry may be exchanged now.
  bool IsGet() const;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, thirdsinglelist, EachOrRefill));
};

// One entry of a sale activity.
struct FourthSingleActivity : plat::proto::Record {
  NIMBLY_RECORD(FourthSingleActivity);
  std::string yuanjia;  // list-price text
  std::string xianjia;  // sale-price text
  std::string cishu;    // the player's purchase-limit text
  std::string quanfu;   // the server-wide limit text; empty when none
  int32_t giftID = 0;
  int32_t yuanbao = 0;  // the price in gold
  bool isBuy = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  bool isSlider = true;
  static constexpr auto kFields = Fields(PBF(1, yuanjia), PBF(2, xianjia), PBF(3, cishu), PBF(4, quanfu), PBF(5, giftID),
                                         PBF(6, yuanbao), PBF(7, isBuy), PBF(8, rewardItemList));
};

// One sale activity (types 14 to 17).
struct FourthActivity : plat::proto::Record {
  NIMBLY_RECORD(FourthActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<FourthSingleActivity>> fourthsinglelist;
  std::shared_ptr<FourthSingleActivity> FindFourthSingleActivity(int32_t giftID) const;
  // Some entry may be bought now.
  bool IsBuy() const;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, fourthsinglelist));
};

// One task of a task activity.
struct FifthSingleActivity : plat::proto::Record {
  NIMBLY_RECORD(FifthSingleActivity);
  std::string activityTarget;  // {0} of the row title
  int32_t havaCount = 0;       // {1}
  int32_t needCount = 0;       // {2}
  int32_t ReceivedStatus = 0;  // 0, 1 claimable, 2 claimed
  int32_t taskType = 0;        // row key of "act_target_task"; the claim's `giftID`
  int32_t subTaskType = 0;     // the claim's `subTaskId`
  std::vector<std::shared_ptr<NimblyRewardItem>> rewarItemList;
  bool IsGet() const { return ReceivedStatus == 1; }
  static constexpr auto kFields = Fields(PBF(1, activityTarget), PBF(2, havaCount), PBF(3, needCount),
                                         PBF(4, ReceivedStatus), PBF(5, taskType), PBF(6, subTaskType),
                                         PBF(7, rewarItemList));
};

// One task activity (types 18, 19).
struct FifthActivity : plat::proto::Record {
  NIMBLY_RECORD(FifthActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<FifthSingleActivity>> fifthSinglelist;
  // The task of that kind and step (both must match).
  std::shared_ptr<FifthSingleActivity> FindFifthSingleActivity(int32_t giftID, int32_t subGift) const;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, fifthSinglelist));
};

// One bulletin activity (type 22).
struct SixthActivity : plat::proto::Record {
  NIMBLY_RECORD(SixthActivity);
  int32_t activityID = 0;
  std::string activityDescption;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, activityDescption));
};

// A counted horse or forage item of the exchange activities.
struct DuiHuanHorse : plat::proto::Record {
  NIMBLY_RECORD(DuiHuanHorse);
  std::string name;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, count));
};

// The right-hand data: every activity's record, by kind.
struct RightData : plat::proto::Record {
  NIMBLY_RECORD(RightData);
  std::vector<std::shared_ptr<FirstActivity>> firstactivitylist;
  std::vector<std::shared_ptr<SecondActivity>> secondactivitylist;
  std::vector<std::shared_ptr<ThirdActivity>> thirdactivitylist;
  std::vector<std::shared_ptr<FourthActivity>> fourthactivitylist;
  std::vector<std::shared_ptr<DuiHuanHorse>> horses;
  std::vector<std::shared_ptr<DuiHuanHorse>> horsesFood;
  std::vector<std::shared_ptr<FifthActivity>> fifthSingleActivity;
  std::vector<std::shared_ptr<SixthActivity>> sixthActivity;
  // The record of that activity id in its kind's list (the first match), or null.
  std::shared_ptr<FirstActivity> FindFirstActivity(int32_t activityId) const;
  std::shared_ptr<SecondActivity> FindSecondActivity(int32_t activityId) const;
  std::shared_ptr<ThirdActivity> FindThirdActivity(int32_t activityId) const;
  std::shared_ptr<FourthActivity> FindFourthActivity(int32_t activityId) const;
  std::shared_ptr<FifthActivity> FindFifthActivity(int32_t activityId) const;
  // The counted horse / forage of exactly that name, or null.
  std::shared_ptr<DuiHuanHorse> FindHorse(const std::string& name) const;
  std::shared_ptr<DuiHuanHorse> FindFood(const std::string& name) const;
  static constexpr auto kFields =
      Fields(PBF(1, firstactivitylist), PBF(2, secondactivitylist), PBF(3, thirdactivitylist),
             PBF(4, fourthactivitylist), PBF(5, horses), PBF(6, horsesFood), PBF(7, fifthSingleActivity),
             PBF(8, sixthActivity));
};

// The reply of "getActivityList".
struct TotalDataResp : plat::proto::Record {
  NIMBLY_RECORD(TotalDataResp);
  std::shared_ptr<LeftData> leftdata;
  std::shared_ptr<RightData> rightdata;
  static constexpr auto kFields = Fields(PBF(1, leftdata), PBF(2, rightdata));
};

// The request of "getSigleActivity": the data of one activity type for its script panel.
struct SigleActivityReq : plat::proto::Record {
  NIMBLY_RECORD(SigleActivityReq);
  int32_t type = 0;
  static constexpr auto kFields = Fields(PBF(1, type));
};

// The reply of "getSigleActivity": the activity's data record, encoded and then Base64-encoded;
// only the panel's script decodes it.
struct SigleActivityResp : plat::proto::Record {
  NIMBLY_RECORD(SigleActivityResp);
  int32_t type = 0;
  std::string datas;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, datas));
};

// The claim or purchase of one entry of a target, exchange or sale activity.
struct rightActivityClickReq : plat::proto::Record {
  NIMBLY_RECORD(rightActivityClickReq);
  int32_t activityID = 0;
  int32_t giftID = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, giftID));
};

// The claim of one task of a task activity ("GetDailyTaskGift").
struct GetHuoDongTaskGiftReq : plat::proto::Record {
  NIMBLY_RECORD(GetHuoDongTaskGiftReq);
  int32_t activityID = 0;
  int32_t giftID = 0;        // the task's `taskType`
  int32_t subTaskId = 0;     // the task's `subTaskType`
  int32_t receivedType = 0;  // 2 for an activity of type 19, 1 for type 18
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, giftID), PBF(3, subTaskId), PBF(4, receivedType));
};

// The new state of an exchange entry after a claim.
struct DuiHuanGift : plat::proto::Record {
  NIMBLY_RECORD(DuiHuanGift);
  int32_t id = 0;         // the entry's giftID
  std::string itemWord;   // the row's new text
  bool status = false;    // its new isCan
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, itemWord), PBF(3, status), PBF(4, rewardItemList));
};

// The reply of the two exchange claims; the horse and forage lists are the player's complete ones.
struct DuiHuanGiftResp : plat::proto::Record {
  NIMBLY_RECORD(DuiHuanGiftResp);
  bool success = false;
  std::shared_ptr<DuiHuanGift> gift;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<DuiHuanHorse>> horses;
  std::vector<std::shared_ptr<DuiHuanHorse>> horsesFood;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, gift), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, horses), PBF(7, horsesFood));
};

// The new state of a sale entry after a purchase.
struct QiangGouGift : plat::proto::Record {
  NIMBLY_RECORD(QiangGouGift);
  int32_t id = 0;          // the entry's giftID
  std::string cishuWord;   // its new purchase-limit text
  std::string quanfuWord;  // its new server-wide text
  bool status = false;     // its new isBuy
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, cishuWord), PBF(3, quanfuWord), PBF(4, status), PBF(5, rewardItemList));
};

// The reply of the four sale purchases.
struct QiangGouGiftResp : plat::proto::Record {
  NIMBLY_RECORD(QiangGouGiftResp);
  bool success = false;
  std::shared_ptr<QiangGouGift> gift;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, gift), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

