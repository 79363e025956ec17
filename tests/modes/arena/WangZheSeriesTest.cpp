// A best-of-three series from the arena's side, end to end on the real launcher, director, PVP
// battle window and arena battle-end window against the sample server, whose "WangZheBattle"
// answers the committed PVP set-up for every round: the start from a choosing window (a plain
// window stands for the opponent choice window; the road through the real one is the last suite),
// the rounds as the battles play them, "WangZheBattleEnd" with the counts and one damage record per
// round, and the way back to the arena main window; short series (a skipped round, a reply short of
// rounds), replies that start nothing, and a choosing window gone before the loading screen is up.
// The round rules themselves are the PVP battle window's (its own suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "WangZheFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/runner/BattleSetup.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/SysDelegate.h"
#include "core/MsgDef.h"
#include "modes/arena/NimblyWangZheSeries.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "modes/arena/wangzheoppNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/LevelInfo.h"
#include "records/WangZheRequests.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Levels = std::vector<std::shared_ptr<LevelInfo>>;
using End = pvpbattleendNimblyUIManager;
constexpr const char* kBattle = BattleTempNimblyUIManager::kPvpBattleWindow;
// A plain window in place of the opponent choice window.
constexpr const char* kChooser = "ui_win_meleepvp";

class PlainChooser : public UIManager {};

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }

class WangZheSeries : public WangZheTest {
 protected:
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      for (int32_t id : {SysMsgDef::Notify_Battle_Recyle, MsgDef::Notify_LevelLoaded, MsgDef::Notify_BattleEnd})
        bus->Unsubscribe(id, MsgAction::Named(this, "series", nullptr));
    WangZheTest::TearDown();
  }
  // Boots with the real launcher and watches the rounds: each level load (with the director's
  // keep-scene flag then), each battle's end, and event 3 with true (the next round's field).
  bool OpenRoad() {
    if (!Open()) return false;
    WatchRounds();
    return OpenMainWindow();
  }
  // The real launcher, and the watchers of the rounds.
  void WatchRounds() {
    BattleTempNimblyUIManager::RegisterWindowType();
    Holder()->sysInfo->unlockSkipBtnLevel = 0;
    auto* bus = MsgCenter::instance();
    bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Named(this, "series", [this](const V&) {
                     LevelBehaviour* d = LevelBehaviour::instance();
                     keptScene.push_back(d && d->keepScene);
                     framesInRound = 0;
                   }));
    bus->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "series", [this](const V& v) {
                     if (auto e = v.As<BattleEndInfo>()) outcomes.push_back(e->isWin);
                   }));
    bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "series", [this](const V& v) {
                     if (v.IsBool() && v.AsBool()) ++nextRounds;
                   }));
  }
  // The third opponent of "SelectWangZheOpp", as the opponent choice window selects it.
  std::shared_ptr<NimblyWangZheOpp> OfferedOpponent() {
    std::shared_ptr<NimblySelectWangZheOppResp> offer;
    Holder()->NimblyLoadOpp(MainWin()->info->formations, false, [&](auto r) { offer = r; }, nullptr);
    if (!StepUntil([&] { return offer != nullptr; }) || offer->opps.size() < 3) return nullptr;
    return offer->opps[2];
  }
  UIManager* OpenChooser() {
    // The start-up registers the melee window's own class: the plain one takes its place.
    plat::TypeRegistry::Instance().Register<PlainChooser>("MeleePvpNimblyUIManager");
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), kChooser, std::nullopt, false, nullptr);
    if (!WaitFor(kChooser)) return nullptr;
    return Ctrl()->CurrentWindowObject()->GetComponent<UIManager>();
  }
  void Start(UIManager* chooser, const std::shared_ptr<NimblyWangZheOpp>& opp, int32_t backLevel = 1) {
    game.ClearLog();
    NimblyWangZheSeries::NimblyStartBattle(chooser, opp, MainWin()->info->formations, true, backLevel,
                                           [this](const Levels& l) { kept = l; });
  }
  // Steps through the rounds until the end window is current, idle and its report answered; at
  // the frame of `skipAt` (frames since the level loaded) the first round is skipped as the
  // player does, by the battle window's skip and the dialog's "sure".
  bool PlayToTheEnd(std::optional<int64_t> skipAt = std::nullopt) {
    bool skipped = false;
    return StepUntil(
        [&] {
          ++framesInRound;
          if (skipAt && !skipped && Current() == kBattle && Settled() && framesInRound >= *skipAt) {
            skipped = true;
            if (!ui->Click(std::string("root/") + kBattle + "/Skip")) ADD_FAILURE() << "no skip button";
            Step(3);
            ClickAlert(true);
          }
          return Current() == End::kWindowName && Settled() && Sent("WangZheBattleEnd") == 1 &&
                 Window<End>()->battleEndRespInfo;
        },
        30 * 60 * 10);
  }
  std::shared_ptr<NimblyWangZheBattleEndReq> Report() {
    return plat::proto::Decode<NimblyWangZheBattleEndReq>(game.CommandsNamed("WangZheBattleEnd").back().plaintext);
  }
  // The end window's "Sure" (on the panel shown): back three windows, to the main window made anew.
  bool SureBack() {
    End* end = Window<End>();
    if (!end || !end->battleEndRespInfo) return false;
    const std::string panel = std::string("root/") + End::kWindowName + "/" + (end->battleEndRespInfo->isWin ? "win" : "lose");
    if (!StepUntil([&] { return Shown(panel); })) return false;
    Tap(panel + "/btns/Sure");
    return StepUntil([&] { return Current() == kMainWindow && Settled() && MainPanel(); });
  }
  bool InStack(const std::string& window) const {
    const Names names = StackNames();
    return std::find(names.begin(), names.end(), window) != names.end();
  }
  bool Loading() const {
    NimblyBattleLoading* l = NimblyBattleLoading::instance();
    return l && l->isLoading;
  }

  Levels kept;
  std::vector<bool> outcomes;
  std::vector<bool> keptScene;
  int nextRounds = 0;
  int64_t framesInRound = 0;
};

TEST_F(WangZheSeries, ASeriesRunsFromTheChoosingWindowThroughItsRoundsToItsReport) {
  ASSERT_TRUE(OpenRoad());
  const auto opp = OfferedOpponent();
  ASSERT_TRUE(opp);
  UIManager* chooser = OpenChooser();
  ASSERT_TRUE(chooser);
  Start(chooser, opp);
  ASSERT_TRUE(StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60));
  // The request, and the way to the battle: the choosing window left, the main window under it.
  auto req = plat::proto::Decode<NimblyWangZheBattleReq>(game.CommandsNamed("WangZheBattle").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->oppId, "wz-3");
  EXPECT_TRUE(req->changeFormation);
  Names sent;
  for (const auto& f : req->formations) sent.push_back(f->name.value_or(""));
  EXPECT_EQ(sent, (Names{"team_a", "team_b", "team_c"}));
  ASSERT_TRUE(arena->lastBattle());
  EXPECT_EQ(arena->lastBattle()->oppId, "wz-3");
  EXPECT_TRUE(arena->lastBattle()->changeFormation);
  EXPECT_EQ(arena->saved().size(), 3u) << "changed formations travel with the battle";
  EXPECT_EQ(kept.size(), 3u) << "the set-ups handed to the choosing window";
  EXPECT_FALSE(InStack(kChooser));
  EXPECT_TRUE(InStack(kMainWindow));
  auto* battle = Window<pvpbattleNimblyUIManager>();
  ASSERT_TRUE(battle);
  EXPECT_TRUE(battle->isSeqBattle);
  EXPECT_EQ(battle->oppId, "wz-3");
  EXPECT_EQ(Text(battle->enemyName), "Champion 3");

  ASSERT_TRUE(PlayToTheEnd());
  // The rounds as the battles played them, over as soon as the series was decided.
  const size_t rounds = outcomes.size();
  int32_t wins = 0, losses = 0;
  for (size_t i = 0; i < rounds; ++i) {
    (outcomes[i] ? wins : losses) += 1;
    if (i + 1 < rounds) { EXPECT_TRUE(wins < 2 && losses < 2) << "round " << i + 1 << " decided the series"; }
  }
  EXPECT_TRUE(wins == 2 || losses == 2);
  EXPECT_GE(rounds, 2u);
  EXPECT_EQ(keptScene.size(), rounds) << "one level per round";
  EXPECT_EQ(nextRounds, static_cast<int>(rounds) - 1) << "event 3 with true before each further round";
  for (size_t i = 0; i < std::min<size_t>(rounds, 2); ++i) { EXPECT_TRUE(keptScene[i]) << "round " << i + 1; }
  ASSERT_TRUE(LevelBehaviour::instance());
  EXPECT_FALSE(LevelBehaviour::instance()->keepScene) << "the field is released after the series";
  // The report and the server's verdict.
  auto report = Report();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->oppId, "wz-3");
  EXPECT_EQ(report->winCount, wins);
  EXPECT_EQ(report->loseCount, losses);
  ASSERT_EQ(report->hurtRecords.size(), rounds) << "one damage record per round";
  for (const auto& h : report->hurtRecords) { EXPECT_FALSE(h->myHurts.empty()); }
  EXPECT_EQ(Window<End>()->battleEndRespInfo->isWin, wins > losses);
  EXPECT_EQ(CachedArena()->info->leaveCount, 2) << "the counters of the reply";
  EXPECT_EQ(CachedArena()->info->nextFightTime, sample::WangZheContent::kWaitAfterSeries);
  ASSERT_TRUE(SureBack());
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, kMainWindow}));
  EXPECT_EQ(wangzhe_test::MainWindow::shows, 2);
}

// Series shorter than their rounds: a first round skipped through the battle window ends the
// series at once as two losses; a reply of one set-up ends after its round with the count so far.
TEST_F(WangZheSeries, ASkippedRoundOrAMissingSetupEndsTheSeriesWithTheCountsSoFar) {
  ASSERT_TRUE(OpenRoad());
  // The set-up's own skip input: the frame at which the player skips.
  std::string why;
  BattleSetup skipping;
  nlohmann::json text = nlohmann::json::parse(ReadText(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile));
  text["inputs"] = nlohmann::json::array({{{"frame", 30}, {"skip", true}}});
  ASSERT_TRUE(BattleSetup::Parse(text.dump(), skipping, &why)) << why;
  ASSERT_EQ(skipping.inputs.size(), 1u);
  struct Case {
    const char* what;
    int32_t setups;
    std::optional<int64_t> skipAt;
  } cases[] = {
      {"the first round skipped", 3, skipping.inputs[0].frame},
      {"one set-up for three rounds", 1, std::nullopt},
  };
  const auto opp = OfferedOpponent();
  ASSERT_TRUE(opp);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    outcomes.clear();
    keptScene.clear();
    nextRounds = 0;
    arena->SetRounds(c.setups);
    UIManager* chooser = OpenChooser();
    ASSERT_TRUE(chooser);
    Start(chooser, opp);
    ASSERT_TRUE(PlayToTheEnd(c.skipAt));
    ASSERT_EQ(outcomes.size(), 1u) << "one round played";
    EXPECT_EQ(keptScene.size(), 1u);
    EXPECT_EQ(nextRounds, 0);
    auto report = Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->winCount, outcomes[0] ? 1 : 0);
    EXPECT_EQ(report->loseCount, c.skipAt ? 2 : (outcomes[0] ? 0 : 1));
    EXPECT_EQ(report->hurtRecords.size(), 1u);
    EXPECT_FALSE(LevelBehaviour::instance()->keepScene);
    ASSERT_TRUE(SureBack());
  }
}

// Replies that start no series: the arena's refusal (935, shown by the request path) and a reply
// without set-ups leave the choosing window current, with no loading screen and no launcher.
TEST_F(WangZheSeries, RepliesThatStartNoSeriesLeaveTheChoosingWindow) {
  ASSERT_TRUE(OpenRoad());
  auto stranger = std::make_shared<NimblyWangZheOpp>();
  stranger->playerId = "not-offered";
  struct Case {
    const char* what;
    std::shared_ptr<NimblyWangZheOpp> opp;
    int32_t setups;
    bool refused;
  } cases[] = {
      {"an opponent not on offer", stranger, 3, true},
      {"a reply without set-ups", OfferedOpponent(), 0, false},
  };
  // The request path's refusals, confirmed as the player does.
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  SysDelegate::showWarning = [&](const std::string& title, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(title + "/" + content);
    confirm = std::move(onSure);
  };
  UIManager* chooser = OpenChooser();
  ASSERT_TRUE(chooser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.opp);
    arena->SetRounds(c.setups);
    errors.clear();
    confirm = nullptr;
    kept = {std::make_shared<LevelInfo>()};
    Start(chooser, c.opp);
    ASSERT_TRUE(StepUntil([&] { return Sent("WangZheBattle") == 1 && (c.refused ? !errors.empty() : kept.empty()); }));
    bool loaded = false;
    for (int i = 0; i < 30; ++i) {
      Step();
      loaded = loaded || Loading();
    }
    EXPECT_FALSE(loaded);
    if (c.refused) {
      EXPECT_EQ(errors, (Names{"L(error)/L(935)"}));
      EXPECT_TRUE(kept.size() == 1 && kept[0]) << "no set-ups handed on";
      ASSERT_TRUE(confirm);
      confirm();
      Step(10);
    } else {
      EXPECT_TRUE(errors.empty());
    }
    EXPECT_EQ(Current(), kChooser);
    EXPECT_TRUE(Settled());
    EXPECT_FALSE(WindowObject(BattleTempNimblyUIManager::kWindowName));
  }
}

// A choosing window gone by the time the loading screen is up: the screen is hidden and nothing
// else happens.
TEST_F(WangZheSeries, AChoosingWindowGoneBeforeTheLoadingScreenIsUpOnlyHidesTheScreen) {
  ASSERT_TRUE(OpenRoad());
  const auto opp = OfferedOpponent();
  ASSERT_TRUE(opp);
  plat::SceneObject* gone = plat::SceneObject::Create("chooser");
  UIManager* chooser = gone->AddComponent<PlainChooser>();
  kept = {std::make_shared<LevelInfo>()};
  Start(chooser, opp);
  plat::Destroy(gone);
  ASSERT_TRUE(StepUntil([&] { return Loading(); }));
  ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
  Step(30);
  EXPECT_EQ(Current(), kMainWindow);
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, kMainWindow}));
  EXPECT_FALSE(WindowObject(BattleTempNimblyUIManager::kWindowName));
  EXPECT_EQ(kept.size(), 1u) << "the set-ups go only to a window that exists";
}

// The series end to end from the real windows: the main window's opponent button, the opponent
// choice window's request and its third opponent, the fight one window back, the rounds, the
// report, and the end window's sure back three windows to a main window drawn anew from the
// cached counters.
class WangZheRoad : public WangZheSeries {};

TEST_F(WangZheRoad, FromTheMainWindowThroughTheOpponentChoiceToTheReportAndBack) {
  using MainW = wangzheNimblyUIManager;
  using Opp = wangzheoppNimblyUIManager;
  ASSERT_TRUE(LadderTest::Open());
  WatchRounds();
  CachedArena()->info->totalCount = 3;
  ASSERT_TRUE(OpenRealMain(3, 0));
  Tap(std::string("root/") + MainW::kWindowName + "/window/bottom/OppBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == Opp::kWindowName && Settled() && Window<Opp>()->opp; }));
  auto select = plat::proto::Decode<NimblyWangZheSelectOppReq>(game.CommandsNamed("SelectWangZheOpp").back().plaintext);
  ASSERT_TRUE(select);
  EXPECT_FALSE(select->changeFormation) << "nothing changed in the main window";
  EXPECT_EQ(Window<Opp>()->opp->playerId, "wz-3");
  game.ClearLog();
  Tap(std::string("root/") + Opp::kWindowName + "/FightBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60));
  auto req = plat::proto::Decode<NimblyWangZheBattleReq>(game.CommandsNamed("WangZheBattle").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->oppId, "wz-3");
  EXPECT_FALSE(req->changeFormation);
  EXPECT_FALSE(InStack(Opp::kWindowName));
  EXPECT_TRUE(InStack(MainW::kWindowName));
  EXPECT_EQ(Window<Opp>(), nullptr);

  ASSERT_TRUE(PlayToTheEnd());
  auto report = Report();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->oppId, "wz-3");
  EXPECT_EQ(report->winCount + report->loseCount, static_cast<int32_t>(outcomes.size()));
  EXPECT_EQ(CachedArena()->info->leaveCount, 2);
  End* end = Window<End>();
  ASSERT_TRUE(end && end->battleEndRespInfo);
  const std::string panel = std::string("root/") + End::kWindowName + "/" + (end->battleEndRespInfo->isWin ? "win" : "lose");
  ASSERT_TRUE(StepUntil([&] { return Shown(panel); }));
  Tap(panel + "/btns/Sure");
  ASSERT_TRUE(StepUntil([&] { return Current() == MainW::kWindowName && Settled() && Window<MainW>(); }));
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, MainW::kWindowName}));
  EXPECT_EQ(Window<MainW>()->info->info->leaveCount, 2) << "drawn from the cache";
  EXPECT_EQ(ui->LabelText(std::string("root/") + MainW::kWindowName + "/window/top/counts/leaveCount"),
            "[ffe5d2][ff5a00]2[-]/3[-]");
}

}  // namespace
