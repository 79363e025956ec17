// The activity gift offer operations against the sample server: the cache answers, the spend-gold
// recalculation and the fight-reward order as tables (including rows of unknown status and null
// rows), the refreshes answering the cached record, the gift claims naming the cached activity (and
// sending nothing when it is not cached), the pay-day total gift, the shout gift, the gold pools and
// the fight-value reward claim.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Builds a gift with the three fields the tests vary. The count keeps its default, which the
// spend-gold test expects to be 0 until a recalculation has run.
std::shared_ptr<NimblyHuoDongGift> Gift(int32_t id, int32_t needCount, int32_t status) {
  auto g = std::make_shared<NimblyHuoDongGift>();
  g->id = id;
  g->needCount = needCount;
  g->ReceivedStatus = status;
  return g;
}

// One fight-reward row; the order test sorts by exactly these two fields.
std::shared_ptr<NimblyFightRewardItem> Row(bool received, int32_t needFight) {
  auto r = std::make_shared<NimblyFightRewardItem>();
  r->received = received;
  r->needFight = needFight;
  return r;
}

// A player record for replies that carries only a level, the value the tests read to see whether a
// reply's player data was merged.
std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// A bag entry for replies; BagCount later looks it up by the same id.
std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// Builds a cached or replied activity of any record type that has an activityID and a huoDongGifts
// list. The gifts are held by shared pointer, so a test can keep one and watch it change.
template <class Activity>
std::shared_ptr<Activity> ActivityOf(int32_t activityID, std::vector<std::shared_ptr<NimblyHuoDongGift>> gifts) {
  auto a = std::make_shared<Activity>();
  a->activityID = activityID;
  a->huoDongGifts = std::move(gifts);
  return a;
}

// Starts every test at level 5. The replies here carry levels 10, 20, 21 or 30, so a level still
// at 5 shows that no player data was merged.
class ActivityGiftRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->playerInfo->Level = 5;
  }
  // The count of a bag item, or -1 when the bag has no such entry, which keeps an absent item
  // apart from one held with count 0.
  int32_t BagCount(const std::string& id) const {
    auto item = wrapper->wuJCache.NimblyFindPackageItem(id);
    return item ? item->count : -1;
  }
};

// ---- cache answers and local recalculations ----

TEST_F(ActivityGiftRequests, CacheAnswersDeliverThePayCachesOwnRecordsInsideTheCall) {
  // Each operation must hand out the cached pointer itself: comparing shared pointers checks
  // identity, so an equal copy would fail.
  auto& pay = wrapper->payCache;
  pay.lookForGiftResp = std::make_shared<NimblyLookForGiftResp>();
  pay.callOutGiftResp = std::make_shared<NimblyCallOutGiftResp>();
  pay.huntSoulGiftResp = nullptr;  // not cached: null
  pay.payDayGiftResp = std::make_shared<NimblyPayDayGiftResp>();
  pay.dailyPayGiftResp = std::make_shared<NimblyDailyPayGiftResp>();
  pay.caiShenResp = std::make_shared<NimblyCaiShenResp>();
  pay.juBaoPenResp = std::make_shared<NimblyJuBaoPenResp>();
  int calls = 0, errors = 0;
  auto onError = [&] { ++errors; };
  wrapper->NimblyInitLookForGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.lookForGiftResp); }, onError);
  wrapper->NimblyInitCallOutGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.callOutGiftResp); }, onError);
  wrapper->NimblyInitHuntSoulGift([&](auto r) { ++calls; EXPECT_EQ(r, nullptr); }, onError);
  wrapper->NimblyPayDayGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.payDayGiftResp); }, onError);
  wrapper->NimblyDailyPayGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.dailyPayGiftResp); }, onError);
  wrapper->NimblyInitCaiShen([&](auto r) { ++calls; EXPECT_EQ(r, pay.caiShenResp); }, onError);
  // Read straight after the calls without stepping the server, so all six callbacks must have run
  // inside their own calls. The huntSoul callback counts too, although its record is null.
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(errors, 0);
  // This one returns its record directly and takes no callback, which is why the count above is 6
  // with seven records set up.
  EXPECT_EQ(wrapper->NimblyGetJuBaoPenResp(), pay.juBaoPenResp);
  ExpectNothingSent(std::chrono::milliseconds(50));
}

// The rule under test: a status of 0 becomes 1 when needCount is at most today's spent gold, and
// every other status stays. With 300 spent, a gift needing 300 is raised and one needing 301 is
// not. The count becomes 300 on every row that is not null, whatever its status.
TEST_F(ActivityGiftRequests, SpendGoldRecalculationRaisesReachedGiftsAndNeverLowersAStatus) {
  struct Case {
    const char* name;
    int32_t needCount;
    int32_t status;
    int32_t after;
  };
  const std::vector<Case> cases = {
      {"target equal to today's gold: claimable", 300, 0, 1},
      {"target below: claimable", 100, 0, 1},
      {"target above: stays 0", 301, 0, 0},
      {"claimed stays claimed", 100, 2, 2},
      {"claimable stays claimable", 900, 1, 1},
      {"an unknown status is kept", 100, 7, 7},
      {"a negative status is kept", 100, -1, -1},
  };
  auto gifts = std::make_shared<NimblySpendGoldGiftResp>();
  // The gift's id is its case index, so row i of the list belongs to case i in the loops below.
  for (size_t i = 0; i < cases.size(); ++i)
    gifts->huoDongGifts.push_back(Gift(static_cast<int32_t>(i), cases[i].needCount, cases[i].status));
  gifts->huoDongGifts.push_back(nullptr);  // a null row is skipped
  wrapper->payCache.spendgoldGiftResp = gifts;
  wrapper->playerInfo->todaySpendGold = 300;

  // Without a callback the operation must leave the cached record alone, so the table's starting
  // values are checked again before the real run.
  wrapper->NimblySpendGoldGift(nullptr, nullptr);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(gifts->huoDongGifts[i]->ReceivedStatus, cases[i].status) << "no callback: unchanged";
    EXPECT_EQ(gifts->huoDongGifts[i]->count, 0);
  }

  std::shared_ptr<NimblySpendGoldGiftResp> got;
  wrapper->NimblySpendGoldGift([&](auto r) { got = r; }, nullptr);
  // The same pointer as the cached one: the recalculation edits the record in place, and the
  // checks below can therefore read it through gifts.
  ASSERT_EQ(got, gifts) << "inside the call, the cached record";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(gifts->huoDongGifts[i]->ReceivedStatus, cases[i].after);
    EXPECT_EQ(gifts->huoDongGifts[i]->count, 300);
  }

  // With nothing cached the callback still runs, with null, so a caller waiting for it is not left
  // hanging.
  wrapper->payCache.spendgoldGiftResp = nullptr;
  bool called = false;
  wrapper->NimblySpendGoldGift([&](auto r) { called = true; EXPECT_EQ(r, nullptr); }, nullptr);
  EXPECT_TRUE(called);
}

// The expected order is unreceived before received, then rising needFight within each group, then
// null rows. In the example 3000, 1000 (received), 2000 becomes 2000, 3000, 1000: the received row
// goes last despite its lowest value.
TEST_F(ActivityGiftRequests, FightRewardOrderPutsUnreceivedFirstEachByFightValue) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<NimblyFightRewardItem>> rows;
    std::vector<std::pair<bool, int32_t>> order;  // (received, needFight); (true, -1) marks a null row
  };
  const std::vector<Case> cases = {
      {"the documented example", {Row(false, 3000), Row(true, 1000), Row(false, 2000)},
       {{false, 2000}, {false, 3000}, {true, 1000}}},
      {"all received", {Row(true, 5), Row(true, 1), Row(true, 3)}, {{true, 1}, {true, 3}, {true, 5}}},
      {"equal fight values", {Row(true, 7), Row(false, 7), Row(false, 7)}, {{false, 7}, {false, 7}, {true, 7}}},
      {"negative fight values", {Row(false, 0), Row(false, -5)}, {{false, -5}, {false, 0}}},
      {"null rows go last", {nullptr, Row(true, 2), nullptr, Row(false, 9)}, {{false, 9}, {true, 2}, {true, -1}, {true, -1}}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto rewards = std::make_shared<NimblyFightRewardResp>();
    rewards->items = c.rows;
    wrapper->payCache.fightRewardResp = rewards;
    wrapper->NimblyInitFightReward(nullptr, nullptr);
    // Comparing the two vectors compares row pointers, so this holds only if no row has moved. The
    // case table keeps its own vector of the same pointers as the reference.
    EXPECT_EQ(rewards->items, c.rows) << "no callback: not even sorted";
    std::shared_ptr<NimblyFightRewardResp> got;
    wrapper->NimblyInitFightReward([&](auto r) { got = r; }, nullptr);
    ASSERT_EQ(got, rewards);
    std::vector<std::pair<bool, int32_t>> order;
    // A null row is written as (true, -1) to match the table. No case has a received row with
    // needFight -1, so the marker cannot be mistaken for a real row.
    for (const auto& r : rewards->items) order.emplace_back(r ? r->received : true, r ? r->needFight : -1);
    EXPECT_EQ(order, c.order);
  }
  // A large list of repeated keys stays a valid order (the comparison is a strict weak order).
  auto rewards = std::make_shared<NimblyFightRewardResp>();
  // Every 13th entry is null, 16 in all, and the rest share at most ten different (received,
  // needFight) pairs, so the sort meets many ties and null pairs. A comparison that is not a
  // strict weak order would make std::sort undefined.
  for (int i = 0; i < 200; ++i) rewards->items.push_back(i % 13 == 0 ? nullptr : Row(i % 3 == 0, i % 5));
  wrapper->payCache.fightRewardResp = rewards;
  wrapper->NimblyInitFightReward([](auto) {}, nullptr);
  EXPECT_EQ(rewards->items.size(), 200u);
}

// ---- refreshes ----

TEST_F(ActivityGiftRequests, RefreshesMergeIntoTheCachedRecordAndAnswerIt) {
  // Pointers to the records cached beforehand are kept, which lets the test tell a merge into the
  // held record from a replacement by the reply. Callers that hold such a record see the new
  // values only in the first case.
  auto& pay = wrapper->payCache;
  auto heldLookFor = ActivityOf<NimblyLookForGiftResp>(1, {Gift(1, 10, 0)});
  pay.lookForGiftResp = heldLookFor;
  auto heldCallOut = std::make_shared<NimblyCallOutGiftResp>();
  pay.callOutGiftResp = heldCallOut;
  pay.huntSoulGiftResp = nullptr;  // none cached: the reply is stored
  auto heldCaiShen = std::make_shared<NimblyCaiShenResp>();
  pay.caiShenResp = heldCaiShen;
  auto heldJuBaoPen = std::make_shared<NimblyJuBaoPenResp>();
  pay.juBaoPenResp = heldJuBaoPen;

  // The reply's gift has the same id as the cached one but status 1, so the merge must reach into
  // the gift list as well as change the activity id from 1 to 8.
  Reply("LoadLookForGift", *ActivityOf<NimblyLookForGiftResp>(8, {Gift(1, 10, 1)}));
  NimblyCallOutGiftResp callOut;
  callOut.giftId = 4;
  callOut.status = 1;
  Reply("hanHuaInit", callOut);
  Reply("LoadHuntSoulGift", *ActivityOf<NimblyHuntSoulGiftResp>(9, {}));
  NimblyCaiShenResp caiShen;
  caiShen.needGold = 88;
  Reply("RefreshCaiShen", caiShen);
  NimblyJuBaoPenResp juBaoPen;
  juBaoPen.needGold = 99;
  Reply("RefreshJuBaoPen", juBaoPen);

  int calls = 0;
  wrapper->NimblyRefreshLookForGift([&](auto r) { ++calls; EXPECT_EQ(r, heldLookFor); }, nullptr);
  wrapper->NimblyRefreshCallOutGift([&](auto r) { ++calls; EXPECT_EQ(r, heldCallOut); }, nullptr);
  // There was no record to hold before this call, so the callback's argument is compared with
  // whatever the cache contains when the callback runs.
  wrapper->NimblyRefreshHuntSoulGift([&](auto r) { ++calls; EXPECT_EQ(r, wrapper->payCache.huntSoulGiftResp); }, nullptr);
  wrapper->NimblyRefreshCaiShen([&](auto r) { ++calls; EXPECT_EQ(r, heldCaiShen); }, nullptr);
  wrapper->NimblyRefreshJuBaoPen([&](auto r) { ++calls; EXPECT_EQ(r, heldJuBaoPen); }, nullptr);
  // Unlike the cache answers, these need a round trip, so the server is stepped until all five
  // callbacks have run.
  ASSERT_TRUE(StepUntil([&] { return calls == 5; }));
  EXPECT_EQ(heldLookFor->activityID, 8);
  EXPECT_EQ(heldLookFor->huoDongGifts.at(0)->ReceivedStatus, 1);
  EXPECT_EQ(heldCallOut->status, 1);
  ASSERT_NE(pay.huntSoulGiftResp, nullptr);
  EXPECT_EQ(pay.huntSoulGiftResp->activityID, 9);
  EXPECT_EQ(heldCaiShen->needGold, 88);
  EXPECT_EQ(heldJuBaoPen->needGold, 99);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[1].command, "hanHuaInit");
  // The refresh sends the same request type as the shout gift claim; giftId 0 marks that no
  // particular gift is claimed.
  EXPECT_EQ(sent[1].Decode<CallOutGiftRewardsReq>()->giftId, 0);
}

// ---- gift claims ----

enum class Claim { LookFor, HuntSoul, PayDay, PayDayTotal, DailyPay, SpendGold };

// One row of the claim table. The operation is chosen by claim and not by command, because the day
// gift and the total gift are claimed through the same command.
struct ClaimCase {
  const char* name;
  Claim claim;
  const char* command;
  int32_t giftId;
};

// Runs each claim against freshly filled caches and checks the request sent, the merged player and
// bag data, and the gift. A gift id already in the list is updated; an unknown one is appended.
// The total gift of the pay-day activity is kept outside the list and must change only when it is
// the one claimed.
TEST_F(ActivityGiftRequests, GiftClaimsNameTheCachedActivityAndUpdateOrAppendTheGift) {
  const std::vector<ClaimCase> cases = {
      {"recruiting: a cached gift", Claim::LookFor, "GetLookForGift", 1},
      {"recruiting: a gift not cached is appended", Claim::LookFor, "GetLookForGift", 5},
      {"soul hunting", Claim::HuntSoul, "GetHuntSoulGift", 2},
      {"pay day: a day gift", Claim::PayDay, "GetPayDayGift", 1},
      {"pay day: a day gift not cached is appended", Claim::PayDay, "GetPayDayGift", 6},
      {"pay day: the total gift", Claim::PayDayTotal, "GetPayDayGift", 1},
      {"daily pay", Claim::DailyPay, "GetDailyPayGift", 2},
      {"spend gold", Claim::SpendGold, "GetSpendGoldGift", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& pay = wrapper->payCache;
    // Each activity has its own id, 11 to 15, so a claim that read the wrong cache would show in
    // the request's activityID.
    pay.lookForGiftResp = ActivityOf<NimblyLookForGiftResp>(11, {Gift(1, 5, 0), Gift(2, 9, 0)});
    pay.huntSoulGiftResp = ActivityOf<NimblyHuntSoulGiftResp>(12, {Gift(1, 5, 0), Gift(2, 9, 0)});
    pay.payDayGiftResp = ActivityOf<NimblyPayDayGiftResp>(13, {Gift(1, 5, 0), Gift(2, 9, 0)});
    pay.payDayGiftResp->totalGift = Gift(1, 30, 0);
    pay.dailyPayGiftResp = ActivityOf<NimblyDailyPayGiftResp>(14, {Gift(1, 5, 0), Gift(2, 9, 0)});
    pay.spendgoldGiftResp = ActivityOf<NimblySpendGoldGiftResp>(15, {Gift(1, 5, 0), Gift(2, 9, 0)});
    // Kept to show that claiming the total gift changes this record in place and does not swap in
    // the reply's.
    const auto heldTotal = pay.payDayGiftResp->totalGift;
    wrapper->playerInfo->Level = 5;

    NimblyGetHuoDongGiftResp reply;
    reply.success = true;
    // The reply's gift differs from every cached one in needCount (77) and status (2), so a merged
    // gift can be recognised by its values.
    reply.gift = Gift(c.giftId, 77, 2);
    reply.playerInfo = Player(10);
    reply.packageItems = {Bag("token", 2)};
    Reply(c.command, reply);
    // The log is cleared for each case, since the check below expects exactly one sent command.
    game.ClearLog();

    std::optional<bool> ok;
    auto done = [&](bool s) { ok = s; };
    // Points into the cached activity's own gift vector. It stays usable after the reply because
    // the claim merges into that activity; a replaced record would leave it pointing at freed
    // memory.
    std::vector<std::shared_ptr<NimblyHuoDongGift>>* list = nullptr;
    int32_t activityID = 0;
    switch (c.claim) {
      case Claim::LookFor:
        wrapper->NimblyGetLookForGift(c.giftId, done, nullptr);
        list = &pay.lookForGiftResp->huoDongGifts, activityID = 11;
        break;
      case Claim::HuntSoul:
        wrapper->NimblyGetHuntSoulGift(c.giftId, done, nullptr);
        list = &pay.huntSoulGiftResp->huoDongGifts, activityID = 12;
        break;
      case Claim::PayDay:
      case Claim::PayDayTotal:
        // The second argument separates the two pay-day claims. Both use gift id 1 in the table,
        // so the flag alone decides whether the day gift or the total gift changes.
        wrapper->NimblyGetPayDayGift(c.giftId, c.claim == Claim::PayDayTotal, done, nullptr);
        list = &pay.payDayGiftResp->huoDongGifts, activityID = 13;
        break;
      case Claim::DailyPay:
        wrapper->NimblyGetDailyPayGift(c.giftId, done, nullptr);
        list = &pay.dailyPayGiftResp->huoDongGifts, activityID = 14;
        break;
      case Claim::SpendGold:
        wrapper->NimblyGetSpendGoldGift(c.giftId, done, nullptr);
        list = &pay.spendgoldGiftResp->huoDongGifts, activityID = 15;
        break;
    }
    // For the two recruiting cases the request must still name 11, although the cached id is
    // already 99 when the server is stepped.
    pay.lookForGiftResp->activityID = 99;  // read at the call, not at the reply
    ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    auto sent = SentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, c.command);
    auto req = sent[0].Decode<NimblyGetHuoDongGiftReq>();
    EXPECT_EQ(req->activityID, activityID);
    EXPECT_EQ(req->giftID, c.giftId);
    EXPECT_EQ(wrapper->playerInfo->Level, 10);
    EXPECT_EQ(BagCount("token"), 2);

    // Searched by id, not by position, since an appended gift has no place in the original list.
    // The loop has no null check because every gift in these lists comes from Gift.
    std::shared_ptr<NimblyHuoDongGift> claimed;
    for (const auto& g : *list)
      if (g->id == c.giftId) claimed = g;
    // Both day gifts must stay at status 0 here, including the one whose id 1 equals the claimed
    // total gift's id.
    if (c.claim == Claim::PayDayTotal) {
      EXPECT_EQ(pay.payDayGiftResp->totalGift, heldTotal);
      EXPECT_EQ(heldTotal->ReceivedStatus, 2);
      EXPECT_EQ(heldTotal->needCount, 77);
      EXPECT_EQ(list->size(), 2u);
      EXPECT_EQ((*list)[0]->ReceivedStatus, 0) << "no day gift changes";
      EXPECT_EQ((*list)[1]->ReceivedStatus, 0);
    } else {
      ASSERT_NE(claimed, nullptr);
      EXPECT_EQ(claimed->ReceivedStatus, 2);
      // Ids 1 and 2 are cached, so claiming 5 or 6 makes three gifts and claiming 1 or 2 keeps
      // two.
      EXPECT_EQ(list->size(), c.giftId > 2 ? 3u : 2u);
      if (c.claim == Claim::PayDay) {
        EXPECT_EQ(heldTotal->ReceivedStatus, 0) << "the total gift stays";
      }
    }
  }
}

TEST_F(ActivityGiftRequests, AClaimOfAnActivityNotCachedSendsNothingAndEndsThroughOnError) {
  // The operations are wrapped to one signature so that a single loop can run them. No activity is
  // put in the cache here, so the test relies on the fixture starting without them. The pay-day
  // entry asks for the total gift, which needs the cached activity just as a day gift does.
  const std::vector<std::pair<const char*, std::function<void(std::function<void(bool)>, std::function<void()>)>>> ops = {
      {"GetLookForGift", [&](auto f, auto e) { wrapper->NimblyGetLookForGift(1, f, e); }},
      {"GetHuntSoulGift", [&](auto f, auto e) { wrapper->NimblyGetHuntSoulGift(1, f, e); }},
      {"GetPayDayGift", [&](auto f, auto e) { wrapper->NimblyGetPayDayGift(1, true, f, e); }},
      {"GetDailyPayGift", [&](auto f, auto e) { wrapper->NimblyGetDailyPayGift(1, f, e); }},
      {"GetSpendGoldGift", [&](auto f, auto e) { wrapper->NimblyGetSpendGoldGift(1, f, e); }},
  };
  for (const auto& [command, op] : ops) {
    SCOPED_TRACE(command);
    int finished = 0, errors = 0;
    op([&](bool) { ++finished; }, [&] { ++errors; });
    // Checked before any stepping: with no activity id to send, the claim must fail at once and
    // not wait for a reply.
    EXPECT_EQ(errors, 1) << "inside the call";
    EXPECT_EQ(finished, 0);
    op([&](bool) { ++finished; }, nullptr);  // without onError: nothing at all
  }
  // Covers all ten calls of the loop, five with an error callback and five without.
  ExpectNothingSent(std::chrono::milliseconds(100));
  EXPECT_FALSE(wrapper->isRequiring);
}

// ---- other claims ----

TEST_F(ActivityGiftRequests, ShoutPoolAndFightRewardClaimsMergeAndCallBack) {
  // Every record is cached first and held by a local pointer, so the checks at the end can see
  // whether the replies were merged into these same objects.
  auto& pay = wrapper->payCache;
  auto callOut = std::make_shared<NimblyCallOutGiftResp>();
  callOut->status = 1;
  pay.callOutGiftResp = callOut;
  auto caiShen = std::make_shared<NimblyCaiShenResp>();
  pay.caiShenResp = caiShen;
  auto juBaoPen = std::make_shared<NimblyJuBaoPenResp>();
  pay.juBaoPenResp = juBaoPen;
  auto rewards = std::make_shared<NimblyFightRewardResp>();
  rewards->items = {Row(false, 1000)};
  pay.fightRewardResp = rewards;

  NimblyRewardCallOutGiftResp shout;
  shout.success = true;
  shout.status = 2;
  shout.packageItems = {Bag("horn", 3)};
  Reply("hanHuarewards", shout);
  NimblyRewardCaiShenResp cs;
  cs.rewardGold = 500;
  // The pool's new state is nested in the reply, next to the gold won. The cached pool takes the
  // nested part, while the callback gets the whole reply and can read rewardGold.
  cs.resp = std::make_shared<NimblyCaiShenResp>();
  cs.resp->allRecieved = true;
  cs.playerInfo = Player(20);
  Reply("RewardCaiShen", cs);
  NimblyRewardJuBaoPenResp jb;
  jb.resp = std::make_shared<NimblyJuBaoPenResp>();
  jb.resp->vipLevel = 4;
  Reply("RewardJuBaoPen", jb);
  NimblyGetFightRewardResp fr;
  fr.status = 3;
  fr.allReceived = true;
  // Has the same needFight, 1000, as the cached row, so it must mark that row received; the list
  // still has one row afterwards.
  fr.item = Row(true, 1000);
  fr.playerInfo = Player(21);
  Reply("GetFightReward", fr);

  int calls = 0;
  std::optional<int32_t> status;
  std::shared_ptr<NimblyRewardCaiShenResp> gotCaiShen;
  // The four claims are made one after another without waiting. The checks on sent commands by
  // position rely on them going out in this order.
  wrapper->NimblyGetCallOutGift(6, [&](auto r) { ++calls; EXPECT_TRUE(r->success); }, nullptr);
  wrapper->NimblyRewardCaiShen([&](auto r) { ++calls, gotCaiShen = r; }, nullptr);
  wrapper->NimblyRewardJuBaoPen([&](auto) { ++calls; }, nullptr);
  wrapper->NimblyGetFightReward(1000, [&](int32_t s) { ++calls, status = s; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 4; }));
  auto sent = SentCommands();
  EXPECT_EQ(sent.at(0).command, "hanHuarewards");
  EXPECT_EQ(sent.at(0).Decode<CallOutGiftRewardsReq>()->giftId, 6);
  EXPECT_EQ(sent.at(3).Decode<NimblyGetFightRewardReq>()->fight, 1000);
  EXPECT_EQ(callOut->status, 2);
  EXPECT_EQ(BagCount("horn"), 3);
  EXPECT_EQ(gotCaiShen->rewardGold, 500);
  EXPECT_EQ(pay.caiShenResp, caiShen);
  EXPECT_TRUE(caiShen->allRecieved);
  EXPECT_EQ(juBaoPen->vipLevel, 4);
  // The callback gets the reply's status number, here 3, and not the record; the received flags
  // arrive through the cache.
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(rewards->allReceived);
  ASSERT_EQ(rewards->items.size(), 1u);
  EXPECT_TRUE(rewards->items[0]->received);
  // Two replies carry player data, level 20 from the CaiShen claim and 21 from the fight reward.
  // Ending at 21 shows that the later claim's data was applied last.
  EXPECT_EQ(wrapper->playerInfo->Level, 21);
}

// This form takes a chat reply that has already arrived. Its player and bag data are merged and
// the callback runs before the call returns; the shout gift's own status comes later, from a
// refresh the call sends.
TEST_F(ActivityGiftRequests, ChatFormCallsBackBeforeTheShoutGiftRefreshIsAnswered) {
  auto held = std::make_shared<NimblyCallOutGiftResp>();
  held->status = 1;
  wrapper->payCache.callOutGiftResp = held;
  NimblyCallOutGiftResp refreshed;
  refreshed.status = 2;
  Reply("hanHuaInit", refreshed);
  NimblyChatInfo info;
  info.status = 2;
  info.playerInfo = Player(30);
  info.packageItems = {Bag("horn", 8)};
  int called = 0;
  wrapper->NimblyGetCallOutGift(info, [&] {
    ++called;
    // The status is still 1 although the chat info already says 2, so the caller must not expect
    // the cached gift to be current inside this callback.
    EXPECT_EQ(held->status, 1) << "the refresh has not been answered yet";
  });
  EXPECT_EQ(called, 1) << "within the call";
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  EXPECT_EQ(BagCount("horn"), 8);
  // Only now is the refresh answered, and the record held since the start receives the new status.
  ASSERT_TRUE(StepUntil([&] { return held->status == 2; }));
  EXPECT_EQ(SentCount("hanHuaInit"), 1u);
  // The refresh's reply must not run the caller's callback a second time.
  EXPECT_EQ(called, 1);
  // An info without player, items or callback must still send the refresh, which makes the second
  // hanHuaInit.
  wrapper->NimblyGetCallOutGift(NimblyChatInfo(), nullptr);  // nothing in the reply, no callback
  ASSERT_TRUE(StepUntil([&] { return SentCount("hanHuaInit") == 2; }));
}

TEST_F(ActivityGiftRequests, RepliesWithoutNestedRecordsAndNothingCachedNeverCrash) {
  // Three caches are emptied while one activity stays cached: without it the LookFor claim would
  // end through onError before sending and its reply handling would not be reached.
  auto& pay = wrapper->payCache;
  pay.callOutGiftResp = nullptr;
  pay.fightRewardResp = nullptr;
  pay.caiShenResp = nullptr;
  pay.lookForGiftResp = ActivityOf<NimblyLookForGiftResp>(1, {Gift(1, 1, 0)});
  // Each command is answered with an empty payload, so the replies bring no nested gift, player or
  // pool record to merge.
  for (const char* command : {"hanHuarewards", "RewardCaiShen", "RewardJuBaoPen", "GetFightReward", "GetLookForGift"})
    game.Replace(command, [](const Command&) { return Answer::Raw({}); });
  int calls = 0;
  // Takes any arguments, so one counter fits callbacks that receive a record, a status number or a
  // bool.
  auto count = [&](auto&&...) { ++calls; };
  wrapper->NimblyGetCallOutGift(1, count, nullptr);
  wrapper->NimblyRewardCaiShen(count, nullptr);
  wrapper->NimblyRewardJuBaoPen(count, nullptr);
  wrapper->NimblyGetFightReward(1, count, nullptr);
  wrapper->NimblyGetLookForGift(1, count, nullptr);
  // An empty reply still counts as an answer: all five callbacks must run.
  ASSERT_TRUE(StepUntil([&] { return calls == 5; }));
  // Neither a cache record nor a gift may be made up from an empty reply: the shout record stays
  // null and the gift list keeps its single entry.
  EXPECT_EQ(pay.callOutGiftResp, nullptr);
  EXPECT_EQ(pay.lookForGiftResp->huoDongGifts.size(), 1u);
  EXPECT_EQ(wrapper->playerInfo->Level, 5);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(ActivityGiftRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names a command, the expected ending and a call that sends it with the given error
  // callback. All nine expect the retry dialog. The finish callbacks do nothing, because only the
  // way a failure ends is examined.
  ExpectFailuresEndByFlags({
      {"LoadLookForGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshLookForGift([](auto&&...) {}, e); }},
      {"hanHuaInit", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshCallOutGift([](auto&&...) {}, e); }},
      {"LoadHuntSoulGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshHuntSoulGift([](auto&&...) {}, e); }},
      {"RefreshCaiShen", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshCaiShen([](auto&&...) {}, e); }},
      {"RefreshJuBaoPen", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshJuBaoPen([](auto&&...) {}, e); }},
      {"hanHuarewards", End::RetryDialog,
       [](auto& w, auto e) {
         // Uses the form that takes a gift id, since the chat form has no error callback to pass.
         w.NimblyGetCallOutGift(
             1, [](auto&&...) {}, e);
       }},
      {"RewardCaiShen", End::RetryDialog, [](auto& w, auto e) { w.NimblyRewardCaiShen([](auto&&...) {}, e); }},
      {"RewardJuBaoPen", End::RetryDialog, [](auto& w, auto e) { w.NimblyRewardJuBaoPen([](auto&&...) {}, e); }},
      {"GetFightReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetFightReward(
             1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
