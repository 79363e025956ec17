// The conquest campaign, added-attribute, sworn-bond and create-role gift operations against the
// sample server: the map configuration answered from the cache (and kept across logout), the
// operations without an error callback, the visits' and random events' merges as a table (replies
// without nested records included), the sworn-bond refusals and the cached general record handed
// on, the descendant flag and event 134 of drink or sleep, the biography reward's merge order, the
// prestige records and the create-role gift stored or updated in place.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ConquestTavernFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "records/ConquestTavern.h"

namespace {

using sample::SwornContent;
using sample::TavernContent;
using sample::PostFault;

// The name is the key of the cache lookup, and currentExp serves as the marker: tests start it at
// a small value such as 1 and see from the new number that a reply was merged.
std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

// Adds a log of event 134 to the tavern fixture, so that tests can check what was already merged
// at the moment of the broadcast and not only what is true at the end.
class ConquestSwornRequests : public conquest_test::ConquestTavernTest {
 protected:
  // Counts event 134 and records (player level, bag count of item) at each one.
  void Watch134(const std::string& item) {
    // Level and bag are read inside the handler. Read later, they would show the merged state even
    // if the event had been sent too early.
    bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "conquest", [this, item](const plat::Value&) {
      seen134.emplace_back(wrapper->playerInfo->Level, BagCount(item));
    }));
  }
  // One pair per event in order of arrival, so the size is also the number of broadcasts.
  std::vector<std::pair<int32_t, int32_t>> seen134;
};

// ---- the map configuration ----

TEST_F(ConquestSwornRequests, ConfigurationIsAnsweredFromTheCacheOnceFetchedAndOutlivesLogout) {
  // A reply without a record changes nothing and calls nothing; the next call sends again.
  sample::GameServer::Handler configured =
      game.Replace("reqZlzyConfig", [](const auto&) { return sample::GameServer::Answer::NoRecord(); });
  int calls = 0;
  wrapper->NimblyGetConquerConfigInfo([&](auto) { ++calls; });
  // The sent count alone would only prove that the request left; isRequiring turning false shows
  // that the reply was handled as well. The further 50 ms give an unwanted late callback time to
  // appear before the count is checked.
  ASSERT_TRUE(StepUntil([&] { return SentCount("reqZlzyConfig") == 1 && !wrapper->isRequiring; }));
  StepForWallTime(std::chrono::milliseconds(50));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(wrapper->conquerCache.conquerConfigInfo, nullptr);

  // Puts back the handler that the first Replace returned, so the next request gets a real
  // configuration.
  game.Replace("reqZlzyConfig", std::move(configured));
  std::shared_ptr<NimblyConquerConfigInfo> got;
  wrapper->NimblyGetConquerConfigInfo([&](auto r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got, wrapper->conquerCache.conquerConfigInfo) << "the reply record is taken over";
  EXPECT_EQ(got->states.size(), static_cast<size_t>(sample::ConquestContent::kStates));
  // The cities of all states lie in one flat list, hence the product of the two sample sizes.
  EXPECT_EQ(got->cities.size(), static_cast<size_t>(sample::ConquestContent::kStates * sample::ConquestContent::kCitiesPerState));
  EXPECT_EQ(SentCommands().back().Decode<ServerAccept>()->accStr, "p-42");

  // Answered inside the call from now on, after the holder's reset and the logout too.
  wrapper->NimblyClear();
  // Both resets run before the next query. If either dropped the configuration, the query would
  // have to send again and "again" would still be null at the check.
  wrapper->NimblyClearForLogout();
  std::shared_ptr<NimblyConquerConfigInfo> again;
  wrapper->NimblyGetConquerConfigInfo([&](auto r) { again = r; });
  // Nothing steps the loop between the call and this check, so the callback must have run before
  // the call returned.
  EXPECT_EQ(again, got);
  // A null callback has to be accepted on the cached path too, where there is nothing to send and
  // nobody to answer.
  wrapper->NimblyGetConquerConfigInfo(nullptr);
  ExpectNothingSent(std::chrono::milliseconds(50));
  // The two are the attempt without a record and the one that filled the cache; the cached answers
  // add none.
  EXPECT_EQ(SentCount("reqZlzyConfig"), 2u);
}

// The operations without an error callback: a failure shows the error alert and calls nothing.
TEST_F(ConquestSwornRequests, OperationsWithoutErrorCallbackShowTheAlertAndCallNothing) {
  auto prestige = std::make_shared<PrestigeInfo>();
  prestige->prestige = 2;
  // A known record with prestige 2 is cached first, so that the failed attribute request can be
  // shown to leave it alone and the later good reply to replace it with 3.
  wrapper->wuJCache.prestigeInfo = prestige;
  int calls = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> ops = {
      {"reqZlzyConfig", [&] { wrapper->NimblyGetConquerConfigInfo([&](auto) { ++calls; }); }},
      {"reqZlzyAttribute", [&] { wrapper->NimblyGetZlzyAttribute([&](auto) { ++calls; }); }},
      {"reqWujiangTeamInfo", [&] { wrapper->NimblyGetWujiangTeamInfo([&](auto) { ++calls; }); }},
      {"WuJiangDetailAddAttribute", [&] { wrapper->GetWujiangAttrInfo([&](auto) { ++calls; }); }},
  };
  for (const auto& [command, op] : ops) {
    SCOPED_TRACE(command);
    // Alerts of the previous command are dropped, so the first alert found below belongs to this
    // one.
    dialogs.clear();
    // The fault is used up by the failing call: three of these commands are answered further down
    // without anything lifting it.
    Fault(command, PostFault::Status(5));
    op();
    ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
    // The failure path goes on after the alert is confirmed, so the callback count is read only
    // after this and a short wait.
    Alerts()[0].onSure();
    StepForWallTime(std::chrono::milliseconds(30));
    EXPECT_EQ(calls, 0);
  }
  EXPECT_EQ(wrapper->conquerCache.conquerConfigInfo, nullptr);
  // Pointer and value are both checked: the record was neither swapped for another nor written
  // through.
  EXPECT_EQ(wrapper->wuJCache.prestigeInfo, prestige);
  EXPECT_EQ(prestige->prestige, 2);

  // Answered: the pass-throughs hand the reply on; the added attributes take over the prestige.
  std::shared_ptr<NimblyZlzyAttribute> attr;
  std::shared_ptr<NimblyWujiangTeamInfoResp> teams;
  std::shared_ptr<WuJiangDetailAddAttribute> added;
  wrapper->NimblyGetZlzyAttribute([&](auto r) { attr = r; });
  wrapper->NimblyGetWujiangTeamInfo([&](auto r) { teams = r; });
  wrapper->GetWujiangAttrInfo([&](auto r) { added = r; });
  // The three requests are started without waiting for one another, so the loop runs until the
  // last of them is answered.
  ASSERT_TRUE(StepUntil([&] { return attr && teams && added; }));
  EXPECT_EQ(attr->teamHp, 300);
  EXPECT_EQ(wrapper->wuJCache.prestigeInfo, added->prestigeInfo) << "taken over, not copied";
  EXPECT_EQ(wrapper->wuJCache.prestigeInfo->prestige, 3);
  for (const char* command : {"reqZlzyAttribute", "reqWujiangTeamInfo", "WuJiangDetailAddAttribute"})
    EXPECT_EQ(SentReq<ServerAccept>(command)->accStr, "p-42") << command;
}

// ---- visits and random events ----

struct VisitCase {
  const char* command;
  // The operations have different reply types. Each lambda drops its reply and calls done, which
  // lets them share one table.
  std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;  // calls back into done
  const char* rewardItem;  // the bag item the sample reply carries
};

TEST_F(ConquestSwornRequests, VisitsAndRandomEventsMergePlayerGeneralsAndBag) {
  const std::vector<VisitCase> cases = {
      {"ZlzyTianZiLookFor", [](auto& w, auto done) { w.NimblyConquerGoldLookFor([done](auto) { done(); }, nullptr); },
       "zlzy_gold_box"},
      {"ZlzyLingDiLookForEnd",
       [](auto& w, auto done) { w.NimblyGetSilverLookForReward([done](auto) { done(); }, nullptr); }, "zlzy_silver_box"},
      {"ZlzyRandomEventtQuestion",
       [](auto& w, auto done) { w.NimblyGetRandomEventQuestionReward(7, 11, 2, 3, [done](auto) { done(); }, nullptr); },
       "zlzy_answer_7"},
      {"ZlzyRandomEventtRewards",
       [](auto& w, auto done) { w.NimblyGetRandomEventReward(8, 4, [done](auto) { done(); }, nullptr); },
       "zlzy_event_8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // The level goes back to 5 in each row, so the 30 below comes from this row's reply and not
    // from an earlier one.
    wrapper->playerInfo->Level = 5;
    int done = 0;
    c.call(*wrapper, [&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    EXPECT_EQ(wrapper->playerInfo->Level, 30);
    // Each row has its own item, so an earlier row cannot supply the count. For the two random
    // events the item name ends in the posID that was passed, 7 or 8.
    EXPECT_EQ(BagCount(c.rewardItem), 2);
    EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("ZhangFei"), nullptr);
    EXPECT_EQ(SentCommands().back().command, c.command);
    EXPECT_EQ(SentCommands().back().includeOther, "True");
  }
  // The four arguments 7, 11, 2 and 3 all differ, so two of them swapped on the way into the
  // request would show.
  auto question = SentReq<NimblyReqRandomEventQuestion>("ZlzyRandomEventtQuestion", 0);
  EXPECT_EQ(question->posID, 7);
  EXPECT_EQ(question->questionID, 11);
  EXPECT_EQ(question->type, 2);
  EXPECT_EQ(question->answerID, 3);
  auto reward = SentReq<NimblyReqRandomEventReward>("ZlzyRandomEventtRewards", 0);
  EXPECT_EQ(reward->posID, 8);
  EXPECT_EQ(reward->type, 4);
  EXPECT_EQ(SentReq<ServerAccept>("ZlzyTianZiLookFor", 0)->accStr, "p-42");
}

TEST_F(ConquestSwornRequests, RepliesWithoutNestedRecordsChangeNothingAndStillCallBack) {
  // The replies are default-built: the reply record arrives, but the records nested in it are
  // null. Each merge therefore has to test its own part before using it.
  Reply("ZlzyRandomEventtQuestion", NimblyRespRandomEventQuestion());
  Reply("ZlzyRandomEventtRewards", NimblyRespRandomEventReward());
  Reply("ZlzyTianZiLookFor", NimblyrespTianziLookFor());
  Reply("jieYi", SwornResp());
  Reply("jieYiDrinkOrSleep", SwornDrinkOrSleepResp());
  Reply("SureWeiWang", PrestigeLevelUpResp());
  Reply("GetCreateRoleGift", GetCreateRoleRewardResp());
  Reply("WuJiangDetailAddAttribute", WuJiangDetailAddAttribute());
  // Two of the replies could touch the prestige, the level-up and the added attributes. The marker
  // value 6 shows whether either of them replaced or overwrote the record.
  auto prestige = std::make_shared<PrestigeInfo>();
  prestige->prestige = 6;
  wrapper->wuJCache.prestigeInfo = prestige;
  int calls = 0;
  // Generic, so that one callback fits the different reply types. The reply itself must be there
  // even though its parts are missing.
  auto count = [&](auto r) {
    EXPECT_NE(r, nullptr);
    ++calls;
  };
  wrapper->NimblyGetRandomEventQuestionReward(1, 1, 1, 1, count, nullptr);
  wrapper->NimblyGetRandomEventReward(1, 1, count, nullptr);
  wrapper->NimblyConquerGoldLookFor(count, nullptr);
  // Has a callback of its own because the detail must stay null: with no detail in the reply, no
  // general may be made up or taken from the cache.
  wrapper->GoToSworn("ZhaoYun", [&](auto r) {
    EXPECT_EQ(r->detail, nullptr);
    ++calls;
  }, nullptr);
  wrapper->SwornDrinkOrSleep("ZhaoYun", 1, count, nullptr);
  wrapper->PrestigeLevelUp(count, nullptr);
  wrapper->GetCreateRoleGift(count, nullptr);
  wrapper->GetWujiangAttrInfo(count);
  // All eight requests are under way together, and each must call back although it changed
  // nothing.
  ASSERT_TRUE(StepUntil([&] { return calls == 8; })) << calls;
  EXPECT_EQ(wrapper->playerInfo->Level, 5);
  EXPECT_TRUE(wrapper->wuJCache.wuJiangDetails.empty());
  // The flag follows the descendant in the reply, which is absent here, and not the mere fact that
  // the request was answered.
  EXPECT_FALSE(wrapper->NimblyIsOpenDescendent);
  EXPECT_EQ(wrapper->wuJCache.prestigeInfo, prestige);
  EXPECT_EQ(prestige->prestige, 6);
  // The cache stays null and does not get an empty record, which a reader could take for a real
  // gift state.
  EXPECT_EQ(wrapper->payCache.createRoleRewardResp, nullptr);
}

// ---- sworn bonds ----

struct RefusalCase {
  const char* name;
  std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;
  const char* command;
  // False for a refusal: the request is sent and answered, yet the success callback stays silent.
  bool calledBack;
  int32_t cachedExp;  // the cached general's currentExp afterwards
};

TEST_F(ConquestSwornRequests, GiftListAndGiftUseCallBackOnlyWhenTheServerAccepts) {
  // The sample server refuses count 0 and accepts count 4, after which the cached general's
  // currentExp has gone from 1 to 40. For the gift list, the empty name is the refused input.
  auto req = [](const std::string& item, int32_t count) {
    auto r = std::make_shared<UseGiftReq>();
    r->wujName = TavernContent::kGeneral;
    r->itemId = item;
    r->count = count;
    return r;
  };
  const std::vector<RefusalCase> cases = {
      {"gift list refused", [](auto& w, auto done) { w.InitGift("", [done](auto) { done(); }, nullptr); },
       "initPackageInfo", false, 1},
      {"gift list", [](auto& w, auto done) { w.InitGift("ZhaoYun", [done](auto) { done(); }, nullptr); },
       "initPackageInfo", true, 1},
      {"gift use refused", [&](auto& w, auto done) { w.UseSwornGift(req("wine", 0), [done](auto) { done(); }, nullptr); },
       "useJieYiGift", false, 1},
      {"gift use", [&](auto& w, auto done) { w.UseSwornGift(req("wine", 4), [done](auto) { done(); }, nullptr); },
       "useJieYiGift", true, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets currentExp back to 1 before each row and keeps the cached instance, so the checks below
    // can tell an in-place change from a replaced record.
    auto cached = wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail(TavernContent::kGeneral, 1));
    // Two rows use each command, so the sent count is measured from here and not from zero.
    const size_t before = SentCount(c.command);
    int calls = 0;
    c.call(*wrapper, [&] { ++calls; });
    // Refused rows never call back, so the wait is for the request to be sent and finished.
    // Waiting for the callback would time out on them.
    ASSERT_TRUE(StepUntil([&] { return SentCount(c.command) == before + 1 && !wrapper->isRequiring; }));
    StepForWallTime(std::chrono::milliseconds(30));
    EXPECT_EQ(calls, c.calledBack ? 1 : 0);
    // The same instance must still be cached, also after the accepted gift use, which writes the
    // new exp into it.
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail(TavernContent::kGeneral), cached);
    EXPECT_EQ(cached->currentExp, c.cachedExp);
  }
  // Without an index SentReq gives the latest request of the command: count 4 from the accepted
  // row, not the 0 of the refused one before it.
  auto use = SentReq<UseGiftReq>("useJieYiGift");
  EXPECT_EQ(use->wujName, TavernContent::kGeneral);
  EXPECT_EQ(use->itemId, "wine");
  EXPECT_EQ(use->count, 4);
  EXPECT_EQ(SentReq<NimblyWuJiangReq>("initPackageInfo")->wuJiangName, "ZhaoYun");

  // A null request sends nothing and ends through onError.
  int errors = 0;
  wrapper->UseSwornGift(nullptr, [](auto) { ADD_FAILURE(); }, [&] { ++errors; });
  // Checked without stepping the loop, so onError must have run inside the call.
  EXPECT_EQ(errors, 1);
  ExpectNothingSent(std::chrono::milliseconds(30));
}

TEST_F(ConquestSwornRequests, BondRepliesHandOnTheCachedGeneralRecord) {
  const std::string name = TavernContent::kGeneral;
  struct Case {
    const char* name;
    bool cachedBefore;
    // Takes the detail out of each reply type, so the loop can compare the records directly.
    std::function<void(NimblyHttpWrapper&, std::function<void(std::shared_ptr<NimblyWuJiang>)>)> call;
    int32_t exp;
  };
  const std::vector<Case> cases = {
      {"jieYi, not cached", false,
       [&](auto& w, auto done) { w.GoToSworn(name, [done](auto r) { done(r->detail); }, nullptr); }, 100},
      {"jieYi, cached", true,
       [&](auto& w, auto done) { w.GoToSworn(name, [done](auto r) { done(r->detail); }, nullptr); }, 100},
      {"jieYiTalk", true,
       [&](auto& w, auto done) { w.SwornDailyTalk(name, [done](auto r) { done(r->detail); }, nullptr); }, 110},
      {"jieYiDrinkOrSleep", true,
       [&](auto& w, auto done) { w.SwornDrinkOrSleep(name, 1, [done](auto r) { done(r->detail); }, nullptr); }, 201},
      {"biographyRewards", false,
       [&](auto& w, auto done) { w.GetBiographyReward(name, 2, [done](auto r) { done(r->detail); }, nullptr); }, 302},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied per row, so the rows marked as not cached really start without the general.
    wrapper->wuJCache.NimblyClear();
    // The held record starts with currentExp 1, a value that none of the expected results share.
    auto held = c.cachedBefore ? wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail(name, 1)) : nullptr;
    std::shared_ptr<NimblyWuJiang> got;
    c.call(*wrapper, [&](auto d) { got = d; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    // What the callback finds in the reply is the cached record, not the one that was parsed. A
    // caller that keeps it therefore sees later in-place merges.
    EXPECT_EQ(got, wrapper->wuJCache.NimblyFindWuJiangDetail(name)) << "the cached instance";
    if (held) {
      EXPECT_EQ(got, held) << "updated in place";
    }
    // The sample exp tells the replies apart, and the biography's follows the requested id: 302
    // for id 2 here, 303 for id 3 in the biography test below.
    EXPECT_EQ(got->currentExp, c.exp);
    // The reply also fills the list of generals, which is looked up separately from the details.
    EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo(name), nullptr);
  }
  auto drink = SentReq<SwornDrinkOrSleepReq>("jieYiDrinkOrSleep", 0);
  EXPECT_EQ(drink->wujName, name);
  EXPECT_EQ(drink->count, 1);
  auto bio = SentReq<BiographyReq>("biographyRewards", 0);
  EXPECT_EQ(bio->wuJiangName, name);
  EXPECT_EQ(bio->id, 2);
}

TEST_F(ConquestSwornRequests, DrinkOrSleepOpensTheDescendantFeatureOnceAndAlwaysBroadcasts134) {
  // Only the level half of each pair matters in this test; the item name is a filler.
  Watch134("none");
  struct Step {
    int32_t count;  // kDescendantCount or more: a descendant is born
    bool openAfter;
  };
  // Closed after count 1, opened by the first descendant, still open after a second one, and still
  // open after another count 1. The last step shows that a reply without a descendant does not
  // close the feature again.
  const std::vector<Step> steps = {{1, false}, {SwornContent::kDescendantCount, true},
                                   {SwornContent::kDescendantCount, true}, {1, true}};
  int calls = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Without this reset the level would be 30 from the second step on, and the check on the merge
    // order would prove nothing.
    wrapper->playerInfo->Level = 5;
    wrapper->SwornDrinkOrSleep("ZhaoYun", steps[i].count, [&](auto r) {
      ++calls;
      EXPECT_EQ(r->descendant != nullptr, steps[i].count >= SwornContent::kDescendantCount);
      // In step 0 one event must already be logged when the callback runs, in step 1 two, and so
      // on. A broadcast after the callback would leave the log one short here.
      EXPECT_EQ(seen134.size(), i + 1) << "134 before the callback";
    }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return calls == static_cast<int>(i) + 1; }));
    EXPECT_EQ(wrapper->NimblyIsOpenDescendent, steps[i].openAfter);
    // The same count after the callback means that no second event followed it in this step.
    ASSERT_EQ(seen134.size(), i + 1);
    EXPECT_EQ(seen134.back().first, 30) << "after the player merge";
  }
}

TEST_F(ConquestSwornRequests, BiographyRewardBroadcasts134AfterAllFourMergesAndBeforeTheCallback) {
  const std::string box = "biography_box_3";
  Watch134(box);
  // Tells a callback that has not run yet from one that ran before any event, which would give 0.
  std::optional<size_t> seenAtCallback;
  bool detailAt134 = false;
  // A second handler under its own name looks at the two caches the level and bag log does not
  // cover. Everything is read during the event, so a merge done after it leaves the flag false.
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "detail", [&](const plat::Value&) {
    auto d = wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu");
    auto s = wrapper->wuJCache.NimblyFindWuJiangInfo("GuanYu");
    // Exp 303 belongs to the requested id 3, and level 31 comes with the entry in the list of
    // generals. Both must be in place at once.
    detailAt134 = d && d->currentExp == 303 && s && s->level == 31;
  }));
  wrapper->GetBiographyReward("GuanYu", 3, [&](auto) { seenAtCallback = seen134.size(); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return seenAtCallback.has_value(); }));
  // Exactly one event had been seen when the callback started, which puts the broadcast before it.
  EXPECT_EQ(*seenAtCallback, 1u);
  ASSERT_EQ(seen134.size(), 1u);
  EXPECT_EQ(seen134[0], std::make_pair(30, 1)) << "player and bag merged before 134";
  EXPECT_TRUE(detailAt134) << "the detail and the generals merged before 134";
}

// ---- prestige and the create-role gift ----

TEST_F(ConquestSwornRequests, PrestigeLevelUpCopiesIntoTheCachedRecord) {
  for (bool cachedBefore : {true, false}) {
    SCOPED_TRACE(cachedBefore ? "cached" : "none cached");
    // Null in the second round, which makes the level-up create the cached record instead of
    // filling one.
    auto held = cachedBefore ? std::make_shared<PrestigeInfo>() : nullptr;
    wrapper->wuJCache.prestigeInfo = held;
    std::shared_ptr<PrestigeLevelUpResp> got;
    wrapper->PrestigeLevelUp([&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    auto cached = wrapper->wuJCache.prestigeInfo;
    ASSERT_NE(cached, nullptr);
    if (held) {
      EXPECT_EQ(cached, held) << "copied in place";
    }
    // Holds in both rounds: even with nothing cached, the reply's record is not stored. This
    // differs from GetWujiangAttrInfo, where the cache takes over the record that came with the
    // reply.
    EXPECT_NE(cached, got->prestigeInfo) << "a copy, not the reply's record";
    // The three values differ from one another, so a field copied into the wrong place would be
    // noticed.
    EXPECT_EQ(cached->prestige, 4);
    EXPECT_EQ(cached->crit, 40);
    EXPECT_EQ(cached->defCrit, 20);
  }
}

// A refused level-up (status not 0) leaves the cached prestige as it was, or none when none was
// cached; the reply is still passed on.
TEST_F(ConquestSwornRequests, ARefusedPrestigeLevelUpChangesNoCachedRecord) {
  PrestigeLevelUpResp refused;
  refused.status = 2;
  // The refusal carries a filled record with prestige 9. Code that looked only for a non-null
  // record and not at the status would put this 9 into the cache.
  refused.prestigeInfo = std::make_shared<PrestigeInfo>();
  refused.prestigeInfo->prestige = 9;
  Reply("SureWeiWang", refused);
  for (bool cachedBefore : {true, false}) {
    SCOPED_TRACE(cachedBefore ? "cached" : "none cached");
    std::shared_ptr<PrestigeInfo> held;
    if (cachedBefore) {
      held = std::make_shared<PrestigeInfo>();
      held->prestige = 3;
    }
    wrapper->wuJCache.prestigeInfo = held;
    std::shared_ptr<PrestigeLevelUpResp> got;
    wrapper->PrestigeLevelUp([&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->status, 2);
    // With none cached, held is null, so the same line also checks that a refusal creates no
    // record.
    EXPECT_EQ(wrapper->wuJCache.prestigeInfo, held);
    if (held) {
      EXPECT_EQ(held->prestige, 3);
    }
  }
}

TEST_F(ConquestSwornRequests, CreateRoleGiftIsStoredOrUpdatedInPlace) {
  for (bool cachedBefore : {false, true}) {
    SCOPED_TRACE(cachedBefore ? "cached" : "none cached");
    auto held = cachedBefore ? std::make_shared<CreateRoleRewardResp>() : nullptr;
    // Starts as true because the reply brings false: the update must write the false value too and
    // not only set flags that are true.
    if (held) held->allRecieved = true;
    wrapper->payCache.createRoleRewardResp = held;
    // The first round's reply is merged into the player record, so level and id are set again for
    // the second round. The id is what the request must carry as accStr.
    wrapper->playerInfo->Level = 5;
    wrapper->playerInfo->playerId = "p-42";
    std::shared_ptr<GetCreateRoleRewardResp> got;
    wrapper->GetCreateRoleGift([&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    // The overload without arguments only reads the cached gift; the one with callbacks sends the
    // request.
    auto cached = wrapper->GetCreateRoleGift();
    ASSERT_NE(cached, nullptr);
    if (held) {
      EXPECT_EQ(cached, held) << "keeps its identity";
      // An existing record is filled from the reply and stays a separate object, so holders of the
      // old pointer see the new state.
      EXPECT_NE(cached, got->resp);
    } else {
      // With nothing cached the reply's own record is stored, unlike the prestige level-up, which
      // copies even then.
      EXPECT_EQ(cached, got->resp) << "the reply's record becomes the cached one";
    }
    EXPECT_FALSE(cached->allRecieved);
    EXPECT_EQ(cached->nextTime, 3600000);
    EXPECT_EQ(wrapper->playerInfo->Level, 30);
    EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("XiaoQiao"), nullptr);
    // Still 1 after the second round although the bag is not emptied in between: the merge sets
    // the count and does not add to it.
    EXPECT_EQ(BagCount("create_role_box"), 1);
    EXPECT_EQ(SentCommands().back().Decode<ServerAccept>()->accStr, "p-42");
  }
}

TEST_F(ConquestSwornRequests, AFailureReachesOnErrorAndLeavesTheCaches) {
  // The cached general with exp 1 is there to show that a failed bond request leaves both the
  // instance and its value alone.
  auto held = wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("ZhaoYun", 1));
  Fault("jieYi", PostFault::Status(7));
  int errors = 0;
  wrapper->GoToSworn("ZhaoYun", [](auto) { ADD_FAILURE(); }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  EXPECT_EQ(Alerts()[0].content, "L(906)");
  // The alert is confirmed before the wait for onError. The wait ends at the first call, and the
  // check after it rules out that a second one came with it.
  Alerts()[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhaoYun"), held);
  EXPECT_EQ(held->currentExp, 1);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(ConquestSwornRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Every row of this table expects the retry dialog. A trailing false marks the four operations
  // that take no error callback; their lambdas ignore the second parameter, so no onError can be
  // expected from them.
  ExpectFailuresEndByFlags({
      {"reqZlzyConfig", End::RetryDialog, [](auto& w, auto) { w.NimblyGetConquerConfigInfo([](auto&&...) {}); }, false},
      {"reqZlzyAttribute", End::RetryDialog, [](auto& w, auto) { w.NimblyGetZlzyAttribute([](auto&&...) {}); }, false},
      {"reqWujiangTeamInfo", End::RetryDialog, [](auto& w, auto) { w.NimblyGetWujiangTeamInfo([](auto&&...) {}); },
       false},
      {"ZlzyTianZiLookFor", End::RetryDialog, [](auto& w, auto e) { w.NimblyConquerGoldLookFor([](auto&&...) {}, e); }},
      {"ZlzyLingDiLookForEnd", End::RetryDialog,
       [](auto& w, auto e) { w.NimblyGetSilverLookForReward([](auto&&...) {}, e); }},
      {"ZlzyRandomEventtQuestion", End::RetryDialog,
       [](auto& w, auto e) {
         // The numbers only fill the parameters, since the request fails before any answer could
         // depend on them.
         w.NimblyGetRandomEventQuestionReward(
             1, 1, 1, 1, [](auto&&...) {}, e);
       }},
      {"ZlzyPatrolAreaConfig", End::RetryDialog,
       [](auto& w, auto e) { w.NimblyGetConquerLookForResp([](auto&&...) {}, e); }},
      {"ZlzyRandomEventtRewards", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetRandomEventReward(
             1, 1, [](auto&&...) {}, e);
       }},
      {"WuJiangDetailAddAttribute", End::RetryDialog, [](auto& w, auto) { w.GetWujiangAttrInfo([](auto&&...) {}); },
       false},
      {"initPackageInfo", End::RetryDialog,
       [](auto& w, auto e) {
         w.InitGift(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"useJieYiGift", End::RetryDialog,
       [](auto& w, auto e) {
         // The request must not be null here: a null one ends in onError without being sent, and
         // the network failure would never happen.
         w.UseSwornGift(
             std::make_shared<UseGiftReq>(), [](auto&&...) {}, e);
       }},
      {"jieYi", End::RetryDialog,
       [](auto& w, auto e) {
         w.GoToSworn(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"jieYiTalk", End::RetryDialog,
       [](auto& w, auto e) {
         w.SwornDailyTalk(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"jieYiDrinkOrSleep", End::RetryDialog,
       [](auto& w, auto e) {
         w.SwornDrinkOrSleep(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"SureWeiWang", End::RetryDialog, [](auto& w, auto e) { w.PrestigeLevelUp([](auto&&...) {}, e); }},
      {"biographyRewards", End::RetryDialog,
       [](auto& w, auto e) {
         // Passes e on like the other rows with an error callback, so the helper can watch how the
         // failure ends for the caller.
         w.GetBiographyReward(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"GetCreateRoleGift", End::RetryDialog, [](auto& w, auto e) { w.GetCreateRoleGift([](auto&&...) {}, e); }},
  });
}

}  // namespace
