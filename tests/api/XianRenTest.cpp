// The XianRen operations against the sample server: the cached event state handed out and seen
// changed by later merges, the fight report with a damage beyond 32 bits, the merge orders, a
// reply without its event state, the reward view and the retry dialog where it is offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyXianRenCache.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The formation's single name is built from the rank, so rank 4 brings "X4". That lets a test see
// whether the nested formation was merged along with the plain fields.
std::shared_ptr<XianRenResp> EventState(int32_t myRank, int32_t leaveCount) {
  auto s = std::make_shared<XianRenResp>();
  s->myRank = myRank;
  s->leaveCount = leaveCount;
  s->formation = std::make_shared<NimblyFormation>();
  s->formation->wuJiangs = {"X" + std::to_string(myRank)};
  s->unlockLevels = {1, 5, 10};
  return s;
}

// Each reply in a test gets its own level, so the level left in playerInfo tells which reply was
// merged last.
std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// Adds nothing to CatalogueTest but a suite name. GoogleTest builds a new fixture object for each
// test, so set-up done through its members has to be repeated per test.
class XianRenRequests : public CatalogueTest {};

TEST_F(XianRenRequests, LoadDeliversTheCachedInstance) {
  // The load request takes the player's id from playerInfo, so it is set before the call and
  // looked for in the decoded command.
  wrapper->playerInfo->playerId = "p-7";
  // State and formation are both taken before the load. Comparing them afterwards shows that the
  // reply was written into the existing objects, so screens holding them stay current.
  const auto cached = wrapper->NimblyGetXianRenResp();
  const auto formation = wrapper->NimblyXianRenFormation();
  std::shared_ptr<XianRenResp> init;
  wrapper->NimblyInitXianRenResp([&](std::shared_ptr<XianRenResp> r) { init = std::move(r); }, nullptr);
  // The init form hands over the cached instance inside the call, before anything has been loaded.
  EXPECT_EQ(init, cached);
  wrapper->NimblyInitXianRenResp(nullptr, nullptr);  // required callback: logs, nothing else

  Reply("LoadXianRenResp", *EventState(4, 6));
  std::shared_ptr<XianRenResp> got;
  wrapper->NimblyLoadXianRenResp([&](std::shared_ptr<XianRenResp> r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<XianRenReq>()->playerId, "p-7");
  EXPECT_EQ(got, wrapper->NimblyGetXianRenResp());
  EXPECT_EQ(got, cached);
  EXPECT_EQ(cached->myRank, 4);
  EXPECT_EQ(wrapper->NimblyXianRenFormation(), formation);  // copied in place
  // Rank 4 in the reply gives the name "X4", read here through the pointer taken before the load.
  EXPECT_EQ(formation->wuJiangs, std::vector<std::string>{"X4"});
  EXPECT_EQ(cached->unlockLevels, (std::vector<int32_t>{1, 5, 10}));
}

// The damage goes out as the full 64-bit value; the reply's state is merged before the player
// record; isInited stays as it was; a reply that reports failure still reaches the callback.
TEST_F(XianRenRequests, BattleEndSendsTheFull64BitDamage) {
  std::vector<int64_t> decoded;
  game.Handle("XianRenBattleEnd", [&decoded](const Command& cmd) {
    auto req = cmd.Decode<XianRenBattleEndReq>();
    // A request that cannot be decoded is recorded as -1, which matches none of the values sent,
    // so it fails the comparison instead of crashing the handler.
    decoded.push_back(req ? req->hurt : -1);
    XianRenBattleEndResp r;
    r.success = req && req->isWin;
    // Doubling makes the reply's damage exceed 32 bits as well, so the way back is tested along
    // with the way out.
    r.totalHurt = req ? req->hurt * 2 : 0;
    r.xianRenResp = EventState(2, 1);
    r.playerInfo = Player(70);
    r.addSilver = 500;
    return Answer::Ok(r);
  });
  const auto cached = wrapper->NimblyGetXianRenResp();
  // 2'147'483'648 is one more than a signed 32-bit integer holds, and 3'000'000'000 would turn
  // negative in one. Cut to 32 bits, 2^40 + 7 would leave just 7. The -5 checks that the sign
  // survives.
  for (int64_t hurt : {int64_t{3'000'000'000}, int64_t{2'147'483'648}, (int64_t{1} << 40) + 7, int64_t{-5}}) {
    SCOPED_TRACE(hurt);
    wrapper->isInited = false;
    // Each round's reply brings rank 2, so the rank is set back to 0; otherwise the merge of an
    // earlier round would satisfy the check.
    cached->myRank = 0;
    std::shared_ptr<XianRenBattleEndResp> got;
    // Only positive damage is sent as a win. The round with -5 therefore gets success false from
    // the handler and still has to reach this callback with its records merged.
    wrapper->NimblyXianRenBattleEnd(
        hurt > 0, hurt, [&](std::shared_ptr<XianRenBattleEndResp> r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ASSERT_FALSE(decoded.empty());
    EXPECT_EQ(decoded.back(), hurt);
    EXPECT_EQ(got->totalHurt, hurt * 2);
    EXPECT_EQ(got->success, hurt > 0);
    EXPECT_EQ(got->addSilver, 500);
    EXPECT_EQ(cached->myRank, 2);
    EXPECT_EQ(wrapper->playerInfo->Level, 70);
    EXPECT_FALSE(wrapper->isInited);
  }
}

// Buff (player first) and sweep (state first) both end with both merged; a reply without the
// event state merges the player record, leaves the cached state as it was and still calls back.
TEST_F(XianRenRequests, BuffAndSweepMergeAndAReplyWithoutTheStateKeepsTheRest) {
  const auto cached = wrapper->NimblyGetXianRenResp();
  XianRenBuffResp buff;
  // A refused purchase still carries new records. Both are merged, and the flag is passed to the
  // callback as false instead of going to the error callback.
  buff.success = false;
  buff.xianRenResp = EventState(8, 2);
  buff.xianRenResp->buffType = 2;
  buff.playerInfo = Player(31);
  Reply("XianRenBuff", buff);
  // A list and not a single flag, so that a second call of the callback would show as well as a
  // wrong value.
  std::vector<bool> bought;
  wrapper->NimblyXianRenBuff(2, [&](bool ok) { bought.push_back(ok); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !bought.empty(); }));
  EXPECT_EQ(SentCommands().back().Decode<XianRenBuffReq>()->buffType, 2);
  EXPECT_EQ(bought, std::vector<bool>{false});
  EXPECT_EQ(cached->buffType, 2);
  EXPECT_EQ(wrapper->playerInfo->Level, 31);

  XianRenBattleEndResp sweep;
  sweep.success = true;
  // Rank 3 and leave count 0 also serve as the baseline for the replies without a state further
  // down.
  sweep.xianRenResp = EventState(3, 0);
  sweep.playerInfo = Player(32);
  Reply("XianRenSaoDang", sweep);
  std::shared_ptr<XianRenBattleEndResp> swept;
  wrapper->NimblyXianRenSaoDang(5, [&](std::shared_ptr<XianRenBattleEndResp> r) { swept = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return swept != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<XianRenSaoDangReq>()->levelId, 5);
  EXPECT_EQ(cached->myRank, 3);
  EXPECT_EQ(wrapper->playerInfo->Level, 32);

  // One record serves two commands, since sweep and fight report answer with the same type. Its
  // event state stays null, which the merge has to skip.
  XianRenBattleEndResp stateless;
  stateless.success = true;
  stateless.playerInfo = Player(33);
  Reply("XianRenSaoDang", stateless);
  Reply("XianRenBattleEnd", stateless);
  XianRenBuffResp stateless_buff;
  stateless_buff.success = true;
  stateless_buff.playerInfo = Player(34);
  Reply("XianRenBuff", stateless_buff);
  int calls = 0;
  // Each callback adds one only for a usable result, a non-null record or true, so reaching 3
  // means that all three operations finished properly.
  wrapper->NimblyXianRenSaoDang(5, [&](auto r) { calls += r ? 1 : 0; }, nullptr);
  wrapper->NimblyXianRenBattleEnd(true, 1, [&](auto r) { calls += r ? 1 : 0; }, nullptr);
  wrapper->NimblyXianRenBuff(1, [&](bool ok) { calls += ok ? 1 : 0; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
  EXPECT_EQ(wrapper->NimblyGetXianRenResp(), cached);
  EXPECT_EQ(cached->myRank, 3);
  EXPECT_EQ(cached->leaveCount, 0);
  // 34 is the level in the buff reply, the last of the three sent; the other two carry 33. The
  // check relies on the replies being merged in the order of sending.
  EXPECT_EQ(wrapper->playerInfo->Level, 34);
}

TEST_F(XianRenRequests, RewardViewAndRanking) {
  wrapper->xianRenCache.resp->myRank = 12;
  // The view combines two sources, the cached reward records and the rank from the event state.
  // With no records it is still an object with an empty list, not null.
  auto empty = wrapper->NimblyGetXianRenReward();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->records.empty());
  EXPECT_EQ(empty->myRank, 12);

  auto band = std::make_shared<NimblyRewardRecord>();
  band->minRank = 1;
  band->maxRank = 10;
  wrapper->xianRenCache.rewards = {band};
  auto view = wrapper->NimblyGetXianRenReward();
  // A view is built per call. The first one is still held here, so a differing address really
  // means a different object, and the earlier view does not pick up the new record.
  EXPECT_NE(view, empty);
  EXPECT_EQ(view->records, std::vector<std::shared_ptr<NimblyRewardRecord>>{band});
  ExpectNothingSent();

  NimblySingleRankResp rank;
  rank.players = {std::make_shared<NimblyRankPlayerInfo>(), std::make_shared<NimblyRankPlayerInfo>()};
  Reply("GetXianRenRank", rank);
  std::shared_ptr<NimblySingleRankResp> got;
  wrapper->NimblyGetXianRenRank(30, [&](std::shared_ptr<NimblySingleRankResp> r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<NimblySingleRankReq>()->count, 30);
  EXPECT_EQ(got->players.size(), 2u);
  // A null callback ends the operation before anything is sent, because the ranking is not cached
  // and its reply would have nowhere to go.
  wrapper->NimblyGetXianRenRank(30, nullptr, nullptr);  // the pass-through needs a callback
  ExpectNothingSent();
}

// Load, buff and sweep are never offered the retry dialog; the fight report and the ranking are.
TEST_F(XianRenRequests, RetryDialogOnlyForTheFightReportAndTheRanking) {
  struct Case {
    const char* command;
    bool retry;
    // The same function is passed as completion and as error callback, so the counter records that
    // an operation ended, whichever way it went.
    std::function<void(NimblyHttpWrapper&, std::function<void()> done)> call;
  };
  const std::vector<Case> cases = {
      {"LoadXianRenResp", false, [](auto& w, auto done) { w.NimblyLoadXianRenResp([done](auto) { done(); }, done); }},
      {"XianRenBuff", false, [](auto& w, auto done) { w.NimblyXianRenBuff(1, [done](bool) { done(); }, done); }},
      {"XianRenSaoDang", false, [](auto& w, auto done) { w.NimblyXianRenSaoDang(1, [done](auto) { done(); }, done); }},
      {"XianRenBattleEnd", true,
       [](auto& w, auto done) { w.NimblyXianRenBattleEnd(true, 1, [done](auto) { done(); }, done); }},
      {"GetXianRenRank", true, [](auto& w, auto done) { w.NimblyGetXianRenRank(30, [done](auto) { done(); }, done); }},
  };
  // Plain replies for all five commands, so that a request repeated from the retry dialog can be
  // answered.
  Reply("LoadXianRenResp", XianRenResp());
  Reply("XianRenBuff", XianRenBuffResp());
  Reply("XianRenSaoDang", XianRenBattleEndResp());
  Reply("XianRenBattleEnd", XianRenBattleEndResp());
  Reply("GetXianRenRank", NimblySingleRankResp());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Dialogs of the previous row must go, or the wait below would end at once on an old one.
    dialogs.clear();
    Fault(c.command, PostFault::Http(500));
    int ended = 0;
    c.call(*wrapper, [&] { ++ended; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    if (c.retry) {
      ASSERT_EQ(RetryDialogs().size(), 1u);
      // Confirming the dialog sends the command again. The repeated request is marked with retry
      // "True", which is how the server side can tell it from the first attempt.
      RetryDialogs()[0].onSure();
      ASSERT_TRUE(StepUntil([&] { return ended == 1; }));
      EXPECT_EQ(SentCommands().back().retry, "True");
    } else {
      EXPECT_TRUE(RetryDialogs().empty());
      ASSERT_EQ(Alerts().size(), 1u);
      // Confirming the alert runs the error callback inside this call, so the counter is checked
      // without stepping. Until then the operation has not ended for its caller.
      Alerts()[0].onSure();
      EXPECT_EQ(ended, 1);
    }
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(XianRenRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The split follows the retry test above: fight report and ranking get the retry dialog, the
  // other three the alert. Here each row passes the given error callback on to its operation, so a
  // new row has to do the same or set the last field as the wise-skill table does.
  ExpectFailuresEndByFlags({
      {"LoadXianRenResp", End::Alert, [](auto& w, auto e) { w.NimblyLoadXianRenResp([](auto&&...) {}, e); }},
      {"XianRenBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyXianRenBattleEnd(
             false, int64_t{1}, [](auto&&...) {}, e);
       }},
      {"XianRenBuff", End::Alert,
       [](auto& w, auto e) {
         w.NimblyXianRenBuff(
             1, [](auto&&...) {}, e);
       }},
      {"XianRenSaoDang", End::Alert,
       [](auto& w, auto e) {
         w.NimblyXianRenSaoDang(
             1, [](auto&&...) {}, e);
       }},
      {"GetXianRenRank", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetXianRenRank(
             1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
