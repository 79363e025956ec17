// The melee arena's main window against the sample server's season: the counts, bars and the daily
// chest by the state, the results pane and the grade rise, the rank and reward buttons, the chest's
// claim, a failed opening, and the countdowns (the time texts, and the opening countdown asking
// "RefreshMeleePVP" exactly once when the season opens).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "GameServer.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "ui/WindowCountdown.h"
#include "records/Arena.h"
#include "records/SessionCore.h"
#include "ui/NimblyUI3DHelper.h"
#include "records/LevelInfo.h"
#include "modes/arena/ArenaSteps.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using M = MeleePvpNimblyUIManager;

// Base of the fixtures further down, so a change to SetUp or to these helpers reaches their tests
// too. The helpers come in two kinds: bool or pointer results that the test must check itself, and
// void ones that assert inside.
class MeleeMainWindow : public MeleeTest {
 protected:
  // The base set-up runs first and the templates are added after it. They are plain on purpose of
  // comparison: with "{0}/{1}" the sample's attempts read "3/5".
  void SetUp() override {
    MeleeTest::SetUp();
    formats["MeleeLeaveCount"] = "{0}/{1}";
    formats["MeleeAllResult"] = "won {0}";
  }
  // Opens the main window over the plain one; null unless its state was drawn.
  M* OpenMain() {
    // A failed show ends here with null, so every caller asserts on the result before it touches a
    // member.
    if (!ShowOverPlain(M::kWindowName)) return nullptr;
    M* m = Window<M>();
    // The null test comes first and short-circuits, so the polling lambda never dereferences a
    // missing window. The pointer returned is a plain one and does not keep the window alive.
    return m && StepUntil([m, this] { return m->bottomView.get() != nullptr && Settled(); }) ? m : nullptr;
  }
  static std::string MPath(const std::string& rel) { return std::string("root/") + M::kWindowName + "/" + rel; }
  // A null reference reads as off, so EXPECT_FALSE(On(x)) holds both for an object that is hidden
  // and for one that is not there. It looks at the object's own flag.
  static bool On(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
  // Lets a few frames pass before the click, so that a window that has just changed can take it.
  // The assertion is in a void helper: when it fails it leaves this helper, while the calling test
  // runs on unless it checks for fatal failures.
  void TapMain(const std::string& rel) {
    Step(4);
    ASSERT_TRUE(ui->Click(MPath(rel))) << rel;
  }
  // Returns from whatever window is on top and waits until the main window is current again.
  // Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a failed wait would otherwise not stop
  // them.
  void Back() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() == M::kWindowName && Settled(); }));
  }
};

TEST_F(MeleeMainWindow, TheStateShowsItsCountsBarsAndChest) {
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->leaveCount->text(), "3/5");
  EXPECT_EQ(m->gradeUpExp->text(), "40/100");
  // 40 of 100 points give a fill of 0.4.
  EXPECT_FLOAT_EQ(m->thumbScore->fillAmount(), 0.4f);
  EXPECT_TRUE(On(m->matchObj));
  EXPECT_FALSE(On(m->opponentObj));
  EXPECT_TRUE(On(m->recoverObj)) << "fewer attempts than the most";
  EXPECT_FALSE(On(m->nextJoinTimeObj));
  // One row per chest state. The count shown is capped at the need: 5 battles of 3 read "3/3" with
  // a full bar, while 2 of 3 read "2/3" with two thirds. The chest needs both the count reached
  // and status 1 to be ready.
  struct Case {
    int32_t today, need, status;
    std::string text;
    float bar;
    const char* chest;
  } const cases[] = {
      {5, 3, 1, "3/3", 1.0f, M::kChestReady},
      {2, 3, 1, "2/3", 2.0f / 3.0f, M::kChestClosed},  // below the need whatever the status
      {3, 3, 2, "3/3", 1.0f, M::kChestClaimed},
      {3, 3, 0, "3/3", 1.0f, M::kChestClosed},
      {0, 0, 1, "0/0", 1.0f, M::kChestReady},  // nothing needed: a full bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " status " + std::to_string(c.status));
    // Works on a copy and hands it over through the load call, so the window is fed a whole record
    // as it would be by a reply. The fields that matter are all overwritten, so nothing carries
    // over from one case to the next.
    auto s = std::make_shared<NimblyMeleePvpInfo>(*m->currentMeleePvpInfo);
    s->todayBattleCount = c.today, s->todayNeedCount = c.need, s->rewardStatus = c.status;
    // With no next grade score there is nothing to divide by, which the last check of the loop
    // expects to show as a full bar.
    s->nextGradeScore = 0;
    m->NimblyLoadMeleePvpInfo(s);
    EXPECT_EQ(m->todayBattleCount->text(), c.text);
    EXPECT_FLOAT_EQ(m->thumbBattleCount->fillAmount(), c.bar);
    EXPECT_EQ(m->rewardIcon->spriteName(), c.chest);
    EXPECT_FLOAT_EQ(m->thumbScore->fillAmount(), 1.0f) << "a score bar without a divisor is full";
  }
}

TEST_F(MeleeMainWindow, TheResultsPaneSumsTheRecordsAndTheGradeRiseShowsBothBadges) {
  auto season = sample::MeleeContent::Season();
  // Status 3 brings up the results pane. The season is completed before the window opens, since
  // opening is when the window takes it.
  season->meleePvpInfo->status = 3;
  season->meleePvpInfo->isGradeUp = true;
  for (auto [score, power] : std::vector<std::pair<int32_t, int32_t>>{{10, 3}, {20, 4}, {2147483000, 5}}) {
    auto r = std::make_shared<NimblyMeleePVPFightRecord>();
    r->score = score;
    r->power = power;
    season->meleePvpInfo->fightRecords.push_back(r);
  }
  melee->SetSeason(season);
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(On(m->resultObj));
  EXPECT_EQ(m->getAllScore->text(), "2147483030") << "summed without overflow";
  // The powers 3, 4 and 5 add up to 12.
  EXPECT_EQ(m->getAllPower->text(), "12");
  EXPECT_EQ(m->winCount->text(), "") << "none won";
  EXPECT_TRUE(On(m->gradeUpObj));
  // The grade rise lies over the results: it goes first.
  TapMain("gradeUpObj/upgradeStretch");
  EXPECT_FALSE(On(m->gradeUpObj));
  EXPECT_TRUE(On(m->resultObj));
  TapMain("resultObj/ResultSure");
  EXPECT_FALSE(On(m->resultObj));
}

TEST_F(MeleeMainWindow, TheRankButtonAlwaysAsksAndTheRewardButtonOnlyWithoutRows) {
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  // Two rounds, because a list kept from the first visit would leave the count at 1 in the second.
  for (int i = 1; i <= 2; ++i) {
    TapMain("buttons/Rankbtn");
    ASSERT_TRUE(WaitFor("ui_win_MeleePvpRank"));
    EXPECT_EQ(melee->rankAsks(), i);
    ASSERT_NO_FATAL_FAILURE(Back());
  }
  TapMain("buttons/Reward");
  ASSERT_TRUE(WaitFor("ui_win_MeleePvpRankReward"));
  // Still 2 from the two rank visits: opening the rewards added no request of its own.
  EXPECT_EQ(melee->rankAsks(), 2) << "the season's rows were there";
  ASSERT_NO_FATAL_FAILURE(Back());
  // Without season rows the button asks, and keeps the reply as the opening record.
  m->initMeleePvpInfo->seasonRewardItems.clear();
  // Set before the tap, as it governs the reply that the tap brings about.
  melee->rankAsInit = true;
  TapMain("buttons/Reward");
  ASSERT_TRUE(WaitFor("ui_win_MeleePvpRankReward"));
  EXPECT_EQ(melee->rankAsks(), 3);
  // The rows were cleared above, so the single row can only have come from the reply.
  EXPECT_EQ(m->initMeleePvpInfo->seasonRewardItems.size(), 1u);
}

TEST_F(MeleeMainWindow, TheChestClaimsOnlyWhenReadyAfterTheHint) {
  auto season = sample::MeleeContent::Season();
  // Three battles and status 1 together make the chest ready; either one alone leaves it closed.
  season->meleePvpInfo->todayBattleCount = 3;
  season->meleePvpInfo->rewardStatus = 1;
  melee->SetSeason(season);
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  std::vector<std::string> alerts;
  SysDelegate::Action sure;
  // Stands in for the dialog: it notes title and text and keeps the confirm callback without
  // running it. That splits the claim into two steps, the hint and then the player's consent.
  SysDelegate::showAlertView = [&](const std::string& t, const std::string& c, const std::string&, SysDelegate::Action,
                                   const std::string&, SysDelegate::Action onSure, bool, bool, bool, SysDelegate::Action) {
    alerts.push_back(t + "/" + c);
    sure = std::move(onSure);
  };
  EXPECT_EQ(m->rewardIcon->spriteName(), M::kChestReady);
  TapMain("dailyReward");
  ASSERT_EQ(alerts, (std::vector<std::string>{"Hint/L(meleePVP_rewardHint)"}));
  ASSERT_TRUE(sure);
  sure();
  // The claim is answered some frames later, so the test polls the record for status 2 (claimed)
  // before it counts requests or looks at the icon.
  ASSERT_TRUE(StepUntil([&] { return m->currentMeleePvpInfo->rewardStatus == 2 && Settled(); }));
  EXPECT_EQ(melee->claims(), 1);
  EXPECT_EQ(m->rewardIcon->spriteName(), M::kChestClaimed);
  ASSERT_TRUE(StepUntil([&] { return m->receivedObj.get() != nullptr; })) << "the received items shown";
  // A claimed chest only toasts its state.
  ClearToast();
  // The handler is called directly here. The toast's key ends in the reward status, so 2 gives
  // "meleeBattleReward_2", and the claim count must stay at 1.
  m->NimblyClickTodayReward(m->TodayRewaderItem());
  EXPECT_EQ(NextToast(), "L(meleeBattleReward_2)");
  EXPECT_EQ(melee->claims(), 1);
}

TEST_F(MeleeMainWindow, AFailedOpeningGoesBack) {
  ASSERT_TRUE(Open());
  SysDelegate::Action confirm;
  // Keeps the warning's confirm callback, so the test decides when the player acknowledges the
  // failure.
  SysDelegate::showWarning = [&](const std::string&, const std::string&, const std::string&, SysDelegate::Action onSure,
                                 bool) { confirm = std::move(onSure); };
  // The reward window is the one to return to. Having it underneath, rather than the plain window,
  // lets the last check tell a step back by one window from a fall to the bottom.
  ASSERT_TRUE(ShowOverPlain("ui_win_MeleePvpRankReward"));
  // The fault goes in after the first window is up and before the main window is asked for, so
  // that it hits the main window's opening request.
  game.InjectFault("InitMeleePvp", sample::PostFault::Code(930));
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), M::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(confirm); }));
  confirm();
  // Being back is not enough: the half-opened main window must also be gone.
  EXPECT_TRUE(StepUntil([this] { return Current() == "ui_win_MeleePvpRankReward" && Settled() && !WindowObject(M::kWindowName); }))
      << Current();
}

// The fight's time running out takes the opponent's models off and keeps the scene.
TEST_F(MeleeMainWindow, ClearingTheGeneralsKeepsTheScene) {
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  plat::SceneObject* root = NimblyUI3DHelper::instance()->Root();
  ASSERT_NE(root, nullptr);
  // Three bare objects under the same parent that differ in nothing but their names, so the
  // outcome depends on the name alone.
  for (const char* n : {"scene_test", "wujiang_a", "wujiang_b"}) plat::SceneObject::Create(n)->SetParent(root, false);
  M::NimblyClearWuJiangs();
  // Destruction may take effect after the call, hence the extra frames; children still marked as
  // pending are also left out of the list below.
  Step(2);
  std::vector<std::string> left;
  for (plat::SceneObject* c : root->children())
    if (!c->destroyPending()) left.push_back(c->name());
  EXPECT_NE(std::find(left.begin(), left.end(), "scene_test"), left.end());
  EXPECT_EQ(std::find(left.begin(), left.end(), "wujiang_a"), left.end());
  EXPECT_EQ(std::find(left.begin(), left.end(), "wujiang_b"), left.end());
}

// ---- the countdowns ----

class MeleeCountdowns : public MeleeMainWindow {};

// Milliseconds are cut off, not rounded: 61999 reads as 61 s, "00:01:01". Hours do not roll over
// into days, so 100 hours stay "100:00:00", and a negative rest reads as zero.
TEST_F(MeleeCountdowns, TheTimesAreWholeHoursMinutesAndSeconds) {
  struct Case {
    int64_t ms;
    const char* text;
  } const cases[] = {{100LL * 3600 * 1000, "100:00:00"}, {61 * 1000, "00:01:01"}, {61999, "00:01:01"}, {0, "00:00:00"}, {-5, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(M::TimeText(c.ms), c.text) << c.ms;
}

TEST_F(MeleeCountdowns, TheOpeningCountdownAsksOnceWhenTheSeasonOpens) {
  auto season = sample::MeleeContent::Season();
  // The start time is the time left in milliseconds, so a positive value means the season is still
  // to open. 2500 shows as "00:00:02" because the half second is dropped.
  season->meleePvpInfo->startTime = 2500;  // not open yet
  melee->SetSeason(season);
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(On(m->nextJoinTimeObj));
  EXPECT_EQ(m->nextJoinTime->text(), "00:00:02");
  // The season the refresh answers is open.
  melee->SetSeason(sample::MeleeContent::Season());
  // The open season was put in place while the countdown was still running, so the one refresh at
  // its end finds it.
  ASSERT_TRUE(StepUntil([&] { return melee->refreshes() == 1 && Settled(); }));
  ASSERT_TRUE(StepUntil([&] { return !On(m->nextJoinTimeObj); }));
  EXPECT_TRUE(On(m->recoverObj));
  EXPECT_LE(m->currentMeleePvpInfo->startTime, 0);
  // A further while: nothing more is asked (the recovery is 600 s away).
  const double until = WindowCountdown::RealMilliseconds() + 4000;
  // Four seconds is longer than the 2.5 s the first countdown took, so a countdown that started
  // over or asked again would show up in the count.
  ASSERT_TRUE(StepUntil([&] { return WindowCountdown::RealMilliseconds() > until; }));
  EXPECT_EQ(melee->refreshes(), 1);
}

// The season's end goes on counting past 0: a rebind after the close shows the closed season.
TEST_F(MeleeCountdowns, TheSeasonsEndCountsOnPastTheClose) {
  auto season = sample::MeleeContent::Season();
  // A time left, like the start time: 1000 is one second from now.
  season->meleePvpInfo->endTime = 1000;  // closes a second after the opening
  melee->SetSeason(season);
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(On(m->nextJoinTimeObj)) << "open";
  // The countdown writes into the window's own record and does not stop at 0. The negative value
  // is what marks the season as closed; a clamp at 0 would keep this wait from ending.
  ASSERT_TRUE(StepUntil([&] { return m->currentMeleePvpInfo->endTime < 0; }));
  // Binds the same record again, without a new reply, so the closed look comes purely from the
  // counted-down time.
  m->NimblyBindValue();
  EXPECT_TRUE(On(m->nextJoinTimeObj)) << "closed";
  EXPECT_FALSE(On(m->opponentObj));
}

}  // namespace

namespace {

// ---- the match ----

class MeleeMatching : public MeleeMainWindow {};

TEST_F(MeleeMatching, TheMatchIsRefusedWithoutAttemptsOrBeforeTheOpeningAndTakesTheReply) {
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  // Each row breaks one condition and keeps the other: no attempts in an open season, then three
  // attempts with a single millisecond to go. Both end in the same toast.
  struct Refused {
    const char* what;
    int32_t leaveCount;
    int64_t startTime;
  } const refusals[] = {{"no attempt left", 0, 0}, {"not open yet", 3, 1}};
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.what);
    m->currentMeleePvpInfo->leaveCount = r.leaveCount;
    m->currentMeleePvpInfo->startTime = r.startTime;
    ClearToast();
    m->OnmatchBtnNimblyClick(nullptr);
    EXPECT_EQ(NextToast(), "L(MeleeCountNotenough)");
  }
  // Both refusals happened in the window, before any request went out.
  EXPECT_EQ(melee->joins(), 0);
  // Undoes the last refusal so that the next taps reach the server.
  m->currentMeleePvpInfo->leaveCount = 3;
  m->currentMeleePvpInfo->startTime = 0;
  // A refused join still takes the state's status and fight time.
  melee->joinStatus = 5;
  ClearToast();
  TapMain("matchObj/matchBtn");
  EXPECT_EQ(NextToast(), "L(MeleePVPJoinStatus_5)");
  // Status and fight time come from the refused reply, yet no opponent is set.
  EXPECT_EQ(m->currentMeleePvpInfo->status, 1);
  EXPECT_EQ(m->currentMeleePvpInfo->leaveFightTime, 5000);
  EXPECT_EQ(m->opponent, nullptr);
  // A match shows the opponent pane and counts its fight time down.
  melee->joinStatus = 2;
  TapMain("matchObj/matchBtn");
  ASSERT_TRUE(StepUntil([&] { return m->opponent != nullptr && Settled(); }));
  // The refused join counts as well, so the match is the second request.
  EXPECT_EQ(melee->joins(), 2);
  EXPECT_EQ(m->opponent->zone, "S2");
  EXPECT_EQ(m->currentMeleePvpInfo->status, 2);
  EXPECT_TRUE(On(m->opponentObj));
  EXPECT_FALSE(On(m->matchObj));
  EXPECT_EQ(m->leaveTime->text(), "00:05:00");
}

}  // namespace

namespace {

// ---- the change of opponent and the fight start ----

// A matched season: an opponent, a team of two, one refresh of three used at 100 silver.
std::shared_ptr<NimblyInitMeleePvpInfo> Matched() {
  auto season = sample::MeleeContent::Season();
  // A reference into the season's own record, so the edits below land in the object that is
  // returned.
  auto& s = *season->meleePvpInfo;
  // Status 2 is the matched state, in which the opponent pane is shown in place of the match
  // button.
  s.status = 2;
  s.leaveFightTime = 300000;
  s.oppPlayerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
  s.oppPlayerInfo->zone = "S2";
  s.oppPlayerInfo->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  // The ID, name and head texture set here turn up again as the launcher's second, third and
  // fourth parameters in the fight test.
  s.oppPlayerInfo->playerBaseInfo->playerID = "opp-7";
  s.oppPlayerInfo->playerBaseInfo->playerName = "Rival";
  s.oppPlayerInfo->playerBaseInfo->headTexture = "zhaoyun";
  s.formation = std::make_shared<NimblyFormation>();
  s.formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};
  // One of three used leaves 3 - 1 = 2, which the price dialog shows as "left 2 of 3".
  s.refreshCount = 1;
  s.CanRefreshCount = 3;
  s.refreshMoney = 100;
  return season;
}

class MeleeFightStart : public MeleeMainWindow {
 protected:
  // Adds its template after the parent's set-up, so the templates added there are available too.
  void SetUp() override {
    MeleeMainWindow::SetUp();
    formats["meleePVP_RefreshSilver"] = "left {0} of {1}";
  }
  // The price dialog recorded (after the start-up, which sets the dialogs' delegates).
  void RecordBuyDialogs() {
    // Joins the dialog's texts, price and icon into one string, so one comparison checks them all
    // in the order title, text, cost, cancel, sure, icon. The confirm callback is kept and not
    // run.
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string& cancel, SysDelegate::Action, const std::string& sure,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + cancel + "/" + sure + "/" + icon);
      buySure = std::move(onSure);
    };
  }
  // Writes to the player record that the holder shares, so the new amount counts from the next
  // purchase check on.
  static void SetSilver(int64_t silver) { arena_detail::Holder()->playerInfo->silver = silver; }
  static bool Sent(const std::vector<std::string>& commands, const std::string& name) {
    return std::find(commands.begin(), commands.end(), name) != commands.end();
  }

  // Grows over the whole test, which is why the second dialog is checked by a size of 2.
  std::vector<std::string> buyDialogs;
  // Holds the latest dialog's callback; each new dialog replaces it.
  SysDelegate::Action buySure;
};

TEST_F(MeleeFightStart, TheOpponentRefreshIsRefusedOrBoughtAndAsksBothCommandsInOrder) {
  melee->SetSeason(Matched());
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  RecordBuyDialogs();
  ASSERT_TRUE(On(m->opponentObj));
  // Every refresh used: refused before any dialog.
  m->currentMeleePvpInfo->refreshCount = 3;
  ClearToast();
  TapMain("opponentObj/changeFormation");
  EXPECT_EQ(NextToast(), "L(meleePVP_RefreshNoCount)");
  EXPECT_TRUE(buyDialogs.empty());
  // One of three used: the dialog tells what is left; too little silver is refused after "sure".
  m->currentMeleePvpInfo->refreshCount = 1;
  // One silver short of the price of 100. The dialog still appears, as the amount is checked only
  // on confirming.
  SetSilver(99);
  TapMain("opponentObj/changeFormation");
  ASSERT_EQ(buyDialogs, (std::vector<std::string>{"L(Hint)/left 2 of 3/100/L(cancel)/L(sure)/ui_main_yinbi"}));
  ASSERT_TRUE(buySure);
  ClearToast();
  buySure();
  EXPECT_EQ(NextToast(), "L(meleePVP_RefreshNotEnoughsilver)");
  // Gives a wrongly sent command a few frames to arrive before the list is found empty.
  Step(8);
  EXPECT_TRUE(melee->commands().empty()) << "nothing sent";
  // Enough silver: the new opponent, then the state that holds it.
  SetSilver(100);
  // Keeps the pointer itself, to compare identity after the payment and not just contents.
  const std::shared_ptr<NimblyPlayerInfo> record = arena_detail::Holder()->playerInfo;
  TapMain("opponentObj/changeFormation");
  ASSERT_EQ(buyDialogs.size(), 2u);
  buySure();
  std::vector<std::string> errors;
  // Collects warnings so that an unexpected error is reported by its text. It is in place before
  // the next frames are stepped.
  SysDelegate::showWarning = [&](const std::string&, const std::string& c, const std::string&, SysDelegate::Action, bool) {
    errors.push_back(c);
  };
  ASSERT_TRUE(StepUntil([&] { return melee->commands().size() == 2 && Settled(); }));
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The header's trailing blank does not survive the server's parser.
  EXPECT_EQ(melee->commands(), (std::vector<std::string>{"RefreshMeleePVPOPP", "RefreshMeleePVP"}));
  EXPECT_EQ(std::string(melee_cmd::kRefreshOpp), "RefreshMeleePVPOPP ");
  ASSERT_NE(m->opponent, nullptr);
  EXPECT_EQ(m->opponent->zone, "S3");
  // Up from 1, so the count after the purchase has reached the window's record.
  EXPECT_EQ(m->currentMeleePvpInfo->refreshCount, 2);
  EXPECT_EQ(arena_detail::Holder()->playerInfo->silver, 1234567) << "the player after paying taken";
  EXPECT_EQ(arena_detail::Holder()->playerInfo, record) << "copied into the cached record, never swapped";
  // A refused refresh only tells its status (the shown opponent stays).
  melee->refreshOppStatus = 4;
  ClearToast();
  m->ChangeFormation(false);
  // From 2 to 4: a refused refresh is followed by a second command just as a granted one is.
  ASSERT_TRUE(StepUntil([&] { return melee->commands().size() == 4 && Settled(); }));
  EXPECT_EQ(NextToast(), "L(meleePVPRefreshStatus_4)");
  EXPECT_EQ(m->opponent->zone, "S3");
}

TEST_F(MeleeFightStart, TheFightOpensTheFormationAndTheStartRepliesAct) {
  melee->SetSeason(Matched());
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  // Without an opponent the button does nothing.
  auto shown = m->opponent;
  m->opponent = nullptr;
  m->OnfightNimblyClick(nullptr);
  Step(8);
  EXPECT_EQ(Current(), M::kWindowName);
  m->opponent = shown;
  TapMain("opponentObj/fight");
  ASSERT_TRUE(WaitFor(M::kFormationWindow));
  // The formation's result is two inner arrays, generals first and skills second. The generals
  // stand in the reverse of the order in Matched(), so the request below proves that it follows
  // this choice and not the stored formation.
  const plat::ValueArray fight{plat::Value(plat::ValueArray{plat::Value(std::string("wujiang_sample_1")),
                                                            plat::Value(std::string("wujiang_sample_0"))}),
                               plat::Value(plat::ValueArray{plat::Value(std::string("ws1"))})};
  // Any status but 0 and 7 only tells it; the formation window stays.
  melee->startStatus = 3;
  ClearToast();
  m->NimblyOnFormationFight(fight);
  ASSERT_TRUE(StepUntil([&] { return melee->starts().size() == 1 && Settled(); }));
  EXPECT_EQ(NextToast(), "L(meleeBattleStatus_3)");
  EXPECT_EQ(Current(), M::kFormationWindow);
  // Kept for the end of the test, where the launcher's request must carry the same generals.
  const auto req = melee->starts().back();
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"wujiang_sample_1", "wujiang_sample_0"}));
  EXPECT_EQ(req->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  EXPECT_EQ(req->bossID, arena_detail::MainBossID().value_or(""));
  // 7: back to the main window, which refreshes its state.
  melee->startStatus = 7;
  ClearToast();
  m->NimblyOnFormationFight(fight);
  // Waits for the refresh as well as the window, since the return alone would not show that the
  // state was asked for again.
  ASSERT_TRUE(StepUntil([&] { return melee->refreshes() == 1 && Current() == M::kWindowName && Settled(); }));
  EXPECT_EQ(NextToast(), "L(meleeBattleStatus_7)");
  // 0: behind the loading screen back one window, and the main window's place goes to the launcher.
  plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
  // Swaps the registered type for one that records its opening parameters, so the launch can be
  // examined without running a battle. The old entry is removed first, and all this has to happen
  // before the status 0 reply opens the launcher.
  plat::TypeRegistry::Instance().Register<ParsWindow>("BattleTempNimblyUIManager");
  melee->startStatus = 0;
  TapMain("opponentObj/fight");
  ASSERT_TRUE(WaitFor(M::kFormationWindow));
  // Fetched again after the windows have changed, so the call goes to the main window that exists
  // now.
  m = Window<M>();
  ASSERT_NE(m, nullptr);
  m->NimblyOnFormationFight(fight);
  ASSERT_TRUE(WaitFor(M::kLauncherWindow));
  const plat::ValueArray& p = ParsWindow::opened[M::kLauncherWindow];
  // The launcher reads its parameters by position: level, opponent's ID, name, head texture, then
  // the start request.
  ASSERT_EQ(p.size(), 5u);
  EXPECT_TRUE(p[0].As<LevelInfo>());
  EXPECT_EQ(p[1].AsText(), "opp-7");
  EXPECT_EQ(p[2].AsText(), "Rival");
  EXPECT_EQ(p[3].AsText(), "zhaoyun");
  ASSERT_TRUE(p[4].As<NimblyMeleeStartBattleReq>());
  EXPECT_EQ(p[4].As<NimblyMeleeStartBattleReq>()->wuJiangs, req->wuJiangs);
  EXPECT_EQ(WindowObject(M::kFormationWindow), nullptr);
  EXPECT_EQ(WindowObject(M::kWindowName), nullptr) << "the main window's place is the launcher's";
}

}  // namespace

namespace {

// ---- the opponent's generals in the scene ----

class MeleeOpponentScene : public MeleeMainWindow {};

TEST_F(MeleeOpponentScene, TheGeneralsStandByTheLayoutOfTheirCount) {
  M* m = OpenMain();
  ASSERT_NE(m, nullptr);
  struct Stand {
    float x, z, facing;
  };
  // A lone general does not take the middle stand of three: it stands at z 27.5, the middle one at
  // 27. The row of three comes first, so the second case also shows that surplus models go.
  struct Case {
    size_t count;
    std::vector<Stand> stands;
  } const cases[] = {
      {3, {{-2.5f, 27.5f, 170}, {0, 27, 180}, {2.5f, 27.5f, 170}}},  // the outer two face alike
      {1, {{0, 27.5f, 180}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " generals");
    auto opp = std::make_shared<NimblyMeleePVPPlayerInfo>();
    opp->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
    for (size_t i = 0; i < c.count; ++i) {
      auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
      static const char* const kNames[] = {"guanyu", "zhangfei", "liubei"};
      g->wuJiangName = kNames[i % 3];
      opp->playerBaseInfo->wuJiangs.push_back(g);
    }
    m->currentMeleePvpInfo->status = 2;
    m->opponent = opp;
    m->NimblyShowOpponents(opp);
    // Waits for the exact number and for no model still loading, so neither leftovers of the
    // previous case nor a half-filled list are measured.
    ASSERT_TRUE(StepUntil([&] { return m->showWuJiangs.size() == c.stands.size() && m->loadingModelName.empty(); }));
    for (size_t i = 0; i < c.stands.size(); ++i) {
      plat::SceneObject* model = m->showWuJiangs[i].get();
      ASSERT_NE(model, nullptr);
      const plat::Vec3 p = model->localPosition();
      const Stand& s = c.stands[i];
      EXPECT_NEAR(p.x, s.x, 1e-4) << i;
      EXPECT_NEAR(p.y, 2.75f, 1e-4) << i;
      EXPECT_NEAR(p.z, s.z, 1e-4) << i;
      EXPECT_NEAR(model->localEulerAngles().y, s.facing, 1e-2) << i;
    }
  }
  // A count of 0 has no stands, and with three the valid indexes are 0 to 2, so 3 is already past
  // the end.
  EXPECT_EQ(M::Slot(0, 0), nullptr);
  EXPECT_EQ(M::Slot(3, 3), nullptr);
}

}  // namespace
