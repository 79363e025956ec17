// The HengSao, QunXiong, global-stage and MoWang operations against the sample server: which
// chapter a HengSao record lands in, what each battle end merges (and does not add), the MoWang
// state handed out as the cached object, the 64-bit damage on the wire, the rank-reward views and
// the retry dialog offered only to the battle ends and the HengSao sweep.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The fixture caches "A" with three stars and the replies bring it with six, so the star tells
// whether a reply's summaries were merged.
std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t star) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->isWuJiang = true;
  g->star = star;
  return g;
}

// The experience defaults to 1, well away from the 60 and 61 used in the replies, so a merged
// record can be told from the one the fixture cached.
std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t killNum, int32_t currentExp = 1) {
  auto d = std::make_shared<NimblyWuJiang>();
  d->name = name;
  d->killNum = killNum;
  d->currentExp = currentExp;
  return d;
}

// A kill line carries the kill number that a battle end writes into the general's full record.
std::shared_ptr<NimblyBattleEndWuJiang> Line(const std::string& name, int32_t killNum) {
  auto l = std::make_shared<NimblyBattleEndWuJiang>();
  l->name = name;
  l->killNum = killNum;
  return l;
}

std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// A battle part: player, a full record and a summary of "A", a bag item and A's kill line.
std::shared_ptr<NimblyBattleEndRespExt> BattlePart(int32_t level, int32_t killNum) {
  auto part = std::make_shared<NimblyBattleEndRespExt>();
  part->playerInfo = Player(level);
  // The full record says 0 kills and the kill line below says killNum. The tests expect the line's
  // number, so the records have to be merged before the lines: in the other order A would end with
  // 0.
  part->wuJiangDetails = {Detail("A", 0, 60)};
  part->infos = {Summary("A", 6)};
  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "item_hs";
  item->count = 2;
  part->packageItems = {item};
  part->resp = std::make_shared<NimblyBattleEndResp>();
  part->resp->isWin = true;
  // The null after A's line checks that an empty place in the list does not disturb the merge of
  // the rest.
  part->resp->wuJiangs = {Line("A", killNum), nullptr};
  auto formation = std::make_shared<NimblyFormation>();
  // "Z" is used in no other formation here, so finding it in the main formation would prove that
  // the reply's formation had been copied there.
  formation->wuJiangs = {"Z"};
  part->formation = formation;
  return part;
}

std::shared_ptr<NimblyHengSaoDaGuanInfo> HengSaoChapter(int32_t id, int32_t leaveCount) {
  auto c = std::make_shared<NimblyHengSaoDaGuanInfo>();
  c->id = id;
  c->leaveCount = leaveCount;
  return c;
}

// Builds a chapter with its own formation and one stage record per id. The formation name carries
// the chapter id, "Q1" for chapter 1, and the stages repeat the chapter id in daguanId.
std::shared_ptr<NimblyQunXiongDaGuanAll> QunXiongChapter(int32_t id, std::vector<int32_t> stageIds) {
  auto all = std::make_shared<NimblyQunXiongDaGuanAll>();
  all->info = std::make_shared<NimblyQunXiongDaGuanInfo>();
  all->info->id = id;
  all->info->formation = std::make_shared<NimblyFormation>();
  all->info->formation->wuJiangs = {"Q" + std::to_string(id)};
  for (int32_t s : stageIds) {
    auto stage = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
    stage->daguanId = id;
    stage->id = s;
    all->xiaoguans.push_back(stage);
  }
  return all;
}

// Starts every test with general "A" cached twice, as a three-star summary and as a full record
// with one kill. The battle ends change these two, and the tests compare against the starting
// values.
class HengSaoQunXiongRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->wuJCache.NimblyUpdateWuJiangs({Summary("A", 3)});
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("A", 1));
  }
  // The main formation's names now, to compare after a merge that must not touch it.
  std::vector<std::string> MainFormationNames() const {
    const auto& f = wrapper->wuJCache.formation;
    // No formation counts as an empty list, so the comparisons before and after a merge work
    // without a main formation too. The names are returned as a copy, which a later merge cannot
    // change.
    return f ? f->wuJiangs : std::vector<std::string>{};
  }
};

// The sweep copies the chapter record into changbanpo for id 1 and into qixingguan for any
// other id, merges the battle part without its general summaries, and sets isInited.
TEST_F(HengSaoQunXiongRequests, HengSaoSweepChoosesTheChapterAndSkipsTheSummaries) {
  for (int32_t chapterId : {1, 2, 7}) {
    SCOPED_TRACE(chapterId);
    // This reference is read again after the sweep, so the chapter has to be copied into the
    // existing records. If the merge replaced initPb, the reference could be left without its
    // object.
    auto& pb = *wrapper->hengsaoCache.initPb;
    // Both counters go back to 0 because the rounds share one cache. Without this, qixingguan
    // would still hold the 5 from chapter 2 when chapter 7 runs, and the check would pass without
    // a merge.
    pb.changbanpo->info->leaveCount = 0;
    pb.qixingguan->info->leaveCount = 0;
    // Put back to false in each round, so that the true checked at the end was set by this sweep.
    wrapper->isInited = false;
    const auto formationBefore = MainFormationNames();

    NimblyHengSaoSaoDangResp reply;
    reply.daGuanInfo = HengSaoChapter(chapterId, 5);
    // Level and kills depend on the chapter: 31 and 101 for chapter 1, 32 and 102 for chapter 2,
    // 37 and 107 for chapter 7. A round that merged nothing would show the numbers of the round
    // before.
    reply.battleEndResp = BattlePart(30 + chapterId, 100 + chapterId);
    Reply("HengSaoSaoDang", reply);
    std::shared_ptr<NimblyBattleEndResp> got;
    wrapper->NimblyHengSaoSaoDang(chapterId, 3, 1, [&](std::shared_ptr<NimblyBattleEndResp> r) { got = std::move(r); },
                                  nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    auto req = SentCommands().back().Decode<NimblyHengSaoSaoDangReq>();
    EXPECT_EQ(req->daguanId, chapterId);
    EXPECT_EQ(req->xiaoguanId, 3);
    EXPECT_EQ(req->count, 1);

    EXPECT_EQ(pb.changbanpo->info->leaveCount, chapterId == 1 ? 5 : 0);
    EXPECT_EQ(pb.qixingguan->info->leaveCount, chapterId == 1 ? 0 : 5);
    EXPECT_EQ(wrapper->playerInfo->Level, 30 + chapterId);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->currentExp, 60);
    // The reply's full record brought 0 kills, and A's kill line then raised it to 100 plus the
    // chapter id.
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 100 + chapterId);
    EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("A")->star, 6);  // the summaries (star 6) not merged
    EXPECT_NE(wrapper->wuJCache.NimblyFindPackageItem("item_hs"), nullptr);
    EXPECT_EQ(MainFormationNames(), formationBefore);
    EXPECT_TRUE(wrapper->isInited);
    EXPECT_TRUE(got->isWin);
  }
}

TEST_F(HengSaoQunXiongRequests, HengSaoBattleEndSendsTheCallersRecordAndMergesItsReply) {
  NimblyHengSaoBattleEndResp reply;
  reply.playerInfo = Player(44);
  reply.daGuanInfo = HengSaoChapter(1, 8);
  reply.wuJiangDetails = {Detail("A", 0, 61)};
  reply.battleEnd = std::make_shared<NimblyHengSaoBattleEnd>();
  // Differs on purpose from the 9 kills in the request, so the last checks can tell the server's
  // result from the caller's own numbers.
  reply.battleEnd->killCount = 99;
  reply.battleEnd->wuJiangs = {Line("A", 321)};
  Reply("HengSaoBattleEnd", reply);
  // The battle end has to set this again, as the sweep does.
  wrapper->isInited = false;

  auto req = std::make_shared<NimblyHengSaoEndPB>();
  req->daguanID = 1;
  req->xiaoguanID = 2;
  req->killCount = 9;
  auto kill = std::make_shared<KillWuJiangItem>();
  kill->wuJiang = "A";
  kill->killCount = 9;
  req->killItems = {kill};
  std::shared_ptr<NimblyHengSaoBattleEnd> got;
  wrapper->NimblyHengSaoBattleEnd(req, [&](std::shared_ptr<NimblyHengSaoBattleEnd> r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // Compares the bytes sent with the encoded request, so the caller's record goes out whole and
  // unchanged, including fields that are not checked one by one.
  EXPECT_EQ(SentCommands().back().plaintext, plat::proto::Encode(*req));
  EXPECT_EQ(got->killCount, 99);
  EXPECT_EQ(wrapper->playerInfo->Level, 44);
  // Chapter id 1 again goes to changbanpo; this is the same choice as in the sweep.
  EXPECT_EQ(wrapper->hengsaoCache.initPb->changbanpo->info->leaveCount, 8);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 321);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->currentExp, 61);
  EXPECT_TRUE(wrapper->isInited);

  std::shared_ptr<NimblyHengSaoDaGuanAll> first, second;
  // The chapters arrive inside the call, as the cached objects themselves and in a fixed order:
  // changbanpo first, then qixingguan. A caller that changes them changes the cache.
  wrapper->NimblyLoadHengSaoDaGuanInfo(
      [&](std::shared_ptr<NimblyHengSaoDaGuanAll> a, std::shared_ptr<NimblyHengSaoDaGuanAll> b) {
        first = std::move(a);
        second = std::move(b);
      },
      nullptr);
  EXPECT_EQ(first, wrapper->hengsaoCache.initPb->changbanpo);
  EXPECT_EQ(second, wrapper->hengsaoCache.initPb->qixingguan);
  wrapper->NimblyLoadHengSaoDaGuanInfo(nullptr, nullptr);  // required callback: logs, nothing else
}

// A battle end for a chapter and stage the cache does not hold adds neither and still merges the
// rest, summaries included; a cached one is copied in place.
TEST_F(HengSaoQunXiongRequests, QunXiongBattleEndAddsNoUncachedChapterOrStage) {
  // One chapter with stages 1 and 2 is all the cache holds. The test keeps the pointer, so it can
  // see changes made in place.
  auto cached = QunXiongChapter(1, {1, 2});
  wrapper->qunxiongCache.initPb->daGuans = {cached};
  struct Case {
    const char* name;
    int32_t chapter, stage;
    bool cachedTarget;
  };
  // The middle case separates the two lookups: chapter 1 is known but its stage 7 is not, so the
  // chapter must still be updated while the stage is dropped.
  for (const Case& c : {Case{"uncached chapter", 9, 1, false}, Case{"uncached stage", 1, 7, false},
                        Case{"cached chapter and stage", 1, 2, true}}) {
    SCOPED_TRACE(c.name);
    wrapper->isInited = false;
    // Cleared in each round, because the second and third cases both expect a 4 that has to come
    // from their own reply.
    cached->info->leaveCount = 0;
    NimblyQunXiongBattleEndResp reply;
    reply.battleEndResp = BattlePart(50, 7);
    reply.daGuanInfo = std::make_shared<NimblyQunXiongDaGuanInfo>();
    reply.daGuanInfo->id = c.chapter;
    reply.daGuanInfo->leaveCount = 4;
    reply.xiaoGuanInfo = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
    reply.xiaoGuanInfo->daguanId = c.chapter;
    reply.xiaoGuanInfo->id = c.stage;
    Reply("QunXiongBattleEnd", reply);
    // The round before merged the six-star summary. Going back to three stars makes the star check
    // below depend on this round's reply.
    wrapper->wuJCache.NimblyUpdateWuJiangs({Summary("A", 3)});

    auto kill = std::make_shared<KillWuJiangItem>();
    kill->wuJiang = "A";
    kill->killCount = 2;
    std::shared_ptr<NimblyBattleEndResp> got;
    // Chapter, stage, win flag, player count, kill list and duration are passed one by one, and
    // the operation builds the request from them. The values are checked field by field below to
    // catch swapped arguments.
    wrapper->NimblyQunXiongBattleEnd(c.chapter, c.stage, true, 3, {kill}, 65,
                                     [&](std::shared_ptr<NimblyBattleEndResp> r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    auto req = SentCommands().back().Decode<NimblyQunXiongEndPB>();
    EXPECT_EQ(req->daguanID, c.chapter);
    EXPECT_EQ(req->xiaoguanID, c.stage);
    EXPECT_TRUE(req->isWin);
    EXPECT_EQ(req->activePlayerCount, 3);
    ASSERT_EQ(req->killItems.size(), 1u);
    EXPECT_EQ(req->killItems[0]->wuJiang, "A");
    EXPECT_EQ(req->duration, 65);

    // Still one chapter with two stages after each case: neither chapter 9 nor stage 7 was added.
    ASSERT_EQ(wrapper->qunxiongCache.initPb->daGuans.size(), 1u);
    EXPECT_EQ(cached->xiaoguans.size(), 2u);
    // Chapter 9 is not cached, so the cached chapter keeps 0. With chapter 1 the count becomes 4
    // even when stage 7 is unknown, since the chapter record is merged without regard to the
    // stage.
    EXPECT_EQ(cached->info->leaveCount, c.cachedTarget ? 4 : (c.chapter == 1 ? 4 : 0));
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("A")->star, 6);  // summaries merged
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 7);
    EXPECT_EQ(wrapper->playerInfo->Level, 50);
    EXPECT_NE(MainFormationNames(), std::vector<std::string>{"Z"});  // the reply's formation is not copied
    EXPECT_TRUE(wrapper->isInited);
  }
  // The formation getter answers none for a chapter that is not cached.
  EXPECT_EQ(wrapper->NimblyQunXiongFormation(9), nullptr);
  // The getter hands out the pointer held by the cached chapter, not a copy of the formation.
  EXPECT_EQ(wrapper->NimblyQunXiongFormation(1), cached->info->formation);
  std::shared_ptr<NimblyQunXiongInitPB> info;
  wrapper->NimblyLoadQunXiongInfo([&](std::shared_ptr<NimblyQunXiongInitPB> r) { info = std::move(r); }, nullptr);
  EXPECT_EQ(info, wrapper->qunxiongCache.initPb);
}

TEST_F(HengSaoQunXiongRequests, GlobalStageBattleEndMergesWithoutAChapter) {
  // Here the battle part is the whole reply and not a field of a larger one, and it names no
  // chapter or stage to update.
  Reply("endGeneralBattle", *BattlePart(66, 13));
  wrapper->isInited = false;
  std::shared_ptr<NimblyBattleEndResp> got;
  // Activity 12, level 4, a lost battle, two players and an empty kill list. Losing does not stop
  // the merge: the checks below expect level, star and kills from the reply.
  wrapper->NimblyGlobalPVEBattleEnd(12, 4, false, 2, {}, 30,
                                    [&](std::shared_ptr<NimblyBattleEndResp> r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  auto req = SentCommands().back().Decode<NimblyGlobalPVEEndReq>();
  EXPECT_EQ(req->activityID, 12);
  EXPECT_EQ(req->levelID, 4);
  EXPECT_FALSE(req->isWin);
  EXPECT_EQ(req->activeCount, 2);
  EXPECT_EQ(req->duration, 30);
  EXPECT_EQ(wrapper->playerInfo->Level, 66);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("A")->star, 6);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 13);
  EXPECT_NE(MainFormationNames(), std::vector<std::string>{"Z"});
  EXPECT_TRUE(wrapper->isInited);

  // A reply without any nested record: nothing to merge, the callback gets what came.
  Reply("endGeneralBattle", NimblyBattleEndRespExt());
  bool done = false;
  // done turns true only if the callback runs with null. A missing call and a call with some other
  // result would both make the wait below fail.
  wrapper->NimblyGlobalPVEBattleEnd(12, 4, true, 2, {}, 30, [&](auto r) { done = (r == nullptr); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
}

// The load delivers the cached object; the battle end sends a damage above 32 bits exactly and
// touches only the MoWang state; the buff merges the player and the state.
TEST_F(HengSaoQunXiongRequests, MoWangStateIsTheCachedObject) {
  wrapper->playerInfo->playerId = "p-42";
  // Keeps the state object that exists before any request, so that later checks can show it is
  // never exchanged for another one.
  const auto cachedResp = wrapper->moWangCache.resp;
  std::shared_ptr<NimblyMoWangResp> held;
  // Answers at once with the state as it stands and sends nothing first; held is compared without
  // waiting for the server.
  wrapper->NimblyInitMoWangResp([&](std::shared_ptr<NimblyMoWangResp> r) { held = std::move(r); }, nullptr);
  EXPECT_EQ(held, cachedResp);

  NimblyMoWangResp loaded;
  loaded.myRank = 17;
  loaded.leaveCount = 3;
  loaded.formation = std::make_shared<NimblyFormation>();
  loaded.formation->wuJiangs = {"M"};
  Reply("LoadMoWangResp", loaded);
  std::shared_ptr<NimblyMoWangResp> got;
  wrapper->NimblyLoadMoWangResp([&](std::shared_ptr<NimblyMoWangResp> r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<NimblyMoWangReq>()->playerId, "p-42");
  EXPECT_EQ(got, wrapper->NimblyGetMoWangResp());
  EXPECT_EQ(got, cachedResp);
  // held was taken before the load and still sees rank 17, because the reply is copied into the
  // existing object. Replacing the object would leave such holders with old values.
  EXPECT_EQ(held->myRank, 17);
  EXPECT_EQ(wrapper->NimblyMoWangFormation(), cachedResp->formation);
  EXPECT_EQ(wrapper->NimblyMoWangFormation()->wuJiangs, std::vector<std::string>{"M"});

  // Above the int32_t limit of 2,147,483,647. Cut to 32 bits it would arrive as -1,294,967,296.
  const int64_t hurt = 3'000'000'000LL;
  // The handler works out its reply from what it received, so the damage is checked on the
  // server's side as well as in the log.
  game.Handle("MoWangBattleEnd", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyMoWangBattleEndReq>();
    NimblyMoWangBattleEndResp r;
    r.moWangResp = std::make_shared<NimblyMoWangResp>();
    // The rank is the damage in units of 1,000,000,000, so 3,000,000,000 gives 3. A request that
    // did not decode gives -1, which the rank check would catch.
    r.moWangResp->myRank = req ? static_cast<int32_t>(req->hurt / 1'000'000'000) : -1;
    return Answer::Ok(r);
  });
  const int32_t levelBefore = wrapper->playerInfo->Level;
  wrapper->isInited = false;
  std::shared_ptr<NimblyMoWangBattleEndResp> end;
  wrapper->NimblyMoWangBattleEnd(hurt, [&](std::shared_ptr<NimblyMoWangBattleEndResp> r) { end = std::move(r); },
                                 nullptr);
  ASSERT_TRUE(StepUntil([&] { return end != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<NimblyMoWangBattleEndReq>()->hurt, hurt);
  // The rank moved from 17 to 3 in the object held since the start, while the player's level below
  // stays as it was, since this reply carries no player.
  EXPECT_EQ(held->myRank, 3);
  EXPECT_TRUE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, levelBefore);

  NimblyMoWangBuffResp buff;
  buff.success = true;
  buff.playerInfo = Player(88);
  buff.moWangResp = std::make_shared<NimblyMoWangResp>();
  buff.moWangResp->buffValueAttack = 0.25;
  Reply("MoWangBuff", buff);
  // The battle end above left this true. It has to be cleared first, or the check that the buff
  // does not set it would mean nothing.
  wrapper->isInited = false;
  // A list instead of a single flag, so the comparison with {true} checks the value and also that
  // the callback ran exactly once.
  std::vector<bool> bought;
  wrapper->NimblyMoWangBuff(1, [&](bool ok) { bought.push_back(ok); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !bought.empty(); }));
  EXPECT_EQ(SentCommands().back().Decode<NimblyMoWangBuffReq>()->buffType, 1);
  EXPECT_EQ(bought, std::vector<bool>{true});
  EXPECT_EQ(wrapper->playerInfo->Level, 88);
  // The attack value is visible through the pointer held since the start, so the buff reply is
  // also copied into the cached state.
  EXPECT_DOUBLE_EQ(held->buffValueAttack, 0.25);
  EXPECT_FALSE(wrapper->isInited);  // the buff does not set it

  NimblySingleRankResp rank;
  rank.players = {std::make_shared<NimblyRankPlayerInfo>()};
  Reply("GetMoWangRank", rank);
  std::shared_ptr<NimblySingleRankResp> ranks;
  // The argument is the number of ranks asked for and goes out as count. The reply is passed to
  // the caller, and this test expects one player in it.
  wrapper->NimblyGetMoWangRank(30, [&](std::shared_ptr<NimblySingleRankResp> r) { ranks = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ranks != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<NimblySingleRankReq>()->count, 30);
  EXPECT_EQ(ranks->players.size(), 1u);
}

TEST_F(HengSaoQunXiongRequests, RankRewardViewsShareTheCachedRecords) {
  auto band1 = std::make_shared<NimblyRewardRecord>();
  band1->minRank = 1;
  auto band2 = std::make_shared<NimblyRewardRecord>();
  band2->minRank = 2;
  // The view is put together from two places in the cache: the bands come from rewards and the
  // player's own rank from resp.
  wrapper->moWangCache.rewards = {band1, band2};
  wrapper->moWangCache.resp->myRank = 5;
  auto first = wrapper->NimblyGetMoWangReward();
  auto second = wrapper->NimblyGetMoWangReward();
  ASSERT_NE(first, nullptr);
  // A new view is built on each call, yet the record pointers in both are the same. Changing a
  // record through a view therefore changes the cached one.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->records, (std::vector<std::shared_ptr<NimblyRewardRecord>>{band1, band2}));
  EXPECT_EQ(second->records, first->records);
  EXPECT_EQ(first->myRank, 5);

  // The same kind of view from another cache, where the records and the rank's holder both sit
  // inside wangZheInfo.
  auto& wz = *wrapper->wangZheCache.wangZheInfo;
  wz.records = {band2};
  wz.info->rank = 9;
  auto wangZhe = wrapper->NimblyGetWangZheReward();
  EXPECT_EQ(wangZhe->records, std::vector<std::shared_ptr<NimblyRewardRecord>>{band2});
  EXPECT_EQ(wangZhe->myRank, 9);
  // Both views come from the cache alone, without a request.
  ExpectNothingSent();
}

// A network failure: "LoadMoWangResp" and "MoWangBuff" end as an error at once; the battle ends
// and the HengSao sweep offer the retry dialog.
TEST_F(HengSaoQunXiongRequests, RetryDialogOnlyWhereOffered) {
  struct Case {
    const char* command;
    bool retry;
    // The same done is passed as the success callback and as onError, so ended counts how often an
    // operation finished, whichever way it ended.
    std::function<void(NimblyHttpWrapper&, std::function<void()> done)> call;
  };
  const std::vector<Case> cases = {
      {"LoadMoWangResp", false, [](auto& w, auto done) { w.NimblyLoadMoWangResp([done](auto) { done(); }, done); }},
      {"MoWangBuff", false, [](auto& w, auto done) { w.NimblyMoWangBuff(1, [done](bool) { done(); }, done); }},
      {"MoWangBattleEnd", true, [](auto& w, auto done) { w.NimblyMoWangBattleEnd(1, [done](auto) { done(); }, done); }},
      {"HengSaoSaoDang", true,
       [](auto& w, auto done) { w.NimblyHengSaoSaoDang(1, 1, 1, [done](auto) { done(); }, done); }},
      {"HengSaoBattleEnd", true,
       [](auto& w, auto done) {
         w.NimblyHengSaoBattleEnd(std::make_shared<NimblyHengSaoEndPB>(), [done](auto) { done(); }, done);
       }},
      {"QunXiongBattleEnd", true,
       [](auto& w, auto done) { w.NimblyQunXiongBattleEnd(1, 1, true, 1, {}, 1, [done](auto) { done(); }, done); }},
      {"endGeneralBattle", true,
       [](auto& w, auto done) { w.NimblyGlobalPVEBattleEnd(1, 1, true, 1, {}, 1, [done](auto) { done(); }, done); }},
  };
  // The empty replies answer the re-sends after the retry dialog. With nothing nested in them
  // there is nothing to merge, so a case only has to finish. The two commands that end in an alert
  // do not get as far as their reply here.
  Reply("LoadMoWangResp", NimblyMoWangResp());
  Reply("MoWangBuff", NimblyMoWangBuffResp());
  Reply("MoWangBattleEnd", NimblyMoWangBattleEndResp());
  Reply("HengSaoSaoDang", NimblyHengSaoSaoDangResp());
  Reply("HengSaoBattleEnd", NimblyHengSaoBattleEndResp());
  Reply("QunXiongBattleEnd", NimblyQunXiongBattleEndResp());
  Reply("endGeneralBattle", NimblyBattleEndRespExt());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The checks count dialogs, so those of the case before have to go first.
    dialogs.clear();
    // The fault meets the first request; the re-send after it gets the registered reply.
    Fault(c.command, PostFault::Http(500));
    int ended = 0;
    c.call(*wrapper, [&] { ++ended; });
    // Waits for a dialog of either kind. Which kind it was is decided in the branches below, so a
    // wrong one fails as a clear mismatch and not as a timeout.
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    if (c.retry) {
      ASSERT_EQ(RetryDialogs().size(), 1u);
      // Confirming the dialog sends the command again. The operation must finish exactly once,
      // with the re-send's reply, and the repeated command carries the retry mark "True".
      RetryDialogs()[0].onSure();
      ASSERT_TRUE(StepUntil([&] { return ended == 1; }));  // the re-send's reply
      EXPECT_EQ(SentCommands().back().retry, "True");
    } else {
      EXPECT_TRUE(RetryDialogs().empty());
      ASSERT_EQ(Alerts().size(), 1u);
      // Here confirming only ends the operation: onError runs inside this call, so ended is
      // checked without another wait.
      Alerts()[0].onSure();
      EXPECT_EQ(ended, 1);  // onError
    }
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(HengSaoQunXiongRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Here the handler e is passed on as the operation's onError. Two entries expect the alert,
  // LoadMoWangResp and MoWangBuff, in line with the test above; GetMoWangRank, which that test
  // leaves out, expects the retry dialog.
  ExpectFailuresEndByFlags({
      {"HengSaoSaoDang", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyHengSaoSaoDang(
             1, 1, 1, [](auto&&...) {}, e);
       }},
      {"HengSaoBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyHengSaoBattleEnd(
             std::make_shared<NimblyHengSaoEndPB>(), [](auto&&...) {}, e);
       }},
      {"QunXiongBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         // The arguments are plain fillers with an empty kill list, because the request fails
         // before any reply is merged and only the way it ends counts.
         w.NimblyQunXiongBattleEnd(
             1, 1, false, 1, {}, 1, [](auto&&...) {}, e);
       }},
      {"endGeneralBattle", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGlobalPVEBattleEnd(
             1, 1, false, 1, {}, 1, [](auto&&...) {}, e);
       }},
      {"LoadMoWangResp", End::Alert, [](auto& w, auto e) { w.NimblyLoadMoWangResp([](auto&&...) {}, e); }},
      {"MoWangBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         // The damage is a 64-bit parameter, so the literal is written with that type.
         w.NimblyMoWangBattleEnd(
             int64_t{1}, [](auto&&...) {}, e);
       }},
      {"MoWangBuff", End::Alert,
       [](auto& w, auto e) {
         w.NimblyMoWangBuff(
             1, [](auto&&...) {}, e);
       }},
      {"GetMoWangRank", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetMoWangRank(
             1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
