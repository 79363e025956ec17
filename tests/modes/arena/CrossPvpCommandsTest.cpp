// The cross-server arena's commands against the sample server: the replies arrive as records (the
// counters, the podium and the worship statuses of "initCrossPvp", the formations as the server
// stores them, the reward rows), and a purchase's refusal reads as its message or its status key.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CrossPvpContent.h"
#include "api/CatalogueHarness.h"
#include "modes/arena/CrossPvpCommands.h"
#include "records/Challenge.h"
#include "records/CrossPvp.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// Sends the cross-arena commands to the sample server and checks the records their callbacks
// receive. The server and the tests share one `arena` object, so a test chooses the next answer by
// calling a setter on it before it sends. Replies arrive while the client is stepped: a callback
// stores the record in a local pointer, the test steps until that pointer is set, and only then
// reads fields. Where the request matters, the test decodes the plaintext the server kept. The
// last test drives the commands through network failures instead.
class CrossPvpRecordsServer : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::CrossPvpContent::Register(game, arena);
  }
  // Created with the fixture, so it is already set when SetUp registers it. gtest builds a new
  // fixture for each test, so a podium or purchase answer set in one test does not reach the next.
  std::shared_ptr<sample::CrossPvpContent::Arena> arena = std::make_shared<sample::CrossPvpContent::Arena>();
};

TEST_F(CrossPvpRecordsServer, TheArenaOpensWithItsCountersPodiumAndFormations) {
  // Only the length of lastSeasonRank follows the podium size; the counters, worship statuses,
  // formations and ranks must be the same in both rounds.
  for (int32_t places : {3, 2}) {
    SCOPED_TRACE(places);
    arena->SetPodium(places);
    // Declared inside the loop so that the second round starts from null; otherwise the wait below
    // would end at once on the first round's reply.
    std::shared_ptr<NimblyInitCrossPvpInfo> got;
    crosspvp::InitCrossPvp([&](auto r) { got = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ASSERT_TRUE(got->crossPvpInfo && got->crossPvpInfo->pvpInfo);
    EXPECT_EQ(got->crossPvpInfo->leaveCount, 3);
    EXPECT_EQ(got->crossPvpInfo->totalCount, 5);
    EXPECT_EQ(got->crossPvpInfo->nextRecoverTime, 2);
    EXPECT_EQ(got->crossPvpInfo->goldCostList, (std::vector<int32_t>{50, 100, 200}));
    EXPECT_EQ(got->crossPvpInfo->pvpInfo->score, 1500);
    EXPECT_EQ(got->lastSeasonRank.size(), static_cast<size_t>(places));
    EXPECT_EQ(got->worshipStaus, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(got->formations.size(), 3u);
    ASSERT_EQ(got->ranks.size(), 4u);
    // The first rank shows its zone number before the name, as in "12.Rival 1", while the second
    // rank's zone number yields the bare nickname.
    EXPECT_EQ(CrossPvpDisplayName(got->ranks[0]->zoneNum, got->ranks[0]->nickName), "12.Rival 1");
    EXPECT_EQ(CrossPvpDisplayName(got->ranks[1]->zoneNum, got->ranks[1]->nickName), "Rival 2");
    EXPECT_EQ(got->lastSeasonSelfRank, -1);
  }
  ASSERT_TRUE(wrapper->playerInfo);
  // The loop has sent the command twice, so the checks below read the latest request, and the list
  // must not be empty before back() is called.
  const auto sent = game.CommandsNamed("initCrossPvp");
  ASSERT_FALSE(sent.empty());
  const auto accept = plat::proto::Decode<ServerAccept>(sent.back().plaintext);
  ASSERT_TRUE(accept);
  EXPECT_EQ(accept->accStr, wrapper->playerInfo->playerId) << "the player's own id";
  EXPECT_TRUE(sent.back().deciphered);

  // The revenge lookup sends the answered record's time.
  Reply("getRevengeCrossPvpOpp", NimblySelectCrossPvpOppResp());
  std::shared_ptr<NimblySelectCrossPvpOppResp> opp;
  // The time is far above 2147483647, the largest signed 32-bit value, so narrowing it anywhere on
  // the way into the request would fail the comparison below.
  crosspvp::GetRevengeCrossPvpOpp(int64_t{1766000000000}, [&](auto r) { opp = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return opp != nullptr; }));
  const auto revenge = plat::proto::Decode<NimblyCrossRevengeReq>(game.CommandsNamed("getRevengeCrossPvpOpp").back().plaintext);
  ASSERT_TRUE(revenge);
  EXPECT_EQ(revenge->time, 1766000000000);
}

// Each purchase: done (status 0) with the new counters; refused with the server's text; refused
// with no text, which reads as the status key of its command.
TEST_F(CrossPvpRecordsServer, PurchasesAnswerCountersOrARefusalReadByTheRule) {
  struct Case {
    bool resetCD;
    sample::CrossPvpContent::Purchase answer;
    bool accepted;
    std::string refusal;  // empty when accepted
  };
  // Status 0 for a buy and -1 for a cooldown reset both count as accepted. A refusal's text wins
  // over its status: {2, "No more today"} reads as sent, while {3, ""} falls back to the key
  // ending in 3. The two commands' keys differ only by "cd": a buy uses crosspvp_reset_, a
  // cooldown reset crosspvp_resetcd_.
  const std::vector<Case> cases = {
      {false, {0, ""}, true, ""},
      {false, {3, ""}, false, "L(crosspvp_reset_3)"},
      {false, {2, "No more today"}, false, "No more today"},
      {true, {-1, ""}, true, ""},
      {true, {4, ""}, false, "L(crosspvp_resetcd_4)"},
      {true, {1, "Busy"}, false, "Busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.resetCD ? "resetCD " : "buy ") + std::to_string(c.answer.status));
    std::shared_ptr<NimblyCrossPvpBuyResp> got;
    if (c.resetCD) {
      arena->SetResetCD(c.answer);
      crosspvp::CrossPvpResetCD([&](auto r) { got = std::move(r); });
    } else {
      arena->SetBuy(c.answer);
      crosspvp::CrossPvpBuyCount([&](auto r) { got = std::move(r); }, nullptr);
    }
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(crosspvp::PurchaseAccepted(got->status), c.accepted);
    if (c.accepted) {
      ASSERT_TRUE(got->crossPvpInfo);
      // A bought fight raises the remaining count from 3 to 4; resetting the cooldown leaves it at
      // 3.
      EXPECT_EQ(got->crossPvpInfo->leaveCount, c.resetCD ? 3 : 4);
    } else {
      // The prefix has to belong to the command that was sent, since the status number alone does
      // not tell the two purchases apart.
      const char* prefix = c.resetCD ? crosspvp::kResetCDPrefix : crosspvp::kBuyPrefix;
      EXPECT_EQ(crosspvp::RefusalText(prefix, got->status, got->msg), c.refusal);
    }
  }
}

TEST_F(CrossPvpRecordsServer, SavedFormationsComeBackInTheServersOrderAndRewardRowsAsSent) {
  auto req = std::make_shared<NimblyCrossFormationPB>();
  // Each formation gets its own name, so the order of the reply can be read from the names alone.
  for (const char* name : {"a", "b", "c"}) {
    auto f = std::make_shared<NimblyFormation>();
    f->name = name;
    f->wuJiangs = {std::string("general_") + name};
    req->formations.push_back(f);
  }
  std::shared_ptr<NimblyCrossFormationResp> saved;
  crosspvp::ChangeCrossFormation(req, [&](auto r) { saved = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return saved != nullptr; }));
  ASSERT_TRUE(saved->formation && saved->pvpInfo);
  std::vector<std::string> order;
  for (const auto& f : saved->formation->formations) order.push_back(f->name.value_or("?"));
  // Sent as a, b, c and returned as c, b, a: a caller has to take the order from the reply and not
  // from its own request.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  // The opening reply counts 3 fights, so 2 shows that the save's reply brings its own counters.
  EXPECT_EQ(saved->pvpInfo->leaveCount, 2);

  std::shared_ptr<NimblyCrossPvpRewardResp> rewards;
  crosspvp::CheckCrossPvpReward([&](auto r) { rewards = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return rewards != nullptr; }));
  ASSERT_EQ(rewards->crossPvpRewardItems.size(), 4u);
  // Zero and negative values must arrive unchanged: row 1 has rank 0 beside a minimum score of
  // 1500, and row 2 a minimum score of -1.
  EXPECT_EQ(rewards->crossPvpRewardItems[1]->rank, 0);
  EXPECT_EQ(rewards->crossPvpRewardItems[1]->minScore, 1500);
  EXPECT_EQ(rewards->crossPvpRewardItems[2]->minScore, -1);
  EXPECT_EQ(rewards->crossPvpRewardItems[3]->dropItems.size(), 6u);
}

// A network failure ends by each command's flags: the retry dialog, except the revenge lookup,
// which is sent without retry and ends at the standard alert.
TEST_F(CrossPvpRecordsServer, FailuresEndByEachCommandsRetryFlag) {
  using End = FailureEnd;
  // Each row gives the command, the ending expected and a lambda that sends it. The commands that
  // take a failure argument pass `e` on; the rows whose lambda leaves it unused end with false.
  ExpectFailuresEndByFlags({
      {"initCrossPvp", End::RetryDialog, [](auto&, auto e) { crosspvp::InitCrossPvp([](auto) {}, e); }},
      {"selectCrossPvpOpp", End::RetryDialog, [](auto&, auto e) { crosspvp::SelectCrossPvpOpp([](auto) {}, e); }},
      {"getRevengeCrossPvpOpp", End::Alert, [](auto&, auto) { crosspvp::GetRevengeCrossPvpOpp(5, [](auto) {}); },
       false},
      {"ChangeCrossFormation", End::RetryDialog,
       [](auto&, auto) { crosspvp::ChangeCrossFormation(std::make_shared<NimblyCrossFormationPB>(), [](auto) {}); },
       false},
      {"CrossPvpBuyCount", End::RetryDialog, [](auto&, auto e) { crosspvp::CrossPvpBuyCount([](auto) {}, e); }},
      {"CrossPvpResetCD", End::RetryDialog, [](auto&, auto) { crosspvp::CrossPvpResetCD([](auto) {}); }, false},
      {"CheckCrossPvpReward", End::RetryDialog, [](auto&, auto) { crosspvp::CheckCrossPvpReward([](auto) {}); },
       false},
  });
}

}  // namespace
