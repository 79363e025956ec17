// The eight-trigram array's battle end and sweep and the best-of-three arena against the sample
// server: the arena record handed out as a copy, the formation save refilling or updating in place,
// the opponent request's formation list, the counters merged, and the requests never retried.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Formations = std::vector<std::shared_ptr<NimblyFormation>>;

// Builds a new record on each call, so a test can tell by pointer comparison whether the cache
// kept its own object, took the caller's or made a copy.
std::shared_ptr<NimblyFormation> Formation(const std::string& name, std::vector<std::string> generals) {
  auto f = std::make_shared<NimblyFormation>();
  f->name = name;
  f->wuJiangs = std::move(generals);
  return f;
}

// The prefix marks where a formation came from once it is in the cache: Numbered(3, "c") gives c0,
// c1 and c2, holding the single generals cg0, cg1 and cg2. With n = 0 the list is empty, which the
// save test uses for an empty cache.
Formations Numbered(int n, const std::string& prefix) {
  Formations out;
  for (int i = 0; i < n; ++i) out.push_back(Formation(prefix + std::to_string(i), {prefix + "g" + std::to_string(i)}));
  return out;
}

// Flattens a list for comparison by content, in order. An absent name becomes "" and a null entry
// "null", so a bad element shows up as a readable mismatch instead of a crash. Object identity is
// lost here, so tests that care about it compare pointers as well.
std::vector<std::string> Names(const Formations& fs) {
  std::vector<std::string> out;
  for (const auto& f : fs) out.push_back(f ? f->name.value_or("") : "null");
  return out;
}

// The remaining attempts and the next fight time vary by call, while totalCount and buyMoney are
// fixed. rank and resetCDMoney are not set here, so a test that checks them has to get them from
// somewhere else.
std::shared_ptr<NimblyWangZheInfo> Counters(int32_t leave, int64_t nextFightTime) {
  auto i = std::make_shared<NimblyWangZheInfo>();
  i->leaveCount = leave;
  i->totalCount = 10;
  i->buyMoney = 20;
  i->nextFightTime = nextFightTime;
  return i;
}

class WangZheRequests : public CatalogueTest {
 protected:
  // Gives direct access to the cached record, so writes through it change the cache at once,
  // unlike writes to what NimblyGetWangZheInfo returns. The record must exist, since the pointer
  // is dereferenced unchecked.
  NimblyWangZhePB& Arena() { return *wrapper->wangZheCache.wangZheInfo; }
};

// Takes two copies, so that they are compared with each other as well as with the cache; a single
// copy kept and handed out twice would fail the first inequality.
TEST_F(WangZheRequests, TheArenaRecordIsHandedOutAsACopy) {
  Arena().formations = Numbered(3, "f");
  Arena().records = {std::make_shared<NimblyRewardRecord>()};
  auto a = wrapper->NimblyGetWangZheInfo();
  auto b = wrapper->NimblyGetWangZheInfo();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a, wrapper->wangZheCache.wangZheInfo);
  // A new outer record is not enough: its formations and its counters must be new objects too, or
  // a window editing them would edit the cache.
  EXPECT_NE(a->formations[0], Arena().formations[0]);
  EXPECT_NE(a->info, Arena().info);
  // Changes one copy at both nested levels, then reads the other copy and the cache. Both must
  // still hold "fg0", the general that Numbered(3, "f") gave the first formation.
  a->formations[0]->wuJiangs = {"changed"};
  a->info->rank = 77;
  EXPECT_EQ(b->formations[0]->wuJiangs, (std::vector<std::string>{"fg0"}));
  EXPECT_EQ(Arena().formations[0]->wuJiangs, (std::vector<std::string>{"fg0"}));
  EXPECT_EQ(Arena().info->rank, 0);
  EXPECT_EQ(a->records, Arena().records);  // the reward table shared
}

// Same count: the cached formations updated in place; another count: new copies, never the
// caller's objects; a refusal saves nothing.
TEST_F(WangZheRequests, FormationSaveRefillsOrUpdatesInPlace) {
  // inPlace means that the cached objects are the same ones as before the call. It is true for
  // equal counts, where c0 to c2 take on the content of n0 to n2, and for the refusal, where
  // nothing is touched. A shorter list also counts as a different count: 3 cached and 2 given
  // leaves two new objects, not the first two updated.
  const struct {
    int cached, given;
    bool success;
    bool inPlace;
    std::vector<std::string> after;
  } cases[] = {
      {3, 4, true, false, {"n0", "n1", "n2", "n3"}},
      {3, 3, true, true, {"n0", "n1", "n2"}},
      {3, 2, true, false, {"n0", "n1"}},
      {0, 3, true, false, {"n0", "n1", "n2"}},
      {3, 4, false, true, {"c0", "c1", "c2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cached) + " cached, " + std::to_string(c.given) + " given" +
                 (c.success ? "" : ", refused"));
    // Empties the server's log, so that index 0 below is this row's request and not one from an
    // earlier row.
    game.ClearLog();
    Arena().formations = Numbered(c.cached, "c");
    // Copying the vector copies the shared pointers, which keeps the old records alive. A new
    // record therefore cannot land on an old address and pass for the same object.
    const Formations before = Arena().formations;
    const Formations given = Numbered(c.given, "n");
    NimblyWangZheChangeFormationResp reply;
    reply.success = c.success;
    Reply("WangZheChangeFormation", reply);
    // An optional tells "not called yet" from "called with false". The refused row needs this,
    // because its false arrives through the result callback.
    std::optional<bool> got;
    wrapper->NimblywangzheChangeFormation(given, [&](bool ok) { got = ok; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, c.success);
    EXPECT_EQ(Names(Arena().formations), c.after);
    for (size_t i = 0; i < Arena().formations.size(); ++i) {
      if (c.inPlace) {
        EXPECT_EQ(Arena().formations[i], before[i]);
      } else {
        // The cache must not hold the caller's objects, or later edits by the caller would change
        // the saved formations without a request.
        EXPECT_NE(Arena().formations[i], given[i]);
      }
    }
    // The request carries the full given list in the caller's order in every row, the refused one
    // included.
    auto sent = SentCommands()[0].Decode<NimblyWangZheChangeFormationReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(Names(sent->formations), Names(given));
  }
}

TEST_F(WangZheRequests, OpponentRequestCarriesFormationsOnlyWhenChanged) {
  NimblySelectWangZheOppResp reply;
  auto opp = std::make_shared<NimblyWangZheOpp>();
  opp->playerId = "rival";
  // The rival's formations use their own prefix, so if they ended up in the player's arena record,
  // the names would read o0 to o2.
  opp->formations = Numbered(3, "o");
  reply.opps = {opp};
  Reply("SelectWangZheOpp", reply);
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    game.ClearLog();
    Arena().formations = Numbered(3, "c");
    const auto first = Arena().formations[0];
    std::shared_ptr<NimblySelectWangZheOppResp> got;
    // The same kind of list is passed in both rounds, so the flag alone decides whether formations
    // are sent and saved. With false, the three given ones are left out of the request and the
    // cache keeps c0 to c2.
    wrapper->NimblyLoadOpp(Numbered(3, "n"), changed, [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ASSERT_EQ(got->opps.size(), 1u);
    EXPECT_EQ(got->opps[0]->playerId, "rival");
    auto sent = SentCommands()[0].Decode<NimblyWangZheSelectOppReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->changeFormation, changed);
    EXPECT_EQ(sent->formations.size(), changed ? 3u : 0u);
    EXPECT_EQ(Names(Arena().formations), changed ? (std::vector<std::string>{"n0", "n1", "n2"})
                                                 : (std::vector<std::string>{"c0", "c1", "c2"}));
    EXPECT_EQ(Arena().formations[0], first);  // same count: in place either way
  }
}

// The counters and the player record merged by the purchase, the wait reset and the rank; the
// next fight time read as a float; a reply without the counters skips that step.
TEST_F(WangZheRequests, CountersMergeAndTheNextFightTimeFollows) {
  // Starts at a value that no row expects, so the 0 after the first row must come from the reply.
  Arena().info->nextFightTime = 5000;
  // Windows may hold this object, so the merges have to refill it; the pointer is compared again
  // after each row.
  const auto held = Arena().info;
  // The rows build on one another and must stay in this order. The last one expects 2 and 90000
  // because the row before it left them there.
  const struct {
    const char* name;
    bool success;
    std::shared_ptr<NimblyWangZheInfo> counters;
    int32_t leave;
    float next;
  } cases[] = {
      {"bought", true, Counters(3, 0), 3, 0.0f},
      {"refused, counters still merged", false, Counters(2, 90000), 2, 90000.0f},
      {"reply without counters", true, nullptr, 2, 90000.0f},
  };
  int level = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NimblyBuyWangZheResp reply;
    reply.success = c.success;
    reply.wangZheInfo = c.counters;
    reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
    // The level goes up with each row, to 11, 12 and 13, so the player record is shown to be
    // merged each time, also when the purchase is refused or the counters are missing.
    reply.playerInfo->Level = ++level;
    Reply("BuyWangZheCount", reply);
    std::optional<bool> got;
    wrapper->NimblyBuyWangZheCount([&](bool ok) { got = ok; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, c.success);
    EXPECT_EQ(Arena().info, held);
    EXPECT_EQ(held->leaveCount, c.leave);
    // The exact comparison is sound here, since whole numbers of this size, such as 90000, have an
    // exact float value.
    EXPECT_EQ(wrapper->NimblyWangZheNextFightTime(), c.next);
    EXPECT_EQ(wrapper->playerInfo->Level, level);
  }

  NimblyWangZheResetCDResp reset;
  reset.success = true;
  // The next fight time of 0 replaces the 90000 left by the purchases, and the count stays at 2.
  // No rank is set in this record, so the 42 checked below can come only from the rank reply.
  reset.wangZheInfo = Counters(2, 0);
  reset.wangZheInfo->resetCDMoney = 15;
  Reply("WangZheResetCD", reset);
  NimblyWangZheRank rank;
  rank.rank = 42;
  Reply("LoadWangZheRank", rank);
  std::optional<bool> resetDone;
  std::optional<int32_t> gotRank;
  // Both requests are issued before either reply is in, so the wait below needs both results
  // before the merged record is read.
  wrapper->NimblyWangZheResetCD([&](bool ok) { resetDone = ok; }, nullptr);
  wrapper->NimblyLoadWangZheRank([&](int32_t r) { gotRank = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return resetDone.has_value() && gotRank.has_value(); }));
  EXPECT_TRUE(*resetDone);
  EXPECT_EQ(*gotRank, 42);
  EXPECT_EQ(held->rank, 42);
  EXPECT_EQ(held->resetCDMoney, 15);
  EXPECT_EQ(wrapper->NimblyWangZheNextFightTime(), 0.0f);
}

// The array's battle end refreshes summaries, full records and bag and sets isInited, without the
// kill counts or the main formation; the sweep merges the same and delivers the inner result.
TEST_F(WangZheRequests, ArrayBattleEndAndSweepMergeTheGeneralsAndTheBag) {
  auto detail = std::make_shared<NimblyWuJiang>();
  detail->name = "GuanYu";
  // The old count of 3 makes the later check telling: keeping the old record would give 3 and
  // adding the reported kills would give at least 9, while the reply's own record gives 0.
  detail->killNum = 3;
  wrapper->wuJCache.NimblyUpdateWuJiangDetail(detail);
  wrapper->wuJCache.formation = Formation("main", {"GuanYu"});
  NimblyBattleEndRespExt reply;
  // The inner result has to be present, because the sweep delivers it alone and the wait for it
  // below ends on a non-null pointer.
  reply.resp = std::make_shared<NimblyBattleEndResp>();
  reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
  reply.playerInfo->Level = 60;
  // Differs from the main formation set above in both name and general, so a merge of this field
  // would show as ZhangFei in the main formation.
  reply.formation = Formation("other", {"ZhangFei"});
  auto summary = std::make_shared<WuJiangBase>();
  summary->name = "ZhaoYun";
  summary->level = 33;
  reply.infos = {summary};
  auto full = std::make_shared<NimblyWuJiang>();
  full->name = "GuanYu";
  full->currentExp = 500;
  reply.wuJiangDetails = {full};
  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "bazhentu_box";
  item->count = 2;
  reply.packageItems = {item};
  Reply("BaZhenTuFightEnd", reply);
  Reply("BaZhenTuSaoDang", reply);

  // Cleared first, so that the true checked below can come only from the battle end.
  wrapper->isInited = false;
  auto req = std::make_shared<NimblyBaZhenTuBattleEndReq>();
  req->curLayer = 2;
  req->guanQia = 7;
  req->isWin = true;
  auto kill = std::make_shared<KillWuJiangItem>();
  kill->wuJiang = "GuanYu";
  kill->killCount = 9;
  req->killItems = {kill};
  std::shared_ptr<NimblyBattleEndRespExt> ended;
  wrapper->NimblyBaZhenTuBattleEnd(req, [&](auto r) { ended = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ended != nullptr; }));
  EXPECT_TRUE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 60);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("ZhaoYun")->level, 33);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->currentExp, 500);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->killNum, 0);  // the reply's record, no kills added
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("bazhentu_box"), 2);
  EXPECT_EQ(wrapper->wuJCache.formation->wuJiangs, (std::vector<std::string>{"GuanYu"}));
  // The kills are left out of the cached general but still have to reach the server, with the
  // stage they belong to.
  auto sent = SentCommands()[0].Decode<NimblyBaZhenTuBattleEndReq>();
  ASSERT_TRUE(sent && sent->killItems.size() == 1u);
  EXPECT_EQ(sent->killItems[0]->killCount, 9);
  EXPECT_EQ(sent->guanQia, 7);

  wrapper->isInited = false;
  // Raised from 60 to 61 so that the sweep's merge can be told from the one the battle end already
  // made.
  reply.playerInfo->Level = 61;
  Reply("BaZhenTuSaoDang", reply);
  std::shared_ptr<NimblyBattleEndResp> inner;
  wrapper->NimblyBaZhenTuSaoDang(3, 4, [&](auto r) { inner = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return inner != nullptr; }));
  // Here the sweep differs from the battle end: it merges the same records but leaves the flag as
  // it was.
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 61);
  // The log was not cleared in between, so the battle end is entry 0 and the sweep entry 1.
  auto sweep = SentCommands()[1].Decode<NimblyBaZhenTuSaoDangReq>();
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->curLayer, 3);
  EXPECT_EQ(sweep->guanQia, 4);
}

// First a reply without a record, which must leave the ladder formation alone and still call back,
// then one with a record, which must refill the same object.
TEST_F(WangZheRequests, LadderFormationSaveWithAndWithoutAReplyRecord) {
  wrapper->wuJCache.formation = Formation("main", {"GuanYu"});
  // The call below passes generals and skill ids but no boss, so finding boss_7 in the request
  // shows that it is read from the main formation.
  wrapper->wuJCache.formation->bossID = "boss_7";
  const auto held = wrapper->pvpCache.pvpInfo->formation;
  ASSERT_TRUE(held);
  // Unlike the list sent below, so copying the request into the cache without a reply record would
  // be noticed.
  held->wuJiangs = {"old"};
  game.Handle("PVPChangeFormation", [](const Command&) { return Answer::NoRecord(); });
  int done = 0;
  wrapper->NimblyPVPChangeFormation({"ZhangFei", "GuanYu"}, {"ws1"}, [&] { ++done; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_EQ(held->wuJiangs, (std::vector<std::string>{"old"}));
  auto sent = SentCommands()[0].Decode<NimblyChangeFormationReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->wuJiangs, (std::vector<std::string>{"ZhangFei", "GuanYu"}));
  EXPECT_EQ(sent->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  EXPECT_EQ(sent->bossID, "boss_7");
  EXPECT_EQ(sent->formationName, std::nullopt) << "the main formation: no name";

  Reply("PVPChangeFormation", *Formation("ladder", {"ZhangFei", "GuanYu"}));
  wrapper->NimblyPVPChangeFormation({"ZhangFei", "GuanYu"}, {}, nullptr, nullptr);  // no callback: merged anyway
  // With no callback to wait for, the sent count alone is too early a signal, as the server can
  // have the request before the client has merged the reply. The cleared isRequiring marks the end
  // of the exchange.
  ASSERT_TRUE(StepUntil([&] { return SentCount("PVPChangeFormation") == 2 && !wrapper->isRequiring; }));
  EXPECT_EQ(wrapper->pvpCache.pvpInfo->formation, held);
  EXPECT_EQ(held->wuJiangs, (std::vector<std::string>{"ZhangFei", "GuanYu"}));
}

// A network failure of the sweep or the wait reset ends in the error alert at once; the rank
// request offers the retry dialog.
TEST_F(WangZheRequests, SweepAndWaitResetAreNeverOfferedForRetry) {
  const struct {
    const char* command;
    std::function<void(std::function<void()>)> call;
    bool retry;
  } cases[] = {
      {"BaZhenTuSaoDang", [&](auto err) { wrapper->NimblyBaZhenTuSaoDang(1, 1, nullptr, err); }, false},
      {"WangZheResetCD", [&](auto err) { wrapper->NimblyWangZheResetCD(nullptr, err); }, false},
      {"LoadWangZheRank", [&](auto err) { wrapper->NimblyLoadWangZheRank([](int32_t) {}, err); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // A dialog left from the previous row would end the wait below at once and be counted for this
    // row.
    dialogs.clear();
    Fault(c.command, PostFault::Http(500));
    int errors = 0;
    c.call([&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    // Checking both counts shows that the two endings exclude each other: a command gets one retry
    // dialog and no alert, or one alert and no retry dialog.
    EXPECT_EQ(RetryDialogs().size(), c.retry ? 1u : 0u);
    EXPECT_EQ(Alerts().size(), c.retry ? 0u : 1u);
    if (!c.retry) {
      // Confirming the alert must leave onError called exactly once. No step runs between the two
      // lines, so the call cannot be put off to a later frame.
      Alerts()[0].onSure();
      EXPECT_EQ(errors, 1);
    }
  }
}

// The battle request sends the formations only when they changed, merges nothing (not even changed
// formations) and hands the round set-ups to the caller as they came.
TEST_F(WangZheRequests, BattleStartMergesNothingAndDeliversTheRoundSetUps) {
  NimblyWangZheBattleResp reply;
  // Gives the rounds different content, map0 to map2 with seeds 100 to 102, so a lost, repeated or
  // reordered round shows in the checks on the last one.
  for (int round = 0; round < 3; ++round) {
    auto level = std::make_shared<LevelInfo>();
    level->map->name = "map" + std::to_string(round);
    level->randomSeed = 100 + round;
    auto wave = std::make_shared<FlockData>();
    wave->typeId = FlockData::TYPE_CONTI_SIMPLE;
    // Mixes plain ids with a flag value; the list must come back unchanged, with the flag neither
    // stripped nor interpreted on the way.
    wave->warriorId = {1, 2, FlockData::FLAG_BASE};
    level->enemyFlockData = {wave};
    reply.levelInfos.push_back(level);
  }
  Reply("WangZheBattle", reply);
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    game.ClearLog();
    // Three are cached and four are given below, so a save would change the number of formations
    // as well as their names.
    Arena().formations = Numbered(3, "c");
    const Formations before = Arena().formations;
    wrapper->isInited = false;
    std::shared_ptr<NimblyWangZheBattleResp> got;
    wrapper->NimblyStartWangZheBattle("rival", Numbered(4, "n"), changed, [&](auto r) { got = std::move(r); },
                                      nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ASSERT_EQ(got->levelInfos.size(), 3u);
    EXPECT_EQ(got->levelInfos[2]->map->name, "map2");
    EXPECT_EQ(got->levelInfos[2]->randomSeed, 102);
    ASSERT_EQ(got->levelInfos[0]->enemyFlockData.size(), 1u);
    EXPECT_EQ(got->levelInfos[0]->enemyFlockData[0]->warriorId, (std::vector<int32_t>{1, 2, FlockData::FLAG_BASE}));
    EXPECT_TRUE(got->levelInfos[0]->playerFlockData.empty());
    // Compares the shared pointers one by one, so this proves the same objects are still there;
    // the names on the next line prove that their content is untouched too.
    EXPECT_EQ(Arena().formations, before);
    EXPECT_EQ(Names(Arena().formations), (std::vector<std::string>{"c0", "c1", "c2"}));
    EXPECT_FALSE(wrapper->isInited);
    auto sent = SentCommands()[0].Decode<NimblyWangZheBattleReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->oppId, "rival");
    EXPECT_EQ(sent->changeFormation, changed);
    // With the flag set, the four formations go out with the battle request, yet the cache still
    // holds c0 to c2. The opponent request differs in this: it saves what it sends.
    EXPECT_EQ(Names(sent->formations), changed ? (std::vector<std::string>{"n0", "n1", "n2", "n3"})
                                                : std::vector<std::string>{});
  }
}

// The series end sends the round damages as given and merges the counters into the cached record
// without setting isInited; a reply without counters leaves them and still calls back.
TEST_F(WangZheRequests, SeriesEndMergesTheCountersOnly) {
  const auto held = Arena().info;
  // Starts above the 4 that the first reply brings, so the merge makes a visible change.
  held->leaveCount = 5;
  Arena().formations = Numbered(3, "c");
  auto hurt = std::make_shared<NimblyHurtRecord>();
  auto item = std::make_shared<NimblyHurtRecordItem>();
  item->wuJiangName = "GuanYu";
  // This is 1099511627776, too large for 32 bits, so a damage value narrowed anywhere on its way
  // to the server would come back different.
  item->hurt = int64_t{1} << 40;
  item->skillTotalDams = {7, 8};
  hurt->myHurts = {item};
  // The order matters: the second row has no counters and expects the 4 and the next fight time of
  // 600 that the first row merged.
  const struct {
    const char* name;
    std::shared_ptr<NimblyWangZheInfo> counters;
    int32_t leave;
  } cases[] = {
      {"with counters", Counters(4, 600), 4},
      {"without counters", nullptr, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.ClearLog();
    wrapper->isInited = false;
    NimblyWangZheBattleEndResp reply;
    reply.isWin = true;
    reply.wangZheInfo = c.counters;
    Reply("WangZheBattleEnd", reply);
    std::shared_ptr<NimblyWangZheBattleEndResp> got;
    // The second round's record is empty on purpose. It must still be sent, so that the list keeps
    // one entry for each round given.
    wrapper->NimblyWangZheBattleEnd("rival", 2, 1, {hurt, std::make_shared<NimblyHurtRecord>()},
                                    [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_TRUE(got->isWin);
    EXPECT_EQ(Arena().info, held);
    EXPECT_EQ(held->leaveCount, c.leave);
    EXPECT_EQ(wrapper->NimblyWangZheNextFightTime(), 600.0f);
    EXPECT_EQ(Names(Arena().formations), (std::vector<std::string>{"c0", "c1", "c2"}));
    EXPECT_FALSE(wrapper->isInited);
    auto sent = SentCommands()[0].Decode<NimblyWangZheBattleEndReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->oppId, "rival");
    EXPECT_EQ(sent->winCount, 2);
    EXPECT_EQ(sent->loseCount, 1);
    ASSERT_EQ(sent->hurtRecords.size(), 2u);
    ASSERT_EQ(sent->hurtRecords[0]->myHurts.size(), 1u);
    EXPECT_EQ(sent->hurtRecords[0]->myHurts[0]->hurt, int64_t{1} << 40);
    EXPECT_EQ(sent->hurtRecords[0]->myHurts[0]->skillTotalDams, (std::vector<int64_t>{7, 8}));
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(WangZheRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names the command, the ending expected and a call that hands over the error callback.
  // The success lambdas take any arguments, so one form fits callbacks of different signatures.
  ExpectFailuresEndByFlags({
      {"BaZhenTuFightEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBaZhenTuBattleEnd(
             std::make_shared<NimblyBaZhenTuBattleEndReq>(), [](auto&&...) {}, e);
       }},
      {"BaZhenTuSaoDang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBaZhenTuSaoDang(
             1, 1, [](auto&&...) {}, e);
       }},
      {"WangZheChangeFormation", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblywangzheChangeFormation(
             {}, [](auto&&...) {}, e);
       }},
      {"LoadWangZheRank", End::RetryDialog, [](auto& w, auto e) { w.NimblyLoadWangZheRank([](auto&&...) {}, e); }},
      {"BuyWangZheCount", End::RetryDialog, [](auto& w, auto e) { w.NimblyBuyWangZheCount([](auto&&...) {}, e); }},
      {"WangZheResetCD", End::Alert, [](auto& w, auto e) { w.NimblyWangZheResetCD([](auto&&...) {}, e); }},
      {"SelectWangZheOpp", End::RetryDialog,
       [](auto& w, auto e) {
         // Empty formations with the flag off are enough here, as the row is about how the request
         // fails and not about what it carries.
         w.NimblyLoadOpp(
             {}, false, [](auto&&...) {}, e);
       }},
      {"WangZheBattle", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyStartWangZheBattle(
             "guanyu", {}, false, [](auto&&...) {}, e);
       }},
      {"WangZheBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyWangZheBattleEnd(
             "guanyu", 1, 1, {}, [](auto&&...) {}, e);
       }},
      {"PVPChangeFormation", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyPVPChangeFormation(
             {}, {}, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
