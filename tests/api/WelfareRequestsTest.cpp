// The welfare gift, goal-task, rank and block-list operations against the sample server: the cache
// answers and getters (inside the call, the cache's own records), the claims' row merges as a table,
// the online gift's answer being the cached record, the goal-task flag as a table of (flag, reply)
// -> flag, the total claim's event 134 between the player record and the bag, the rank and block
// requests, the no-retry requests and the team fight rate of the reply envelope.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The row goes out as a shared_ptr so that a test can later tell by address whether the cache kept
// the row or replaced it.
std::shared_ptr<NimblyLevelGiftItem> LevelRow(int32_t level, bool received) {
  auto r = std::make_shared<NimblyLevelGiftItem>();
  r->level = level;
  r->received = received;
  return r;
}

std::shared_ptr<NimblyLoginGiftItem> LoginRow(int32_t day, int32_t status) {
  auto r = std::make_shared<NimblyLoginGiftItem>();
  r->day = day;
  r->status = status;
  return r;
}

// Only Level is set; the tests pick a value that differs from the starting level, so a merged
// player record shows.
std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// The name is what NimblyFindWuJiangInfo is asked for after a merge.
std::shared_ptr<WuJiangBase> General(const std::string& name) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->isWuJiang = true;
  return g;
}

// The player starts every test at level 5, while the replies carry 7, 9 or 12, so a level check
// passes only if the reply's player record reached the wrapper.
class WelfareRequests : public CatalogueTest {
 protected:
  // The base set-up has to run first, because playerInfo is dereferenced straight after it.
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->playerInfo->Level = 5;
  }
  // Gives -1 for an item the bag does not hold, which keeps a missing item apart from one with a
  // count of 0.
  int32_t BagCount(const std::string& id) const {
    auto item = wrapper->wuJCache.NimblyFindPackageItem(id);
    return item ? item->count : -1;
  }
};

// ---- cache answers and getters ----

TEST_F(WelfareRequests, CacheAnswersAndGettersDeliverThePayCachesOwnRecordsInsideTheCall) {
  // The empty pass matters as much as the filled one: with nothing cached the callbacks still run
  // and get a null pointer, and that does not count as an error.
  for (bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "nothing cached");
    auto& pay = wrapper->payCache;
    pay.levelGiftResp = cached ? std::make_shared<NimblyLevelGiftResp>() : nullptr;
    pay.loginGiftResp = cached ? std::make_shared<NimblyLoginGiftResp>() : nullptr;
    pay.onlineGiftResp = cached ? std::make_shared<NimblyOnlineGiftResp>() : nullptr;
    pay.createRoleRewardResp = cached ? std::make_shared<CreateRoleRewardResp>() : nullptr;
    // Nothing is stepped between the four calls and the checks on the counters, so a count of 4
    // proves that each callback ran inside its own call.
    int calls = 0, errors = 0;
    auto onError = [&] { ++errors; };
    wrapper->NimblyLevelGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.levelGiftResp); }, onError);
    wrapper->NimblyLoginGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.loginGiftResp); }, onError);
    wrapper->NimblyInitOnlineGift([&](auto r) { ++calls; EXPECT_EQ(r, pay.onlineGiftResp); }, onError);
    wrapper->GetCreateRoleInfo([&](auto r) { ++calls; EXPECT_EQ(r, pay.createRoleRewardResp); }, onError);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(wrapper->NimblyGetOnlineGift(), pay.onlineGiftResp);
    EXPECT_EQ(wrapper->GetCreateRoleGift(), pay.createRoleRewardResp);
    // Without callbacks nothing happens.
    wrapper->NimblyLevelGift(nullptr, nullptr);
    wrapper->GetCreateRoleInfo(nullptr, nullptr);
  }
  // Compares addresses, not contents: the getter must hand out the cache's own container, since a
  // copy would have another address.
  EXPECT_EQ(&wrapper->NimblygetWuJiangKillYaoShuiItems(), &wrapper->wuJCache.wuJiangKillItems);
  // Covers both passes and the calls without callbacks: none of them may have reached the server.
  ExpectNothingSent(std::chrono::milliseconds(50));
}

// ---- welfare claims ----

struct RowCase {
  // One claim on a cache that starts as level 10 and level 20, both not received. The requested
  // level is taken from the reply row, or is 10 when there is none.
  const char* name;
  std::shared_ptr<NimblyLevelGiftItem> reply;  // the claimed row of the reply (null: none)
  std::vector<std::pair<int32_t, bool>> rows;  // (level, received) of the cached rows afterwards
  bool sameFirstRow;                           // the first cached row object stays
};

TEST_F(WelfareRequests, LevelGiftClaimMergesTheRowThenPlayerGeneralsAndBag) {
  // With a reply row for level 10 the first row turns received. With level 30 nothing matches, so
  // a third row is added at the end. Without a row the list stays as it was, even though level 10
  // was the one asked for: the claim marks nothing by itself.
  const std::vector<RowCase> cases = {
      {"a cached level is overwritten in place", LevelRow(10, true), {{10, true}, {20, false}}, true},
      {"a level not cached is appended", LevelRow(30, true), {{10, false}, {20, false}, {30, true}}, true},
      {"no row: only the player, the generals and the bag change", nullptr, {{10, false}, {20, false}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because the claim changes these rows in place and the next case
    // expects both to be not received.
    auto gifts = std::make_shared<NimblyLevelGiftResp>();
    gifts->items = {LevelRow(10, false), LevelRow(20, false)};
    // Keeps the row object itself, so the later comparison can tell an overwrite of its fields
    // from a swap of the pointer.
    const auto firstRow = gifts->items[0];
    wrapper->payCache.levelGiftResp = gifts;
    // Put back to 5 so that the 9 checked below comes from this case's reply and not from the one
    // before.
    wrapper->playerInfo->Level = 5;
    NimblyRewardLevelGiftResp reply;
    // The case without a row also answers success = false, yet the player, generals and bag are
    // still expected to change: those merges do not depend on success.
    reply.success = c.reply != nullptr;
    reply.item = c.reply;
    reply.playerInfo = Player(9);
    reply.infos = {General("ZhangLiao")};
    reply.packageItems = {Bag("scroll", 4)};
    Reply("RewardLevelGift", reply);
    // The log is emptied so that at(0) below is this case's request.
    game.ClearLog();

    // Empty until the callback runs, which separates "not answered yet" from an answer of false.
    std::optional<bool> ok;
    wrapper->NimblyGetLevelGift(c.reply ? c.reply->level : 10, [&](bool s) { ok = s; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
    EXPECT_EQ(*ok, c.reply != nullptr);
    EXPECT_EQ(SentCommands().at(0).Decode<NimblyRewardLevelGiftReq>()->Level, c.reply ? c.reply->level : 10);
    std::vector<std::pair<int32_t, bool>> rows;
    for (const auto& r : gifts->items) rows.emplace_back(r->level, r->received);
    EXPECT_EQ(rows, c.rows);
    // Compares the two pointers; a window that holds the old row sees the new values only if the
    // object stays.
    EXPECT_EQ(gifts->items[0] == firstRow, c.sameFirstRow);
    EXPECT_EQ(wrapper->playerInfo->Level, 9);
    EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("ZhangLiao"), nullptr);
    EXPECT_EQ(BagCount("scroll"), 4);
  }
}

// Day 1 is cached with status 1 and is overwritten to 2; day 7 is not cached and becomes the third
// row. Day 2 keeps its status 0, which shows that only the matching row is touched.
TEST_F(WelfareRequests, LoginGiftClaimMatchesTheDayOrAppends) {
  auto gifts = std::make_shared<NimblyLoginGiftResp>();
  gifts->items = {LoginRow(1, 1), LoginRow(2, 0)};
  wrapper->payCache.loginGiftResp = gifts;
  int done = 0;
  // The claims run one after the other because both use the same command, and each needs its own
  // reply registered before it is sent.
  for (int32_t day : {1, 7}) {
    NimblyRewardLoginGiftResp reply;
    reply.success = true;
    reply.item = LoginRow(day, 2);
    Reply("RewardLoginGift", reply);
    wrapper->NimblyGetLoginGift(day, [&](bool) { ++done; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return done == (day == 1 ? 1 : 2); }));
  }
  ASSERT_EQ(gifts->items.size(), 3u);
  EXPECT_EQ(gifts->items[0]->status, 2);
  EXPECT_EQ(gifts->items[1]->status, 0);
  EXPECT_EQ(gifts->items[2]->day, 7);
  // The log was not cleared between the claims, so index 1 is the request for day 7.
  EXPECT_EQ(SentCommands().at(1).Decode<NimblyRewardLoginGiftReq>()->day, 7);
}

TEST_F(WelfareRequests, OnlineGiftClaimAnswersTheCachedRecordWithTheRepliesValues) {
  for (bool cachedBefore : {true, false}) {
    SCOPED_TRACE(cachedBefore ? "a window holds the cached record" : "nothing cached");
    // Held the way a window would hold it. In the second pass it is null, and the claim has to put
    // a record into the cache itself.
    auto held = cachedBefore ? std::make_shared<NimblyOnlineGiftResp>() : nullptr;
    wrapper->payCache.onlineGiftResp = held;
    NimblyGetOnlineGiftResp reply;
    reply.success = true;
    reply.resp = std::make_shared<NimblyOnlineGiftResp>();
    reply.resp->nextTime = 60000;
    reply.resp->allRecieved = true;
    reply.packageItems = {Bag("silver", 100)};
    Reply("GetOnlineGift", reply);
    std::shared_ptr<NimblyOnlineGiftResp> got;
    wrapper->NimblyGetOnlineGift([&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got, wrapper->payCache.onlineGiftResp) << "the cache's record, not the reply";
    if (held) {
      // The object from before the claim must still be the cached one, with the reply's values
      // copied into it; replacing it would leave the holder with stale values.
      EXPECT_EQ(got, held);
    }
    EXPECT_EQ(got->nextTime, 60000);
    EXPECT_TRUE(got->allRecieved);
    EXPECT_EQ(BagCount("silver"), 100);
    EXPECT_EQ(SentCommands().back().command, "GetOnlineGift");
  }
}

// ---- goal tasks ----

enum class GoalOp { Init, Total };

// On success the flag ends as the opposite of replyFlag: false sets it, true clears it. Each
// success row starts from the value that must change. Each failure row carries the replyFlag that
// would flip the flag if the reply were applied, such as before = true with replyFlag = true, so
// an unchanged flag proves that nothing was applied.
struct FlagCase {
  const char* name;
  bool before;
  GoalOp op;
  bool replyFlag;  // totalReceived of the init, isCloseInterFace of the total claim
  bool fail;       // the request fails (a shown error)
  bool after;
};

TEST_F(WelfareRequests, GoalTaskFlagFollowsTheRepliesAndAFailureLeavesIt) {
  const std::vector<FlagCase> cases = {
      {"init, total not received: set", false, GoalOp::Init, false, false, true},
      {"init, total received: cleared", true, GoalOp::Init, true, false, false},
      {"total claim, interface stays open: set again", false, GoalOp::Total, false, false, true},
      {"total claim, interface closes: cleared", true, GoalOp::Total, true, false, false},
      {"failed init: unchanged", true, GoalOp::Init, true, true, true},
      {"failed total claim: unchanged", false, GoalOp::Total, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wrapper->NimblyShowGoalTask = c.before;
    // Dialogs of earlier cases would otherwise satisfy the wait for an alert and be picked up as
    // Alerts()[0].
    dialogs.clear();
    NimblyGoalTaskResp init;
    // Both replies are registered in every case; only the one for the case's operation is asked
    // for.
    init.totalReceived = c.replyFlag;
    init.currentDay = 3;
    Reply("InitGoalTask", init);
    NimblyRewardGoalTaskTotalResp total;
    total.isCloseInterFace = c.replyFlag;
    Reply("RewardGoalTaskTotal", total);
    const char* command = c.op == GoalOp::Init ? "InitGoalTask" : "RewardGoalTaskTotal";
    if (c.fail) Fault(command, PostFault::Code(930));
    int finished = 0, errors = 0;
    if (c.op == GoalOp::Init) {
      wrapper->NimblyInitGoalTask([&](auto r) { ++finished; EXPECT_EQ(r->currentDay, 3); }, [&] { ++errors; });
    } else {
      wrapper->NimblyRewardGoalTaskTotal([&](auto) { ++finished; }, [&] { ++errors; });
    }
    // The failure shows an alert first. The test confirms it through onSure and then waits for
    // onError to have run exactly once.
    if (c.fail) {
      ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
      Alerts()[0].onSure();
      ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
    } else {
      ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    }
    EXPECT_EQ(wrapper->NimblyShowGoalTask, c.after);
  }
}

TEST_F(WelfareRequests, TotalClaimBroadcasts134AfterThePlayerRecordAndBeforeTheBag) {
  // Seeds an old count of 1, so that the handler can tell the bag before the merge from the bag
  // after it, which holds 6.
  wrapper->wuJCache.NimblyUpdatePackageItems({Bag("seal", 1)});
  std::vector<std::pair<int32_t, int32_t>> seen;  // (player level, bag count) at each 134
  // The handler reads the wrapper at the moment of the broadcast. That captures the order of the
  // merge steps, which the end state alone could not show.
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "goal", [&](const plat::Value&) {
    seen.emplace_back(wrapper->playerInfo->Level, BagCount("seal"));
  }));
  NimblyRewardGoalTaskTotalResp reply;
  reply.success = true;
  reply.playerInfo = Player(12);
  reply.infos = {General("XuHuang")};
  reply.packageItems = {Bag("seal", 6)};
  Reply("RewardGoalTaskTotal", reply);
  std::shared_ptr<NimblyRewardGoalTaskTotalResp> got;
  wrapper->NimblyRewardGoalTaskTotal([&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // Exactly one broadcast per claim.
  ASSERT_EQ(seen.size(), 1u);
  // 12 comes from the reply and 1 from the seed. A broadcast before the player merge would have
  // recorded (5, 1), and one after the bag merge (12, 6).
  EXPECT_EQ(seen[0], std::make_pair(12, 1)) << "the new player record, the old bag";
  // By the time onFinished has run, the bag is merged too.
  EXPECT_EQ(BagCount("seal"), 6);
  EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("XuHuang"), nullptr);
  EXPECT_TRUE(got->success);
}

// This reward also carries fight souls, which go to a cache of their own; the soul is looked for
// there and not in the bag.
TEST_F(WelfareRequests, GoalRewardMergesTheRewardAndTheFightSouls) {
  NimblyRewardGoalTaskResp reply;
  reply.success = true;
  reply.playerInfo = Player(7);
  auto soul = std::make_shared<FightSoulItem>();
  soul->id = 41;
  reply.fightSoulItems = {soul};
  Reply("RewardGoalTask", reply);
  std::shared_ptr<NimblyRewardGoalTaskResp> got;
  wrapper->NimblyRewardGoalTask("day2_task3", [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().at(0).Decode<NimblyRewardGoalTaskReq>()->taskId, "day2_task3");
  EXPECT_EQ(wrapper->playerInfo->Level, 7);
  ASSERT_EQ(wrapper->fightSoulCache.soulItems.size(), 1u);
  EXPECT_EQ(wrapper->fightSoulCache.soulItems[0]->id, 41);
}

// The goal-task, detail and block requests never offer the retry dialog.
TEST_F(WelfareRequests, NoRetryRequestsEndAsAnErrorWithoutTheRetryDialog) {
  // Most operations send even with a null onFinished. The block and unblock requests send nothing
  // without one, so they get an empty callback here; with null, no failure would ever occur and
  // the wait for a dialog would run out.
  const std::vector<std::pair<const char*, std::function<void(std::function<void()>)>>> ops = {
      {"InitGoalTask", [&](auto e) { wrapper->NimblyInitGoalTask(nullptr, e); }},
      {"RewardGoalTask", [&](auto e) { wrapper->NimblyRewardGoalTask("t", nullptr, e); }},
      {"RewardGoalTaskTotal", [&](auto e) { wrapper->NimblyRewardGoalTaskTotal(nullptr, e); }},
      {"RankPlayerDetail", [&](auto e) { wrapper->NimblyRankPlayerDetail(1, "p", nullptr, e); }},
      {"WangZheRankPlayerDetail", [&](auto e) { wrapper->NimblyWangZheRankPlayerDetail("p", nullptr, e); }},
      {"BlockPlayer", [&](auto e) { wrapper->NimblyBlockPlayer("p", "s", [](auto) {}, e); }},
      {"UnBlockPlayer", [&](auto e) { wrapper->NimblyUnBlockPlayer("p", "s", [](auto) {}, e); }},
  };
  for (const auto& [command, op] : ops) {
    SCOPED_TRACE(command);
    dialogs.clear();
    Fault(command, PostFault::Http(500));
    int errors = 0;
    op([&] { ++errors; });
    // Waits for any dialog at all before looking at its kind; checking for no retry dialog earlier
    // would pass simply because nothing had been shown yet.
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(RetryDialogs().empty());
    ASSERT_FALSE(Alerts().empty());
    Alerts()[0].onSure();
    ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
    // A count of 1 also rules out a silent resend. The log needs no clearing, as each command
    // appears once in the table.
    EXPECT_EQ(SentCount(command), 1u);
  }
}

// ---- ranks and the block list ----

TEST_F(WelfareRequests, RankAndBlockRequestsSendTheirFieldsAndHandTheReplyOn) {
  // myRank is set while the list stays empty, so the test can check that an empty list arrives as
  // empty and that the rest of the reply is still delivered.
  NimblyRankResp ladder;  // a rank reply with no entries
  ladder.myRank = 4;
  Reply("LoadLadder", ladder);
  NimblyWangZheRankPlayerInfo wangZhe;
  wangZhe.nickName = "rival";
  Reply("WangZheRankPlayerDetail", wangZhe);
  Reply("RankPlayerDetail", NimblyRankPlayerDetailResp());
  Reply("GetHengSaoRank", NimblySingleRankResp());
  // Block and unblock answer with the same type. The block reply lists one player and the unblock
  // reply none, so a mix-up of the two would show.
  NimblyBlockPlayerResp blocked;
  blocked.blockPlayers.push_back(std::make_shared<NimblyNewBlockPlayer>());
  blocked.blockPlayers[0]->playerID = "p9";
  Reply("BlockPlayer", blocked);
  Reply("UnBlockPlayer", NimblyBlockPlayerResp());

  // The operations that need onFinished send nothing without it.
  wrapper->NimblyLoadLadder(1, 50, nullptr, nullptr);
  wrapper->NimblyGetHengSaoRank(10, 1, 2, nullptr, nullptr);
  wrapper->NimblyBlockPlayer("p", "s", nullptr, nullptr);
  wrapper->NimblyUnBlockPlayer("p", "s", nullptr, nullptr);
  // Besides proving that the four calls were dropped, this leaves the log empty, which the fixed
  // indexes into it further down rely on.
  ExpectNothingSent(std::chrono::milliseconds(50));

  int calls = 0;
  std::shared_ptr<NimblyRankResp> gotLadder;
  std::shared_ptr<NimblyWangZheRankPlayerInfo> gotWangZhe;
  std::shared_ptr<NimblyBlockPlayerResp> gotBlock, gotUnblock;
  // The requests are started back to back without waiting, and the log is later read in this
  // order: ladder 0, detail 1, WangZhe detail 2, HengSao 3, block 4, unblock 5.
  wrapper->NimblyLoadLadder(3, 50, [&](auto r) { gotLadder = r, ++calls; }, nullptr);
  wrapper->NimblyRankPlayerDetail(2, "p1", [&](auto) { ++calls; }, nullptr);
  wrapper->NimblyWangZheRankPlayerDetail("p2", [&](auto r) { gotWangZhe = r, ++calls; }, nullptr);
  wrapper->NimblyGetHengSaoRank(10, 4, 5, [&](auto) { ++calls; }, nullptr);
  wrapper->NimblyBlockPlayer("p9", "zone2", [&](auto r) { gotBlock = r, ++calls; }, nullptr);
  wrapper->NimblyUnBlockPlayer("p9", "zone2", [&](auto r) { gotUnblock = r, ++calls; }, nullptr);
  wrapper->NimblyRankPlayerDetail(2, "p1", nullptr, nullptr);  // no callback: sent all the same
  // Six of the seven requests report through a callback. The last one has none, so its arrival can
  // be seen only as the second RankPlayerDetail in the log.
  ASSERT_TRUE(StepUntil([&] { return calls == 6 && SentCount("RankPlayerDetail") == 2; }));
  EXPECT_EQ(gotLadder->myRank, 4);
  EXPECT_TRUE(gotLadder->infos.empty());
  EXPECT_EQ(gotWangZhe->nickName, "rival");
  ASSERT_EQ(gotBlock->blockPlayers.size(), 1u);
  EXPECT_EQ(gotBlock->blockPlayers[0]->playerID, "p9");
  EXPECT_TRUE(gotUnblock->blockPlayers.empty());

  auto sent = SentCommands();
  auto ladderReq = sent.at(0).Decode<NimblyRankReq>();
  EXPECT_EQ(ladderReq->rankType, 3);
  EXPECT_EQ(ladderReq->count, 50);
  auto detail = sent.at(1).Decode<NimblyRankPlayerDetailReq>();
  EXPECT_EQ(detail->rankType, 2);
  EXPECT_EQ(detail->playerId, "p1");
  // This operation takes no rank type but sends the same request type as the plain detail request,
  // so the field goes out as 0.
  auto wz = sent.at(2).Decode<NimblyRankPlayerDetailReq>();
  EXPECT_EQ(wz->rankType, 0) << "always 0";
  EXPECT_EQ(wz->playerId, "p2");
  // The three arguments are all integers, so the distinct values 10, 4 and 5 are what would reveal
  // swapped fields.
  auto hs = sent.at(3).Decode<NimblyHengSaoRankReq>();
  EXPECT_EQ(hs->count, 10);
  EXPECT_EQ(hs->daguanId, 4);
  EXPECT_EQ(hs->xiaoguanId, 5);
  // Both requests have the same type and fields; only the command name tells them apart, and it is
  // checked after the loop.
  for (size_t i : {4u, 5u}) {
    auto b = sent.at(i).Decode<NimblyBlockPlayerReq>();
    EXPECT_EQ(b->playerId, "p9");
    EXPECT_EQ(b->serverId, "zone2");
  }
  EXPECT_EQ(sent.at(4).command, "BlockPlayer");
  EXPECT_EQ(sent.at(5).command, "UnBlockPlayer");
}

// ---- the team fight rate of the reply envelope ----

TEST_F(WelfareRequests, TeamFightSumIsSetOnlyByAPositiveEnvelopeValueAndClearedAtLogout) {
  // The rows build on each other: after is the value once this and all earlier rows have run, so
  // their order matters.
  struct Case {
    const char* name;
    float envelope;
    float after;
  };
  // 2.5 is taken and then replaced by 0.125. The 0 and the -3 must leave that 0.125 standing,
  // which would fail both if they were stored and if they reset the value. The fraction would turn
  // into 0 if the value passed through an integer.
  const std::vector<Case> cases = {
      {"a positive value is taken", 2.5f, 2.5f},
      {"a fraction is kept as a float", 0.125f, 0.125f},
      {"0 leaves it", 0.0f, 0.125f},
      {"a negative value leaves it", -3.0f, 0.125f},
  };
  Reply("RankPlayerDetail", NimblyRankPlayerDetailResp());
  int calls = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The value travels in the envelope around the reply and not in its body, so one body,
    // registered once, serves all rows.
    sample::EnvelopeSide::Data side;
    side.teamFightSum = c.envelope;
    game.envelopeSide().Set("RankPlayerDetail", side);
    wrapper->NimblyRankPlayerDetail(1, "p", [&](auto) { ++calls; }, nullptr);
    // Taken after the request is sent and before anything is stepped; it relies on the callback
    // running only during StepUntil.
    const int want = calls + 1;
    ASSERT_TRUE(StepUntil([&] { return calls == want; }));
    EXPECT_FLOAT_EQ(wrapper->NimblyTeamFightSum, c.after);
  }
  // Differs from the 0.125 left by the table, so the check shows that a direct write takes effect,
  // and the clear below has a value other than 0 to remove.
  wrapper->NimblyTeamFightSum = 1.75f;  // written by a script
  EXPECT_FLOAT_EQ(wrapper->NimblyTeamFightSum, 1.75f);
  // The clear takes effect inside the call; nothing is stepped before the check.
  wrapper->NimblyClearForLogout();
  EXPECT_EQ(wrapper->NimblyTeamFightSum, 0.0f);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(WelfareRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names the command to fail, the expected end, and a call that gets the wrapper and the
  // error callback. The finish callbacks accept any arguments, so one form fits every reply type;
  // they are never null, because some operations would then send nothing and could not fail. The
  // gift claims, the ladder and the HengSao rank offer a retry, while the goal-task, detail and
  // block requests end in an alert.
  ExpectFailuresEndByFlags({
      {"RewardLevelGift", End::RetryDialog,
       [](auto& w, auto e) {
         // The argument values in this table only fill the signatures; the expected end depends on
         // the command.
         w.NimblyGetLevelGift(
             1, [](auto&&...) {}, e);
       }},
      {"RewardLoginGift", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetLoginGift(
             1, [](auto&&...) {}, e);
       }},
      {"GetOnlineGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyGetOnlineGift([](auto&&...) {}, e); }},
      {"InitGoalTask", End::Alert, [](auto& w, auto e) { w.NimblyInitGoalTask([](auto&&...) {}, e); }},
      {"RewardGoalTask", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRewardGoalTask(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"RewardGoalTaskTotal", End::Alert, [](auto& w, auto e) { w.NimblyRewardGoalTaskTotal([](auto&&...) {}, e); }},
      {"LoadLadder", End::RetryDialog,
       [](auto& w, auto e) {
         // Unlike the two detail requests below, this rank request offers the retry dialog, so the
         // ending cannot be inferred from the group a command belongs to.
         w.NimblyLoadLadder(
             1, 1, [](auto&&...) {}, e);
       }},
      {"RankPlayerDetail", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRankPlayerDetail(
             1, "guanyu", [](auto&&...) {}, e);
       }},
      {"WangZheRankPlayerDetail", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWangZheRankPlayerDetail(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"GetHengSaoRank", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetHengSaoRank(
             1, 1, 1, [](auto&&...) {}, e);
       }},
      {"BlockPlayer", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBlockPlayer(
             "guanyu", "guanyu", [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
