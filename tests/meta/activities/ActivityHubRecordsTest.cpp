// The activity hub's records on the wire and their operations: an empty list, the client's own
// flags never taken from the wire, the find operations (both numbers of a task), the request's
// false flag written, and the exchange record's in-place or refilling copy.
#include <gtest/gtest.h>

#include <memory>

#include "platform/proto/Record.h"
#include "records/Activities.h"

namespace {

// Checks the hub's records as plain data, with no window or server behind them. The wire cases
// pass a record through RoundTrip, which encodes it and decodes the bytes into a fresh object, so
// a field that is not written comes back with its initial value; the request case compares the
// encoded bytes themselves. The find and copy cases build their lists in memory and compare
// pointers, which shows exactly which entry was returned, kept or replaced. No state is shared
// between the cases.
template <class T>
std::shared_ptr<T> RoundTrip(const T& r) {
  return plat::proto::Decode<T>(plat::proto::Encode(r));
}

std::shared_ptr<NimblyRewardItem> Reward(const char* name) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = 1;
  return r;
}

TEST(ActivityHubRecords, AnEmptyListAndTheClientsOwnFlagsNeverComeFromTheWire) {
  TotalDataResp empty;
  // The list object is present but holds no entries, so it must come back as an object with an
  // empty list rather than as null, and IsGet() over no entries must be false.
  empty.leftdata = std::make_shared<LeftData>();
  auto back = RoundTrip(empty);
  ASSERT_TRUE(back && back->leftdata);
  EXPECT_TRUE(back->leftdata->leftsingledata.empty());
  EXPECT_FALSE(back->leftdata->IsGet());

  // Flags set on the sender's side arrive at their initial values.
  TotalDataResp r;
  r.leftdata = std::make_shared<LeftData>();
  auto e = std::make_shared<LeftSingledata>();
  e->activityID = 7;
  // Each client flag in this record is set to the opposite of the value expected after decoding.
  // Left at its initial value, a flag would pass the checks whether or not it had been sent.
  e->IsGet = true;
  r.leftdata->leftsingledata.push_back(e);
  r.rightdata = std::make_shared<RightData>();
  auto first = std::make_shared<FirstActivity>();
  auto target = std::make_shared<FirstSingleActivity>();
  target->isSlider = false;
  target->ReceivedStatus = 1;
  first->firstsinglelist.push_back(target);
  r.rightdata->firstactivitylist.push_back(first);
  auto second = std::make_shared<SecondActivity>();
  auto place = std::make_shared<SecondSingleActivity>();
  place->isSlider = false;
  second->secondsinglelist.push_back(place);
  r.rightdata->secondactivitylist.push_back(second);
  auto third = std::make_shared<ThirdActivity>();
  auto x = std::make_shared<ThirdSingleActivity>();
  x->isSlider = false;
  third->thirdsinglelist.push_back(x);
  r.rightdata->thirdactivitylist.push_back(third);
  auto fourth = std::make_shared<FourthActivity>();
  auto sale = std::make_shared<FourthSingleActivity>();
  sale->isSlider = false;
  fourth->fourthsinglelist.push_back(sale);
  r.rightdata->fourthactivitylist.push_back(fourth);
  back = RoundTrip(r);
  ASSERT_TRUE(back && back->rightdata);
  EXPECT_FALSE(back->leftdata->leftsingledata.at(0)->IsGet);
  EXPECT_TRUE(back->rightdata->firstactivitylist.at(0)->firstsinglelist.at(0)->isSlider);
  EXPECT_TRUE(back->rightdata->firstactivitylist.at(0)->IsGet());  // from ReceivedStatus, which is sent
  EXPECT_TRUE(back->rightdata->secondactivitylist.at(0)->secondsinglelist.at(0)->isSlider);
  EXPECT_TRUE(back->rightdata->thirdactivitylist.at(0)->thirdsinglelist.at(0)->isSlider);
  EXPECT_TRUE(back->rightdata->fourthactivitylist.at(0)->fourthsinglelist.at(0)->isSlider);
  // A place without a head stays without one.
  EXPECT_FALSE(back->rightdata->secondactivitylist.at(0)->secondsinglelist.at(0)->head.has_value());
}

TEST(ActivityHubRecords, TheRequestWritesItsFalseFlag) {
  firstJiaNianHuaReq req;
  // 0x08 marks field 1 as a varint and 0x00 is its value. An encoder that leaves out default
  // values would produce no bytes here.
  EXPECT_EQ(plat::proto::Encode(req), (plat::Bytes{0x08, 0x00}));
  rightActivityClickReq claim;
  claim.activityID = 3;
  // The id 3 gives 0x08 0x03; the second field follows as 0x10 0x00 although the test never sets
  // it.
  EXPECT_EQ(plat::proto::Encode(claim), (plat::Bytes{0x08, 0x03, 0x10, 0x00}));
}

TEST(ActivityHubRecords, FindOperationsTakeTheFirstMatchAndTasksNeedBothNumbers) {
  RightData right;
  // The id 5 occurs twice so that the first match, index 0, can be told from the last, index 2.
  for (int32_t id : {5, 6, 5}) {
    auto a = std::make_shared<FirstActivity>();
    a->activityID = id;
    right.firstactivitylist.push_back(a);
  }
  EXPECT_EQ(right.FindFirstActivity(5), right.firstactivitylist[0]);
  EXPECT_EQ(right.FindFirstActivity(9), nullptr);
  EXPECT_EQ(right.FindSecondActivity(5), nullptr);

  FifthActivity tasks;
  // Both tasks have type 4, so a search by type alone would return index 0 for (4, 2) instead of
  // index 1.
  for (int32_t sub : {1, 2}) {
    auto t = std::make_shared<FifthSingleActivity>();
    t->taskType = 4;
    t->subTaskType = sub;
    tasks.fifthSinglelist.push_back(t);
  }
  EXPECT_EQ(tasks.FindFifthSingleActivity(4, 2), tasks.fifthSinglelist[1]);
  EXPECT_EQ(tasks.FindFifthSingleActivity(2, 4), nullptr);
  EXPECT_EQ(tasks.FindFifthSingleActivity(4, 3), nullptr);

  auto horse = std::make_shared<DuiHuanHorse>();
  horse->name = "horse_1";
  right.horses.push_back(horse);
  EXPECT_EQ(right.FindHorse("horse_1"), horse);
  // "horse_1" is a prefix of "horse_10", so this fails if names are compared only in part.
  EXPECT_EQ(right.FindHorse("horse_10"), nullptr);
  EXPECT_EQ(right.FindFood("horse_1"), nullptr);

  LeftData left;
  for (int32_t type : {3, 1, 1}) {
    auto e = std::make_shared<LeftSingledata>();
    e->activityType = type;
    // The size is read before the push, so types 3, 1, 1 get the ids 10, 11, 12. Type 1 then first
    // matches at index 1, and id 12 is found at index 2.
    e->activityID = 10 + static_cast<int32_t>(left.leftsingledata.size());
    left.leftsingledata.push_back(e);
  }
  EXPECT_EQ(left.FindLeftSingledataType(1), left.leftsingledata[1]);
  EXPECT_EQ(left.FindLeftSingledataId(12), left.leftsingledata[2]);
  EXPECT_FALSE(left.IsGet());
  // One lit entry, here the last, is enough to light the whole list.
  left.leftsingledata[2]->IsGet = true;
  EXPECT_TRUE(left.IsGet());
}

TEST(ActivityHubRecords, AnExchangeCopyIsInPlaceForEqualCountsAndRefillsOtherwise) {
  auto entry = [](int32_t gift, bool slider) {
    auto x = std::make_shared<ThirdSingleActivity>();
    x->giftID = gift;
    x->itemWord = "word " + std::to_string(gift);
    x->isCan = gift % 2 == 1;
    x->isSlider = slider;
    x->rewardItemList = {Reward("item_1"), Reward("horse_1")};
    return x;
  };
  ThirdActivity source;
  source.activityID = 8;
  source.thirdsinglelist = {entry(1, false), entry(2, false)};

  struct Case {
    size_t held;
    bool inPlace;
  };
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE(c.held);
    ThirdActivity held;
    // The held entries start out different from the source in each scalar field compared below:
    // gift 10 against 1, "word 10" against "word 1", isCan false against true, and the slider on
    // against off. A field the copy forgets therefore shows up.
    for (size_t i = 0; i < c.held; ++i) held.thirdsinglelist.push_back(entry(10 + static_cast<int32_t>(i), true));
    // Holding this pointer keeps the old entry alive through the copy, so a new entry cannot be
    // given the same address and pass for the old one.
    const auto firstHeld = held.thirdsinglelist.front();
    held.CopyFrom(source);
    EXPECT_EQ(held.activityID, 8);
    ASSERT_EQ(held.thirdsinglelist.size(), 2u);
    EXPECT_EQ(held.thirdsinglelist.front() == firstHeld, c.inPlace);
    for (size_t i = 0; i < 2; ++i) {
      const auto& got = held.thirdsinglelist[i];
      const auto& want = source.thirdsinglelist[i];
      EXPECT_NE(got, want);  // never the source's own entries
      EXPECT_EQ(got->giftID, want->giftID);
      EXPECT_EQ(got->itemWord, want->itemWord);
      EXPECT_EQ(got->isCan, want->isCan);
      EXPECT_FALSE(got->isSlider);
      EXPECT_EQ(got->rewardItemList, want->rewardItemList);  // the reward list by reference
    }
    EXPECT_TRUE(held.IsGet());
    EXPECT_EQ(held.FindThirdSingleActivity(2), held.thirdsinglelist[1]);
  }
}

}  // namespace
