// The condition-gift list of the session holder and the gift hints over the cached records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Payment.h"
#include "support/SessionFixture.h"

namespace {

using Gift = std::shared_ptr<NimblyConditionGiftResp>;

// Each entry of tabStatus becomes one tab in the same order, so {2, 0} gives a tab with status 2
// and then one with status 0. The name repeats the id until a test changes it, and the default
// leaveTime of 0 stands for an offer that is not running.
Gift MakeGift(const std::string& id, bool condition, int64_t leaveTime = 0, std::vector<int32_t> tabStatus = {}) {
  auto g = std::make_shared<NimblyConditionGiftResp>();
  g->giftID = id;
  g->giftName = id;
  g->isConditionGift = condition;
  g->leaveTime = leaveTime;
  for (int32_t s : tabStatus) {
    auto tab = std::make_shared<NimblyConditionGiftTab>();
    tab->status = s;
    g->conditionGiftTabs.push_back(tab);
  }
  return g;
}

class ConditionGift : public session_test::HolderTest {};

TEST_F(ConditionGift, UpdateCopiesOverTheFirstCachedOfferAndNeverAdds) {
  Gift held = MakeGift("a", true, 10);
  Gift twin = MakeGift("a", true, 99);
  // With two cached offers of one id, a search that went on past its first match would show up as
  // twin's leaveTime falling from 99 to 5.
  wrapper->conditionGiftRespsCache = {held, twin};
  Gift incoming = MakeGift("a", true, 5, {1});
  incoming->giftName = "renamed";
  // One call carries a match, an id that is not cached and a null entry, which has to be passed
  // over.
  wrapper->NimblyUpdateConditionGifts({incoming, MakeGift("unknown", true, 7), nullptr});

  ASSERT_EQ(wrapper->conditionGiftRespsCache.size(), 2u);  // the unknown offer is not added
  EXPECT_EQ(wrapper->conditionGiftRespsCache[0], held);   // identity kept
  EXPECT_EQ(held->giftName, "renamed");
  EXPECT_EQ(held->leaveTime, 5);
  // The tabs are shared pointers and compare by address, so this holds only while both offers
  // point at the very same tab objects. A deep copy would fail here.
  EXPECT_EQ(held->conditionGiftTabs, incoming->conditionGiftTabs);  // the tab list by reference
  EXPECT_EQ(twin->leaveTime, 99);  // only the first of equal ids
  // An update never announces an offer as new, not even for the id that was not found.
  EXPECT_TRUE(wrapper->trrigerConditions.empty());
}

TEST_F(ConditionGift, NewOfferListFillsFromSideDataAndEmptiesWhenShown) {
  Gift held = MakeGift("held", true, 10);
  wrapper->conditionGiftRespsCache = {held};
  Gift again = MakeGift("held", true, 50);
  // The known id comes with leaveTime 50 against the cached 10, so an add that also updated would
  // be seen in the next check.
  wrapper->NimblyAddConditonGift({again, MakeGift("new", false, 0, {0})});

  EXPECT_EQ(held->leaveTime, 10);  // an already cached offer is neither updated
  auto fresh = wrapper->NimblyGetTrrigerConditionGift();
  ASSERT_EQ(fresh.size(), 1u);  // nor listed as new
  EXPECT_EQ(fresh[0]->giftID, "new");
  // Since both lists share the object, a later in-place update of the cached offer is seen through
  // the new-offer list too.
  EXPECT_EQ(fresh[0], wrapper->conditionGiftRespsCache[1]);  // the same object in both lists

  wrapper->NimblyRemoveHasShowConditionGift();
  EXPECT_TRUE(wrapper->NimblyGetTrrigerConditionGift().empty());
  EXPECT_EQ(fresh.size(), 1u);  // a list handed out earlier is not emptied under its reader
  // Being shown ends an offer's place in the new list only; "held" and "new" both stay cached.
  EXPECT_EQ(wrapper->conditionGiftRespsCache.size(), 2u);
}

TEST_F(ConditionGift, QueriesOverTheCachedOffers) {
  struct Case {
    const char* name;
    std::vector<Gift> cache;
    int minIndex;       // -1: null
    int tomorrowIndex;  // -1: null
    // Counts offers with isConditionGift set, whether running or not: two offers with leaveTime 0
    // still give 2.
    size_t conditionCount;
    // Needs a running condition offer with a tab whose status is not 2: tabs {2, 1} raise it, {2,
    // 2} do not, and leaveTime 0 rules the offer out.
    bool conditionHint;
    // Looks at the tabs of the offer without isConditionGift: {2, 0} raises the hint, a lone {2}
    // does not, and its leaveTime may be 0.
    bool tomorrowHint;
  };
  const std::vector<Case> cases = {
      {"empty cache", {}, -1, -1, 0, false, false},
      {"smallest positive leaveTime", {MakeGift("a", true, 0), MakeGift("b", true, 30), MakeGift("c", true, 20)},
       2, -1, 3, false, false},
      {"none running: the last", {MakeGift("a", true, 0), MakeGift("b", true, 0)}, 1, -1, 2, false, false},
      {"first of equals", {MakeGift("a", true, 20), MakeGift("b", true, 20)}, 0, -1, 2, false, false},
      {"tomorrow gift skipped by the condition queries",
       {MakeGift("t", false, 5, {2, 0}), MakeGift("a", true, 8, {2}), MakeGift("t2", false)},
       1, 0, 1, false, true},
      {"running offer with an open tab", {MakeGift("a", true, 3, {2, 1})}, 0, -1, 1, true, false},
      {"expired offer with open tabs is ignored", {MakeGift("a", true, 0, {0}), MakeGift("b", true, 4, {2, 2})},
       1, -1, 2, false, false},
      {"claimed tomorrow gift", {MakeGift("t", false, 0, {2})}, -1, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole cache is replaced, so no row sees the offers of the row before.
    wrapper->conditionGiftRespsCache = c.cache;
    auto min = wrapper->NimblyMinConditionGift();
    if (c.minIndex < 0) {
      EXPECT_EQ(min, nullptr);
    } else {
      // The row and the cache share the same objects, so this is a check of identity. It tells
      // apart two offers that both have leaveTime 20, where the first must win.
      EXPECT_EQ(min, c.cache[c.minIndex]);
    }
    auto tomorrow = wrapper->NimblyGetTomarrowGift();
    if (c.tomorrowIndex < 0) {
      EXPECT_EQ(tomorrow, nullptr);
    } else {
      EXPECT_EQ(tomorrow, c.cache[c.tomorrowIndex]);
    }
    EXPECT_EQ(wrapper->NimblyGetConditionGiftResps().size(), c.conditionCount);
    EXPECT_EQ(wrapper->NimblyConditionGiftHint(), c.conditionHint);
    EXPECT_EQ(wrapper->NimblyTomarrowGiftHint(), c.tomorrowHint);
  }
}

TEST_F(ConditionGift, PayCacheHintsAnswerFalseForMissingRecords) {
  NimblyPayCache& pay = wrapper->payCache;
  // The first half runs with no records set at all, so each hint has to test its record for null
  // before reading it.
  EXPECT_EQ(wrapper->NimblyGetGrowthFundGiftItem(), nullptr);
  EXPECT_FALSE(wrapper->NimblyMonthCardHint());
  EXPECT_FALSE(wrapper->NimblyLifetimeCardHint());
  EXPECT_FALSE(wrapper->NimblyFirstPayHint());
  EXPECT_FALSE(wrapper->NimblyHuntSoulHint());
  EXPECT_FALSE(wrapper->NimblyLeiJiLoginHint());
  EXPECT_FALSE(wrapper->hasUnRewardVipLevelGiftItem());

  auto plain = std::make_shared<NimblyGiftItem>();
  auto fund = std::make_shared<NimblyGiftItem>();
  fund->giftType = 2;
  auto fund2 = std::make_shared<NimblyGiftItem>();
  fund2->giftType = 2;
  // The untyped gift and the null entry come first and must be skipped; the search then stops at
  // the first type 2 and does not go on to fund2.
  pay.gifts = {plain, nullptr, fund, fund2};
  EXPECT_EQ(wrapper->NimblyGetGrowthFundGiftItem(), fund);

  pay.monthCard = std::make_shared<NimblyMonthCardResp>();
  // The status numbers differ in meaning per record: 2 raises the month card hint here, while 2 in
  // ReceivedStatus leaves the first-pay hint off. The hints therefore cannot share one status
  // check.
  pay.monthCard->monthCardGiftStatus = 2;
  pay.lifeTimeCard = std::make_shared<LifeTimeCardResp>();
  pay.lifeTimeCard->lifeTimeCardGiftStatus = 1;
  pay.firstPayGift = std::make_shared<NimblyFirstPayGiftResp>();
  pay.firstPayGift->ReceivedStatus = 2;
  EXPECT_TRUE(wrapper->NimblyMonthCardHint());
  EXPECT_FALSE(wrapper->NimblyLifetimeCardHint());
  EXPECT_FALSE(wrapper->NimblyFirstPayHint());

  // A free draw is due when only the soul hunt's time is negative.
  pay.huntHorseInitResp = std::make_shared<NimblyHuntHorseInitResp>();
  pay.huntHorseInitResp->nextFreeTime = 0;
  pay.huntSoulInitResp = std::make_shared<NimblyHuntSoulInitResp>();
  pay.huntSoulInitResp->nextFreeTime = 100;
  EXPECT_FALSE(wrapper->NimblyHuntSoulHint());
  pay.huntSoulInitResp->nextFreeTime = -1;
  EXPECT_TRUE(wrapper->NimblyHuntSoulHint());

  pay.leiJiLoginGiftResp = std::make_shared<NimblyLeiJiLoginGiftResp>();
  auto tab = std::make_shared<NimblyLeiJiLoginTab>();
  auto claimed = std::make_shared<NimblyLeiJiLoginGiftItem>();
  // This item has reached its days (5 of 3) but has status 2, so it must not raise the hint. The
  // other one lacks a day (2 of 3) and raises it as soon as curDays equals totalDays.
  claimed->status = 2;
  claimed->curDays = 5;
  claimed->totalDays = 3;
  auto early = std::make_shared<NimblyLeiJiLoginGiftItem>();
  early->curDays = 2;
  early->totalDays = 3;
  tab->leiJiItems = {claimed, early};
  pay.leiJiLoginGiftResp->tabs = {nullptr, tab};
  EXPECT_FALSE(wrapper->NimblyLeiJiLoginHint());
  early->curDays = 3;
  EXPECT_TRUE(wrapper->NimblyLeiJiLoginHint());

  pay.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
  auto bought = std::make_shared<NimblyVIPLevelGiftItem>();
  bought->status = 2;
  pay.vipLevelGiftResp->items = {bought};
  // An item with status 2 raises nothing; one with status 1 anywhere in the list is enough.
  EXPECT_FALSE(wrapper->hasUnRewardVipLevelGiftItem());
  auto open = std::make_shared<NimblyVIPLevelGiftItem>();
  open->status = 1;
  pay.vipLevelGiftResp->items.push_back(open);
  EXPECT_TRUE(wrapper->hasUnRewardVipLevelGiftItem());
}

TEST_F(ConditionGift, NextAccountAfterLogoutSeesNoTriggerFlagOrOffer) {
  wrapper->NimblyPlayerLevelGiftTrigger = true;
  wrapper->NimblyAdvanceGiftTrigger = true;
  wrapper->NimblyBuyTenGiftTrigger = true;
  wrapper->NimblyHorseLevelGiftTrigger = true;
  wrapper->NimblyHuntSoulLevelGiftTrigger = true;
  wrapper->NimblySwornGiftTrigger = true;
  wrapper->NimblyEquipBookGiftTrigger = true;
  // The offer enters both the cache and the new-offer list, so logout has two lists to empty
  // besides the seven flags.
  wrapper->NimblyAddConditonGift({MakeGift("a", true, 5, {0})});
  wrapper->NimblyClearForLogout();
  EXPECT_FALSE(wrapper->NimblyPlayerLevelGiftTrigger || wrapper->NimblyAdvanceGiftTrigger ||
               wrapper->NimblyBuyTenGiftTrigger || wrapper->NimblyHorseLevelGiftTrigger ||
               wrapper->NimblyHuntSoulLevelGiftTrigger || wrapper->NimblySwornGiftTrigger ||
               wrapper->NimblyEquipBookGiftTrigger);
  EXPECT_TRUE(wrapper->NimblyGetTrrigerConditionGift().empty());
  // The offer had leaveTime 5 and would be returned here if the cache had kept it.
  EXPECT_EQ(wrapper->NimblyMinConditionGift(), nullptr);
}

}  // namespace
