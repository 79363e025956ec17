// The country-war and country-task operations against the sample server: the refresh guard of one
// team or city (one request in flight, no callback for the second caller, released on every end of
// the request), the unguarded silent refreshes, the strike's bag merge, the fight reward list, the
// task requests' accStr and rewards, the retry policy of tasks and map actions, and the country-task
// hints of the reply envelope.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CountryContent.h"
#include "MainSyncContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "records/CountryWarRequests.h"

namespace {

using catalogue_test::CatalogueTest;

// Fills in the nested formation because the tests read and compare the name through it, and leaves
// the rest at the defaults. Each call returns a new record. The refresh guard is read from the
// record itself (InRefresh), so a test of the guard must pass the same pointer to both calls. Two
// teams that are both called "east" would not block each other.
std::shared_ptr<CountryWarFormation> Team(const std::string& name) {
  auto t = std::make_shared<CountryWarFormation>();
  t->formation = std::make_shared<NimblyFormation>();
  t->formation->name = name;
  return t;
}

// Sets the id alone. The id is not checked here, and the guard test uses -5 to see a negative id
// reach the request unchanged.
std::shared_ptr<CountryWarCity> City(int32_t id) {
  auto c = std::make_shared<CountryWarCity>();
  c->cityId = id;
  return c;
}

// Suite fixture with the country content registered on the sample server. Bag prepares the cache
// before an operation runs. Settle is for ends that no callback reports, where waiting for a
// callback would run into the time limit.
class CountryWarRequests : public CatalogueTest {
 protected:
  // The base SetUp runs first, since the lines after it already use game and wrapper. The player
  // id matters to one request here: the daily task init sends it as accStr, and the test compares
  // that with "p-42".
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::CountryContent::Register(game);
    wrapper->playerInfo->playerId = "p-42";
  }
  // Puts the item in through the cache's own update call and returns what a lookup finds
  // afterwards, so the caller sees the bag's view and not just the record built here. Calling it
  // again with the same id sets the starting count anew, which the strike and battle-end tests
  // rely on between their steps.
  std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = id;
    i->count = count;
    wrapper->wuJCache.NimblyUpdatePackageItem(i);
    return wrapper->wuJCache.NimblyFindPackageItem(id);
  }
  // Waits until the queue has nothing in flight and the command's replies have been handled.
  void Settle(const std::string& command, size_t sent) {
    // Both conditions are needed: an idle queue alone could also mean that the command has not
    // been sent yet, and the count alone says nothing about the reply. A failed ASSERT leaves only
    // this helper, so the calling test records the failure and carries on with its own checks.
    ASSERT_TRUE(StepUntil([&] { return SentCount(command) >= sent && !wrapper->isRequiring; }));
    Step(3);
  }
};

// Both calls are made before the loop is stepped, so the second finds the first still in flight.
// The one log of calls takes all four callbacks. Comparing it whole shows that the first caller
// was answered once and that neither callback of the second one ran.
TEST_F(CountryWarRequests, TwoRefreshesOfOneTeamSendOneRequestAndTheSecondCallerHearsNothing) {
  auto team = Team("east");
  std::vector<std::string> calls;
  wrapper->SyncRefreshCountryWarFormation(
      team, [&](std::shared_ptr<CountryWarFormation> r) { calls.push_back("first:" + r->formation->name.value_or("")); },
      [&] { calls.push_back("first error"); });
  // Read without a step in between: the guard is set inside the call itself. If it were set only
  // when the request goes out, the second call below would pass it.
  EXPECT_TRUE(team->InRefresh);
  wrapper->SyncRefreshCountryWarFormation(
      team, [&](auto) { calls.push_back("second"); }, [&] { calls.push_back("second error"); });
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  // The first callback has already run here. Waiting on until the queue is idle gives a second
  // request or a late callback the chance to show up before the exact comparisons.
  Settle("CountryWarRefreshFormation", 1);
  EXPECT_EQ(calls, std::vector<std::string>{"first:east"});
  ASSERT_EQ(SentCount("CountryWarRefreshFormation"), 1u);
  auto sent = SentCommands().back();
  EXPECT_EQ(sent.Decode<CountryWarRefreshFormationReq>()->formationName, "east");
  EXPECT_EQ(sent.includeOther, "True");
  EXPECT_TRUE(sent.deciphered);
  EXPECT_FALSE(team->InRefresh);
  EXPECT_EQ(loadingShown, 0) << "silent: no loading indicator";
  EXPECT_EQ(colliderShown, 0);
}

// After every end of a guarded refresh the record can be refreshed again: the next call sends.
TEST_F(CountryWarRequests, GuardIsReleasedByEveryEndOfTheRequest) {
  // One row describes one way a request can end. The command name is handed to arrange, so the
  // same row serves the team and the city refresh. The two numbers are the expected calls of each
  // callback; where both are 0 the request ends without telling the caller, yet the guard must
  // still be free.
  struct Outcome {
    const char* name;
    std::function<void(const std::string& command)> arrange;
    bool withOnError;
    bool mergeInCallback;  // the caller merges the reply by CopyFrom (else it drops it)
    int finished, errors;
  };
  // Makes an arrange step out of a fault. The fault is captured by value, because the returned
  // function is stored in the table and runs long after this call has returned.
  auto fault = [this](sample::PostFault f) {
    return [this, f](const std::string& cmd) { Fault(cmd, f); };
  };
  // Filled by the "reply without a record" row alone. The exchange in restore hands the handler
  // back and leaves this one empty, so restore does nothing in the rows that replaced no handler.
  sample::GameServer::Handler kept;  // the content's handler a case replaced, put back after it
  auto restore = [&](const std::string& cmd) {
    if (kept) game.Replace(cmd, std::exchange(kept, nullptr));
  };
  // The first two rows differ only in what the caller does with a good reply: the guard has to be
  // released even when the caller never merges it. The third and fourth send the same error code
  // with and without onError, so a release that depended on the callback being there would fail
  // the fourth.
  const Outcome outcomes[] = {
      {"reply merged", [](const std::string&) {}, true, true, 1, 0},
      {"reply dropped by the caller", [](const std::string&) {}, true, false, 1, 0},
      {"error code", fault(sample::PostFault::Code(930)), true, true, 0, 1},
      {"error without onError", fault(sample::PostFault::Code(930)), false, true, 0, 0},
      {"silent code 942", fault(sample::PostFault::Code(942)), true, true, 0, 0},
      {"reply without a record",
       [this, &kept](const std::string& cmd) {
         kept = game.Replace(cmd, [](const sample::GameServer::Command&) { return Answer::NoRecord(); });
       },
       true, true, 0, 0},
      {"connection dropped", fault(sample::PostFault::Drop()), true, true, 0, 1},
  };
  for (const bool city : {false, true}) {
    const std::string command = city ? "CountryWarRefreshCity" : "CountryWarRefreshFormation";
    for (const Outcome& o : outcomes) {
      SCOPED_TRACE(testing::Message() << command << ": " << o.name);
      // With the log emptied, the counts below are per row: 1 after the refresh under test and 2
      // after the one that follows it. The faults are cleared as well, so that nothing arranged
      // for an earlier row reaches this one.
      game.ClearLog();
      game.ClearFaults();
      o.arrange(command);
      int finished = 0;
      int errors = 0;
      NimblyHttpWrapper::OnError onError;
      // Without the assignment onError stays an empty function, which is what the row "error
      // without onError" passes on.
      if (o.withOnError) onError = [&] { ++errors; };
      auto team = Team("east");
      auto c = City(-5);
      if (city) {
        // Set by hand so that the merge has something to clear. On a fresh record the later check
        // of NeedRefresh could pass without any merge.
        c->NeedRefresh = true;
        wrapper->SyncRefreshCountryWarCity(
            c,
            [&, c, merge = o.mergeInCallback](std::shared_ptr<CountryWarCity> r) {
              ++finished;
              if (merge) c->CopyFrom(*r);
            },
            onError);
      } else {
        wrapper->SyncRefreshCountryWarFormation(
            team,
            [&, team, merge = o.mergeInCallback](std::shared_ptr<CountryWarFormation> r) {
              ++finished;
              if (merge) team->CopyFrom(*r);
            },
            onError);
      }
      // The callbacks hold references to counters that live in this loop pass, so the request has
      // to be over before the pass ends. Several rows call neither callback, hence the wait on the
      // queue instead of on a counter.
      Settle(command, 1);
      EXPECT_EQ(finished, o.finished);
      EXPECT_EQ(errors, o.errors);
      EXPECT_TRUE(Alerts().empty()) << "silent: no alert";
      EXPECT_TRUE(RetryDialogs().empty()) << "silent: no retry dialog";
      const bool inRefresh = city ? c->InRefresh : team->InRefresh;
      EXPECT_FALSE(inRefresh) << "the guard is released";
      // Only a row whose reply arrived and was merged can show merged fields. In the other rows
      // the city keeps the values it was given above.
      if (city && o.finished == 1 && o.mergeInCallback) {
        EXPECT_FALSE(c->NeedRefresh) << "the merge clears NeedRefresh too";
        EXPECT_EQ(c->cityName, "city -5");
      }
      if (city) {
        EXPECT_EQ(SentCommands().back().Decode<CountryWarRefreshCityReq>()->cityId, -5);
      }

      // The next refresh of the same record goes out.
      game.ClearFaults();
      // The handler must be back before the next refresh starts. With the one that answers without
      // a record still in place, that refresh would end without a callback and the wait for
      // "again" would time out, although the guard was free.
      restore(command);
      bool again = false;
      if (city) {
        wrapper->SyncRefreshCountryWarCity(c, [&](auto) { again = true; }, nullptr);
      } else {
        wrapper->SyncRefreshCountryWarFormation(team, [&](auto) { again = true; }, nullptr);
      }
      // This is the real proof of the release: a guard left set would swallow the call, with
      // nothing sent and no callback. Since onError is null here, the success callback is the only
      // sign to wait for.
      ASSERT_TRUE(StepUntil([&] { return again; }));
      EXPECT_EQ(SentCount(command), 2u);
      Settle(command, 2);
    }
  }
}

// The caller starts the next refresh of the same record from inside its callback. For that call to
// be sent, the guard must already be free when the callback reaches it. What the first request
// does after its callback must then leave the new guard alone, or a third call would slip through
// while the second is in flight.
TEST_F(CountryWarRequests, RefreshStartedFromTheCallbackKeepsItsGuard) {
  auto team = Team("east");
  int replies = 0;
  std::function<void(std::shared_ptr<CountryWarFormation>)> onFinished = [&](std::shared_ptr<CountryWarFormation> r) {
    // The merge comes before the nested call, so whatever it writes to the record cannot touch the
    // guard that call sets. The counter limits the chain: reply 1 starts a second request, reply 2
    // starts none.
    team->CopyFrom(*r);
    if (++replies == 1) wrapper->SyncRefreshCountryWarFormation(team, onFinished, nullptr);
  };
  wrapper->SyncRefreshCountryWarFormation(team, onFinished, nullptr);
  ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
  EXPECT_TRUE(team->InRefresh) << "the second request's guard outlives the first request's end";
  wrapper->SyncRefreshCountryWarFormation(team, onFinished, nullptr);  // guarded: nothing sent
  ASSERT_TRUE(StepUntil([&] { return replies == 2; }));
  Settle("CountryWarRefreshFormation", 2);
  EXPECT_EQ(SentCount("CountryWarRefreshFormation"), 2u);
  EXPECT_FALSE(team->InRefresh);
}

// Five calls, each lacking the record or the callback it needs, and one check at the end that none
// was sent. The guard is looked at for the call with a valid team but no callback: if it were set
// there, no request would ever end and release it, and the team could not be refreshed again.
TEST_F(CountryWarRequests, BadRefreshArgumentsSendNothing) {
  wrapper->SyncRefreshCountryWarFormation(nullptr, [](auto) {}, nullptr);
  wrapper->SyncRefreshCountryWarCity(nullptr, [](auto) {}, nullptr);
  auto team = Team("east");
  wrapper->SyncRefreshCountryWarFormation(team, nullptr, nullptr);
  EXPECT_FALSE(team->InRefresh) << "a refresh without its callback is not started";
  wrapper->SyncRefreshCountryWarWorldEvent(nullptr, nullptr);
  wrapper->CountryWarRefresh(nullptr, nullptr);
  ExpectNothingSent();
}

// The callbacks add 1 only for a reply that is not null, so reaching 4 takes four real records:
// two world events, one person event and one general refresh. The two world event calls are made
// back to back, which a guard would have cut to one request.
TEST_F(CountryWarRequests, UnguardedSilentRefreshesPassTheReplyOnAndFailQuietly) {
  int replies = 0;
  int errors = 0;
  wrapper->SyncRefreshCountryWarWorldEvent([&](auto r) { replies += r != nullptr; }, [&] { ++errors; });
  wrapper->SyncRefreshCountryWarWorldEvent([&](auto r) { replies += r != nullptr; }, [&] { ++errors; });
  wrapper->SyncRefreshCountryWarPersonEvent([&](auto r) { replies += r != nullptr; }, [&] { ++errors; });
  wrapper->CountryWarRefresh([&](auto r) { replies += r != nullptr; }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return replies == 4; }));
  EXPECT_EQ(SentCount("CountryWarRefreshWorldEvent"), 2u) << "no guard";
  // The fault is set after the four good replies are in, so it meets only the fifth call. That
  // call is expected to end through onError, with no alert and no loading indicator.
  Fault("CountryWarRefresh", sample::PostFault::Code(930));
  wrapper->CountryWarRefresh([&](auto) { ++replies; }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(loadingShown, 0);
}

// Each row starts with one war item in the bag and lets the strike reply carry a new count. The
// reply's count replaces the held one: 1 held and 3 in the reply gives 3, not 4. With 0 or -2 the
// item leaves the bag altogether. A reply without battleInfo leaves the bag as it was.
TEST_F(CountryWarRequests, StrikeMergesItsOneBagItemAndDropsCountsBelowOne) {
  struct Case {
    const char* name;
    bool battleInfo;
    int32_t count;
    bool held;  // the item is in the bag afterwards
  };
  const Case cases[] = {
      {"count 3", true, 3, true}, {"count 0", true, 0, false}, {"count -2", true, -2, false},
      {"no battleInfo", false, 0, true},  // nothing merged: the held item stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Done in every row, since the rows with 0 and -2 remove the item and the last row needs it to
    // be there. The starting 1 also differs from the 3 in the first row, so a merge that did
    // nothing would be noticed.
    Bag(sample::CountryContent::kWarItem, 1);
    CountryWarAttackResp r;
    if (c.battleInfo) {
      r.battleInfo = std::make_shared<CountryWarBattleEndResp>();
      r.battleInfo->packageItemInfo = std::make_shared<NimblyPackageItemInfo>();
      r.battleInfo->packageItemInfo->itemId = sample::CountryContent::kWarItem;
      r.battleInfo->packageItemInfo->count = c.count;
    }
    Reply("CountryWarAttack", r);
    auto req = std::make_shared<CountryWarAttackReq>();
    req->targetCityId = 12;
    req->myFormationName = "east";
    bool called = false;
    wrapper->CountryWarStrike(req, [&](auto) { called = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return called; })) << "the callback runs";
    auto item = wrapper->wuJCache.NimblyFindPackageItem(sample::CountryContent::kWarItem);
    EXPECT_EQ(item != nullptr, c.held);
    // The row without battleInfo is left out of the count check: its item keeps the starting 1,
    // while the 0 in the table only fills the field.
    if (item && c.battleInfo) {
      EXPECT_EQ(item->count, c.count);
    }
  }
  auto sent = SentCommands().back().Decode<CountryWarAttackReq>();
  EXPECT_EQ(sent->targetCityId, 12);
  EXPECT_EQ(sent->myFormationName, "east");
}

TEST_F(CountryWarRequests, BattleEndsMergeTheirBagItem) {
  int calls = 0;
  wrapper->CountryWarBattleEnd(std::make_shared<CountryWarBattleEndReq>(), [&](auto) { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(wrapper->wuJCache.NimblyFindPackageItem(sample::CountryContent::kWarItem)->count,
            sample::CountryContent::kWarItemCount);
  // Puts the count back to 1, so that the check after the person event does not read what the
  // first battle end left in the bag.
  Bag(sample::CountryContent::kWarItem, 1);
  wrapper->CountryWarPersonEventBattleEnd(std::make_shared<CountryWarPersonEventEndReq>(), [&](auto) { ++calls; },
                                          nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  EXPECT_EQ(wrapper->wuJCache.NimblyFindPackageItem(sample::CountryContent::kWarItem)->count,
            sample::CountryContent::kWarItemCount);
}

// The list follows the requested ids and not the bag: the order is kept, an id the bag lacks is
// left out, and a repeated id gives an entry each time. So box_a, missing, box_a yields two
// entries of 2, although the bag holds one box_a item.
TEST_F(CountryWarRequests, FightRewardListReadsTheBag) {
  Bag("box_a", 2);
  Bag("box_b", 5);
  struct Case {
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, int32_t>> rewards;
  };
  const Case cases[] = {
      {{}, {}},
      {{"missing"}, {}},
      {{"box_b", "box_a"}, {{"box_b", 5}, {"box_a", 2}}},
      {{"box_a", "missing", "box_a"}, {{"box_a", 2}, {"box_a", 2}}},
  };
  for (const Case& c : cases) {
    auto got = wrapper->CountryWarFightRewards(c.ids);
    std::vector<std::pair<std::string, int32_t>> pairs;
    for (const auto& r : got) pairs.emplace_back(r->itemName, r->count);
    EXPECT_EQ(pairs, c.rewards);
  }
  // Entries are new records: changing one changes nothing in the bag.
  auto got = wrapper->CountryWarFightRewards({"box_a"});
  got[0]->count = 99;
  EXPECT_EQ(wrapper->wuJCache.NimblyFindPackageItem("box_a")->count, 2);
}

// The rows include both ends of the 32-bit range, because INT32_MIN has no positive counterpart in
// that type and a conversion that negates first would break on it. All ids are requested before
// the loop is stepped, and the sent texts are compared in order, so the queue must also keep the
// order of the calls.
TEST_F(CountryWarRequests, CountryTaskIdIsSentAsDecimalTextWithItsSign) {
  const std::pair<int32_t, const char*> cases[] = {
      {7, "7"}, {0, "0"}, {-3, "-3"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  size_t done = 0;
  for (const auto& [id, text] : cases) {
    wrapper->NimblyInitContryTaskInfo(id, [&](auto) { ++done; });
  }
  ASSERT_TRUE(StepUntil([&] { return done == std::size(cases); }));
  std::vector<std::string> sent;
  for (const auto& s : SentCommands())
    if (s.command == "initCountryTask") sent.push_back(s.Decode<ServerAccept>()->accStr);
  std::vector<std::string> want;
  for (const auto& c : cases) want.push_back(c.second);
  EXPECT_EQ(sent, want);

  bool daily = false;
  wrapper->NimblyInitContryDailyTaskInfo([&](auto) { daily = true; });
  ASSERT_TRUE(StepUntil([&] { return daily; }));
  // The daily variant takes no id; the player id from SetUp is sent in its place.
  EXPECT_EQ(SentCommands().back().Decode<ServerAccept>()->accStr, "p-42");
}

// Four claims with the same duties: send the id as accStr, then merge the reply's player, generals
// and bag. The operations hand over replies of different types, so each row wraps its call and
// reports only that it is done.
TEST_F(CountryWarRequests, TaskRewardsMergePlayerGeneralsAndBag) {
  struct Case {
    const char* command;
    const char* id;  // a box or task the sample state lets the player claim
    std::function<void(NimblyHttpWrapper&, const std::string&, std::function<void()>)> call;
  };
  const Case cases[] = {
      {"getCWDailyTaskReward", sample::CountryContent::kTwoRewardsDailyTask,
       [](NimblyHttpWrapper& w, const std::string& id, std::function<void()> done) {
         w.NimblyContryDailyTaskReward(id, [done](auto) { done(); }, nullptr);
       }},
      {"getCWDailyBoxReward", sample::CountryContent::kClaimableDailyBox,
       [](NimblyHttpWrapper& w, const std::string& id, std::function<void()> done) {
         w.NimblyCountryDailyVitalityBoxreWard(id, [done](auto) { done(); }, nullptr);
       }},
      {"getCountryTaskReward", sample::CountryContent::kClaimableCountryBox,
       [](NimblyHttpWrapper& w, const std::string& id, std::function<void()> done) {
         w.NimblyCountryTaskBoxReward(id, [done](auto) { done(); }, nullptr);
       }},
      {"getCountryTaskPersonalReward", sample::CountryContent::kClaimableSingleBox,
       [](NimblyHttpWrapper& w, const std::string& id, std::function<void()> done) {
         w.NimblySingleTaskBoxReward(id, [done](auto) { done(); }, nullptr);
       }},
  };
  const int32_t sampleGold = sample::BuildMainSync(sample::MainSyncShape{0, 0, 0, 0, 0, 0, 0})->resp->playerInfo->gold;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Every claim brings the same sample gold. Setting it to 1 before each row makes that row's
    // own merge visible; otherwise the value left by the row before would satisfy the check.
    wrapper->playerInfo->gold = 1;
    const std::string id = c.id;
    bool done = false;
    c.call(*wrapper, id, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(SentCommands().back().command, c.command);
    EXPECT_EQ(SentCommands().back().Decode<ServerAccept>()->accStr, id);
    EXPECT_EQ(wrapper->playerInfo->gold, sampleGold);
    EXPECT_NE(wrapper->NimblyGetWuJiang("reward_general"), nullptr);
    // The item's name contains the claimed id, which ties the item found in the bag to the id this
    // row claimed.
    EXPECT_NE(wrapper->wuJCache.NimblyFindPackageItem("item_reward_" + id), nullptr);
  }
  bool opened = false;
  wrapper->CountryWarOpenFightBox([&](auto) { opened = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return opened; }));
  EXPECT_NE(wrapper->NimblyGetWuJiang("box_general"), nullptr);
  EXPECT_NE(wrapper->wuJCache.NimblyFindPackageItem("item_cw_box"), nullptr);
}

// The connection is dropped once per command, with null callbacks, so the dialogs are the only
// visible end. Map actions offer a retry. Task claims and task inits end in the plain alert and
// are not sent again.
TEST_F(CountryWarRequests, TaskRequestsAreNeverRetriedMapActionsAre) {
  struct Case {
    const char* command;
    std::function<void(NimblyHttpWrapper&)> call;
    bool retried;
  };
  const Case cases[] = {
      {"CountryWarCityDetail",
       [](NimblyHttpWrapper& w) { w.CountryWarDetailInfo(std::make_shared<CountryWarCityReq>(), nullptr, nullptr); },
       true},
      {"CountryWarFastRevive",
       [](NimblyHttpWrapper& w) { w.CountryWarFastRevive(std::make_shared<CountryWarFastReviveReq>(), nullptr, nullptr); },
       true},
      {"getCWDailyTaskReward", [](NimblyHttpWrapper& w) { w.NimblyContryDailyTaskReward("t", nullptr, nullptr); },
       false},
      {"initCountryTask", [](NimblyHttpWrapper& w) { w.NimblyInitContryTaskInfo(1, nullptr); }, false},
      {"initCWDailyTask", [](NimblyHttpWrapper& w) { w.NimblyInitContryDailyTaskInfo(nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    dialogs.clear();
    Fault(c.command, sample::PostFault::Drop());
    c.call(*wrapper);
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    Step(3);
    EXPECT_EQ(RetryDialogs().size(), c.retried ? 1u : 0u);
    EXPECT_EQ(Alerts().size(), c.retried ? 0u : 1u) << "a task failure shows the standard alert";
    if (c.retried) {
      // Confirming the dialog sends the same command again, marked with retry "True". The log is
      // not cleared between rows, but each row has its own command, so 2 means the first sending
      // plus the retry.
      RetryDialogs()[0].onSure();
      ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
      EXPECT_EQ(SentCount(c.command), 2u);
      EXPECT_EQ(SentCommands().back().retry, "True");
    }
    Step(3);
  }
}

TEST_F(CountryWarRequests, EnvelopeCountryTaskSetsTheHintsOnlyWhenActive) {
  struct Case {
    bool active;
    bool hit;
    int32_t status;
    bool wantHit;
    int32_t wantStatus;
  };
  // The order of the rows matters. The first sets the hints to true and 3. The second is inactive
  // and carries false and 9, so it must leave true and 3 standing. The third is active and carries
  // false and 0, which shows that an active task also overwrites with such values.
  const Case cases[] = {{true, true, 3, true, 3}, {false, false, 9, true, 3}, {true, false, 0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << c.active);
    sample::EnvelopeSide::Data side;
    side.countryTask = std::make_shared<CountryWarTask>();
    side.countryTask->isActiveUrl = c.active;
    side.countryTask->isDailyTaskHit = c.hit;
    side.countryTask->countryTaskStatus = c.status;
    game.envelopeSide().Set("CountryWarFightRecord", side);
    bool done = false;
    wrapper->CountryWarFightRecords([&](auto) { done = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(wrapper->NimblyCountryDailyTaskHit, c.wantHit);
    EXPECT_EQ(wrapper->NimblyCountryTaskStatus, c.wantStatus);
  }
  // The last row left both hints at false and 0, the very values expected after the logout. They
  // are set to something else first so that the check can fail.
  wrapper->NimblyCountryDailyTaskHit = true;
  wrapper->NimblyCountryTaskStatus = 4;
  wrapper->NimblyClearForLogout();
  EXPECT_FALSE(wrapper->NimblyCountryDailyTaskHit) << "player state does not outlive the logout";
  EXPECT_EQ(wrapper->NimblyCountryTaskStatus, 0);
}

// Pins the literal command names, which do not always match the method:
// ExecuteCountryWarPersonEvent sends CountryWarStartPersonEvent. All four calls are queued before
// the first step, and the list comparison also fixes that they go out in call order.
TEST_F(CountryWarRequests, ActionsPassTheirRepliesAndLiterals) {
  int calls = 0;
  auto count = [&](auto r) { calls += r != nullptr; };
  wrapper->CountryWarStartBattle(std::make_shared<CountryWarAttackReq>(), count, nullptr);
  wrapper->ExecuteCountryWarPersonEvent(std::make_shared<CountryWarStartPersonEventReq>(), count, nullptr);
  wrapper->CountryWarRankInfo(std::make_shared<CountryWarRankReq>(), count, nullptr);
  wrapper->CountryWarFightRecords(count, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 4; }));
  std::vector<std::string> commands;
  for (const auto& s : SentCommands()) commands.push_back(s.command);
  EXPECT_EQ(commands, (std::vector<std::string>{"CountryWarStartBattle", "CountryWarStartPersonEvent",
                                                "CountryWarRank", "CountryWarFightRecord"}));
  int errors = 0;
  game.ClearLog();
  // No step follows before the count is read, so onError has to run inside the call. A caller that
  // passes no request record must be ready for that re-entry.
  wrapper->CountryWarStrike(nullptr, count, [&] { ++errors; });
  EXPECT_EQ(errors, 1) << "a missing request record ends through onError";
  ExpectNothingSent();
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(CountryWarRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names a command, its expected end and a call that triggers it. The two init
  // operations take no onError, so their rows ignore the one handed in and close with false.
  ExpectFailuresEndByFlags({
      {"CountryWarRefreshFormation", End::OnErrorOnly,
       [](auto& w, auto e) {
         // Needs a real record and a callback that is not null, as a refresh lacking either sends
         // nothing and could not fail over the network. The new record per call also means no
         // earlier guard is in the way.
         w.SyncRefreshCountryWarFormation(
             std::make_shared<CountryWarFormation>(), [](auto&&...) {}, e);
       }},
      {"CountryWarRefreshCity", End::OnErrorOnly,
       [](auto& w, auto e) {
         w.SyncRefreshCountryWarCity(
             std::make_shared<CountryWarCity>(), [](auto&&...) {}, e);
       }},
      {"CountryWarRefreshWorldEvent", End::OnErrorOnly,
       [](auto& w, auto e) { w.SyncRefreshCountryWarWorldEvent([](auto&&...) {}, e); }},
      {"CountryWarRefreshPersonEvent", End::OnErrorOnly,
       [](auto& w, auto e) { w.SyncRefreshCountryWarPersonEvent([](auto&&...) {}, e); }},
      {"CountryWarRefresh", End::OnErrorOnly, [](auto& w, auto e) { w.CountryWarRefresh([](auto&&...) {}, e); }},
      {"CountryWarCityDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarDetailInfo(
             std::make_shared<CountryWarCityReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarStartBattle", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarStartBattle(
             std::make_shared<CountryWarAttackReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarAttack", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarStrike(
             std::make_shared<CountryWarAttackReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarBattleEnd(
             std::make_shared<CountryWarBattleEndReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarStartPersonEvent", End::RetryDialog,
       [](auto& w, auto e) {
         w.ExecuteCountryWarPersonEvent(
             std::make_shared<CountryWarStartPersonEventReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarPersonEventEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarPersonEventBattleEnd(
             std::make_shared<CountryWarPersonEventEndReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarRank", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarRankInfo(
             std::make_shared<CountryWarRankReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarFastRevive", End::RetryDialog,
       [](auto& w, auto e) {
         w.CountryWarFastRevive(
             std::make_shared<CountryWarFastReviveReq>(), [](auto&&...) {}, e);
       }},
      {"CountryWarOpenFightBox", End::RetryDialog,
       [](auto& w, auto e) { w.CountryWarOpenFightBox([](auto&&...) {}, e); }},
      {"CountryWarFightRecord", End::RetryDialog,
       [](auto& w, auto e) { w.CountryWarFightRecords([](auto&&...) {}, e); }},
      {"initCWDailyTask", End::Alert, [](auto& w, auto) { w.NimblyInitContryDailyTaskInfo([](auto&&...) {}); }, false},
      {"getCWDailyTaskReward", End::Alert,
       [](auto& w, auto e) {
         w.NimblyContryDailyTaskReward(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"getCWDailyBoxReward", End::Alert,
       [](auto& w, auto e) {
         w.NimblyCountryDailyVitalityBoxreWard(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"initCountryTask", End::Alert, [](auto& w, auto) { w.NimblyInitContryTaskInfo(1, [](auto&&...) {}); }, false},
      {"getCountryTaskReward", End::Alert,
       [](auto& w, auto e) {
         w.NimblyCountryTaskBoxReward(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"getCountryTaskPersonalReward", End::Alert,
       [](auto& w, auto e) {
         w.NimblySingleTaskBoxReward(
             "guanyu", [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
