#include "game/GameWiring.h"

#include "api/DailyTaskTable.h"
#include "api/Orders.h"
#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/SceneComponents.h"
#include "battle/SkillColliderNew.h"
#include "battle/hud/FightHUDInfo.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "boot/InitManager.h"
#include "core/BattleDelegate.h"
#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "game/ActivitiesWiring.h"
#include "game/ArenaWiring.h"
#include "game/BattleWindowsWiring.h"
#include "game/ChallengeWiring.h"
#include "game/ChatWiring.h"
#include "game/FriendsWiring.h"
#include "game/BondsWiring.h"
#include "game/DescendantsWiring.h"
#include "game/ConquestWiring.h"
#include "game/CountryWarWiring.h"
#include "game/EquipmentWiring.h"
#include "game/GrowthWiring.h"
#include "game/GuidesWiring.h"
#include "game/HorsesWiring.h"
#include "game/IdleWiring.h"
#include "game/InitScene.h"
#include "game/LegionWiring.h"
#include "game/MailWiring.h"
#include "game/ModesWiring.h"
#include "game/Placeholders.h"
#include "game/RanksWiring.h"
#include "game/ShopWiring.h"
#include "game/TimedWiring.h"
#include "game/TasksWiring.h"
#include "game/TutorialWiring.h"
#include "game/WindowSeamsWiring.h"
#include "ui/BattleSlots.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/GeneralListTables.h"
#include "generals/GeneralListViews.h"
#include "generals/GeneralsWiring.h"
#include "generals/WuJiangItem.h"
#include "generals/showskillNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "hub/NimblyMainBackground.h"
#include "hub/mainNimblyUIManager.h"
#include "hub/nicknameNimblyUIManager.h"
#include "login/BulletinBoardUIManager.h"
#include "hub/PlayerWindowTypes.h"
#include "login/GenSDKHelper.h"
#include "login/LoginWiring.h"
#include "login/prologueNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleUnit.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/NimblyLocalizationWrapper.h"
#include "resources/ResDelegateBinding.h"
#include "resources/ResourceManager.h"
#include "script/AppData.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"
#include "script/ScriptServices.h"
#include "ui/MarkChangedHelper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUIDialog.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/OverlayComponents.h"
#include "ui/RewardComponents.h"
#include "ui/UIController.h"
#include "ui/UiDevTestComponents.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace game {

void BindBattleStarts(NimblyHttpWrapper& holder) {
  holder.levelStarter = [](const std::string& url, std::shared_ptr<plat::proto::Record> request) {
    if (LevelBehaviour* director = LevelBehaviour::instance()) return director->StartLevel(url, std::move(request));
    plat::EngineLog::Error("NimblyStartLevel " + url + ": no battle director");
  };
  holder.luaLevelStarter.start = [](const std::vector<uint8_t>& datas, const std::string& pb) {
    if (LevelBehaviour* director = LevelBehaviour::instance()) return director->LuaStartLevel(datas, pb);
    plat::EngineLog::Error("NimblySatrtLevelForLua: no battle director");
  };
  holder.luaLevelStarter.failed = [](const std::string& url, const std::string& code) {
    if (LevelBehaviour* director = LevelBehaviour::instance()) return director->StartFailed(url, code);
    plat::EngineLog::Error("NimblySatrtLevelForLua " + url + ": no battle director to tell of the failed start");
  };
}

void WireStartUp() {
  // The transport's end-of-exchange hook releases the request holder's queue.
  SysDelegate::HitHttpTag = [] {
    if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetReqTag();
  };
  // The player and the zone's database name from the live holder (empty without one).
  SysDelegate::playerId = [] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->playerId : std::string();
  };
  SysDelegate::serverDbName = [] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    return h ? h->NimblyserverDbName : std::string();
  };
  // The atlas release, the logout reset (the boot manager's) and the battle's way home (the window
  // controller's), on the live owners.
  SysDelegate::clearAtlas = [] {
    if (AtlasManager* a = AtlasManager::instance()) a->clear();
  };
  SysDelegate::clearStatus = [] {
    if (InitManager* m = InitManager::instance()) m->ClearStatus();
  };
  GlobalDelegate::returnHome = [] {
    if (UIController* c = UIController::instance()) c->ReturnHome();
  };
  // Translation for every text from the boot chain's first failure dialog on.
  SysDelegate::getLocalStr = [](const std::string& key) { return NimblyLocalizationWrapper::getLocalStr(key); };
  // Whether the chat bar and the tutorial live (the second stage makes them; false until then and
  // after the logout reset). The tutorial stays away while the zone's database name is empty or
  // holds "-" and the host hides payments.
  SysDelegate::hasChatWindow = [] { return InitScene::HasLiveView("NimblyChatWindow"); };
  SysDelegate::hasNewGuide = [] {
    if (!InitScene::HasLiveView("NimblyNewGuideController")) return false;
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    const std::string db = h ? h->NimblyserverDbName : std::string();
    const auto& hides = InitSceneHooks::Current().sdkHideSubmit;
    return !((db.empty() || db.find('-') != std::string::npos) && hides && hides());
  };
  MarkChangedHelper::BindDelegates();
  ResDelegateBinding::Fill();
  UIController::BindSeams(NimblyHttpWrapper::instance());
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) {
    api::BindDailyTaskTable(*holder);
    generals::BindHolder(*holder);
    BindBattleStarts(*holder);
  }
  // The script's skill upgrade text of a general's skill, and its formation heads: a head cell
  // on each head object, bound with the general's values.
  Client::Library::ScriptServices::Get().checkSkillDesp = &NimblySkillUpgradeDesp::checkSkillDesp;
  Client::Library::ScriptServices::Get().bindHeadCell = [](plat::SceneObject* head,
                                                          const Client::Library::ScriptServices::HeadCell& c) {
    if (!head) return;
    WuJiangItem* cell = head->GetComponent<WuJiangItem>();
    if (!cell) cell = head->AddComponent<WuJiangItem>();
    cell->BindValue(c.name, c.star, c.level, c.breakLevel, c.isAwake, c.display, c.displayA, c.displayB);
  };
  // The script's wise-skill cells get the press tooltip on their frame.
  Client::Library::ScriptServices::Get().wiseSkillPress = [](plat::SceneObject* frame, const std::string& id,
                                                            const std::vector<double>& offset) {
    auto at = [&offset](size_t i) { return i < offset.size() ? static_cast<float>(offset[i]) : 0.0f; };
    WiseSkillNimblyUIManager::AddPressHelper(id, frame, at(0), at(1), at(2));
  };
  // The generals' cells, rows and formation window parts by class name.
  WuJiangItem::RegisterComponent();
  RegisterGeneralListViews();
  RegisterFormationBaseComponents();
  RegisterFormationWithWiseSkillComponents();
  // The wise-skill tooltip on "WiseskillDesWindow" and the cells' press components.
  RegisterWiseSkillDisplayComponents();
  generals::RegisterWuJiangDetailWindow();
  // The skill preview, opened by the detail window and by reward and gift windows.
  generals::RegisterShowSkillWindow();
  UIController::BindWidgetEvents();
  RegisterUiDevTestComponents();
  BindOverlayDelegates(NimblyHttpWrapper::instance());
  RegisterOverlayComponents();
  RegisterRewardComponents();
  PresentationDelegate::logUnlockedAchievementItem = [](const std::string& itemName) {
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->LogUnlockedAchievementItem(itemName);
  };
  Client::Library::HttpAdapter::RegisterComponent();
  RegisterUi3DComponents();
  RegisterDialogComponents();
  PresentationDelegate::magicWeaponLogo = [](const std::string& name) {
    return PresentationDelegate::Icon{MagicWeaponTable::GetLogoAtlas(name), MagicWeaponTable::GetLogoSpriteName(name)};
  };
  // The main window's class, and its statics reset at logout.
  mainNimblyUIManager::RegisterWindowType();
  nicknameNimblyUIManager::RegisterWindowTypes();
  NimblyMainBackground::BindSlots();
  // The player windows and the level-up behaviour on "levelup".
  hub::RegisterPlayerWindowTypes();
  InitSceneHooks::Current().clearMainWindow = [] { mainNimblyUIManager::clear(true); };
  // A wise skill's type from the holder's wise-skill state (-1 without a holder or a definition).
  PresentationDelegate::wiseSkillType = [](const std::string& wiseSkillId) -> int32_t {
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    return holder ? holder->NimblyGetWiseSkill(wiseSkillId)->type : -1;
  };
  // A wise skill's icon from its row of the table "WiseSkill".
  PresentationDelegate::wiseSkillIcon = [](const std::string& wiseSkillId) {
    return PresentationDelegate::Icon{NimblyWiseSkillTbl::getAtlasName(wiseSkillId), NimblyWiseSkillTbl::getIcon(wiseSkillId)};
  };
  // Every window that releases its asset group also releases the star rows' group.
  SysDelegate::clearStarResource = [] { NimblyStarHelper::NimblyClearResource(); };
  // The battle director by class name, and the battle's way to the model wrapper and the window
  // controller.
  LevelBehaviour::RegisterComponent();
  // The battle camera by class name; the director's focus depth and road length come from it.
  BattleCamera::RegisterComponent();
  BattleCamera::BindDirectorSeams();
  SkillColliderNew::RegisterComponent();
  RegisterSceneComponents();
  BindBattleSlots();
  // The prologue window's level is the director's prologue level.
  // The prologue window opens and closes the battle camera, found when it is called.
  prologueNimblyUIManager::seams().openBattleCamera = [] {
    if (BattleCamera* bc = BattleCamera::instance()) bc->Open(false);
  };
  prologueNimblyUIManager::seams().closeBattleCamera = [] {
    if (BattleCamera* bc = BattleCamera::instance()) bc->Close();
  };
  // The combat texts, head titles and the style table by class name; the prologue window clears
  // the texts and titles through the live managers.
  FightHUDInfo::RegisterComponents();
  prologueNimblyUIManager::seams().clearHud = [] {
    if (HUDTextManager* m = HUDTextManager::instance()) m->NimblyClear();
    if (HudTitleManager* m = HudTitleManager::instance()) m->Clear();
  };
  prologueNimblyUIManager::seams().startLevel = [] {
    if (LevelBehaviour* director = LevelBehaviour::instance()) return director->StartPrologueLevel();
    plat::EngineLog::Error("prologue: no battle director");
  };
  // Its skip stops every routine of the director (the script task and the level's set-up with
  // them); its general icon's tap is the director's main-skill release of the prologue.
  prologueNimblyUIManager::seams().stopLevelRoutines = [] {
    if (LevelBehaviour* director = LevelBehaviour::instance()) director->StopAllRoutines();
  };
  NimblyFightWuJiang::seams().releaseMainSkill = [] {
    if (LevelBehaviour* director = LevelBehaviour::instance()) director->releaseMainSkill();
  };
  // The launcher's start request of a bare id is the director's scripted level of that id.
  BattleTempNimblyUIManager::seams().startSpecLevel = [](int32_t id) {
    if (LevelBehaviour* director = LevelBehaviour::instance()) return director->StartSpecLevel(id);
    plat::EngineLog::Error("BattleTemp: no battle director for the scripted level " + std::to_string(id));
  };
  // The typed files of the levels the client defines itself.
  GlobalDelegate::loadFirstBattle = [](const std::string& name, bool decode) -> std::shared_ptr<PBLevelInfo> {
    ResourceManager* manager = ResourceManager::instance();
    return manager ? manager->LoadResTable<PBLevelInfo>(name, decode) : nullptr;
  };
  // The skill show level's set-up file through the resource manager's typed files.
  GlobalDelegate::loadShowSkillLevel = [](const std::string& name, bool decode) -> std::shared_ptr<LevelInfo> {
    ResourceManager* manager = ResourceManager::instance();
    return manager ? manager->LoadResTable<LevelInfo>(name, decode) : nullptr;
  };
  RegisterPlaceholders(plat::TypeRegistry::Instance());
  // The battle's general definitions ("allWarrior") through the resource manager's typed files.
  GlobalDelegate::loadWarriorDataDict = [](const std::string& name, bool decode) -> std::shared_ptr<WarriorDataDict> {
    ResourceManager* manager = ResourceManager::instance();
    return manager ? manager->LoadResTable<WarriorDataDict>(name, decode) : nullptr;
  };
  // The boot chain's scene initialisation, second stage and logout reset. The session holder
  // that the scene initialisation makes gets the script host's seams; the logout's per-account
  // reset drops the scripts' player state and the bulletin board's record.
  InitManager::Steps& steps = InitManager::steps();
  steps.initScene = [](plat::SceneObject* boot) {
    InitScene().Init(boot);
    Client::Library::LuaHelper::BindHolder(NimblyHttpWrapper::instance());
    // The holder exists from here on: its order re-check task, the bridge's payment services, the
    // daily tasks' table cells and the generals' fight value, hint and destiny reset.
    if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) {
      api::BindOrders(*holder);
      api::BindDailyTaskTable(*holder);
      generals::BindHolder(*holder);
      GenSDKHelper::BindHolder(holder);
      BindBattleStarts(*holder);
    }
  };
  steps.afterUpdate = [](plat::SceneObject* boot) { InitScene().afterUpdate(boot); };
  steps.clearStatus = [](plat::SceneObject* boot) { InitScene().ClearStatus(boot); };
  InitSceneHooks::Current().accountResets.push_back([] { Client::Library::LuaHelper::ResetPlayerState(); });
  InitSceneHooks::Current().accountResets.push_back([] { BulletinBoardUIManager::Reset(); });
  // The script host: the start-game services and the script memory of the frame-rate counter.
  steps.addService = [](const std::string& name, plat::SceneObject* obj) { AddService(name, obj); };
  Client::Library::LuaHelper::BindHolder(NimblyHttpWrapper::instance());
  CoreDelegate::luaMemoryKiB = [] { return Client::Library::LuaHelper::MemoryKiB(); };
  // The reset's second step stops the marquee.
  InitSceneHooks::Current().endSysNoticeMove = [] {
    if (NimblySysNoticeView* v = NimblySysNoticeView::instance()) v->EndMove();
  };
  // The host bridge on "sdk", the holder's payment seams and the login subsystem's windows.
  login::WireStartUp(NimblyHttpWrapper::instance());
  InitSceneHooks& hooks = InitSceneHooks::Current();
  hooks.bindPayBack = [] { GenSDKHelper::BindPayBack(); };
  hooks.sdkHideSubmit = [] {
    GenSDKHelper* sdk = GenSDKHelper::instance();
    return sdk && sdk->sdkHideSubmit();
  };
  // The campaign's checks, stage titles and drop list.
  WireModes();
  // General growth: the showcase, the title card and the inheritance window's model stage.
  WireGrowth();
  // The battle launcher, the loading screen and the seams that show and hide it.
  WireBattleWindows();
  // The horse views, the talent tooltip among them.
  WireHorses();
  // The bag window and the bag's views.
  WireEquipment();
  // The arenas' tab bar, opponent card and fight record window.
  WireArena();
  // The chat bus client on "chatManager", its logout step and the rename's nickname.
  WireChat();
  // The friend, applications and add-friend windows.
  WireFriends();
  // The sworn window and the relation rules the tavern reads.
  WireBonds();
  WireDescendants();
  // The challenge tab bar and the tower.
  WireChallenge();
  // The escort window and its start dialog.
  WireTimed();
  // The tutorial controller, its window hook and its seams.
  WireTutorial();
  // The legion's dialogs and the main window's legion entry.
  WireLegion();
  // The main window's and the navigation bar's fetches.
  WireWindowSeams();
  // The country war's windows and its logout step.
  WireCountryWar();
  // The conquest map and rank windows, the main window's conquest entry and the map's move flag.
  WireConquest();
  // The idle window, its boss battle window and the battle's result window.
  WireIdle();
  // The recharge window and the pay-way windows.
  WireShop();
  WireActivities();
  // The mail list window and the mail detail popup.
  WireMail();
  // The rank reward popup and its shared title, reset at logout.
  WireRanks();
  // The daily-task and sign-in windows.
  WireTasks();
  // The activity guide.
  WireGuides();
}


std::string AddService(const std::string& name, plat::SceneObject* obj) {
  using namespace Client::Library;
  if (!obj) return std::string();
  if (name == LuaHelper::kObjectName) {
    obj->AddComponent<LuaHelper>();
    return std::string("Lua 5.4, \"") + LuaHelper::kMainScript + "\" " + (LuaHelper::state().mainRan ? "ran" : "did not run");
  }
  if (name == ProtoManager::kObjectName) {
    auto* proto = obj->AddComponent<ProtoManager>();
    return std::string("\"") + ProtoManager::kScript + "\" " + (proto->hasLuaScript ? "ran" : "did not run");
  }
  if (name == AppData::kObjectName) {
    auto* store = obj->AddComponent<AppData>();
    return std::string("script data store, \"") + AppData::kScript + "\" " + (store->hasLuaScript ? "ran" : "did not run");
  }
  return std::string();
}

}  // namespace game
