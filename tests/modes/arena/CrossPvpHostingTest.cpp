// The cross-server arena's automatic fights, on the real launcher, battle windows and arena
// battle-end window against the sample arena's relay referee. The three script windows are
// stand-ins here that keep their parameters (their sample scripts set aside; those are the script
// suite's); the test does what the scripts do by contract (the set-up window sets the series and
// calls the start action, the search window's stop calls its action with an empty text). Event 149
// is counted as it is broadcast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CrossPvpMatchFixture.h"
#include "HostingSteps.h"
#include "core/BoxedAction.h"
#include "core/BoxedTextAction.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Generals.h"

namespace {

using O = CrossPvpOppNimblyUIManager;
constexpr const char* kBattleWindow = BattleTempNimblyUIManager::kPvpBattleWindow;
constexpr const char* kScriptClasses[] = {"CrossPvpHostingFightNimblyUIManager", "MatchingOppNimblyUIManager",
                                          "HostingFightSummaryNimblyUIManager"};

class CrossPvpHosting : public CrossPvpMatchTest {
 protected:
  void SetUp() override {
    CrossPvpMatchTest::SetUp();
    for (const char* c : kScriptClasses) plat::TypeRegistry::Instance().Register<ScriptWindowStandIn>(c);
  }
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_HostShowCountdown, MsgAction::Named(this, "countdown", nullptr));
    for (const char* c : kScriptClasses) plat::TypeRegistry::Instance().Unregister(c);
    CrossPvpMatchTest::TearDown();
  }
  bool OpenHosting() {
    if (!OpenForSeries()) return false;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                     MsgAction::Named(this, "countdown", [this](const plat::Value& v) {
                                       if (v.IsArray() && v.AsArray().size() == 1) countdown.push_back(v.AsArray()[0].AsInt32());
                                     }));
    return true;
  }
  struct Series {
    int32_t fights = 3, refreshes = 0;
    bool oppCondition = true, fightCondition = false;
  };
  // The set-up window as its script does: the series set, the window closed, the start action run.
  void StartSeries(const Series& s) {
    TapArena("bottom/HostingFightBtn");
    ASSERT_TRUE(WaitFor(W::kHostingSetupWindow));
    const plat::ValueArray pars = ParsWindow::opened[W::kHostingSetupWindow];
    ASSERT_EQ(pars.size(), 5u);
    setupPars = pars;
    auto start = BoxedAction::From(pars[0]);
    ASSERT_TRUE(start);
    BeginHostingSeries(*Holder(), s.fights, s.refreshes, s.oppCondition, s.fightCondition);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
    start();
  }
  // The search window's stop, as its script calls it.
  void StopFromSearch() { ::StopFromSearch(O::kMatchingWindow); }
  // The strongest own formation as the opponent window judges it, read from an opening outside a
  // series.
  int64_t OwnStrength() {
    TapArena("bottom/Fight");
    if (!WaitFor(O::kWindowName) || !Opp()) return -1;
    Opp()->CalculateFight();
    const int64_t mine = Opp()->myMaxFight;
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    if (!WaitFor(W::kWindowName)) return -1;
    Arena()->selectOppResp = nullptr;
    Step(4);  // past the fight button's half-second guard (frames of 0.23 s)
    return mine;
  }

  plat::ValueArray setupPars;
  std::vector<int32_t> countdown;
};

// The strength test in single precision: 1.2 x 10,000 is 12,000, not above it.
TEST(CrossPvpHostingStrength, TheFactorIsAppliedInSinglePrecision) {
  struct Case {
    float limit;
    int64_t mine, opp;
    bool tooStrong;
  } cases[] = {{1.2f, 10000, 12500, true}, {1.2f, 10000, 12000, false}, {1.2f, 10000, 12001, true},
               {1.0f, 0, 0, false},        {1.2f, 0, 1, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(O::OppTooStrong(c.limit, c.mine, c.opp), c.tooStrong) << c.limit << " x " << c.mine << " vs " << c.opp;
  }
}

TEST_F(CrossPvpHosting, ASeriesOfThreeFightsItsMatchesAndEndsWithTheSummary) {
  ASSERT_TRUE(OpenHosting());
  ASSERT_TRUE(Shown(ArenaPath("bottom/HostingFightBtn")));
  ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 3, .oppCondition = false}));
  // The set-up window's parameters: the start action, fights left and a day, purchases, costs.
  EXPECT_EQ(setupPars[1].AsInt32(), 3);
  EXPECT_EQ(setupPars[2].AsInt32(), 5);
  EXPECT_EQ(setupPars[3].AsInt32(), 1);
  ASSERT_TRUE(setupPars[4].IsArray());
  EXPECT_EQ(setupPars[4].AsArray().size(), 3u);
  ASSERT_TRUE(StepUntil([&] { return Current() == W::kHostingSummaryWindow && Settled(); }, 30 * 60 * 60));
  NimblyHttpWrapper& h = *Holder();
  EXPECT_EQ(arena->starts().size(), 3u) << "three matches";
  EXPECT_EQ(arena->matchEnds().size(), 3u);
  EXPECT_EQ(Sent("selectCrossPvpOpp"), 3u) << "a new opponent for every match";
  EXPECT_EQ(h.HostingFightCount, 0);
  EXPECT_EQ(h.HostingHadFightCount, 3);
  int32_t won = 0;
  for (bool w : arena->matchEnds()) won += w ? 1 : 0;
  EXPECT_EQ(h.HostingWinCount, won) << "the end window counted the matches won";
  EXPECT_EQ(countdown, (std::vector<int32_t>{3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0})) << "four a match";
  const plat::ValueArray& summary = ParsWindow::opened[W::kHostingSummaryWindow];
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0].AsText(), "9");
  EXPECT_EQ(summary[1].AsInt32(), 1500);
  EXPECT_TRUE(h.InHostingFight) << "the summary's closing ends the series";
  EXPECT_FALSE(Shown(ArenaPath("bottom/CancelHostingFight")));
}

// The opponent judged against the own strength: too strong with a refresh left is changed, and
// with none the series stops with its tip; accepted, or with the condition off, the countdown
// starts. Stopping from the search window closes it first and, before any match, clears the series
// without a summary.
TEST_F(CrossPvpHosting, TooStrongOpponentsAreChangedOrStopTheSeries) {
  ASSERT_TRUE(OpenHosting());
  const int64_t mine = OwnStrength();
  ASSERT_GT(mine, 0);
  const int32_t tooStrong = static_cast<int32_t>(mine * 12 / 10 + 1000);
  const int32_t weaker = static_cast<int32_t>(mine);
  struct Case {
    const char* what;
    int32_t oppFight;
    bool oppCondition;
    bool fights;
  } cases[] = {
      {"too strong, refreshed once, then no refresh left", tooStrong, true, false},
      {"too strong, the condition off", tooStrong, false, true},
      {"weaker", weaker, true, true},
  };
  NimblyHttpWrapper& h = *Holder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena->SetOppFight(c.oppFight);
    countdown.clear();
    warnings.clear();
    game.ClearLog();
    ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 3, .refreshes = 1, .oppCondition = c.oppCondition}));
    if (c.fights) {
      ASSERT_TRUE(StepUntil([&] { return !countdown.empty(); }, 60 * 60));
      EXPECT_EQ(Current(), O::kMatchingWindow);
      EXPECT_EQ(Sent("selectCrossPvpOpp"), 1u);
      EXPECT_EQ(h.HostingRefreshCount, 1);
      ASSERT_NO_FATAL_FAILURE(StopFromSearch());
    } else {
      ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }, 60 * 60));
      EXPECT_EQ(warnings, std::vector<std::string>{"L(hostingFight_noOppTips)"});
      EXPECT_EQ(Sent("selectCrossPvpOpp"), 2u) << "one refresh";
      EXPECT_EQ(h.HostingRefreshCount, 0);
      EXPECT_TRUE(countdown.empty());
      ClickAlert(true);
    }
    ASSERT_TRUE(StepUntil([&] { return Current() == O::kWindowName && Settled(); }));
    EXPECT_FALSE(h.InHostingFight) << "cleared before any match";
    EXPECT_FALSE(h.StopHostingFight);
    EXPECT_FALSE(WindowObject(W::kHostingSummaryWindow));
    EXPECT_FALSE(WindowObject(O::kMatchingWindow));
    EXPECT_EQ(h.HostingFightCount, 3) << "no match started";
    EXPECT_TRUE(arena->starts().empty());
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
    Arena()->selectOppResp = nullptr;
    Step(4);
  }
}

// No fight left, a purchase allowed and affordable: the series buys without a dialog and looks up.
TEST_F(CrossPvpHosting, NoFightLeftBuysOneWithoutADialog) {
  ASSERT_TRUE(OpenHosting());
  Counters().leaveCount = 0;
  alerts.clear();
  ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 1, .oppCondition = false}));
  ASSERT_TRUE(StepUntil([&] { return Sent("selectCrossPvpOpp") == 1 && Current() == O::kWindowName; }, 60 * 60));
  EXPECT_EQ(Sent("CrossPvpBuyCount"), 1u);
  EXPECT_TRUE(alerts.empty()) << "no buy dialog";
  EXPECT_EQ(Counters().leaveCount, 4) << "the purchase's counters";
  Opp()->StopHostingFight();
  EXPECT_TRUE(StepUntil([&] { return !Holder()->InHostingFight && Current() == O::kWindowName && Settled(); }));
}

}  // namespace

namespace {

// What stops a running series from the battle's side: a confirmed skip in the first match, and
// with the fight condition set the first lost match (the outcomes as the battles play them); the
// next main-window opening then shows the summary.
TEST_F(CrossPvpHosting, ASkipOrALossWithTheFightConditionStopsTheSeries) {
  ASSERT_TRUE(OpenHosting());
  struct Case {
    const char* what;
    bool skip;
  } cases[] = {{"a confirmed skip", true}, {"the fight condition", false}};
  NimblyHttpWrapper& h = *Holder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ClearLog();
    const size_t startsBefore = arena->starts().size();
    const size_t endsBefore = arena->matchEnds().size();
    ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 3, .oppCondition = false, .fightCondition = !c.skip}));
    if (c.skip) {
      ASSERT_TRUE(StepUntil([&] { return Current() == kBattleWindow && Settled(); }, 60 * 60));
      Step(10);
      ASSERT_TRUE(ui->Click(std::string("root/") + kBattleWindow + "/Skip"));
      Step(3);
      ClickAlert(true);
    }
    ASSERT_TRUE(StepUntil([&] { return Current() == W::kHostingSummaryWindow && Settled(); }, 30 * 60 * 60));
    const std::vector<bool> all = arena->matchEnds();
    const std::vector<bool> ends(all.begin() + static_cast<std::ptrdiff_t>(endsBefore), all.end());
    const size_t started = arena->starts().size() - startsBefore;
    if (c.skip) {
      EXPECT_EQ(started, 1u);
    } else {
      size_t firstLoss = 0;
      while (firstLoss < ends.size() && ends[firstLoss]) ++firstLoss;
      EXPECT_EQ(started, std::min<size_t>(firstLoss + 1, 3));
    }
    EXPECT_EQ(ends.size(), started);
    EXPECT_EQ(h.HostingHadFightCount, static_cast<int32_t>(started));
    EXPECT_EQ(h.HostingFightCount, 3 - static_cast<int32_t>(started));
    // The summary's closing, as its script does, ends the series.
    h.ClearHostingFight();
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
    Step(4);
  }
}

}  // namespace

namespace {

// A round's reply without the next set-up leaves the battle as a skipped one, without its end
// window: the series stops there with its summary rather than going on as if the match had ended.
TEST_F(CrossPvpHosting, ARoundReplyWithoutASetupStopsTheSeries) {
  ASSERT_TRUE(OpenHosting());
  game.Replace("CrossPvpBattleEnd", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyBattleResp());
  });
  ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 3, .oppCondition = false}));
  ASSERT_TRUE(StepUntil([&] { return Current() == W::kHostingSummaryWindow && Settled(); }, 30 * 60 * 60));
  EXPECT_EQ(arena->starts().size(), 1u) << "no second match";
  EXPECT_EQ(Sent("CrossPvpBattleEnd"), 1u);
  EXPECT_EQ(Sent("CrossPvpAllBattleEnd"), 0u);
  EXPECT_FALSE(WindowObject(pvpbattleendNimblyUIManager::kWindowName));
  EXPECT_TRUE(Holder()->StopHostingFight);
  EXPECT_EQ(Holder()->HostingHadFightCount, 1);
}

}  // namespace

namespace {

// Lookup replies out of shape during a series: no formations, more than three, a hide count out of
// range, no name or zone. The opponent window draws them, the search judges them (an opponent
// without formations has no strength) and counts down, and the search window's stop still ends the
// series.
TEST_F(CrossPvpHosting, LookupsOutOfShapeAreJudgedAndTheSeriesCanStillBeStopped) {
  ASSERT_TRUE(OpenHosting());
  auto formation = [](const std::string& name) {
    auto f = std::make_shared<NimblyFormation>();
    f->name = name;
    f->wuJiangs = {"guanyu"};
    return f;
  };
  struct Case {
    const char* what;
    std::function<void(NimblySelectCrossPvpOppResp&)> shape;
    size_t formations;
  } cases[] = {
      {"no formations", [](NimblySelectCrossPvpOppResp& r) { r.formations.clear(); }, 0},
      {"five formations", [&](NimblySelectCrossPvpOppResp& r) {
         for (const char* n : {"relay3", "relay4"}) r.formations.push_back(formation(n));
       }, 5},
      {"hide count 7", [](NimblySelectCrossPvpOppResp& r) { r.hideCount = 7; }, 3},
      {"no name or zone", [](NimblySelectCrossPvpOppResp& r) {
         r.nickName.clear();
         r.zoneNum.clear();
       }, 3},
  };
  NimblyHttpWrapper& h = *Holder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.Replace("selectCrossPvpOpp", [&c, &formation](const sample::GameServer::Command&) {
      NimblySelectCrossPvpOppResp r;
      r.playerId = "odd";
      r.nickName = "Odd";
      r.zoneNum = "3";
      r.headTexture = "guanyu";
      for (const char* n : {"relay0", "relay1", "relay2"}) r.formations.push_back(formation(n));
      auto g = std::make_shared<WuJiangBase>();
      g->name = "guanyu";
      r.wuJiangs.push_back(g);
      c.shape(r);
      return sample::GameServer::Answer::Ok(r);
    });
    countdown.clear();
    ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 1, .refreshes = 0, .oppCondition = true}));
    ASSERT_TRUE(StepUntil([&] { return !countdown.empty(); }, 60 * 60));
    ASSERT_TRUE(WindowObject(O::kWindowName));
    O* opp = WindowObject(O::kWindowName)->GetComponent<O>();
    ASSERT_TRUE(opp);
    EXPECT_EQ(opp->oppFormations.size(), c.formations);
    EXPECT_EQ(opp->oppMaxFight, 0) << "the opponent's generals have no basic fight";
    ASSERT_NO_FATAL_FAILURE(StopFromSearch());
    ASSERT_TRUE(StepUntil([&] { return Current() == O::kWindowName && Settled(); }));
    EXPECT_FALSE(h.InHostingFight);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
    Arena()->selectOppResp = nullptr;
    Step(4);
  }
}

}  // namespace

namespace {

// A lookup the server refuses with an error code during a series: once its error is confirmed the
// series' tip "hostingFight_stopTips2" follows, and its confirm ends the series (before any match,
// without a summary).
TEST_F(CrossPvpHosting, ALookupErrorEndsTheSeriesThroughItsTip) {
  ASSERT_TRUE(OpenForSeries());
  game.Replace("selectCrossPvpOpp", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(935); });
  warnings.clear();
  ASSERT_NO_FATAL_FAILURE(StartSeries({.fights = 2, .oppCondition = false}));
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty() && Settled(); }, 60 * 60));
  EXPECT_TRUE(Holder()->InHostingFight) << "the error alone stops nothing";
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return warnings.size() == 2 && Settled(); }, 60 * 60));
  EXPECT_EQ(warnings.back(), "L(hostingFight_stopTips2)");
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return !Holder()->InHostingFight && Settled(); }, 60 * 60));
  EXPECT_EQ(Current(), W::kWindowName);
  EXPECT_FALSE(WindowObject(W::kHostingSummaryWindow));
  EXPECT_EQ(Holder()->HostingFightCount, 2);
}

}  // namespace
