// The MoWang boss window as a player meets it, over the MoWang state that the sample server keeps
// and the main sync carries: the two windows' times and the counts, the buff block shown only while
// fights are possible (with the buffs in force rounded and hidden below 0.001), the block following
// the caches' countdown, the refusals, the ranking gated by the check-out time, a fight through the
// formation window and event 125 to the launcher, buying a buff for gold (the spend reported to the
// host before "MoWangBuff"), and the result window after a real boss fight of the sample content.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/SysDelegate.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/mowangNimblyUIManager.h"
#include "modes/challenge/mowangbattleendNimblyUIManager.h"
#include "net/NimblyMoWangCache.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using MoWang = mowangNimblyUIManager;
using End = mowangbattleendNimblyUIManager;
// The line-up OpenState stores in the cached formation. The fight tests expect the same names in
// the same order in the start request.
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
// One hour in milliseconds, the unit of the record's window times.
constexpr int64_t kHour = 3600000;

// The first window open for an hour, the second later; three fights of three; both buffs on sale.
void OpenState(NimblyMoWangResp& r) {
  // Despite its name, true here stands for a window being open: the cases below set it to false to
  // close the boss, and the countdown test takes its turning false as the moment of closing.
  r.timesup = true;
  r.startTime = 0;
  r.endTime = kHour;
  // Far enough ahead that the second window stays shut for the length of a test, so only the first
  // one decides whether fights are possible.
  r.secondStartTime = 5 * kHour;
  r.secondEndTime = 6 * kHour;
  // No check-out time. The ranking stays reachable all the same, because the first window has
  // already started; the ranking test sets both fields to tell the two conditions apart.
  r.checkOutTime = 0;
  r.startTimeStr = "12:00";
  r.endTimeStr = "13:00";
  r.secondStartTimeStr = "18:00";
  r.secondEndTimeStr = "19:00";
  r.leaveCount = 3;
  r.totalCount = 3;
  r.attackLowerLimit = 10;
  r.attackHigherLimit = 30;
  r.attackMoney = 20;
  r.lifeLowerLimit = 5;
  r.lifeHigherLimit = 15;
  r.lifeMoney = 50;
  // With no buff in force both current-buff labels stay hidden, and the first purchase asks with
  // the "buybuff" text instead of "changebuff".
  r.buffValueAttack = 0;
  r.buffValueLife = 0;
  r.formation->wuJiangs = kTeam;
}

// Fixture that keeps the server's and the client's MoWang state in step. Tests shape the state
// first, then open the window, then act through taps or handlers. Buy dialogs are recorded instead
// of shown, so a test confirms a purchase by calling buySure itself.
class MoWangTest : public ChallengeTest {
 protected:
  // The base set-up runs first, as the formats and the challenge state used here belong to it. The
  // state is shaped before the client starts, so a test that changes nothing gets the open boss.
  void SetUp() override {
    ChallengeTest::SetUp();
    formats["mowangtime"] = "{0}-{1}";
    formats["addbuff"] = "{0}~{1}";
    // The arguments come value first and name second, and this pattern swaps them, so a buff of 20
    // reads "L(addAttack)+20".
    formats["currentaddbuff"] = "{1}+{0}";
    formats["mowangbattletime"] = "closed {0}-{1} {2}-{3}";
    formats["buybuff"] = "buy {0} {1}-{2}";
    formats["changebuff"] = "change {0} {1}-{2}";
    ShapeBoss(OpenState);
    // Enough for one attack buff at 20 and one life buff at 50. The 30 left over cannot pay for a
    // second life buff, which the purchase test relies on.
    challenge.ShapeMoWang([](sample::MoWangState& s) { s.gold = 100; });
  }
  // The buy dialog recorded (after start-up, which puts the real one in place).
  void RecordBuyDialogs() {
    // The delegate is static while the lambda captures this fixture, so it must be cleared before
    // the fixture goes; TearDown does that.
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      // Title, content, cost and icon are joined with slashes, so one string comparison checks all
      // four. The other arguments are not recorded.
      buyDialogs.push_back(title + "/" + content + "/" + std::to_string(cost) + "/" + icon);
      buySure = std::move(onSure);
    };
  }
  void TearDown() override {
    // Drops the recorder, which points at this fixture, before the base takes the rest down.
    SysDelegate::showBuyCountAlertView = nullptr;
    ChallengeTest::TearDown();
  }
  // The MoWang state on the server and in the client's cache.
  void ShapeBoss(const std::function<void(NimblyMoWangResp&)>& shape) {
    challenge.ShapeMoWang([&](sample::MoWangState& s) { shape(*s.resp); });
    // Before start-up there is no client cache to change. The server's state is enough then, since
    // the main sync brings it over.
    if (!Holder()) return;
    // After start-up the main sync has already run, so the cache is given the new state directly;
    // otherwise a window would open over the previous case's state.
    Holder()->moWangCache.NimblyUpdateMoWangResp(challenge.MoWang().resp);
  }
  // Dereferences without a check, so call it only once the client is up and its cache filled.
  NimblyMoWangResp& Cached() const { return *Holder()->NimblyGetMoWangResp(); }
  // Opens the window and waits until its own load request has gone out and things have settled, so
  // that a late reply cannot overwrite what the test then checks. The recorder goes in after the
  // window change because that may be what starts the client.
  bool OpenMoWang() {
    if (!ChangeTo(MoWang::kWindowName)) return false;
    RecordBuyDialogs();
    return StepUntil([this] { return Sent("LoadMoWangResp") > 0 && Settled(); }, 600);
  }
  std::string Text(const std::string& rel) const { return Label(MoWang::kWindowName, rel); }
  bool Visible(const std::string& rel) const { return Shown(Path(MoWang::kWindowName, rel)); }
  bool FightTakes() const { return Clickable(Path(MoWang::kWindowName, "Fight")); }

  std::vector<std::string> buyDialogs;
  // The confirm action of the latest dialog. Calling it stands for the player pressing the sure
  // button.
  SysDelegate::Action buySure;
};

TEST_F(MoWangTest, OpensOverTheCachedStateWithTheTimesCountsSceneAndCamera) {
  ASSERT_TRUE(OpenMoWang());
  MoWang* w = Window<MoWang>();
  ASSERT_NE(w, nullptr);
  // Compares identity, not content: because the window shares the cached record, later changes to
  // that record reach it without being handed over.
  EXPECT_EQ(w->myResp, Holder()->NimblyGetMoWangResp()) << "the window holds the cached record itself";
  EXPECT_EQ(Text("times"), "12:00-13:00\n18:00-19:00");
  EXPECT_EQ(Text("leave"), "3");
  EXPECT_EQ(Text("total"), "3");
  EXPECT_TRUE(Visible("buff"));
  EXPECT_TRUE(FightTakes());
  EXPECT_EQ(Text("buff/Attack/limit"), "10~30");
  EXPECT_EQ(Text("buff/Life/limit"), "5~15");
  EXPECT_EQ(Text("buff/Attack/money"), "x20");
  EXPECT_EQ(Text("buff/Life/money"), "x50");
  // A live reference turns null when its object is destroyed, so it can still be asked about the
  // camera after the window has gone.
  plat::LiveRef<plat::SceneObject> cam = w->cfwCam;
  ASSERT_NE(cam.get(), nullptr);
  EXPECT_EQ(cam->name(), "MoWangCam");
  EXPECT_EQ(cam->GetComponent<plat::Camera>()->fieldOfView, 30.0f);
  EXPECT_NE(WindowObject(MoWang::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(cam.get(), nullptr) << "the camera goes with the window";
}

// Runs the cases in one session, checking the block and the fight button together, since both
// depend on a window being open and fights being left.
TEST_F(MoWangTest, TheBuffBlockShowsOnlyWhileFightsArePossibleWithTheBuffsInForceRounded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(NimblyMoWangResp&)> shape;
    bool block;
    // Values are shown to one decimal: 0.04 becomes 0 and hides, 0.25 becomes 0.2 and 0.35 becomes
    // 0.4. As a double 0.35 lies slightly under the half, so printing its exact binary value to
    // one decimal would give 0.3 and fail the case.
    std::string attack, life;  // the buffs in force shown; "" hidden
  } const cases[] = {
      {"no buff in force", [](NimblyMoWangResp&) {}, true, "", ""},
      {"0.04 rounds to 0 and hides; 0.5 shows",
       [](NimblyMoWangResp& r) { r.buffValueAttack = 0.04; r.buffValueLife = 0.5; }, true, "", "L(addLife)+0.5"},
      {"halves go to the even neighbour", [](NimblyMoWangResp& r) { r.buffValueAttack = 0.25; r.buffValueLife = 0.35; },
       true, "L(addAttack)+0.2", "L(addLife)+0.4"},
      {"a value that is no number hides; a negative one shows",
       [nan](NimblyMoWangResp& r) { r.buffValueAttack = nan; r.buffValueLife = -1.5; }, true, "", "L(addLife)+-1.5"},
      {"open, no fights left", [](NimblyMoWangResp& r) { r.leaveCount = 0; }, false, "", ""},
      {"no window open", [](NimblyMoWangResp& r) { r.timesup = false; }, false, "", ""},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeBoss([&](NimblyMoWangResp& r) {
      // Starting over from the open state keeps one case's changes, such as no fights left, out of
      // the next.
      OpenState(r);
      c.shape(r);
    });
    // Leaving for the main window first makes the next call open the boss window anew over the
    // reshaped state.
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenMoWang());
    EXPECT_EQ(Visible("buff"), c.block);
    EXPECT_EQ(FightTakes(), c.block);
    // With the block hidden its labels cannot be seen, so there is nothing more to check.
    if (!c.block) continue;
    EXPECT_EQ(Visible("buff/currentAttack"), !c.attack.empty());
    EXPECT_EQ(Visible("buff/currentLife"), !c.life.empty());
    if (!c.attack.empty()) { EXPECT_EQ(Text("buff/currentAttack/label"), c.attack); }
    if (!c.life.empty()) { EXPECT_EQ(Text("buff/currentLife/label"), c.life); }
  }
}

// The fight handler and both buff handlers must refuse with the same toast for the same reason,
// before a buy dialog or another window opens.
TEST_F(MoWangTest, TheRefusalsOfAClosedBossAndOfNoFightsLeft) {
  struct Case {
    const char* what;
    std::function<void(NimblyMoWangResp&)> shape;
    std::string toast;
  } const cases[] = {
      {"closed", [](NimblyMoWangResp& r) { r.timesup = false; }, "closed 12:00-13:00 18:00-19:00"},
      {"no fights left", [](NimblyMoWangResp& r) { r.leaveCount = 0; }, "L(leavecountnotenough)"},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeBoss([&](NimblyMoWangResp& r) {
      OpenState(r);
      c.shape(r);
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenMoWang());
    MoWang* w = Window<MoWang>();
    // The handlers are called directly because a tap could not reach them: in these states the
    // fight button takes no clicks and the buff block is hidden.
    for (auto click : {&MoWang::OnFightNimblyClick, &MoWang::OnAttackNimblyClick, &MoWang::OnLifeNimblyClick}) {
      // Without clearing, the toast of the previous handler could pass for this one's.
      ClearToast();
      (w->*click)(nullptr);
      EXPECT_EQ(NextToast(), c.toast);
    }
    // The refusal comes before the dialog, so neither buff handler may have asked for a purchase.
    EXPECT_TRUE(buyDialogs.empty());
    EXPECT_EQ(Current(), MoWang::kWindowName);
  }
}

TEST_F(MoWangTest, TheBuffBlockDisappearsWithinASecondOfTheWindowClosing) {
  ShapeBoss([](NimblyMoWangResp& r) {
    OpenState(r);
    // The countdown moves in whole seconds, so 2500 goes to 1500, 500 and then -500: the window
    // closes on the third tick.
    r.endTime = 2500;
  });
  ASSERT_TRUE(OpenMoWang());
  // The block has to be visible at the start, or the loop below would take its absence on the
  // first frame for the moment of hiding.
  ASSERT_TRUE(Visible("buff"));
  // The test starts the holder's countdown itself; the cached times move only while this routine
  // runs.
  Holder()->StartRoutine("RefreshTime", Holder()->RefreshTime());
  auto now = [] { return plat::Engine::Current().clock().realtimeD(); };
  // Minus one marks a moment not seen yet, as the clock does not give negative times.
  double closedAt = -1, hiddenAt = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Each moment is stored once, on the first frame that shows the change. The loop ends when
        // both are known, in whichever order they came, and the order is checked afterwards.
        if (closedAt < 0 && !Cached().timesup) closedAt = now();
        if (hiddenAt < 0 && !Visible("buff")) hiddenAt = now();
        return closedAt >= 0 && hiddenAt >= 0;
      },
      60 * 30));
  EXPECT_GE(hiddenAt, closedAt);
  EXPECT_LE(hiddenAt - closedAt, 1.1) << "within a second (and a frame's margin) of closing";
  EXPECT_FALSE(FightTakes());
}

TEST_F(MoWangTest, TheRankingWaitsForTheCheckOutBeforeTheFirstWindowOpens) {
  Keep({"singlerankNimblyUIManager", "rankrewardNimblyUIManager"});
  challenge.ShapeMoWang([](sample::MoWangState& s) {
    // More rows than the 30 the window asks for, so the size check below proves that the limit is
    // kept.
    for (int32_t i = 0; i < 35; ++i) s.ranking.push_back(std::make_shared<NimblyRankPlayerInfo>());
  });
  struct Case {
    const char* what;
    // A positive start time means the first window is still to come. Then only a running check-out
    // time opens the ranking: 5000 with 0 is refused, 5000 with 1000 is allowed.
    int64_t startTime, checkOutTime;
    bool allowed;
  } const cases[] = {
      {"before the first window, no check-out time", 5000, 0, false},
      {"before the first window, check-out under way", 5000, 1000, true},
      {"the first window opened", 0, 0, true},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeBoss([&](NimblyMoWangResp& r) {
      OpenState(r);
      r.startTime = c.startTime;
      r.checkOutTime = c.checkOutTime;
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenMoWang());
    // Two allowed cases follow each other; without this the second would pass on the first one's
    // opening.
    KeptWindow::opens.clear();
    // Counted before the tap, so a refused tap can be shown to send no request.
    const size_t asked = Sent("GetMoWangRank");
    ClearToast();
    Tap(Path(MoWang::kWindowName, "Rank"));
    if (!c.allowed) {
      EXPECT_EQ(NextToast(), "L(mowangcheckouttime)");
      EXPECT_EQ(Sent("GetMoWangRank"), asked);
      continue;
    }
    ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_singlerank") > 0; }, 600));
    EXPECT_EQ(LastSent<NimblySingleRankReq>("GetMoWangRank")->count, 30);
    const plat::ValueArray& pars = KeptWindow::opened["ui_win_singlerank"];
    ASSERT_EQ(pars.size(), 3u);
    EXPECT_EQ(pars[0].AsInt32(), 2);
    EXPECT_EQ(pars[1].AsArray().size(), 30u);
    EXPECT_EQ(pars[2].AsText(), "L(xianrenrankformat)");
  }
  // The reward bands of the cache with the player's place.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  // The ranking must be fully closed before the next tap, which is meant for the boss window
  // beneath it.
  ASSERT_TRUE(Idle());
  Tap(Path(MoWang::kWindowName, "Reward"));
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_rankreward") > 0; }, 600));
  auto bands = KeptWindow::opened["ui_win_rankreward"][0].As<NimblyCheckRewardResp>();
  ASSERT_NE(bands, nullptr);
  EXPECT_EQ(bands->records.size(), Holder()->NimblyGetMoWangReward()->records.size());
}

TEST_F(MoWangTest, AFightGoesThroughTheFormationAndEvent125ToTheLauncherWithTheFormationsBoss) {
  // A recording window takes the launcher's place, so the flow stops there and the arguments it
  // was opened with can be read.
  Keep({"BattleTempNimblyUIManager"});
  ASSERT_TRUE(Ready());
  // Set on the client's battle formation, not on the boss state. Finding it in the request below
  // shows where the boss's id is taken from. It needs the holder, hence after start-up.
  Holder()->BattleFormation()->bossID = "boss_therion";
  ASSERT_TRUE(OpenMoWang());
  Tap(Path(MoWang::kWindowName, "Fight"));
  ASSERT_TRUE(WaitFor("ui_win_pveformation"));
  EXPECT_EQ(ui->LabelText("root/ui_win_pveformation/FightBtn/text"), "L(fight)");
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(WindowObject(MoWang::kWindowName), nullptr) << "the launcher took the window's place";
  const plat::ValueArray& launch = KeptWindow::opened["ui_win_BattleTemp"];
  ASSERT_EQ(launch.size(), 2u);
  auto req = launch[0].As<NimblyStartMoWangReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, kTeam);
  EXPECT_EQ(req->bossID, "boss_therion");
  EXPECT_TRUE(launch[1].AsBool());
}

TEST_F(MoWangTest, ABuffIsBoughtForGoldAfterTheDialogTheSpendReportedFirst) {
  ASSERT_TRUE(OpenMoWang());
  // Gives the host a "consume" call to receive, so the reported spend can be counted.
  host->Define("activity", "consume");
  // The first purchase: "buybuff"; the spend goes to the host before the request.
  Tap(Path(MoWang::kWindowName, "buff/Attack"));
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0], "L(BuyTitle)/buy L(addAttack) 10-30/20/ui_com_yuanbao");
  // Filled by the wrapped server handler with the number of spends reported by the time the
  // request arrives. One means the report went first, zero that it came after.
  size_t consumesAtRequest = 0;
  // Shared because the wrapper needs the handler it replaces, and that is known only once Replace
  // returns: the lambda captures the pointer, and the assignment fills it in afterwards.
  auto served = std::make_shared<sample::GameServer::Handler>();
  *served = game.Replace("MoWangBuff", [&, served](const sample::GameServer::Command& cmd) {
    consumesAtRequest = HostCalls("consume");
    // Passes the command on to the real handler, so the purchase still takes effect.
    return (*served)(cmd);
  });
  ASSERT_TRUE(buySure);
  buySure();
  ASSERT_TRUE(StepUntil([&] { return Visible("buff/currentAttack"); }, 600));
  EXPECT_EQ(consumesAtRequest, 1u) << "reported before the request went out";
  EXPECT_EQ(LastSent<NimblyMoWangBuffReq>("MoWangBuff")->buffType, 1);
  EXPECT_EQ(Text("buff/currentAttack/label"), "L(addAttack)+20");
  // 100 less the price of 20. The "changebuff" dialog that follows is never confirmed, so the next
  // purchase starts from 80.
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, 80);
  // A buff in force: "changebuff".
  Tap(Path(MoWang::kWindowName, "buff/Attack"));
  ASSERT_EQ(buyDialogs.size(), 2u);
  EXPECT_EQ(buyDialogs[1], "L(BuyTitle)/change L(addAttack) 10-30/20/ui_com_yuanbao");
  // Not enough gold for the life buff twice over: the second is stopped by the gold check.
  buyDialogs.clear();
  Tap(Path(MoWang::kWindowName, "buff/Life"));
  ASSERT_EQ(buyDialogs.size(), 1u);
  buySure();
  // 80 less 50 for the life buff. Waiting for the new balance ensures that the gold check below
  // sees 30.
  ASSERT_TRUE(StepUntil([&] { return Holder()->NimblyPlayerInfo()->gold == 30; }, 600));
  // Taken after the life purchase was served, so that only a request from the refused tap could
  // raise it.
  const size_t sent = Sent("MoWangBuff");
  buyDialogs.clear();
  Tap(Path(MoWang::kWindowName, "buff/Life"));
  // 30 does not cover the price of 50, so the tap is stopped before a dialog is shown.
  EXPECT_TRUE(buyDialogs.empty());
  // Gives a wrongly sent request some frames to go out before the count is compared.
  Step(30);
  EXPECT_EQ(Sent("MoWangBuff"), sent);
}

// Needs no client or window: the damage is worked out by a static function from the battle's end
// record alone.
TEST(MoWangBattleEndHurt, TheBossesLifeLostOnceDeadElseTheUnitsDamage) {
  struct Case {
    const char* what;
    bool bossAlive;
    int64_t bossLoss;
    // The last case uses two values of 6442450944, each already beyond 32 bits, whose sum must
    // come out as 12884901888.
    std::vector<int64_t> unitDamage;
    int64_t hurt;
  } const cases[] = {
      {"boss dead: its life lost", false, 9000, {100, 200}, 9000},
      {"boss alive: the units' damage", true, 9000, {100, 200}, 300},
      {"the sum in 64 bits", true, 0, {int64_t{3} << 31, int64_t{3} << 31}, int64_t{3} << 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleEndInfo end;
    auto boss = std::make_shared<EnemyInfoOnBattleEnd>();
    boss->alive = c.bossAlive;
    boss->bloodLoss = c.bossLoss;
    end.enemyInfo.push_back(boss);
    for (int64_t d : c.unitDamage) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->totalDam = d;
      end.playerInfo.push_back(p);
    }
    EXPECT_EQ(End::NimblyHurtOf(end), c.hurt);
  }
  // Without an enemy entry nothing says that the boss died, so the units' damage counts, here the
  // 7 of the single unit.
  BattleEndInfo none;
  auto p = std::make_shared<PlayerInfoOnBattleEnd>();
  p->totalDam = 7;
  none.playerInfo.push_back(p);
  EXPECT_EQ(End::NimblyHurtOf(none), 7) << "no enemy entry: the units' damage";
}

// Plays a real battle to its end, then follows the result: the window reports the damage, the
// reply fills battleResp and the cache, and the label runs up to the reported figure.
TEST_F(MoWangTest, ABossFightEndsInTheResultWindowWithTheReportedDamageCountedUp) {
  ASSERT_TRUE(OpenMoWang());
  Tap(Path(MoWang::kWindowName, "Fight"));
  ASSERT_TRUE(WaitFor("ui_win_pveformation"));
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(BattlePlaysIn(battleNimblyUIManager::kWindowName));
  EXPECT_EQ(LastSent<NimblyStartMoWangReq>("startMoWang")->wuJiangs, kTeam);
  ASSERT_TRUE(FightTo(true, {}, End::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return Sent("MoWangBattleEnd") == 1; }, 600));
  End* e = Window<End>();
  ASSERT_NE(e, nullptr);
  auto report = LastSent<NimblyMoWangBattleEndReq>("MoWangBattleEnd");
  ASSERT_FALSE(e->info->enemyInfo.empty());
  // The boss must be dead here, since this decides that its life lost is reported and not the
  // units' damage.
  EXPECT_FALSE(e->info->enemyInfo.front()->alive);
  EXPECT_EQ(report->hurt, e->info->enemyInfo.front()->bloodLoss) << "the dead boss's life lost";
  // The reply arrives some frames after the report, so the window is open for a while without it.
  ASSERT_TRUE(StepUntil([&] { return e->battleResp != nullptr; }, 600));
  EXPECT_TRUE(e->battleEndRespInfo->isWin);
  // The figure is counted up over several frames, so the test waits for the final text instead of
  // reading it once.
  ASSERT_TRUE(StepUntil([&] { return ui->LabelText(Path(End::kWindowName, "win/hurt")) == std::to_string(report->hurt); },
                        600));
  // One of the three fights is used up.
  EXPECT_EQ(Cached().leaveCount, 2) << "the reply's state in the cache";
}

TEST_F(MoWangTest, ARefusedReportShowsTheErrorThenTheLossWithAWayOut) {
  ASSERT_TRUE(Ready());
  auto info = std::make_shared<BattleEndInfo>();
  // No battle is played here, so the end record is built by hand around an empty start request.
  info->info = V(std::make_shared<NimblyStartMoWangReq>());
  // The battle itself counts as won, so the loss shown can come only from the refused report.
  info->isWin = true;
  ASSERT_TRUE(RefusedReportShowsTheLoss("MoWangBattleEnd", End::kWindowName, info));
  EXPECT_EQ(Window<End>()->battleResp, nullptr);
  EXPECT_EQ(Cached().leaveCount, 3) << "the cache keeps its state";
  Step(4);
  // The loss view must still lead back to the main window although no reply ever came.
  ui->Click(Path(End::kWindowName, "lose/btns/Sure"));
  EXPECT_TRUE(WaitFor(mainNimblyUIManager::kWindowName)) << "the base's sure";
}

}  // namespace
