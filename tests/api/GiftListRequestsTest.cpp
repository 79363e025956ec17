// The gift lists, reward claims, gift codes and growth fund against the sample server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/GiftRequests.h"

namespace {

using catalogue_test::CatalogueTest;

// Records, at each event of the bus, what the caches hold then.
class EventProbe : public plat::Component {
 public:
  // The event's value is ignored, because the test looks at the caches at that moment. Without a
  // probe set, the event does nothing.
  void OnEvent(const plat::Value&) {
    if (probe) probe();
  }
  std::function<void()> probe;
};

// T must be named at each call, as in Row<NimblyWelfareItem>(...), because a lambda passed as
// std::function gives the compiler nothing to deduce it from.
template <class T>
std::shared_ptr<T> Row(std::function<void(T&)> fill) {
  auto r = std::make_shared<T>();
  fill(*r);
  return r;
}

// The level marks which reply was merged: each test gives its replies a level that differs from
// the one held before.
std::shared_ptr<NimblyPlayerInfo> PlayerAt(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// Status starts at 1, and a granted claim turns it into 2, so an entry still at 1 was not marked.
std::shared_ptr<NimblyPveChapterRewardResp> ChapterReward(int32_t daGuan) {
  auto r = std::make_shared<NimblyPveChapterRewardResp>();
  r->daGuan = daGuan;
  r->status = 1;
  return r;
}

class GiftListRequests : public CatalogueTest {
 protected:
  // The registered content answers the commands for which a test sets no Reply of its own, such as
  // the first growth fund claims below.
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::ArenaGiftContent::Register(game);
  }
};

TEST_F(GiftListRequests, ListsAreSortedInPlaceAndHandedOutThemselves) {
  NimblyPayCache& pay = wrapper->payCache;
  EXPECT_EQ(wrapper->NimblyGetVIPLevelGiftItems(), nullptr);  // nothing cached yet
  EXPECT_EQ(wrapper->NimblyGetLookForGiftItems(), nullptr);
  EXPECT_EQ(wrapper->NimblyGetHuntSoulGiftItems(), nullptr);
  EXPECT_EQ(wrapper->NimblyGetLoginGiftItems(), nullptr);
  EXPECT_EQ(wrapper->NimblyGetLevleGiftItems(), nullptr);
  // With no fund stored and none passed in, there is no list to hand out, so the answer is null
  // and not an empty list.
  EXPECT_EQ(wrapper->NimblyGetGrowthFundItems(nullptr), nullptr);

  auto vip = [](int32_t status, int32_t level) {
    return Row<NimblyVIPLevelGiftItem>([=](auto& r) {
      r.status = status;
      r.vipLevel = level;
    });
  };
  pay.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
  // Status 1 goes first, then 0, then the rest. The statuses 2, 0, 1, 7 with levels 1, 2, 3, 0
  // therefore become levels 3, 2, 1, 0, which a plain numeric sort by status would not give.
  pay.vipLevelGiftResp->items = {vip(2, 1), vip(0, 2), vip(1, 3), vip(7, 0)};
  auto* vips = wrapper->NimblyGetVIPLevelGiftItems();
  // The same address means that the cached list itself was sorted, so callers share its order and
  // its rows.
  ASSERT_EQ(vips, &pay.vipLevelGiftResp->items);
  std::vector<int32_t> levels;
  for (const auto& r : *vips) levels.push_back(r->vipLevel);
  EXPECT_EQ(levels, (std::vector<int32_t>{3, 2, 1, 0}));
  // The argument is a VIP level, not a position: level 2 is found at index 1 after the sort, and
  // an unknown level gives null.
  EXPECT_EQ(wrapper->NimblyGetVIPLevelGiftItem(2), pay.vipLevelGiftResp->items[1]);
  EXPECT_EQ(wrapper->NimblyGetVIPLevelGiftItem(9), nullptr);

  auto gift = [](int32_t status, int32_t id) {
    return Row<NimblyHuoDongGift>([=](auto& r) {
      r.ReceivedStatus = status;
      r.id = id;
    });
  };
  pay.lookForGiftResp = std::make_shared<NimblyLookForGiftResp>();
  // The order is again status 1, 0, 2, so the ids become 9, 4, 1. The lookups below go by id: 4 is
  // at index 1 and 5 is not there.
  pay.lookForGiftResp->huoDongGifts = {gift(2, 1), gift(1, 9), gift(0, 4)};
  auto* look = wrapper->NimblyGetLookForGiftItems();
  ASSERT_EQ(look, &pay.lookForGiftResp->huoDongGifts);
  EXPECT_EQ((*look)[0]->id, 9);
  EXPECT_EQ((*look)[2]->id, 1);
  EXPECT_EQ(wrapper->NimblyGetLookForGiftItem(4), (*look)[1]);
  EXPECT_EQ(wrapper->NimblyGetLookForGiftItem(5), nullptr);

  pay.levelGiftResp = std::make_shared<NimblyLevelGiftResp>();
  // Received gifts go last whatever their level: 5 is the lowest level but ends behind 10 and 20.
  pay.levelGiftResp->items = {Row<NimblyLevelGiftItem>([](auto& r) { r.level = 10; r.received = false; }),
                              Row<NimblyLevelGiftItem>([](auto& r) { r.level = 5; r.received = true; }),
                              Row<NimblyLevelGiftItem>([](auto& r) { r.level = 20; r.received = false; })};
  auto* levelGifts = wrapper->NimblyGetLevleGiftItems();
  ASSERT_NE(levelGifts, nullptr);
  EXPECT_EQ((*levelGifts)[0]->level, 10);
  EXPECT_EQ((*levelGifts)[1]->level, 20);
  EXPECT_EQ((*levelGifts)[2]->level, 5);

  // Rows with isCan set come first, and among them the lower giftID leads, so the ids 1, 3, 2
  // become 2, 3, 1.
  std::vector<std::shared_ptr<ThirdSingleActivity>> third = {
      Row<ThirdSingleActivity>([](auto& r) { r.isCan = false; r.giftID = 1; }),
      Row<ThirdSingleActivity>([](auto& r) { r.isCan = true; r.giftID = 3; }),
      Row<ThirdSingleActivity>([](auto& r) { r.isCan = true; r.giftID = 2; })};
  auto& thirdOut = wrapper->NimblyGetJiaNianHuaGiftItems(third);
  // The caller's own vector is sorted and returned by reference, so the argument is changed by
  // this call.
  EXPECT_EQ(&thirdOut, &third);
  EXPECT_EQ(third[0]->giftID, 2);
  EXPECT_EQ(third[2]->giftID, 1);

  // Statuses 3, 1, 0 come out as 1, 0, 3. The result is read from the argument, which is sorted in
  // place.
  std::vector<std::shared_ptr<NimblyGoalTaskItem>> tasks = {
      Row<NimblyGoalTaskItem>([](auto& r) { r.status = 3; r.taskId = "t1"; }),
      Row<NimblyGoalTaskItem>([](auto& r) { r.status = 1; r.taskId = "t2"; }),
      Row<NimblyGoalTaskItem>([](auto& r) { r.status = 0; r.taskId = "t3"; })};
  wrapper->NimblyGetGoaltaskItems(tasks);
  EXPECT_EQ(tasks[0]->taskId, "t2");
  EXPECT_EQ(tasks[1]->taskId, "t3");
  EXPECT_EQ(tasks[2]->taskId, "t1");
  // All the getters above work on local data and must not contact the server.
  ExpectNothingSent();
}

TEST_F(GiftListRequests, GrowthFundWelfareRowsAndCachedRecords) {
  NimblyPayCache& pay = wrapper->payCache;
  // Each pair is status first, then level: {2, 10} is a row of level 10 with status 2.
  auto fund = [](const std::string& id, std::vector<std::pair<int32_t, int32_t>> rows) {
    auto f = std::make_shared<NimblyGrowthFundResp>();
    f->id = id;
    for (const auto& row : rows)
      f->levelItems.push_back(Row<NimblyGrowthFundLevelItem>([=](auto& r) {
        r.status = row.first;
        r.level = row.second;
      }));
    return f;
  };
  auto first = fund("f1", {{2, 10}, {1, 20}});
  auto* rows = wrapper->NimblyGetGrowthFundItems(first);
  EXPECT_EQ(pay.growthFundResp, first);  // the argument becomes the stored fund
  ASSERT_EQ(rows, &first->levelItems);
  // The row with status 1 moves ahead of the one with status 2, so level 20 is now first.
  EXPECT_EQ((*rows)[0]->level, 20);
  // A second, different fund is ignored while one is stored.
  rows = wrapper->NimblyGetGrowthFundItems(fund("f2", {{1, 99}}));
  EXPECT_EQ(rows, &first->levelItems);
  EXPECT_EQ(pay.growthFundResp, first);

  // The first cached fund, or none.
  std::vector<std::shared_ptr<NimblyGrowthFundResp>> answers;
  // The answer is null although fund "f1" is stored in growthFundResp: this call reads the list
  // growthFundResps, which is still empty. Both callbacks run inside the call, so no stepping is
  // needed before the answers are checked.
  wrapper->NimblyInitGrowthFund([&](auto f) { answers.push_back(f); }, nullptr);
  pay.growthFundResps = {fund("a", {}), fund("b", {})};
  wrapper->NimblyInitGrowthFund([&](auto f) { answers.push_back(f); }, nullptr);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], nullptr);
  EXPECT_EQ(answers[1], pay.growthFundResps[0]);

  // Welfare rows: not sorted without a callback; with one, by status then needCount.
  pay.monthCard = std::make_shared<NimblyMonthCardResp>();
  auto welfare = [](int32_t status, int32_t need) {
    return Row<NimblyWelfareItem>([=](auto& r) {
      r.status = status;
      r.needCount = need;
    });
  };
  // Status 1 leads with needCount 9, then the two rows of status 0 in rising order, 3 and 5, then
  // status 2 with 1. That gives 9, 3, 5, 1.
  pay.monthCard->items = {welfare(2, 1), welfare(0, 5), welfare(1, 9), welfare(0, 3)};
  // This copies the row pointers in their present order, so that a sort during the next call would
  // show as a difference.
  const auto before = pay.monthCard->items;
  wrapper->NimblyInitWelfareReward(nullptr, nullptr);
  EXPECT_EQ(pay.monthCard->items, before);
  std::shared_ptr<NimblyMonthCardResp> card;
  wrapper->NimblyInitWelfareReward([&](auto c) { card = c; }, nullptr);
  EXPECT_EQ(card, pay.monthCard);
  std::vector<int32_t> needs;
  for (const auto& r : card->items) needs.push_back(r->needCount);
  EXPECT_EQ(needs, (std::vector<int32_t>{9, 3, 5, 1}));

  auto offer = std::make_shared<NimblyRewardWuJiangInitResp>();
  wrapper->rewardWuJiangInit = offer;
  EXPECT_EQ(wrapper->NimblyGetRewardWuJiangInit(), offer);
  ExpectNothingSent();
}

TEST_F(GiftListRequests, VipLevelGiftBroadcastsOncePerReplyAfterTheMergesBeforeTheCallback) {
  auto* probe = plat::SceneObject::Create("probe")->AddComponent<EventProbe>();
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(probe, &EventProbe::OnEvent));
  std::vector<std::string> order;
  // The probe notes the level and the bag size at the moment of the event. Had the event come
  // before the merges, it would show the old values.
  probe->probe = [&] {
    order.push_back("event level " + std::to_string(wrapper->playerInfo->Level) + " bag " +
                    std::to_string(wrapper->wuJCache.packageItems.size()));
  };
  wrapper->payCache.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
  // The test keeps this pointer to see that the reply's status 2 is written into the cached row.
  auto held = Row<NimblyVIPLevelGiftItem>([](auto& r) {
    r.vipLevel = 4;
    r.status = 1;
  });
  wrapper->payCache.vipLevelGiftResp->items = {held};
  // The refused reply must merge and broadcast just like the granted one, so the second round
  // expects level 51 and a bag of 2.
  for (bool success : {true, false}) {
    NimblyRewardVIPLevelGiftResp reply;
    reply.success = success;
    reply.item = Row<NimblyVIPLevelGiftItem>([](auto& r) {
      r.vipLevel = 4;
      r.status = 2;
    });
    reply.playerInfo = PlayerAt(success ? 50 : 51);
    reply.packageItems = {Row<NimblyPackageItemInfo>([&](auto& r) {
      // The two rounds use different item ids, so the second reply adds an entry and the bag grows
      // from 1 to 2.
      r.itemId = success ? "box_a" : "box_b";
      r.count = 1;
    })};
    Reply("RewardVIPLevelGift", reply);
    bool called = false;
    wrapper->NimblyRewardVIPLevelGift(4, [&](bool ok) {
      order.push_back(std::string("callback ") + (ok ? "true" : "false"));
      called = true;
    }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return called; }));
  }
  // Comparing the whole sequence also catches a second event for one reply, or a callback that
  // runs before the event.
  EXPECT_EQ(order, (std::vector<std::string>{"event level 50 bag 1", "callback true", "event level 51 bag 2",
                                             "callback false"}));
  EXPECT_EQ(held->status, 2);
  EXPECT_EQ(game.CommandsNamed("RewardVIPLevelGift").size(), 2u);
}

TEST_F(GiftListRequests, ChapterRewardMarkFollowsModeAndSuccess) {
  struct Case {
    const char* name;
    int32_t mode;
    bool success;
    bool withGateState;
    // The value is that of the first of two entries for chapter 3; the second entry and the one
    // for chapter 2 must stay at 1 in every case.
    int32_t campaignStatus;  // of the chapter reward of chapter 3 afterwards
    int32_t gateStatus;
  };
  const std::vector<Case> cases = {
      {"campaign, granted", 1, true, true, 2, 1},
      {"campaign, refused: nothing marked", 1, false, true, 1, 1},
      {"gate mode, granted", 2, true, true, 1, 2},
      {"gate mode without its state: nothing marked", 2, true, false, 1, 1},
      {"other mode: nothing marked", 3, true, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Chapter 3 is listed twice and is not first, so marking by position or marking all matches
    // would fail.
    wrapper->pveCache.pveChapterRewardResps = {ChapterReward(2), ChapterReward(3), ChapterReward(3)};
    auto gate = std::make_shared<NimblyGuoGuanInitInfo>();
    gate->guoGuanReward = {ChapterReward(3)};
    // Without the gate state the local record stays detached from the wrapper, and its status must
    // remain 1. The request must also get through with a null info.
    wrapper->info = c.withGateState ? gate : nullptr;
    // The level is put back to 1 in each round, so 33 afterwards can only come from this round's
    // reply.
    wrapper->playerInfo->Level = 1;
    NimblyGetPassChapterRewardResp reply;
    reply.success = c.success;
    reply.playerInfo = PlayerAt(33);
    Reply("GetPassChapterReward", reply);
    std::shared_ptr<NimblyGetPassChapterRewardResp> got;
    wrapper->NimblyGetPvePassReward(3, c.mode, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->success, c.success);
    EXPECT_EQ(wrapper->playerInfo->Level, 33);  // merged either way
    EXPECT_EQ(wrapper->pveCache.pveChapterRewardResps[0]->status, 1);
    EXPECT_EQ(wrapper->pveCache.pveChapterRewardResps[1]->status, c.campaignStatus);
    EXPECT_EQ(wrapper->pveCache.pveChapterRewardResps[2]->status, 1);  // only the first entry
    EXPECT_EQ(gate->guoGuanReward[0]->status, c.gateStatus);
  }
  // Index 0 is the request of the first case, hence mode 1.
  auto req = plat::proto::Decode<NimblyPveChapterRewardReq>(game.CommandsNamed("GetPassChapterReward").at(0).plaintext);
  EXPECT_EQ(req->daguanId, 3);
  EXPECT_EQ(req->chapterRewardMode, 1);
}

TEST_F(GiftListRequests, PassRewardSetsTheIdsTheReplyCarries) {
  struct Case {
    // The ids are taken by position: normal, hard, hell. {12, 1012} sets the first two and leaves
    // hell at 7, an empty list changes nothing, and a fourth id such as 9999 is ignored. The
    // refused {13} is applied as well, so success plays no part.
    std::vector<int32_t> next;
    bool success;
    std::vector<int32_t> expected;  // normal, hard, hell afterwards
  };
  const std::vector<Case> cases = {
      {{11, 1011, 2011}, true, {11, 1011, 2011}},
      {{12, 1012}, true, {12, 1012, 7}},
      {{13}, false, {13, 6, 7}},
      {{}, false, {5, 6, 7}},
      {{14, 1014, 2014, 9999}, true, {14, 1014, 2014}},
  };
  for (const Case& c : cases) {
    // The list length serves as the label because it differs in every case.
    SCOPED_TRACE(c.next.size());
    // Three different starting values show which of the ids a short list left alone.
    wrapper->NimblyNextPassRewardLevelId = 5;
    wrapper->NimblyNextHardPassRewardLevelId = 6;
    wrapper->NimblyNextHellPassRewardLevelId = 7;
    wrapper->playerInfo->Level = 1;
    NimblyGetPassRewardResp reply;
    reply.success = c.success;
    reply.nextPassRewardLevelId = c.next;
    reply.playerInfo = PlayerAt(40);
    Reply("GetPassReward", reply);
    // An optional keeps "not called yet" apart from a callback that delivered false.
    std::optional<bool> got;
    wrapper->NimblyGetPassReward(8, [&](bool ok) { got = ok; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, c.success);
    EXPECT_EQ((std::vector<int32_t>{wrapper->NimblyNextPassRewardLevelId, wrapper->NimblyNextHardPassRewardLevelId,
                                    wrapper->NimblyNextHellPassRewardLevelId}),
              c.expected);
    EXPECT_EQ(wrapper->playerInfo->Level, 40);
  }
}

TEST_F(GiftListRequests, GiftCodeRepliesMergeWhateverTheStatusAndBadBytesAreRefused) {
  struct Case {
    const char* name;
    std::string code;
    // False means that the code is refused before anything is sent; the status column is then not
    // used.
    bool sent;
    int32_t status;
  };
  // The malformed codes each break one UTF-8 rule: C0 AF spells "/" in two bytes, ED A0 80 would
  // be U+D800, and F4 90 80 80 would be U+110000. The code with a NUL passes its length of 4
  // explicitly, since a plain literal would end after "a".
  const std::vector<Case> cases = {
      {"accepted", sample::ArenaGiftContent::kAcceptedGiftCode, true, 0},
      {"refused by the server", "WRONG", true, 3},
      {"empty", "", true, 3},
      {"multi-byte UTF-8", "\xE7\xA4\xBC\xE5\x8C\x85-\xF0\x9F\x8E\x81", true, 3},
      {"long", std::string(20000, 'A'), true, 3},
      {"lone continuation byte", "AB\x80", false, 0},
      {"truncated sequence", "\xE7\xA4", false, 0},
      {"overlong slash", "\xC0\xAF", false, 0},
      {"surrogate", "\xED\xA0\x80", false, 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, 0},
      {"NUL and control bytes are valid UTF-8", std::string("a\0b\x01", 4), true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied per case so that the count of one sent command below refers to this code
    // alone.
    game.ClearLog();
    wrapper->playerInfo->Level = 1;
    std::shared_ptr<NimblyGiftCodeResp> got;
    int errors = 0;
    wrapper->NimblyRewardGiftCode(c.code, [&](auto r) { got = r; }, [&] { ++errors; });
    if (!c.sent) {
      // The error is checked without any stepping, so the refusal has to happen inside the call
      // itself.
      EXPECT_EQ(errors, 1);
      ExpectNothingSent();
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->status, c.status);
    // The sample server's reply brings level 30, and it is merged for status 3 as well as for
    // status 0.
    EXPECT_EQ(wrapper->playerInfo->Level, 30);
    auto sent = game.CommandsNamed("RewardGiftCode");
    ASSERT_EQ(sent.size(), 1u);
    // The whole string is compared, so a code cut at the NUL or shortened from 20000 characters
    // would fail.
    EXPECT_EQ(plat::proto::Decode<NimblyGiftCodeReq>(sent[0].plaintext)->code, c.code);
  }
}

TEST_F(GiftListRequests, GrowthFundBoxAndRewardGeneralClaims) {
  NimblyPayCache& pay = wrapper->payCache;
  auto stored = std::make_shared<NimblyGrowthFundResp>();
  stored->id = "fund";
  pay.growthFundResp = stored;
  // This record has the same id as the stored one but is a separate object in the other cache
  // field, which shows which of the two a claim updates.
  auto held = std::make_shared<NimblyGrowthFundResp>();
  held->id = "fund";
  pay.growthFundResps = {held};
  std::shared_ptr<NimblyRewardGrowthFundResp> fundReply;
  wrapper->NimblyRewardGrowthFund("fund", 20, [&](auto r) { fundReply = r; }, nullptr);
  std::shared_ptr<NimblyRewardGrowthFundResp> otherReply;
  wrapper->NimblyRewardGrowthFund("other", 10, [&](auto r) { otherReply = r; }, nullptr);
  // Two claims are under way at once, so the wait needs both replies before the list is checked.
  ASSERT_TRUE(StepUntil([&] { return fundReply && otherReply; }));
  ASSERT_EQ(pay.growthFundResps.size(), 2u);  // an unknown fund is appended
  EXPECT_EQ(pay.growthFundResps[0], held);
  ASSERT_EQ(held->levelItems.size(), 1u);
  // The claimed level was filled into the existing record, which keeps its place at index 0.
  EXPECT_EQ(held->levelItems[0]->level, 20);
  EXPECT_TRUE(held->isBought);
  EXPECT_EQ(pay.growthFundResps[1]->id, "other");
  EXPECT_EQ(pay.growthFundResp, stored);  // the fund the list reads is not touched
  EXPECT_TRUE(stored->levelItems.empty());

  // A reply without its fund merges the rest and calls back.
  NimblyRewardGrowthFundResp bare;
  bare.playerInfo = PlayerAt(21);
  Reply("RewardGrowthFund", bare);
  // The earlier reply must be cleared, or the wait below would end at once on the old value.
  fundReply = nullptr;
  wrapper->NimblyRewardGrowthFund("fund", 30, [&](auto r) { fundReply = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return fundReply != nullptr; }));
  EXPECT_EQ(wrapper->playerInfo->Level, 21);
  // A reply without a fund must neither append a null entry nor drop one.
  EXPECT_EQ(pay.growthFundResps.size(), 2u);

  // The reward-general payout: its status in the offer record; a missing offer is skipped.
  wrapper->rewardWuJiangInit = std::make_shared<NimblyRewardWuJiangInitResp>();
  std::optional<bool> paid;
  wrapper->NimblyRewardWuJiang([&](bool ok) { paid = ok; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return paid.has_value(); }));
  EXPECT_EQ(wrapper->rewardWuJiangInit->rewardWuJiangStatus, 1);
  // With no offer held, the payout has nowhere to write its status, but the callback must still
  // arrive.
  wrapper->rewardWuJiangInit = nullptr;
  paid.reset();
  wrapper->NimblyRewardWuJiang([&](bool ok) { paid = ok; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return paid.has_value(); }));

  // The chapter box: the reply's chapter and a reply without one.
  std::optional<bool> box;
  wrapper->NimblyGetDaguanReward(2, 3, [&](bool ok) { box = ok; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return box.has_value(); }));
  EXPECT_TRUE(*box);
  // Success is left unset, so the callback gets false, and the player's level of 22 is merged even
  // so.
  NimblyGetDaguanRewardResp noChapter;
  noChapter.playerInfo = PlayerAt(22);
  Reply("GetDaguanReward", noChapter);
  box.reset();
  wrapper->NimblyGetDaguanReward(2, 3, [&](bool ok) { box = ok; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return box.has_value(); }));
  EXPECT_FALSE(*box);
  EXPECT_EQ(wrapper->playerInfo->Level, 22);
  auto req = plat::proto::Decode<NimblyGetDaguanRewardReq>(game.CommandsNamed("GetDaguanReward").at(0).plaintext);
  EXPECT_EQ(req->daguanID, 2);
  EXPECT_EQ(req->star, 3);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(GiftListRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The arguments in these rows only fill the calls, since each row is about how a failed request
  // ends. Every command here is expected to show the retry dialog.
  ExpectFailuresEndByFlags({
      {"RewardVIPLevelGift", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyRewardVIPLevelGift(
             1, [](auto&&...) {}, e);
       }},
      {"GetDaguanReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetDaguanReward(
             1, 1, [](auto&&...) {}, e);
       }},
      {"GetPassReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetPassReward(
             1, [](auto&&...) {}, e);
       }},
      {"GetPassChapterReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetPvePassReward(
             1, 1, [](auto&&...) {}, e);
       }},
      {"RewardWuJiang", End::RetryDialog, [](auto& w, auto e) { w.NimblyRewardWuJiang([](auto&&...) {}, e); }},
      {"RewardGrowthFund", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyRewardGrowthFund(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"RewardGiftCode", End::RetryDialog,
       [](auto& w, auto e) {
         // The code has to be valid UTF-8, because a malformed one is refused before sending and
         // the network failure would never occur.
         w.NimblyRewardGiftCode(
             "guanyu", [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
