// The tavern, BaGua, BaZhenTu, reward-claim, horse-talent, optimiser, general-lock, talent-skill,
// horse-state and single-rank operations against the sample server: the tavern talk's general
// event as a table, the request records and merges of the level-ups and the array, the condition
// gift's claim with its purchase report, the claim marks of the small daily recharge and the
// cumulative login (refusals and missing rows included), the optimiser's all-or-nothing merge, the
// talent skill's status gate, the inner horse record, the caller's rank command and its check, and
// which requests offer the retry dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ConquestTavernFixture.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"

namespace {

using sample::TavernContent;
using sample::PostFault;

// currentExp is the marker here. The tests cache a general with 1 and then look for the value from
// the reply, which shows whether the held record itself was updated.
std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// Used both for the items in a scripted reply and to put something in the bag beforehand.
std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// Adds nothing of its own; it gives these tests their own suite name on top of the shared fixture,
// which supplies SentReq, BagCount and the dialog lists.
class TavernBaGuaRequests : public conquest_test::ConquestTavernTest {};

// ---- tavern ----

TEST_F(TavernBaGuaRequests, TavernTalkStoresTheGeneralOfAGeneralEventOnly) {
  struct Case {
    const char* name;
    const char* uuId;
    int32_t eventId;
    bool detailStored;  // the sample general's full record from the new state
    bool summaryMerged;  // the sample reply carries the general's summary for the general event
  };
  // The full record is stored only when the event id is 5 and the talked item's uuId is also found
  // in the new state. The third row breaks the second condition, and the last row breaks the first
  // while the reply still brings the summary.
  const std::vector<Case> cases = {
      {"general event", TavernContent::kGeneralEvent, 5, true, true},
      {"ordinary event", TavernContent::kTalkEvent, 1, false, false},
      {"id 5 whose uuId is not in the new state", "evt-gone", 5, false, false},
      {"another event id on the general's uuId", TavernContent::kGeneralEvent, 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts without generals and at level 5. Otherwise the general stored by the first
    // row would satisfy or spoil the later ones, and the level of 30 would prove a merge only
    // once.
    wrapper->wuJCache.NimblyClear();
    wrapper->playerInfo->Level = 5;
    auto item = std::make_shared<TavernItem>();
    item->uuId = c.uuId;
    item->eventId = c.eventId;
    std::shared_ptr<NimblyRewardTavernResp> got;
    wrapper->NimblyTavernTalk(item, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(SentReq<TavernReq>("jiuGuanTalk")->id, c.uuId);
    EXPECT_EQ(wrapper->playerInfo->Level, 30);
    EXPECT_EQ(BagCount("tavern_wine"), 3);
    auto detail = wrapper->wuJCache.NimblyFindWuJiangDetail(TavernContent::kGeneral);
    EXPECT_EQ(detail != nullptr, c.detailStored);
    if (detail) {
      EXPECT_EQ(detail->currentExp, 504);
    }
    // The summary list is checked apart from the full record: in the last row the general must be
    // known by summary although no detail was stored.
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo(TavernContent::kGeneral) != nullptr,
              c.detailStored || c.summaryMerged);
  }
  // Without a callback the talk is sent and merged all the same; without an item nothing is sent.
  wrapper->playerInfo->Level = 5;
  wrapper->NimblyTavernTalk(std::make_shared<TavernItem>(), nullptr, nullptr);
  // There is no callback to wait for, so the level changing from 5 to 30 is the sign that the
  // reply has arrived and been merged.
  ASSERT_TRUE(StepUntil([&] { return wrapper->playerInfo->Level == 30; }));
  int errors = 0;
  // A null item ends inside the call: the error callback has already run when the next line reads
  // the counter, and the success callback must not run at all.
  wrapper->NimblyTavernTalk(nullptr, [](auto) { ADD_FAILURE(); }, [&] { ++errors; });
  EXPECT_EQ(errors, 1);
  ExpectNothingSent(std::chrono::milliseconds(30));
}

TEST_F(TavernBaGuaRequests, TavernStateRefreshAndPurchase) {
  // The init is a pass-through and needs a callback.
  wrapper->NimblyInitTavernInvite(nullptr, nullptr);
  // With no one to hand the state to, the init is dropped before sending. Line order matters, as
  // the same init is sent for real just below.
  ExpectNothingSent(std::chrono::milliseconds(30));
  std::shared_ptr<NimblyTavernInviteResp> state;
  std::shared_ptr<TavernRefreshResp> refreshed;
  std::shared_ptr<NimblyBuyTavernCountResp> bought;
  wrapper->NimblyInitTavernInvite([&](auto r) { state = r; }, nullptr);
  wrapper->NimblyRefreshTavern("gold", [&](auto r) { refreshed = r; }, nullptr);
  // Both requests are outstanding at once, and the wait accepts their replies in either order.
  ASSERT_TRUE(StepUntil([&] { return state && refreshed; }));
  ASSERT_EQ(state->items.size(), 2u);
  EXPECT_EQ(state->items[1]->eventId, 5);
  EXPECT_EQ(SentReq<TavernRefreshReq>("jiuGuanRefreshEvent")->typeId, "gold");
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  // The refresh has already raised the level to 30, so it is put back to 5 to make the next check
  // speak for the purchase alone.
  wrapper->playerInfo->Level = 5;
  wrapper->NimblyBuyTavernChatCount([&](auto r) { bought = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return bought != nullptr; }));
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
}

// ---- BaGua and BaZhenTu ----

TEST_F(TavernBaGuaRequests, BaGuaLevelUpsSendTheirFieldsAndMergeTheBag) {
  using Content = sample::BaGuaContent;
  struct Case {
    const char* command;
    std::function<void(NimblyHttpWrapper&)> call;  // without callbacks: sent and merged all the same
    int32_t id;
    const char* yaoshuiName;
    int32_t level;
    int32_t smallLeft;  // the small trigram potions in the bag afterwards
  };
  // The sample growth: one potion into trigram 2; trigram 3 raised one level (six potions);
  // trigram 4 raised to the yin-yang's cap (24 potions).
  const std::vector<Case> cases = {
      {"yybgLevelup", [](auto& w) { w.NimblyLevelUpBaGua(2, Content::kBaGuaSmallPotion, 2, nullptr, nullptr); }, 2,
       Content::kBaGuaSmallPotion, 2, Content::kBaGuaSmallHeld - 1},
      {"yybgAutoLevelOnce", [](auto& w) { w.NimblyLevelUpBaGuaOnce(3, nullptr, nullptr); }, 3, "", 0,
       Content::kBaGuaSmallHeld - 7},
      {"yybgAutoLevelup", [](auto& w) { w.NimblyLevelUpBaGuaAuto(4, nullptr, nullptr); }, 4, "", 0,
       Content::kBaGuaSmallHeld - 31},
  };
  // The rows share one bag and run in order, so their costs add up: 1 potion, then 1 + 6 = 7, then
  // 7 + 24 = 31 missing from the amount held at the start. Moving or dropping a row shifts every
  // later figure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    c.call(*wrapper);
    // The calls pass no callbacks, so the potion count reaching its new value is the only sign
    // that the reply was merged.
    ASSERT_TRUE(StepUntil([&] { return BagCount(Content::kBaGuaSmallPotion) == c.smallLeft; }));
    auto req = SentReq<NimblyBaGuaLevelUpReq>(c.command);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->id, c.id);
    // Only the single level-up names a potion and a target level. The other two send the trigram's
    // id and leave these fields at "" and 0.
    EXPECT_EQ(req->yaoshuiName, c.yaoshuiName);
    EXPECT_EQ(req->level, c.level);
  }
  std::shared_ptr<NimblyBaGuaYinYangInitResp> init;
  wrapper->NimblyInitBaGuaYinYang(nullptr, nullptr);  // sent without a callback
  wrapper->NimblyInitBaGuaYinYang([&](auto r) { init = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return init != nullptr; }));
  // Both inits count, the one without a callback included, unlike the tavern's init, which is not
  // sent without one.
  EXPECT_EQ(SentCount("initYybgFoster"), 2u);
}

TEST_F(TavernBaGuaRequests, BaZhenTuRewardMergesTheBagButNotTheGenerals) {
  std::shared_ptr<NimblyBaZhenTuRewardResp> reward;
  std::shared_ptr<NimblyChangeGateLimitInfoResp> pray;
  std::shared_ptr<NimblyBaZhenTuResp> init, next;
  wrapper->NimblyBaZhenTuReward("layer-2", [&](auto r) { reward = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return reward != nullptr; }));
  EXPECT_EQ(SentReq<NimblyBaZhenTuReq>("BahZhenTuLayerReward")->layerId, "layer-2");
  EXPECT_EQ(BagCount("bzt_box_layer-2"), 1);
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  // This must hold before the next check means anything: if the reply carried no general, its
  // absence from the cache would prove nothing.
  ASSERT_EQ(reward->infos.size(), 1u) << "the reply carries a general";
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("LvBu"), nullptr) << "which is not merged";

  // Back to 5, since the reward has already set 30; the level is then proof of a merge by the
  // requests that follow.
  wrapper->playerInfo->Level = 5;
  wrapper->NimblyBaZhenTuPray("layer-3", [&](auto r) { pray = r; }, nullptr);
  wrapper->NimblyInitBaZhenTu([&](auto r) { init = r; }, nullptr);
  wrapper->NimblyBaZhenTuNextLayer([&](auto r) { next = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return pray && init && next; }));
  // The prayer travels under a command name unlike its method's, but with the same request record
  // as the reward, the layer in layerId.
  EXPECT_EQ(SentReq<NimblyBaZhenTuReq>("changeGateLimitInfo")->layerId, "layer-3");
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  EXPECT_EQ(pray->price, 40);
  EXPECT_EQ(init->leaveCount, 3);
  EXPECT_EQ(next->totalCount, 5);
}

// ---- reward claims ----

TEST_F(TavernBaGuaRequests, ConditionGiftClaimReportsThePurchaseOnlyWithSuccess) {
  std::vector<NimblyPayHost::Purchase> reports;
  // Collects each purchase report in place of a real payment host, so the test can count the
  // reports and read their fields.
  wrapper->payHost.onSubmit = [&](const NimblyPayHost::Purchase& p) { reports.push_back(p); };
  // The report takes its server id, server name and order from the wrapper's own state, not from
  // the reply, so they are set here once for all rows.
  wrapper->NimblyserverDbName = "1007";
  wrapper->NimblyserverName = "Red Cliff";
  wrapper->orderId = "order-9";
  // A cached offer the reply's copy updates.
  auto cachedGift = std::make_shared<NimblyConditionGiftResp>();
  cachedGift->giftID = "g1";
  cachedGift->isConditionGift = true;
  wrapper->NimblyAddConditonGift({cachedGift});
  // Read back from the wrapper instead of reusing the pointer passed in, so the check on the
  // gift's name looks at the record the wrapper actually holds.
  auto cachedOffer = wrapper->NimblyGetConditionGiftResps().at(0);

  struct Case {
    const char* name;
    bool success;
    float price;
    const char* money;
  };
  // The price goes out as text without padding: 6.0 becomes "6" and 0.99 stays "0.99". The refused
  // row has no report, so its text is not compared.
  const std::vector<Case> cases = {
      {"whole price", true, 6.0f, "6"},
      {"fraction", true, 0.99f, "0.99"},
      {"refused", false, 30.0f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    wrapper->playerInfo->Level = 5;
    wrapper->playerInfo->playerId = "p-42";
    ConditionalRewardResp reply;
    reply.success = c.success;
    reply.playerInfo = Player(31);
    reply.playerInfo->playerId = "p-42";
    reply.playerInfo->nickName = "Lu";
    reply.playerInfo->VipLevel = 4;
    reply.packageItems = {Bag("condition_box", 2)};
    auto updated = std::make_shared<NimblyConditionGiftResp>();
    updated->giftID = "g1";
    updated->giftName = std::string("after ") + c.name;
    reply.conditionGiftResps = {updated};
    Reply("getConditionalReward", reply);
    auto tab = std::make_shared<NimblyConditionGiftTab>();
    tab->itemId = "cond_pay_1";
    tab->title1 = "Tier one";
    tab->desc = "Three chests";
    tab->price = c.price;
    // Holds the number of reports at the moment of the callback. Being optional, it keeps a
    // callback that ran with no reports apart from one that has not run yet.
    std::optional<size_t> reportsAtCallback;
    wrapper->NimblyBuyConditionGift(tab, [&](auto) { reportsAtCallback = reports.size(); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return reportsAtCallback.has_value(); }));
    EXPECT_EQ(SentReq<NimblyConditionGiftReq>("getConditionalReward")->itemId, "cond_pay_1");
    // These merges are expected in the refused row too; success decides only whether the purchase
    // is reported.
    EXPECT_EQ(wrapper->playerInfo->Level, 31);
    EXPECT_EQ(BagCount("condition_box"), 2);
    EXPECT_EQ(cachedOffer->giftName, std::string("after ") + c.name) << "the condition-gift merge";
    ASSERT_EQ(reports.size(), c.success ? 1u : 0u);
    EXPECT_EQ(*reportsAtCallback, reports.size()) << "reported before the callback";
    if (!c.success) continue;
    const auto& p = reports[0];
    EXPECT_EQ(p.serverId, "1007");
    EXPECT_EQ(p.serverName, "Red Cliff");
    EXPECT_EQ(p.playerId, "p-42");
    EXPECT_EQ(p.playerName, "Lu");
    EXPECT_EQ(p.level, 31) << "the player after the merge";
    EXPECT_EQ(p.vipLevel, 4);
    EXPECT_EQ(p.order, "order-9");
    EXPECT_EQ(p.pid, "cond_pay_1");
    EXPECT_EQ(p.pName, "Tier one");
    EXPECT_EQ(p.pData, "Three chests");
    EXPECT_EQ(p.money, c.money);
    EXPECT_EQ(p.gold, 0);
  }
  int errors = 0;
  // Without a tab there is no item id to send, so the call ends at once in the error callback.
  wrapper->NimblyBuyConditionGift(nullptr, [](auto) { ADD_FAILURE(); }, [&] { ++errors; });
  EXPECT_EQ(errors, 1);
  ExpectNothingSent(std::chrono::milliseconds(30));
}

std::shared_ptr<NimblyDayPayLittleItem> Tier(int32_t id, int32_t status) {
  auto t = std::make_shared<NimblyDayPayLittleItem>();
  t->id = id;
  t->status = status;
  return t;
}

// Status 1 is the starting value and 2 the mark of a claimed tier. The claim is looked up by id
// among the cached tiers, so a successful claim can still mark nothing.
TEST_F(TavernBaGuaRequests, SmallDailyRechargeClaimMarksOnlyTheClaimedTierOnSuccess) {
  struct Case {
    const char* name;
    int32_t id;  // the sample server accepts ids 1 to 3
    bool cached;
    std::vector<int32_t> statuses;  // of the cached tiers 1 and 2 afterwards
  };
  // Id 3 is accepted by the server but missing from the two cached tiers, while id 7 is refused.
  // Both leave the statuses at 1 and 1, for different reasons. The last row runs with no cached
  // state at all and must still merge and call back.
  const std::vector<Case> cases = {
      {"claimed tier marked", 2, true, {1, 2}},
      {"id not cached: nothing marked", 3, true, {1, 1}},
      {"refused: nothing marked", 7, true, {1, 1}},
      {"no state cached", 1, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<NimblyDayPayLittleResp> state;
    if (c.cached) {
      state = std::make_shared<NimblyDayPayLittleResp>();
      state->items = {Tier(1, 1), Tier(2, 1)};
    }
    // The local pointer and the cache share one record, so the statuses can be read through the
    // local one after the claim.
    wrapper->payCache.dayPayLittleResp = state;
    wrapper->playerInfo->Level = 5;
    std::shared_ptr<DayPayLittleRewardResp> got;
    wrapper->NimblyGetDayPayLittleReward(c.id, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(SentReq<NimblyDayPayLittleReq>("chaoZhiGiftReward")->id, c.id);
    EXPECT_EQ(wrapper->playerInfo->Level, 30) << "merged whatever success says";
    // The server's reply gives as many boxes as the claimed id, so the refused id 7 still leaves 7
    // in the bag. This shows that the merge does not wait for success.
    EXPECT_EQ(BagCount("day_pay_box"), c.id);
    std::vector<int32_t> statuses;
    if (state)
      for (const auto& t : state->items) statuses.push_back(t->status);
    EXPECT_EQ(statuses, c.statuses);
  }
}

// Two tabs, types 0 and 1, each with rows 1 and 2 at status 1. The row ids repeat across the tabs
// on purpose: a claim matched by row id alone would mark a row in the wrong tab.
std::shared_ptr<NimblyLeiJiLoginGiftResp> LeiJiState() {
  auto s = std::make_shared<NimblyLeiJiLoginGiftResp>();
  for (int32_t type : {0, 1}) {
    auto tab = std::make_shared<NimblyLeiJiLoginTab>();
    tab->tabType = type;
    for (int32_t id : {1, 2}) {
      auto row = std::make_shared<NimblyLeiJiLoginGiftItem>();
      row->id = id;
      row->status = 1;
      tab->leiJiItems.push_back(row);
    }
    s->tabs.push_back(tab);
  }
  return s;
}

// Flattens the rows tab by tab, so a claim of tab 1 row 2 changes the fourth number and gives 1,
// 1, 1, 2.
std::vector<int32_t> LeiJiStatuses(const NimblyLeiJiLoginGiftResp& s) {
  std::vector<int32_t> out;
  for (const auto& tab : s.tabs)
    for (const auto& row : tab->leiJiItems) out.push_back(row->status);
  return out;
}

TEST_F(TavernBaGuaRequests, CumulativeLoginClaimMergesAndMarksOnlyWithSuccessAndAlwaysCallsBack) {
  struct Case {
    const char* name;
    bool success;
    int32_t type, id;
    bool vipCached;
    std::vector<int32_t> statuses;  // tab 0 rows 1, 2, then tab 1 rows 1, 2
  };
  // A claim needs both its tab and its row to exist. The last two rows miss one of them each: the
  // server says success and the player is merged, but no status changes.
  const std::vector<Case> cases = {
      {"claim of tab 1 row 2", true, 1, 2, true, {1, 1, 1, 2}},
      {"claim of tab 0 row 1, no VIP gifts cached", true, 0, 1, false, {2, 1, 1, 1}},
      {"refused", false, 1, 1, true, {1, 1, 1, 1}},
      {"no such tab", true, 5, 1, true, {1, 1, 1, 1}},
      {"no such row", true, 0, 9, true, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = LeiJiState();
    wrapper->payCache.leiJiLoginGiftResp = state;
    // Null in the row without cached VIP gifts. A successful claim must then store the reply's
    // record, whereas an existing record must be kept and filled in place.
    auto vipHeld = c.vipCached ? std::make_shared<NimblyVIPLevelGiftResp>() : nullptr;
    wrapper->payCache.vipLevelGiftResp = vipHeld;
    wrapper->playerInfo->Level = 5;
    LeiJiLoginGiftRewardResp reply;
    reply.success = c.success;
    reply.playerInfo = Player(33);
    reply.packageItems = {Bag("login_box", 4)};
    reply.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
    reply.vipLevelGiftResp->items = {std::make_shared<NimblyVIPLevelGiftItem>()};
    reply.vipLevelGiftResp->items[0]->vipLevel = 3;
    Reply("getAccLoginGift", reply);
    // This empties the bag as well as the generals. The refused row depends on it: it expects the
    // box to be absent, which BagCount reports as -1, although earlier rows had put 4 of them
    // there.
    wrapper->wuJCache.NimblyClear();
    std::shared_ptr<LeiJiLoginGiftRewardResp> got;
    wrapper->NimblyGetLeiJiLoginReward(c.type, c.id, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    auto req = SentReq<NimblyLeiJiLoginGiftReq>("getAccLoginGift");
    EXPECT_EQ(req->type, c.type);
    EXPECT_EQ(req->id, c.id);
    EXPECT_EQ(got->success, c.success);
    // Here, unlike in the small daily recharge, a refusal merges nothing: the level stays at 5 and
    // the box does not appear.
    EXPECT_EQ(wrapper->playerInfo->Level, c.success ? 33 : 5);
    EXPECT_EQ(BagCount("login_box"), c.success ? 4 : -1);
    EXPECT_EQ(LeiJiStatuses(*state), c.statuses);
    auto vip = wrapper->payCache.vipLevelGiftResp;
    // There are three outcomes: a refusal leaves the pointer as it was, success with a cached
    // record keeps the same object, and success without one must produce a record. The level 3
    // check below covers both successful cases.
    if (!c.success) {
      EXPECT_EQ(vip, vipHeld);
    } else if (vipHeld) {
      EXPECT_EQ(vip, vipHeld) << "copied in place";
    }
    if (c.success) {
      ASSERT_NE(vip, nullptr);
      ASSERT_EQ(vip->items.size(), 1u);
      EXPECT_EQ(vip->items[0]->vipLevel, 3);
    }
  }
}

// ---- horses, the optimiser and generals ----

TEST_F(TavernBaGuaRequests, HorseTalentRequestsSendTheirFieldsAndMerge) {
  std::shared_ptr<NimblyHorseTalentRefreshResp> refreshed;
  wrapper->NimblyRefreshHorseTalent("ZhaoYun", {3, 5}, 2, [&](auto r) { refreshed = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return refreshed != nullptr; }));
  auto req = SentReq<NimblyHorseTalentRefreshReq>("refreshHorseTalent");
  EXPECT_EQ(req->wuJiang, "ZhaoYun");
  // The list of locked talents must arrive complete and in the order given.
  EXPECT_EQ(req->lockTalentIds, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(req->refreshCount, 2);
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
  EXPECT_EQ(BagCount("horse_talent_scroll"), 8);

  // The call returns the record the cache holds. Keeping it lets the later check see whether the
  // confirmation wrote into that object instead of replacing it.
  auto held = wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("ZhaoYun", 1));
  std::shared_ptr<NimblyHorseTalentRefreshSureResp> sure;
  wrapper->NimblySureGetHorseTalent(6, "ZhaoYun", [&](auto r) { sure = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return sure != nullptr; }));
  auto sureReq = SentReq<NimblyHorseTalentRefreshSureReq>("sureTalent");
  EXPECT_EQ(sureReq->talentResultId, 6);
  EXPECT_EQ(sureReq->wuJiang, "ZhaoYun");
  EXPECT_EQ(held->currentExp, 706) << "the cached record updated in place";

  // One box is put in the bag first, so its later absence comes from the reply; BagCount gives -1
  // for an item the bag does not hold.
  wrapper->wuJCache.NimblyUpdatePackageItems({Bag("horse_box_7", 1)});
  wrapper->playerInfo->Level = 5;
  std::shared_ptr<NimblyHorseTalentCustomGetResp> custom;
  wrapper->NimblyGetCustomHorseTalent("horse_box_7", [&](auto r) { custom = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return custom != nullptr; }));
  EXPECT_EQ(SentReq<NimblyHorseTalentCustomGetReq>("sureGiftHorse")->horseCustomBoxId, "horse_box_7");
  EXPECT_EQ(BagCount("horse_box_7"), -1) << "a count of 0 leaves the bag";
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
}

TEST_F(TavernBaGuaRequests, OptimiserMergesAndReplacesTheFightSoulsOnlyOnSuccessAndARefusalReachesOnError) {
  // Puts one fight soul with id 77 and one general with currentExp 1 in place and returns the
  // cached general. The successful reply does not list soul 77, so whether it survives tells a
  // refusal from a replacement.
  auto keep = [&] {
    auto soul = std::make_shared<FightSoulItem>();
    soul->id = 77;
    wrapper->fightSoulCache.NimblyUpdateFightSouls({soul});
    return wrapper->wuJCache.NimblyUpdateWuJiangDetail(Detail("GuanYu", 1));
  };
  // An empty argument sends an empty list; the sample server refuses it: nothing changes, and
  // only the error callback hears of it (without one, nobody).
  auto held = keep();
  int calls = 0, errors = 0;
  wrapper->NimblyOptimizeFormation({}, [&] { ++calls; }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  wrapper->NimblyOptimizeFormation({}, [&] { ++calls; }, nullptr);
  // This call has neither a success to expect nor an error callback, so the wait uses the number
  // of requests sent and the wrapper's busy flag instead.
  ASSERT_TRUE(StepUntil([&] { return SentCount("optimize") == 2 && !wrapper->isRequiring; }));
  // The callbacks are expected not to run, which needs some real time to pass before the counters
  // are read.
  StepForWallTime(std::chrono::milliseconds(30));
  EXPECT_TRUE(SentReq<NimblyOptimizeFormationReq>("optimize")->allFormation.empty());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(held->currentExp, 1);
  ASSERT_EQ(wrapper->fightSoulCache.soulItems.size(), 1u);
  EXPECT_EQ(wrapper->fightSoulCache.soulItems[0]->id, 77);

  // The empty formation in the middle must keep its place: three lists go in and three go out,
  // since dropping it would move MaChao to another position.
  wrapper->NimblyOptimizeFormation({{"GuanYu", "ZhangFei"}, {}, {"MaChao"}}, [&] { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  auto req = SentReq<NimblyOptimizeFormationReq>("optimize");
  ASSERT_EQ(req->allFormation.size(), 3u);
  EXPECT_EQ(req->allFormation[0]->wuJiangs, (std::vector<std::string>{"GuanYu", "ZhangFei"}));
  EXPECT_TRUE(req->allFormation[1]->wuJiangs.empty());
  EXPECT_EQ(req->allFormation[2]->wuJiangs, (std::vector<std::string>{"MaChao"}));
  // GuanYu was cached before and is updated in place, while MaChao was not and has to be added by
  // the same merge.
  EXPECT_EQ(held->currentExp, 800);
  EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangDetail("MaChao"), nullptr);
  ASSERT_EQ(wrapper->fightSoulCache.soulItems.size(), 1u) << "the souls the reply does not list are gone";
  // The souls are replaced as a whole, not merged item by item: the reply's soul 1 is now the only
  // one and soul 77 is gone.
  EXPECT_EQ(wrapper->fightSoulCache.soulItems[0]->id, 1);
}

TEST_F(TavernBaGuaRequests, TalentSkillLevelUpMergesOnlyWithStatusZeroAndAlwaysCallsBack) {
  // The name steers the sample server: an empty one is answered with status 3, a real one with
  // status 0. The callback receives the reply in both cases, so callers have to read the status
  // themselves.
  for (const std::string name : {"", "ZhouYu"}) {
    SCOPED_TRACE(name.empty() ? "status 3" : "status 0");
    wrapper->wuJCache.NimblyClear();
    wrapper->playerInfo->Level = 5;
    std::shared_ptr<WuJiangTalentLevelUpResp> got;
    wrapper->NimblyWuJiangTalentSkillLevelUp(name, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(SentReq<WuJiangTalentLevelUpReq>("levelUpFactionSkill")->wuJiangName, name);
    const bool ok = !name.empty();
    EXPECT_EQ(got->status, ok ? 0 : 3);
    EXPECT_EQ(wrapper->playerInfo->Level, ok ? 30 : 5);
    // The cache was cleared at the start of the pass, so it stays empty exactly when the reply was
    // not merged.
    EXPECT_EQ(wrapper->wuJCache.wuJiangDetails.empty(), !ok);
  }
}

TEST_F(TavernBaGuaRequests, LockMergesTheSummaryAndUpdateHorsesDeliversTheInnerHorse) {
  auto summary = std::make_shared<WuJiangBase>();
  summary->name = "SunCe";
  summary->level = 1;
  // The cache is given the test's own pointer, and the level is read through that pointer after
  // the lock, so a replaced record would still show 1.
  wrapper->wuJCache.NimblyUpdateWuJiangInfo(summary);
  std::shared_ptr<NimblyLockWuJiangResp> locked;
  wrapper->NimblyLockWuJiang("SunCe", [&](auto r) { locked = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return locked != nullptr; }));
  EXPECT_EQ(SentReq<NimblyWuJiangReq>("lockoptimize")->wuJiangName, "SunCe");
  EXPECT_EQ(summary->level, 40) << "the cached summary updated in place";

  // The callback gets the horse state taken out of the reply, not the reply that wraps it, hence
  // this type.
  std::shared_ptr<NimblyInitHorseResp> horse;
  wrapper->NimblyUpdateHorses([&](auto r) { horse = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return horse != nullptr; }));
  EXPECT_EQ(horse->maxLevel, 60);
  EXPECT_EQ(horse->talentRefreshUseMat, "horse_talent_scroll");

  // A reply without its horse state calls nothing back.
  Reply("UpdateHorses", UpdatelHorsesResp());
  int calls = 0;
  wrapper->NimblyUpdateHorses([&](auto) { ++calls; }, nullptr);
  // No callback is due, so the end of the request is recognised by the second send and the cleared
  // busy flag.
  ASSERT_TRUE(StepUntil([&] { return SentCount("UpdateHorses") == 2 && !wrapper->isRequiring; }));
  StepForWallTime(std::chrono::milliseconds(30));
  EXPECT_EQ(calls, 0);
  // A reply without its horse state is not treated as a failure either: the player sees no alert.
  EXPECT_TRUE(Alerts().empty());
}

// ---- ranks under the caller's command ----

TEST_F(TavernBaGuaRequests, RankRequestSendsTheCallersCommandOnlyWhenItPassesTheCheck) {
  NimblySingleRankResp ranks;
  ranks.players = {std::make_shared<NimblyRankPlayerInfo>()};
  // The reply is set up under the same name that the caller passes in, because the rank request
  // has no command of its own.
  Reply("GetMoWangRank", ranks);
  std::shared_ptr<NimblySingleRankResp> got;
  wrapper->NimblyReqRank("GetMoWangRank", 20, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->players.size(), 1u);
  EXPECT_EQ(SentReq<NimblySingleRankReq>("GetMoWangRank")->count, 20);

  // An empty name, one with a line break, one with path characters and one of 65 letters. Each is
  // turned away inside the call, with the error callback run once and the success callback never.
  for (const std::string& bad : {std::string(), std::string("rank\r\nX-Evil: 1"), std::string("../admin"),
                                std::string(65, 'r')}) {
    SCOPED_TRACE(bad);
    int errors = 0;
    wrapper->NimblyReqRank(bad, 20, [](auto) { ADD_FAILURE(); }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
  }
  // The name is good this time, so only the missing callback can keep the request from being sent.
  wrapper->NimblyReqRank("GetMoWangRank", 20, nullptr, nullptr);  // a pass-through needs a callback
  ExpectNothingSent(std::chrono::milliseconds(50));
  // Still the one request from the start of the test: neither the four bad names nor the call
  // without a callback added another.
  EXPECT_EQ(SentCount("GetMoWangRank"), 1u);
}

// ---- retry ----

TEST_F(TavernBaGuaRequests, OnlyTheCumulativeLoginClaimSkipsTheRetryDialog) {
  struct Case {
    const char* command;
    std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;
    bool retry;
  };
  // The success callbacks are null, so the outcome is read from the dialogs, the number of sends
  // and the error counter. The empty TavernItem is needed because a null one would end in the
  // error callback before anything was sent.
  const std::vector<Case> cases = {
      {"getAccLoginGift", [](auto& w, auto e) { w.NimblyGetLeiJiLoginReward(1, 1, nullptr, e); }, false},
      {"chaoZhiGiftReward", [](auto& w, auto e) { w.NimblyGetDayPayLittleReward(1, nullptr, e); }, true},
      {"jiuGuanTalk", [](auto& w, auto e) { w.NimblyTavernTalk(std::make_shared<TavernItem>(), nullptr, e); }, true},
      {"updataCache", [](auto& w, auto e) { w.NimblyUpdateCache(nullptr, e); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    dialogs.clear();
    // The fault spoils one request only. That is why a confirmed retry is answered and leaves two
    // sends and no error.
    Fault(c.command, PostFault::Http(500));
    int errors = 0;
    c.call(*wrapper, [&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_EQ(RetryDialogs().empty(), !c.retry);
    if (c.retry) {
      RetryDialogs()[0].onSure();  // retried once; the server answers now
      ASSERT_TRUE(StepUntil([&] { return SentCount(c.command) == 2 && !wrapper->isRequiring; }));
      EXPECT_EQ(errors, 0);
      continue;
    }
    ASSERT_FALSE(Alerts().empty());
    // Confirming the alert is what leads to the error callback; the claim is not sent again, so
    // its count stays at 1.
    Alerts()[0].onSure();
    ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
    EXPECT_EQ(SentCount(c.command), 1u);
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(TavernBaGuaRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The argument values are fillers, as the request fails before they matter, but the objects must
  // not be null, or the call would end before sending. The variadic success lambdas fit every
  // callback shape, including the optimiser's, which takes no arguments. The cumulative login
  // claim is the only row that ends in the alert.
  ExpectFailuresEndByFlags({
      {"initJiuGuanInfo", End::RetryDialog, [](auto& w, auto e) { w.NimblyInitTavernInvite([](auto&&...) {}, e); }},
      {"jiuGuanRefreshEvent", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyRefreshTavern(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"jiuGuanTalk", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyTavernTalk(
             std::make_shared<TavernItem>(), [](auto&&...) {}, e);
       }},
      {"jiuGuanTalkVipBuy", End::RetryDialog, [](auto& w, auto e) { w.NimblyBuyTavernChatCount([](auto&&...) {}, e); }},
      {"initYybgFoster", End::RetryDialog, [](auto& w, auto e) { w.NimblyInitBaGuaYinYang([](auto&&...) {}, e); }},
      {"yybgLevelup", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLevelUpBaGua(
             1, "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"yybgAutoLevelOnce", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLevelUpBaGuaOnce(
             1, [](auto&&...) {}, e);
       }},
      {"yybgAutoLevelup", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLevelUpBaGuaAuto(
             1, [](auto&&...) {}, e);
       }},
      {"initBaZhenTu", End::RetryDialog, [](auto& w, auto e) { w.NimblyInitBaZhenTu([](auto&&...) {}, e); }},
      {"changeGateLimitInfo", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBaZhenTuPray(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"BahZhenTuLayerReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBaZhenTuReward(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"BaZhenTuNextLayer", End::RetryDialog, [](auto& w, auto e) { w.NimblyBaZhenTuNextLayer([](auto&&...) {}, e); }},
      {"getConditionalReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBuyConditionGift(
             std::make_shared<NimblyConditionGiftTab>(), [](auto&&...) {}, e);
       }},
      {"chaoZhiGiftReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetDayPayLittleReward(
             1, [](auto&&...) {}, e);
       }},
      {"getAccLoginGift", End::Alert,
       [](auto& w, auto e) {
         w.NimblyGetLeiJiLoginReward(
             1, 1, [](auto&&...) {}, e);
       }},
      {"refreshHorseTalent", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyRefreshHorseTalent(
             "guanyu", {}, 1, [](auto&&...) {}, e);
       }},
      {"sureTalent", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblySureGetHorseTalent(
             1, "guanyu", [](auto&&...) {}, e);
       }},
      {"sureGiftHorse", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetCustomHorseTalent(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"optimize", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyOptimizeFormation(
             {}, [](auto&&...) {}, e);
       }},
      {"lockoptimize", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLockWuJiang(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"UpdateHorses", End::RetryDialog, [](auto& w, auto e) { w.NimblyUpdateHorses([](auto&&...) {}, e); }},
      {"updataCache", End::RetryDialog, [](auto& w, auto e) { w.NimblyUpdateCache([](auto&&...) {}, e); }},
      {"levelUpFactionSkill", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyWuJiangTalentSkillLevelUp(
             "guanyu", [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
