// The GuoGuan gate run against the sample server: the run record loaded once, the run picked by
// the gate index (below 1000 normal, else hard), the reward table's rank recomputed on every call,
// the battle end's merges, the formation builder over the living and the fallen, what the
// operations do before the record is loaded, and a second login loading its own record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/GuoGuanRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Names = std::vector<std::string>;

// Takes the list of the fallen by value and moves it in, so a caller can pass a braced list or
// leave it out. Without it the run has nobody fallen.
std::shared_ptr<NimblyGuoGuanInfo> GateRun(int32_t current, Names dead = {}) {
  auto r = std::make_shared<NimblyGuoGuanInfo>();
  r->current = current;
  r->deadWuJs = std::move(dead);
  return r;
}

// Builds a run record whose normal and hard runs are two separate objects, both with nobody
// fallen. Tests that need a longer record change the returned value before they pass it to Load.
NimblyGuoGuanInitInfo InitInfo(int32_t normal, int32_t hard) {
  NimblyGuoGuanInitInfo i;
  i.normal = GateRun(normal);
  i.hard = GateRun(hard);
  i.hardIsOpen = true;
  return i;
}

// The reward tests compare the bag's number for the id with this count after the merge.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

// Builds a general's summary. The owned flag defaults to true; the formation test passes false for
// the one general that has to stay out of the list.
std::shared_ptr<WuJiangBase> General(const std::string& name, int32_t star, int32_t level, bool owned = true) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->star = star;
  g->level = level;
  g->isWuJiang = owned;
  return g;
}

// Adds to the catalogue fixture a known player id and two helpers. Load puts the run record in
// place, which the other operations need before they send anything, and SentAccStr reads back the
// id a request carried.
class GuoGuanRequests : public CatalogueTest {
 protected:
  // The base set-up comes first because the next line already uses the wrapper. The id set here is
  // what the accStr checks expect to find in the sent requests.
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->playerInfo->playerId = "player-77";
  }
  // Loads the run record through the operation.
  std::shared_ptr<NimblyGuoGuanInitInfo> Load(const NimblyGuoGuanInitInfo& reply) {
    // The reply has to be registered before the operation runs. Load asks the server only while
    // the wrapper holds no record, so a test that wants a second load first sets info to null or
    // logs out.
    Reply("GuoGuanInfo", reply);
    std::shared_ptr<NimblyGuoGuanInitInfo> got;
    wrapper->NimblyCheckGuoGuanInfo([&](auto r) { got = std::move(r); });
    // An EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns one. If the wait fails, the caller gets null, which is why some
    // tests assert on the result.
    EXPECT_TRUE(StepUntil([&] { return got != nullptr; }));
    return got;
  }
  // The index counts from the start of the log or from the last ClearLog. An index past the end
  // throws from at(), and a command that does not decode gives "undecoded", which shows up as a
  // readable mismatch in the comparison.
  std::string SentAccStr(size_t i) const {
    auto a = SentCommands().at(i).Decode<ServerAccept>();
    return a ? a->accStr : "undecoded";
  }
};

TEST_F(GuoGuanRequests, TheRunRecordIsLoadedOnceAndAnsweredInsideTheCall) {
  auto first = Load(InitInfo(7, 1003));
  ASSERT_TRUE(first);
  EXPECT_EQ(wrapper->info, first);
  // The gate comes from the normal run: with 7 and 1003 loaded it is 7, so the hard run's gate is
  // not the one kept here.
  EXPECT_EQ(wrapper->guoGuanCurrent, 7);
  EXPECT_EQ(SentAccStr(0), "player-77");
  std::shared_ptr<NimblyGuoGuanInitInfo> second;
  // There is no wait after this call. The result is compared on the next line, so a callback that
  // came later would leave second null and fail the test.
  wrapper->NimblyCheckGuoGuanInfo([&](auto r) { second = std::move(r); });
  EXPECT_EQ(second, first) << "inside the call, the same instance";
  ExpectNothingSent();
  EXPECT_EQ(SentCount("GuoGuanInfo"), 1u);
}

// No error callback: the alert, no callback, the field stays null and the next call asks again.
TEST_F(GuoGuanRequests, AFailedLoadAsksAgainNextTime) {
  Reply("GuoGuanInfo", InitInfo(3, 1000));
  // The fault hits the first request, and the reply registered above answers the second one. The
  // test thus sees a failure and then a success from the same operation.
  Fault("GuoGuanInfo", PostFault::Code(930));
  int calls = 0;
  wrapper->NimblyCheckGuoGuanInfo([&](auto) { ++calls; });
  // The wait is on the alert, since the success callback does not run for a failed load and
  // waiting on it would time out. Confirming the alert must not run that callback either, so calls
  // is still 0 afterwards.
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  Alerts()[0].onSure();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(wrapper->info, nullptr);
  wrapper->NimblyCheckGuoGuanInfo([&](auto) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(SentCount("GuoGuanInfo"), 2u);
}

// The run overwritten is picked by the request's gate index; the callback gets the cached run.
TEST_F(GuoGuanRequests, ResetOverwritesTheRunOfItsGateIndex) {
  // The values sit on both sides of the limit: 999 goes to the normal run and 1000 to the hard
  // one. Zero, a negative gate and the largest int32_t check that the choice is a plain comparison
  // with no range check around it.
  const struct {
    int32_t current;
    bool hard;
  } cases[] = {{1200, true}, {999, false}, {1000, true}, {0, false}, {-40, false}, {2147483647, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // Forgetting the record forces a real load in each round. Otherwise the cached record would be
    // answered, still holding the gate and the fallen written by the round before.
    wrapper->info = nullptr;
    Load(InitInfo(5, 1005));
    // These copies of the pointers are taken before the reset. Comparing them afterwards shows
    // that the run was changed in place, so whoever already holds a run sees the new values.
    const auto normal = wrapper->info->normal;
    const auto hard = wrapper->info->hard;
    // The reply's gate differs from both loaded gates, so the run that was written can be told
    // apart. For gate 999 the normal run goes from 5 to 1 and the hard run stays at 1005; for 1000
    // the normal run stays at 5 and the hard run goes to 1001.
    NimblyGuoGuanInfo reply = *GateRun(c.hard ? 1001 : 1, {"GuanYu"});
    Reply("ResetGuoGuanInfo", reply);
    // Drops the load from the log, so that command 0 in the last check is the reset.
    game.ClearLog();
    auto req = std::make_shared<ResetGuoGuanGuanQiaReq>();
    req->current = c.current;
    std::shared_ptr<NimblyGuoGuanInfo> got;
    wrapper->NimblyResetGuoGuan(req, [&](auto r) { got = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got, c.hard ? hard : normal) << "the cached run, not the reply";
    EXPECT_EQ(wrapper->info->normal, normal);
    EXPECT_EQ(wrapper->info->hard, hard);
    EXPECT_EQ(normal->current, c.hard ? 5 : 1);
    EXPECT_EQ(hard->current, c.hard ? 1001 : 1005);
    EXPECT_EQ(got->deadWuJs, Names{"GuanYu"});
    EXPECT_EQ(SentCommands().at(0).Decode<ResetGuoGuanGuanQiaReq>()->current, c.current);
  }
}

TEST_F(GuoGuanRequests, TheGiftClaimMarksTodayOnlyOnStatusZeroAndMergesEitherWay) {
  Load(InitInfo(5, 1000));
  // The order matters: a claim with status 0 comes right before each failing one. The flag is
  // therefore true when status 4 or -1 arrives and has to be turned back to false, not merely left
  // alone.
  const struct {
    int32_t status;
    bool rewarded;
  } cases[] = {{0, true}, {4, false}, {0, true}, {-1, false}};
  // Rises by one per round, from 21 to 24, and serves as both player level and item count. A merge
  // that was skipped shows as the old number, and a bag that added counts would hold 21 + 22 = 43
  // in the second round instead of 22.
  int32_t level = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    game.ClearLog();
    NimblyRewardGuoGuanResp reply;
    reply.status = c.status;
    reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
    reply.playerInfo->playerId = "player-77";
    reply.playerInfo->Level = ++level;
    reply.items = {Item("guoguan_gift", level)};
    Reply("RewardGuoGuan", reply);
    std::shared_ptr<NimblyRewardGuoGuanResp> got;
    wrapper->NimblyGuoGuanReward([&](auto r) { got = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(wrapper->info->todayRewarded, c.rewarded);
    EXPECT_EQ(wrapper->playerInfo->Level, level);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("guoguan_gift"), level);
    EXPECT_EQ(SentAccStr(0), "player-77");
  }
}

// The table is fetched once; its rank is the normal run's gate plus one on every call, moved by a
// battle end without another request; the hard run never affects it.
TEST_F(GuoGuanRequests, TheRewardTableRankFollowsTheNormalRun) {
  Load(InitInfo(5, 1030));
  NimblyCheckRewardResp table;
  table.records = {std::make_shared<NimblyRewardRecord>()};
  // A rank that the server sends but that must not survive: with the normal run at gate 5 the
  // caller gets 5 + 1 = 6.
  table.myRank = 400;
  Reply("GuoGuanReward", table);
  std::shared_ptr<NimblyCheckRewardResp> got;
  wrapper->NimblyCheckGuoGuanRewards([&](auto r) { got = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got, wrapper->guoGuanRewardNimbly);
  EXPECT_EQ(got->myRank, 6);
  // Index 1, because the log still holds the run record's load as command 0.
  EXPECT_EQ(SentAccStr(1), "player-77");

  NimblyGuoGuanBattleEndResp end;
  // Moves the normal run from gate 5 to 6. The request's gate 5 is below 1000, so this reply goes
  // into the normal run, and the next rank has to be 7.
  end.info = GateRun(6);
  Reply("GuoGuanBattleEnd", end);
  auto req = std::make_shared<NimblyGuoGuanBattleEndReq>();
  req->current = 5;
  req->isWin = true;
  bool ended = false;
  wrapper->NimblyGuoGuanBattleEnd(req, [&](auto) { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  // Changed directly, without a request. If the rank were taken from the hard run, it would come
  // out as 1091.
  wrapper->info->hard->current = 1090;

  std::shared_ptr<NimblyCheckRewardResp> again;
  wrapper->NimblyCheckGuoGuanRewards([&](auto r) { again = std::move(r); });
  // The same table object is handed out again, so the first caller's copy of the pointer shows the
  // new rank as well.
  ASSERT_EQ(again, got) << "inside the call, the cached table";
  EXPECT_EQ(again->myRank, 7);
  ExpectNothingSent();
  EXPECT_EQ(SentCount("GuoGuanReward"), 1u);
}

// The battle end merges player and bag, replaces the chapter rewards and today's gift list, and
// copies the reply's run into the run of the request's gate index.
TEST_F(GuoGuanRequests, BattleEndMergesIntoTheRunOfItsGateIndex) {
  // The loaded record holds one chapter reward. Two in the reply must leave 2 and not 3, and none
  // in the reply must empty the list instead of keeping the old entry.
  const struct {
    const char* name;
    int32_t current;
    size_t chapterRewards;
  } cases[] = {{"normal run", 12, 2}, {"hard run, no chapter rewards", 1012, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each round from a fresh load, so that the second case does not see the gates and
    // lists merged by the first.
    wrapper->info = nullptr;
    NimblyGuoGuanInitInfo init = InitInfo(12, 1012);
    init.guoGuanReward = {std::make_shared<NimblyPveChapterRewardResp>()};
    auto oldGift = std::make_shared<NimblyRewardItem>();
    oldGift->itemName = "old";
    init.rewards = {oldGift};
    Load(init);
    const auto normal = wrapper->info->normal;
    const auto hard = wrapper->info->hard;
    game.ClearLog();

    NimblyGuoGuanBattleEndResp reply;
    // One gate further than the request: 12 becomes 13 and 1012 becomes 1013, while the other run
    // keeps the gate it was loaded with.
    reply.info = GateRun(c.current + 1, {"ZhangFei"});
    reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
    reply.playerInfo->Level = 50;
    reply.items = {Item("gate_box", 3)};
    for (size_t i = 0; i < c.chapterRewards; ++i) reply.guoGuanReward.push_back(std::make_shared<NimblyPveChapterRewardResp>());
    auto gift = std::make_shared<NimblyRewardItem>();
    gift->itemName = "new";
    // Two gifts against the one loaded. Appending would give three with "old" in front, so the
    // size and the first name together prove the replacement.
    reply.rewards = {gift, std::make_shared<NimblyRewardItem>()};
    Reply("GuoGuanBattleEnd", reply);

    auto req = std::make_shared<NimblyGuoGuanBattleEndReq>();
    req->current = c.current;
    req->deadWuJs = {"ZhangFei"};
    auto enemy = std::make_shared<NimblyGuoGuanEnemy>();
    enemy->name = "enemy_1";
    // 2 to the power of 33 does not fit in 32 bits; cut down to 32 bits it would become 0. The
    // check on the decoded request thus proves that the loss is sent in full.
    enemy->bloodLoss = int64_t{1} << 33;
    req->enemies = {enemy};
    req->wuJiangs = {"ZhangFei", "GuanYu"};
    req->wiseSkillIds = {"ws_3"};
    std::shared_ptr<NimblyGuoGuanBattleEndResp> got;
    wrapper->NimblyGuoGuanBattleEnd(req, [&](auto r) { got = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(wrapper->playerInfo->Level, 50);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("gate_box"), 3);
    EXPECT_EQ(wrapper->info->guoGuanReward.size(), c.chapterRewards);
    ASSERT_EQ(wrapper->info->rewards.size(), 2u);
    EXPECT_EQ(wrapper->info->rewards[0]->itemName, "new");
    const auto& target = c.current < 1000 ? normal : hard;
    const auto& other = c.current < 1000 ? hard : normal;
    // The run is still the object captured before the battle, so the reply was copied into it and
    // did not take its place.
    EXPECT_EQ(c.current < 1000 ? wrapper->info->normal : wrapper->info->hard, target);
    EXPECT_EQ(target->current, c.current + 1);
    EXPECT_EQ(target->deadWuJs, Names{"ZhangFei"});
    EXPECT_EQ(other->current, c.current < 1000 ? 1012 : 12);
    EXPECT_TRUE(other->deadWuJs.empty());
    auto sent = SentCommands().at(0).Decode<NimblyGuoGuanBattleEndReq>();
    ASSERT_TRUE(sent && sent->enemies.size() == 1u);
    EXPECT_EQ(sent->enemies[0]->bloodLoss, int64_t{1} << 33);
    EXPECT_EQ(sent->wuJiangs, (Names{"ZhangFei", "GuanYu"}));
    EXPECT_EQ(sent->wiseSkillIds, Names{"ws_3"});
  }
}

// The living first (higher star, then level), the fallen of the picked run after them; the stored
// formation preselected in its order without the fallen; unowned summaries left out.
TEST_F(GuoGuanRequests, FormationListsTheLivingFirstAndPreselectsTheLivingStoredNames) {
  // ZhaoYun and GuanYu share five stars, so their levels, 70 and 60, decide between them. SoulOnly
  // has top star and level but is not owned, so it would stand out at once if it were listed.
  wrapper->wuJCache.NimblyUpdateWuJiangs({General("GuanYu", 5, 60), General("ZhangFei", 6, 40),
                                          General("ZhaoYun", 5, 70), General("MaChao", 3, 10),
                                          General("SoulOnly", 6, 99, false)});
  NimblyGuoGuanInitInfo init = InitInfo(4, 1004);
  // The two runs have different fallen, so a builder that looked at the wrong run would give a
  // different order, different dead flags and a different preselection.
  init.normal->deadWuJs = {"ZhangFei"};
  init.hard->deadWuJs = {"ZhaoYun", "MaChao"};
  Load(init);
  // "Gone" is in no summary and on no list of the fallen. It stays in the preselection, which
  // shows that only the fallen are filtered out of the stored names.
  wrapper->NimblyresetGuoGuanWuJiang({"GuanYu", "ZhangFei", "Gone", "ZhaoYun"});
  // At gate 4 the living are ZhaoYun, GuanYu and MaChao, and ZhangFei comes last in spite of six
  // stars because the normal run lists him as fallen. At gate 1004 he leads, and the fallen
  // ZhaoYun (five stars) stands before MaChao (three), so the fallen are sorted by star too.
  const struct {
    int32_t current;
    Names order;  // names of wuJiangs
    std::vector<bool> dead;
    Names preselected;
  } cases[] = {
      {4, {"ZhaoYun", "GuanYu", "MaChao", "ZhangFei"}, {false, false, false, true}, {"GuanYu", "Gone", "ZhaoYun"}},
      {1004, {"ZhangFei", "GuanYu", "ZhaoYun", "MaChao"}, {false, false, true, true}, {"GuanYu", "ZhangFei", "Gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    std::shared_ptr<FormationResp<TongTianWuJiangEx>> got;
    int errors = 0;
    wrapper->NimblyGuoGuanFormation(c.current, [&](auto r) { got = std::move(r); }, [&] { ++errors; });
    ASSERT_TRUE(got) << "inside the call";
    Names order;
    std::vector<bool> dead;
    for (const auto& row : got->wuJiangs) {
      order.push_back(row->wuJiang->name);
      dead.push_back(row->isDead);
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(dead, c.dead);
    EXPECT_EQ(got->formationWuJiangs, c.preselected);
    EXPECT_TRUE(got->wiseskillIds->empty());
    EXPECT_EQ(got->bossID, std::nullopt);
    EXPECT_EQ(errors, 0);
  }
  ExpectNothingSent();
}

TEST_F(GuoGuanRequests, TheStoredFormationAndSkillsAreCopiesAndTheSkillsReadBackAsTheList) {
  Names formation = {"GuanYu", "ZhangFei"};
  Names skills = {"ws_1"};
  wrapper->NimblyresetGuoGuanWuJiang(formation, skills);
  // Changes the caller's lists after the call. If the wrapper kept a link to them, "Later" would
  // appear in the stored formation and the stored skills would be empty.
  formation.push_back("Later");
  skills.clear();
  EXPECT_EQ(wrapper->guoGuanFormation, (Names{"GuanYu", "ZhangFei"}));
  // The addresses are compared, so the getter returns the stored list itself. A reference kept by
  // a caller shows later changes to the skills.
  EXPECT_EQ(&wrapper->NimblyGetGuoGuanWiseSKillIds(), &wrapper->guoGuanWiseSkillIds);
  EXPECT_EQ(wrapper->NimblyGetGuoGuanWiseSKillIds(), Names{"ws_1"});
  // The argument is the very list being replaced. Clearing the member before reading the argument
  // would lose the names, so the assignment has to cope with its own list.
  wrapper->NimblyresetGuoGuanWuJiang(wrapper->guoGuanFormation);  // its own list
  EXPECT_EQ(wrapper->guoGuanFormation, (Names{"GuanYu", "ZhangFei"}));
  wrapper->NimblyresetGuoGuanWuJiang({"MaChao"});
  EXPECT_EQ(wrapper->guoGuanFormation, Names{"MaChao"});
  EXPECT_EQ(wrapper->guoGuanWiseSkillIds, Names{"ws_1"}) << "the one-list form keeps the skills";
}

// Before the record is loaded the requests send nothing and call nothing; the builder answers an
// empty formation.
TEST_F(GuoGuanRequests, BeforeTheRecordIsLoadedNothingIsSent) {
  ASSERT_EQ(wrapper->info, nullptr);
  // A table is already in place, so the reward call below could answer from it. That it still
  // calls nothing shows that it needs the run record too, because the rank is worked out from it.
  wrapper->guoGuanRewardNimbly = std::make_shared<NimblyCheckRewardResp>();
  int calls = 0;
  wrapper->NimblyGuoGuanReward([&](auto) { ++calls; });
  auto reset = std::make_shared<ResetGuoGuanGuanQiaReq>();
  reset->current = 1200;
  wrapper->NimblyResetGuoGuan(reset, [&](auto) { ++calls; });
  wrapper->NimblyCheckGuoGuanRewards([&](auto) { ++calls; });
  wrapper->NimblyGuoGuanBattleEnd(std::make_shared<NimblyGuoGuanBattleEndReq>(), [&](auto) { ++calls; });
  // A null request has to be harmless as well; here it meets the missing record.
  wrapper->NimblyResetGuoGuan(nullptr, [&](auto) { ++calls; });
  ExpectNothingSent();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(dialogs.empty());

  // A living general and a stored formation are present, so the empty answer below comes from the
  // missing record and not from a lack of data.
  wrapper->wuJCache.NimblyUpdateWuJiangs({General("GuanYu", 5, 60)});
  wrapper->NimblyresetGuoGuanWuJiang({"GuanYu"});
  std::shared_ptr<FormationResp<TongTianWuJiangEx>> got;
  wrapper->NimblyGuoGuanFormation(3, [&](auto r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->wuJiangs.empty());
  EXPECT_TRUE(got->formationWuJiangs.empty());
}

// The logout clears the record, the table, the gate and the skills; the holder's reset the
// formation: a second login in the process loads its own.
TEST_F(GuoGuanRequests, ASecondLoginLoadsItsOwnRecord) {
  auto first = Load(InitInfo(9, 1009));
  // The table, formation and skills are filled before the logout so that clearing them can be
  // seen.
  wrapper->guoGuanRewardNimbly = std::make_shared<NimblyCheckRewardResp>();
  wrapper->NimblyresetGuoGuanWuJiang({"GuanYu"}, {"ws_1"});
  wrapper->NimblyClearForLogout();
  EXPECT_EQ(wrapper->info, nullptr);
  EXPECT_EQ(wrapper->guoGuanRewardNimbly, nullptr);
  EXPECT_EQ(wrapper->guoGuanCurrent, 0);
  EXPECT_TRUE(wrapper->guoGuanFormation.empty());
  EXPECT_TRUE(wrapper->guoGuanWiseSkillIds.empty());
  wrapper->playerInfo->playerId = "player-88";
  auto second = Load(InitInfo(2, 1002));
  ASSERT_TRUE(second);
  // The first record is still held by this test, so its address cannot be reused for the second
  // one. Different pointers therefore mean a really new record.
  EXPECT_NE(second, first);
  EXPECT_EQ(wrapper->guoGuanCurrent, 2);
  EXPECT_EQ(SentCount("GuoGuanInfo"), 2u);
  // The last command in the log is the second load, and it must carry the new player's id.
  EXPECT_EQ(SentAccStr(SentCommands().size() - 1), "player-88");
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(GuoGuanRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // These calls ignore the error handler they are given as second argument and pass no onError to
  // the operation; each entry ends with false.
  ExpectFailuresEndByFlags({
      {"GuoGuanInfo", End::RetryDialog, [](auto& w, auto) { w.NimblyCheckGuoGuanInfo([](auto&&...) {}); }, false},
      {"RewardGuoGuan", End::RetryDialog,
       [](auto& w, auto) {
         // The three entries after this one put no record in place themselves, although their
         // operations send nothing while info is null. Moving this entry behind them could leave
         // them without one.
         w.info = std::make_shared<NimblyGuoGuanInitInfo>();  // the claim needs the loaded state
         w.NimblyGuoGuanReward([](auto&&...) {});
       },
       false},
      {"ResetGuoGuanInfo", End::RetryDialog,
       [](auto& w, auto) { w.NimblyResetGuoGuan(std::make_shared<ResetGuoGuanGuanQiaReq>(), [](auto&&...) {}); },
       false},
      {"GuoGuanReward", End::RetryDialog, [](auto& w, auto) { w.NimblyCheckGuoGuanRewards([](auto&&...) {}); }, false},
      {"GuoGuanBattleEnd", End::RetryDialog,
       [](auto& w, auto) { w.NimblyGuoGuanBattleEnd(std::make_shared<NimblyGuoGuanBattleEndReq>(), [](auto&&...) {}); },
       false},
  });
}

}  // namespace
