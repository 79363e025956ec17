// The melee arena's automatic fights on the main window against the sample server's season. The
// three script windows and the battle launcher are stand-ins that keep their parameters (the
// set-up window's sample script is the script suite's); the test does what the set-up window does
// by contract (the series set, the window closed, the start action run) and what the search
// window's stop does (its action with an empty text). Event 149 is counted as it is broadcast, and
// the fight's start is timed on settled frames.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MeleeFixture.h"
#include "HostingSteps.h"
#include "core/BoxedAction.h"
#include "core/BoxedTextAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Arena.h"
#include "records/SessionCore.h"

namespace {

using M = MeleePvpNimblyUIManager;
constexpr double kFrame = 0.23;  // frame length: a second's wait never ends exactly on a frame
constexpr const char* kScriptWindows[] = {"MeleePvpHostingFightNimblyUIManager", "MatchingOppNimblyUIManager",
                                          "HostingFightSummaryNimblyUIManager"};
constexpr const char* kLauncherClass = "BattleTempNimblyUIManager";

// A matched season: own strength 1000, a team of two, one refresh of three used at 100 silver, and
// an opponent of two generals whose fights sum to `oppFight`.
std::shared_ptr<NimblyInitMeleePvpInfo> Matched(int32_t oppFight) {
  auto season = sample::MeleeContent::Season();
  auto& s = *season->meleePvpInfo;
  s.status = 2;
  s.leaveFightTime = 300000;
  s.myFight = 1000;
  s.rank = 12;
  s.formation = std::make_shared<NimblyFormation>();
  s.formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};
  s.formation->wiseSkillIds = {"ws1"};
  s.refreshCount = 1;
  s.CanRefreshCount = 3;
  s.refreshMoney = 100;
  s.oppPlayerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
  s.oppPlayerInfo->zone = "S2";
  auto base = std::make_shared<NimblyPlayerBaseInfo>();
  base->playerID = "opp-7";
  base->fight = 1;  // the member is not the strength
  for (int32_t part : {oppFight - oppFight / 2, oppFight / 2}) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = base->wuJiangs.empty() ? "wujiang_sample_2" : "wujiang_sample_3";
    g->fight = part;
    base->wuJiangs.push_back(g);
  }
  s.oppPlayerInfo->playerBaseInfo = base;
  season->sliverCostList = {100, 200};
  return season;
}

class MeleeHosting : public MeleeTest {
 protected:
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_HostShowCountdown, MsgAction::Named(this, "countdown", nullptr));
    for (const char* c : StandIns()) plat::TypeRegistry::Instance().Unregister(c);
    MeleeTest::TearDown();
  }
  // Boots (once: the stand-ins after the start-up's classes, the warnings recorded, event 149
  // counted with its time) and opens the main window with the season over the plain one.
  M* OpenMain(std::shared_ptr<NimblyInitMeleePvpInfo> season) {
    if (!Holder()) {
      if (!Open()) return nullptr;
      for (const char* c : StandIns()) {
        plat::TypeRegistry::Instance().Unregister(c);
        plat::TypeRegistry::Instance().Register<ScriptWindowStandIn>(c);
      }
      auto real = SysDelegate::showWarning.function();
      SysDelegate::showWarning = [this, real](const std::string& t, const std::string& c, const std::string& sure,
                                              SysDelegate::Action onSure, bool fx) {
        warnings.push_back(c);
        if (real) real(t, c, sure, std::move(onSure), fx);
      };
      MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                       MsgAction::Named(this, "countdown", [this](const plat::Value& v) {
                                         if (!v.IsArray() || v.AsArray().size() != 1) return;
                                         countdown.push_back(v.AsArray()[0].AsInt32());
                                         countdownAt.push_back(Now());
                                       }));
      plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
      NimblySysInfo& sys = *Holder()->sysInfo;
      sys.searchFightLimit = 1.2f;
      sys.searchOppWaitTime = 0.5f;
      sys.hostingFightLimitLevel = 0;
      Holder()->playerInfo->silver = 1000;
    }
    melee->SetSeason(std::move(season));
    if (!ShowOverPlain(M::kWindowName)) return nullptr;
    M* m = Window<M>();
    return m && StepUntil([m, this] { return m->bottomView.get() != nullptr && Settled(); }) ? m : nullptr;
  }
  // The classes stood in for: the script windows and the battle launcher.
  virtual std::vector<const char*> StandIns() const {
    std::vector<const char*> all(std::begin(kScriptWindows), std::end(kScriptWindows));
    all.push_back(kLauncherClass);
    return all;
  }
  static double Now() { return plat::Engine::Current().clock().realtimeD(); }
  static std::string MPath(const std::string& rel) { return std::string("root/") + M::kWindowName + "/" + rel; }
  struct Series {
    int32_t fights = 2, refreshes = 0;
    bool oppCondition = true;
  };
  // The series begun as the set-up window does, and its start action run. From the automatic-fight
  // button when the opponent pane shows it, else from the window's operation.
  void StartSeries(M* m, const Series& s) {
    ParsWindow::opened.erase(M::kHostingSetupWindow);
    if (m->currentMeleePvpInfo->status == 2) {
      Step(4);
      ASSERT_TRUE(ui->Click(MPath("opponentObj/HostingFightBtn")));
    } else {
      m->OnHostingFightBtnNimblyClick(nullptr);
    }
    ASSERT_TRUE(WaitFor(M::kHostingSetupWindow));
    setupPars = ParsWindow::opened[M::kHostingSetupWindow];
    ASSERT_EQ(setupPars.size(), 5u);
    auto start = BoxedAction::From(setupPars[0]);
    ASSERT_TRUE(start);
    BeginHostingSeries(*Holder(), s.fights, s.refreshes, s.oppCondition, true);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(M::kWindowName));
    countdown.clear();
    countdownAt.clear();
    warnings.clear();
    start();
  }
  // The search window's stop as its script calls it.
  void StopFromSearch() { ::StopFromSearch(M::kMatchingWindow); }
  // A series stopped before any fight: back on the main window, cleared, no summary, nothing started.
  void ExpectClearedBeforeAnyFight(int32_t fights) {
    ASSERT_TRUE(StepUntil([&] { return Current() == M::kWindowName && Settled() && !Holder()->InHostingFight; }));
    NimblyHttpWrapper& h = *Holder();
    EXPECT_FALSE(h.StopHostingFight);
    EXPECT_EQ(h.HostingFightCount, fights);
    EXPECT_FALSE(WindowObject(M::kHostingSummaryWindow));
    EXPECT_TRUE(melee->starts().empty());
    M* m = Window<M>();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->inRefresh);
    EXPECT_FALSE(m->stopHostingFightObj.get() && m->stopHostingFightObj.get()->activeSelf());
  }

  plat::ValueArray setupPars;
  std::vector<int32_t> countdown;
  std::vector<double> countdownAt;
  std::vector<std::string> warnings;
};

// A series resumed by the opening with no fight left after two: the stop pane hides again and the
// summary opens with the current rank and score (its closing ends the series).
TEST_F(MeleeHosting, AResumeWithNoFightLeftOpensTheSummary) {
  ASSERT_TRUE(OpenMain(Matched(0)));
  NimblyHttpWrapper& h = *Holder();
  h.InHostingFight = true;
  h.StopHostingFight = false;
  h.HostingFightCount = 0;
  h.HostingHadFightCount = 2;
  ParsWindow::opened.erase(M::kHostingSummaryWindow);
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(kPlain));
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), M::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(M::kHostingSummaryWindow));
  const plat::ValueArray& summary = ParsWindow::opened[M::kHostingSummaryWindow];
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0].AsInt32(), 12);
  EXPECT_EQ(summary[1].AsInt32(), 40);
  M* m = Window<M>();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->stopHostingFightObj.get() && m->stopHostingFightObj.get()->activeSelf());
  EXPECT_EQ(melee->joins(), 0);
  EXPECT_TRUE(h.InHostingFight) << "the summary's closing ends the series";
  h.ClearHostingFight();
}

// The set-up window's parameters, then the stop from the search window before any fight: back to
// the main window, the series cleared without a summary.
TEST_F(MeleeHosting, AStopBeforeAnyFightClearsTheSeriesWithoutASummary) {
  M* m = OpenMain(Matched(0));
  ASSERT_TRUE(m);
  ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2}));
  EXPECT_EQ(setupPars[1].AsInt32(), 4) << "attempts left + 1";
  EXPECT_EQ(setupPars[2].AsInt32(), 1);
  EXPECT_EQ(setupPars[3].AsInt32(), 3);
  ASSERT_TRUE(setupPars[4].IsArray());
  ASSERT_EQ(setupPars[4].AsArray().size(), 2u);
  EXPECT_EQ(setupPars[4].AsArray()[1].AsInt32(), 200);
  ASSERT_TRUE(StepUntil([&] { return Current() == M::kMatchingWindow && Settled(); }));
  EXPECT_TRUE(m->inRefresh);
  ASSERT_NO_FATAL_FAILURE(StopFromSearch());
  ASSERT_NO_FATAL_FAILURE(ExpectClearedBeforeAnyFight(2));
}

// The strength test: searchFightLimit 1.2 times myFight 1000 against the opponent's generals' sum,
// in single precision. A too strong opponent is changed while the series' budget and the season
// both allow, else the series stops with "hostingFight_noOppTips"; any other opponent is counted
// down to.
TEST_F(MeleeHosting, TheOpponentsStrengthDecidesBetweenFightRefreshAndStop) {
  struct Case {
    const char* what;
    int32_t oppFight;
    bool oppCondition;
    int32_t budget;
    int32_t seasonUsed;  // of three
    bool fights;
    int refreshes;
    int32_t budgetLeft;
  } const cases[] = {
      {"1200 is not too strong", 1200, true, 0, 1, true, 0, 0},
      {"1201 without a budget stops, though the season has refreshes left", 1201, true, 0, 1, false, 0, 0},
      {"the condition off fights any opponent", 1201, false, 0, 1, true, 0, 0},
      {"1201 with a budget of one is changed and the new opponent fought", 1201, true, 1, 1, true, 1, 0},
      {"1201 with a budget but every refresh of the season used stops", 1201, true, 1, 3, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto season = Matched(c.oppFight);
    season->meleePvpInfo->refreshCount = c.seasonUsed;
    M* m = OpenMain(std::move(season));
    ASSERT_TRUE(m);
    const size_t sentBefore = melee->commands().size();
    ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2, .refreshes = c.budget, .oppCondition = c.oppCondition}));
    ASSERT_TRUE(StepUntil([&] { return !countdown.empty() || !warnings.empty(); }));
    Step(2);
    const std::vector<std::string> sent = melee->commands();
    int refreshed = 0;
    for (size_t i = sentBefore; i < sent.size(); ++i) refreshed += sent[i] == "RefreshMeleePVPOPP" ? 1 : 0;
    EXPECT_EQ(refreshed, c.refreshes);
    EXPECT_EQ(Holder()->HostingRefreshCount, c.budgetLeft);
    if (c.fights) {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
      EXPECT_EQ(countdown.front(), 3);
      EXPECT_EQ(Current(), M::kMatchingWindow);
      ASSERT_NO_FATAL_FAILURE(StopFromSearch());
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(hostingFight_noOppTips)"});
      EXPECT_TRUE(countdown.empty());
      ClickAlert(true);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectClearedBeforeAnyFight(2));
  }
}

TEST(MeleeHostingStrength, TheFactorIsAppliedInSinglePrecision) {
  struct Case {
    float limit;
    int64_t mine, opp;
    bool tooStrong;
  } const cases[] = {{1.2f, 1000, 1201, true}, {1.2f, 1000, 1200, false}, {1.2f, 0, 0, false}, {1.2f, 0, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(arena_detail::OppTooStrong(c.limit, c.mine, c.opp), c.tooStrong) << c.mine << " vs " << c.opp;
}

// Event 149 four times with 3, 2, 1, 0 a second apart and the fight a second after the 0 with the
// melee team; the launcher's showing counts the fight.
TEST_F(MeleeHosting, TheCountdownRunsASecondAStepAndTheFightFollowsTheZero) {
  M* m = OpenMain(Matched(0));
  ASSERT_TRUE(m);
  ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2}));
  // Settled frames: the start command has its reply before the next frame, so the frame that sent
  // it is the one observed.
  double startAt = -1;
  for (int i = 0; i < 2000 && startAt < 0; ++i) {
    Settle();
    if (!melee->starts().empty()) startAt = Now();
    else engine->driver().Step();
  }
  ASSERT_GE(startAt, 0) << "no fight started";
  EXPECT_EQ(countdown, (std::vector<int32_t>{3, 2, 1, 0}));
  ASSERT_EQ(countdownAt.size(), 4u);
  std::vector<double> at = countdownAt;
  at.push_back(startAt);
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], 1.0 - 1e-6) << i;
    EXPECT_LE(at[i] - at[i - 1], 1.0 + kFrame + 1e-6) << i;
  }
  const auto req = melee->starts().front();
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"wujiang_sample_0", "wujiang_sample_1"}));
  EXPECT_EQ(req->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  ASSERT_TRUE(WaitFor(M::kLauncherWindow));
  EXPECT_FALSE(WindowObject(M::kMatchingWindow)) << "the search window closed on the way";
  NimblyHttpWrapper& h = *Holder();
  EXPECT_EQ(h.HostingHadFightCount, 1);
  EXPECT_EQ(h.HostingFightCount, 1);
  EXPECT_EQ(countdown.size(), 4u);
  h.ClearHostingFight();
}

// A stop asked while the countdown runs (its return to the main window still under way) starts no
// fight after the 0.
TEST_F(MeleeHosting, AStopAskedDuringTheCountdownStartsNoFight) {
  M* m = OpenMain(Matched(0));
  ASSERT_TRUE(m);
  ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2}));
  ASSERT_TRUE(StepUntil([&] { return countdown.size() == 4; }));
  Holder()->StopHostingFight = true;
  const double zeroAt = countdownAt.back();
  ASSERT_TRUE(StepUntil([&] { return Now() > zeroAt + 3; }));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(melee->starts().empty());
  EXPECT_EQ(Current(), M::kMatchingWindow);
  Holder()->ClearHostingFight();
}

// A series of two: each return from the launcher makes the main window anew, whose opening resumes
// the series; after the second fight the resume opens the summary.
TEST_F(MeleeHosting, EachOpeningResumesTheSeriesUntilItsSummary) {
  M* m = OpenMain(Matched(0));
  ASSERT_TRUE(m);
  ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2}));
  NimblyHttpWrapper& h = *Holder();
  for (int32_t fight = 1; fight <= 2; ++fight) {
    SCOPED_TRACE(fight);
    ASSERT_TRUE(StepUntil([&] { return Current() == M::kLauncherWindow && Settled(); }, 60 * 60));
    EXPECT_EQ(melee->starts().size(), static_cast<size_t>(fight));
    EXPECT_EQ(h.HostingHadFightCount, fight);
    EXPECT_EQ(h.HostingFightCount, 2 - fight);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  }
  ASSERT_TRUE(StepUntil([&] { return Current() == M::kHostingSummaryWindow && Settled(); }, 60 * 60));
  EXPECT_EQ(countdown, (std::vector<int32_t>{3, 2, 1, 0, 3, 2, 1, 0}));
  const plat::ValueArray& summary = ParsWindow::opened[M::kHostingSummaryWindow];
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0].AsInt32(), 12);
  EXPECT_EQ(summary[1].AsInt32(), 40);
  EXPECT_EQ(melee->starts().size(), 2u);
  EXPECT_TRUE(h.InHostingFight) << "the summary's closing ends the series";
  h.ClearHostingFight();
}

// Refusals during a step go to the stop dialog with their own text instead of the floating hint;
// its "sure" ends the series (before any fight, without a summary).
TEST_F(MeleeHosting, ARefusalDuringAStepGoesToTheStopDialog) {
  struct Case {
    const char* what;
    int32_t leaveCount;
    int32_t joinStatus;
    int64_t silver;
    const char* text;
  } const cases[] = {
      {"no attempt left", 0, 2, 1000, "L(MeleeCountNotenough)"},
      {"a refused join", 3, 5, 1000, "L(MeleePVPJoinStatus_5)"},
      {"too little silver for a refresh", 3, 2, 99, "L(meleePVP_RefreshNotEnoughsilver)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Unmatched for the join's refusals; matched with a too strong opponent for the refresh's.
    const bool matched = c.silver < 100;
    auto season = Matched(matched ? 5000 : 0);
    if (!matched) season->meleePvpInfo->status = 0;
    season->meleePvpInfo->leaveCount = c.leaveCount;
    M* m = OpenMain(std::move(season));
    ASSERT_TRUE(m);
    melee->joinStatus = c.joinStatus;
    Holder()->playerInfo->silver = c.silver;
    ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2, .refreshes = 1}));
    ClearToast();
    ASSERT_TRUE(StepUntil([&] { return !warnings.empty() && Settled(); }));
    EXPECT_EQ(warnings, std::vector<std::string>{c.text});
    EXPECT_EQ(Toast(), "") << "no floating hint";
    ClickAlert(true);
    ASSERT_NO_FATAL_FAILURE(ExpectClearedBeforeAnyFight(2));
    melee->joinStatus = 2;
    Holder()->playerInfo->silver = 1000;
  }
}

// A request of the loop that fails: the request path's error first, then "hostingFight_stopTips2",
// whose "sure" ends the series; outside a series the error is all.
TEST_F(MeleeHosting, AFailedRequestShowsItsErrorThenTheStopTip) {
  auto season = Matched(0);
  season->meleePvpInfo->status = 0;
  M* m = OpenMain(std::move(season));
  ASSERT_TRUE(m);
  game.Replace("MeleePVPJoin", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(935); });
  m->OnmatchBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty() && Settled(); }));
  ClickAlert(true);
  Step(8);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(warnings.size(), 1u) << warnings.back();
  ASSERT_NO_FATAL_FAILURE(StartSeries(m, {.fights = 2}));
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty() && Settled(); }));
  EXPECT_NE(warnings.front(), "L(hostingFight_stopTips2)");
  EXPECT_TRUE(Holder()->InHostingFight) << "the error alone stops nothing";
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return warnings.size() == 2 && Settled(); }));
  EXPECT_EQ(warnings.back(), "L(hostingFight_stopTips2)");
  ClickAlert(true);
  ASSERT_NO_FATAL_FAILURE(ExpectClearedBeforeAnyFight(2));
}

// The set-up window's sample script on the real script view: it shows what it was given, begins the
// series from its fields and condition buttons and runs the start action; the search window's
// script then stops the series from its button.
class MeleeHostingScript : public MeleeHosting {
 protected:
  std::vector<const char*> StandIns() const override { return {kLauncherClass}; }
  static std::string In(const char* window, const std::string& rel) { return std::string("root/") + window + "/" + rel; }
};

TEST_F(MeleeHostingScript, TheSetupScriptBeginsTheSeriesAsChosen) {
  M* m = OpenMain(Matched(0));
  ASSERT_TRUE(m);
  Step(4);
  ASSERT_TRUE(ui->Click(MPath("opponentObj/HostingFightBtn")));
  ASSERT_TRUE(WaitFor(M::kHostingSetupWindow));
  plat::SceneObject* setup = WindowObject(M::kHostingSetupWindow);
  UIManager* view = setup ? setup->GetComponent<UIManager>() : nullptr;
  ASSERT_TRUE(view && view->hasLuaScript) << "the sample script drives it";
  EXPECT_EQ(ui->LabelText(In(M::kHostingSetupWindow, "leaveCount")), "4");
  EXPECT_EQ(ui->LabelText(In(M::kHostingSetupWindow, "refreshes")), "1/3");
  EXPECT_EQ(ui->LabelText(In(M::kHostingSetupWindow, "costs")), "100 200");
  EXPECT_EQ(ui->LabelText(In(M::kHostingSetupWindow, "fightCount")), "4");
  plat::SceneObject* field = ui->Find(In(M::kHostingSetupWindow, "fightCount"));
  ASSERT_TRUE(field && field->GetComponent<plat::ui::Label>());
  field->GetComponent<plat::ui::Label>()->SetText("1");
  Step(4);
  ASSERT_TRUE(ui->Click(In(M::kHostingSetupWindow, "OppCondition")));
  Step(4);
  ui->Click(In(M::kHostingSetupWindow, "StartBtn"));  // the button closes its window
  ASSERT_TRUE(StepUntil([&] { return Current() == M::kMatchingWindow && Settled(); }));
  NimblyHttpWrapper& h = *Holder();
  EXPECT_TRUE(h.InHostingFight);
  EXPECT_EQ(h.HostingFightCount, 1);
  EXPECT_EQ(h.HostingRefreshCount, 0);
  EXPECT_FALSE(h.OppConditionSelected);
  EXPECT_TRUE(h.FightConditionSelected);
  Step(4);
  ui->Click(In(M::kMatchingWindow, "StopBtn"));  // the button closes its window
  ASSERT_NO_FATAL_FAILURE(ExpectClearedBeforeAnyFight(1));
}

}  // namespace
