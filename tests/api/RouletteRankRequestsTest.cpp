// The roulette and limited-general draws and the rank-reward tables against the sample server:
// the cached bands answering with the activity's own rank, the spin replies sharing the cached
// activity record with the caller, box claims that match no box, event 134 of the limited-general
// spin, and the requests that never offer a retry.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Bands = std::vector<std::shared_ptr<NimblyRewardRecord>>;

// Bus subscriptions bind a component and one of its member functions, so this probe passes the
// event on to a std::function that each test sets to its own lambda. The event's payload is
// ignored; the tests care only that the event came, and when.
class EventProbe : public plat::Component {
 public:
  void OnEvent(const plat::Value&) {
    // An unset probe does nothing, so the component can be subscribed before the test assigns the
    // lambda, as both spin tests do.
    if (probe) probe();
  }
  std::function<void()> probe;
};

// Builds n adjoining bands of ten ranks each. With n = 2 and firstGold = 100 they are ranks 1 to
// 10 with gold 100 and ranks 11 to 20 with gold 101. A different firstGold per type shows whose
// bands ended up in which cache, and n = 0 gives the empty list that must not count as cached.
Bands MakeBands(int n, int32_t firstGold) {
  Bands out;
  for (int i = 0; i < n; ++i) {
    auto b = std::make_shared<NimblyRewardRecord>();
    b->minRank = i * 10 + 1;
    b->maxRank = i * 10 + 10;
    b->gold = firstGold + i;
    out.push_back(b);
  }
  return out;
}

// Sets the level alone. Each reply carries a level the player did not have before, so reading it
// back proves that this reply's player was merged.
std::shared_ptr<NimblyPlayerInfo> PlayerAt(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// needCount is the key by which a claim finds its cached box; status is the value the claim copies
// over.
std::shared_ptr<NimblyBoxRewardItem> Box(int32_t needCount, int32_t status) {
  auto b = std::make_shared<NimblyBoxRewardItem>();
  b->needCount = needCount;
  b->status = status;
  return b;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t level) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->level = level;
  return g;
}

class RouletteRankRequests : public CatalogueTest {
 protected:
  // The cached activity's rank of a cached rank-reward type.
  void SetActivityRanks(int32_t roulette, int32_t limit, int32_t dice) {
    wrapper->rouletteCache.resp->myRank = roulette;
    // The limited-general record may not exist yet and is made here. The other two are written
    // through directly, so they must already be present when this runs.
    if (!wrapper->limitWuJiangCache.resp) wrapper->limitWuJiangCache.resp = std::make_shared<NimblyLimitWuJiangResp>();
    wrapper->limitWuJiangCache.resp->myRank = limit;
    wrapper->bigMillionaireCache.resp->myRank = dice;
  }
  // Hands out the live cache vector by reference, so a later read sees what a request stored
  // meanwhile. Every type other than 1 and 2 falls through to the third cache, so pass only 1 to
  // 3.
  Bands& CachedBands(int32_t type) {
    return type == 1 ? wrapper->rouletteCache.rewards
                     : type == 2 ? wrapper->limitWuJiangCache.rewards : wrapper->bigMillionaireCache.rewards;
  }
  // Returns the reply whether it comes inside the call, from cached bands, or later from the
  // server. When no reply arrives the wait fails the test and the result is null, which is why
  // callers assert on it before use.
  std::shared_ptr<NimblyCheckRewardResp> Check(int32_t type) {
    std::shared_ptr<NimblyCheckRewardResp> got;
    wrapper->NimblyCheckRankReward(type, [&](auto r) { got = std::move(r); });
    if (!got) {
      EXPECT_TRUE(StepUntil([&] { return got != nullptr; }));
    }
    return got;
  }
};

// Types 1 to 3: the first call asks and stores the bands, the delivered rank is the activity's;
// the second answers inside the call with the same bands and sends nothing.
TEST_F(RouletteRankRequests, CachedTypesAnswerFromTheirBandsWithTheActivityRank) {
  // The ranks are chosen as type + 3, so the loop can compute what to expect: type 2 must deliver
  // 5.
  SetActivityRanks(4, 5, 6);
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    game.ClearLog();
    NimblyCheckRewardResp reply;
    reply.records = MakeBands(2, type * 100);
    // 99 is none of the three activity ranks, so a server rank passed through unchanged would fail
    // the check on the first reply.
    reply.myRank = 99;
    Reply("CheckRankReward", reply);
    auto first = Check(type);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->myRank, type + 3);
    ASSERT_EQ(CachedBands(type).size(), 2u);
    // The second band's gold is type * 100 + 1, so type 3 must hold 301. Bands stored under the
    // wrong type would show another hundred.
    EXPECT_EQ(CachedBands(type)[1]->gold, type * 100 + 1);
    auto sent = SentCommands().at(0).Decode<NimblyCheckRewardReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->rewardType, type);

    std::shared_ptr<NimblyCheckRewardResp> second;
    // Nothing is stepped between this call and the assertion, so only a callback that ran inside
    // the call can have set the result.
    wrapper->NimblyCheckRankReward(type, [&](auto r) { second = std::move(r); });
    ASSERT_TRUE(second) << "inside the call";
    // The cached answer is a new response object around the same bands. Comparing the vectors
    // compares the shared pointers, so copies of the bands would not be equal.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->records, CachedBands(type));  // the cached band records themselves
    EXPECT_EQ(second->myRank, type + 3);
    ExpectNothingSent();
    EXPECT_EQ(SentCount("CheckRankReward"), 1u);
  }
  // Delivering a rank only reads the activity records; the reply's 99 must not have been written
  // into any of them.
  EXPECT_EQ(wrapper->rouletteCache.resp->myRank, 4);
  EXPECT_EQ(wrapper->limitWuJiangCache.resp->myRank, 5);
  EXPECT_EQ(wrapper->bigMillionaireCache.resp->myRank, 6);
}

// An empty band list is stored and asks again next time; uncached types ask on every call and
// deliver the server's rank; nothing is cached for them.
TEST_F(RouletteRankRequests, EmptyBandsAndUncachedTypesAskEveryTime) {
  SetActivityRanks(4, 5, 6);
  // The rank column separates the two sources. Type 1 still delivers the activity's 4 although its
  // band list is empty, while the uncached types deliver the server's 42.
  const struct {
    const char* name;
    int32_t type;
    size_t bands;
    int32_t rank;
  } cases[] = {
      {"roulette, empty bands", 1, 0, 4},
      {"create-role ranking", 7, 3, 42},
      {"unknown type", -5, 0, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.ClearLog();
    NimblyCheckRewardResp reply;
    reply.records = MakeBands(static_cast<int>(c.bands), 1);
    reply.myRank = 42;
    Reply("CheckRankReward", reply);
    for (int call = 1; call <= 2; ++call) {
      auto got = Check(c.type);
      ASSERT_TRUE(got);
      EXPECT_EQ(got->records.size(), c.bands);
      EXPECT_EQ(got->myRank, c.rank);
      // The count must follow the call number. A second call that stayed at 1 would mean that an
      // empty list, or the bands of an uncached type, had been taken for a cache hit.
      EXPECT_EQ(SentCount("CheckRankReward"), static_cast<size_t>(call));
    }
  }
  // Type 7 delivered three bands twice, so empty caches here show that they were not filed under
  // one of the cached types.
  EXPECT_TRUE(wrapper->rouletteCache.rewards.empty());
  EXPECT_TRUE(wrapper->limitWuJiangCache.rewards.empty());
  EXPECT_TRUE(wrapper->bigMillionaireCache.rewards.empty());
}

// No error callback: a failure of types 1 and 2 ends in the alert at once, the caller never hears
// and the next call asks again; type 3 and the others offer the retry dialog, whose re-send is
// answered.
TEST_F(RouletteRankRequests, AFailedTableQueryLeavesTheCacheEmpty) {
  NimblyCheckRewardResp reply;
  reply.records = MakeBands(1, 7);
  // This good reply waits behind the faults. Each fault spoils one request, and the re-send from
  // the retry dialog, or a later fresh query, then receives the one band.
  Reply("CheckRankReward", reply);
  const struct {
    int32_t type;
    bool retry;
  } cases[] = {{1, false}, {2, false}, {3, true}, {7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    dialogs.clear();
    Fault("CheckRankReward", PostFault::Http(500));
    int calls = 0;
    wrapper->NimblyCheckRankReward(c.type, [&](auto) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_EQ(RetryDialogs().size(), c.retry ? 1u : 0u);
    EXPECT_EQ(Alerts().size(), c.retry ? 0u : 1u);
    EXPECT_EQ(calls, 0);
    if (c.retry) {
      RetryDialogs()[0].onSure();
      ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    } else {
      // Confirming the alert must not bring the success callback either. The 50 ms of real time
      // give a late reply the chance to show itself before the counter is read again.
      Alerts()[0].onSure();
      StepForWallTime(std::chrono::milliseconds(50));
      EXPECT_EQ(calls, 0);
      EXPECT_TRUE(CachedBands(c.type).empty());
    }
  }
  // Only type 3 reached a good reply through its retry, so its one band is stored here, while
  // types 1 and 2 were checked to be empty inside the loop.
  EXPECT_EQ(wrapper->bigMillionaireCache.rewards.size(), 1u);
  game.ClearLog();
  ASSERT_TRUE(Check(2));
  EXPECT_EQ(SentCount("CheckRankReward"), 1u) << "asked again after the failure";
  EXPECT_EQ(wrapper->limitWuJiangCache.rewards.size(), 1u);
}

// The init answers the cached record; refresh and spin hand back the reply with the cached record
// as its resp, holding the reply's values; a spin reply without its record keeps the cache and
// still hands back the cached one.
TEST_F(RouletteRankRequests, RefreshAndSpinRepliesShareTheCachedActivityRecord) {
  // Taken before any request, this pointer is the identity that the later checks compare with. A
  // cache that swapped in the decoded reply would pass the value checks but fail these.
  const auto cached = wrapper->rouletteCache.resp;
  NimblyRouletteResp init;
  init.money = 30;
  init.rewards = {Box(10, 0), Box(20, 0)};
  Reply("InitRoulette", init);
  std::shared_ptr<NimblyRouletteResp> initGot;
  wrapper->NimblyInitRoulette([&](auto r) { initGot = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return initGot != nullptr; }));
  EXPECT_EQ(initGot, cached);
  EXPECT_EQ(cached->money, 30);

  NimblyRouletteRefreshResp refresh;
  refresh.success = true;
  refresh.playerInfo = PlayerAt(21);
  refresh.resp = std::make_shared<NimblyRouletteResp>();
  refresh.resp->refreshCount = 3;
  Reply("RefreshRoulette", refresh);
  std::shared_ptr<NimblyRouletteRefreshResp> refreshed;
  wrapper->NimblyRefreshRoulette([&](auto r) { refreshed = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return refreshed != nullptr; }));
  EXPECT_EQ(refreshed->resp, cached);
  EXPECT_EQ(cached->refreshCount, 3);
  EXPECT_EQ(wrapper->playerInfo->Level, 21);

  auto* probe = plat::SceneObject::Create("probe")->AddComponent<EventProbe>();
  // Subscribed only after the init and the refresh, so the count covers the two spins below and
  // nothing earlier.
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(probe, &EventProbe::OnEvent));
  int events = 0;
  probe->probe = [&] { ++events; };
  // The order matters. The first spin sets the cached count to 11 and the money to 35; the second
  // brings no record and must leave both standing. Its level, general and bag values differ from
  // the first spin's, so the remaining merges are still proven.
  for (bool withRecord : {true, false}) {
    SCOPED_TRACE(withRecord ? "with its record" : "without its record");
    game.ClearLog();
    NimblyStartRouletteResp spin;
    spin.success = true;
    spin.playerInfo = PlayerAt(withRecord ? 22 : 23);
    spin.infos = {Summary("ZhaoYun", withRecord ? 5 : 6)};
    spin.packageItems = {Item("roulette_ticket", withRecord ? 4 : 3)};
    auto prize = std::make_shared<NimblyRouletteItem>();
    prize->itemName = "gold";
    spin.resultItems = {prize};
    if (withRecord) {
      spin.resp = std::make_shared<NimblyRouletteResp>();
      spin.resp->rouletteCount = 11;
      spin.resp->money = 35;
    }
    Reply("StartRoulette", spin);
    std::shared_ptr<NimblyStartRouletteResp> got;
    // The flag is the opposite of withRecord, so the two passes send both of its values and the
    // decoded request is checked for each.
    wrapper->NimblyStartRoulette(!withRecord, [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->resp, cached);
    EXPECT_EQ(wrapper->rouletteCache.resp, cached);
    EXPECT_EQ(cached->rouletteCount, 11);
    EXPECT_EQ(cached->money, 35);
    ASSERT_EQ(got->resultItems.size(), 1u);
    EXPECT_EQ(wrapper->playerInfo->Level, withRecord ? 22 : 23);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("ZhaoYun")->level, withRecord ? 5 : 6);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("roulette_ticket"), withRecord ? 4 : 3);
    auto sent = SentCommands().at(0).Decode<NimblyStartRouletteReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->isOne, !withRecord);
  }
  EXPECT_EQ(events, 0) << "the roulette spin broadcasts nothing";
}

// The limited-general draw: the event comes after the player, generals, bag and activity merges
// and before the callback; the caller's resp is the cached record.
TEST_F(RouletteRankRequests, LimitedGeneralSpinBroadcastsAfterTheMergesAndBeforeTheCallback) {
  NimblyLimitWuJiangResp init;
  init.limitWuJiang = "wujiang_LuBu";
  init.rewards = {Box(50, 0)};
  Reply("InitLimitWuJiang", init);
  std::shared_ptr<NimblyLimitWuJiangResp> cached;
  // The init fills the cache first, so the draw below has an existing record to merge into and the
  // pointer check at the end has something to compare with.
  wrapper->NimblyInitLimitWuJiang([&](auto r) { cached = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return cached != nullptr; }));
  ASSERT_EQ(cached, wrapper->limitWuJiangCache.resp);

  NimblyStartLimitWuJiangResp draw;
  draw.success = true;
  draw.playerInfo = PlayerAt(33);
  draw.infos = {Summary("LuBu", 1)};
  draw.packageItems = {Item("limit_token", 2)};
  draw.resp = std::make_shared<NimblyLimitWuJiangResp>();
  draw.resp->limitWuJiangCount = 10;
  draw.resp->limitWuJiang = "wujiang_LuBu";
  draw.rewardItems = {std::make_shared<NimblyRewardItem>()};
  Reply("StartLimitWuJiang", draw);

  auto* probe = plat::SceneObject::Create("probe")->AddComponent<EventProbe>();
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(probe, &EventProbe::OnEvent));
  std::vector<std::string> order;
  // The handler records the state of the caches at the moment of the event. A merge that ran too
  // late would show in the text, for example as "general no" or an old count, even if everything
  // were right by the time the callback ran.
  probe->probe = [&] {
    auto g = wrapper->wuJCache.NimblyFindWuJiangInfo("LuBu");
    order.push_back("event level " + std::to_string(wrapper->playerInfo->Level) + " general " +
                    (g ? "yes" : "no") + " bag " + std::to_string(wrapper->NimblyGetPackageItemNum("limit_token")) +
                    " count " + std::to_string(wrapper->limitWuJiangCache.resp->limitWuJiangCount));
  };
  std::shared_ptr<NimblyStartLimitWuJiangResp> got;
  wrapper->NimblyStartLimitWuJiang(false, [&](auto r) {
    order.push_back("callback");
    got = std::move(r);
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // Comparing the whole vector also rules out a second event or a second callback.
  EXPECT_EQ(order, (std::vector<std::string>{"event level 33 general yes bag 2 count 10", "callback"}));
  EXPECT_EQ(got->resp, cached);
  EXPECT_EQ(got->rewardItems.size(), 1u);
  auto sent = SentCommands().back().Decode<NimblyStartLimitWuJiangReq>();
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->isOne);
}

// A box claim copies into the cached box of the same need count; one that matches no box merges
// the player, generals and bag and changes no box.
TEST_F(RouletteRankRequests, BoxClaimsCopyIntoTheMatchingBoxOnly) {
  // The boxes are set once and the cases build on each other. The first claim turns box 10 from 1
  // to 2, so the row for need count 15 expects that 2 to remain; the limited-general rows work the
  // same way. Reordering the rows breaks the expected statuses.
  wrapper->rouletteCache.resp->rewards = {Box(10, 1), Box(20, 0)};
  if (!wrapper->limitWuJiangCache.resp) wrapper->limitWuJiangCache.resp = std::make_shared<NimblyLimitWuJiangResp>();
  wrapper->limitWuJiangCache.resp->rewards = {Box(50, 1)};
  const struct {
    const char* name;
    bool roulette;
    int32_t need;
    std::vector<int32_t> statuses;  // of the cached boxes afterwards
  } cases[] = {
      {"roulette box", true, 10, {2, 0}},
      {"roulette, no such box", true, 15, {2, 0}},
      {"limited general box", false, 50, {2}},
      {"limited general, no such box", false, 60, {2}},
  };
  int32_t level = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.ClearLog();
    // The level runs from 41 to 44 and doubles as the bag count, so each row proves its own merge,
    // including the rows whose claim matches no box.
    ++level;
    std::optional<int32_t> sentCount;
    bool done = false;
    if (c.roulette) {
      NimblyRewardRouletteResp reply;
      reply.success = true;
      reply.item = Box(c.need, 2);
      reply.playerInfo = PlayerAt(level);
      reply.packageItems = {Item("box_prize", level)};
      Reply("RewardRoulette", reply);
      wrapper->NimblyRewardRoulette(c.need, [&](auto) { done = true; }, nullptr);
      ASSERT_TRUE(StepUntil([&] { return done; }));
      sentCount = SentCommands().at(0).Decode<NimblyRewardRouletteReq>()->rouletteCount;
    } else {
      NimblyRewardLimitWuJiangResp reply;
      reply.success = true;
      reply.item = Box(c.need, 2);
      reply.playerInfo = PlayerAt(level);
      reply.packageItems = {Item("box_prize", level)};
      Reply("RewardLimitWuJiang", reply);
      wrapper->NimblyRewardLimitWuJiang(c.need, [&](auto) { done = true; }, nullptr);
      ASSERT_TRUE(StepUntil([&] { return done; }));
      sentCount = SentCommands().at(0).Decode<NimblyRewardLimitWuJiangReq>()->limitWuJiangCount;
    }
    EXPECT_EQ(sentCount, c.need);
    EXPECT_EQ(wrapper->playerInfo->Level, level);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("box_prize"), level);
    const auto& boxes = c.roulette ? wrapper->rouletteCache.resp->rewards : wrapper->limitWuJiangCache.resp->rewards;
    std::vector<int32_t> statuses;
    for (const auto& b : boxes) statuses.push_back(b->status);
    EXPECT_EQ(statuses, c.statuses);
  }
}

// Every draw request ends a network failure in the error alert at once, with no retry dialog.
TEST_F(RouletteRankRequests, DrawRequestsAreNeverOfferedForRetry) {
  const struct {
    const char* command;
    std::function<void(std::function<void()>)> call;
  } cases[] = {
      {"InitRoulette", [&](auto err) { wrapper->NimblyInitRoulette([](auto) {}, err); }},
      {"RefreshRoulette", [&](auto err) { wrapper->NimblyRefreshRoulette([](auto) {}, err); }},
      {"StartRoulette", [&](auto err) { wrapper->NimblyStartRoulette(true, [](auto) {}, err); }},
      {"RewardRoulette", [&](auto err) { wrapper->NimblyRewardRoulette(1, [](auto) {}, err); }},
      {"InitLimitWuJiang", [&](auto err) { wrapper->NimblyInitLimitWuJiang([](auto) {}, err); }},
      {"StartLimitWuJiang", [&](auto err) { wrapper->NimblyStartLimitWuJiang(true, [](auto) {}, err); }},
      {"RewardLimitWuJiang", [&](auto err) { wrapper->NimblyRewardLimitWuJiang(1, [](auto) {}, err); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    dialogs.clear();
    // Remembered so that the end of each row can show that the failed request left the roulette
    // record's money alone.
    const int32_t money = wrapper->rouletteCache.resp->money;
    Fault(c.command, PostFault::Http(500));
    int errors = 0;
    c.call([&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(RetryDialogs().empty());
    ASSERT_EQ(Alerts().size(), 1u);
    // The caller hears of the failure only when the alert is confirmed: the counter is still 0
    // while the dialog is open and becomes 1 inside onSure, without further stepping.
    EXPECT_EQ(errors, 0);
    Alerts()[0].onSure();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(wrapper->rouletteCache.resp->money, money);
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(RouletteRankRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row gives the command, the expected end and a call that passes on the helper's error
  // callback. NimblyCheckRankReward takes no such callback, so its lambda drops it and its row
  // carries an extra false. It uses type 1, since type 3 would end in the retry dialog.
  ExpectFailuresEndByFlags({
      {"InitRoulette", End::Alert, [](auto& w, auto e) { w.NimblyInitRoulette([](auto&&...) {}, e); }},
      {"RefreshRoulette", End::Alert, [](auto& w, auto e) { w.NimblyRefreshRoulette([](auto&&...) {}, e); }},
      {"StartRoulette", End::Alert,
       [](auto& w, auto e) {
         w.NimblyStartRoulette(
             false, [](auto&&...) {}, e);
       }},
      {"RewardRoulette", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRewardRoulette(
             1, [](auto&&...) {}, e);
       }},
      {"InitLimitWuJiang", End::Alert, [](auto& w, auto e) { w.NimblyInitLimitWuJiang([](auto&&...) {}, e); }},
      {"StartLimitWuJiang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyStartLimitWuJiang(
             false, [](auto&&...) {}, e);
       }},
      {"RewardLimitWuJiang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRewardLimitWuJiang(
             1, [](auto&&...) {}, e);
       }},
      {"CheckRankReward", End::Alert, [](auto& w, auto) { w.NimblyCheckRankReward(1, [](auto&&...) {}); }, false},
  });
}

}  // namespace
