// The gift records as the pay cache merges replies into the records it holds: what a panel holding
// the cached record sees after a merge, by record and list shape.
#include <gtest/gtest.h>

#include <memory>

#include "net/NimblyPayCache.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"

namespace {

// Each call makes a new object, so comparing pointers in the tests below tells whether a reward
// was shared or copied.
std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// Values derive from the id, so a gift can be recognised after a merge: gift 1 has sub-task 71 and
// silver x100, gift 50 has sub-task 120 and silver x5000.
std::shared_ptr<NimblyHuoDongGift> Gift(int32_t id, int32_t status) {
  auto g = std::make_shared<NimblyHuoDongGift>();
  g->id = id;
  g->ReceivedStatus = status;
  g->subTaskId = 70 + id;
  g->rewarItemList = {Reward("silver", 100 * id)};
  return g;
}

// Works for any record with an activity id, an end time and a list of gifts. Gift ids run from 1
// and the end time is always 5000, so a test sets another end time on the reply to see whether the
// merge takes it over.
template <class R>
std::shared_ptr<R> Activity(int32_t gifts, int32_t status) {
  auto r = std::make_shared<R>();
  r->activityID = 9;
  r->endTime = 5000;
  for (int32_t i = 1; i <= gifts; ++i) r->huoDongGifts.push_back(Gift(i, status));
  return r;
}

// A reply as the wire gives it: encoded and decoded again.
template <class R>
std::shared_ptr<R> Wire(const R& r) {
  // EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
  // value. If decoding fails, the test goes on with whatever was filled in.
  auto out = std::make_shared<R>();
  EXPECT_TRUE(plat::proto::DecodeInto(*out, plat::proto::Encode(r)));
  return out;
}

TEST(GiftRecordMerges, ActivityGiftsOfEqualLengthChangeInPlaceOtherLengthsAreFreshCopies) {
  struct Case {
    const char* what;
    int32_t held, reply;
    bool inPlace;
  };
  const Case cases[] = {{"equal", 3, 3, true}, {"longer", 2, 3, false}, {"shorter", 3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyPayCache cache;
    auto held = cache.NimblyUpdatePayGiftResp(Activity<NimblyPayGiftResp>(c.held, 0));
    // Holding the pointer keeps the gift alive even when the merge drops it from the list, so its
    // status can still be read afterwards.
    const auto first = held->huoDongGifts[0];  // what a panel holds
    auto reply = Wire(*Activity<NimblyPayGiftResp>(c.reply, 1));
    reply->endTime = 3000;
    auto merged = cache.NimblyUpdatePayGiftResp(reply);
    EXPECT_EQ(merged, held);
    EXPECT_EQ(merged->endTime, 3000);
    ASSERT_EQ(merged->huoDongGifts.size(), static_cast<size_t>(c.reply));
    // With 3 held and 3 in the reply, the first gift is the same object and its status turns from
    // 0 to 1. With 2 held and 3 in the reply, the list gets new objects and the gift held from
    // before stays at 0, so a panel keeping it would go on showing the old state.
    EXPECT_EQ(merged->huoDongGifts[0] == first, c.inPlace);
    EXPECT_EQ(first->ReceivedStatus, c.inPlace ? 1 : 0);
    // Even in a replaced list the gifts are copies, so the cache never holds the reply's own gift
    // objects here.
    EXPECT_NE(merged->huoDongGifts[0], reply->huoDongGifts[0]);
    EXPECT_EQ(merged->huoDongGifts[0]->ReceivedStatus, 1);
    // A gift copied in place keeps its sub-task and shares the reply's reward list.
    if (c.inPlace) {
      EXPECT_EQ(first->subTaskId, 71);
      EXPECT_EQ(first->rewarItemList[0], reply->huoDongGifts[0]->rewarItemList[0]);
    }
  }
}

TEST(GiftRecordMerges, TheSpendGoldRecordKeepsItsTimesAndThePayDayTotalGiftItsIdentity) {
  NimblyPayCache cache;
  auto spend = cache.NimblyUpdateSpendGoldGiftResp(Activity<NimblySpendGoldGiftResp>(2, 0));
  // Changed directly on the record the cache handed out, so that the held text differs from the
  // reply's and the merge has to choose between them.
  spend->startTimeString = "held";
  auto spendReply = Activity<NimblySpendGoldGiftResp>(2, 1);
  spendReply->endTime = 1;
  spendReply->startTimeString = "reply";
  spendReply->timesup = true;
  cache.NimblyUpdateSpendGoldGiftResp(spendReply);
  // The end time stays 5000 although the reply says 1, while timesup and the gift statuses are
  // taken from the reply.
  EXPECT_EQ(spend->endTime, 5000);
  EXPECT_EQ(spend->startTimeString, "held");
  EXPECT_TRUE(spend->timesup);
  EXPECT_EQ(spend->huoDongGifts[1]->ReceivedStatus, 1);

  auto held = Activity<NimblyPayDayGiftResp>(1, 0);
  held->totalGift = Gift(50, 0);
  auto payDay = cache.NimblyUpdatePayDayGiftResp(held);
  const auto total = payDay->totalGift;
  auto reply = Activity<NimblyPayDayGiftResp>(1, 0);
  reply->totalGift = Gift(50, 2);
  cache.NimblyUpdatePayDayGiftResp(Wire(*reply));
  // The merge writes status 2 into the total gift already held, so a panel with a pointer to it
  // sees the change without fetching the gift again.
  EXPECT_EQ(payDay->totalGift, total);
  EXPECT_EQ(total->ReceivedStatus, 2);
  // A reply without a total gift leaves the held one.
  cache.NimblyUpdatePayDayGiftResp(Activity<NimblyPayDayGiftResp>(1, 0));
  EXPECT_EQ(payDay->totalGift, total);
}

TEST(GiftRecordMerges, VipOffersChangeInPlaceOnlyForEqualCounts) {
  // Builds n offers with VIP levels 1 to n, all of one status; rewards decides whether they carry
  // any, to imitate a reply that leaves them out.
  auto offers = [](int32_t n, int32_t status, bool rewards) {
    auto r = std::make_shared<NimblyVIPLevelGiftResp>();
    for (int32_t v = 1; v <= n; ++v) {
      auto o = std::make_shared<NimblyVIPLevelGiftItem>();
      o->vipLevel = v;
      o->status = status;
      if (rewards) o->rewardItems = {Reward("soul_liubei", v)};
      r->items.push_back(o);
    }
    return r;
  };
  NimblyPayCache cache;
  auto held = cache.NimblyUpdateVIPLevelGiftResp(offers(3, 0, true));
  const auto first = held->items[0];
  const auto rewards = first->rewardItems;
  // Equal counts: in place; a reply offer without rewards keeps the held rewards.
  cache.NimblyUpdateVIPLevelGiftResp(offers(3, 1, false));
  EXPECT_EQ(held->items[0], first);
  EXPECT_EQ(first->status, 1);
  // The vectors compare their pointers, so this proves that the same reward objects are still in
  // place, not just equal ones.
  EXPECT_EQ(first->rewardItems, rewards);
  // Another count: the reply's offers themselves.
  auto reply = offers(4, 2, true);
  cache.NimblyUpdateVIPLevelGiftResp(reply);
  // Going from 3 offers to 4 puts the reply's own objects into the held list, unlike activity
  // gifts, which are copied. The old first offer is out of the list and keeps status 1.
  EXPECT_EQ(held->items, reply->items);
  EXPECT_EQ(first->status, 1);
}

TEST(GiftRecordMerges, MonthCardWelfareRowsAreFreshOnEveryMergeSoTheirRewardsNeverPileUp) {
  // The welfare row's own copy appends rewards; the month card only ever copies into fresh rows.
  auto card = [](int32_t status) {
    auto c = std::make_shared<NimblyMonthCardResp>();
    c->remainDays = 10;
    auto row = std::make_shared<NimblyWelfareItem>();
    row->status = status;
    row->items = {Reward("gold", 10), Reward("silver", 20)};
    c->items = {row};
    c->rewardItemList = {Reward("gold", 100)};
    return c;
  };
  NimblyPayCache cache;
  auto held = cache.NimblyUpdateMonthCard(card(0));
  // Repeated merges would expose any appending: a row that was copied into again would hold 4
  // rewards and then 6, where 2 are expected each time.
  for (int32_t status : {1, 2, 1}) {
    SCOPED_TRACE(status);
    auto reply = card(status);
    cache.NimblyUpdateMonthCard(reply);
    ASSERT_EQ(held->items.size(), 1u);
    EXPECT_EQ(held->items[0]->status, status);
    EXPECT_EQ(held->items[0]->items.size(), 2u);
    // Both the row and the card's daily reward are copies, so a later change to the reply's
    // objects does not reach the cache.
    EXPECT_NE(held->items[0], reply->items[0]);
    EXPECT_NE(held->rewardItemList[0], reply->rewardItemList[0]);
  }
}

TEST(GiftRecordMerges, TheVipGiftAndTheGrowthFundShareTheReplysElements) {
  NimblyPayCache cache;
  // An empty record goes in first, so the next update has a held one to merge into, and vip shows
  // whether that same object was changed.
  auto vip = cache.NimblyUpdateVIPGiftResp(std::make_shared<NimblyVIPGiftResp>());
  auto vipReply = std::make_shared<NimblyVIPGiftResp>();
  vipReply->received = true;
  vipReply->rewardItemList = {Reward("item_vip", 1)};
  cache.NimblyUpdateVIPGiftResp(vipReply);
  EXPECT_TRUE(vip->received);
  EXPECT_EQ(vip->rewardItemList, vipReply->rewardItemList);

  auto fund = std::make_shared<NimblyGrowthFundResp>();
  fund->id = "fund_1";
  EXPECT_TRUE(fund->levelItems.empty());
  cache.UpdateGrowthFund(fund);
  auto fundReply = std::make_shared<NimblyGrowthFundResp>();
  // The same id as before, so this update meets the fund already stored; the lookup by that id
  // then has to return the merged state.
  fundReply->id = "fund_1";
  fundReply->isBought = true;
  fundReply->levelItems = {std::make_shared<NimblyGrowthFundLevelItem>()};
  cache.UpdateGrowthFund(fundReply);
  auto held = cache.NimblyFindGrowthFundResp("fund_1");
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isBought);
  // Equal pointers mean the held fund and the reply share their level rows, so a change through
  // one is seen through the other.
  EXPECT_EQ(held->levelItems, fundReply->levelItems);
}

}  // namespace
