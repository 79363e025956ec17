// The endless-attack operations against the sample server: the formation builder's candidates,
// blood and formation names from the carried state, the name check, the battle-end merge (with a
// run that ends), the sweep and charge merges, the restart, the flags and replies with missing or
// outlandish parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The owned flag decides whether the formation builder lists the general at all, and life is the
// value it reports as total blood. An unowned general stays out however strong it is: star 9,
// level 99 and 900 life do not bring "C" into the first case's rows.
std::shared_ptr<WuJiangBase> General(const std::string& name, bool owned, int32_t star, int32_t level, int32_t life) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->isWuJiang = owned;
  g->star = star;
  g->level = level;
  g->life = life;
  return g;
}

// An entry of the state a general carries from battle to battle. The loss is taken from the
// general's life, so life 300 with a loss of 20 leaves 280, and a negative loss adds blood. The
// dead flag stands on its own and is not derived from the loss.
std::shared_ptr<NimblyAlwaysAttackWuJiang> Carried(const std::string& name, bool dead, int32_t bloodLoss,
                                                   int32_t killNum = 0) {
  auto s = std::make_shared<NimblyAlwaysAttackWuJiang>();
  s->name = name;
  s->isDead = dead;
  s->bloodLoss = bloodLoss;
  s->killNum = killNum;
  return s;
}

// Progress of a run as a reply carries it. The order of the names matters, because the builder
// returns the surviving names in this order.
std::shared_ptr<NimblyAlwaysAttackInfo> RunInfo(std::vector<std::string> names, int32_t currentDaGuan = 0) {
  auto info = std::make_shared<NimblyAlwaysAttackInfo>();
  info->wuJiangs = std::move(names);
  info->currentDaGuan = currentDaGuan;
  return info;
}

// Kill counts sit in this detail record, while star, level and life sit in the summary that
// General makes. A test that checks both has to fill and look up both.
std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t killNum) {
  auto d = std::make_shared<NimblyWuJiang>();
  d->name = name;
  d->killNum = killNum;
  return d;
}

std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

class EndlessAttackRequests : public CatalogueTest {
 protected:
  NimblyAlwaysAttackCache& cache() { return wrapper->alwaysAttackCache; }

  // The callback captures locals by reference, which holds only while the builder answers before
  // it returns. The call count checks exactly that: a late answer would leave the count at 0 and
  // the result null, and a double answer would make it 2.
  std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>> BuildFormation() {
    std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>> got;
    int calls = 0;
    wrapper->NimblyAlwaysAttackFormation(
        [&](std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>> r) {
          got = std::move(r);
          ++calls;
        },
        [] { ADD_FAILURE() << "a builder never fails"; });
    EXPECT_EQ(calls, 1) << "the builder calls back inside the call";
    return got;
  }
};

// Rows are ordered by three keys: living before dead, then higher star, then higher level. Current
// blood is life minus the carried loss, and a general without a carried entry has full blood. Each
// case fills the three inputs (summaries, carried state, run names) and compares rows and
// formation separately, because the two follow different rules.
TEST_F(EndlessAttackRequests, FormationCandidatesBloodAndNames) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // One expected row. The total is the general's life as cached, and the current value is that
  // life minus the carried loss, so it may be zero, negative or above the total.
  struct Candidate {
    std::string name;
    bool dead;
    int32_t total;
    int32_t current;
  };
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>> carried;
    std::vector<std::shared_ptr<WuJiangBase>> generals;
    std::vector<std::string> runNames;
    std::vector<Candidate> candidates;  // in order
    // A run name gets in here only if it has a carried entry that is not dead. Owning the general
    // is not asked for: "X" passes without a summary, while "Q" has no carried entry and drops
    // out.
    std::vector<std::string> formation;
  };
  // In the 32-bit case, 100 - (-2147483648) is 2147483748, which ends at 2147483647, and -100 -
  // 2147483647 is -2147483747, which ends at -2147483648. The subtraction therefore needs a wider
  // type before the result is brought into range. In the second case "A" has the best star and
  // level but is dead, so it comes after "D" (star 2) and "B" (star 1).
  const std::vector<Case> cases = {
      {"no carried state: full blood, named but not in the formation",
       {},
       {General("A", true, 3, 10, 500), General("B", true, 5, 1, 300), General("C", false, 9, 99, 900)},
       {"A", "B"},
       {{"B", false, 300, 300}, {"A", false, 500, 500}},
       {}},
      {"dead after every living one whatever star and level",
       {Carried("A", true, 500), Carried("B", false, 20)},
       {General("A", true, 9, 99, 500), General("B", true, 1, 1, 300), General("D", true, 2, 1, 100)},
       {"A", "B"},
       {{"D", false, 100, 100}, {"B", false, 300, 280}, {"A", true, 500, 0}},
       {"B"}},
      {"level breaks a star tie",
       {},
       {General("L3", true, 4, 3, 10), General("L7", true, 4, 7, 10), General("S5", true, 5, 1, 10)},
       {},
       {{"S5", false, 10, 10}, {"L7", false, 10, 10}, {"L3", false, 10, 10}},
       {}},
      {"blood not clamped: zero, negative and a negative loss",
       {Carried("Z", false, 100), Carried("N", false, 150), Carried("P", false, -20)},
       {General("Z", true, 3, 1, 100), General("N", true, 2, 1, 100), General("P", true, 1, 1, 100)},
       {"Z", "N", "P"},
       {{"Z", false, 100, 0}, {"N", false, 100, -50}, {"P", false, 100, 120}},
       {"Z", "N", "P"}},
      {"a loss beyond 32 bits of difference ends at the 32-bit limit",
       {Carried("H", false, kMin), Carried("K", false, kMax)},
       {General("H", true, 2, 1, 100), General("K", true, 1, 1, -100)},
       {},
       {{"H", false, 100, kMax}, {"K", false, -100, kMin}},
       {}},
      {"run names in run order: alive ones, also of generals the player does not own",
       {Carried("X", false, 0), Carried("A", false, 0), Carried("B", true, 0)},
       {General("A", true, 1, 1, 10), General("B", true, 1, 2, 10)},
       {"X", "B", "A", "Q"},
       {{"A", false, 10, 10}, {"B", true, 10, 10}},
       {"X", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on the same wrapper, so the summaries are emptied first. A general left over
    // from an earlier case would otherwise show up as an extra row.
    wrapper->wuJCache.NimblyClear();
    wrapper->wuJCache.NimblyUpdateWuJiangs(c.generals);
    cache().NimblyClearWuJiangs();
    cache().NimblyUpdateAlwaysAttackWuJiangs(c.carried);
    // Set directly and after the clear, so that a case with no run names really starts with an
    // empty list.
    cache().alwaysAttackInfo->wuJiangs = c.runNames;
    auto built = BuildFormation();
    ASSERT_NE(built, nullptr);
    // A fatal check, because the loop below indexes the built rows by the expected count.
    ASSERT_EQ(built->wuJiangs.size(), c.candidates.size());
    for (size_t i = 0; i < c.candidates.size(); ++i) {
      const auto& got = *built->wuJiangs[i];
      EXPECT_EQ(got.wuJiang->name, c.candidates[i].name) << "position " << i;
      EXPECT_EQ(got.wuJiang, wrapper->wuJCache.NimblyFindWuJiangInfo(c.candidates[i].name));  // the cached summary
      EXPECT_EQ(got.isDead, c.candidates[i].dead) << c.candidates[i].name;
      EXPECT_EQ(got.totalBlood, c.candidates[i].total) << c.candidates[i].name;
      EXPECT_EQ(got.currentBlood, c.candidates[i].current) << c.candidates[i].name;
    }
    EXPECT_EQ(built->formationWuJiangs, c.formation);
    // The skill list is a pointer that has to be set even when there is nothing in it. A null here
    // would crash the test at this line instead of failing the check.
    EXPECT_TRUE(built->wiseskillIds->empty());
    EXPECT_EQ(built->bossID, std::nullopt);
  }
  ExpectNothingSent();
}

// The check turns a name into an empty one only when the name is empty or its carried entry is
// dead. A name without an entry passes unchanged, which is looser than the formation builder,
// where such a name is left out.
TEST_F(EndlessAttackRequests, NameCheckAgainstTheCarriedState) {
  cache().NimblyUpdateAlwaysAttackWuJiangs({Carried("Dead", true, 10), Carried("Alive", false, 10)});
  EXPECT_EQ(wrapper->NimblyalwaysAttackWuJiangName(""), "");
  EXPECT_EQ(wrapper->NimblyalwaysAttackWuJiangName("Dead"), "");
  EXPECT_EQ(wrapper->NimblyalwaysAttackWuJiangName("Alive"), "Alive");
  EXPECT_EQ(wrapper->NimblyalwaysAttackWuJiangName("Unknown"), "Unknown");
}

// The init record holds the cache's own objects: a later battle end is seen through it.
TEST_F(EndlessAttackRequests, InitHandsOutTheCachedObjectsSeenChangedAfterABattleEnd) {
  // Placed in the cache beforehand so that the init record can be checked for this very object,
  // not for an equal copy.
  auto chapter = std::make_shared<NimblyAlwaysAttackDaGuanItem>();
  chapter->id = 0;
  cache().NimblyAddDaGuans({chapter});
  std::shared_ptr<NimblyAlwaysAttackInitResp> init;
  // The answer comes from the caches inside the call, which is why no reply is set up and nothing
  // is stepped before the result is used.
  wrapper->NimblyInitAlwaysAttack([&](std::shared_ptr<NimblyAlwaysAttackInitResp> r) { init = std::move(r); }, nullptr);
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->alwaysAttackInfo, cache().alwaysAttackInfo);
  EXPECT_EQ(init->alwaysAttackInfo, wrapper->NimblyAlwaysAttackInfo());
  ASSERT_EQ(init->daguans.size(), 1u);
  EXPECT_EQ(init->daguans[0], chapter);
  wrapper->NimblyInitAlwaysAttack(nullptr, nullptr);  // nothing happens without a callback

  // Only the progress is filled in, without an inner result. That is enough for the merge to be
  // visible as chapter 4 through the record fetched earlier.
  NimblyAlwaysAttackBattleEndRespEx reply;
  reply.alwaysAttackInfo = RunInfo({"A"}, 4);
  Reply("AlwaysAttackBattleEnd", reply);
  bool done = false;
  wrapper->NimblyAlwaysAttackBattleEnd(std::make_shared<NimblyAlwaysAttackBattleEndReq>(),
                                       [&](std::shared_ptr<NimblyAlwaysAttackBattleEndResp>) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(init->alwaysAttackInfo->currentDaGuan, 4);
  // Still the same pointer after the merge: the reply is copied into the cached object. Swapping
  // in the reply's object would leave every holder of the init record with old progress.
  EXPECT_EQ(init->alwaysAttackInfo, cache().alwaysAttackInfo);
  ExpectNothingSent();
}

// The battle end in its order; with isGameOver the carried state and the run's names end empty,
// including what the same reply wrote, and isInited is still set and the callback still runs.
TEST_F(EndlessAttackRequests, BattleEndMergesAndAnEndedRunClearsTheCarriedState) {
  // Both passes run on one wrapper, so everything checked at the end is set back or given a new
  // value at the start of the pass.
  for (bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "run ended" : "run goes on");
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("A", 1));
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("B", 2));
    auto mainFormation = wrapper->wuJCache.formation;
    // The names are copied because comparing the pointer later would not reveal a change made
    // inside the same formation object. A session without a main formation gives an empty list.
    const auto formationNames = mainFormation ? mainFormation->wuJiangs : std::vector<std::string>{};
    cache().NimblyClearWuJiangs();
    // The test keeps its own pointer to this entry. "B" starts alive with a loss of 5, so the dead
    // flag and the loss of 200 seen later can only have been copied into it by the reply.
    auto held = Carried("B", false, 5);
    cache().NimblyUpdateAlwaysAttackWuJiang(held);
    // Lowered by hand, so that finding it raised afterwards proves this battle end did it.
    wrapper->isInited = false;

    NimblyAlwaysAttackBattleEndRespEx reply;
    // The level differs between the passes, 40 and then 41, so the second pass cannot succeed on
    // the value the first one left behind.
    reply.playerInfo = Player(gameOver ? 41 : 40);
    reply.alwaysAttackInfo = RunInfo({"A", "B"}, 3);
    reply.resp = std::make_shared<NimblyAlwaysAttackBattleEndResp>();
    reply.resp->isWin = true;
    reply.resp->isGameOver = gameOver;
    // These lines feed two caches: the dead flag and loss go to the carried state, the kill number
    // goes to the general's detail record. "A" has no carried entry yet and "B" has one, which
    // covers both adding and updating.
    reply.resp->wuJiangs = {Carried("A", false, 30, 11), Carried("B", true, 200, 12)};
    reply.infos = {General("A", true, 6, 50, 1000)};
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = "item_x";
    item->count = 3;
    reply.packageItems = {item};
    Reply("AlwaysAttackBattleEnd", reply);

    auto req = std::make_shared<NimblyAlwaysAttackBattleEndReq>();
    req->isWin = true;
    // The kill items travel with the request and are not added up locally. "A" starts at 1 kill
    // and reports 7 here, yet ends at the reply's 11, not at 8.
    auto kill = std::make_shared<KillWuJiangItem>();
    kill->wuJiang = "A";
    kill->killCount = 7;
    req->killItems = {kill};
    std::shared_ptr<NimblyAlwaysAttackBattleEndResp> got;
    int calls = 0;
    wrapper->NimblyAlwaysAttackBattleEnd(req,
                                         [&](std::shared_ptr<NimblyAlwaysAttackBattleEndResp> r) {
                                           got = std::move(r);
                                           ++calls;
                                         },
                                         nullptr);
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    // The log still holds the first pass's command during the second pass, so the newest entry is
    // the one to look at.
    auto sent = SentCommands().back();
    EXPECT_EQ(sent.command, "AlwaysAttackBattleEnd");
    EXPECT_EQ(plat::proto::Encode(*req), sent.plaintext);  // the caller's record, unchanged

    EXPECT_EQ(wrapper->playerInfo->Level, reply.playerInfo->Level);
    EXPECT_EQ(cache().alwaysAttackInfo->currentDaGuan, 3);
    // The reply's number replaces the cached one: 1 becomes 11, not 12.
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 11);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("B")->killNum, 12);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("A")->star, 6);
    ASSERT_NE(wrapper->wuJCache.NimblyFindPackageItem("item_x"), nullptr);
    EXPECT_TRUE(wrapper->isInited);
    ASSERT_NE(got, nullptr);
    // The callback's record keeps both lines even when the run has ended, because the clearing
    // concerns the cache and not the reply.
    EXPECT_EQ(got->wuJiangs.size(), 2u);
    EXPECT_EQ(wrapper->wuJCache.formation, mainFormation);  // the main formation is not touched
    if (mainFormation) { EXPECT_EQ(mainFormation->wuJiangs, formationNames); }
    // The reply carried names and general lines in this branch too, so empty containers mean that
    // the clearing comes after the merges. Clearing first would leave "A" and "B" behind. The
    // progress number checked above stays at 3 either way.
    if (gameOver) {
      EXPECT_TRUE(cache().bloodWuJiangs.empty());
      EXPECT_TRUE(cache().alwaysAttackInfo->wuJiangs.empty());
    } else {
      ASSERT_EQ(cache().bloodWuJiangs.size(), 2u);
      EXPECT_EQ(cache().bloodWuJiangs.at("B"), held);  // copied into the held entry
      EXPECT_TRUE(held->isDead);
      EXPECT_EQ(held->bloodLoss, 200);
      // "A" had no entry before this reply, so the merge has to create one as well as update
      // existing ones.
      EXPECT_EQ(cache().bloodWuJiangs.at("A")->bloodLoss, 30);
      EXPECT_EQ(cache().alwaysAttackInfo->wuJiangs, (std::vector<std::string>{"A", "B"}));
    }
  }
}

// Sweep and charge: val 0, the progress, generals, bag and kill counts merged; the carried state
// and isInited left alone; no retry dialog after a network failure.
TEST_F(EndlessAttackRequests, SweepAndChargeMergeAndLeaveTheCarriedStateAlone) {
  using Sweep = std::function<void(NimblyHttpWrapper&, NimblyHttpWrapper::OnFinished<NimblyAlwaysAttackSaoDangResp>,
                                   NimblyHttpWrapper::OnError)>;
  // The two operations differ in command name and share the request and reply types, so a single
  // table and a single body serve both.
  struct Case {
    const char* command;
    Sweep op;
  };
  const std::vector<Case> cases = {
      {"AlwaysAttackSaoDang", [](auto& w, auto f, auto e) { w.NimblyAlwaysAttackSaoDang(std::move(f), std::move(e)); }},
      {"AlwaysAttackChongFeng",
       [](auto& w, auto f, auto e) { w.NimblyAlwaysAttackChongFeng(std::move(f), std::move(e)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("A", 1));
    cache().NimblyClearWuJiangs();
    // A dead entry with a loss of 40 is easy to tell from a freshly made one. Pointer, flag and
    // loss are all compared after the merge, so neither replacing nor changing it would go
    // unnoticed.
    auto held = Carried("A", true, 40);
    cache().NimblyUpdateAlwaysAttackWuJiang(held);
    cache().alwaysAttackInfo->wuJiangs = {"A"};
    // Lowered here so that the later check can show it stays down. This is where these two differ
    // from the battle end, which raises it.
    wrapper->isInited = false;

    NimblyAlwaysAttackSaoDangResp reply;
    reply.success = true;
    reply.info = RunInfo({"A"}, 9);
    reply.playerInfo = Player(77);
    reply.infos = {General("A", true, 7, 70, 100)};
    // This line type feeds the kill count only. The general's detail goes from 1 to 55 while the
    // carried entry of the same name keeps its values.
    auto line = std::make_shared<NimblyBattleEndWuJiang>();
    line->name = "A";
    line->killNum = 55;
    reply.wuJiangs = {line, nullptr};
    Reply(c.command, reply);

    std::shared_ptr<NimblyAlwaysAttackSaoDangResp> got;
    c.op(*wrapper, [&](std::shared_ptr<NimblyAlwaysAttackSaoDangResp> r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    auto sent = SentCommands().back();
    EXPECT_EQ(sent.command, c.command);
    EXPECT_EQ(sent.Decode<NimblyAlwaysAttackSaoDangReq>()->val, 0);
    EXPECT_TRUE(got->success);
    EXPECT_EQ(got->wuJiangs.size(), 1u);  // the whole reply (a null entry does not travel)
    EXPECT_EQ(cache().alwaysAttackInfo->currentDaGuan, 9);
    EXPECT_EQ(wrapper->playerInfo->Level, 77);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("A")->star, 7);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("A")->killNum, 55);
    ASSERT_EQ(cache().bloodWuJiangs.size(), 1u);
    EXPECT_EQ(cache().bloodWuJiangs.at("A"), held);
    EXPECT_TRUE(held->isDead);
    EXPECT_EQ(held->bloodLoss, 40);
    EXPECT_FALSE(wrapper->isInited);

    // Emptied because the wait below ends on the first dialog of any kind. One kept from the
    // previous command would end it too early.
    dialogs.clear();
    Fault(c.command, PostFault::Http(500));
    int errors = 0, finished = 0;
    c.op(*wrapper, [&](std::shared_ptr<NimblyAlwaysAttackSaoDangResp>) { ++finished; }, [&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(RetryDialogs().empty());
    ASSERT_EQ(Alerts().size(), 1u);
    // The error callback is counted right after the alert is confirmed and without stepping, so it
    // has to have run by the time the confirmation returns.
    Alerts()[0].onSure();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(finished, 0);
    // Still the 9 from the successful call: a failed request leaves the progress as it was.
    EXPECT_EQ(cache().alwaysAttackInfo->currentDaGuan, 9);
  }
}

TEST_F(EndlessAttackRequests, RestartClearsTheRunWithoutRetry) {
  cache().NimblyUpdateAlwaysAttackWuJiangs({Carried("A", true, 10)});
  cache().alwaysAttackInfo->wuJiangs = {"A"};
  NimblyAlwaysAttackRestartResp reply;
  reply.success = true;
  // The reply names two generals for the run on purpose. They are copied with the rest of the
  // progress and must be gone at the end, while the count of 2 from the same record stays.
  reply.info = RunInfo({"A", "B"}, 0);
  reply.info->status = 0;
  reply.info->todayCount = 2;
  reply.playerInfo = Player(12);
  Reply("AlwaysAttackRestart", reply);
  // A list instead of a flag, because it records the answer and also how often the callback ran.
  std::vector<bool> got;
  wrapper->NimblyAlwaysAttackRestart([&](bool ok) { got.push_back(ok); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<bool>{true});
  auto sent = SentCommands().back();
  EXPECT_EQ(sent.command, "AlwaysAttackRestart");
  EXPECT_EQ(sent.Decode<ServerAccept>()->accStr, "");
  EXPECT_EQ(wrapper->playerInfo->Level, 12);
  EXPECT_EQ(cache().alwaysAttackInfo->todayCount, 2);
  EXPECT_TRUE(cache().bloodWuJiangs.empty());
  EXPECT_TRUE(cache().alwaysAttackInfo->wuJiangs.empty());  // cleared after the copy

  Fault("AlwaysAttackRestart", PostFault::Http(500));
  // Both callbacks are null here, so the failure path has to reach its alert without having anyone
  // to tell.
  wrapper->NimblyAlwaysAttackRestart(nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  EXPECT_TRUE(RetryDialogs().empty());
}

// The battle end keeps the retry dialog; the re-send carries the same record.
TEST_F(EndlessAttackRequests, BattleEndOffersTheRetryDialog) {
  Reply("AlwaysAttackBattleEnd", NimblyAlwaysAttackBattleEndRespEx());
  // The fault is used up by the first send. The prepared reply then answers the second one, which
  // is what lets the retry succeed.
  Fault("AlwaysAttackBattleEnd", PostFault::Http(500));
  bool done = false;
  wrapper->NimblyAlwaysAttackBattleEnd(std::make_shared<NimblyAlwaysAttackBattleEndReq>(),
                                       [&](auto) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !RetryDialogs().empty(); }));
  RetryDialogs()[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return done; }));
  // One failed send and one repeat. A third would mean the request was sent again without being
  // asked for.
  EXPECT_EQ(SentCount("AlwaysAttackBattleEnd"), 2u);
}

// Replies without their nested records, with null list entries and with extreme values: merged
// where present, skipped where absent, values carried exactly; never a crash.
TEST_F(EndlessAttackRequests, RepliesWithMissingPartsAndExtremeValues) {
  // Known values for the empty replies to leave alone: one carried general, one run name and
  // progress 5. Only the lowered flag is expected to change.
  cache().NimblyUpdateAlwaysAttackWuJiangs({Carried("A", false, 10)});
  cache().alwaysAttackInfo->wuJiangs = {"A"};
  cache().alwaysAttackInfo->currentDaGuan = 5;
  wrapper->isInited = false;

  Reply("AlwaysAttackBattleEnd", NimblyAlwaysAttackBattleEndRespEx());
  Reply("AlwaysAttackSaoDang", NimblyAlwaysAttackSaoDangResp());
  Reply("AlwaysAttackRestart", NimblyAlwaysAttackRestartResp());
  int calls = 0;
  // Starts as a real object, so that finding null later proves the callback delivered null and did
  // not merely fail to run.
  std::shared_ptr<NimblyAlwaysAttackBattleEndResp> endResp = std::make_shared<NimblyAlwaysAttackBattleEndResp>();
  wrapper->NimblyAlwaysAttackBattleEnd(std::make_shared<NimblyAlwaysAttackBattleEndReq>(),
                                       [&](std::shared_ptr<NimblyAlwaysAttackBattleEndResp> r) {
                                         endResp = std::move(r);
                                         ++calls;
                                       },
                                       nullptr);
  // Sent without waiting for the battle end, so the wait below counts the callbacks of both
  // operations together.
  wrapper->NimblyAlwaysAttackSaoDang([&](auto) { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  EXPECT_EQ(endResp, nullptr);  // the reply carried no result: handed on as it came
  // Raised by the battle end even though its reply was empty. The sweep sent along with it does
  // not touch the flag.
  EXPECT_TRUE(wrapper->isInited);
  EXPECT_EQ(cache().alwaysAttackInfo->currentDaGuan, 5);
  EXPECT_EQ(cache().bloodWuJiangs.size(), 1u);

  // A result with a null general line and 32-bit extremes: carried exactly, the builder copes.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  NimblyAlwaysAttackBattleEndRespEx extreme;
  extreme.resp = std::make_shared<NimblyAlwaysAttackBattleEndResp>();
  // "Stranger" is not among the player's generals and still gets a carried entry, because the
  // merge goes by name alone and does not consult the summaries.
  extreme.resp->wuJiangs = {nullptr, Carried("A", false, kMax, kMax), Carried("Stranger", false, -kMax)};
  Reply("AlwaysAttackBattleEnd", extreme);
  bool done = false;
  wrapper->NimblyAlwaysAttackBattleEnd(std::make_shared<NimblyAlwaysAttackBattleEndReq>(),
                                       [&](auto) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(cache().bloodWuJiangs.at("A")->bloodLoss, kMax);
  EXPECT_EQ(cache().bloodWuJiangs.at("Stranger")->bloodLoss, -kMax);
  // With life -10 and a loss of 2147483647 the exact difference is -2147483657, below the 32-bit
  // minimum of -2147483648, so the builder has to stop at that minimum.
  wrapper->wuJCache.NimblyUpdateWuJiangs({General("A", true, 1, 1, -10)});
  auto built = BuildFormation();
  ASSERT_EQ(built->wuJiangs.size(), 1u);
  EXPECT_EQ(built->wuJiangs[0]->currentBlood, std::numeric_limits<int32_t>::min());
  // "A" stays in the formation despite its hugely negative blood, since only the dead flag counts.
  EXPECT_EQ(built->formationWuJiangs, std::vector<std::string>{"A"});

  // Starts as true because the empty reply reports no success. The wait ends only when the
  // callback really delivers false.
  bool restarted = true;
  wrapper->NimblyAlwaysAttackRestart([&](bool ok) { restarted = ok; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !restarted; }));
  // The carried state is emptied although the reply reported no success and held no progress
  // record.
  EXPECT_TRUE(cache().bloodWuJiangs.empty());
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(EndlessAttackRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row gives the command, the expected end and a starter that receives the wrapper and the
  // error callback. The success callbacks take any arguments, so one form fits operations with
  // different signatures. Changing the flags an operation sends with means changing its row.
  ExpectFailuresEndByFlags({
      {"AlwaysAttackBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyAlwaysAttackBattleEnd(
             std::make_shared<NimblyAlwaysAttackBattleEndReq>(), [](auto&&...) {}, e);
       }},
      {"AlwaysAttackSaoDang", End::Alert, [](auto& w, auto e) { w.NimblyAlwaysAttackSaoDang([](auto&&...) {}, e); }},
      {"AlwaysAttackChongFeng", End::Alert,
       [](auto& w, auto e) { w.NimblyAlwaysAttackChongFeng([](auto&&...) {}, e); }},
      {"AlwaysAttackRestart", End::Alert, [](auto& w, auto e) { w.NimblyAlwaysAttackRestart([](auto&&...) {}, e); }},
  });
}

}  // namespace
