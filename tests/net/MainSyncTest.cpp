// The main sync against the sample server over loopback HTTP: every cache filled from one reply,
// what a second sync keeps and what it replaces, the answer from the caches while the sync is
// valid, a failed sync, and the time sync of "loadTime" and "syncSysInfo".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SyncFixture.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "platform/proto/Record.h"

using sample::PostFault;
using sync_test::SyncTest;

namespace {

// Fixture for tests that fill the wrapper's caches from the sample server. SetUp replaces three of
// the wrapper's hooks with recorders and connects. Tests then run a sync through LoadMain, or hand
// a reply straight to NimblyOnMainSync, and compare the caches with it.
class MainSyncTest : public SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    // This hook and the next write to one list, so the test can check their order as well as their
    // arguments.
    wrapper->getLuaMainMsgData = [this](const std::string& b64) { calls.push_back("GetMainMsgData:" + b64); };
    wrapper->removeAllLuaAction = [this] { calls.push_back("RemoveAllListener"); };
    // Keeps only the number of pairs and the pay type, which is all the first test checks.
    wrapper->hostPayInfo = [this](const std::vector<std::shared_ptr<SubmitTypeInfo>>& pairs, bool, int32_t payType) {
      hostPairs = pairs.size();
      hostPayType = payType;
    };
    // Comes after the hooks are in place, so no call made from here on can miss them.
    Connect();
  }
  std::vector<std::string> calls;
  size_t hostPairs = 0;
  // Starts at -1 so that the expected 1 can only come from a call of the hook.
  int32_t hostPayType = -1;
};

TEST_F(MainSyncTest, OneSyncFillsEveryCache) {
  auto answer = LoadMain();
  ASSERT_TRUE(answer);
  NimblyHttpWrapper& w = *wrapper;
  // Comparing shared pointers compares identity: the answer hands out the very records the caches
  // hold, not copies of them.
  EXPECT_EQ(answer->playerInfo, w.playerInfo);
  EXPECT_EQ(answer->formation, w.wuJCache.formation);
  EXPECT_EQ(w.playerInfo->Level, 42);
  EXPECT_EQ(w.wuJCache.formation->bossID, "therion_qinglong");
  EXPECT_EQ(w.wuJCache.formation->wuJiangs.size(), 5u);

  // Generals cache.
  EXPECT_EQ(w.wuJCache.wuJiangs.size(), 12u);
  EXPECT_EQ(w.wuJCache.wuJiangDetails.size(), 8u);
  EXPECT_EQ(w.wuJCache.packageItems.size(), 30u);
  EXPECT_EQ(w.wuJCache.liezhuanItems.size(), 8u);
  EXPECT_EQ(w.wuJCache.legionInfos.size(), 2u);
  EXPECT_EQ(w.wuJCache.storeRefreshItems.size(), 3u);
  EXPECT_EQ(w.wuJCache.yaoshuis.size(), 3u);
  EXPECT_EQ(w.wuJCache.wuJiangKillItems.size(), 3u);
  // Campaign.
  EXPECT_EQ(w.pveCache.daGuans.size(), 5u);
  EXPECT_EQ(w.pveCache.daGuanDetails.size(), 5u);
  EXPECT_EQ(w.pveCache.pveChapterRewardResps.size(), 3u);
  EXPECT_EQ(w.pveCache.currentDaGuanIndex, 5);
  EXPECT_EQ(w.pveCache.currentXiaoGuanIndex, 6);
  EXPECT_EQ(w.CurrentLevelId(), 45);
  // Payment.
  const auto& pay = w.payCache;
  EXPECT_EQ(pay.gifts.size(), 6u);
  EXPECT_EQ(pay.goodIdMap.size(), 2u);
  // The double negation turns each shared pointer into a bool, so records of different types fit
  // one list.
  for (bool present : {!!pay.payGiftResp, !!pay.lookForGiftResp, !!pay.huntSoulGiftResp, !!pay.payDayGiftResp,
                       !!pay.dailyPayGiftResp, !!pay.spendgoldGiftResp, !!pay.onlineGiftResp, !!pay.buyPower,
                       !!pay.buySilver, !!pay.firstPayGift, !!pay.monthCard, !!pay.callOutGiftResp,
                       !!pay.createRoleRewardResp, !!pay.lifeTimeCard, !!pay.vipGiftResp, !!pay.vipLevelGiftResp,
                       !!pay.levelGiftResp, !!pay.loginGiftResp, !!pay.caiShenResp, !!pay.fightRewardResp,
                       !!pay.dayPayLittleResp, !!pay.huntSoulInitResp, !!pay.huntHorseInitResp,
                       !!pay.leiJiLoginGiftResp})
    EXPECT_TRUE(present);
  EXPECT_EQ(pay.growthFundResps.size(), 1u);
  EXPECT_EQ(pay.microsoftPayMoneyLimit, 500);
  EXPECT_FALSE(pay.isOpenPayment());  // the flag's setter always stores false
  // Modes.
  EXPECT_EQ(w.pvpCache.pvpInfo->rank, 321);
  EXPECT_EQ(w.pvpCache.rewards.size(), 4u);
  EXPECT_EQ(w.alwaysAttackCache.alwaysAttackInfo->currentDaGuan, 2);
  EXPECT_EQ(w.alwaysAttackCache.daGuans.size(), 5u);
  EXPECT_EQ(w.alwaysAttackCache.bloodWuJiangs.size(), 5u);
  EXPECT_EQ(w.signCache.signInitResp->signRewards.size(), 30u);
  EXPECT_EQ(w.hengsaoCache.initPb->changbanpo->xiaoguans.size(), 5u);
  EXPECT_EQ(w.qunxiongCache.initPb->daGuans.size(), 3u);
  EXPECT_EQ(w.moWangCache.resp->leaveCount, 3);
  EXPECT_EQ(w.moWangCache.rewards.size(), 3u);
  EXPECT_EQ(w.xianRenCache.resp->leaveCount, 2);
  EXPECT_EQ(w.fightSoulCache.soulItems.size(), 8u);
  EXPECT_EQ(w.huBaoCache.resp->items.size(), 3u);
  EXPECT_EQ(w.huBaoCache.huSongItems.size(), 3u);
  EXPECT_EQ(w.tongTianCache.info->currentFloor, 3);
  EXPECT_EQ(w.tongTianCache.floorItems.size(), 5u);
  EXPECT_EQ(w.wangZheCache.wangZheInfo->info->rank, 88);
  EXPECT_EQ(w.exploreCache.resp->resp->status, 1);
  EXPECT_EQ(w.mailCache.mailInfo->mails.size(), 4u);
  // Holder records and flags.
  EXPECT_EQ(w.lookForInit->money, 280);
  EXPECT_EQ(w.freePowerInit->times.size(), 3u);
  EXPECT_EQ(w.sysInfo->unlockLilianLevel, 20);
  EXPECT_EQ(w.dailyTaskBoxCache->curVitality, 75);
  EXPECT_EQ(w.limitBossResp->bossName, "limitboss_1");
  EXPECT_EQ(w.therionBossHintInfo->simpleInfo.size(), 1u);
  EXPECT_EQ(w.gradeFightDicInfos.size(), 4u);
  EXPECT_EQ(w.conditionGiftRespsCache.size(), 2u);
  EXPECT_EQ(w.weekActivities.size(), 16u);
  // The short-list test further down relies on this value staying at 105.
  EXPECT_EQ(w.NimblyNextHardPassRewardLevelId, 105);
  EXPECT_EQ(w.NimblyServerTime, 1766000000000LL);
  // Six hours in milliseconds: 6 * 3600 * 1000 = 21,600,000, which fits an int.
  EXPECT_EQ(w.refreshTime, 6 * 3600 * 1000);
  EXPECT_EQ(w.showBlackDownLimitLevel, 60);
  EXPECT_EQ(w.RegTime, "2026-01-02 03:04:05");
  EXPECT_EQ(w.ChatType, 1);
  EXPECT_TRUE(w.SnowmanHint && w.CaoChuanJieJianHint && w.DaYanSanJunHint);
  EXPECT_TRUE(w.NimblyShowFBCommunity);
  EXPECT_TRUE(w.NimblyJiaNianHuaHint && w.NimblyGoalTaskHint);
  EXPECT_EQ(w.info, nullptr);
  // Regeneration countdowns start in full for resources below their maximum.
  EXPECT_EQ(w.NextPowerTime(), NimblyHttpWrapper::reconvertime);
  EXPECT_EQ(w.NextRobPowerTime(), NimblyHttpWrapper::robrecovertime);
  EXPECT_EQ(w.NextSkillNumTime(), 300);
  // These two values come from the hostPayInfo hook and show that the sync called it.
  EXPECT_EQ(hostPairs, 1u);
  EXPECT_EQ(hostPayType, 1);
  // The sync is valid, the game entered, and the countdown task runs.
  EXPECT_TRUE(w.isInited);
  EXPECT_TRUE(w.isEnteredGame);
  EXPECT_TRUE(w.OppConditionSelected && w.FightConditionSelected);
  EXPECT_GE(w.RunningRoutineCount(), 1u);
  // The scripts got their data before the reset dropped their listeners.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "GetMainMsgData:CAE=");
  EXPECT_EQ(calls[1], "RemoveAllListener");
}

TEST_F(MainSyncTest, ASecondSyncKeepsTheRecordsItCopiesIntoAndTakesTheRestFromTheReply) {
  ASSERT_TRUE(LoadMain());
  NimblyHttpWrapper& w = *wrapper;
  // What the sync copies into and the reset leaves alone.
  const auto player = w.playerInfo;
  const auto lookFor = w.lookForInit;
  const auto freePower = w.freePowerInit;
  const auto boss = w.limitBossResp;
  const auto box = w.dailyTaskBoxCache;
  const auto formation = w.wuJCache.formation;
  const auto wangZhe = w.wangZheCache.wangZheInfo;
  const auto hengsao = w.hengsaoCache.initPb;
  // Nested records are followed too: the sync has to copy into the inner record, not just keep the
  // outer one and swap its content.
  const auto changbanpo = w.hengsaoCache.initPb->changbanpo;
  const auto qunxiongChapter = w.qunxiongCache.initPb->daGuans[0];
  const auto vipRows = w.payCache.vipLevelGiftResp;
  const auto pvp = w.pvpCache.pvpInfo;
  const auto mowang = w.moWangCache.resp;
  const auto aaInfo = w.alwaysAttackCache.alwaysAttackInfo;
  // What the reset drops or the sync takes itself.
  const auto sys = w.sysInfo;
  const auto therion = w.therionBossHintInfo;
  const auto card = w.payCache.monthCard;
  const auto sign = w.signCache.signInitResp;
  const auto chapter = w.pveCache.daGuans[0];
  const auto general = w.wuJCache.wuJiangs[0];
  const auto gift = w.conditionGiftRespsCache[0];

  // A sync that is no longer valid asks the server again.
  wrapper->isInited = false;
  // With isInited cleared, LoadMain goes to the server instead of answering from the caches. The
  // count of 2 below confirms that a second request was made.
  auto again = LoadMain();
  ASSERT_TRUE(again);
  EXPECT_EQ(MainSyncsSeen(), 2u);

  // Each entry compares addresses, not contents: true means the sync wrote into the record that
  // was already there, so anyone holding it sees the new values.
  for (bool same : {w.playerInfo == player, w.lookForInit == lookFor, w.freePowerInit == freePower,
                    w.limitBossResp == boss, w.dailyTaskBoxCache == box, w.wuJCache.formation == formation,
                    w.wangZheCache.wangZheInfo == wangZhe, w.hengsaoCache.initPb == hengsao,
                    w.hengsaoCache.initPb->changbanpo == changbanpo,
                    w.qunxiongCache.initPb->daGuans[0] == qunxiongChapter, w.payCache.vipLevelGiftResp == vipRows,
                    w.pvpCache.pvpInfo == pvp, w.moWangCache.resp == mowang,
                    w.alwaysAttackCache.alwaysAttackInfo == aaInfo})
    EXPECT_TRUE(same);
  // The opposite case: these must be other objects than before, so a pointer taken before the sync
  // no longer refers to the cache's record.
  for (bool fresh : {w.sysInfo != sys, w.therionBossHintInfo != therion, w.payCache.monthCard != card,
                     w.signCache.signInitResp != sign, w.pveCache.daGuans[0] != chapter,
                     w.wuJCache.wuJiangs[0] != general, w.conditionGiftRespsCache[0] != gift})
    EXPECT_TRUE(fresh);
  EXPECT_EQ(w.wuJCache.wuJiangs.size(), 12u);  // refilled, not added to
  EXPECT_EQ(w.playerInfo->Level, 42);
}

TEST_F(MainSyncTest, TheSyncAdoptsTheReplysOwnListsAndRecords) {
  ASSERT_TRUE(LoadMain());
  NimblyHttpWrapper& w = *wrapper;
  // The reply is built here and passed in directly, without a request, because the test needs its
  // pointers to tell adopted records from copied ones.
  auto reply = sample::BuildMainSync();
  w.NimblyOnMainSync(reply, nullptr);
  EXPECT_EQ(w.sysInfo, reply->sysInfo);
  EXPECT_EQ(w.therionBossHintInfo, reply->therionBossHintInfo);
  EXPECT_EQ(w.SnowmanHint, reply->snowmanInitResp);
  // Comparing vectors of shared pointers compares the pointers element by element, so equality
  // means the same records in the same order.
  EXPECT_EQ(w.pveCache.daGuans, reply->pveDaGuanIndex);
  EXPECT_EQ(w.conditionGiftRespsCache, reply->conditionGiftResps);
  EXPECT_EQ(w.gradeFightDicInfos, reply->gradeFightDicInfos);
  // Emptied by the reset, so the first list after it is taken as it comes.
  EXPECT_EQ(w.wuJCache.wuJiangs, reply->wuJiangs);
  EXPECT_EQ(w.wuJCache.packageItems, reply->packageItems);
  EXPECT_EQ(w.payCache.monthCard, reply->monthCard);
  // Copied into the holder's own records.
  EXPECT_NE(w.playerInfo, reply->resp->playerInfo);
  EXPECT_NE(w.lookForInit, reply->lookForInit);
  EXPECT_NE(w.limitBossResp, reply->limitBossResp);
}

// The previous state's records (generals' full records, the bag, chapters, souls) are let go of
// on the frames after the refill, not kept; a record that someone still holds lives on.
TEST_F(MainSyncTest, ARefillLetsGoOfThePreviousRecordsOnTheFramesAfter) {
  ASSERT_TRUE(LoadMain());
  NimblyHttpWrapper& w = *wrapper;
  // These two checks protect the begin() and back() calls below, which are undefined on an empty
  // container.
  ASSERT_FALSE(w.wuJCache.wuJiangDetails.empty());
  ASSERT_FALSE(w.pveCache.daGuanDetails.empty());
  // Weak pointers watch the records without keeping them alive, and const void lets records of
  // unrelated types share one list.
  std::vector<std::weak_ptr<const void>> dropped = {
      w.wuJCache.wuJiangDetails.begin()->second, w.wuJCache.wuJiangs.back(), w.wuJCache.packageItems.back(),
      w.pveCache.daGuanDetails.back(), w.pveCache.daGuans.back()};
  // Takes the front item while the watched list has the back one. The bag holds 30 items, so the
  // two differ and this reference does not keep a watched record alive.
  const auto held = w.wuJCache.packageItems.front();
  const auto heldId = held->itemId;
  w.NimblyOnMainSync(sample::BuildMainSync(), nullptr);
  EXPECT_EQ(w.wuJCache.wuJiangs.size(), 12u);
  // The old records are released over later frames, not inside the sync call, so the test has to
  // step until every weak pointer has expired.
  ASSERT_TRUE(StepUntil([&] {
    return std::all_of(dropped.begin(), dropped.end(), [](const auto& p) { return p.expired(); });
  }));
  EXPECT_EQ(held->itemId, heldId);
  // Nothing may be left waiting for release once the watched records are gone.
  EXPECT_EQ(w.ReleasePending(), 0u);
}

TEST_F(MainSyncTest, WhileTheSyncIsValidTheCachesAnswerWithoutARequest) {
  auto first = LoadMain();
  ASSERT_TRUE(first);
  std::vector<std::shared_ptr<NimblyMainPBResponse>> answers2;
  for (int i = 0; i < 2; ++i)
    wrapper->NimblyDoLoadMain([&](std::shared_ptr<NimblyMainPBResponse> a) { answers2.push_back(a); }, nullptr);
  // No frame is stepped between the calls and this check, so both callbacks must have run inside
  // NimblyDoLoadMain itself.
  ASSERT_EQ(answers2.size(), 2u);  // at once
  // Gives a request sent by mistake real time to reach the server. Without the wait the count
  // below could still read 1 simply because it was taken too early.
  StepForWallTime(std::chrono::milliseconds(200));
  EXPECT_EQ(MainSyncsSeen(), 1u);
  // Each call builds its own answer object, yet both point to the one player record the wrapper
  // holds.
  EXPECT_NE(answers2[0], answers2[1]);
  EXPECT_EQ(answers2[0]->playerInfo, wrapper->playerInfo);
  EXPECT_EQ(answers2[1]->playerInfo, wrapper->playerInfo);
  EXPECT_EQ(answers2[0]->backDownShowLimitLevel, 0);
}

TEST_F(MainSyncTest, WeekFlagsTimedBossAndTheTestServerFlag) {
  ASSERT_TRUE(LoadMain());
  NimblyHttpWrapper& w = *wrapper;
  const auto boss = w.limitBossResp;
  auto reply = sample::BuildMainSync();
  // From here on the reply is changed field by field before it is applied, each change covering
  // one rule: an empty list, a replaced list, a null record, the test flag and a short list.
  reply->weekActivities.clear();
  reply->newActivities = {true};
  reply->limitBossResp = nullptr;
  reply->isTest = true;
  reply->nextPassRewardLevelId = {7};
  w.NimblyOnMainSync(reply, nullptr);
  EXPECT_EQ(w.weekActivities.size(), 16u);  // an empty list keeps the previous flags
  EXPECT_EQ(w.newActivities, std::vector<bool>{true});
  // A null boss record in the reply leaves the previous one in place, both the object and its
  // content.
  EXPECT_EQ(w.limitBossResp, boss);
  EXPECT_EQ(w.limitBossResp->bossName, "limitboss_1");
  // The flag was true after an ordinary sync, as the first test shows. A reply with isTest set
  // turns it off.
  EXPECT_FALSE(w.NimblyShowFBCommunity);
  // A short list of next pass-reward stages sets only the ones it has.
  EXPECT_EQ(w.NimblyNextPassRewardLevelId, 7);
  EXPECT_EQ(w.NimblyNextHardPassRewardLevelId, 105);
}

TEST_F(MainSyncTest, AFailedSyncKeepsTheCachesAndTheNextCallAsksAgain) {
  ASSERT_TRUE(LoadMain());
  wrapper->isInited = false;
  // A marker: the server's reply says 42, so a level of 43 afterwards shows that the failed sync
  // wrote nothing, and the return to 42 at the end shows that the next one did.
  wrapper->playerInfo->Level = 43;
  game().InjectFault("syncMainInfo", PostFault::Code(905));
  bool failed = false;
  // The success callback fails the test if it is ever called. The other one only sets a flag,
  // checked after the dialog is confirmed.
  wrapper->NimblyDoLoadMain([](std::shared_ptr<NimblyMainPBResponse>) { FAIL(); }, [&] { failed = true; });
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs.back().content, "L(905)");
  dialogs.back().onSure();
  // No frame is stepped after onSure, so the failure callback must have run by the time it
  // returns.
  EXPECT_TRUE(failed);
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 43);
  EXPECT_EQ(wrapper->wuJCache.wuJiangs.size(), 12u);
  ASSERT_TRUE(LoadMain());
  // Three requests: the first sync, the one answered with 905 and the one after it. The server
  // counts a command even when a fault is its answer.
  EXPECT_EQ(MainSyncsSeen(), 3u);
  EXPECT_EQ(wrapper->playerInfo->Level, 42);
}

TEST_F(MainSyncTest, TheNoticePollAppliesTheTimeOnlyOnceTheGameIsEntered) {
  std::vector<std::shared_ptr<NimblySysNotice>> notices;
  // Sends one notice request and steps until the server has seen one more of them and the wrapper
  // is no longer requiring. It cannot wait for the callback instead, because before the game is
  // entered the callback is not called at all.
  auto poll = [&] {
    size_t before = game().CommandsNamed("syncSysInfo").size();
    auto req = std::make_shared<ServerAccept>();
    req->accStr = "0";
    wrapper->NimblysyncSysInfo(req, [&](std::shared_ptr<NimblySysNotice> n) { notices.push_back(n); }, nullptr);
    StepUntil([&] { return game().CommandsNamed("syncSysInfo").size() > before && !wrapper->isRequiring; });
  };
  content.SetNotices({"hello"});
  poll();
  EXPECT_TRUE(notices.empty());  // not yet in the game
  EXPECT_EQ(wrapper->refreshTime, 0);

  ASSERT_TRUE(LoadMain());
  // Values the server does not send. If the poll applies the time reply they become 21,600,000 and
  // 2500, otherwise they stay at 5 and 1.
  wrapper->refreshTime = 5;
  wrapper->playerInfo->gold = 1;
  poll();
  ASSERT_EQ(notices.size(), 1u);
  ASSERT_TRUE(notices[0]);
  EXPECT_EQ(notices[0]->noticeList, std::vector<std::string>{"hello"});
  EXPECT_EQ(wrapper->refreshTime, 6 * 3600 * 1000);
  EXPECT_EQ(wrapper->playerInfo->gold, 2500);

  // Passing false makes the reply an invalid one. Its notices still reach the callback, but its
  // time must not be applied, so refreshTime keeps the 5 set on the next line.
  content.SetNotices({"later"}, false);
  wrapper->refreshTime = 5;
  poll();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1]->noticeList, std::vector<std::string>{"later"});
  EXPECT_EQ(wrapper->refreshTime, 5);  // an invalid reply changes nothing
}

TEST_F(MainSyncTest, LoadTimeAppliesTheTimeRecordThenCallsBack) {
  ASSERT_TRUE(LoadMain());
  // Both values are moved away from what the time record will set, so the checks below cannot pass
  // on what the sync left behind.
  wrapper->payCache.payGiftResp->timesup = false;
  wrapper->secretStoreEndTime = 0;
  bool done = false;
  wrapper->NimblyLoadTime([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  // Read as soon as the callback has fired, with no further wait: the time record must be applied
  // before the caller is told that loading is done.
  EXPECT_TRUE(wrapper->payCache.payGiftResp->timesup);
  EXPECT_EQ(wrapper->secretStoreEndTime, 6 * 3600 * 1000);
  EXPECT_TRUE(wrapper->NimblySecretStoreTimesUp());
  EXPECT_EQ(wrapper->payCache.monthCard->count, 40);
}

}  // namespace
