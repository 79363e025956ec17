// The start-up wiring: every seam the lower libraries leave to start-up is filled, and a slot whose
// owner is absent does nothing when called.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "boot/InitManager.h"
#include "core/BattleDelegate.h"
#include "core/CampaignDelegate.h"
#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/ShowFps.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "game/Placeholders.h"
#include "generals/GeneralListTables.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "generals/horses/TalentDescProp.h"
#include "login/prologueNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"
#include "script/ScriptServices.h"
#include "support/EngineFixture.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyCenterView.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WiseskillDesView.h"
#include "ui/WiseskillItemPressHelper.h"
#include "support/TestPaths.h"

namespace {

constexpr const char* kOverlays[] = {"NimblyAlertView", "NimblyFloatView", "NimblyCenterView", "NimblyTopWindowContent",
                                     "NimblySysNoticeView"};

// Each test starts with empty slots and calls game::WireStartUp itself, so it can look at the
// state before the wiring as well as after it. The slots, seams and singletons are static and
// outlive a test, which is why they are reset on both sides of it.
class GameWiringTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetSlots();
  }
  void TearDown() override {
    ResetSlots();
    InitManager::ResetSteps();
    for (const std::string& n : game::PlaceholderNames()) plat::TypeRegistry::Instance().Unregister(n);
    for (const char* n : kOverlays) plat::TypeRegistry::Instance().Unregister(n);
    NimblyHttpWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  // Static state that the wiring fills or the tests change. A new seam filled by WireStartUp needs
  // its reset here, or one test's callbacks stay in place for the next. InitSceneHooks and
  // ScriptServices are not in the list, so tests that change them reset them on their own.
  static void ResetSlots() {
    NimblyDestinyHelper::Clear();
    SysDelegate::Reset();
    UIDelegate::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    CoreDelegate::Reset();
    BattleDelegate::Reset();
    CampaignDelegate::Reset();
    GlobalDelegate::Reset();
    InitManager::ResetSteps();
    Client::Library::LuaHelper::ResetState();
    Client::Library::LuaHelper::ResetInstance();
    Client::Library::ProtoManager::ResetInstance();
    Client::Library::AppData::ResetInstance();
    prologueNimblyUIManager::ResetSeams();
    LevelBehaviour::ResetSeams();
    BattleTempNimblyUIManager::ResetSeams();
    NimblyFightWuJiang::ResetSeams();
    WuJiangDetailSeams::Reset();
  }
};

TEST_F(GameWiringTest, FillsTheSeamsOfTheLowerLayers) {
  game::WireStartUp();
  EXPECT_TRUE(SysDelegate::HitHttpTag.IsSet());
  EXPECT_TRUE(UIDelegate::MarkChanged.IsSet());
  EXPECT_TRUE(UIDelegate::FrameMarkChanged.IsSet());
  EXPECT_TRUE(ResDelegate::loadConfig.IsSet());
  EXPECT_TRUE(ResDelegate::getRowAll.IsSet());
  EXPECT_TRUE(PresentationDelegate::depthOffset.IsSet());
  EXPECT_TRUE(PresentationDelegate::currentWindow.IsSet());
  EXPECT_TRUE(InitManager::steps().initScene && InitManager::steps().afterUpdate && InitManager::steps().clearStatus);
  EXPECT_TRUE(GlobalDelegate::loadWarriorDataDict.IsSet());
  // the general detail window reaches the weapon upgrade and equipment level-up panels above it
  {
    const WuJiangDetailSeams& seams = WuJiangDetailSeams::Current();
    for (WuJiangDetailSeams::Panel panel : {WuJiangDetailSeams::Panel::WeaponUpgrade, WuJiangDetailSeams::Panel::EquipUpgrade}) {
      const auto entry = seams.panels.find(panel);
      // Stops the test here when a panel is missing, because the next line reads through the
      // iterator.
      ASSERT_NE(entry, seams.panels.end()) << static_cast<int>(panel);
      EXPECT_TRUE(entry->second.show && entry->second.changeWuJiang) << static_cast<int>(panel);
    }
    EXPECT_TRUE(seams.weaponUpgradeShowHint && seams.weaponUpgradeIsShow);
  }
  // no controller yet: the presentation seams answer with nothing
  EXPECT_EQ(PresentationDelegate::depthOffset(), 0);
  // A wired slot looks up its target when called, so a null answer here means that the controller
  // is absent, not that the slot is empty.
  EXPECT_EQ(PresentationDelegate::currentWindow(), nullptr);
  // no resource manager yet: no general definitions
  EXPECT_EQ(GlobalDelegate::loadWarriorDataDict("allWarrior", true), nullptr);
  // the window framework's developer components are addable by name
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("testaddNimblyUIManager"));
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("TestAddList"));
}

// The generals' windows reach the campaign's checks through their two slots: the formation test
// by names and the stage title (no tables here: its cells are empty); the script reads skill
// upgrade texts through its slot.
TEST_F(GameWiringTest, TheGeneralsSlotsReachTheCampaignsChecks) {
  EXPECT_FALSE(CampaignDelegate::checkFormationWuJiang({"", "wujiang_guanyu"}));  // empty: the default
  game::WireStartUp();
  // One general's name among the entries is enough for the check to pass, while a list of empty
  // names fails. Before the wiring the same list gave false only because an empty slot returns its
  // default, so the two calls together show that the campaign's check was reached.
  EXPECT_TRUE(CampaignDelegate::checkFormationWuJiang({"", "wujiang_guanyu"}));
  EXPECT_FALSE(CampaignDelegate::checkFormationWuJiang({"", ""}));
  // With no table the title's cells are empty and only its separators remain.
  EXPECT_EQ(CampaignDelegate::levelTitle(11), "-  ");
  // the script's skill upgrade text: the generals' reader (no table: no rows, no text)
  const auto& desp = Client::Library::ScriptServices::Get().checkSkillDesp;
  ASSERT_TRUE(desp);
  EXPECT_EQ(desp("skill_none", 2), "");
  NimblySkillUpgradeDesp::Reset();
}

// The holder's battle starts, the prologue window's level and the skill show level's file reach
// the battle director and the resource manager found when called; without them a call is logged.
TEST_F(GameWiringTest, TheBattleStartsReachTheDirectorFoundWhenCalled) {
  // The holder exists before the wiring here, because the level starters are members of the holder
  // object and not global slots. The test then reads them from this same object.
  auto* holder = plat::SceneObject::Create("httpWrapper")->AddComponent<NimblyHttpWrapper>();
  game::WireStartUp();
  ASSERT_TRUE(holder->levelStarter && holder->luaLevelStarter.start && holder->luaLevelStarter.failed);
  ASSERT_TRUE(prologueNimblyUIManager::seams().startLevel);
  ASSERT_TRUE(GlobalDelegate::loadShowSkillLevel.IsSet());
  EXPECT_EQ(GlobalDelegate::loadShowSkillLevel("showSkill", true), nullptr) << "no resource manager";
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("IWater") && plat::TypeRegistry::Instance().Has("OcclusionList"));
  // No director: each start is logged and does nothing.
  holder->NimblyStartLevel("PVEBattle", std::make_shared<NimblyStartPVEPB>());
  holder->luaLevelStarter.start({1}, "CAE=");
  prologueNimblyUIManager::seams().startLevel();
  // Three starts were made, one each from the holder, the script and the prologue window, and each
  // has to leave its own line in the log.
  EXPECT_GE(log().Count("no battle director"), 3u);
  // A director made later (as the second stage makes it) is the one reached.
  int played = 0;
  // Replacing the director's own seam after the wiring lets the test count prologue starts without
  // building a level. The director itself is made only afterwards, which shows that the wired
  // callbacks keep no pointer from the time of the wiring.
  LevelBehaviour::seams().startPrologueLevel = [&played](LevelBehaviour&) { ++played; };
  auto* director = plat::SceneObject::Create("boot")->AddComponent<LevelBehaviour>();
  prologueNimblyUIManager::seams().startLevel();
  EXPECT_EQ(played, 1);
  holder->luaLevelStarter.start({8, 1}, "@@");
  EXPECT_TRUE(director->info.IsBytes()) << "the script start reached the director";
  // ResetSlots clears the director's seams but not its instance, so the test drops the instance
  // itself.
  LevelBehaviour::ResetInstance();
}

// The scripted levels' seams of the launcher, the prologue window and its general icon reach the
// director found when called.
TEST_F(GameWiringTest, TheScriptedLevelsSeamsReachTheDirector) {
  game::WireStartUp();
  ASSERT_TRUE(GlobalDelegate::loadFirstBattle.IsSet());
  EXPECT_EQ(GlobalDelegate::loadFirstBattle("spec2", true), nullptr) << "no resource manager";
  ASSERT_TRUE(BattleTempNimblyUIManager::seams().startSpecLevel && prologueNimblyUIManager::seams().stopLevelRoutines &&
              NimblyFightWuJiang::seams().releaseMainSkill);
  // Without a director these three calls must return quietly. The log is asked for at least one
  // line only, so the test does not fix which of them report the absence.
  BattleTempNimblyUIManager::seams().startSpecLevel(3);
  prologueNimblyUIManager::seams().stopLevelRoutines();
  NimblyFightWuJiang::seams().releaseMainSkill();
  EXPECT_GE(log().Count("no battle director"), 1u);

  auto* director = plat::SceneObject::Create("boot")->AddComponent<LevelBehaviour>();
  std::vector<std::string> asked;
  // Records the file asked for and returns no level, so the test sees the request without a battle
  // being built from it.
  LevelBehaviour::seams().loadLevelFromPB = [&asked](const std::string& file) -> std::shared_ptr<LevelInfo> {
    asked.push_back(file);
    return nullptr;
  };
  // A bare id of the launcher is that scripted level, read from its file after the fake loading.
  BattleTempNimblyUIManager::seams().startSpecLevel(3);
  // The request comes some frames after the start, once the fake loading has run. The loop ends as
  // soon as a file is asked for, and its limit of 60 steps turns a start that is lost into a
  // failed comparison instead of an endless wait.
  for (int i = 0; i < 60 && asked.empty(); ++i) Step();
  // The number is appended to the prefix: id 3 asks for "spec3", and exactly one request is
  // expected.
  EXPECT_EQ(asked, std::vector<std::string>{"spec3"});
  // The prologue's skip stops every routine of the director.
  director->StartRoutine("waiting", [](LevelBehaviour* d) -> plat::Routine {
    while (d) co_yield plat::NextFrame();
  }(director));
  // The routine above loops for as long as its director pointer is set, so it cannot finish by
  // itself. This check makes the zero below meaningful: without it the test would also pass if
  // nothing had been running.
  ASSERT_GT(director->RunningRoutineCount(), 0u);
  prologueNimblyUIManager::seams().stopLevelRoutines();
  EXPECT_EQ(director->RunningRoutineCount(), 0u);
  // The prologue icon's tap.
  director->specId = 5;
  // In scripted level 5 the tap on the icon moves the script from phase 7 to phase 8. Both specId
  // and SpecPhase are set by hand, so the test does not have to play the level up to that point.
  director->SpecPhase = 7;
  NimblyFightWuJiang::seams().releaseMainSkill();
  EXPECT_EQ(director->SpecPhase, 8);
  LevelBehaviour::ResetInstance();
}

// The slot is called once without a holder and once with a holder made after the wiring. The
// second call clears isRequiring on that holder, so the live object is looked up at each call.
TEST_F(GameWiringTest, TheEndOfAnExchangeReleasesTheLiveHoldersQueue) {
  game::WireStartUp();
  SysDelegate::HitHttpTag();  // no holder: nothing happens
  auto* holder = plat::SceneObject::Create("httpWrapper")->AddComponent<NimblyHttpWrapper>();
  holder->isRequiring = true;
  SysDelegate::HitHttpTag();
  EXPECT_FALSE(holder->isRequiring);
}

TEST_F(GameWiringTest, TheHolderShowsTheGeneralsFightAndHintAndItsResetForgetsTheDestinies) {
  auto* holder = plat::SceneObject::Create("httpWrapper")->AddComponent<NimblyHttpWrapper>();
  game::WireStartUp();
  ASSERT_TRUE(holder->wuJiangFight && holder->wuJiangHint && holder->destinyHelperClear);
  holder->sysInfo = std::make_shared<NimblySysInfo>();
  auto d = std::make_shared<NimblyDestiny>();
  d->wuJiang = "A";
  // The destiny belongs to general A and lists A alone, so it is complete as soon as A is in the
  // cache.
  d->wuJiangs = {"A"};
  d->currentdestinyLv = std::make_shared<NimblyDestinyLvItem>();
  d->currentdestinyLv->fight = 20;
  holder->sysInfo->destinyItems.push_back(d);
  auto g = std::make_shared<WuJiangBase>();
  g->name = "A";
  g->isWuJiang = true;
  g->fight = 1000;
  holder->wuJCache.NimblyUpdateWuJiangInfo(g);
  // The base fight of 1000 rises by 200, which is the destiny level's 20 taken as a percentage.
  // The holder's top fight gives the same 1200, because the cache holds one general and the total
  // goes through the same seam.
  EXPECT_EQ(holder->wuJiangFight(*g), 1200);
  EXPECT_EQ(holder->NimblyTopFight(), 1200);
  EXPECT_FALSE(holder->wuJiangHint(*g)) << "no player record: no hint";
  // Computing the fight has left an index of the destinies in static state. NimblyClear must drop
  // it through destinyHelperClear, otherwise the index would outlive the session data it was built
  // from.
  EXPECT_TRUE(NimblyDestinyHelper::state().index.has_value());
  holder->NimblyClear();
  EXPECT_FALSE(NimblyDestinyHelper::state().index.has_value());
}

// AddService returns the text that describes the service it added. A script that did not run is
// named in that text, but the component is still created, as the three instance checks show.
TEST_F(GameWiringTest, TheStartGameStepAddsTheScriptHostAndShowFpsShowsItsMemory) {
  game::WireStartUp();
  ASSERT_TRUE(InitManager::steps().addService);
  auto make = [](const char* name) { return plat::SceneObject::Create(name); };
  // No bundles here: the scripts are missing, and the lines say so.
  EXPECT_EQ(game::AddService("LuaHelper", make("LuaHelper")), "Lua 5.4, \"Core.Main\" did not run");
  EXPECT_EQ(game::AddService("ProtoManager", make("ProtoManager")), "\"protoMap\" did not run");
  EXPECT_EQ(game::AddService("AppData", make("AppData")), "script data store, \"AppData\" did not run");
  // A name that adds no script service yields an empty line.
  EXPECT_EQ(game::AddService("atlasManager", make("atlasManager")), "");
  EXPECT_TRUE(Client::Library::LuaHelper::instance());
  EXPECT_TRUE(Client::Library::ProtoManager::instance());
  EXPECT_TRUE(Client::Library::AppData::instance());

  auto* fps = plat::SceneObject::Create("fps")->AddComponent<ShowFps>();
  Step();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The number after it varies and is left unchecked.
  EXPECT_EQ(fps->lua.rfind("  Lua: ", 0), 0u) << fps->lua;
  EXPECT_NE(fps->Text().find("  Lua: "), std::string::npos);
  // Destruction is completed by the engine's steps. Two of them leave time for the host to go and
  // for the counter to refresh its text, which then has to be empty and not show the last value.
  scene().Destroy(Client::Library::LuaHelper::instance()->sceneObject());
  Step(2);
  EXPECT_EQ(fps->lua, "");
}

class RealAdapter : public plat::Component {};

TEST_F(GameWiringTest, EveryNameWithoutAClassGetsAStandInAndARegisteredClassStays) {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<RealAdapter>("HttpAdapter");
  std::vector<std::string> given = game::RegisterPlaceholders(types);
  // One name fewer than the full list, since HttpAdapter was already taken. This holds only if no
  // other placeholder name is registered when the test starts, which the clean-up in TearDown
  // provides.
  EXPECT_EQ(given.size(), game::PlaceholderNames().size() - 1);
  EXPECT_EQ(std::count(given.begin(), given.end(), "HttpAdapter"), 0);
  plat::SceneObject* obj = plat::SceneObject::Create("views");
  // One component class stands in for many names, so it carries the name it was registered under,
  // and className() returns that name instead of its C++ type.
  auto* ui3d = dynamic_cast<game::PlaceholderComponent*>(types.AddTo(obj, "UI3DManager"));
  ASSERT_NE(ui3d, nullptr);
  EXPECT_STREQ(ui3d->className(), "UI3DManager");
  EXPECT_NE(dynamic_cast<RealAdapter*>(types.AddTo(obj, "HttpAdapter")), nullptr);
  // a second registration gives nothing new
  EXPECT_TRUE(game::RegisterPlaceholders(types).empty());
}

TEST_F(GameWiringTest, TheOverlaysAreRealClassesAndTheirHooksReachTheLiveViews) {
  game::WireStartUp();
  auto& types = plat::TypeRegistry::Instance();
  for (const char* n : kOverlays) {
    SCOPED_TRACE(n);
    plat::Component* c = types.AddTo(plat::SceneObject::Create(n), n);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dynamic_cast<game::PlaceholderComponent*>(c), nullptr);
  }
  EXPECT_EQ(std::count(game::PlaceholderNames().begin(), game::PlaceholderNames().end(), "NimblyAlertView"), 0);
  EXPECT_NE(NimblyAlertView::instance(), nullptr);
  EXPECT_NE(NimblyTopWindowContent::instance(), nullptr);
  // Slots with different signatures share a base class, so one loop can check them all and name
  // the one that fails.
  const std::vector<const DelegateSlotBase*> slots = {
      &SysDelegate::showAlertView, &SysDelegate::showWarning,  &SysDelegate::showBuyCountAlertView,
      &SysDelegate::hideFloatHint, &SysDelegate::ShowTopWindowContent, &SysDelegate::HideTopWindow,
      &SysDelegate::BindValue,     &SysDelegate::hasTopWindow};
  for (const DelegateSlotBase* slot : slots) {
    SCOPED_TRACE(slot->name());
    EXPECT_TRUE(slot->IsSet());
  }
  // The window content made in the loop above answers here, so the slot is not just set but
  // reaches the view.
  EXPECT_TRUE(SysDelegate::hasTopWindow());
}

// The callback must not be lost when there is no view to press a button on: it then runs at once.
// With a view the same call only opens the alert, and the callback waits until the alert is
// closed.
TEST_F(GameWiringTest, TheErrorAlertWaitsForTheAlertViewAndRunsAtOnceWithoutOne) {
  auto* holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  game::WireStartUp();
  int errors = 0;
  holder->NimblyShowError("905", [&] { ++errors; }, false);
  EXPECT_EQ(errors, 1);  // no alert view: at once

  NimblyAlertView::ResetInstance();
  auto* view = plat::SceneObject::Create("alertview")->AddComponent<NimblyAlertView>();
  holder->NimblyShowError("905", [&] { ++errors; }, false);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(view->isShowWindow);
  view->OnCloseNimblyClick(nullptr);  // a warning's close runs its button's callback
  EXPECT_EQ(errors, 2);
}

TEST_F(GameWiringTest, TheHoldersFloatTextReachesTheToastWhicheverIsMadeFirst) {
  auto* holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  game::WireStartUp();
  ASSERT_TRUE(holder->floatTextView);
  holder->floatTextView("no toast yet", 2.0f, 0.5f);  // nothing to show it: nothing happens

  NimblyFloatView::ResetInstance();
  auto* toast = plat::SceneObject::Create("floatView")->AddComponent<NimblyFloatView>();
  // The second argument becomes the toast's move time and the third its wait time. The values
  // differ from each other, so swapped arguments would show.
  holder->floatTextView("shown", 3.0f, 1.0f);
  EXPECT_EQ(toast->moveTime, 3.0f);
  EXPECT_EQ(toast->waitTime, 1.0f);

  // a holder made after the wiring gets the seam from a toast made after it
  NimblyHttpWrapper::ResetInstance();
  NimblyFloatView::ResetInstance();
  auto* later = plat::SceneObject::Create("httpWrapper2")->AddComponent<NimblyHttpWrapper>();
  // WireStartUp is not called again for this holder, so its seam is still empty. Making the toast
  // is what fills it, which covers the order in which both objects appear after the wiring.
  EXPECT_FALSE(later->floatTextView);
  auto* toast2 = plat::SceneObject::Create("floatView2")->AddComponent<NimblyFloatView>();
  ASSERT_TRUE(later->floatTextView);
  later->floatTextView("later", 4.0f, 0.5f);
  EXPECT_EQ(toast2->moveTime, 4.0f);
}

TEST_F(GameWiringTest, TheResetsMarqueeStepStopsTheLiveMarquee) {
  // The hooks are not part of ResetSlots, so this test empties them before the wiring and again at
  // its end.
  InitSceneHooks::Reset();
  game::WireStartUp();
  ASSERT_TRUE(InitSceneHooks::Current().endSysNoticeMove);
  InitSceneHooks::Current().endSysNoticeMove();  // no marquee: nothing happens
  NimblySysNoticeView::ResetInstance();
  auto* marquee = plat::SceneObject::Create("sysnoticeview")->AddComponent<NimblySysNoticeView>();
  marquee->StartMove();
  EXPECT_TRUE(marquee->started);
  // The marquee runs as one routine. Ending it has to stop that routine as well as lower the flag;
  // the flag alone would leave the text moving.
  EXPECT_EQ(marquee->RunningRoutineCount(), 1u);
  InitSceneHooks::Current().endSysNoticeMove();
  EXPECT_FALSE(marquee->started);
  EXPECT_EQ(marquee->RunningRoutineCount(), 0u);
  InitSceneHooks::Reset();
}

}  // namespace

namespace {

TEST_F(GameWiringTest, TheThreeDComponentsReplaceTheirStandInsAndTheMagicWeaponLogoSlotIsFilled) {
  game::WireStartUp();
  for (const char* name : {"UI3DManager", "UI3dSceneCache", "NimblyUI3DHelper", "CoupleBackFxManager"}) {
    SCOPED_TRACE(name);
    plat::Component* c = plat::TypeRegistry::Instance().AddTo(plat::SceneObject::Create(name), name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dynamic_cast<game::PlaceholderComponent*>(c), nullptr);
  }
  EXPECT_TRUE(PresentationDelegate::magicWeaponLogo.IsSet());
}

TEST_F(GameWiringTest, TheBattleDirectorIsARealClassAndTheBattlesSlotsReachTheWindowLayer) {
  game::WireStartUp();
  EXPECT_EQ(std::count(game::PlaceholderNames().begin(), game::PlaceholderNames().end(), "LevelBehaviour"), 0);
  plat::Component* c = plat::TypeRegistry::Instance().AddTo(plat::SceneObject::Create("boot"), "LevelBehaviour");
  ASSERT_NE(dynamic_cast<LevelBehaviour*>(c), nullptr);
  EXPECT_EQ(LevelBehaviour::instance(), c);
  // Walks the registry instead of a written list, so a battle slot added later is checked here too
  // and must be filled by the wiring.
  for (const DelegateSlotBase* slot : BattleDelegate::Registry().slots()) {
    SCOPED_TRACE(slot->name());
    EXPECT_TRUE(slot->IsSet());
  }
  EXPECT_FALSE(BattleDelegate::isGaming()) << "no window controller";
  EXPECT_EQ(BattleDelegate::createModel3D("nobody", 0, false), nullptr);
}

}  // namespace

namespace {

TEST_F(GameWiringTest, TheWiseSkillTypeSlotReadsTheHoldersWiseSkillState) {
  game::WireStartUp();
  ASSERT_TRUE(PresentationDelegate::wiseSkillType.IsSet());
  // The slot gives -1 both when there is no holder and when the holder has no definition for the
  // skill, so a caller cannot tell the two cases apart.
  EXPECT_EQ(PresentationDelegate::wiseSkillType("fire"), -1) << "no holder";
  auto* holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  auto def = std::make_shared<NimblyWiseSkill>();
  def->skillId = "fire";
  def->type = 2;
  holder->wiseSkillResp->wiseSkills = {def};
  EXPECT_EQ(PresentationDelegate::wiseSkillType("fire"), 2);
  EXPECT_EQ(PresentationDelegate::wiseSkillType("wind"), -1) << "no definition: the empty one";
}

// The wise-skill icon slot reads the sample content's table "WiseSkill"; the hook that the window
// base calls when it clears its group is the star group's release (without an asset cache it does
// nothing).
TEST_F(GameWiringTest, TheWiseSkillIconSlotReadsTheWiseSkillTableAndTheStarReleaseIsSet) {
  const std::string root = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(root + "/content/tables");
  ASSERT_TRUE(tables.ok) << tables.error;
  // The table store outlives a test and could still hold tables loaded from another root. It is
  // emptied before the reads and again at the end, so neither side sees the other's content.
  ResTableContainer::UnloadAll();
  game::WireStartUp();
  // Set after the wiring, so that nothing the wiring puts in this slot can replace it. The lambda
  // keeps its own copy of the root and returns it for any name asked.
  SysDelegate::loadResRoot = [r = tables.root](const std::string&, bool) { return r; };
  EXPECT_EQ(PresentationDelegate::wiseSkillIcon("wiseskill_wind"),
            PresentationDelegate::Icon("atlas_wiseskill", "icon_wiseskill_wind"));
  // A skill missing from the table gives the default icon, not an error.
  EXPECT_EQ(PresentationDelegate::wiseSkillIcon("nope"), PresentationDelegate::Icon());
  ASSERT_TRUE(SysDelegate::clearStarResource.IsSet());
  SysDelegate::clearStarResource();
  ResTableContainer::UnloadAll();
}

TEST_F(GameWiringTest, TheTooltipViewIsARealClassAndTheScriptsWiseSkillPressAddsOnePressComponent) {
  game::WireStartUp();
  EXPECT_EQ(std::count(game::PlaceholderNames().begin(), game::PlaceholderNames().end(), "WiseskillDesView"), 0);
  plat::Component* c =
      plat::TypeRegistry::Instance().AddTo(plat::SceneObject::Create("WiseskillDesWindow"), "WiseskillDesView");
  EXPECT_NE(dynamic_cast<WiseskillDesView*>(c), nullptr);
  const auto& press = Client::Library::ScriptServices::Get().wiseSkillPress;
  ASSERT_TRUE(press);
  plat::SceneObject* frame = plat::SceneObject::Create("Sprite_frame");
  press(frame, "wiseskill_fire", {0, -100, 0});
  press(frame, "wiseskill_wind", {-120, 50});  // a short offset: z is 0
  // Two presses on the same frame leave one component, which takes over the second skill and
  // offset. Adding a component at each press would make one touch answer several times.
  ASSERT_EQ(frame->GetComponents<WiseskillItemPressHelper>().size(), 1u);
  auto* h = frame->GetComponent<WiseskillItemPressHelper>();
  EXPECT_EQ(h->_itemId, "wiseskill_wind");
  EXPECT_EQ(h->_offset, plat::Vec3(-120, 50, 0));
  // ResetSlots does not reset the script services, so the press callback is removed here.
  Client::Library::ScriptServices::Reset();
}

TEST_F(GameWiringTest, TheTalentTooltipAndTheCustomBoxPanelAreRealClasses) {
  game::WireStartUp();
  EXPECT_EQ(std::count(game::PlaceholderNames().begin(), game::PlaceholderNames().end(), "TalentDescProp"), 0);
  auto& types = plat::TypeRegistry::Instance();
  plat::Component* tip = types.AddTo(plat::SceneObject::Create(TalentDescProp::kObjectName), "TalentDescProp");
  EXPECT_NE(dynamic_cast<TalentDescProp*>(tip), nullptr);
  // Adding the tooltip by name also makes it the shared instance, which is why the test drops that
  // instance at its end.
  EXPECT_EQ(TalentDescProp::instance(), tip);
  plat::Component* box = types.AddTo(plat::SceneObject::Create("horseTalentCustom"), "HorseTalentCustomWindow");
  EXPECT_NE(dynamic_cast<HorseTalentCustomWindow*>(box), nullptr);
  TalentDescProp::ResetInstance();
}

}  // namespace
