/*
 * Implements the activity records and the searches the hub runs on them. The lookups and the
 * claimable tests share one linear scan, which skips null entries and stops at the first match. A
 * lookup hands back the stored shared pointer, so a change made through the result shows in the
 * list as well. The tests run the same scan and only ask whether it found something.
 */
#include "records/Activities.h"

#include "platform/proto/RecordDefinitions.h"

namespace {

// Tests the pointer before calling `pred`, so predicates may dereference freely. An empty list, or
// one without a match, gives a null pointer, which callers must check.
template <class List, class Pred>
auto FirstWhere(const List& list, Pred pred) -> typename List::value_type {
  for (const auto& e : list)
    if (e && pred(*e)) return e;
  return nullptr;
}

// Works for a list of any record type with an `activityID` member; ids are unique only within the
// caller's chosen list.
template <class List>
auto ById(const List& list, int32_t activityId) {
  return FirstWhere(list, [activityId](const auto& e) { return e.activityID == activityId; });
}

template <class List>
auto ByName(const List& list, const std::string& name) {
  return FirstWhere(list, [&name](const auto& e) { return e.name == name; });
}

}  // namespace

std::shared_ptr<LeftSingledata> LeftData::FindLeftSingledataId(int32_t activityId) const {
  return ById(leftsingledata, activityId);
}

// Uniqueness is not checked: with types 9, 14, 14 a search for 14 returns the second entry.
std::shared_ptr<LeftSingledata> LeftData::FindLeftSingledataType(int32_t activityType) const {
  return FirstWhere(leftsingledata, [activityType](const auto& e) { return e.activityType == activityType; });
}

// Reads the client's own flag, so a freshly decoded list answers false until the hub has set it.
bool LeftData::IsGet() const {
  return FirstWhere(leftsingledata, [](const auto& e) { return e.IsGet; }) != nullptr;
}

std::shared_ptr<FirstSingleActivity> FirstActivity::FindFirstSingleActivity(int32_t giftID) const {
  return FirstWhere(firstsinglelist, [giftID](const auto& e) { return e.giftID == giftID; });
}

// Here `IsGet()` is computed by the target itself, unlike the stored flag in LeftData.
bool FirstActivity::IsGet() const {
  return FirstWhere(firstsinglelist, [](const auto& e) { return e.IsGet(); }) != nullptr;
}

std::shared_ptr<ThirdSingleActivity> ThirdActivity::FindThirdSingleActivity(int32_t giftID) const {
  return FirstWhere(thirdsinglelist, [giftID](const auto& e) { return e.giftID == giftID; });
}

bool ThirdActivity::IsGet() const {
  return FirstWhere(thirdsinglelist, [](const auto& e) { return e.isCan; }) != nullptr;
}

std::shared_ptr<FourthSingleActivity> FourthActivity::FindFourthSingleActivity(int32_t giftID) const {
  return FirstWhere(fourthsinglelist, [giftID](const auto& e) { return e.giftID == giftID; });
}

// `isBuy` means the entry can still be bought, not that it was bought.
bool FourthActivity::IsBuy() const {
  return FirstWhere(fourthsinglelist, [](const auto& e) { return e.isBuy; }) != nullptr;
}

// With tasks (3, 1) and (3, 2), asking for (3, 2) passes over the first because its step differs.
std::shared_ptr<FifthSingleActivity> FifthActivity::FindFifthSingleActivity(int32_t giftID, int32_t subGift) const {
  return FirstWhere(fifthSinglelist,
                    [giftID, subGift](const auto& e) { return e.taskType == giftID && e.subTaskType == subGift; });
}

std::shared_ptr<FirstActivity> RightData::FindFirstActivity(int32_t activityId) const {
  return ById(firstactivitylist, activityId);
}
std::shared_ptr<SecondActivity> RightData::FindSecondActivity(int32_t activityId) const {
  return ById(secondactivitylist, activityId);
}
std::shared_ptr<ThirdActivity> RightData::FindThirdActivity(int32_t activityId) const {
  return ById(thirdactivitylist, activityId);
}
std::shared_ptr<FourthActivity> RightData::FindFourthActivity(int32_t activityId) const {
  return ById(fourthactivitylist, activityId);
}
std::shared_ptr<FifthActivity> RightData::FindFifthActivity(int32_t activityId) const {
  return ById(fifthSingleActivity, activityId);
}
std::shared_ptr<DuiHuanHorse> RightData::FindHorse(const std::string& name) const { return ByName(horses, name); }
// Searches the forage list only; a horse of the same name is not found here.
std::shared_ptr<DuiHuanHorse> RightData::FindFood(const std::string& name) const {
  return ByName(horsesFood, name);
}

// FirstSingleActivity and ThirdSingleActivity are not listed because they belong to
// records/GiftRequests.h.
NIMBLY_RECORD_IMPL(firstJiaNianHuaReq);
NIMBLY_RECORD_IMPL(LeftSingledata);
NIMBLY_RECORD_IMPL(LeftData);
NIMBLY_RECORD_IMPL(RightData);
NIMBLY_RECORD_IMPL(TotalDataResp);
NIMBLY_RECORD_IMPL(SigleActivityReq);
NIMBLY_RECORD_IMPL(SigleActivityResp);
NIMBLY_RECORD_IMPL(FirstActivity);
NIMBLY_RECORD_IMPL(SecondSingleActivity);
NIMBLY_RECORD_IMPL(SecondActivity);
NIMBLY_RECORD_IMPL(ThirdActivity);
NIMBLY_RECORD_IMPL(FourthSingleActivity);
NIMBLY_RECORD_IMPL(FourthActivity);
NIMBLY_RECORD_IMPL(FifthSingleActivity);
NIMBLY_RECORD_IMPL(FifthActivity);
NIMBLY_RECORD_IMPL(SixthActivity);
NIMBLY_RECORD_IMPL(DuiHuanHorse);
NIMBLY_RECORD_IMPL(rightActivityClickReq);
NIMBLY_RECORD_IMPL(GetHuoDongTaskGiftReq);
NIMBLY_RECORD_IMPL(DuiHuanGift);
NIMBLY_RECORD_IMPL(DuiHuanGiftResp);
NIMBLY_RECORD_IMPL(QiangGouGift);
NIMBLY_RECORD_IMPL(QiangGouGiftResp);

namespace records {
NIMBLY_RECORD_UNIT(ActivitiesRecords);
}  // namespace records
