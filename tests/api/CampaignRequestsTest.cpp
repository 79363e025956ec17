// The campaign, sweep and formation operations against the sample server: the cache-first rules as
// a table, the campaign battle end's merges (kill counts only for cached full records, isInited set
// again), the conquest battle end leaving isInited cleared, the sweeps, the formation builder and
// both formation saves.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;

// A chapter with `stages` stages (ids 1..stages).
std::shared_ptr<NimblyDaGuanDetail> Chapter(int32_t id, int stages = 12) {
  // The default of 12 stages matters to the cache table below: stages 10, 11 and 12 exist and 13
  // does not. Fields not set here, such as star, pass and leaveCount, keep their defaults, and
  // later tests rely on that to notice a merge.
  auto d = std::make_shared<NimblyDaGuanDetail>();
  d->info = std::make_shared<NimblyDaGuanInfo>();
  d->info->id = id;
  for (int i = 1; i <= stages; ++i) {
    auto s = std::make_shared<NimblyXiaoGuan>();
    // Every stage repeats its chapter's id, as the stage records in the battle replies do.
    s->daguanID = id;
    s->id = i;
    d->xiaoGuans.push_back(s);
  }
  return d;
}

std::shared_ptr<NimblyBattleEndWuJiang> Result(const std::string& name, int32_t killNum) {
  auto g = std::make_shared<NimblyBattleEndWuJiang>();
  g->name = name;
  g->killNum = killNum;
  return g;
}

// The part shared by the campaign, conquest and sweep replies. The caller picks the level, so a
// changed player record can be traced to one reply. The kill counts 50 and 30 differ from the
// seeded count of 1.
std::shared_ptr<NimblyBattleEndRespExt> BattleEnd(bool isWin, int32_t level) {
  auto be = std::make_shared<NimblyBattleEndRespExt>();
  be->resp = std::make_shared<NimblyBattleEndResp>();
  be->resp->isWin = isWin;
  be->resp->wuJiangs = {Result("GuanYu", 50), Result("ZhangFei", 30)};
  be->playerInfo = std::make_shared<NimblyPlayerInfo>();
  be->playerInfo->Level = level;
  be->formation = std::make_shared<NimblyFormation>();
  be->formation->name = "after";
  be->formation->wuJiangs = {"GuanYu", "ZhangFei"};
  // Deliberately unlike the boss the tests put in the cached formation, so a merge that copied the
  // whole formation would be noticed.
  be->formation->bossID = "server-boss";
  return be;
}

class CampaignRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // A chapter request answers that chapter (chapter 9 for id 0, as the server's current one).
    ReplyWith<NimblyDaGuanDetailReq>("LoadPVEDaGuanDetail", [](const NimblyDaGuanDetailReq& req) {
      // Chapter 9 is not cached by any test here, so receiving it means that id 0 really went out.
      // Other ids come back unchanged, including -1, which yields a chapter with id -1.
      return Answer::Ok(*Chapter(req.daguanID == 0 ? 9 : req.daguanID));
    });
    // The baseline for the level checks: a test that still finds 10 knows the reply's player
    // record was not taken over.
    wrapper->playerInfo->Level = 10;
  }
  // A full record of GuanYu (kill count 1) and only a summary of ZhangFei.
  void SeedGenerals() {
    auto detail = std::make_shared<NimblyWuJiang>();
    detail->name = "GuanYu";
    detail->killNum = 1;
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(detail);
    auto summary = std::make_shared<WuJiangBase>();
    summary->name = "ZhangFei";
    summary->isWuJiang = true;
    // Goes in through the summary list and not as a full record, so looking up ZhangFei's full
    // detail still gives null. The battle-end tests need one general of each kind.
    wrapper->wuJCache.NimblyUpdateWuJiangs({summary});
  }
  // Other commands are skipped, so the result lists chapter requests only, in the order of
  // SentCommands(). A test that expects exactly one id also proves there was no second chapter
  // request.
  std::vector<int32_t> SentChapterIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : SentCommands())
      if (s.command == "LoadPVEDaGuanDetail") ids.push_back(s.Decode<NimblyDaGuanDetailReq>()->daguanID);
    return ids;
  }
};

// ---- the cache-first rules ----

enum class Op { InitPVE, LoadDaGuan, SaoDangInfo };

// One row of the table: the first fields set up the cache, the middle ones choose the call, and
// the last three say what must be sent and delivered. xiaoguan has no effect for LoadDaGuan, whose
// call takes no stage.
struct CacheCase {
  const char* name;
  std::vector<int32_t> cached;  // chapters in the cache
  int32_t current;              // the cache's current chapter
  Op op;
  int32_t daguan;
  int32_t xiaoguan;
  // Kept optional because 0 is a real value on the wire: nullopt means no request, while 0 means a
  // request for chapter 0.
  std::optional<int32_t> sent;  // the chapter id requested, or nothing sent
  // Looked up in the cache after the answer has arrived, so for a requested chapter it names the
  // one the reply brought in.
  int32_t deliveredChapter;     // the cached chapter the answer belongs to
  int32_t deliveredStage;       // 0: the chapter itself; n: its stage n; -1: null
};

TEST_F(CampaignRequests, CacheFirstRulesSendAndDeliverTheCachedObjects) {
  // Some neighbouring rows look alike but differ. With current chapter 3 not cached, init 0 sends
  // 0 and gets chapter 9, while load 0 sends 3. For sweep info, stages 2 and 10 come from the
  // cached chapter, but stage 11 requests that chapter again although the cached copy has 12
  // stages. Stage 13 is requested too and, since the chapter lacks it, ends in null.
  const std::vector<CacheCase> cases = {
      {"init of a cached chapter", {3}, 0, Op::InitPVE, 3, 1, std::nullopt, 3, 0},
      {"init 0 with a cached current chapter", {3}, 3, Op::InitPVE, 0, 1, std::nullopt, 3, 0},
      {"init 0 without a current chapter sends 0", {3}, 0, Op::InitPVE, 0, 1, 0, 9, 0},
      {"init 0 with the current chapter not cached sends 0", {}, 3, Op::InitPVE, 0, 1, 0, 9, 0},
      {"init of a negative id always sends it", {3}, 3, Op::InitPVE, -1, 1, -1, -1, 0},
      {"init of a chapter not cached", {3}, 0, Op::InitPVE, 4, 1, 4, 4, 0},
      {"load 0 sends the current chapter's id", {}, 3, Op::LoadDaGuan, 0, 0, 3, 3, 0},
      {"load 0 answers the cached current chapter", {3}, 3, Op::LoadDaGuan, 0, 0, std::nullopt, 3, 0},
      {"load 0 without a current chapter sends 0", {}, 0, Op::LoadDaGuan, 0, 0, 0, 9, 0},
      {"load of a cached chapter", {5}, 0, Op::LoadDaGuan, 5, 0, std::nullopt, 5, 0},
      {"sweep stage of a cached chapter", {3}, 0, Op::SaoDangInfo, 3, 2, std::nullopt, 3, 2},
      {"sweep stage 10 of a cached chapter", {3}, 0, Op::SaoDangInfo, 3, 10, std::nullopt, 3, 10},
      {"sweep stage 11 requests the cached chapter", {3}, 0, Op::SaoDangInfo, 3, 11, 3, 3, 11},
      {"sweep stage of a chapter not cached", {}, 0, Op::SaoDangInfo, 5, 2, 5, 5, 2},
      {"sweep stage the chapter lacks delivers null", {3}, 0, Op::SaoDangInfo, 3, 13, 3, 3, -1},
      {"sweep stage 0 delivers null", {}, 0, Op::SaoDangInfo, 6, 0, 6, 6, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one wrapper, so the cache is emptied first, then filled, and the current
    // chapter is set last. That way neither earlier step can disturb the index the row asks for.
    wrapper->pveCache.NimblyClear();
    for (int32_t id : c.cached) wrapper->pveCache.NimblyUpdateDaGuanDetail(Chapter(id));
    wrapper->pveCache.currentDaGuanIndex = c.current;
    // Without this, SentChapterIds() would still hold the requests of earlier rows and the
    // comparison with a single id would fail.
    game.ClearLog();

    bool called = false;
    // A base pointer lets the three operations, which deliver different record types, share one
    // comparison at the end.
    std::shared_ptr<plat::proto::Record> delivered;
    // Set only by the InitPVE branch. It stays null for the other two, which skips the checks on
    // the index and chapter list below.
    std::shared_ptr<NimblyInitPVEResp> init;
    switch (c.op) {
      case Op::InitPVE:
        wrapper->NimblyInitPVE(c.daguan, c.xiaoguan, [&](std::shared_ptr<NimblyInitPVEResp> r) {
          called = true;
          init = r;
          // For init the object of interest is the chapter inside the response. The guard keeps a
          // null response from being dereferenced and lets it fail in the comparison instead.
          delivered = r ? r->currentDaGuan : nullptr;
        }, nullptr);
        break;
      case Op::LoadDaGuan:
        wrapper->NimblyLoadPVEDaGuanDetail(c.daguan, [&](std::shared_ptr<NimblyDaGuanDetail> r) {
          called = true;
          delivered = r;
        }, nullptr);
        break;
      case Op::SaoDangInfo:
        wrapper->NimblyGetPVESaoDangInfo(c.daguan, c.xiaoguan, [&](std::shared_ptr<NimblyXiaoGuan> r) {
          called = true;
          delivered = r;
        }, nullptr);
        break;
    }
    // The two branches also fix the timing. A cached answer must arrive before the call returns,
    // while a requested one must not have arrived yet and needs the game to be stepped.
    if (!c.sent) {
      EXPECT_TRUE(called) << "a cached answer comes inside the call";
      ExpectNothingSent(std::chrono::milliseconds(60));
    } else {
      EXPECT_FALSE(called);
      ASSERT_TRUE(StepUntil([&] { return called; }));
      EXPECT_EQ(SentChapterIds(), std::vector<int32_t>{*c.sent});
    }
    // Fetched only now because a requested chapter enters the cache with its reply. Pointer
    // equality then shows that the caller got the merged object and not a separate copy of the
    // reply.
    auto chapter = wrapper->pveCache.NimblyGetDaGuanDetail(c.deliveredChapter);
    ASSERT_NE(chapter, nullptr);
    std::shared_ptr<plat::proto::Record> expected = chapter;
    // Stage ids start at 1 and Chapter() adds them in order, so stage n sits at index n - 1: stage
    // 11 is element 10.
    if (c.deliveredStage > 0) expected = chapter->xiaoGuans[static_cast<size_t>(c.deliveredStage) - 1];
    if (c.deliveredStage < 0) expected = nullptr;
    EXPECT_EQ(delivered, expected) << "the delivered object is the cached one";
    if (init) {
      EXPECT_EQ(init->currentDaGuanIndex, wrapper->pveCache.currentDaGuanIndex);
      EXPECT_EQ(init->daguans.size(), wrapper->pveCache.daGuans.size());
    }
  }
}

// ---- battle ends ----

TEST_F(CampaignRequests, CampaignBattleEndMergesInOrderAndSetsInitedAgain) {
  SeedGenerals();
  // The value that has to survive the merge, since the reply brings a formation with
  // "server-boss".
  wrapper->wuJCache.formation->bossID = "own-boss";
  std::vector<std::string> started;
  // Takes the place of the real level start and only records the address, so the battle can begin
  // without a scene.
  wrapper->levelStarter = [&](const std::string& url, std::shared_ptr<plat::proto::Record>) { started.push_back(url); };
  wrapper->isInited = true;
  // Starting a level clears isInited. The test needs it false here, otherwise finding it true
  // after the battle end would prove nothing.
  wrapper->NimblyStartLevel("PVEBattle", std::make_shared<NimblyDaGuanDetailReq>());
  ASSERT_EQ(started, std::vector<std::string>{"PVEBattle"});
  ASSERT_FALSE(wrapper->isInited);

  NimblyPVEBattleResp reply;
  reply.battleEndResp = BattleEnd(true, 21);
  // Chapter 4 and stage 2 differ from the fought chapter 1 and stage 3, so the progress checks
  // show values taken from the reply and not from the arguments.
  reply.currentDaGuanIndex = 4;
  reply.currentXiaoGuanIndex = 2;
  // Three stages are enough, since only the chapter's id and its presence in the cache are
  // checked.
  reply.newHardDaGuan = Chapter(101, 3);
  Reply("PVEBattleEnd", reply);

  auto kill = std::make_shared<KillWuJiangItem>();
  kill->wuJiang = "GuanYu";
  kill->killCount = 7;
  std::shared_ptr<NimblyBattleEndResp> got;
  wrapper->NimblyDoPVEBattleEnd(1, 3, true, 2, {kill}, 95, [&](std::shared_ptr<NimblyBattleEndResp> r) {
    got = r;
    // Checked inside the callback because a caller may act on the flag right there. A check after
    // the wait could not tell whether the merge came before or after it.
    EXPECT_TRUE(wrapper->isInited) << "merged before the callback";
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));

  // Index 0 also relies on the level start above having sent no command of its own.
  auto req = SentCommands().at(0).Decode<NimblyPVEBattleEndReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->xiaoguanID, 3);
  EXPECT_EQ(req->activePlayerCount, 2);
  ASSERT_EQ(req->killItems.size(), 1u);
  EXPECT_EQ(req->killItems[0]->killCount, 7);
  EXPECT_EQ(req->duration, 95);

  EXPECT_TRUE(got->isWin);
  EXPECT_TRUE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 21);
  EXPECT_EQ(wrapper->pveCache.currentDaGuanIndex, 4);
  EXPECT_EQ(wrapper->pveCache.currentXiaoGuanIndex, 2);
  // The count is replaced by the reply's 50 and not added to the seeded 1.
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->killNum, 50);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhangFei"), nullptr) << "no full record is made";
  EXPECT_EQ(wrapper->wuJCache.formation->name, "after");
  // The rest of the formation is taken over, as the name "after" shows, while the boss stays the
  // player's own.
  EXPECT_EQ(wrapper->wuJCache.formation->bossID, "own-boss");

  // The chapter unlocked in hard difficulty is cached: loading it sends nothing.
  game.ClearLog();
  std::shared_ptr<NimblyDaGuanDetail> hard;
  wrapper->NimblyLoadPVEDaGuanDetail(101, [&](std::shared_ptr<NimblyDaGuanDetail> d) { hard = d; }, nullptr);
  // Asserted without stepping, so the chapter has to come from the cache inside the call.
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->info->id, 101);
  ExpectNothingSent();
}

TEST_F(CampaignRequests, ConquestBattleEndLeavesInitedClearedSoTheNextMainLoadSyncs) {
  SeedGenerals();
  wrapper->isInited = true;
  // No level starter is installed in this test, and isInited is still cleared.
  wrapper->NimblyStartLevel("reqZlzyBattleBegin", std::make_shared<NimblyDaGuanDetailReq>());  // logs: no director
  ASSERT_FALSE(wrapper->isInited);
  NimblyRespConquerBattleEnd reply;
  reply.battleEndResp = BattleEnd(true, 40);
  Reply("reqZlzyBattleEnd", reply);
  std::shared_ptr<NimblyBattleEndResp> got;
  // This operation takes a completion callback only. It has no error callback, unlike the other
  // battle ends.
  wrapper->NimblyDoConquerBattleEnd(true, 1, 2, 3, 4, {}, 60, [&](std::shared_ptr<NimblyBattleEndResp> r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  auto req = SentCommands().at(0).Decode<NimblyReqConquerBattleEnd>();
  EXPECT_EQ(req->barrierSid, 3);
  EXPECT_EQ(req->actionPlayerCount, 4);
  EXPECT_EQ(req->duration, 60);
  // The difference from the campaign battle end, which sets the flag again. Setting it here would
  // keep the next main load from syncing.
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 10) << "the player record is not copied";
  // Kill counts and formation are merged all the same, so only the flag and the player record are
  // left out.
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->killNum, 50);
  EXPECT_EQ(wrapper->wuJCache.formation->name, "after");

  game.ClearLog();
  bool loaded = false;
  wrapper->NimblyLoadMain([&](auto) { loaded = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  // The cleared flag leads to exactly one full sync; the log was emptied after the battle, so the
  // count covers the main load alone.
  EXPECT_EQ(SentCount("syncMainInfo"), 1u);
}

// A battle end without an opened stage or chapter changes the fought stage, its chapter record and
// the progress, in the cached objects; every other stage and chapter stays as it was.
TEST_F(CampaignRequests, ABattleEndWithoutUnlocksLeavesTheOtherStagesAndChaptersAlone) {
  wrapper->pveCache.NimblyClear();
  auto index = std::make_shared<NimblyDaGuanIndex>();
  index->id = 1;
  // Only chapter 1 gets an entry in the chapter list, while both chapters have details. The list
  // entry is a separate object from the detail's info, and the battle end has to update both.
  wrapper->pveCache.daGuans = {index};
  wrapper->pveCache.UpdateDaGuanDetails({Chapter(1, 3), Chapter(2, 2)});
  auto first = wrapper->pveCache.NimblyGetDaGuanDetail(1);
  auto second = wrapper->pveCache.NimblyGetDaGuanDetail(2);
  // Holds the pointers as they are before the battle. The stage vector is copied but shares its
  // stage objects, so it can show both that the objects were kept and that their fields changed.
  const auto firstInfo = first->info;
  const auto firstStages = first->xiaoGuans;
  // A deep copy is needed here, because a second pointer to the same chapter would change along
  // with it and hide any difference.
  const auto secondBefore = plat::proto::Clone(*second);
  const auto secondStages = second->xiaoGuans;
  // Copies of stages 1 and 3, the neighbours of the fought stage 2, which is element 1.
  const std::vector<std::shared_ptr<NimblyXiaoGuan>> untouched = {plat::proto::Clone(*firstStages[0]),
                                                                   plat::proto::Clone(*firstStages[2])};

  // newHardDaGuan is left unset and no further stage record is included. Progress still moves to
  // stage 3, so moving on must not alter that stage's own record.
  NimblyPVEBattleResp reply;
  reply.battleEndResp = BattleEnd(true, 12);
  reply.currentDaGuan = std::make_shared<NimblyDaGuanInfo>();
  reply.currentDaGuan->id = 1;
  reply.currentDaGuan->star = 3;
  reply.currentDaGuan->boxStatusList = {0, 0, 0};
  reply.currentXiaoGuan = std::make_shared<NimblyXiaoGuan>();
  reply.currentXiaoGuan->daguanID = 1;
  reply.currentXiaoGuan->id = 2;
  reply.currentXiaoGuan->star = 3;
  reply.currentXiaoGuan->pass = true;
  reply.currentDaGuanIndex = 1;
  reply.currentXiaoGuanIndex = 3;
  Reply("PVEBattleEnd", reply);
  std::shared_ptr<NimblyBattleEndResp> got;
  wrapper->NimblyDoPVEBattleEnd(1, 2, true, 3, {}, 40, [&](std::shared_ptr<NimblyBattleEndResp> r) { got = r; },
                                nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));

  ASSERT_EQ(wrapper->pveCache.daGuanDetails.size(), 2u);
  EXPECT_EQ(wrapper->pveCache.NimblyGetDaGuanDetail(1), first);
  EXPECT_EQ(first->info, firstInfo);
  EXPECT_EQ(firstInfo->star, 3);
  // The box states arrive in the reply's chapter info and have to reach the list entry too, which
  // started without any.
  EXPECT_EQ(index->boxStatusList.size(), 3u);
  // Comparing vectors of shared pointers compares addresses: the same stage objects must sit in
  // the same order, with only their fields changed.
  EXPECT_EQ(first->xiaoGuans, firstStages);
  EXPECT_TRUE(firstStages[1]->pass);
  EXPECT_EQ(firstStages[1]->star, 3);
  // Diff gives an empty string when two records agree. untouched[1] pairs with firstStages[2],
  // since the fought stage was left out of the copies.
  EXPECT_EQ(plat::proto::Diff(*firstStages[0], *untouched[0]), "");
  EXPECT_EQ(plat::proto::Diff(*firstStages[2], *untouched[1]), "");
  EXPECT_EQ(wrapper->pveCache.NimblyGetDaGuanDetail(2), second);
  EXPECT_EQ(second->xiaoGuans, secondStages);
  EXPECT_EQ(plat::proto::Diff(*second, *secondBefore), "");
  EXPECT_EQ(wrapper->pveCache.currentDaGuanIndex, 1);
  EXPECT_EQ(wrapper->pveCache.currentXiaoGuanIndex, 3);
}

TEST_F(CampaignRequests, SweepsMergeOnlyOnAWinAndAlwaysCallBack) {
  // Both passes send the same reply apart from isWin, so any difference in the results comes from
  // that flag.
  for (bool isWin : {false, true}) {
    SCOPED_TRACE(isWin ? "won" : "lost");
    // Level and chapter cache are reset on each pass, so neither pass starts from what the other
    // one left.
    wrapper->playerInfo->Level = 10;
    wrapper->pveCache.NimblyClear();
    wrapper->pveCache.NimblyUpdateDaGuanDetail(Chapter(2));
    NimblyPVEBattleResp reply;
    reply.battleEndResp = BattleEnd(isWin, 33);
    reply.currentXiaoGuan = std::make_shared<NimblyXiaoGuan>();
    reply.currentXiaoGuan->daguanID = 2;
    reply.currentXiaoGuan->id = 4;
    // The stages from Chapter() start at a leave count of 0, so 9 can only come from the merge.
    reply.currentXiaoGuan->leaveCount = 9;
    // Present in both replies and ignored in both: even the winning sweep, which merges the stage,
    // leaves the index at 0.
    reply.currentDaGuanIndex = 8;
    Reply("PVESaoDang", reply);
    std::shared_ptr<NimblyBattleEndResp> got;
    wrapper->NimblyPVESaoDang(2, 4, 5, [&](std::shared_ptr<NimblyBattleEndResp> r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->isWin, isWin);
    EXPECT_EQ(wrapper->playerInfo->Level, isWin ? 33 : 10);
    EXPECT_EQ(wrapper->pveCache.NimblyGetXiaoGuan(2, 4)->leaveCount, isWin ? 9 : 0);
    EXPECT_EQ(wrapper->pveCache.currentDaGuanIndex, 0) << "a sweep never moves the current chapter";
  }
  // The log is not emptied between the passes, so the count covers one request for the lost sweep
  // and one for the won one.
  EXPECT_EQ(SentCount("PVESaoDang"), 2u);
}

// Every other operation sends its own command with its arguments and calls back once the reply
// (here an empty one) has been handled.
TEST_F(CampaignRequests, OtherOperationsSendTheirCommandsAndCallBack) {
  // Eight commands serve the nine calls below, because two operations both send LieZhuanDetail. An
  // empty reply also shows that each operation copes with a record whose fields are all unset.
  for (const char* command : {"LieZhuanSaoDang", "ActivityPveSaoDang", "QunXiongSaoDang", "BuyPVECount",
                              "BuyLieZhuanCount", "ActivityPveBattleEnd", "ActivityPveDetail", "LieZhuanDetail"}) {
    game.Replace(command, [](const Command&) { return Answer::Raw({}); });
  }
  int calls = 0;
  // Takes any arguments, so one counter fits every callback signature used here.
  auto count = [&](auto&&...) { ++calls; };
  // Names and numbers differ from call to call, so a request that reached the wrong operation, or
  // had its stage and count swapped, would show up below.
  wrapper->NimblyLieZhuanSaoDang("ZhaoYun", 2, 3, count, nullptr);
  wrapper->ActivityPveSaoDang("LvBu", 4, 5, count, nullptr);
  wrapper->NimblyQunXiongSaoDang(6, 7, 8, count, nullptr);
  wrapper->NimblyBuyPVECount(9, 10, count, nullptr);
  wrapper->NimblyBuyLieZhuanCount("MaChao", 11, count, nullptr);
  wrapper->ActivityPveBattleEnd("DiaoChan", 12, true, 2, {}, 30, count, nullptr);
  wrapper->ActivityPveDetail("HuangZhong", count, nullptr);
  wrapper->NimblyLieZhuanDetail("XuChu", count, nullptr);
  wrapper->NimblyGetLieZhuanSaoDangInfo("DianWei", 1, count, nullptr);
  // All nine requests are under way at once, so the test waits for the total and does not depend
  // on the order of the answers.
  ASSERT_TRUE(StepUntil([&] { return calls == 9; }));
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 9u);
  std::vector<std::string> commands;
  for (const auto& c : sent) commands.push_back(c.command);
  EXPECT_EQ(commands, (std::vector<std::string>{"LieZhuanSaoDang", "ActivityPveSaoDang", "QunXiongSaoDang",
                                                "BuyPVECount", "BuyLieZhuanCount", "ActivityPveBattleEnd",
                                                "ActivityPveDetail", "LieZhuanDetail", "LieZhuanDetail"}));
  auto lz = sent[0].Decode<NimblyLieZhuanSaoDangReq>();
  EXPECT_EQ(lz->wuJiangName, "ZhaoYun");
  EXPECT_EQ(lz->xiaoguanId, 2);
  EXPECT_EQ(lz->count, 3);
  EXPECT_EQ(sent[1].Decode<ActivityPveSaoDangReq>()->count, 5);
  EXPECT_EQ(sent[2].Decode<NimblyQunXiongSaoDangReq>()->xiaoguanID, 7);
  EXPECT_EQ(sent[3].Decode<NimblyBuyPVECountReq>()->xiaoguanID, 10);
  EXPECT_EQ(sent[4].Decode<NimblyBuyLieZhuanCountReq>()->xiaoguanId, 11);
  // The activity battle end sends the same request record as the biography battle end; only the
  // command differs.
  EXPECT_EQ(sent[5].Decode<NimblyLieZhuanEndReq>()->wuJiangName, "DiaoChan");
  EXPECT_EQ(sent[6].Decode<NimblyLieZhuanReq>()->wuJiangName, "HuangZhong");
  // Entries 7 and 8 carry the same command, so the general's name is what tells the sweep-info
  // call apart.
  EXPECT_EQ(sent[8].Decode<NimblyLieZhuanReq>()->wuJiangName, "DianWei");
  EXPECT_TRUE(wrapper->isInited) << "the activity battle end sets it with an empty reply too";
}

// ---- formation ----

TEST_F(CampaignRequests, LoadFormationOffersTheCachedGeneralsAndSharesTheWiseSkillList) {
  auto make = [](const std::string& name, int32_t fight, bool owned) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = fight;
    g->isWuJiang = owned;
    return g;
  };
  // The cached order is neither the expected order nor the expected set. Strong has to move ahead
  // of Weak by fight value, and Stranger, with the highest value of 99, has to drop out because it
  // is not owned.
  wrapper->wuJCache.NimblyUpdateWuJiangs({make("Weak", 10, true), make("Strong", 30, true), make("Stranger", 99, false)});
  auto formation = std::make_shared<NimblyFormation>();
  // Puts the weaker general in the formation, to show that being in it does not move a row to the
  // front.
  formation->wuJiangs = {"Weak"};
  formation->wiseSkillIds = {"w1"};
  formation->bossID = "b1";

  std::shared_ptr<FormationResp<FormationWuJiangEx>> got;
  // With no filter given, the operation falls back to owned generals. The answer is checked
  // without stepping because everything comes from the cache.
  wrapper->NimblyLoadFormation(formation, nullptr, [&](auto r) { got = r; }, nullptr);
  ASSERT_NE(got, nullptr);
  std::vector<std::string> names;
  for (const auto& row : got->wuJiangs) {
    names.push_back(row->wuJiang->name);
    // Each row points at the cached general itself, so later changes to that general are visible
    // through the row.
    EXPECT_EQ(row->wuJiang, wrapper->wuJCache.NimblyFindWuJiangInfo(row->wuJiang->name));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Strong", "Weak"})) << "owned only, the formation not first";
  EXPECT_EQ(got->formationWuJiangs, formation->wuJiangs);
  EXPECT_EQ(got->bossID, "b1");
  // Compares addresses, not contents. The skill added just below then appears through the
  // response, so editing either side changes the other.
  ASSERT_EQ(got->wiseskillIds.get(), &formation->wiseSkillIds) << "the formation's own list";
  formation->wiseSkillIds.push_back("w2");
  EXPECT_EQ(got->wiseskillIds->size(), 2u);

  // A filter given by the caller replaces the ownership rule and does not add to it: Stranger is
  // returned although it is not owned.
  wrapper->NimblyLoadFormation(formation, [](const WuJiangBase& g) { return g.name == "Stranger"; },
                               [&](auto r) { got = r; }, nullptr);
  ASSERT_EQ(got->wuJiangs.size(), 1u);
  EXPECT_EQ(got->wuJiangs[0]->wuJiang->name, "Stranger");
  ExpectNothingSent(std::chrono::milliseconds(50));
}

TEST_F(CampaignRequests, BothFormationSavesKeepTheCachedBossAndOnlyTheSecondSendsIt) {
  wrapper->wuJCache.formation->name = "before";
  wrapper->wuJCache.formation->bossID = "own-boss";
  NimblyFormation reply;
  reply.name = "saved";
  reply.wuJiangs = {"A", "B"};
  reply.wiseSkillIds = {"s1"};
  // Sent back after both saves and never expected in the cache.
  reply.bossID = "server-boss";
  Reply("ChangeFormation", reply);

  int done = 0;
  // The first save is waited for before the second starts, so the second already works on the
  // formation merged from the first reply.
  wrapper->NimblyChangeFormation({"A", "B"}, [&] { ++done; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  wrapper->NimblyChangeFormation({"A", "B"}, {"s1"}, [&] { ++done; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done == 2; }));

  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 2u);
  auto first = sent[0].Decode<NimblyChangeFormationReq>();
  auto second = sent[1].Decode<NimblyChangeFormationReq>();
  EXPECT_TRUE(first->wiseSkillIds.empty());
  EXPECT_EQ(first->bossID, std::nullopt) << "names only: no boss at all";
  EXPECT_EQ(second->wiseSkillIds, std::vector<std::string>{"s1"});
  // This also covers the first merge. Had it taken over "server-boss", the second request would
  // have sent that one.
  EXPECT_EQ(second->bossID, "own-boss");
  // Read only after both saves, so it shows the combined result: name, generals and skills from
  // the reply, and the boss from before.
  const auto& f = wrapper->wuJCache.formation;
  EXPECT_EQ(f->name, "saved");
  EXPECT_EQ(f->wuJiangs, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(f->wiseSkillIds, std::vector<std::string>{"s1"});
  EXPECT_EQ(f->bossID, "own-boss");
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(CampaignRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Chapter and biography requests, battle ends and formation saves expect the retry dialog, while
  // the sweeps and the count purchase expect the alert. LoadPVEDaGuanDetail has three rows because
  // three operations send it. The conquest battle end takes no error callback, so its row ignores
  // that argument and adds a final false, which no other row needs.
  ExpectFailuresEndByFlags({
      {"LoadPVEDaGuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitPVE(
             1, 1, [](auto&&...) {}, e);
       }},
      {"LoadPVEDaGuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLoadPVEDaGuanDetail(
             1, [](auto&&...) {}, e);
       }},
      {"PVEBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyDoPVEBattleEnd(
             1, 1, false, 1, {}, 1, [](auto&&...) {}, e);
       }},
      {"PVESaoDang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyPVESaoDang(
             1, 1, 1, [](auto&&...) {}, e);
       }},
      {"reqZlzyBattleEnd", End::RetryDialog,
       [](auto& w, auto) { w.NimblyDoConquerBattleEnd(false, 1, 1, 1, 1, {}, 1, [](auto&&...) {}); }, false},
      {"LieZhuanSaoDang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyLieZhuanSaoDang(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"ActivityPveSaoDang", End::Alert,
       [](auto& w, auto e) {
         w.ActivityPveSaoDang(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"QunXiongSaoDang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyQunXiongSaoDang(
             1, 1, 1, [](auto&&...) {}, e);
       }},
      {"LoadPVEDaGuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetPVESaoDangInfo(
             1, 1, [](auto&&...) {}, e);
       }},
      {"LieZhuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetLieZhuanSaoDangInfo(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"BuyPVECount", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBuyPVECount(
             1, 1, [](auto&&...) {}, e);
       }},
      {"ChangeFormation", End::RetryDialog,
       [](auto& w, auto e) {
         // The two save rows differ only in the number of lists: one list picks the names-only
         // form, and two lists pick the one that also sends skills and boss.
         w.NimblyChangeFormation(
             {}, [](auto&&...) {}, e);
       }},
      {"ChangeFormation", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyChangeFormation(
             {}, {}, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
