// The countdown task "RefreshTime" under the simulated clock: whole seconds only, what each kind of
// countdown does when it runs out, regeneration, a reply overwriting the countdowns, and the daily
// refresh against the sample server (one re-sync, retried after a failure).
#include <gtest/gtest.h>

#include "MainSyncContent.h"
#include "SyncFixture.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyWuJiangCache.h"
#include "support/EngineFixture.h"

using sample::PostFault;

namespace {

class ClockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Frames of whole seconds keep the real-time clock exact.
    Seconds(1.0);
    w = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    w->NimblyOnMainSync(sample::BuildMainSync(), nullptr);
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  // One frame this many seconds after the last.
  void Seconds(double s, int frames = 1) {
    clock().SetSimulatedFrameSeconds(s);
    Step(frames);
  }
  NimblyHttpWrapper* w = nullptr;
};

TEST_F(ClockTest, CountdownsFallByWholeSecondsAndKeepTheFraction) {
  w->pvpCache.pvpInfo->nextFightTime = 10000;
  const int64_t server = w->NimblyServerTime;
  const int64_t refresh = w->refreshTime;
  Seconds(2.7);
  EXPECT_EQ(w->pvpCache.pvpInfo->nextFightTime, 8000);
  EXPECT_EQ(w->NimblyServerTime, server + 2000);
  EXPECT_EQ(w->refreshTime, refresh - 2000);
  Seconds(0.2);  // 0.9 s since the last counted second: nothing
  EXPECT_EQ(w->pvpCache.pvpInfo->nextFightTime, 8000);
  Seconds(0.2);  // 1.1 s
  EXPECT_EQ(w->pvpCache.pvpInfo->nextFightTime, 7000);
  EXPECT_EQ(w->mailCache.mailInfo->dayTime, 3000);  // the main sync merges mails only
  // Running out: a countdown lowered above 0 goes on below 0; "0 or less" means passed.
  w->pvpCache.pvpInfo->nextFightTime = 500;
  Seconds(1.0);
  EXPECT_EQ(w->pvpCache.pvpInfo->nextFightTime, -500);
  Seconds(1.0);
  EXPECT_EQ(w->pvpCache.pvpInfo->nextFightTime, -500);
}

TEST_F(ClockTest, EveryWholeSecondCountsWhateverTheTaskStartedAt) {
  // The task starts after frames of 1/30 s, whose real time is no whole number of seconds; each
  // following one-second frame must count exactly one second.
  for (int offsetFrames : {1, 7, 13, 29, 30, 31, 100, 997, 4321}) {
    SCOPED_TRACE(offsetFrames);
    Seconds(1.0 / 30.0, offsetFrames);
    w->NimblyOnMainSync(sample::BuildMainSync(), nullptr);  // the task starts anew
    const int64_t refresh = w->refreshTime;
    const int64_t server = w->NimblyServerTime;
    for (int k = 1; k <= 5; ++k) {
      Seconds(1.0);
      ASSERT_EQ(w->refreshTime, refresh - k * 1000) << "second " << k;
      ASSERT_EQ(w->NimblyServerTime, server + k * 1000) << "second " << k;
    }
  }
}

TEST_F(ClockTest, ActivityWindowsOpenAndClose) {
  auto& gift = *w->payCache.payGiftResp;
  gift.startTime = 2500;
  gift.endTime = 10000;
  gift.timesup = false;
  Seconds(1.0, 3);
  EXPECT_EQ(gift.startTime, -500);
  EXPECT_TRUE(gift.timesup);
  EXPECT_EQ(gift.endTime, 7000);
  // An end at exactly 0 is lowered and closes the activity; the world boss's is left alone.
  gift.endTime = 0;
  auto& boss = *w->moWangCache.resp;
  boss.startTime = 0;
  boss.endTime = 0;
  boss.timesup = true;
  Seconds(1.0);
  EXPECT_EQ(gift.endTime, -1000);
  EXPECT_FALSE(gift.timesup);
  EXPECT_EQ(boss.endTime, 0);
  EXPECT_TRUE(boss.timesup);
  // A free-stamina window opens when its start passes and closes with its end.
  auto& power = *w->freePowerInit;
  power.times.clear();
  auto window = std::make_shared<NimblyFreePowerTime>();
  window->id = 9;
  window->freePowerType = 1;
  window->startTime = 1500;
  window->endTime = 3000;
  power.times.push_back(window);
  power.timesup = false;
  Seconds(1.0);
  EXPECT_FALSE(power.timesup);
  Seconds(1.0);
  EXPECT_TRUE(power.timesup);
  EXPECT_EQ(power.id, 9);
  EXPECT_EQ(power.freePowerType, 1);
  Seconds(1.0);
  EXPECT_FALSE(power.timesup);
  // Escorts and forges finish.
  w->huBaoCache.resp->items[0]->leaveTime = 1000;
  auto weapon = std::make_shared<ExclusiveWeapon>();
  weapon->weaponState = 2;
  weapon->forgeRestTime = 1500;
  w->wuJCache.exclusiveForgeInfo->exclusiveWeapons.push_back(weapon);
  Seconds(1.0);
  EXPECT_EQ(w->huBaoCache.resp->items[0]->status, 2);
  EXPECT_EQ(weapon->weaponState, 2);
  Seconds(1.0);
  EXPECT_EQ(weapon->weaponState, 3);
}

TEST_F(ClockTest, WeekFlagsGateTheRouletteAndLimitedGeneral) {
  auto& roulette = *w->rouletteCache.resp;
  roulette.leaveTime = 5000;
  auto& limited = *w->limitWuJiangCache.resp;
  limited.nextFreeTime = 5000;
  w->weekActivities[NimblyEWeekActivities::Roulette] = false;
  w->weekActivities[NimblyEWeekActivities::LimitWuJiang] = true;
  Seconds(1.0, 2);
  EXPECT_EQ(roulette.leaveTime, 5000);
  EXPECT_EQ(limited.nextFreeTime, 3000);
  w->weekActivities[NimblyEWeekActivities::Roulette] = true;
  Seconds(1.0);
  EXPECT_EQ(roulette.leaveTime, 4000);
  // The soul-hunt free draw runs whether or not the daily-pay activity exists.
  w->payCache.dailyPayGiftResp = nullptr;
  w->payCache.huntSoulInitResp->nextFreeTime = 3000;
  Seconds(1.0);
  EXPECT_EQ(w->payCache.huntSoulInitResp->nextFreeTime, 2000);
}

TEST_F(ClockTest, DescendantsGrowAndTrainingRefillsOnlyBelowZero) {
  auto& d = *w->initDescendant;
  auto child = std::make_shared<Descendant>();
  child->stageInfo = std::make_shared<StageInfo>();
  child->stageInfo->leaveTime = 1500;
  d.descendants.push_back(child);
  if (!d.trainInfo) d.trainInfo = std::make_shared<TrainBookInfo>();
  auto& train = *d.trainInfo;
  train.trainCount = 0;
  train.maxTrainCount = 5;
  train.buyTrainCount = 2;
  train.leaveRecoverTime = 2000;
  Seconds(1.0, 2);
  EXPECT_EQ(child->stageInfo->stage, 1);
  EXPECT_EQ(train.leaveRecoverTime, 0);
  EXPECT_EQ(train.trainCount, 0);  // landing on 0 does not refill
  train.leaveRecoverTime = 2500;
  Seconds(1.0, 3);
  EXPECT_EQ(train.leaveRecoverTime, -500);
  EXPECT_EQ(train.trainCount, 5);
  EXPECT_EQ(train.buyTrainCount, 0);
}

// Regeneration grants every point due over a gap and carries the time past the last point.
TEST_F(ClockTest, RegenerationGrantsEveryPointDue) {
  struct Case {
    const char* what;
    int32_t power, maxPower;
    int64_t next;
    double gapSeconds;
    int32_t wantPower;
    int64_t wantNext;
  };
  const Case cases[] = {
      {"one second, not yet due", 10, 100, 1500, 1.0, 10, 500},
      {"due within the second, rest carried", 10, 100, 500, 1.0, 11, 359500},
      {"exactly due", 10, 100, 1000, 1.0, 11, 360000},
      {"at the maximum the countdown holds in full", 100, 100, 5, 1.0, 100, 360000},
      {"a gap of 20 minutes grants four points", 10, 100, 100000, 1200.0, 14, 340000},
      {"a gap capped at the maximum", 98, 100, 1000, 1200.0, 100, 360000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w->playerInfo->power = c.power;
    w->playerInfo->maxPower = c.maxPower;
    w->nextPowerTime = c.next;
    Seconds(c.gapSeconds);
    EXPECT_EQ(w->playerInfo->power, c.wantPower);
    EXPECT_EQ(w->NextPowerTime(), c.wantNext);
  }
  // Skill points count in seconds; rob stamina on the escort state.
  w->playerInfo->skillNum = 5;
  w->playerInfo->maxSkillNum = 10;
  w->playerInfo->skillNumRecoverTime = 300;
  w->nextSkillNumTime = 2;
  Seconds(1.0);
  EXPECT_EQ(w->NextSkillNumTime(), 1);
  Seconds(1.0);
  EXPECT_EQ(w->playerInfo->skillNum, 6);
  EXPECT_EQ(w->NextSkillNumTime(), 300);
  w->huBaoCache.resp->robPower = 1;
  w->huBaoCache.resp->maxRobPower = 5;
  w->nextRobPowerTime = 1800000;
  Seconds(3600.0);
  EXPECT_EQ(w->huBaoCache.resp->robPower, 3);
  EXPECT_EQ(w->NextRobPowerTime(), 1800000);
}

TEST_F(ClockTest, AReplyOverwritesTheCountdownsAndTheResetStopsTheTask) {
  Seconds(1.0, 5);
  auto t = sample::BuildLoadTime();
  t->refreshTime = 777;
  t->secretStoreStartTime = 0;
  t->secretStoreEndTime = 1;
  w->NimblyUpdateTimeInfo(t);
  EXPECT_EQ(w->refreshTime, 777);
  EXPECT_EQ(w->lookForInit->nextSilverFreeTime, -1);
  EXPECT_EQ(w->NimblyServerTime, t->serverTime);
  EXPECT_TRUE(w->NimblySecretStoreTimesUp());
  Seconds(1.0);
  EXPECT_EQ(w->NimblyServerTime, t->serverTime + 1000);
  EXPECT_FALSE(w->NimblySecretStoreTimesUp());  // the end has passed
  w->NimblyClear();
  Seconds(1.0, 3);
  EXPECT_EQ(w->NimblyServerTime, t->serverTime + 1000);
}

class DailyRefreshTest : public sync_test::SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    wrapper->reloadAllWindows = [this] { ++reloads; };
    Connect();
    ASSERT_TRUE(LoadMain());
    clock().SetSimulatedFrameSeconds(1.0);
  }
  int reloads = 0;
};

TEST_F(DailyRefreshTest, ThePassedRefreshStartsExactlyOneMainSync) {
  wrapper->refreshTime = 500;
  Step();
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(wrapper->dailyResyncCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited; }));
  EXPECT_EQ(MainSyncsSeen(), 2u);
  EXPECT_EQ(wrapper->dailyResyncCount(), 1);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(wrapper->refreshTime, 6 * 3600 * 1000);
  clock().SetSimulatedFrameSeconds(1.0 / 30.0);
  StepForWallTime(std::chrono::milliseconds(200));
  EXPECT_EQ(MainSyncsSeen(), 2u);
}

TEST_F(DailyRefreshTest, AFailedReSyncIsRetriedLater) {
  game().InjectFault("syncMainInfo", PostFault::Code(905));
  wrapper->refreshTime = 500;
  Step();
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  dialogs.back().onSure();
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(reloads, 0);
  // Nothing more until the retry time has come.
  Step(static_cast<int>(NimblyHttpWrapper::kDailyResyncRetrySeconds) - 2);
  EXPECT_EQ(wrapper->dailyResyncCount(), 1);
  Step(3);
  EXPECT_EQ(wrapper->dailyResyncCount(), 2);
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited; }));
  EXPECT_EQ(MainSyncsSeen(), 3u);
  EXPECT_EQ(reloads, 1);
}

}  // namespace
