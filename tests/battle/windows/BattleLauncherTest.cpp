// The battle launcher on the client's real start-up: the window stack, the battle director and
// the transport against the sample server, which answers every start command with the sample
// battle set-up. The routing of every form of start request (the command sent or the local start,
// the window opened when the level has loaded, its arguments, the skip text), the order of the
// battle window's completion, the ways out of a launch that starts nothing, and the main road from
// the loading screen to the battle window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/windows/BattleBaseState.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedAction.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "resources/ObjectCache.h"
#include "support/DirectorTrace.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIController.h"

namespace {

// A battle window that keeps the parameters it was opened with.
class RecordingBattleWindow : public UIManager {
 public:
  static inline std::vector<std::pair<std::string, plat::ValueArray>> opened;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened.emplace_back(sceneObject()->name(), pars.value_or(plat::ValueArray{}));
    onFinished();
  }
};

// A request of a mode that derives its start record from the legion boss's.
struct LegionBossFromEvent : NimblyStartLegionBossReq {};

class BattleLauncherTest : public HubTest {
 protected:
  testing_support::DirectorTrace trace;
  static constexpr const char* kWindows[] = {"pvpbattle", "limitbossbattle", "shouchengbattle", "guajibossbattle",
                                             "luatestbattle"};
  void SetUp() override {
    HubTest::SetUp();
    std::string why;
    ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
    battles.Register(game);
    RecordingBattleWindow::opened.clear();
    BattleTempNimblyUIManager::ResetSeams();
    BattleBaseState::Reset();
  }
  void TearDown() override {
    for (const char* w : kWindows) plat::TypeRegistry::Instance().Unregister(std::string(w) + "NimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("battleNimblyUIManager");
    RecordingBattleWindow::opened.clear();
    BattleTempNimblyUIManager::ResetSeams();
    BattleBaseState::Reset();
    HubTest::TearDown();
  }

  // The battle windows of the modes as plain templates, each kept by the recording class (the
  // in-battle window "ui_win_battle" too, when asked).
  void RecordBattleWindows(bool battleWindowToo) {
    InstallChangedContent([](const fs::path& ui) {
      for (const char* w : kWindows)
        std::ofstream(ui / ("ui_win_" + std::string(w) + ".prefab"))
            << R"({"name": "ui_win_)" << w << R"(", "layer": "UILayer", "components": [{"type": "Panel"}]})";
    });
    recordModeWindows = true;
    recordBattleWindow = battleWindowToo;
  }
  bool Ready() {
    if (!OpenMain()) return false;
    // Start-up registers the battle windows' own classes; the recording one takes their place.
    if (recordModeWindows)
      for (const char* w : kWindows)
        plat::TypeRegistry::Instance().Register<RecordingBattleWindow>(std::string(w) + "NimblyUIManager");
    if (recordBattleWindow) plat::TypeRegistry::Instance().Register<RecordingBattleWindow>("battleNimblyUIManager");
    Quiet();
    SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
    return true;
  }
  // Every start command answers the sample set-up.
  void AnswerLevel(const std::string& command) {
    auto level = battles.pveLevel();
    game.Replace(command, [level](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(*level); });
  }
  std::shared_ptr<LevelInfo> Level() const { return plat::proto::Clone(*battles.pveLevel()); }
  NimblyBattleLoading* Screen() const { return NimblyBattleLoading::instance(); }
  // A director with no level set up (the previous case's battle is never fought).
  LevelBehaviour* FreshDirector() {
    if (LevelBehaviour* d = LevelBehaviour::instance()) plat::Destroy(d);
    Step();
    return static_cast<LevelBehaviour*>(plat::TypeRegistry::Instance().AddTo(BootObject(), "LevelBehaviour"));
  }
  // Raises the loading screen and, once it is shown, opens the launcher from the current window,
  // as a mode window does.
  void Launch(plat::ValueArray args) {
    Screen()->NimblyResetShow([args] {
      UIController* c = UIController::instance();
      c->TransTo(c->CurrentWindowObject(), BattleTempNimblyUIManager::kWindowName, args, true, nullptr);
    });
  }
  bool BackOnMain() {
    return StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); });
  }
  bool ScreenHidden() {
    return StepUntil([this] { return !Screen()->NimblyisShowing(); }, 300);
  }

  sample::BattleStartContent battles;
  bool recordBattleWindow = false;
  bool recordModeWindows = false;
};

TEST_F(BattleLauncherTest, EveryFormOfStartRequestGoesItsWayAndOpensItsBattleWindow) {
  RecordBattleWindows(true);
  ASSERT_TRUE(Ready());
  using V = plat::Value;
  std::vector<int32_t> specAsked;
  BattleTempNimblyUIManager::seams().startSpecLevel = [&](int32_t id) {
    specAsked.push_back(id);
    LevelBehaviour::instance()->StartLocalLevel(Level());
  };
  const plat::Bytes scriptBytes{1, 2, 3};
  struct Case {
    const char* name;
    plat::ValueArray args;
    const char* command;  // sent to the server; "" a start without a command
    const char* window;
    plat::ValueArray extras;  // the window's arguments after the units and the level
    const char* skip;
  };
  const Case cases[] = {
      {"campaign", {V(std::make_shared<NimblyStartPVEPB>()), V(true)}, "PVEBattle", "ui_win_battle", {V(true)},
       "L(skipTips)"},
      {"endless attack", {V(std::make_shared<NimblyAlwaysAttackBattleReq>()), V(true)}, "AlwaysAttackBattle",
       "ui_win_battle", {V(true)}, "L(skipTips)"},
      {"gates", {V(std::make_shared<NimblyGuoGuanBattleReq>()), V(true)}, "GuoGuanBattle", "ui_win_battle", {V(true)},
       "L(skipTips)"},
      {"legion boss", {V(std::make_shared<NimblyStartLegionBossReq>()), V(true)}, "StartLegionBoss",
       "ui_win_limitbossbattle", {V(true)}, "L(skipTips)"},
      {"a derived record takes its base's row", {V(std::make_shared<LegionBossFromEvent>()), V(true)},
       "StartLegionBoss", "ui_win_limitbossbattle", {V(true)}, "L(skipTips)"},
      {"timed boss", {V(std::make_shared<NimblyStartLimitBossReq>()), V(true)}, "startLimitBoss",
       "ui_win_limitbossbattle", {V(true)}, "L(skipTips)"},
      {"XianRen boss", {V(std::make_shared<StartXianRenReq>()), V(true)}, "startXianRen", "ui_win_battle", {V(true)},
       "L(skipTips)"},
      {"city defence", {V(std::make_shared<TiaozhanShouchengData>()), V(true), V("x")}, "enterDefenceCityFight",
       "ui_win_shouchengbattle", {V(true), V("x")}, "L(skipTips)"},
      {"idle boss", {V(std::make_shared<TiaozhanGuajiData>()), V(true), V("boss")}, "enterFight",
       "ui_win_guajibossbattle", {V(true), V("boss")}, "L(skipTips)"},
      {"global stage", {V(std::make_shared<NimblyStartGlobalPVEPB>()), V(true)}, "startGeneralBattle",
       "ui_win_battle", {V(true)}, "L(skipTips)"},
      {"conquest", {V(std::make_shared<NimblyreqConquerBattleBegin>()), V(true)}, "reqZlzyBattleBegin",
       "ui_win_battle", {V(true)}, "L(skipReduceCountTips)"},
      {"ladder arena", {V(std::make_shared<NimblyStartPVPReq>()), V("p2"), V("Rival"), V("head_2")},
       "PVPBattle", "ui_win_pvpbattle", {V("p2"), V("Rival"), V("head_2")}, "L(skipReduceCountTips)"},
      {"robbery", {V(std::make_shared<NimblyHuBaoBattleReq>()), V("p3"), V("Robber"), V("head_3")}, "HuBaoBattle",
       "ui_win_pvpbattle", {V("p3"), V("Robber"), V("head_3")}, "L(skipTips)"},
      {"test PVP", {V(std::make_shared<PVPReq>()), V("p4"), V("Test"), V("head_4")}, "TestPVPVBattle",
       "ui_win_pvpbattle", {V("p4"), V("Test"), V("head_4")}, "L(skipTips)"},
      {"friend spar", {V(std::make_shared<NimblySingleReq>()), V("p5"), V("Friend"), V("head_5")}, "FriendBattle",
       "ui_win_pvpbattle", {V("p5"), V("Friend"), V("head_5")}, "L(skipTips)"},
      {"eight trigrams", {V(std::make_shared<NimlbyBaZhenTuFightReq>()), V("p6"), V("Array"), V("head_6"), V("m")},
       "BaZhenTuFightStart", "ui_win_pvpbattle", {V("p6"), V("Array"), V("head_6"), V("m")}, "L(skipTips)"},
      {"tower", {V(std::make_shared<NimblyTongTianBattleReq>()), V("g"), V("Guard"), V("head_7"), V(""), V(""), V(true)},
       "TongTianBattle", "ui_win_pvpbattle", {V("g"), V("Guard"), V("head_7"), V(""), V(""), V(true)}, "L(skipTips)"},
      {"a held set-up with four arguments", {V(Level()), V("p8"), V("Held"), V("head_8")}, "", "ui_win_pvpbattle",
       {V("p8"), V("Held"), V("head_8")}, "L(skipTips)"},
      {"a held set-up with five arguments", {V(Level()), V("p9"), V("War"), V("head_9"), V("m")}, "",
       "ui_win_pvpbattle", {V("p9"), V("War"), V("head_9"), V("m")}, "L(skipTips)"},
      {"relay sequence", {V(Level()), V("pa"), V("Relay"), V("head_a"), V(int32_t{0}), V(int32_t{0})}, "",
       "ui_win_pvpbattle", {V("pa"), V("Relay"), V("head_a"), V(int32_t{0}), V(int32_t{0})}, "L(skipTips)"},
      {"scripted level", {V(int32_t{3}), V(false)}, "", "ui_win_battle", {V(false)}, "L(skipTips)"},
      {"script battle", {V(scriptBytes), V(plat::ValueArray{V("luaBattle"), V("ui_win_luatestbattle"), V("a"), V(7)})},
       "luaBattle", "ui_win_luatestbattle", {V("a"), V(7)}, "L(skipTips)"},
  };
  for (const Case& c : cases)
    if (*c.command) AnswerLevel(c.command);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBehaviour* director = FreshDirector();
    RecordingBattleWindow::opened.clear();
    Holder()->isInited = true;
    LocalPlayerData::SetBool(BattleTempNimblyUIManager::kPvpAutoReleaseKey, true);
    const size_t sentBefore = *c.command ? Sent(c.command) : 0;
    Launch(c.args);
    ASSERT_TRUE(StepUntil([] { return !RecordingBattleWindow::opened.empty(); }, 600)) << "current " << Current();
    ASSERT_EQ(RecordingBattleWindow::opened.size(), 1u);
    const auto& [window, pars] = RecordingBattleWindow::opened[0];
    EXPECT_EQ(window, c.window);
    ASSERT_EQ(pars.size(), c.extras.size() + 2);
    EXPECT_TRUE(pars[0].IsArray()) << "the player's units";
    EXPECT_TRUE(pars[1].Is<LevelInfo>()) << "the level";
    for (size_t i = 0; i < c.extras.size(); ++i) { EXPECT_EQ(pars[i + 2], c.extras[i]) << "argument " << i + 2; }
    const std::string name = c.name;
    if (*c.command) {
      EXPECT_EQ(Sent(c.command), sentBefore + 1);
      if (name != "script battle") { EXPECT_EQ(director->url, c.command); }
    }
    // The session holder's starts clear its flag; the friend spar starts the director directly.
    EXPECT_EQ(Holder()->isInited, !*c.command || name == "friend spar");
    EXPECT_EQ(BattleBaseState::Current().skipTips, c.skip);
    EXPECT_EQ(BattleBaseState::Current().IsLuaBattle, name == "script battle");
    EXPECT_EQ(director->keepScene, name == "relay sequence");
    EXPECT_EQ(LocalPlayerData::GetBool(BattleTempNimblyUIManager::kPvpAutoReleaseKey), name != "tower");
    EXPECT_TRUE(ScreenHidden()) << "the battle window's completion hides the loading screen";
    ASSERT_TRUE(ShowMain());
  }
  EXPECT_EQ(specAsked, std::vector<int32_t>{3});
}

TEST_F(BattleLauncherTest, TheBattleWindowsCompletionRunsTheStartActionThenHidesTheLoadingScreen) {
  RecordBattleWindows(true);
  ASSERT_TRUE(Ready());
  std::vector<int32_t> asked;
  BattleTempNimblyUIManager::seams().startSpecLevel = [&asked](int32_t id) { asked.push_back(id); };
  Launch({plat::Value(int32_t{7}), plat::Value(true)});
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(asked, std::vector<int32_t>{7});
  ASSERT_TRUE(Screen()->NimblyisShowing());
  // The level loads: the director's announcement, here with a start action that records when it ran.
  std::vector<std::string> order;
  auto units = plat::ValueArray{};
  auto level = Level();
  plat::Value start = BoxedAction::Make([&] {
    order.push_back(RecordingBattleWindow::opened.empty() ? "start before the window" : "start");
    order.push_back(Screen()->NimblyisShowing() ? "screen up" : "screen hidden");
  });
  MsgCenter::instance()->Broadcast(MsgDef::Notify_LevelLoaded,
                                   plat::Value(plat::ValueArray{plat::Value(units), start, plat::Value(level)}));
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_battle" && Settled(); }));
  EXPECT_EQ(order, (std::vector<std::string>{"start", "screen up"}));
  ASSERT_EQ(RecordingBattleWindow::opened.size(), 1u);
  EXPECT_EQ(RecordingBattleWindow::opened[0].second[1].As<LevelInfo>(), level);
  EXPECT_TRUE(ScreenHidden());
  // One launch per launcher: the next load is the battle window's own.
  MsgCenter::instance()->Broadcast(MsgDef::Notify_LevelLoaded,
                                   plat::Value(plat::ValueArray{plat::Value(units), start, plat::Value(level)}));
  Step(10);
  EXPECT_EQ(RecordingBattleWindow::opened.size(), 1u);
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(BattleLauncherTest, ALaunchThatStartsNothingOrOpensNoWindowHidesTheScreenAndGoesBack) {
  // the idle boss's battle window left out of the content
  InstallChangedContent([](const fs::path& ui) { fs::remove(ui / "ui_win_guajibossbattle.prefab"); });
  ASSERT_TRUE(Ready());
  using V = plat::Value;
  struct Case {
    const char* name;
    plat::ValueArray args;
    const char* sent;  // the command that still goes out, or ""
  };
  const Case cases[] = {
      {"a record of neither table", {V(std::make_shared<LuaResp>()), V(true)}, ""},
      {"a first-table request alone: no window suits its loaded level", {V(std::make_shared<NimblyStartPVEPB>())},
       "PVEBattle"},
      {"four arguments without a request", {V(), V("p"), V("n"), V("h")}, ""},
      {"a scripted level without its start", {V(int32_t{3}), V(false)}, ""},
      {"a held set-up with two arguments", {V(Level()), V(true)}, ""},
      {"a script battle without its command", {V(plat::Bytes{1}), V(plat::ValueArray{})}, ""},
      {"a battle window the content lacks", {V(std::make_shared<TiaozhanGuajiData>()), V(true), V("boss")},
       "enterFight"},
  };
  AnswerLevel("enterFight");
  // Start-up points the launcher's bare id at the director's scripted levels; the scripted case
  // here is a launcher without that start.
  BattleTempNimblyUIManager::seams().startSpecLevel = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDirector();
    const size_t before = *c.sent ? Sent(c.sent) : 0;
    Launch(c.args);
    ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kWindowName; }));
    EXPECT_TRUE(ScreenHidden());
    EXPECT_TRUE(BackOnMain()) << "current " << Current();
    if (*c.sent) { EXPECT_EQ(Sent(c.sent), before + 1); }
  }
}

TEST_F(BattleLauncherTest, ARefusedStartShowsTheErrorDialogWhoseConfirmLeadsHomeWithoutTheLoadingScreen) {
  ASSERT_TRUE(Ready());
  game.InjectFault("PVEBattle", sample::PostFault::Code(930));
  Launch({plat::Value(std::make_shared<NimblyStartPVEPB>()), plat::Value(true)});
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600));
  EXPECT_EQ(Current(), BattleTempNimblyUIManager::kWindowName);
  EXPECT_TRUE(Screen()->NimblyisShowing());
  // The dialog lies above the loading screen; its confirm leads home.
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  EXPECT_TRUE(BackOnMain());
  EXPECT_TRUE(ScreenHidden());
}

TEST_F(BattleLauncherTest, TheMainRoadFromTheLoadingScreenToTheBattleWindow) {
  ASSERT_TRUE(Ready());
  std::vector<std::string> shown;
  UIController::instance()->windowShown = [&shown](const std::string& w) { shown.push_back(w); };
  auto request = std::make_shared<NimblyStartPVEPB>();
  request->daguanID = 1;
  request->xiaoguanID = 1;
  request->wuJiangs = {"guanyu", "liubei"};
  Launch({plat::Value(request), plat::Value(true)});
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kBattleWindow && Settled(); }, 900))
      << "current " << Current();
  EXPECT_EQ(shown, (std::vector<std::string>{BattleTempNimblyUIManager::kWindowName, "ui_win_battle"}));
  ASSERT_EQ(Sent("PVEBattle"), 1u);
  auto sent = plat::proto::Decode<NimblyStartPVEPB>(game.CommandsNamed("PVEBattle")[0].plaintext);
  ASSERT_TRUE(sent);
  EXPECT_EQ(plat::proto::Diff(*sent, *request), "");
  LevelBehaviour* director = LevelBehaviour::instance();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->info.As<NimblyStartPVEPB>(), request);
  EXPECT_EQ(trace.levels.size(), 1u);
  EXPECT_TRUE(ScreenHidden());
  // The launcher released the window memory and stopped the periodic collection for the battle.
  EXPECT_FALSE(ObjectCache::instance()->enableGC);
}

}  // namespace
