// The card, VIP gift, first-payment and pay-gift operations against the sample server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/CardRequests.h"
#include "records/Payment.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Each test starts on a wrapper that has finished its handshake and entered the game scene, with
// an empty command log, so the counts and indexes of sent commands below cover only what the test
// itself sends.
class CardVipRequests : public CatalogueTest {
 protected:
  // An ASSERT that fails in the base only leaves the base's SetUp: Register still runs, and gtest
  // then skips the test body.
  void SetUp() override {
    CatalogueTest::SetUp();
    // Adds this suite's command answers to the same game object that the base has already given
    // the main sync content.
    sample::ArenaGiftContent::Register(game);
  }
};

TEST_F(CardVipRequests, BuildersAnswerTheCachedRecordInsideTheCall) {
  NimblyPayCache& pay = wrapper->payCache;
  // Before the first main sync nothing is cached: each builder answers none.
  int nones = 0;
  // A null record adds 1 to the count. No frame is stepped before the total is checked, so a
  // callback that came later would be missed and the total would fall short of 5.
  wrapper->NimblyPayGift([&](auto r) { nones += r == nullptr; }, nullptr);
  wrapper->InitLifeTimeCard([&](auto r) { nones += r == nullptr; }, nullptr);
  wrapper->NimblyInitMonthCard([&](auto r) { nones += r == nullptr; }, nullptr);
  wrapper->NimblyInitVIPGift([&](auto r) { nones += r == nullptr; }, nullptr);
  wrapper->NimblyFirstPayGift([&](auto r) { nones += r == nullptr; }, nullptr);
  EXPECT_EQ(nones, 5);

  pay.payGiftResp = std::make_shared<NimblyPayGiftResp>();
  pay.lifeTimeCard = std::make_shared<LifeTimeCardResp>();
  pay.monthCard = std::make_shared<NimblyMonthCardResp>();
  pay.vipGiftResp = std::make_shared<NimblyVIPGiftResp>();
  pay.firstPayGift = std::make_shared<NimblyFirstPayGiftResp>();
  // Comparing shared_ptrs compares addresses, so a builder that handed out a copy with equal
  // fields would not be counted.
  int same = 0;
  wrapper->NimblyPayGift([&](auto r) { same += r == pay.payGiftResp; }, nullptr);
  wrapper->InitLifeTimeCard([&](auto r) { same += r == pay.lifeTimeCard; }, nullptr);
  wrapper->NimblyInitMonthCard([&](auto r) { same += r == pay.monthCard; }, nullptr);
  wrapper->NimblyInitVIPGift([&](auto r) { same += r == pay.vipGiftResp; }, nullptr);
  wrapper->NimblyFirstPayGift([&](auto r) { same += r == pay.firstPayGift; }, nullptr);
  EXPECT_EQ(same, 5);
  // Without a callback they do nothing (and never call onError).
  wrapper->NimblyPayGift(nullptr, [] { FAIL(); });
  wrapper->NimblyFirstPayGift(nullptr, [] { FAIL(); });
  // Stepping frames gives a request queued by one of the calls above time to reach the server and
  // show in its log.
  ExpectNothingSent();
}

TEST_F(CardVipRequests, RefreshesHandTheCachesOwnRecordWithTheReplysValues) {
  // The test keeps its own pointers to the two records, so it can tell a reply written into the
  // cached object from a reply that replaced that object.
  auto heldCard = std::make_shared<LifeTimeCardResp>();
  auto heldMonth = std::make_shared<NimblyMonthCardResp>();
  wrapper->payCache.lifeTimeCard = heldCard;
  wrapper->payCache.monthCard = heldMonth;
  std::shared_ptr<LifeTimeCardResp> card;
  std::shared_ptr<NimblyMonthCardResp> month;
  // Both requests wait in one queue that sends in call order, which is why the log below can be
  // checked by position.
  wrapper->RefreshLifeTimeCard([&](auto r) { card = r; }, nullptr);
  wrapper->NimblyRefreshMonthCard([&](auto r) { month = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return card && month; }));
  EXPECT_EQ(card, heldCard);
  EXPECT_TRUE(heldCard->isbuy);
  EXPECT_EQ(month, heldMonth);
  // The 29 is read through the pointer made before the call, so the reply's values must have been
  // copied into the existing record.
  EXPECT_EQ(heldMonth->remainDays, 29);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].command, "InitLifeTimeCard");
  EXPECT_EQ(sent[1].command, "InitMonthCard");

  // Nothing cached yet: the reply's record is adopted and handed out.
  wrapper->payCache.lifeTimeCard = nullptr;
  // Without this reset the wait below would end at once on the record left from the first refresh.
  card = nullptr;
  wrapper->RefreshLifeTimeCard([&](auto r) { card = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return card != nullptr; }));
  EXPECT_EQ(card, wrapper->payCache.lifeTimeCard);
}

TEST_F(CardVipRequests, PayGiftClaimNamesTheCachedActivityAndAppendsANewGift) {
  int errors = 0;
  // No activity cached: nothing is sent and the claim ends through onError.
  wrapper->NimblyGetPayGift(5, [](bool) { FAIL(); }, [&] { ++errors; });
  // Checked without stepping a frame: the error callback has to run inside the call.
  EXPECT_EQ(errors, 1);
  ExpectNothingSent();

  auto activity = std::make_shared<NimblyPayGiftResp>();
  activity->activityID = 77;
  auto known = std::make_shared<NimblyHuoDongGift>();
  // The list starts with gift 1 alone, so claiming 5 takes the append path and claiming 1 takes
  // the update path.
  known->id = 1;
  activity->huoDongGifts = {known};
  wrapper->payCache.payGiftResp = activity;
  std::vector<bool> results;
  wrapper->NimblyGetPayGift(5, [&](bool ok) { results.push_back(ok); }, nullptr);
  wrapper->NimblyGetPayGift(1, [&](bool ok) { results.push_back(ok); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
  // Traced through: [1] becomes [1, 5] after the first claim, and the second claim finds id 1 and
  // leaves the size at 2.
  ASSERT_EQ(activity->huoDongGifts.size(), 2u);
  EXPECT_EQ(activity->huoDongGifts[0], known);
  EXPECT_EQ(known->ReceivedStatus, 2);  // copied into the gift of the same id
  EXPECT_EQ(activity->huoDongGifts[1]->id, 5);
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  auto sent = game.CommandsNamed("GetPayGift");
  ASSERT_EQ(sent.size(), 2u);
  // Entry 0 is the first claim, for gift 5. Its activityID was not passed by the caller, so 77 can
  // only come from the cached activity.
  auto req = plat::proto::Decode<NimblyGetHuoDongGiftReq>(sent[0].plaintext);
  EXPECT_EQ(req->activityID, 77);
  EXPECT_EQ(req->giftID, 5);
}

TEST_F(CardVipRequests, ClaimsMergeTheirRecordThenTheReward) {
  struct Case {
    const char* command;
    // Wraps an operation so that its differently typed callback becomes a plain done(), which lets
    // one loop drive every row.
    std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;
    std::function<bool(NimblyHttpWrapper&)> merged;  // the claimed record reached the pay cache
  };
  const std::vector<Case> cases = {
      {"GetLifeTimeCard", [](NimblyHttpWrapper& w, std::function<void()> done) { w.GetLifeTimeCard([done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.lifeTimeCard && w.payCache.lifeTimeCard->isbuy; }},
      {"GetLifeTimeCardGift",
       [](NimblyHttpWrapper& w, std::function<void()> done) { w.GetLifeTimeCardGift([done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.lifeTimeCard && w.payCache.lifeTimeCard->lifeTimeCardGiftStatus == 2; }},
      {"GetMonthCard",
       [](NimblyHttpWrapper& w, std::function<void()> done) { w.NimblyGetMonthCard("month", [done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.monthCard && w.payCache.monthCard->remainDays == 29; }},
      {"RewardMonthCardWelfare",
       [](NimblyHttpWrapper& w, std::function<void()> done) { w.NimblyGetWelfareReward(3, [done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.monthCard && w.payCache.monthCard->items.size() == 1; }},
      {"GetMonthCardGift",
       [](NimblyHttpWrapper& w, std::function<void()> done) { w.NimblyGetMonthCardGift([done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.monthCard && w.payCache.monthCard->monthCardGiftStatus == 2; }},
      {"GetFirstPayGift",
       [](NimblyHttpWrapper& w, std::function<void()> done) { w.NimblyGetFirstPayGift([done](auto) { done(); }, nullptr); },
       [](NimblyHttpWrapper& w) { return w.payCache.firstPayGift && w.payCache.firstPayGift->ReceivedStatus == 2; }},
  };
  // All rows share one wrapper and the pay cache is not reset between them. A new row needs a
  // predicate that earlier rows have not already made true, otherwise it proves nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Every row expects level 30, so the level must be put back first or the previous row's merge
    // would satisfy the check.
    wrapper->playerInfo->Level = 1;
    bool merged = false;
    int32_t level = 0;
    bool done = false;
    c.call(*wrapper, [&] {
      // The caches are read inside the callback and not after the wait. A merge that ran after the
      // callback would leave merged false and level at 1.
      merged = c.merged(*wrapper);
      level = wrapper->playerInfo->Level;
      done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(merged);
    EXPECT_EQ(level, 30);
    // The log is not cleared between rows, so this count of 1 also relies on each command having a
    // single row.
    EXPECT_EQ(SentCount(c.command), 1u);
  }
}

TEST_F(CardVipRequests, VipGiftClaimChangesPlayerBagAndGiftOnly) {
  auto general = std::make_shared<WuJiangBase>();
  general->name = "A";
  general->soulCount = 4;
  // The general is the control: the claim adds an item to the bag held by this same cache, yet the
  // list must keep its one entry, the same object, with soulCount still 4.
  wrapper->wuJCache.wuJiangs = {general};
  auto held = std::make_shared<NimblyVIPGiftResp>();
  wrapper->payCache.vipGiftResp = held;
  std::shared_ptr<NimblyRewardVIPGiftResp> got;
  wrapper->NimblyRewardVIPGift([&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // Read through the pointer cached before the claim, so the flag was set in place.
  EXPECT_TRUE(held->received);
  EXPECT_EQ(wrapper->payCache.vipGiftResp, held);
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  EXPECT_NE(wrapper->wuJCache.NimblyFindPackageItem("item_vip_box"), nullptr);
  ASSERT_EQ(wrapper->wuJCache.wuJiangs.size(), 1u);
  EXPECT_EQ(wrapper->wuJCache.wuJiangs[0], general);
  EXPECT_EQ(general->soulCount, 4);
}

TEST_F(CardVipRequests, FailedClaimChangesNoCache) {
  auto held = std::make_shared<NimblyMonthCardResp>();
  // 3 and 9 differ from the 29 and 30 that a successful claim leaves, so a merge of either record
  // would show.
  held->remainDays = 3;
  wrapper->payCache.monthCard = held;
  wrapper->playerInfo->Level = 9;
  Fault("GetMonthCard", PostFault::Code(1001));
  bool failed = false;
  wrapper->NimblyGetMonthCard("month", [](auto) { FAIL(); }, [&] { failed = true; });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  EXPECT_EQ(held->remainDays, 3);
  EXPECT_EQ(wrapper->playerInfo->Level, 9);
  (void)failed;
}

}  // namespace

namespace {

// Claim replies without their card or gift record: the cached records stay, the callback runs.
TEST_F(CardVipRequests, ClaimRepliesWithoutTheirRecordKeepTheCache) {
  NimblyPayCache& pay = wrapper->payCache;
  auto activity = std::make_shared<NimblyPayGiftResp>();
  activity->activityID = 3;
  activity->huoDongGifts = {std::make_shared<NimblyHuoDongGift>()};
  // The pay gift claim needs a cached activity. Without one it ends through onError, which is null
  // here, and done would never be set.
  pay.payGiftResp = activity;
  auto month = std::make_shared<NimblyMonthCardResp>();
  month->remainDays = 4;
  pay.monthCard = month;
  wrapper->playerInfo->Level = 6;
  NimblyHttpWrapper& w = *wrapper;
  const std::vector<std::pair<const char*, std::function<void(std::function<void()>)>>> cases = {
      {"GetPayGift", [&](auto done) { w.NimblyGetPayGift(1, [done](bool) { done(); }, nullptr); }},
      {"GetMonthCard", [&](auto done) { w.NimblyGetMonthCard("m", [done](auto) { done(); }, nullptr); }},
      {"RewardMonthCardWelfare", [&](auto done) { w.NimblyGetWelfareReward(1, [done](auto) { done(); }, nullptr); }},
      {"GetMonthCardGift", [&](auto done) { w.NimblyGetMonthCardGift([done](auto) { done(); }, nullptr); }},
      {"RewardVIPGift", [&](auto done) { w.NimblyRewardVIPGift([done](auto) { done(); }, nullptr); }},
      {"GetFirstPayGift", [&](auto done) { w.NimblyGetFirstPayGift([done](auto) { done(); }, nullptr); }},
  };
  for (const auto& [command, call] : cases) {
    SCOPED_TRACE(command);
    // Replaces the command's normal answer with an empty body, so the reply holds no nested record
    // to merge.
    game.Replace(command, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Raw({}); });
    bool done = false;
    call([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(pay.payGiftResp, activity);
    // An append would make this 2, so the missing gift must not be added as an empty entry.
    EXPECT_EQ(activity->huoDongGifts.size(), 1u);
    EXPECT_EQ(pay.monthCard, month);
    EXPECT_EQ(wrapper->playerInfo->Level, 6);
  }
  // The pointer check in the loop cannot see fields overwritten in place; this one does.
  EXPECT_EQ(month->remainDays, 4);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(CardVipRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row fails twice: an HTTP 500 must open the retry dialog with no onError yet, then the
  // confirmed re-send is refused with 930 and must reach onError exactly once.
  ExpectFailuresEndByFlags({
      {"InitLifeTimeCard", End::RetryDialog, [](auto& w, auto e) { w.RefreshLifeTimeCard([](auto&&...) {}, e); }},
      {"InitMonthCard", End::RetryDialog, [](auto& w, auto e) { w.NimblyRefreshMonthCard([](auto&&...) {}, e); }},
      {"GetPayGift", End::RetryDialog,
       [](auto& w, auto e) {
         // With no activity cached the claim would send nothing, and the harness would stop at its
         // wait for the command.
         w.payCache.payGiftResp = std::make_shared<NimblyPayGiftResp>();  // the claim names its activity
         // The variadic generic lambda converts to whatever callback type the operation takes, so
         // the rows need not spell out reply types.
         w.NimblyGetPayGift(
             1, [](auto&&...) {}, e);
       }},
      {"GetLifeTimeCard", End::RetryDialog, [](auto& w, auto e) { w.GetLifeTimeCard([](auto&&...) {}, e); }},
      {"GetLifeTimeCardGift", End::RetryDialog, [](auto& w, auto e) { w.GetLifeTimeCardGift([](auto&&...) {}, e); }},
      {"GetMonthCard", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetMonthCard(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"RewardMonthCardWelfare", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetWelfareReward(
             1, [](auto&&...) {}, e);
       }},
      {"GetMonthCardGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyGetMonthCardGift([](auto&&...) {}, e); }},
      {"RewardVIPGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyRewardVIPGift([](auto&&...) {}, e); }},
      {"GetFirstPayGift", End::RetryDialog, [](auto& w, auto e) { w.NimblyGetFirstPayGift([](auto&&...) {}, e); }},
  });
}

}  // namespace
