// The road of a melee fight end to end, on the real main window, formation window, launcher,
// director, PVP battle window and melee end window against the sample server, whose
// "MeleeStartBattle" answers the committed PVP set-up: the match shows the opponent and its
// generals, the fight opens the formation window, the start leaves behind the loading screen for
// the launcher, the battle plays in melee mode (to its own end, skipped by the set-up's skip input,
// or won by striking the enemy down), the end window reports it, and its "sure" (or, for a result
// the server does not take, the window itself) goes back to a main window made anew that asks for
// the season again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "LadderBattleContent.h"
#include "MeleeFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/runner/BattleSetup.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "core/DataUtils.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "modes/arena/meleepvpbattleendNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

using M = MeleePvpNimblyUIManager;
using End = meleepvpbattleendNimblyUIManager;
using Battle = pvpbattleNimblyUIManager;
using Command = sample::GameServer::Command;
using Answer = sample::GameServer::Answer;

// The season's commands the road watches for (a refresh among them, which the road never needs).
const char* const kMeleeCommands[] = {"InitMeleePvp",     "RefreshMeleePVP",  "MeleePVPJoin",
                                      "InitMeleePVPEquip", "MeleeStartBattle", "MeleePvpBattleEnd"};
// The opponent the match brings: who the launcher is told of, and the generals standing in the
// scene.
constexpr const char* kOppId = "opp-road";
constexpr const char* kOppName = "Road Rival";
constexpr const char* kOppHead = "zhaoyun";
const char* const kOppGenerals[] = {"guanyu", "zhangfei", "liubei"};

// The real launcher, keeping the parameters it was opened with, the encoding of the level as it
// came (the battle changes the record in place) and whether the loading screen was up.
class KeepingLauncher : public BattleTempNimblyUIManager {
 public:
  static inline plat::ValueArray opened;
  static inline plat::Bytes level;
  static inline bool behindLoading = false;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened = pars ? *pars : plat::ValueArray{};
    NimblyBattleLoading* loading = NimblyBattleLoading::instance();
    behindLoading = loading && loading->NimblyisShowing();
    auto info = opened.empty() ? nullptr : opened[0].As<LevelInfo>();
    level = info ? plat::proto::Encode(*info) : plat::Bytes{};
    BattleTempNimblyUIManager::NimblyDoInitShow(pars, std::move(onFinished));
  }
};

class MeleeRoad : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    std::string why;
    ASSERT_TRUE(setup.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    melee->SetStartLevel(setup.level());
    // A running season, not matched yet, with a team of two saved.
    auto season = sample::MeleeContent::Season();
    season->meleePvpInfo->formation = Team({"wujiang_sample_0", "wujiang_sample_1"});
    melee->SetSeason(season);
    // The match's opponent carries a player and generals (the sample match only a zone).
    auto join = game.Replace("MeleePVPJoin", {});
    game.Replace("MeleePVPJoin", [join](const Command& cmd) {
      Answer a = join(cmd);
      auto r = plat::proto::Decode<NimblyMeleePVPJoinResp>(a.body);
      if (!r || !r->oppPlayerInfo) return a;
      auto base = std::make_shared<NimblyPlayerBaseInfo>();
      base->playerID = kOppId;
      base->playerName = kOppName;
      base->headTexture = kOppHead;
      for (const char* name : kOppGenerals) {
        auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
        g->wuJiangName = name;
        base->wuJiangs.push_back(g);
      }
      r->oppPlayerInfo->playerBaseInfo = base;
      return Answer::Ok(*r);
    });
  }
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "road", nullptr));
    MeleeTest::TearDown();
  }

  // Boots with the real launcher in place (the campaign fixture plants a stand-in after start-up),
  // keeping its parameters, the skip open at every level, and the battles' outcomes watched.
  bool OpenRoad() {
    if (!Open()) return false;
    plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
    plat::TypeRegistry::Instance().Register<KeepingLauncher>("BattleTempNimblyUIManager");
    KeepingLauncher::opened.clear();
    Holder()->sysInfo->unlockSkipBtnLevel = 0;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "road", [this](const plat::Value& v) {
                                       if (auto e = v.As<BattleEndInfo>()) outcomes.push_back(e->isWin);
                                     }));
    return true;
  }
  // The main window over the plain one, its state drawn.
  M* OpenMain() {
    if (!ShowOverPlain(M::kWindowName)) return nullptr;
    return StepUntil([this] { return Main() && Main()->bottomView.get() && Settled(); }) ? Main() : nullptr;
  }
  M* Main() const { return Window<M>(); }
  static std::string MPath(const std::string& rel) { return std::string("root/") + M::kWindowName + "/" + rel; }
  // The window stack's entries below the current window, then the current one.
  Names Stack() const {
    Names names;
    for (const auto& w : Ctrl()->Windows) names.push_back(w.windowName);
    names.push_back(Current());
    return names;
  }
  // The names of what stands under the 3D root besides the scenes (the models on show).
  static Names Standing() {
    Names out;
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    if (plat::SceneObject* root = h ? h->Root() : nullptr)
      for (plat::SceneObject* o : root->children())
        if (!o->destroyPending() && o->name().rfind("scene_", 0) != 0) out.push_back(o->name());
    return out;
  }
  // The melee commands the server saw, in order.
  Names MeleeSeen() const {
    Names out;
    for (const auto& s : game.Commands())
      if (std::find(std::begin(kMeleeCommands), std::end(kMeleeCommands), s.command) != std::end(kMeleeCommands))
        out.push_back(s.command);
    return out;
  }
  // Steps the battle until `done` holds; with `skipAt`, the player skips at that frame of the
  // battle window (its skip and the dialog's "sure"); with `strike`, every enemy unit is struck
  // down each frame.
  bool PlayUntil(std::optional<int64_t> skipAt, bool strike, const std::function<bool()>& done) {
    LevelBehaviour* director = LevelBehaviour::instance();
    if (!director) return false;
    if (!director->IsGaming()) director->DoStartBattle();
    int64_t frames = 0;
    bool skipped = false;
    return StepUntil(
        [&] {
          ++frames;
          if (LevelBehaviour* d = strike ? LevelBehaviour::instance() : nullptr)
            for (auto& u : d->activeEnemy)
              if (Soldier* x = u.get(); x && Soldier::Alive(x)) x->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
          if (skipAt && !skipped && Current() == Battle::kWindowName && Settled() && frames >= *skipAt) {
            skipped = true;
            if (!ui->Click(std::string("root/") + Battle::kWindowName + "/Skip")) ADD_FAILURE() << "no skip button";
            Step(3);
            ClickAlert(true);
          }
          return done();
        },
        30 * 60 * 10);
  }
  // The end window current, idle and its report answered.
  bool AtTheEnd() const {
    End* end = Window<End>();
    return Current() == End::kWindowName && Settled() && end && end->battleEndRespInfo;
  }
  // A main window made anew current, idle and its state drawn.
  bool BackAtMain() const { return Current() == M::kWindowName && Settled() && Main() && Main()->bottomView.get(); }

  sample::LadderBattleContent setup;
  std::vector<bool> outcomes;
};

TEST_F(MeleeRoad, AMatchedFightPlaysInMeleeModeAndEndsOnAMainWindowMadeAnew) {
  // The set-up's own skip input: the frame at which the player skips.
  const auto file = LocalUtils::Utils::LoadText(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile);
  ASSERT_TRUE(file);
  nlohmann::json text = nlohmann::json::parse(*file);
  text["inputs"] = nlohmann::json::array({{{"frame", 30}, {"skip", true}}});
  BattleSetup skipping;
  std::string why;
  ASSERT_TRUE(BattleSetup::Parse(text.dump(), skipping, &why)) << why;
  ASSERT_EQ(skipping.inputs.size(), 1u);
  struct Case {
    const char* what;
    std::optional<int64_t> skipAt;
    bool strike;                // the enemy struck down each frame: a win
    std::optional<bool> isWin;  // the outcome, unless the battle decides it
    int32_t endStatus;          // the report's reply: End::kRefused leaves without a click
  } const cases[] = {
      {"the battle played to its end", std::nullopt, false, std::nullopt, 0},
      {"the battle skipped", skipping.inputs[0].frame, false, false, 0},
      {"the enemy struck down", std::nullopt, true, true, 0},
      {"the result not taken", std::nullopt, true, true, End::kRefused},
  };
  ASSERT_TRUE(OpenRoad());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ClearLog();
    outcomes.clear();
    alerts.clear();
    KeepingLauncher::opened.clear();
    melee->SetBattleEnd({12, 0, c.endStatus});
    const size_t startsBefore = melee->starts().size();
    const size_t endsBefore = melee->battleEnds().size();
    M* m = OpenMain();
    ASSERT_NE(m, nullptr);
    const Names mainStack = Stack();
    ASSERT_EQ(mainStack, (Names{"ui_win_main", kPlain, M::kWindowName}));

    // The match: the opponent pane and its generals in the scene.
    Step(4);
    ASSERT_TRUE(ui->Click(MPath("matchObj/matchBtn")));
    ASSERT_TRUE(StepUntil([&] { return m->opponent && m->showWuJiangs.size() == std::size(kOppGenerals) &&
                                       m->loadingModelName.empty() && Settled(); }));
    EXPECT_EQ(m->currentMeleePvpInfo->status, 2);
    EXPECT_TRUE(m->opponentObj->activeSelf());
    EXPECT_FALSE(m->matchObj->activeSelf());
    EXPECT_EQ(m->opponent->zone, "S2");
    EXPECT_EQ(Standing().size(), std::size(kOppGenerals));

    // The fight: the formation window over the main window, with the season's team.
    Step(4);
    ASSERT_TRUE(ui->Click(MPath("opponentObj/fight")));
    ASSERT_TRUE(WaitFor(M::kFormationWindow));
    Names withFormation = mainStack;
    withFormation.push_back(M::kFormationWindow);
    EXPECT_EQ(Stack(), withFormation);
    ASSERT_TRUE(StepUntil([&] { return Window<F>() && Window<F>()->formationInfo && Settled(); }));
    EXPECT_EQ(SlotNames(Window<F>()), (Names{"wujiang_sample_0", "wujiang_sample_1", "", "", ""}));

    // The start: the launcher takes the main window's place (the formation window gone), then the
    // PVP battle window in melee mode.
    Step(4);
    ASSERT_TRUE(ui->Click(FPath("FightBtn")));
    ASSERT_TRUE(StepUntil([&] { return Current() == Battle::kWindowName && Settled(); }, 30 * 60));
    ASSERT_EQ(melee->starts().size(), startsBefore + 1);
    const auto start = melee->starts().back();
    EXPECT_EQ(start->wuJiangs, (Names{"wujiang_sample_0", "wujiang_sample_1"}));
    EXPECT_EQ(start->bossID, arena_detail::MainBossID().value_or(""));
    EXPECT_EQ(WindowObject(M::kFormationWindow), nullptr);
    EXPECT_EQ(WindowObject(M::kWindowName), nullptr) << "the main window's place is the launcher's";
    // The main window's entry stays below the launcher, for the way back.
    EXPECT_EQ(Stack(), (Names{"ui_win_main", kPlain, M::kWindowName, M::kLauncherWindow, Battle::kWindowName}));
    Battle* battle = Window<Battle>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isMeleePVP);
    EXPECT_TRUE(battle->autoReleaseBtn->activeSelf()) << "the melee fight offers the auto release";
    EXPECT_EQ(battle->oppId, kOppId);
    EXPECT_EQ(battle->oppName, kOppName);
    EXPECT_EQ(battle->oppHead, kOppHead);
    EXPECT_TRUE(KeepingLauncher::behindLoading) << "the launcher opens behind the loading screen";
    EXPECT_TRUE(StepUntil([] {
      NimblyBattleLoading* l = NimblyBattleLoading::instance();
      return !(l && l->NimblyisShowing());
    })) << "the battle window put the loading screen away";
    const plat::ValueArray& p = KeepingLauncher::opened;
    ASSERT_EQ(p.size(), 5u);
    ASSERT_TRUE(p[0].As<LevelInfo>());
    EXPECT_EQ(KeepingLauncher::level, plat::proto::Encode(*setup.level())) << "the set-up's level";
    EXPECT_EQ(p[1].AsText(), kOppId);
    EXPECT_EQ(p[2].AsText(), kOppName);
    EXPECT_EQ(p[3].AsText(), kOppHead);
    ASSERT_TRUE(p[4].As<NimblyMeleeStartBattleReq>());
    EXPECT_EQ(p[4].As<NimblyMeleeStartBattleReq>()->wuJiangs, start->wuJiangs);

    // The end: the battle's outcome reported, the end window over the battle window; a result
    // the server did not take leaves it without a click.
    const bool taken = c.endStatus != End::kRefused;
    ASSERT_TRUE(PlayUntil(c.skipAt, c.strike, [&] { return taken ? AtTheEnd() : BackAtMain(); }));
    ASSERT_EQ(outcomes.size(), 1u) << "one battle";
    ASSERT_EQ(melee->battleEnds().size(), endsBefore + 1);
    EXPECT_EQ(melee->battleEnds().back(), outcomes[0]);
    if (c.isWin) {
      EXPECT_EQ(outcomes[0], *c.isWin);
    }
    if (c.skipAt) {
      // The skip's dialog warns of the attempt it costs, as every fight that counts does.
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].content, "L(skipReduceCountTips)");
    }
    if (taken) {
      EXPECT_EQ(Stack(), (Names{"ui_win_main", kPlain, M::kWindowName, M::kLauncherWindow, Battle::kWindowName,
                                End::kWindowName}));
      End* end = Window<End>();
      ASSERT_NE(end, nullptr);
      EXPECT_EQ(end->battleEndRespInfo->isWin, outcomes[0]);
      const std::string panel = std::string("root/") + End::kWindowName + "/" + (outcomes[0] ? "win" : "lose");
      ASSERT_TRUE(StepUntil([&] {
        plat::SceneObject* o = ui->Find(panel);
        return o && o->activeInHierarchy();
      }));
      EXPECT_EQ(ui->LabelText(std::string("root/") + End::kWindowName + "/win/result/score"), "12");
      EXPECT_EQ(ui->LabelText(std::string("root/") + End::kWindowName + "/win/result/power"), "0");

      // "sure": back three windows, to a main window made anew that asks for the season again.
      Step(4);
      ui->Click(panel + "/btns/Sure");
      ASSERT_TRUE(StepUntil([&] { return BackAtMain(); }));
    }
    // Made anew: the season as the server holds it (not matched), no opponent kept.
    EXPECT_EQ(Main()->opponent, nullptr);
    EXPECT_TRUE(Main()->matchObj->activeSelf());
    EXPECT_TRUE(StepUntil([] { return Standing().empty(); })) << "the opponent's generals left with the old window";
    EXPECT_EQ(Stack(), mainStack);
    for (const char* w : {M::kLauncherWindow, Battle::kWindowName, End::kWindowName})
      EXPECT_EQ(WindowObject(w), nullptr) << w;
    EXPECT_EQ(MeleeSeen(), (Names{"InitMeleePvp", "MeleePVPJoin", "InitMeleePVPEquip", "MeleeStartBattle",
                                  "MeleePvpBattleEnd", "InitMeleePvp"}));
    // Back to the plain window for the next case.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

}  // namespace
