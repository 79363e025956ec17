// The payment and gift cache: activity gifts and their draw counts, the recharge list, gift rows,
// growth funds, whole replies, the good-id map, the payment-open flag and the clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NimblyPayCache.h"
#include "records/SessionCore.h"

namespace {

// Feeds hand-built gifts, rows and replies to a fresh NimblyPayCache and checks how they are
// merged and cleared. Pointer equality shows whether the cache adopted a given object or kept its
// own, and field values show whether data was copied across. A recurring pattern is that the first
// reply is adopted, later ones are copied into it, and a single row is dropped while its parent
// reply is not cached. The clears are checked last, with NimblyClear run before ClearAtLogout.
std::shared_ptr<NimblyHuoDongGift> Gift(int32_t id, int32_t needCount = 0, int32_t status = 0) {
  auto g = std::make_shared<NimblyHuoDongGift>();
  g->id = id;
  g->needCount = needCount;
  g->ReceivedStatus = status;
  return g;
}

// Sets only the id and the count. Rows may share an id, and their different counts then show which
// of them a merge has written to.
std::shared_ptr<NimblyGiftItem> Recharge(int32_t id, int32_t count) {
  auto g = std::make_shared<NimblyGiftItem>();
  g->id = id;
  g->count = count;
  return g;
}

// Runs each case through both the look-for and the hunt-soul calls, which must follow one rule: a
// count at or above needCount lifts status 0 to 1, and a status is not lowered.
TEST(PayCacheTest, DrawAndHuntCountsMakeGiftsClaimableButNeverSetAStatusBack) {
  // The last row has a target of 0, which a count of 0 already reaches, so its status goes from 0
  // to 1 without a draw.
  const struct {
    int32_t needCount, status, count;
    int32_t expectedStatus;
  } cases[] = {
      {10, 0, 10, 1},  // the target reached: claimable
      {10, 0, 9, 0},   // one below: still not
      {10, 0, 15, 1},
      {10, 2, 15, 2},  // claimed stays claimed
      {10, 1, 3, 1},   // claimable stays claimable even below the target
      {0, 0, 0, 1},
  };
  for (bool hunt : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(hunt ? "hunt" : "draw") + " need " + std::to_string(c.needCount) + " status " +
                   std::to_string(c.status) + " count " + std::to_string(c.count));
      // A new cache for each case, so no gift or count of an earlier case can change the result.
      NimblyPayCache cache;
      auto gift = Gift(1, c.needCount, c.status);
      if (hunt) {
        // The order matters: the activity comes first, then its gift, then the count, because the
        // count is written into gifts the cache already holds.
        cache.NimblyUpdateHuntSoulGiftResp(std::make_shared<NimblyHuntSoulGiftResp>());
        cache.NimblyUpdateHuntSoulGift(gift);
        cache.NimblyUpdateHuntSoulCount(c.count);
      } else {
        cache.NimblyUpdateLookForGiftResp(std::make_shared<NimblyLookForGiftResp>());
        cache.NimblyUpdateLookForGift(gift);
        cache.NimblyUpdateLookForCount(c.count);
      }
      // Read through the test's own pointer, which works only because the cache stored this very
      // gift. The count is written even in the cases where the status does not move.
      EXPECT_EQ(gift->count, c.count);
      EXPECT_EQ(gift->ReceivedStatus, c.expectedStatus);
    }
  }
  NimblyPayCache empty;
  empty.NimblyUpdateLookForCount(5);  // no activity cached: nothing happens
  EXPECT_FALSE(empty.lookForGiftResp);
}

TEST(PayCacheTest, ActivityGiftsMergeByIdIntoTheCachedActivity) {
  NimblyPayCache cache;
  EXPECT_EQ(cache.NimblyUpdatePayGift(Gift(1)), nullptr);  // no activity cached: nothing stored
  auto activity = std::make_shared<NimblyPayGiftResp>();
  EXPECT_EQ(cache.NimblyUpdatePayGiftResp(activity), activity);  // adopted
  auto gift = Gift(1, 5);
  EXPECT_EQ(cache.NimblyUpdatePayGift(gift), gift);
  auto claimed = Gift(1, 5, 2);
  // The return value is the cached gift, not the argument. Anyone still holding the first object
  // therefore sees the claimed status without asking the cache again.
  EXPECT_EQ(cache.NimblyUpdatePayGift(claimed), gift);
  EXPECT_EQ(gift->ReceivedStatus, 2);
  EXPECT_EQ(cache.NimblyFindPayGift(1), gift);
  EXPECT_EQ(cache.NimblyFindPayGift(2), nullptr);

  auto later = std::make_shared<NimblyPayGiftResp>();
  later->activityID = 77;
  later->huoDongGifts = {Gift(1, 5, 1)};
  EXPECT_EQ(cache.NimblyUpdatePayGiftResp(later), activity);  // copied into the cached activity
  EXPECT_EQ(activity->activityID, 77);
  EXPECT_EQ(activity->huoDongGifts[0], gift);  // same number of gifts: copied gift by gift
  // A whole reply is copied as it stands, so the status goes back from 2 to 1 here. Only the draw
  // and hunt counts refuse to lower it.
  EXPECT_EQ(gift->ReceivedStatus, 1);
  // A null reply changes nothing and still returns the cached activity.
  EXPECT_EQ(cache.NimblyUpdatePayGiftResp(nullptr), activity);

  // The recharge-day activity's total gift.
  cache.NimblyUpdatePayDayTotalGift(Gift(9));  // no activity: nothing
  cache.NimblyUpdatePayDayGiftResp(std::make_shared<NimblyPayDayGiftResp>());
  auto total = Gift(9);
  cache.NimblyUpdatePayDayTotalGift(total);
  cache.NimblyUpdatePayDayTotalGift(Gift(9, 0, 2));
  ASSERT_TRUE(cache.payDayGiftResp->totalGift);
  EXPECT_EQ(cache.payDayGiftResp->totalGift->ReceivedStatus, 2);
}

TEST(PayCacheTest, TheRechargeListTakesTheFirstListWholeAndThenMergesById) {
  NimblyPayCache cache;
  // Both rows carry id 1 but different counts, 60 and 300, so the later merge shows which of two
  // equal ids it picks.
  auto a = Recharge(1, 60);
  auto b = Recharge(1, 300);
  cache.NimblyUpdateGifts({a, b});
  EXPECT_EQ(cache.gifts.size(), 2u);  // into an empty list: both, even with one id
  // Id 1 matches the first such row, so a goes from 60 to 980 while b keeps 300. Id 2 matches
  // nothing and is appended, which makes 2 + 1 = 3 rows.
  cache.NimblyUpdateGifts({Recharge(1, 980), Recharge(2, 10)});
  ASSERT_EQ(cache.gifts.size(), 3u);
  EXPECT_EQ(cache.NimblyFindGiftItem(1), a);
  EXPECT_EQ(a->count, 980);
  EXPECT_EQ(b->count, 300);
  // Unlike the update, this call drops the three cached rows and holds just the given one.
  cache.NimblyReSetGift({Recharge(5, 1)});
  ASSERT_EQ(cache.gifts.size(), 1u);
  EXPECT_EQ(cache.gifts[0]->id, 5);
}

TEST(PayCacheTest, GiftRowsMergeByTheirKeysOnlyIntoACachedRecord) {
  NimblyPayCache cache;
  auto row = std::make_shared<NimblyVIPLevelGiftItem>();
  row->vipLevel = 3;
  cache.NimblyUpdateVIPLevelGiftItem(row);  // no record: nothing
  EXPECT_FALSE(cache.vipLevelGiftResp);

  auto vip = std::make_shared<NimblyVIPLevelGiftResp>();
  auto cachedRow = std::make_shared<NimblyVIPLevelGiftItem>();
  cachedRow->vipLevel = 3;
  cachedRow->rewardItems = {std::make_shared<NimblyRewardItem>()};
  vip->items = {cachedRow};
  cache.NimblyUpdateVIPLevelGiftResp(vip);
  // The same row that was refused above is now accepted, since a record is cached. Its level 3
  // matches cachedRow, so its fields are copied there and the row itself is not stored.
  row->status = 2;
  cache.NimblyUpdateVIPLevelGiftItem(row);
  EXPECT_EQ(cachedRow->status, 2);
  EXPECT_EQ(cachedRow->rewardItems.size(), 1u);  // an empty reward list in the reply keeps the rewards
  auto other = std::make_shared<NimblyVIPLevelGiftItem>();
  other->vipLevel = 4;
  cache.NimblyUpdateVIPLevelGiftItem(other);
  // Counted on the test's own reply: the cache adopted vip, so the level 4 row, which has no
  // match, is appended to that same object.
  EXPECT_EQ(vip->items.size(), 2u);

  cache.NimblyUpdateLoginGiftResp(std::make_shared<NimblyLoginGiftResp>());
  auto day = std::make_shared<NimblyLoginGiftItem>();
  day->day = 2;
  cache.NimblyUpdateLoginGiftItem(day);
  // Login rows use the day as their key. A second object for day 2 must update the first one,
  // leaving a single row with status 2.
  auto dayAgain = std::make_shared<NimblyLoginGiftItem>();
  dayAgain->day = 2;
  dayAgain->status = 2;
  cache.NimblyUpdateLoginGiftItem(dayAgain);
  ASSERT_EQ(cache.loginGiftResp->items.size(), 1u);
  EXPECT_EQ(day->status, 2);
}

TEST(PayCacheTest, GrowthFundsAdoptTheFirstListAndThenCopyIntoItsFunds) {
  NimblyPayCache cache;
  auto fund = std::make_shared<NimblyGrowthFundResp>();
  fund->id = "g1";
  cache.NimblyUpdateGrowthFunds({fund});
  EXPECT_EQ(cache.NimblyFindGrowthFundResp("g1"), fund);
  auto bought = std::make_shared<NimblyGrowthFundResp>();
  bought->id = "g1";
  bought->isBought = true;
  auto second = std::make_shared<NimblyGrowthFundResp>();
  second->id = "G1";  // another id: the case counts
  // The fund g1 is found and copied into, so the first object turns bought. G1 finds no match and
  // is added, giving two funds.
  cache.NimblyUpdateGrowthFunds({bought, second});
  EXPECT_TRUE(fund->isBought);
  EXPECT_EQ(cache.growthFundResps.size(), 2u);
}

TEST(PayCacheTest, WholeRepliesCopyIntoTheCachedRecord) {
  NimblyPayCache cache;
  auto card = std::make_shared<NimblyMonthCardResp>();
  EXPECT_EQ(cache.NimblyUpdateMonthCard(card), card);
  // A separate object with equal content, so only the pointer returned can show that the cached
  // card was kept.
  auto cardAgain = std::make_shared<NimblyMonthCardResp>(*card);
  EXPECT_EQ(cache.NimblyUpdateMonthCard(cardAgain), card);
  EXPECT_EQ(cache.NimblyGetMonthCard(), card);
  EXPECT_EQ(cache.NimblyUpdateMonthCard(nullptr), card);

  EXPECT_EQ(cache.UpdateCreateRoleGift(true), nullptr);  // nothing cached
  auto role = std::make_shared<CreateRoleRewardResp>();
  cache.UpdateCreateRoleGift(role);
  // The bool overload writes into the cached reply and returns it. With nothing cached, as above,
  // it returns null and creates no reply.
  EXPECT_EQ(cache.UpdateCreateRoleGift(true), role);
  EXPECT_TRUE(role->allRecieved);
}

TEST(PayCacheTest, TheGoodIdMapIsReplacedOnlyByAJsonObjectOfTexts) {
  const struct {
    const char* text;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {R"({"p1":"com.game.p1","P1":"upper"})", {{"p1", "com.game.p1"}, {"P1", "upper"}}},
      {R"({})", {}},
      {"", {{"old", "good"}}},         // empty text: the previous map stays
      {"not json", {{"old", "good"}}},  // unreadable text: nothing lost
      {R"({"p1":5})", {{"old", "good"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NimblyPayCache cache;
    // Starting from a known entry separates a map that was kept from one that was emptied: the
    // empty object clears it, while a number as a value rejects the whole text and leaves the old
    // entry.
    cache.goodIdMap = {{"old", "good"}};
    cache.NimblyGetgoodIdMap(c.text);
    EXPECT_EQ(cache.goodIdMap, c.expected);
  }
}

TEST(PayCacheTest, SettingThePaymentFlagAlwaysStoresFalseInTheCacheAndTheBridge) {
  NimblyPayCache cache;
  std::vector<bool> bridge;
  // The cache calls this function once for each set. Collecting the values in order also shows
  // that reading the flag makes no call, since only two entries are expected after the read.
  cache.bridgeIsOpenPayment = [&](bool v) { bridge.push_back(v); };
  cache.isOpenPayment(true);
  cache.isOpenPayment(false);
  EXPECT_FALSE(cache.isOpenPayment());
  EXPECT_EQ(bridge, (std::vector<bool>{false, false}));
}

TEST(PayCacheTest, TheResetForgetsTheOffersButKeepsTheVipRowsUntilLogout) {
  NimblyPayCache cache;
  cache.NimblyUpdateGifts({Recharge(1, 60)});
  cache.NimblyUpdateGrowthFunds({std::make_shared<NimblyGrowthFundResp>()});
  cache.goodIdMap = {{"a", "b"}};
  cache.NimblyUpdatePayGiftResp(std::make_shared<NimblyPayGiftResp>());
  cache.NimblyUpdateMonthCard(std::make_shared<NimblyMonthCardResp>());
  cache.NimblyUpdateLeiJiLoginGiftResp(std::make_shared<NimblyLeiJiLoginGiftResp>());
  cache.NimblyUpdateHuntSoulResp(std::make_shared<NimblyHuntSoulInitResp>());
  // A field apart from the growthFundResps list filled above; the reset has to clear both.
  cache.growthFundResp = std::make_shared<NimblyGrowthFundResp>();
  auto vip = std::make_shared<NimblyVIPLevelGiftResp>();
  cache.NimblyUpdateVIPLevelGiftResp(vip);
  cache.microsoftPayMoneyLimit = 500;

  cache.NimblyClear();
  EXPECT_TRUE(cache.gifts.empty());
  EXPECT_TRUE(cache.growthFundResps.empty());
  EXPECT_TRUE(cache.goodIdMap.empty());
  EXPECT_FALSE(cache.payGiftResp);
  EXPECT_FALSE(cache.monthCard);
  EXPECT_FALSE(cache.leiJiLoginGiftResp);
  EXPECT_FALSE(cache.huntSoulInitResp);
  EXPECT_FALSE(cache.growthFundResp);
  EXPECT_EQ(cache.vipLevelGiftResp, vip);  // the next VIP-level reply copies into it
  EXPECT_EQ(cache.microsoftPayMoneyLimit, 500);

  // Runs on the cache already reset, so the VIP rows must have outlived NimblyClear for this step
  // to show that the logout is what drops them.
  cache.ClearAtLogout();
  EXPECT_FALSE(cache.vipLevelGiftResp);  // the next account never sees these purchases
  EXPECT_EQ(cache.microsoftPayMoneyLimit, 500);
}

}  // namespace
