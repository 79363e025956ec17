// The scene initialisation on the real boot chain: the two stages and the logout reset as tables
// of the long-lived objects, the review-mode choices, a second stage after a reset, bad assets in
// the group "first", the slots the stages fill, and the logout sequence around the reset.
#include <algorithm>
#include <fstream>

#include "InitSceneFixture.h"
#include "EnvelopeSide.h"
#include "battle/BattleCamera.h"
#include "battle/NimblyPlaySceneSoldierAni.h"
#include "battle/SceneSoldierAni.h"
#include "battle/hud/FightHUDInfo.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "core/GoToSingleEffect.h"
#include "core/NimblyMainSceneLoader.h"
#include "login/prologueNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyTaskCache.h"
#include "records/AllRecords.h"
#include "records/BattleUnit.h"
#include "resources/AuditMapHelper.h"
#include "resources/ObjectCache.h"
#include "ui/LogoutSequence.h"

namespace {

// The UI cameras' size 320 is already replaced by half the screen height (InitCamera).
const char* const kStage1 =
    "chatManager Default [ChatManager] [VertxBehaviour]\n"
    "Before3DUICamera BeforeUILayer [Camera ortho 360 depth 5 clip -200..200 depth-only mask BeforeUILayer] "
    "[EventCamera BeforeUILayer] [InitCamera]\n"
    "After3DUICamera UILayer [Camera ortho 360 depth 1 clip -200..200 depth-only mask UILayer] [EventCamera UILayer] "
    "[InitCamera]\n"
    "UI3DRoot Default [UI3DManager]\n"
    "ui3DSceneCache Default [UI3dSceneCache]\n"
    "UI3DHelper Default [NimblyUI3DHelper]\n"
    "httpWrapper Default [NimblyHttpWrapper] [HttpAdapter]\n"
    "root Default [MyUIRoot] [UIController]\n"
    "alertview BeforeUILayer [WidgetLists] [MyUIRoot] [NimblyAlertView]\n"
    "Loading UILayer [WidgetLists] [MyUIRoot] [NimblyLoading]\n"
    "shadow UILayer [WidgetLists] [MyUIRoot] [NimblyShadow]\n"
    "couplebackfx UILayer [Panel] [MyUIRoot] [CoupleBackFxManager]\n";
// Compared as one string after kStage1, so the order of the roots counts as much as their parts. A
// position appears only for BattleCam, "(inactive)" only for WiseskillDesWindow, and braces hold
// the children of HudTextRoot. A view added to the second stage needs its line here at the place
// where it is built.
const char* const kStage2 =
    "BattleCam @(0, 1, -10) Default [Camera persp 60 depth -1 clip 0.3..1000 depth-only mask "
    "Default+TransparentFX+Ignore Raycast+Water+Body+Body1+Weapon+Weapon1+SBody+SWeapon+Ground+SDefault+UI3DFX+"
    "Dialog3D+MainScene+Occlusion] [BattleCamera]\n"
    "HudTextCamera HudText [Camera ortho 360 depth 4 clip -100..20 depth-only mask HudText] [EventCamera HudText] "
    "[InitCamera]\n"
    "SysNoticeCam SysNotice [Camera ortho 360 depth 8 clip -200..200 depth-only mask SysNotice] "
    "[EventCamera SysNotice] [InitCamera]\n"
    "MainSceneLoader Default [NimblyMainSceneLoader]\n"
    "levelup Default [NimblyPlayerLevelUpBehaviour]\n"
    "HudTextRoot HudText [MyUIRoot] {HudTextRoot HudText [Panel] [HUDTextManager]; "
    "HudTitleRoot HudText [Panel] [HudTitleManager]}\n"
    "FightHUDInfo Default [FightHUDInfo]\n"
    "Dialog UILayer [Panel] [WidgetLists] [UI3DFxContainer] [MyUIRoot] [NimblyUIDialog]\n"
    "BattleLoading UILayer [Panel] [WidgetLists] [MyUIRoot] [NimblyBattleLoading]\n"
    "topwindow NoShow [WidgetLists] [MyUIRoot] [NimblyTopWindowContent]\n"
    "chatwindow UILayer [Panel] [WidgetLists] [MyUIRoot] [NimblyChatWindow]\n"
    "descWindow UILayer [WidgetLists] [MyUIRoot] [DescProp]\n"
    "talentDescWindow UILayer [Panel] [MyUIRoot] [TalentDescProp]\n"
    "GoToSingleEffect UILayer [MyUIRoot] [GoToSingleEffect]\n"
    "WiseskillDesWindow (inactive) UILayer [Panel] [MyUIRoot] [WiseskillDesView]\n"
    "guide BeforeUILayer [Panel] [WidgetLists] [MyUIRoot] [NimblyNewGuideController]\n"
    "floatView BeforeUILayer [WidgetLists] [MyUIRoot] [NimblyFloatView]\n"
    "sysnoticeview SysNotice [WidgetLists] [MyUIRoot] [NimblySysNoticeView]\n"
    "centerview BeforeUILayer [WidgetLists] [MyUIRoot] [NimblyCenterView]\n";

TEST_F(InitSceneTest, StageOneStageTwoAndTheResetBuildAndTearDownTheirObjects) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  // The last line lists the components on the boot object. It grows by LevelBehaviour in the
  // second stage and must be back to these three after the reset.
  EXPECT_EQ(Tree(), std::string(kStage1) + "boot: InitBehaviour AudioManager FXManager\n");
  EXPECT_FALSE(Boss()->BInitOver());
  EXPECT_EQ(UIController::instance()->currentWindow, "ui_win_start");
  EXPECT_FALSE(SysDelegate::hasTopWindow() || SysDelegate::hasChatWindow() || SysDelegate::hasNewGuide());

  // BInitOver stays false for the whole second stage and turns true at its end
  Boss()->afterUpdate();
  // Sampled in the polling predicate. The flag is looked at only while stage2s is still 0, so the
  // poll that sees the stage finished, where BInitOver is rightly true, does not count against it.
  bool falseThroughout = true;
  ASSERT_TRUE(StepUntil([&] {
    if (stage2s == 0 && Boss()->BInitOver()) falseThroughout = false;
    return stage2s > 0;
  }));
  EXPECT_TRUE(falseThroughout);
  EXPECT_TRUE(Boss()->BInitOver());
  EXPECT_EQ(Tree(), std::string(kStage1) + kStage2 + "boot: InitBehaviour AudioManager FXManager LevelBehaviour\n");
  // the tutorial is hidden at once
  plat::SceneObject* guide = Roots("guide").at(0);
  // Only the child is switched off. The root "guide" stays active, which is why kStage2 lists it
  // without "(inactive)".
  EXPECT_FALSE(guide->GetChild(0)->activeSelf());
  EXPECT_TRUE(SysDelegate::hasTopWindow() && SysDelegate::hasChatWindow());
  // the tutorial counts unless the zone's database name is empty or holds "-" and the host hides
  // payments
  struct Guide {
    const char* db;
    bool hides;
    bool shown;
  } const guides[] = {{"", false, true}, {"", true, false}, {"3-1", true, false}, {"3", true, true}};
  // Both inputs change between calls on the same built scene, so hasNewGuide has to work out its
  // answer at each call. The row "3-1" with hidden payments gives false because of the "-", while
  // "3" with hidden payments stays true. The empty name with visible payments is true as well,
  // since the name matters only once payments are hidden.
  for (const Guide& g : guides) {
    NimblyHttpWrapper::instance()->NimblyserverDbName = g.db;
    // The flag is copied into the lambda because the hook keeps the function after this iteration
    // has ended.
    InitSceneHooks::Current().sdkHideSubmit = [h = g.hides] { return h; };
    EXPECT_EQ(SysDelegate::hasNewGuide(), g.shown) << g.db << (g.hides ? " hidden payments" : "");
  }

  SysDelegate::clearStatus();
  Step();
  // Only what the second stage made goes: the stage-one roots stay in their old order, and
  // LevelBehaviour is gone from the boot object.
  EXPECT_EQ(Tree(), std::string(kStage1) + "boot: InitBehaviour AudioManager FXManager\n");
  // The last row of the guide loop left hasNewGuide true, so a false here is a change the reset
  // made.
  EXPECT_FALSE(SysDelegate::hasTopWindow() || SysDelegate::hasChatWindow() || SysDelegate::hasNewGuide());
}

// With submitTag 0 the window set in mainWindow opens first; with 1 it is "ui_win_strategy", which
// goes through the review map only when the audit is on. The second row has a map entry but no
// audit, so the entry is ignored. In these rows the alert and top bar variants follow the audit
// flag alone.
TEST_F(InitSceneTest, ReviewModeChoosesTheFirstWindowAndTheAlertAndTopBarVariants) {
  struct Case {
    int32_t submitTag;
    bool audit;
    const char* strategyMapsTo;  // nullptr: no entry
    const char* firstWindow;
    const char* alertView;
    const char* topBar;
  } const cases[] = {
      {0, false, nullptr, "ui_win_main", "alertview", "topwindow"},
      {1, false, "ui_win_b", "ui_win_strategy", "alertview", "topwindow"},
      {1, true, "ui_win_b", "ui_win_b", "alertviewAudit", "topwindowAudit"},
      // a review map that maps the window to nothing: the window itself (logged)
      {1, true, "", "ui_win_strategy", "alertviewAudit", "topwindowAudit"},
  };
  // The first case uses the engine the fixture has already set up. Each later one restarts it, so
  // that no window, view or map entry of the case before can decide the result.
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.firstWindow) + " audit " + (c.audit ? "on" : "off"));
    if (!first) Restart();
    first = false;
    // The callback runs before stage one, which reads these settings when it picks the first
    // window and the alert view. They therefore have to be in place here and not after StartGame.
    StartGame([&](InitManager* boss) {
      boss->submitTag = c.submitTag;
      boss->mainWindow = "ui_win_main";
      SysDelegate::showAuditWindow = [audit = c.audit] { return audit; };
      // This tests the pointer and not the text. A nullptr adds no entry at all, while "" adds an
      // entry that maps to nothing, which is the case the last row needs.
      if (c.strategyMapsTo) AuditMapHelper::instance()->config["ui_win_strategy"] = c.strategyMapsTo;
    });
    ASSERT_TRUE(Stage1Ready());
    EXPECT_EQ(UIController::instance()->MainWindow, c.firstWindow);
    EXPECT_EQ(UIController::instance()->currentWindow, c.firstWindow);
    // Exactly one of the two alert variants may exist, so the other name must have no root.
    const std::string otherAlert = c.audit ? "alertview" : "alertviewAudit";
    EXPECT_EQ(Roots(c.alertView).size(), 1u);
    EXPECT_TRUE(Roots(otherAlert).empty());
    ASSERT_TRUE(Stage2Ready());
    EXPECT_EQ(Roots(c.topBar).size(), 1u);
    EXPECT_TRUE(Roots(c.audit ? "topwindow" : "topwindowAudit").empty());
    // the reset takes either top bar with it
    SysDelegate::clearStatus();
    Step();
    EXPECT_TRUE(Roots(c.topBar).empty());
    // The alert view belongs to stage one and has to survive the reset that removes the top bar.
    EXPECT_EQ(Roots(c.alertView).size(), 1u);
  }
}

TEST_F(InitSceneTest, TheBattleCameraStartsClosedAndItsHooksOpenAndCloseIt) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  // Plain pointers are enough here because neither battleCam nor bc is used after the reset below
  // destroys the object.
  plat::SceneObject* battleCam = Roots("BattleCam").at(0);
  auto* bc = battleCam->GetComponent<BattleCamera>();
  ASSERT_TRUE(bc);
  EXPECT_EQ(BattleCamera::instance(), bc);
  EXPECT_FALSE(bc->IsOpen());
  EXPECT_FALSE(bc->enabled());
  // The prologue window opens the camera and closes it again; the registry hook closes it too.
  ASSERT_TRUE(prologueNimblyUIManager::seams().openBattleCamera && prologueNimblyUIManager::seams().closeBattleCamera);
  prologueNimblyUIManager::seams().openBattleCamera();
  EXPECT_TRUE(bc->IsOpen());
  prologueNimblyUIManager::seams().closeBattleCamera();
  EXPECT_FALSE(bc->IsOpen());
  // Opened again so that the registry hook has something to close; on a camera already closed the
  // check after it would prove nothing.
  prologueNimblyUIManager::seams().openBattleCamera();
  ASSERT_TRUE(SysDelegate::closeBattleCam);
  SysDelegate::closeBattleCam();
  EXPECT_FALSE(bc->IsOpen());
  // The logout reset destroys the camera and empties the hook.
  SysDelegate::clearStatus();
  Step();
  EXPECT_FALSE(SysDelegate::closeBattleCam);
  prologueNimblyUIManager::seams().openBattleCamera();  // finds no camera: nothing happens
}

// Runs second stage, reset, second reset and another second stage in one session. State is dirtied
// before each reset, so every cleared value is a change that can be seen and not a default that
// was there from the start.
TEST_F(InitSceneTest, ASecondStageAfterTheResetTakesOverAndAResetTwiceOnlyClearsStateAgain) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  // Live references turn false once their object is destroyed, so they can be tested after the
  // reset, where a plain pointer would dangle.
  plat::LiveRef<plat::SceneObject> battleCam(Roots("BattleCam").at(0));
  plat::LiveRef<plat::SceneObject> wise(Roots("WiseskillDesWindow").at(0));
  plat::LiveRef<NimblyMainSceneLoader> loader(NimblyMainSceneLoader::instance());
  plat::LiveRef<GoToSingleEffect> goTo(GoToSingleEffect::instance());
  ASSERT_TRUE(loader && goTo && SysDelegate::showMainScene && SysDelegate::HideGoToEffect);
  // The test's own empty function replaces whatever the slot held. The reset must drop this one
  // too, and the next second stage must bind the slot anew.
  SysDelegate::hideFloatHint = [] {};
  LocalPlayerData::SetCurrentZoneName("zone-a");
  NimblyHttpWrapper::instance()->NimblyTeamFightSum = 12.5f;

  SysDelegate::clearStatus();
  Step();
  EXPECT_FALSE(battleCam);
  EXPECT_FALSE(wise);
  EXPECT_FALSE(loader);
  // The singletons must give null and not a pointer to the destroyed object, since other code
  // reaches them through instance().
  EXPECT_EQ(NimblyMainSceneLoader::instance(), nullptr);
  EXPECT_EQ(GoToSingleEffect::instance(), nullptr);
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "");
  EXPECT_EQ(NimblyHttpWrapper::instance()->NimblyTeamFightSum, 0.0f);
  EXPECT_FALSE(HttpBehaviour::instance()->isServerConnect);
  // the slots aimed at the destroyed objects are empty: a call is a no-op, logged once
  for (DelegateSlotBase* slot : std::initializer_list<DelegateSlotBase*>{
           &SysDelegate::showMainScene, &SysDelegate::HideGoToEffect, &SysDelegate::hideFloatHint})
    EXPECT_FALSE(slot->IsSet()) << slot->name();
  // Cleared so that the count covers just the two calls that follow. Two calls on the empty slot
  // with different arguments must leave one line, not two.
  log->Clear();
  SysDelegate::showMainScene(true);
  SysDelegate::showMainScene(false);
  EXPECT_EQ(log->Count("showMainScene"), 1u);

  // a second reset finds none of the named objects and only clears state again
  const size_t roots = engine->scene().roots().size();
  LocalPlayerData::SetCurrentZoneName("zone-a");
  NimblyHttpWrapper::instance()->NimblyTeamFightSum = 3;
  SysDelegate::clearStatus();
  Step();
  // The same number of roots as before the second reset means that it neither destroyed a
  // stage-one object nor made anything new.
  EXPECT_EQ(engine->scene().roots().size(), roots);
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "");
  EXPECT_EQ(NimblyHttpWrapper::instance()->NimblyTeamFightSum, 0.0f);

  // the next second stage, on the warm cache: fresh objects, each the singleton instance
  Boss()->afterUpdate();
  ASSERT_TRUE(StepUntil([&] { return Boss()->BInitOver(); }));
  for (const char* name : {"BattleCam", "HudTextRoot", "MainSceneLoader", "GoToSingleEffect", "WiseskillDesWindow",
                           "topwindow", "floatView", "centerview"})
    EXPECT_EQ(Roots(name).size(), 1u) << name;
  ASSERT_NE(NimblyMainSceneLoader::instance(), nullptr);
  // A count of one root does not show that the singleton was renewed. Comparing its scene object
  // with that root does, and rules out a pointer left from the first round.
  EXPECT_EQ(NimblyMainSceneLoader::instance()->sceneObject(), Roots("MainSceneLoader").at(0));
  ASSERT_NE(GoToSingleEffect::instance(), nullptr);
  EXPECT_EQ(GoToSingleEffect::instance()->sceneObject(), Roots("GoToSingleEffect").at(0));
  EXPECT_TRUE(SysDelegate::showMainScene && SysDelegate::HideGoToEffect);
  // the overlays made anew point the hooks the reset emptied at themselves again
  EXPECT_TRUE(SysDelegate::ShowTopWindowContent && SysDelegate::HideTopWindow && SysDelegate::BindValue &&
              SysDelegate::hideFloatHint);
  EXPECT_TRUE(SysDelegate::hasTopWindow());
}

// The script environment outlives the logout, so player data held in it has to be dropped
// explicitly. The test plants one value on the script side and one in AppData, resets, and then
// asks the same environment whether they are gone.
TEST_F(InitSceneTest, TheStartGameMadeTheScriptHostAndTheLogoutResetDropsTheScriptsPlayerState) {
  using Client::Library::AppData;
  using Client::Library::LuaHelper;
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  // The start-game sequence ran the sample scripts, after "codeHelper" came the data store.
  ASSERT_TRUE(LuaHelper::state().mainRan);
  ASSERT_TRUE(Client::Library::ProtoManager::instance() && Client::Library::ProtoManager::instance()->hasLuaScript);
  ASSERT_TRUE(AppData::instance() && AppData::instance()->hasLuaScript);
  EXPECT_EQ(AppData::instance()->sceneObject()->name(), "AppData");
  // The holder the scene initialisation made hands the main sync to the scripts.
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  ASSERT_TRUE(holder && holder->getLuaMainMsgData && holder->removeAllLuaAction);
  // Sets the field from inside the scripts. It must be non-nil before the reset for the nil check
  // afterwards to mean anything.
  ASSERT_TRUE(LuaHelper::Env()->Run("DataManager.mainMsg = { Value = 5 }", "test").ok());
  AppData::instance()->addData("Player", plat::Value(std::string("alice")));

  SysDelegate::clearStatus();
  Step();
  // The comparison with nil happens in the script, so only a boolean has to be converted. As gone
  // starts false, a result that is nil's opposite or was never written fails the test.
  auto r = LuaHelper::Env()->Run("return DataManager.mainMsg == nil", "test");
  bool gone = false;
  ASSERT_TRUE(r.ok() && !r.values.empty() && r.values[0].To(gone));
  EXPECT_TRUE(gone);
  EXPECT_TRUE(AppData::instance()->data().empty());
  EXPECT_TRUE(LuaHelper::instance());  // the environment lives on
}

TEST_F(InitSceneTest, TheResetAndANewSecondStageOnAWarmCacheTakeAtMostThreeFrames) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  // Taken after both stages have run once, so the assets of the second stage are already loaded.
  // The difference covers the reset, the Step after it and the whole new second stage.
  const int64_t start = engine->clock().frameCount();
  SysDelegate::clearStatus();
  Step();
  Boss()->afterUpdate();
  ASSERT_TRUE(StepUntil([&] { return Boss()->BInitOver(); }, 10));
  EXPECT_LE(engine->clock().frameCount() - start, 3);
}

// Damages four views in three ways: no asset, an asset of the wrong kind, and a template without
// content. Each must cost only its own view; the stage has to reach its end, and the reset must
// cope with the gaps.
TEST_F(InitSceneTest, ViewsWhoseAssetsAreMissingEmptyOrNoTemplateAreLeftOutAndStartUpStillEnds) {
  InstallChangedContent([](const fs::path& ui) {
    fs::remove(ui / "centerview.prefab");  // missing from the group
    // The texture keeps the stem "Dialog", so the group still has an asset of that name and the
    // failure comes from its type, not from its absence.
    fs::remove(ui / "Dialog.prefab");      // a texture where a template is expected
    std::ofstream(ui / "Dialog.texture") << R"({"width": 4, "height": 4})";
    fs::remove(ui / "Loading.prefab");     // an empty template
    // This is readable JSON that holds a name and nothing else. The template therefore loads and a
    // root "Loading" is made, unlike the missing views, which get no root.
    std::ofstream(ui / "Loading.prefab") << R"({"name": "Loading"})";
    fs::remove(ui / "shadow.prefab");      // a stage-1 view missing
  });
  // a reset before stage 1 ever ran finds nothing and only clears state
  StartGame([](InitManager*) {
    LocalPlayerData::SetCurrentZoneName("zone-a");
    // Called directly with the boss's scene object while none of the views exist yet. Each lookup
    // of a named object comes up empty, and the zone name must still be cleared.
    InitScene().ClearStatus(InitManager::instance()->sceneObject());
    EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "");
  });
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  EXPECT_TRUE(Boss()->BInitOver());
  EXPECT_TRUE(Roots("centerview").empty());
  EXPECT_TRUE(Roots("Dialog").empty());
  EXPECT_TRUE(log->Contains("the view centerview cannot be made"));
  // A missing asset and one of the wrong type end in the same message and leave no half-built root
  // behind.
  EXPECT_TRUE(log->Contains("the view Dialog cannot be made"));
  // the empty layout makes a view without parts: the shade has nothing to show, and no crash
  ASSERT_EQ(Roots("Loading").size(), 1u);
  SysDelegate::showLoading();
  SysDelegate::hideLoading();
  // The neighbours of the damaged views are still built, from stage one (alertview) as well as
  // stage two. In build order BattleLoading and topwindow come after Dialog, so the failure there
  // did not stop the stage.
  for (const char* name : {"alertview", "BattleLoading", "topwindow", "floatView", "sysnoticeview"})
    EXPECT_EQ(Roots(name).size(), 1u) << name;
  // the missing shadow leaves its slots empty: calling one is a logged no-op
  EXPECT_TRUE(Roots("shadow").empty());
  EXPECT_FALSE(SysDelegate::showShadow || SysDelegate::hideShadow);
  SysDelegate::showShadow(true, 10);
  EXPECT_TRUE(log->Contains("showShadow"));
  // and the reset still runs to its end
  LocalPlayerData::SetCurrentZoneName("zone-a");
  SysDelegate::clearStatus();
  Step();
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "");
  // A view that was built must still be destroyed even though others the reset looks for were
  // never made.
  EXPECT_TRUE(Roots("BattleLoading").empty());
}

TEST_F(InitSceneTest, TheResetRunsTheLaterOwnersHooksAtTheirStepsAndLogsEachUnfilledOneOnce) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  // Gives the session a user before the resets, which clear it; that is why the name is set again
  // before the ordered run further down.
  holder->user = "alice";
  // a step whose owner is not wired (the chat's, emptied here) is logged once
  InitSceneHooks::Current().clearChat = nullptr;
  // The count below covers both resets. The step is skipped twice but logged once, and a hook that
  // is filled adds no line at all.
  log->Clear();
  SysDelegate::clearStatus();
  SysDelegate::clearStatus();
  EXPECT_EQ(log->Count("ChatManager::clear"), 1u);
  // The wiring fills the main window's and the campaign window's resets.
  EXPECT_EQ(log->Count("mainNimblyUIManager::clear"), 0u);
  EXPECT_EQ(log->Count("pveNimblyUIManager chapter and stage"), 0u);

  // filled, each runs where its step falls: the marquee before the session is cleared, the chat
  // and window resets after it, the per-account resets last
  ASSERT_TRUE(Stage2Ready());
  holder->user = "alice";
  std::vector<std::string> ran;
  // Each function records the state it finds as well as its name, so the list shows both the order
  // of the steps and what had been cleared by then. The first four replace a single slot;
  // accountResets is a list, so its function is appended.
  InitSceneHooks& h = InitSceneHooks::Current();
  h.endSysNoticeMove = [&] { ran.push_back("marquee " + holder->user); };
  h.clearChat = [&] { ran.push_back("chat " + holder->user); };
  h.clearMainWindow = [&] { ran.push_back("main"); };
  h.clearCampaign = [&] { ran.push_back("campaign"); };
  h.accountResets.push_back([&] { ran.push_back("script " + LocalPlayerData::CurrentZoneName()); });
  LocalPlayerData::SetCurrentZoneName("zone-a");
  SysDelegate::clearStatus();
  // "marquee alice" shows the user still set at that step, and "chat " shows it already empty.
  // "script " ends in an empty zone name although "zone-a" was set just before the reset. No frame
  // is run in between, so the hooks have to run inside the clearStatus call itself.
  EXPECT_EQ(ran, (std::vector<std::string>{"marquee alice", "chat ", "main", "campaign", "script "}));
}

TEST_F(InitSceneTest, AfterStageTwoTheRequestHookReleasesTheQueueAndTheResourceSlotsAreFilled) {
  // Echoes the request back as the reply, so the id that arrives tells which request was answered.
  game.Replace("readMail", [](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyPlayerMailDetail>();
    if (!req) return sample::GameServer::Answer::Code(908);
    return sample::GameServer::Answer::Ok(*req);
  });
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  EXPECT_TRUE(ResDelegate::loadConfig && ResDelegate::getRowAll);
  EXPECT_TRUE(SysDelegate::loadResRoot && SysDelegate::getLocalStr && SysDelegate::clearStatus);
  // The battle's general definitions, cached with the local resources and read deciphered.
  std::shared_ptr<WarriorDataDict> warriors = GlobalDelegate::loadWarriorDataDict(WarriorDataDict::kFileName, true);
  ASSERT_TRUE(warriors);
  EXPECT_EQ(warriors->wdData.size(), 6u);
  EXPECT_TRUE(warriors->ReIndex());
  // The same file with the flag off gives no dictionary, so the flag has to match the way the file
  // is stored.
  EXPECT_EQ(GlobalDelegate::loadWarriorDataDict(WarriorDataDict::kFileName, false), nullptr);
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  std::vector<int64_t> answered;
  // Both requests are issued before any frame runs, so the second has to wait for the first to be
  // finished. If the queue were not released after the first answer, answered would stay at one
  // entry and the wait below would fail.
  for (int64_t id : {1, 2}) {
    auto req = std::make_shared<NimblyPlayerMailDetail>();
    req->id = id;
    // The three outcomes leave different marks: the id for a reply, -1 for a reply without a
    // record, 0 for the other callback. The expected {1, 2} thus needs two real records in the
    // order they were sent.
    holder->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", req, [&answered](std::shared_ptr<NimblyPlayerMailDetail> r) { answered.push_back(r ? r->id : -1); },
        [&answered] { answered.push_back(0); }, {.showLoading = false});
  }
  ASSERT_TRUE(StepUntil([&] { return answered.size() == 2; }));
  EXPECT_EQ(answered, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(game.CommandsNamed("readMail").size(), 2u);
  // Nothing may remain in flight once both answers are in, or later requests would be held back.
  EXPECT_FALSE(holder->isRequiring);
}

TEST_F(InitSceneTest, TheLogoutSequenceResetsAndTheNextAccountSeesNoneOfTheFirstOnesRecords) {
  // every reply carries the signed-in account's task contents and team fight value
  std::string account = "alice";
  // Captures account by reference, so assigning "bob" later changes the replies without installing
  // the handler again.
  game.Replace("readMail", [&account](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyPlayerMailDetail>();
    if (!req) return sample::GameServer::Answer::Code(908);
    req->title = account;
    return sample::GameServer::Answer::Ok(*req);
  });
  // Sets what accompanies the next readMail replies: one task named after the account, for example
  // "alice_daily", and a team fight value. It has to be called before read, which brings both into
  // the holder.
  auto sideFor = [this](const std::string& who, float fight) {
    sample::EnvelopeSide::Data side;
    side.finishTask = true;
    auto t = std::make_shared<NimblyTaskContent>();
    t->taskId = who + "_daily";
    t->curTime = 1;
    side.taskContents.push_back(t);
    side.teamFightSum = fight;
    game.envelopeSide().Set("readMail", side);
  };
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  UIController* ctrl = UIController::instance();
  int battleRecycles = 0;
  // Subscribed before the logout so that its message is not missed. Only a message with a null
  // value is counted.
  MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [&](const plat::Value& v) {
    if (v.IsNull()) ++battleRecycles;
  }));
  // True means that the request came to an end through either callback, not that it succeeded. The
  // checks on the task cache after each read show whether the data really arrived.
  auto read = [&] {
    bool done = false;
    holder->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", std::make_shared<NimblyPlayerMailDetail>(), [&done](std::shared_ptr<NimblyPlayerMailDetail>) { done = true; },
        [&done] { done = true; }, {.showLoading = false});
    return StepUntil([&] { return done; });
  };
  sideFor("alice", 7.5f);
  holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
  holder->playerInfo->playerId = "alice-id";
  holder->user = "alice";
  ASSERT_TRUE(read());
  ASSERT_EQ(holder->taskCache.taskContents.size(), 1u);
  ASSERT_EQ(holder->NimblyTeamFightSum, 7.5f);
  // the player is in the game, on the main window, talking to a zone's server
  ctrl->ResetMain("ui_win_main", true, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_main" && !ctrl->isShowingWindow; }));
  // Moves the URL away from the login server, so that finding the login address after the logout
  // is a visible change.
  HttpBehaviour::instance()->serverURL = server.Url("/zone-1/");

  LogoutSequence::Run();
  // This and the two connection checks are made without running a frame, so the sequence has to do
  // these steps before it returns. The window change below takes frames and is waited for.
  EXPECT_EQ(battleRecycles, 1);
  EXPECT_EQ(HttpBehaviour::instance()->serverURL, server.Url("/vornkServer/"));
  EXPECT_FALSE(HttpBehaviour::instance()->isServerConnect);
  // The name alone is not enough: the window must also have finished showing.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_start" && !ctrl->isShowingWindow; }));
  EXPECT_TRUE(Roots("BattleCam").empty());
  EXPECT_TRUE(holder->taskCache.taskContents.empty());
  EXPECT_EQ(holder->NimblyTeamFightSum, 0.0f);
  // Accepts either form of an emptied session, no player record or a fresh one with an empty id.
  EXPECT_EQ(holder->playerInfo ? holder->playerInfo->playerId : "", "");
  EXPECT_EQ(holder->user, "");

  // the next account signs in (a new handshake) and gets its own records only
  account = "bob";
  sideFor("bob", 2.0f);
  HttpBehaviour::instance()->serverURL = server.Url("/vornkServer/");
  ASSERT_TRUE(read());
  // One entry, not two: had alice's task survived the logout, bob's would have joined it here.
  ASSERT_EQ(holder->taskCache.taskContents.size(), 1u);
  EXPECT_EQ(holder->taskCache.taskContents.at(0)->taskId, "bob_daily");
  // Bob's own value of 2, neither alice's 7.5 nor a sum of both.
  EXPECT_EQ(holder->NimblyTeamFightSum, 2.0f);
}

}  // namespace

namespace {

TEST_F(InitSceneTest, TheStoryDialogueSlotPlaysOnEachSecondStagesDialogueAndTheResetEmptiesIt) {
  // Uses a key that has no lines, so the dialogue ends at once. Success needs the finish callback
  // exactly once and one log line with this key. Both are read straight after the call, and the
  // log is cleared first so that an earlier play cannot be counted.
  auto play = [&](const std::string& key) {
    int finished = 0;
    log->Clear();
    GlobalDelegate::debate(key, nullptr, [&finished] { ++finished; }, std::string(), true);
    return finished == 1 && log->Count("no lines for the dialogue " + key) == 1;
  };
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  EXPECT_FALSE(GlobalDelegate::debate.IsSet()) << "bound by the second stage";
  ASSERT_TRUE(Stage2Ready());
  ASSERT_TRUE(GlobalDelegate::debate.IsSet());
  EXPECT_TRUE(play("first_stage_lines")) << "the dialogue of this stage answers";

  SysDelegate::clearStatus();
  Step();
  EXPECT_TRUE(Roots("Dialog").empty());
  EXPECT_FALSE(GlobalDelegate::debate.IsSet());

  Boss()->afterUpdate();
  ASSERT_TRUE(StepUntil([&] { return Boss()->BInitOver(); }));
  ASSERT_EQ(Roots("Dialog").size(), 1u);
  ASSERT_TRUE(GlobalDelegate::debate.IsSet());
  // The first Dialog is destroyed, so an answer here has to come from the new one. A slot that
  // still pointed at the old dialogue would be set but could not finish this play.
  EXPECT_TRUE(play("second_stage_lines"));
}

TEST_F(InitSceneTest, EachSecondStagePointsTheSceneFiguresSlotAtTheirPlayerAndTheResetEmptiesIt) {
  // A scene with figures, enabled: it reaches the player exactly while the slot is bound.
  auto enableScene = [] {
    plat::SceneObject* o = plat::SceneObject::Create("scene_figures");
    // Switched off while the component is added and on again afterwards, so that the component is
    // in place when the object is enabled, which is the moment under test.
    o->SetActive(false);
    o->AddComponent<SceneSoldierAni>();
    o->SetActive(true);
    // Read before the object is destroyed; the player component is what the bound slot adds to the
    // figure's object.
    const bool played = o->GetComponent<NimblyPlaySceneSoldierAni>() != nullptr;
    plat::Destroy(o);
    return played;
  };
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  EXPECT_FALSE(CoreDelegate::playSceneSoldierAni.IsSet()) << "bound by stage 2";
  EXPECT_FALSE(enableScene());
  ASSERT_TRUE(Stage2Ready());
  EXPECT_TRUE(enableScene());
  SysDelegate::clearStatus();
  Step();
  EXPECT_FALSE(CoreDelegate::playSceneSoldierAni.IsSet());
  Boss()->afterUpdate();
  ASSERT_TRUE(StepUntil([&] { return Boss()->BInitOver(); }));
  EXPECT_TRUE(enableScene());
}

TEST_F(InitSceneTest, EachSecondStageBindsTheCombatTextHooksToItsOwnHudManagersAndTheResetEmptiesThem) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  EXPECT_FALSE(GlobalDelegate::showFightHUDText.IsSet() || SysDelegate::clearHudText.IsSet()) << "bound by stage 2";
  // The second round runs on what the first round's reset left, so bindings that worked only once,
  // or still named the destroyed managers, would fail there.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 0) {
      ASSERT_TRUE(Stage2Ready());
    } else {
      Boss()->afterUpdate();
      ASSERT_TRUE(StepUntil([&] { return Boss()->BInitOver(); }));
    }
    // Fetched anew in each round because the reset at the end of the round destroys the managers.
    HUDTextManager* texts = HUDTextManager::instance();
    HudTitleManager* titles = HudTitleManager::instance();
    FightHUDInfo* info = FightHUDInfo::instance();
    ASSERT_TRUE(texts && titles && info);
    // The root and its first child are both called "HudTextRoot". The manager sits on the child,
    // so its parent is compared with the root.
    EXPECT_EQ(texts->sceneObject()->parent(), Roots("HudTextRoot").at(0));
    EXPECT_EQ(texts->templateName, "ui_item_hudtext");
    EXPECT_EQ(titles->templateName, "ui_item_hudtitle");
    EXPECT_EQ(info->redInfo.size(), 8u) << "the style table is loaded";
    EXPECT_EQ(info->blackInfo.size(), 8u);
    // the managers' templates are kept for good, with their warm instances
    ObjectCache* cache = ObjectCache::instance();
    // Waits, since the warm instances need not be there when the stage ends. The checks are lower
    // bounds because the cache keeps its instances across the reset into the second round.
    ASSERT_TRUE(StepUntil([&] { return cache->FreeInstanceCount("ui_item_hudtext") >= 20; }));
    EXPECT_GE(cache->FreeInstanceCount("ui_item_hudtitle"), 10u);
    ASSERT_TRUE(GlobalDelegate::showFightHUDText.IsSet());
    ASSERT_TRUE(SysDelegate::clearHudText.IsSet());

    // the director's clearing hook reaches this stage's manager: the texts go, the emitter stays
    plat::SceneObject* unit = plat::SceneObject::Create("unit");
    NimblyHUDText* e = texts->NimblyCreateHudText(nullptr, unit, "", 2, 16);
    ASSERT_TRUE(e);
    plat::LiveRef<plat::SceneObject> text(plat::SceneObject::Create("text", e->sceneObject()));
    SysDelegate::clearHudText();
    Step();
    // Passes if the text was destroyed or merely taken off the emitter; either way it no longer
    // shows there. The emitter itself must still be found under its unit.
    EXPECT_FALSE(text && text->parent() == e->sceneObject());
    EXPECT_EQ(texts->Find(unit), e);
    // the prologue window's seam ends every emitter and title
    ASSERT_TRUE(titles->CreateHudTitle(nullptr, unit, "", {}, 2, NimblyHudTitleKind::Of<NimblyHudBloodTitle>()));
    ASSERT_TRUE(prologueNimblyUIManager::seams().clearHud);
    // Goes further than clearHudText, which leaves the emitter in place: both dictionaries must be
    // empty directly after the call, without a frame in between.
    prologueNimblyUIManager::seams().clearHud();
    EXPECT_TRUE(texts->HudTextDict.empty());
    EXPECT_TRUE(titles->HudTextDict.empty());

    SysDelegate::clearStatus();
    Step();
    EXPECT_EQ(HUDTextManager::instance(), nullptr);
    EXPECT_FALSE(GlobalDelegate::showFightHUDText.IsSet());
    EXPECT_FALSE(SysDelegate::clearHudText.IsSet());
  }
}

}  // namespace
