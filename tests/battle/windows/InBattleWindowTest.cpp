// The in-battle window "ui_win_battle" on the client's real start-up against the sample server: the
// window opened by the real window stack with the sample layout, units made from definitions, the
// real director's start and end, the story dialogue through its slot, simulated time.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <algorithm>
#include <vector>

#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/BattleBaseState.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/GlobalDelegate.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"

namespace {

using W = battleNimblyUIManager;

// The campaign end window as a plain window: the routing is what counts here, not its end command.
class PlainEndWindow : public UIManager {};

// Fixture for the battle window. Ready() installs the recording hooks, OpenBattle() stacks the
// window, and End() or a direct broadcast drives it. The hooks fill shown, debates and
// pendingDebate, which a test clears before the action it wants to judge.
class InBattleWindow : public HubTest {
 protected:
  // (The last stands for the launcher under a conquest fight: a window of no class.)
  static constexpr const char* kEndWindows[] = {"ui_win_alwaysattackbattleend", "ui_win_mowangbattleend",
                                                "ui_win_launcherstandin"};
  void SetUp() override {
    HubTest::SetUp();
    // End windows of other modes as plain templates.
    InstallChangedContent([](const fs::path& ui) {
      for (const char* w : kEndWindows)
        std::ofstream(ui / (std::string(w) + ".prefab"))
            << R"({"name": ")" << w << R"(", "layer": "UILayer", "components": [{"type": "Panel"}]})";
    });
    // Static state of the window and of the battle would carry over between tests in one process,
    // so it is reset on both sides of a test.
    W::ResetStatics();
    BattleBaseState::Reset();
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("battleendNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("mowangbattleendNimblyUIManager");
    W::ResetStatics();
    BattleBaseState::Reset();
    HubTest::TearDown();
  }
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
    // Hooked up only once the main window is open, so start-up windows are not recorded.
    Ctrl()->windowShown = [this](const std::string& w) { shown.push_back(w); };
    // The layout's component is created by this type name, so the registration decides which class
    // the end window gets.
    plat::TypeRegistry::Instance().Register<PlainEndWindow>("battleendNimblyUIManager");
    // The MoWang result window's own class would report the fight: the routing is what is tested.
    plat::TypeRegistry::Instance().Register<PlainEndWindow>("mowangbattleendNimblyUIManager");
    // Keeps the finish callback instead of calling it. A test can thus check what has not happened
    // while the dialogue runs, then end it by calling pendingDebate.
    GlobalDelegate::debate = [this](const std::string& key, auto, auto onFinished, const std::string&, bool) {
      debates.push_back(key);
      pendingDebate = onFinished;
    };
    return true;
  }
  auto* bus() const { return MsgCenter::instance(); }
  // Searches by path, not by the current window, so the battle window is found even when another
  // one covers it; null when it does not exist.
  W* Win() const {
    plat::SceneObject* o = ui->Find("root/ui_win_battle");
    return o ? o->GetComponent<W>() : nullptr;
  }
  // Makes a unit at full life, with life and total both set to hp. A failed attach is reported
  // with EXPECT, because ASSERT cannot be used in a function that returns a value.
  plat::SceneObject* Unit(const std::string& name, Soldier::CampType camp, int32_t flag, int64_t hp = 100) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = flag;
    wd.data.life = hp;
    wd.data.totalLife = hp;
    wd.height = 2;
    wd.bodyRadius = 0.5f;
    EXPECT_NE(Soldier::Attach(wd, camp, o), nullptr) << name;
    return o;
  }
  bool OpenBattle(std::vector<plat::SceneObject*> units, bool canAuto) {
    plat::ValueArray list;
    for (plat::SceneObject* u : units) list.emplace_back(u);
    // The arguments are read by position: units, level, permission for auto release. The true
    // after them is a separate parameter of ShowWindow.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName,
                       plat::ValueArray{plat::Value(list), plat::Value(std::make_shared<LevelInfo>()), plat::Value(canAuto)},
                       true, nullptr);
    return StepUntil([&] { return Current() == W::kWindowName && Settled(); });
  }
  // Plays the director's end message. The request is the one the fight was started with, and its
  // type selects the route; an empty value stands for a fight of no mode.
  void End(plat::Value request, bool win, bool skip) {
    auto end = std::make_shared<BattleEndInfo>();
    end->info = std::move(request);
    end->isWin = win;
    end->bSkip = skip;
    bus()->Broadcast(MsgDef::Notify_BattleEnd, plat::Value(end));
  }
  std::vector<std::string> shown, debates;
  std::function<void()> pendingDebate;
};

// Three inputs decide the state at opening: permission, stored preference and script id. With
// permission and id 0 the stored value is taken over, and a click flips both the units and the
// preference.
TEST_F(InBattleWindow, TheAutoReleaseButtonFollowsThePermissionThePreferenceAndScriptedLevels) {
  ASSERT_TRUE(Ready());
  LevelBehaviour* director = LevelBehaviour::instance();
  plat::SceneObject* hero = Unit("hero", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG);
  struct Case {
    const char* what;
    bool canAuto;
    int32_t specId;
    bool stored;
    bool buttonShown;
    bool onAtOpen;
    // In the refused case this field speaks of the preference only: stored on, the units open off,
    // the click brings the toast, and the preference is still on.
    bool onAfterClick;  // and the preference after the click
    const char* toast;
  } cases[] = {
      {"allowed, stored off", true, 0, false, true, false, true, ""},
      {"allowed, stored on", true, 0, true, true, true, false, ""},
      {"not allowed: a refusal and nothing changes", false, 0, true, true, false, true, "L(autoreleasethreestar)"},
      {"scripted level", true, 3, true, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    director->specId = c.specId;
    // The preference has to be written before the window opens, because the state at opening is
    // expected to follow it.
    LocalPlayerData::SetBool(W::autoReleaseKey, c.stored);
    ASSERT_TRUE(OpenBattle({hero}, c.canAuto));
    W* w = Win();
    ASSERT_TRUE(w);
    EXPECT_EQ(ui->Find("root/ui_win_battle/autoRelease")->activeSelf(), c.buttonShown);
    ASSERT_EQ(w->fightWuJiangs.size(), 1u);
    EXPECT_EQ(w->fightWuJiangs[0]->NimblyAutoRelease(), c.onAtOpen);
    EXPECT_EQ(w->autoLabel->text(), c.onAtOpen ? "L(beAutoBtn)" : "L(autobtn)");
    if (c.buttonShown) {
      // Removes the text left by the previous case, so an expected empty toast really means that
      // this click raised none.
      ClearToast();
      ASSERT_TRUE(ui->Click("root/ui_win_battle/autoRelease"));
      Step(2);
      EXPECT_EQ(Toast(), c.toast);
      EXPECT_EQ(LocalPlayerData::GetBool(W::autoReleaseKey), c.onAfterClick);
      // Without permission the units' state and the button's colour are not looked at again; the
      // toast and the unchanged preference are the check.
      if (c.canAuto) {
        EXPECT_EQ(w->fightWuJiangs[0]->NimblyAutoRelease(), c.onAfterClick);
        EXPECT_EQ(w->autoReleasebg->color, c.onAfterClick ? plat::Color::White() : w->autoColor);
      }
    }
    ASSERT_TRUE(ShowMain());
  }
  // The director is a shared instance, so a script id left on it would hide the button in later
  // tests.
  director->specId = 0;
}

// The fill is not kills / 80: 78 kills would give 0.975, but 0.995 is expected. The bar is already
// full at 79, while the effect waits for the 80th.
TEST_F(InBattleWindow, TheKillCounterFillsTowardsEightyAndStaysHiddenInTheWorldBossModes) {
  ASSERT_TRUE(Ready());
  LevelBehaviour* director = LevelBehaviour::instance();
  struct Case {
    const char* what;
    LevelBehaviour::Mode mode;
    int kills;
    bool shown;
    float fill;
    bool effect;
  } cases[] = {
      {"78 kills", LevelBehaviour::Mode::PVE, 78, true, 0.995f, false},
      {"79 kills", LevelBehaviour::Mode::PVE, 79, true, 1.0f, false},
      {"80 kills", LevelBehaviour::Mode::PVE, 80, true, 1.0f, true},
      {"world boss", LevelBehaviour::Mode::PVE_WORLDBOSS, 80, false, 0, false},
      {"timed world boss", LevelBehaviour::Mode::PVE_LIMIT_WORLDBOSS, 3, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before opening, so the window meets the mode from its first message on.
    director->mode = c.mode;
    ASSERT_TRUE(OpenBattle({}, false));
    W* w = Win();
    UI3DFX* fx = w->killFx.get();
    // The first kill shows the counter, whose effect slots then load; the rest come at once.
    bus()->Broadcast(MsgDef::Notify_ShowCombo, plat::Value(false));
    // In the two boss modes the counter stays hidden, and waiting for its effect to load could run
    // out without result.
    if (c.shown) {
      ASSERT_TRUE(StepUntil([&] { return fx->isInitialized; }));
    }
    // Starts at 1 because the first kill has already been sent: for 78 kills this loop sends 77.
    for (int i = 1; i < c.kills; ++i) bus()->Broadcast(MsgDef::Notify_ShowCombo, plat::Value(false));
    // Counting goes on in the boss modes too; only the display is suppressed.
    EXPECT_EQ(w->comboCount, c.kills);
    EXPECT_EQ(w->comboRoot->activeSelf(), c.shown);
    EXPECT_NEAR(w->ComboFront->fillAmount(), c.fill, 1e-5);
    // Either flag counts as started, so the check does not depend on whether the effect is still
    // running when it is read.
    EXPECT_EQ(fx->isPlayed || fx->IsPlaying(), c.effect);
    if (c.shown) { EXPECT_EQ(w->comboCountLabel->text(), std::to_string(c.kills)); }
    // The director's total ends the counting.
    bus()->Broadcast(MsgDef::Notify_EndCombo, plat::Value(int32_t{99}));
    bus()->Broadcast(MsgDef::Notify_ShowCombo, plat::Value(false));
    // Neither the total of 99 nor the extra kill changes the count: the end message freezes it.
    EXPECT_EQ(w->comboCount, c.kills);
    ASSERT_TRUE(ShowMain());
  }
  director->mode = LevelBehaviour::Mode::None;
}

// The cases build on one another in a single window and must keep their order. The second main
// boss is refused because the first already holds the bar; a door then replaces the holder,
// whichever side it belongs to.
TEST_F(InBattleWindow, TheBossBarTakesTheFirstEnemyMainBossThenOnlyDoors) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenBattle({}, false));
  W* w = Win();
  // Both flags are needed for the point of the test: the plain general in the third case has only
  // the first of them and is not taken.
  const int32_t mainBoss = WarriorData::FLAG_WUJIANG | WarriorData::FLAG_MAIN_BOSS;
  struct Case {
    const char* what;
    Soldier::CampType camp;
    int32_t flag;
    bool takes;
  } cases[] = {
      {"the first enemy main boss", Soldier::CampType::Black, mainBoss, true},
      {"a second enemy main boss", Soldier::CampType::Black, mainBoss, false},
      {"an enemy general", Soldier::CampType::Black, WarriorData::FLAG_WUJIANG, false},
      {"an enemy main boss that is a door", Soldier::CampType::Black, mainBoss | WarriorData::FLAG_DEF_TARGET, true},
      {"an own door", Soldier::CampType::Red, WarriorData::FLAG_DEF_TARGET, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Remembered so that a refused unit can be checked as leaving the earlier one in place, not as
    // emptying the bar.
    plat::SceneObject* before = w->bossSoldier.get();
    plat::SceneObject* u = Unit("boss" + std::to_string(n++), c.camp, c.flag, 200);
    bus()->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(u));
    Step();
    EXPECT_EQ(w->bossSoldier.get(), c.takes ? u : before);
    // Holds for refused units as well, since the first case has already brought up the bar.
    EXPECT_TRUE(w->boss->activeSelf());
  }
  // Life changes of the shown unit reach the bar; its death hides it.
  plat::SceneObject* door = w->bossSoldier.get();
  // The life is written first and the message sent afterwards, as the unit was made with 200: 50
  // of 200 left gives the fill 0.25, and the message names the 150 lost.
  door->GetComponent<Soldier>()->fightData->life = 50;
  bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                   plat::Value(plat::ValueArray{plat::Value(door), plat::Value(Soldier::HitDamType::Normal),
                                                plat::Value(int64_t{150})}));
  EXPECT_FLOAT_EQ(w->bossXue->fillAmount(), 0.25f);
  // No message follows this time; the window has to notice the death by itself within the next
  // steps.
  door->GetComponent<Soldier>()->fightData->life = 0;
  Step(2);
  EXPECT_FALSE(w->boss->activeSelf());
}

// The type of the start request picks the end window, and winning or skipping changes the route
// within a mode. Endless attack shows its window even when skipped, world boss and script fights
// go back instead, and only a won campaign stage plays a dialogue first.
TEST_F(InBattleWindow, TheEndRoutesByTheStartRequest) {
  ASSERT_TRUE(Ready());
  int recycles = 0;
  bus()->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [&](const plat::Value&) { ++recycles; }));
  using V = plat::Value;
  // Chapter 2 and stage 3 become two-digit parts of the dialogue key, "PVE_02_03_END".
  auto stage = std::make_shared<NimblyStartPVEPB>();
  stage->daguanID = 2;
  stage->xiaoguanID = 3;
  struct Case {
    const char* what;
    V request;
    bool win, skip;
    std::vector<std::string> debates;  // before the end window
    const char* window;                // "" none
    int recycles;
    bool script = false;  // a battle a script defined
  } cases[] = {
      {"endless attack, skipped: its end window all the same", V(std::make_shared<NimblyAlwaysAttackBattleReq>()), false,
       true, {}, "ui_win_alwaysattackbattleend", 0},
      {"world boss, finished", V(std::make_shared<NimblyStartMoWangReq>()), true, false, {}, "ui_win_mowangbattleend", 0},
      {"world boss, skipped: back without an end window", V(std::make_shared<NimblyStartMoWangReq>()), false, true, {},
       "", 1},
      {"campaign lost: the end window at once", V(stage), false, false, {}, "ui_win_battleend", 0},
      {"campaign won: the closing dialogue first", V(stage), true, false, {"PVE_02_03_END"}, "ui_win_battleend", 0},
      {"a fight of no mode", V(), true, false, {}, "ui_win_battleend", 0},
      {"a script battle, skipped: back, without its callback", V(plat::Bytes{1, 2}), false, true, {}, "", 1, true},
      {"a script request without the script flag: nothing", V(plat::Bytes{1, 2}), true, false, {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBattle({}, false));
    // Cleared after the battle window has opened, so that its own appearance does not count as an
    // end window.
    shown.clear();
    debates.clear();
    pendingDebate = nullptr;
    recycles = 0;
    // A raw byte request is ambiguous without this flag. With it the skipped fight sends one
    // recycle message; without it the same bytes lead to no window and no recycle.
    BattleBaseState::Current().IsLuaBattle = c.script;
    End(c.request, c.win, c.skip);
    Step(5);
    EXPECT_EQ(debates, c.debates);
    // Only the won campaign stage gets here. The end window must still be absent at this point and
    // may appear only after the callback has run.
    if (pendingDebate) {
      EXPECT_TRUE(shown.empty()) << "the end window waits for the dialogue";
      pendingDebate();
    }
    if (*c.window) {
      ASSERT_TRUE(StepUntil([&] { return !shown.empty() && Settled(); }));
      // Compares the whole list, so a second window or a repeated one fails as well.
      EXPECT_EQ(shown, std::vector<std::string>{c.window});
    } else {
      // An absence cannot be waited for, so a fixed stretch of time passes before the list is
      // checked.
      Step(30);
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(recycles, c.recycles);
    ASSERT_TRUE(ShowMain());
  }
  // Taken off by owner and name, with no function needed. The handler writes to a local counter
  // and must not outlive this test.
  bus()->Unsubscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", nullptr));
}

// The start message is followed up to the moment the director's gaming flag turns true. In review
// mode that happens within the broadcast; otherwise the dialogue's finish callback triggers it.
TEST_F(InBattleWindow, ACampaignStageStartsAfterItsRuleAndDialogueAndAtOnceInReviewMode) {
  ASSERT_TRUE(Ready());
  LevelBehaviour* director = LevelBehaviour::instance();
  auto stage = std::make_shared<NimblyStartPVEPB>();
  stage->daguanID = 2;
  stage->xiaoguanID = 4;
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "review mode" : "ordinary");
    PresentationDelegate::inAudit = [review] { return review; };
    ASSERT_TRUE(OpenBattle({}, false));
    debates.clear();
    // The flag lives on the shared director, so it is lowered first; otherwise a value left from
    // before would pass for a start.
    director->gaming = false;
    bus()->Broadcast(MsgDef::Notify_PVEStart, plat::Value(stage));
    if (review) {
      EXPECT_TRUE(debates.empty());
      EXPECT_TRUE(director->gaming);
    } else {
      EXPECT_EQ(debates, std::vector<std::string>{"PVE_02_04_START"});
      EXPECT_FALSE(director->gaming) << "waits for the dialogue";
      ASSERT_TRUE(pendingDebate);
      // Ending the dialogue by hand: the flag was false just before and must be true right after,
      // without any step in between.
      pendingDebate();
      EXPECT_TRUE(director->gaming);
    }
    director->gaming = false;
    ASSERT_TRUE(ShowMain());
  }
  // Chapter 1 stage 4: the siege rule first (once per player), then the dialogue; chapter 2 stage 4
  // (above) has no rule.
  PresentationDelegate::inAudit = nullptr;
  auto siege = std::make_shared<NimblyStartPVEPB>();
  siege->daguanID = 1;
  siege->xiaoguanID = 4;
  // The order of the passes matters: confirming the rule in the first one is what makes the second
  // go straight to the dialogue.
  for (bool firstTime : {true, false}) {
    SCOPED_TRACE(firstTime ? "rule not seen yet" : "rule seen");
    ASSERT_TRUE(OpenBattle({}, false));
    debates.clear();
    bus()->Broadcast(MsgDef::Notify_PVEStart, plat::Value(siege));
    if (firstTime) {
      // Declared outside the condition because it is used after the wait. The rule view appears
      // inside the battle window some steps after the message, so the search is repeated.
      NimblyRuleDialogView* rule = nullptr;
      ASSERT_TRUE(StepUntil([&] {
        plat::SceneObject* o = ui->Find("root/ui_win_battle/ui_win_ruledialog");
        rule = o ? o->GetComponent<NimblyRuleDialogView>() : nullptr;
        return rule != nullptr;
      }));
      EXPECT_TRUE(debates.empty()) << "the rule comes before the dialogue";
      ASSERT_TRUE(rule->onSureBtnNimblyClick);
      rule->onSureBtnNimblyClick->OnClick();
      Step(2);
    }
    // In the second pass no step lies between the message and this check, so the dialogue must be
    // asked for within the broadcast.
    EXPECT_EQ(debates, std::vector<std::string>{"PVE_01_04_START"});
    ASSERT_TRUE(ShowMain());
  }
  // Any other request starts at once.
  ASSERT_TRUE(OpenBattle({}, false));
  debates.clear();
  // A request of another type has neither rule nor dialogue, so the flag is up as soon as the
  // broadcast returns.
  bus()->Broadcast(MsgDef::Notify_PVEStart, plat::Value(std::make_shared<NimblyStartLieZhuanReq>()));
  EXPECT_TRUE(debates.empty());
  EXPECT_TRUE(director->gaming);
  director->gaming = false;
}

}  // namespace

namespace {

// A skipped conquest fight goes back two windows (over the launcher to the city window) and hands
// the slot the window then current; without the slot it only goes back.
TEST_F(InBattleWindow, ASkippedConquestFightGoesBackTwoAndHandsTheSlotTheCurrentWindow) {
  ASSERT_TRUE(Ready());
  for (bool slotSet : {true, false}) {
    SCOPED_TRACE(slotSet);
    std::vector<UIManager*> handed;
    // Empties the slot at the start of a pass; otherwise the second pass, which is meant to have
    // none, would still call the first pass's function.
    W::ResetSeams();
    if (slotSet) W::seams().afterConquerSkip = [&](UIManager* current) { handed.push_back(current); };
    // The city window (the real one, with no reply) and a stand-in of the launcher under the battle.
    for (const char* w : {"ui_win_ConquerBarrier", kEndWindows[2]}) {
      Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, plat::ValueArray{}, true, nullptr);
      ASSERT_TRUE(StepUntil([&] { return Current() == w && Settled(); })) << w;
    }
    plat::SceneObject* cityObject = ui->Find("root/ui_win_ConquerBarrier");
    ASSERT_NE(cityObject, nullptr);
    UIManager* city = cityObject->GetComponent<UIManager>();
    ASSERT_TRUE(OpenBattle({}, false));
    shown.clear();
    // Won and skipped at once: the skip decides, so even a victory gets no end window.
    End(plat::Value(std::make_shared<NimblyreqConquerBattleBegin>()), true, true);
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_ConquerBarrier" && Settled(); }));
    // Leaves time for an end window that might still come late, after the city window has settled.
    Step(10);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("ui_win_ConquerBattleend")), 0) << "no end window";
    // With the slot set it is called exactly once and receives the city window, which shows that
    // the call comes after the way back and not before it.
    EXPECT_EQ(handed, slotSet ? std::vector<UIManager*>{city} : std::vector<UIManager*>{});
    ASSERT_TRUE(ShowMain());
  }
  // The slot's function refers to a list that was local to the loop, so it must be gone before
  // anything else can skip a conquest fight.
  W::ResetSeams();
}

}  // namespace
