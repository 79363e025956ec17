#include "game/InitScene.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/NimblyPlaySceneSoldierAni.h"
#include "battle/hud/FightHUDInfo.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "boot/InitManager.h"
#include "core/AudioManager.h"
#include "core/FXManager.h"
#include "core/GlobalDelegate.h"
#include "core/GoToSingleEffect.h"
#include "core/InitBehaviour.h"
#include "core/CoreDelegate.h"
#include "core/InitCamera.h"
#include "core/LocalPlayerData.h"
#include "core/NimblyLoading.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "game/BattleWindowsWiring.h"
#include "game/Placeholders.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "resources/AuditMapHelper.h"
#include "resources/ObjectCache.h"
#include "resources/PathManager.h"
#include "resources/ResDelegateBinding.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/MyUIRoot.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyUIDialog.h"
#include "ui/UIController.h"

namespace {

using plat::SceneObject;

// Adds the component of the class named through the type registry; null (logged) when no class
// has that name.
plat::Component* AddByName(SceneObject* obj, const char* className) {
  plat::Component* c = plat::TypeRegistry::Instance().AddTo(obj, className);
  if (!c) plat::EngineLog::Error(std::string("scene initialisation: no class ") + className + " for " + obj->name());
  return c;
}

SceneObject* MakeObject(const char* name, SceneObject* parent = nullptr) {
  SceneObject* o = SceneObject::Create(name, parent);
  if (!parent) o->KeepAcrossScenes();
  return o;
}

struct CameraSpec {
  const char* name;
  float depth;
  int cullingMask;
  float fieldOfView;
  float orthographicSize;
  float nearClip;
  float farClip;
  plat::Vec3 position;
  plat::Vec3 rotation;
  bool orthographic;
};

plat::Camera* MakeCamera(const CameraSpec& s) {
  SceneObject* o = MakeObject(s.name);
  o->SetLocalPosition(s.position);
  o->SetLocalEulerAngles(s.rotation);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = s.depth;
  cam->cullingMask = s.cullingMask;
  cam->fieldOfView = s.fieldOfView;
  cam->orthographicSize = s.orthographicSize;
  cam->nearClipPlane = s.nearClip;
  cam->farClipPlane = s.farClip;
  cam->orthographic = s.orthographic;
  return cam;
}

// A UI camera: orthographic, size 320, drawing its one layer, with the widget event camera and the
// pixel-exact fitting.
void MakeUICamera(const char* name, float depth, const char* layerName, float nearClip = -200, float farClip = 200) {
  const int layer = plat::Layers::NameToLayer(layerName);
  const int mask = plat::Layers::MaskOf(layer);
  plat::Camera* cam = MakeCamera({name, depth, mask, 0, 320, nearClip, farClip, {}, {}, true});
  SceneObject* o = cam->sceneObject();
  o->SetLayer(layer);
  o->AddComponent<plat::ui::EventCamera>()->eventMask = mask;
  o->AddComponent<InitCamera>();
}

// A view of the group: a clone of the asset, active, with a widget root before its component.
// Null (logged) when the asset is not cached or is no template.
SceneObject* MakeView(const std::string& asset) {
  ObjectCache* cache = ObjectCache::instance();
  SceneObject* o = cache ? cache->CreateObject(asset, true) : nullptr;
  if (!o) {
    plat::EngineLog::Error("scene initialisation: the view " + asset + " cannot be made; it is left out");
    return nullptr;
  }
  o->KeepAcrossScenes();
  o->SetActive(true);
  o->AddComponent<MyUIRoot>();
  return o;
}

template <class T>
T* MakeViewWith(const std::string& asset) {
  SceneObject* o = MakeView(asset);
  return o ? o->AddComponent<T>() : nullptr;
}

plat::Component* MakeViewNamed(const std::string& asset, const char* className) {
  SceneObject* o = MakeView(asset);
  return o ? AddByName(o, className) : nullptr;
}

bool AuditOn() { return SysDelegate::showAuditWindow && SysDelegate::showAuditWindow(); }

// The slots aimed at the stage-1 views (the loading shade, the shadow), on the instances alive now.
// The views live as long as the process (the logout reset leaves them), so stage 2 keeps these.
void BindStageOneViewSlots() {
  if (NimblyLoading* l = NimblyLoading::instance()) {
    plat::LiveRef<NimblyLoading> ref(l);
    SysDelegate::showLoading = [ref] { if (auto* p = ref.get()) p->ShowLoading(); };
    SysDelegate::hideLoading = [ref] { if (auto* p = ref.get()) p->HideLoading(); };
    SysDelegate::hideLoadAll = [ref] { if (auto* p = ref.get()) p->HideAll(); };
    SysDelegate::showLoadCollider = [ref] { if (auto* p = ref.get()) p->ShowCollider(); };
    SysDelegate::hideLoadCollider = [ref] { if (auto* p = ref.get()) p->HideCollider(); };
    SysDelegate::isLoadShow = [ref] {
      auto* p = ref.get();
      return p != nullptr && p->isLoading();
    };
  }
  if (NimblyShadow* s = NimblyShadow::instance()) {
    plat::LiveRef<NimblyShadow> ref(s);
    SysDelegate::showShadow = [ref](bool before3D, int32_t depth) { if (auto* p = ref.get()) p->Show(before3D, depth); };
    SysDelegate::hideShadow = [ref] { if (auto* p = ref.get()) p->Hide(); };
  }
}

void LogOnce(std::set<std::string>& reported, const char* what) {
  if (!reported.insert(what).second) return;
  plat::EngineLog::Warning(std::string("scene initialisation: nothing does \"") + what + "\" yet; the step is skipped");
}

}  // namespace

// ---- hooks ----

InitSceneHooks& InitSceneHooks::Current() {
  static InitSceneHooks hooks;
  return hooks;
}

void InitSceneHooks::Reset() { Current() = InitSceneHooks(); }

void InitSceneHooks::Run(const std::function<void()>& hook, const char* what) {
  if (hook) hook();
  else LogOnce(reported_, what);
}

bool InitScene::HasLiveView(const std::string& className) {
  for (SceneObject* r : plat::Engine::Current().scene().roots())
    if (!r->destroyPending() && FindByClassName(r, className)) return true;
  return false;
}

plat::Component* InitScene::FindByClassName(SceneObject* obj, const std::string& className) {
  if (!obj) return nullptr;
  for (auto& c : obj->components()) {
    if (c->destroyPending()) continue;
    if (auto* stand = dynamic_cast<game::PlaceholderComponent*>(c.get())) {
      if (className == stand->className()) return c.get();
      continue;
    }
    std::string t = c->TypeName();
    if (auto colon = t.rfind("::"); colon != std::string::npos) t = t.substr(colon + 2);
    if (t == className) return c.get();
  }
  return nullptr;
}

// ---- stage 1 ----

void InitScene::Init(SceneObject* boot) {
  ResDelegateBinding::BindTableLoader();
  // The widget toolkit's hooks (UIDelegate) are filled by the start-up wiring, before the chain.
  boot->AddComponent<InitBehaviour>();
  PathManager::Init();
  boot->AddComponent<AudioManager>();
  boot->AddComponent<FXManager>();
  AddByName(MakeObject("chatManager"), "ChatManager");
  MakeUICamera("Before3DUICamera", 5, "BeforeUILayer");
  MakeUICamera("After3DUICamera", 1, "UILayer");
  AddByName(MakeObject("UI3DRoot"), "UI3DManager");
  AddByName(MakeObject("ui3DSceneCache"), "UI3dSceneCache");
  AddByName(MakeObject("UI3DHelper"), "NimblyUI3DHelper");
  SceneObject* wrapper = MakeObject(NimblyHttpWrapper::kObjectName);
  NimblyHttpWrapper* holder = wrapper->AddComponent<NimblyHttpWrapper>();
  AddByName(wrapper, "HttpAdapter");
  // SysDelegate::ReportInstall is the host bridge's, bound when the boot chain set the bridge up.
  InitSceneHooks& hooks = InitSceneHooks::Current();
  hooks.Run(hooks.bindPayBack, "payment return");
  SceneObject* root = MakeObject(UIController::kRootName);
  root->AddComponent<MyUIRoot>();
  UIController* ctrl = root->AddComponent<UIController>();
  InitManager* boss = InitManager::instance();
  const std::string first = boss ? boss->FirstWindow() : std::string(InitManager::kFirstWindow);
  std::string mapped = AuditMapHelper::instance()->LoadValue(first);
  if (mapped.empty()) {
    plat::EngineLog::Error("scene initialisation: the review map gives no window for " + first + "; " + first +
                           " is used");
    mapped = first;
  }
  ctrl->MainWindow = mapped;
  // The controller's presentation slots are the start-up wiring's; the holder made here gets its
  // window reload.
  UIController::BindHolder(holder);
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("scene initialisation: no asset cache; the views of stage 1 are left out");
    Stage1Completion(boot);
    return;
  }
  plat::LiveRef<SceneObject> bootRef(boot);
  cache->CacheAssets(false, kGroup, nullptr, [bootRef] {
    if (SceneObject* b = bootRef.get()) InitScene().Stage1Completion(b);
  }, std::vector<std::string>(kStage1Assets.begin(), kStage1Assets.end()));
}

void InitScene::Stage1Completion(SceneObject*) {
  MakeViewNamed(AuditOn() ? "alertviewAudit" : "alertview", "NimblyAlertView");
  MakeViewWith<NimblyLoading>("Loading");
  MakeViewWith<NimblyShadow>("shadow");
  MakeViewNamed("couplebackfx", "CoupleBackFxManager");
  // 2 (the slots that find their owner when called, such as the widget events, the translation,
  // the views' presence, the atlas release, the logout reset and the way home, are the start-up
  // wiring's)
  BindStageOneViewSlots();
  if (AudioManager* a = AudioManager::instance()) {
    plat::LiveRef<AudioManager> ref(a);
    SysDelegate::playUISound = [ref](const std::string& name) { if (auto* p = ref.get()) p->PlayUI(name); };
  }
  if (FXManager* fx = FXManager::instance()) {
    plat::LiveRef<FXManager> ref(fx);
    SysDelegate::playLocalFx = [ref](const std::string& fxFullName, SceneObject* parent,
                                     std::function<void(SceneObject*, const std::vector<plat::ParticleSystem*>&)> onStart,
                                     std::function<bool()> userHalt,
                                     std::function<void()> onFinish) -> plat::LiveRef<SceneObject> {
      auto* p = ref.get();
      if (!p) return {};
      return plat::LiveRef<SceneObject>(
          p->PlayLocal(fxFullName, parent, std::move(onStart), std::move(userHalt), std::move(onFinish)));
    };
  }
  if (auto ready = InitSceneHooks::Current().stage1Ready) ready();
}

// ---- stage 2 ----

void InitScene::afterUpdate(SceneObject* boot) {
  if (plat::Component* director = FindByClassName(boot, "LevelBehaviour")) plat::Destroy(director);
  // The translation slot keeps the lookup the start-up wiring gave it.
  AddByName(boot, "LevelBehaviour");
  const int kBattleMask = [] {
    int mask = plat::Layers::MaskOf(0);
    for (std::string_view n : {"Default", "TransparentFX", "Ignore Raycast", "Water", "Body", "Weapon", "SBody", "Body1",
                               "Weapon1", "SWeapon", "Dialog3D", "Ground", "SDefault", "UI3DFX", "MainScene", "Occlusion"})
      mask |= plat::Layers::MaskOf(plat::Layers::NameToLayer(n));
    return mask;
  }();
  plat::Camera* battle = MakeCamera({"BattleCam", -1, kBattleMask, 60, 5, 0.3f, 1000, {0, 1, -10}, {}, false});
  // The battle camera starts closed; the registry's hook closes it while it lives (the logout reset
  // destroys it with its object).
  if (auto* bc = dynamic_cast<BattleCamera*>(AddByName(battle->sceneObject(), "BattleCamera"))) {
    plat::LiveRef<BattleCamera> ref(bc);
    SysDelegate::closeBattleCam = [ref] {
      if (BattleCamera* c = ref.get()) c->Close();
    };
    bc->Close();
  }
  MakeUICamera("HudTextCamera", 4, "HudText", -100, 20);
  MakeUICamera("SysNoticeCam", 8, "SysNotice");
  MakeObject("MainSceneLoader")->AddComponent<NimblyMainSceneLoader>();
  AddByName(MakeObject("levelup"), "NimblyPlayerLevelUpBehaviour");
  const int hud = plat::Layers::NameToLayer("HudText");
  SceneObject* hudRoot = MakeObject("HudTextRoot");
  hudRoot->SetLayer(hud);
  hudRoot->AddComponent<MyUIRoot>();
  SceneObject* hudText = MakeObject("HudTextRoot", hudRoot);
  hudText->SetLayer(hud);
  hudText->AddComponent<plat::ui::Panel>()->depth = 1;
  // The managers and the style table are reached through weak handles: the logout reset destroys
  // their objects and empties the slots, and the next second stage binds them again.
  if (auto* texts = dynamic_cast<HUDTextManager*>(AddByName(hudText, "HUDTextManager"))) {
    texts->templateName = "ui_item_hudtext";
    plat::LiveRef<HUDTextManager> ref(texts);
    SysDelegate::clearHudText = [ref] {
      if (HUDTextManager* m = ref.get()) m->NimblyClearText();
    };
  }
  SceneObject* hudTitle = MakeObject("HudTitleRoot", hudRoot);
  hudTitle->SetLayer(hud);
  hudTitle->AddComponent<plat::ui::Panel>()->depth = 0;
  if (auto* titles = dynamic_cast<HudTitleManager*>(AddByName(hudTitle, "HudTitleManager")))
    titles->templateName = "ui_item_hudtitle";
  if (auto* info = dynamic_cast<FightHUDInfo*>(AddByName(MakeObject("FightHUDInfo"), "FightHUDInfo"))) {
    info->NimblyInitHudInfo();
    plat::LiveRef<FightHUDInfo> ref(info);
    GlobalDelegate::showFightHUDText = [ref](Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val) {
      if (FightHUDInfo* i = ref.get()) i->NimblyShowText(target, fromLeftToRight, type, val);
    };
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("scene initialisation: no asset cache; the views of stage 2 are left out");
    Stage2Completion(boot);
    return;
  }
  plat::LiveRef<SceneObject> bootRef(boot);
  cache->CacheAssets(false, kGroup, nullptr, [bootRef] {
    if (SceneObject* b = bootRef.get()) InitScene().Stage2Completion(b);
  }, std::vector<std::string>(kStage2Assets.begin(), kStage2Assets.end()));
}

void InitScene::Stage2Completion(SceneObject*) {
  plat::Component* dialog = MakeViewNamed("Dialog", "NimblyUIDialog");
  MakeViewNamed("BattleLoading", "NimblyBattleLoading");
  MakeViewNamed(AuditOn() ? "topwindowAudit" : "topwindow", "NimblyTopWindowContent");
  plat::Component* chat = MakeViewNamed("chatwindow", "NimblyChatWindow");
  MakeViewNamed("descWindow", "DescProp");
  MakeViewNamed("talentDescWindow", "TalentDescProp");
  GoToSingleEffect* goTo = MakeViewWith<GoToSingleEffect>("GoToSingleEffect");
  MakeViewNamed("WiseskillDesWindow", "WiseskillDesView");
  // The tutorial is hidden at once: what it shows goes inactive, its object stays active (the
  // logout reset finds it by name among the active objects).
  if (plat::Component* guide = MakeViewNamed("guide", "NimblyNewGuideController"))
    for (size_t i = 0; i < guide->sceneObject()->childCount(); ++i) guide->sceneObject()->GetChild(i)->SetActive(false);
  MakeViewNamed("floatView", "NimblyFloatView");
  MakeViewNamed("sysnoticeview", "NimblySysNoticeView");
  MakeViewNamed("centerview", "NimblyCenterView");
  // The slots aimed at this stage's views (the logout reset empties them). The float view and
  // the top bar point their hooks at themselves when made; the stage-1 views keep theirs.
  // The window framework hides the chat whenever a window replaces the current one.
  if (auto* c = dynamic_cast<NimblyChatWindow*>(chat)) {
    plat::LiveRef<NimblyChatWindow> ref(c);
    SysDelegate::HideChatWindow = [ref] {
      if (NimblyChatWindow* w = ref.get()) w->NimblyHide();
    };
  }
  // The story dialogues of the battles play on this stage's dialogue.
  if (auto* d = dynamic_cast<NimblyUIDialog*>(dialog)) {
    plat::LiveRef<NimblyUIDialog> ref(d);
    GlobalDelegate::debate = [ref](const std::string& key, GlobalDelegate::Action initDebate,
                                   GlobalDelegate::Action onFinished, const std::string& playerWuJiang, bool redialog) {
      if (auto* p = ref.get()) p->Debate(key, std::move(initDebate), std::move(onFinished), playerWuJiang, redialog);
    };
  }
  // The decorative figures of the 3D scenes play through the battle presentation's player.
  CoreDelegate::playSceneSoldierAni = &NimblyPlaySceneSoldierAni::NimblyPlay;
  game::BindBattleLoadingSlots();
  if (NimblyMainSceneLoader* loader = NimblyMainSceneLoader::instance()) {
    plat::LiveRef<NimblyMainSceneLoader> ref(loader);
    SysDelegate::showMainScene = [ref](bool show) { if (auto* p = ref.get()) p->ShowScene(show); };
  }
  if (goTo) {
    plat::LiveRef<GoToSingleEffect> ref(goTo);
    SysDelegate::HideGoToEffect = [ref] { if (auto* p = ref.get()) p->Hide(); };
  }
  if (InitManager* m = InitManager::instance()) m->SetBInitOver(true);
  if (auto ready = InitSceneHooks::Current().stage2Ready) ready();
}

// ---- the logout reset ----

void InitScene::ClearStatus(SceneObject* boot) {
  InitSceneHooks& hooks = InitSceneHooks::Current();
  if (plat::Component* director = FindByClassName(boot, "LevelBehaviour")) plat::Destroy(director);
  hooks.Run(hooks.endSysNoticeMove, "NimblySysNoticeView::EndMove");
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) h->NimblyClearForLogout();
  hooks.Run(hooks.clearChat, "ChatManager::clear");
  hooks.Run(hooks.clearMainWindow, "mainNimblyUIManager::clear");
  hooks.Run(hooks.clearCampaign, "pveNimblyUIManager chapter and stage");
  if (HttpBehaviour* http = HttpBehaviour::instance()) http->isServerConnect = false;
  // 8, then the two views the list leaves alive. The named objects are scene roots: a window's
  // child of the same name (the main window has a "topwindow") is not one of them.
  auto destroyNamed = [](const char* name) {
    for (SceneObject* o : plat::Engine::Current().scene().roots())
      if (o->name() == name && !o->destroyPending()) {
        plat::Destroy(o);
        return;
      }
  };
  for (const char* name : kResetNames) destroyNamed(name);
  for (const char* name : kResetAlsoNames) destroyNamed(name);
  // The slots aimed at the destroyed objects are emptied: a call before the next second stage
  // logs once and does nothing. (The window hook of the tutorial finds the live controller when
  // called, from the start-up wiring, and stays.)
  for (DelegateSlotBase* slot :
       std::initializer_list<DelegateSlotBase*>{&SysDelegate::ShowTopWindowContent, &SysDelegate::HideTopWindow,
                                                &SysDelegate::BindValue, &SysDelegate::HideChatWindow,
                                                &SysDelegate::onBattleLoading, &SysDelegate::hideBattleLoading,
                                                &SysDelegate::showMainScene, &SysDelegate::closeBattleCam,
                                                &SysDelegate::HideGoToEffect,
                                                &SysDelegate::clearHudText, &GlobalDelegate::debate,
                                                &GlobalDelegate::showFightHUDText, &CoreDelegate::playSceneSoldierAni})
    slot->Reset();
  if (SysDelegate::hideShadow) SysDelegate::hideShadow();
  SysDelegate::hideFloatHint = nullptr;
  LocalPlayerData::SetCurrentZoneName(std::string());
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) h->NimblyTeamFightSum = 0;
  for (const auto& reset : hooks.accountResets)
    if (reset) reset();
}
