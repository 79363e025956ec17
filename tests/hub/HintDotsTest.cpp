// The main window's hint dots, event bar tests, creation reward and clocks over the sample server:
// the dots follow the session caches at each refresh, the countdowns read the cached milliseconds,
// the timed event buttons follow their routines, and each enable leaves one routine of each name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HubFixture.h"
#include "core/TimeTools.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyEWeekActivities.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPayCache.h"
#include "platform/widgets/Label.h"
#include "records/AllRecords.h"
#include "ui/UI3DFX.h"

namespace {

class HintDotsTest : public HubTest {
 protected:
  plat::SceneObject* Obj(const std::string& path) const { return ui->Find("root/ui_win_main/" + path); }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = Obj(path);
    return o && o->activeSelf();
  }
  bool Open() {
    if (!OpenMain()) return false;
    Quiet();
    return Main() != nullptr;
  }
  // A snowman event with one donation item and reward steps of the given statuses.
  static std::shared_ptr<SnowmanInitResp> Snowman(bool running, std::vector<int32_t> statuses) {
    auto e = std::make_shared<SnowmanInitResp>();
    e->timesup = running;
    auto d = std::make_shared<SnowManDonateReward>();
    d->donateItem = "item_snowball";
    e->singleReward.push_back(d);
    for (int32_t s : statuses) {
      auto r = std::make_shared<SnowManRewardItem>();
      r->status = s;
      e->rewards.push_back(r);
    }
    return e;
  }
  void SetBag(const std::string& item, int32_t count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = item;
    i->count = count;
    Holder()->NimblyUpdatePackageItem(i);
  }
};

TEST_F(HintDotsTest, TheDonationDotNeedsARunningEventAndAReadyStepOrADonationItem) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  struct Case {
    const char* what;
    bool running;
    std::vector<int32_t> statuses;
    int32_t items;
    bool dot;
  } const cases[] = {
      {"running, no step ready, no item", true, {0, 0}, 0, false},
      {"running, one item of count 2", true, {0, 0}, 2, true},
      {"running, a step ready", true, {0, 1}, 0, true},
      {"over, a step ready and an item", false, {1}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBag("item_snowball", c.items);
    Holder()->SnowmanHint = Snowman(c.running, c.statuses);
    m->LoadHint();
    EXPECT_EQ(Active("hints/snowmanHit"), c.dot);
  }
  // No event state: no dot; the other two donation events read their own records.
  Holder()->SnowmanHint = nullptr;
  Holder()->CaoChuanJieJianHint = nullptr;
  Holder()->DaYanSanJunHint = nullptr;
  m->LoadHint();
  EXPECT_FALSE(Active("hints/snowmanHit"));
  EXPECT_FALSE(Active("hints/caoChuanJieJianHint"));
  EXPECT_FALSE(Active("hints/daYanSanJuntHint"));
  // The card dots are always on; the dots follow their predicates at each refresh.
  EXPECT_TRUE(Active("hints/monthCardHint"));
  EXPECT_TRUE(Active("hints/lifetimecardHint"));
  EXPECT_EQ(Active("hints/mailHint"), Holder()->NimblyHasMail());
  EXPECT_EQ(Active("hints/taskHint"), Holder()->NimblyHasTask());
  EXPECT_EQ(Active("hints/conditionGiftHint"), Holder()->NimblyConditionGiftHint());
  // A missing dot object is skipped.
  plat::Destroy(Obj("hints/mailHint"));
  Step();
  m->LoadHint();
}

TEST_F(HintDotsTest, CountdownsShowTotalHoursForTheConditionGiftAndHoursOfDayForTheCreationReward) {
  EXPECT_EQ(LocalUtils::Utils::NimblyCompleteZero(7), "07");
  EXPECT_EQ(LocalUtils::Utils::NimblyCompleteZero(10), "10");
  EXPECT_EQ(mainNimblyUIManager::Countdown(-5, true), "00:00:00");
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  const int64_t t = (30 * 3600 + 5 * 60) * int64_t{1000};
  // The creation reward, 30 h 5 min away: hours of the day only, the dot off.
  auto gift = std::make_shared<CreateRoleRewardResp>();
  gift->nextTime = t;
  Holder()->payCache.createRoleRewardResp = gift;
  Obj("entries/CreateRoleReward")->SetActive(true);
  Obj("hints/createRoleGiftHint")->SetActive(true);
  m->BindCreateRoleGift();
  EXPECT_EQ(m->giftLeaveTime->text(), "06:05:00");
  EXPECT_FALSE(Active("hints/createRoleGiftHint"));
  // Due now: the text of "CreateRolegift" and the dot at once, when the countdown next looks.
  gift->nextTime = 0;
  ASSERT_TRUE(StepUntil([&] { return Active("hints/createRoleGiftHint"); }));
  EXPECT_NE(m->giftLeaveTime->text(), "06:05:00");
  EXPECT_EQ(m->giftLeaveTime->text(), SysDelegate::getLocalStr("CreateRolegift"));
  // All received, or no state: nothing is bound.
  gift->allRecieved = true;
  m->giftLeaveTime->SetText("x");
  m->BindCreateRoleGift();
  EXPECT_EQ(m->giftLeaveTime->text(), "x");
  Holder()->payCache.createRoleRewardResp = nullptr;
  m->BindCreateRoleGift();
  EXPECT_EQ(m->giftLeaveTime->text(), "x");

  // The condition gift with the same time left: whole hours; at its end the label goes.
  auto cg = std::make_shared<NimblyConditionGiftResp>();
  cg->giftID = "g1";
  cg->isConditionGift = true;
  cg->leaveTime = t;
  auto tomorrow = std::make_shared<NimblyConditionGiftResp>();
  tomorrow->giftID = "t1";
  tomorrow->delayTime = t;
  Holder()->conditionGiftRespsCache = {cg, tomorrow};
  m->StartConditionGiftTime();
  EXPECT_EQ(m->conditionGiftTimeLabel->text(), "30:05:00");
  EXPECT_EQ(m->tomorrowTime->text(), "06:05:00");
  cg->leaveTime = 0;
  tomorrow->delayTime = 0;
  ASSERT_TRUE(StepUntil([&] { return !m->conditionGiftTimeLabel->sceneObject()->activeSelf(); }));
  ASSERT_TRUE(StepUntil([&] { return m->tomorrowTime->text() == SysDelegate::getLocalStr("TomorrowGift"); }));
}

TEST_F(HintDotsTest, TheEventBarsGoByTheirEventsAndTheHostsPaymentFlag) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  auto& week = Holder()->weekActivities;
  week.assign(16, false);
  week[NimblyEWeekActivities::DaYanSanJun] = true;
  week[NimblyEWeekActivities::Snowman] = true;
  auto sys = Holder()->NimblySysInfo();
  sys->showLeiJiLogin = true;
  auto gift = std::make_shared<CreateRoleRewardResp>();
  Holder()->payCache.createRoleRewardResp = gift;
  plat::SceneObject& probe = *plat::SceneObject::Create("probe");
  auto top = [&](const char* name) {
    probe.SetName(name);
    return m->NimblytopRightEnableFunc(&probe);
  };
  auto cond = [&](const char* name) {
    probe.SetName(name);
    return m->NimblyConditionGiftEnableFunc(&probe);
  };
  EXPECT_TRUE(top("DayPayLittle"));
  EXPECT_TRUE(top("DaYanSanJun"));
  EXPECT_FALSE(top("CaoChuanJieJian"));  // its event is not running
  EXPECT_TRUE(top("Snowman"));
  EXPECT_FALSE(top("Roulette"));
  EXPECT_TRUE(top("SomethingElse"));
  EXPECT_TRUE(cond("CreateRoleReward"));
  gift->allRecieved = true;
  EXPECT_FALSE(cond("CreateRoleReward"));
  gift->allRecieved = false;
  EXPECT_EQ(cond("LeiJiLoginGift"), Holder()->NimblyShowLeiJiLoginGift());
  sys->showLeiJiLogin = false;
  EXPECT_FALSE(cond("LeiJiLoginGift"));  // whatever the rewards
  // The host's own payment hides the entries that depend on it alone.
  sdk->flags.isPlatformSubmit = true;
  EXPECT_FALSE(top("DayPayLittle"));
  EXPECT_FALSE(top("DaYanSanJun"));
  EXPECT_TRUE(top("Snowman"));
  EXPECT_FALSE(cond("CreateRoleReward"));
  EXPECT_FALSE(cond("ConditionGift"));
  sdk->flags.isPlatformSubmit = false;
  Holder()->payCache.createRoleRewardResp = nullptr;
  EXPECT_FALSE(cond("CreateRoleReward"));
  plat::Destroy(&probe);
}

TEST_F(HintDotsTest, TheTimedButtonsFollowTheirStatesAndEachEnableLeavesOneRoutineOfEachName) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  // MoWang open at a level below its gate: hidden; at the gate: shown (the state is taken when the
  // routine starts).
  auto mw = std::make_shared<NimblyMoWangResp>();
  mw->timesup = true;
  Holder()->moWangCache.resp = mw;
  Holder()->NimblySysInfo()->unlockMoWangLevel = 50;
  // The timed boss open now, the secret store open.
  auto boss = std::make_shared<NimblyLimitBossResp>();
  boss->startTime = 0;
  boss->endTime = 1000;
  auto window = std::make_shared<NimblyLimitBossTime>();
  window->startTime = 0;
  window->endTime = 500;
  boss->times.push_back(window);
  Holder()->limitBossResp = boss;
  Holder()->secretStoreStartTime = 0;
  Holder()->secretStoreEndTime = 60000;
  m->StartClockRoutines();
  EXPECT_FALSE(Active("entries/mowang"));
  EXPECT_TRUE(Active("entries/LimitBoss"));
  EXPECT_TRUE(Active("entries/SecretStore"));
  Holder()->NimblySysInfo()->unlockMoWangLevel = 42;
  Holder()->secretStoreEndTime = 0;
  window->startTime = 100;  // the battle window has not begun
  ASSERT_TRUE(StepUntil([&] { return Active("entries/mowang"); }));
  ASSERT_TRUE(StepUntil([&] { return !Active("entries/SecretStore") && !Active("entries/LimitBoss"); }));
  mw->timesup = false;
  ASSERT_TRUE(StepUntil([&] { return !Active("entries/mowang"); }));

  // Ten enables: each routine name runs once.
  for (int i = 0; i < 10; ++i) m->NimblyDoEnable();
  Step(3);
  for (const char* name : {"MoWangFight", "LimitBossTime", "ShowSecretStore", "powerAdd", "RandomSay"}) {
    SCOPED_TRACE(name);
    const size_t before = m->RunningRoutineCount();
    m->StopRoutine(name);
    const size_t copies = before - m->RunningRoutineCount();
    if (std::string(name) == "powerAdd") EXPECT_LE(copies, 1u);  // ends once the stamina is full
    else EXPECT_EQ(copies, 1u);
  }
}

}  // namespace
