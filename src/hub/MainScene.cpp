// The main window's 3D scene: the generals of the main formation standing in a fan in front of the
// city, each with weapons, star effects and a bubble, bowing once per run and greeting the player,
// with an idle remark every ten seconds or so; a tap on a general opens his detail. The models live
// under the 3D root of the window kit, are parked while the window is hidden and rebuilt only for
// generals that changed. Also the chat preview's two routines, which nothing in the window starts.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "battle/ModelComponents.h"
#include "core/AudioManager.h"
#include "core/InitBehaviour.h"
#include "core/LayerManager.h"
#include "core/NimblyLoading.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyMainDialogManager.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/NimblySayDialoghudText.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/NimblyUIDialog.h"
#include "ui/UIController.h"

namespace {

// DelayCloseDialog stops and restarts the remark loop under this one key, so restarting it does
// not leave two loops running side by side.
const char* const kRandomSay = "RandomSay";
const char* const kCameraName = "cfwMainCam";
const char* const kBubbleLeft = "ui_item_maindialogleft";
const char* const kBubbleRight = "ui_item_maindialogright";

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// A missing table, an empty key and a missing cell all come back as the empty string, so callers
// test only for empty and cannot tell the three apart.
std::string Cell(const char* table, const std::string& key, const char* column) {
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  return t && !key.empty() ? t->Get(key, column).value_or(std::string()) : std::string();
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first: without it the subtraction would wrap around for a string shorter
  // than its tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The greeting's pick among n generals: the engine's unseeded generator.
size_t Pick(size_t n) {
  static thread_local std::mt19937 gen{std::random_device{}()};
  // Both bounds of the distribution are inclusive, hence n - 1. Zero is answered apart because n -
  // 1 would wrap to the largest size_t.
  return n ? std::uniform_int_distribution<size_t>(0, n - 1)(gen) : 0;
}

// The two actions of a general's row in "mainAni" (none for an empty cell or a missing row), with
// their sounds.
struct MainAni {
  // The order of these fields matters: NimblyLoadAni fills them by position, so a field moved here
  // without moving its column there would mix up actions and sounds.
  std::string stand, standSound, visit, visitSound;
};
MainAni NimblyLoadAni(const std::string& characterName) {
  return MainAni{Cell("mainAni", characterName, "mainuiStand"), Cell("mainAni", characterName, "standsound"),
                 Cell("mainAni", characterName, "mainuiVisit"), Cell("mainAni", characterName, "visitsound")};
}

void NimblyAddAsset(const std::string& action, const std::string& fx, const std::string& sound,
                    std::vector<std::string>& assets) {
  // A row with a sound but no action contributes nothing, since the sound goes with the action.
  if (action.empty()) return;
  ModelWrapper::AddUnique(assets, action);
  ModelWrapper::AddUnique(assets, fx);
  ModelWrapper::AddUnique(assets, sound);
}

// Gathers the same two actions that NimblyLoadWuJiang binds later. An action added there belongs
// here too, or it would be bound without having been requested from the cache.
void NimblyAniAsset(const std::string& characterName, std::vector<std::string>& assets) {
  const MainAni a = NimblyLoadAni(characterName);
  NimblyAddAsset(a.stand, std::string(), a.standSound, assets);
  NimblyAddAsset(a.visit, std::string(), a.visitSound, assets);
}

plat::SceneObject* Root3D() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  return h ? h->Root() : nullptr;
}

}  // namespace

// ---- layout ----

std::vector<mainNimblyUIManager::LayoutSlot> mainNimblyUIManager::Layout(size_t n) {
  // Slot i goes to the i-th known general, so the order of the entries decides who stands where.
  // The turn is an angle around the vertical axis that faces the flanks inwards, as with 5 at x -1
  // and -5 at x 1. isLeft picks the bubble asset, not the side of the stage: the general at x -1
  // has false.
  switch (n) {
    case 1: return {{{0, 0, 0}, 0, 1, false}};
    case 2: return {{{-1, 0, 0}, 5, 1, false}, {{1, 0, 0}, -5, 1, true}};
    case 3: return {{{-2, 0, 0}, 15, 1, false}, {{0, 0, 0}, 0, 1, false}, {{2, 0, 0}, -15, 1, true}};
    case 4:
      // The camera stands at z 6.9 and is turned by 180 degrees, so a lower z lies farther back.
      // The pair at z -1.85 is the back row, about 8.75 away instead of 6.9, and its scale of 1.1
      // makes up for part of that distance.
      return {{{-2, 0, 0}, 15, 1, false},
              {{2, 0, 0}, -15, 1, true},
              {{-0.8f, 0, -1.85f}, 5, 1.1f, false},
              {{0.8f, 0, -1.85f}, -5, 1.1f, true}};
    case 5:
      return {{{-2, 0, 0}, 20, 1, false},
              {{-1.4f, 0, -2.5f}, 10, 1, true},
              {{0, 0, -1}, 0, 1, false},
              {{1.2f, 0, -2.5f}, -10, 1, true},
              {{2, 0, 0}, -20, 1, true}};
    // No generals, or more than five, give an empty list, and the loop that places the models then
    // runs zero times.
    default: return {};
  }
}

// ---- camera and picker ----

void mainNimblyUIManager::NimblyCreateCamera() {
  plat::SceneObject* cam = plat::SceneObject::Create(kCameraName);
  auto* c = cam->AddComponent<plat::Camera>();
  // Clearing only the depth keeps what cameras of lower depth have already drawn, so the models
  // appear over it instead of over a blank background.
  c->clearFlags = plat::Camera::ClearFlags::Depth;
  c->depth = 0;
  // Only objects on these three layers are drawn by this camera; a model part moved to another
  // layer would vanish from the scene.
  c->cullingMask = LayerManager::GetAllLayerMask({LayerManager::Default, LayerManager::Body, LayerManager::Weapon});
  c->orthographic = false;
  c->fieldOfView = 32;
  c->nearClipPlane = 0.01f;
  c->farClipPlane = 500;
  c->rect = {0, 0, 1, 1};
  cam->SetLocalPosition({0, 2.2f, 6.9f});
  cam->SetLocalEulerAngles({7.5f, 180, 0});
  cfwCam = cam;
  main3DCamera = c;
}

void mainNimblyUIManager::NimblyEnsurePicker() {
  // Calling this again is cheap: a live picker ends it at once, and a camera that is still alive
  // is reused. The object and its camera component are made as a pair, so the loss of either one
  // makes both anew.
  if (objPicker.get()) return;
  if (!cfwCam.get() || !main3DCamera.get()) NimblyCreateCamera();
  objPicker = NimblyObjectPicker::NimblyCreate(cfwCam.get(), main3DCamera.get());
}

// ---- loading the formation ----

void mainNimblyUIManager::NimblyDoLoadWuJiangs() {
  // NimblySay looks generals up in this map, so emptying it first keeps the previous formation
  // from speaking while the new one loads.
  showWuJiangs.clear();
  NimblyHttpWrapper* h = Holder();
  std::vector<std::string> names;
  if (resp && resp->formation) names = resp->formation->wuJiangs;
  // Empty slots stand for no general; unknown generals cannot be shown.
  std::vector<std::string> known;
  for (const std::string& n : names) {
    if (n.empty()) continue;
    if (!h || !h->NimblyGetWuJiang(n)) {
      plat::EngineLog::Warning("main window: the formation's general \"" + n + "\" is not known; it is not shown");
      continue;
    }
    known.push_back(n);
  }
  if (known.size() > 5) plat::EngineLog::Warning("main window: a formation of more than five generals shows none");
  const std::string group = statics().WuJiangGroup;
  std::vector<std::string> assets;
  for (const std::string& n : known) {
    auto w = h->NimblyGetWuJiang(n);
    // A general with a parked model needs no assets gathered, because NimblyLoadWuJiang will take
    // that model back instead of building one.
    if (NimblyFindWuJiangObjFromCache(w->name)) continue;
    ModelWrapper::PrepareResOfModel(w->name, assets, false, true);
    NimblyAniAsset(w->name, assets);
    if (!w->weapon.empty()) ModelWrapper::PrepareResOfEquip(w->weapon, assets);
    // The same test, hand type 2 and a named second weapon, guards the equipping in
    // NimblyLoadWuJiang. Change both together, or a weapon is equipped whose assets were not
    // prepared here.
    if (w->weaponHandType == 2 && !w->assistWeapon.empty()) ModelWrapper::PrepareResOfEquip(w->assistWeapon, assets);
  }
  plat::LiveRef<mainNimblyUIManager> self(this);
  // The assets may arrive after the window is gone, so the callback holds a live reference and its
  // own copy of the names.
  auto cached = [self, known] {
    mainNimblyUIManager* m = self.get();
    if (!m) return;
    NimblyMainDialogManager* dialogs = NimblyMainDialogManager::instance();
    // Only the general at this index speaks the greeting, while all of them bow. With three
    // generals and b = 1, the second one gets the bubble text and all three play Visit.
    const size_t b = Pick(known.size());
    // Read once before the loop and marked as done only after it, so that every general of this
    // load gets the same answer.
    const bool sayHello = !dialogs->HasSayHello();
    const std::vector<LayoutSlot> slots = Layout(known.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      const LayoutSlot& s = slots[i];
      m->NimblyLoadWuJiang(known[i], s.pos, {0, s.turn, 0}, {s.scale, s.scale, s.scale}, s.isLeft, sayHello, i == b);
    }
    if (sayHello) dialogs->SayHello();
    if (plat::SceneObject* z = m->zhangfeiBtn.get()) z->SetActive(false);
    if (statics().showShadow)
      if (plat::SceneObject* sh = m->shadow.get())
        if (auto* tween = sh->GetComponent<plat::ui::TweenAlpha>()) tween->SetEnabled(true);
  };
  // Without a cache the callback runs straight away, so parked models can still return to the
  // scene.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, cached, std::move(assets));
  else
    cached();
}

void mainNimblyUIManager::NimblyInitObj(plat::SceneObject* obj, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale) {
  if (!obj) return;
  // The parent is set first because the rotation and scale below are relative to it. The position
  // here is a world position, unlike the final one the caller sets, and activation comes last so
  // that the object wakes up already posed.
  obj->SetParent(Root3D());
  obj->SetPosition(pos);
  obj->SetLocalEulerAngles(rotate);
  obj->SetLocalScale(scale);
  obj->SetActive(true);
}

void mainNimblyUIManager::NimblyLoadWuJiang(const std::string& wuj, plat::Vec3 pos, plat::Vec3 rotate,
                                            plat::Vec3 scale, bool isLeft, bool sayHello, bool ShowHelloDialog) {
  NimblyHttpWrapper* h = Holder();
  auto w = h ? h->NimblyGetWuJiang(wuj) : nullptr;
  if (!w) return;
  // The model is dressed and posed far off to the side at x -100 and moved to its place
  // afterwards, so half-finished steps do not show.
  const plat::Vec3 hidden{-100, pos.y, pos.z};
  // The picker has to exist before the model is registered with it below; otherwise that step is
  // skipped and taps on the general do nothing.
  NimblyEnsurePicker();
  plat::LiveRef<mainNimblyUIManager> self(this);
  auto listen = [self](plat::SceneObject* o) {
    if (mainNimblyUIManager* m = self.get()) m->NimblyListen(o);
  };
  // Plays the idle action only where one is bound. A general without a stand action stays in the
  // pose the model came with.
  auto stand = [](plat::SceneObject* model) {
    if (auto* ani = model->GetComponent<AnimationBehaviour>(); ani && ani->actions.count(Stand))
      ani->PlayWithFx(Stand, true, false, 1.0f);
  };
  // A kept model comes back as it was.
  if (plat::SceneObject* kept = NimblyFindWuJiangObjFromCache(w->name)) {
    // The model is in use again, so it leaves the shared list of parked ones; otherwise
    // NimblyClearUnbattledWuJiang could destroy a general who is on stage.
    auto& objs = statics().wuJiangObjs;
    for (auto it = objs.rbegin(); it != objs.rend(); ++it)
      if (it->get() == kept) {
        // A reverse iterator refers to the element before its base. In a list of three, with it on
        // the last element, it.base() is the end and next(it).base() is index 2, the element to
        // erase. Erasing invalidates the iterators, so the loop must stop here.
        objs.erase(std::next(it).base());
        break;
      }
    NimblyInitObj(kept, hidden, rotate, scale);
    NimblyAddCollider(kept);
    if (NimblyObjectPicker* p = objPicker.get()) p->NimblyListen(kept, listen);
    kept->SetLocalPosition(pos);
    stand(kept);
    showWuJiangs[w->name] = kept;
    NimblyShowWuJiangName(kept, w->name, isLeft, sayHello, w->height, ShowHelloDialog);
    return;
  }
  // A creator set in the seams takes precedence over the usual model loading.
  const auto& make = MainWindowSeams::Current().createModel;
  plat::SceneObject* model = make ? make(w->name) : ModelWrapper::CreateModel3D(w->name, Soldier::CampType::Red, true);
  if (!model) {
    plat::EngineLog::Warning("main window: no model for the general \"" + w->name + "\"");
    return;
  }
  // The object's name is its identity from here on: the search for parked models, the formation
  // check and the parameter of the detail window all read it, so it must be exactly the general's
  // name.
  model->SetName(w->name);
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  const std::string group = statics().WuJiangGroup;
  // The last argument is true unless the hand type is 1, while the second weapon passes false. For
  // hand type 2 the two weapons are therefore equipped with opposite flags.
  if (!w->weapon.empty())
    if (WeaponBinder* main = ModelWrapper::EquipWeapon(model, w->weapon, w->weaponHandType != 1); main && helper)
      helper->LoadWeaponFx(main->sceneObject(), w->weapon, group, true);
  if (w->weaponHandType == 2 && !w->assistWeapon.empty())
    if (WeaponBinder* assist = ModelWrapper::EquipWeapon(model, w->assistWeapon, false); assist && helper)
      helper->LoadWeaponFx(assist->sceneObject(), w->assistWeapon, group, true);
  PlaneShadow::Decorate(model, 0.03f);
  NimblyInitObj(model, hidden, rotate, scale);
  const MainAni a = NimblyLoadAni(w->name);
  // Binding comes before the call to stand, which plays the idle action only if the model already
  // has it. An empty cell leaves that action unbound.
  if (!a.stand.empty()) ModelWrapper::BindAni(model, Stand, a.stand, 0.1f);
  if (!a.visit.empty()) ModelWrapper::BindAni(model, Visit, a.visit, 0.1f);
  model->SetLocalPosition(pos);
  stand(model);
  // Called after the weapons are on the model, so that their colliders are found and switched off
  // as well.
  NimblyAddCollider(model);
  if (NimblyObjectPicker* p = objPicker.get()) p->NimblyListen(model, listen);
  // Must be entered before NimblyShowWuJiangName, because the greeting given there looks the
  // general up in this map and stays silent without an entry.
  showWuJiangs[w->name] = model;
  NimblyShowWuJiangName(model, w->name, isLeft, sayHello, w->height, ShowHelloDialog);
  // Parked models return earlier and do not reach this call, so their star effects are not
  // requested a second time.
  if (helper) helper->LoadWuJiangFx(model, w->name, w->star, group, nullptr);
}

// Prepares a model for tapping. Colliders on objects with "equip" in their name are disabled so
// that a weapon does not catch the tap, then the first renderer ending in "_body" or "_all" gets a
// trigger box. A model with no such renderer gets no box from here.
void mainNimblyUIManager::NimblyAddCollider(plat::SceneObject* obj) {
  if (!obj) return;
  for (plat::BoxCollider* c : obj->GetComponentsInChildren<plat::BoxCollider>(false))
    if (c->enabled() && c->sceneObject()->name().find("equip") != std::string::npos) c->SetEnabled(false);
  for (plat::Renderer* r : obj->GetComponentsInChildren<plat::Renderer>(true)) {
    const std::string& n = r->sceneObject()->name();
    if (!EndsWith(n, "_body") && !EndsWith(n, "_all")) continue;
    plat::SceneObject* target = r->sceneObject();
    // An existing box is reused, because a parked model passes through here each time it returns
    // and would otherwise collect one more box per visit.
    auto* box = target->GetComponent<plat::BoxCollider>();
    if (!box) box = target->AddComponent<plat::BoxCollider>();
    box->isTrigger = true;
    return;
  }
}

// ---- bubbles, greetings and remarks ----

void mainNimblyUIManager::NimblyShowWuJiangName(plat::SceneObject* wuJiang, const std::string& name, bool isLeft,
                                                bool sayHello, float height, bool ShowHelloDialog) {
  if (!wuJiang) return;
  // The index operator adds an empty entry for a new name, and a destroyed bubble reads as null
  // too. Both cases lead to a new bubble, while a live one is kept. If the asset cannot be made,
  // the entry stays empty and the next call tries again.
  if (!hudTexts[name].get()) {
    ObjectCache* cache = ObjectCache::instance();
    plat::SceneObject* bubble = cache ? cache->CreateObject(isLeft ? kBubbleLeft : kBubbleRight, false, sceneObject())
                                      : nullptr;
    if (bubble) {
      auto* item = bubble->AddComponent<NimblySayDialoghudText>();
      if (!item->text.get()) item->text = bubble->GetComponent<plat::ui::Label>();
      bubble->SetLocalPosition({0, height, 0});
      hudTexts[name] = bubble;
    }
  }
  // The greeting follows the bubble's creation because NimblySay gives up when the general has no
  // bubble.
  if (sayHello && ShowHelloDialog) NimblySayHello(name);
  if (sayHello) NimblyPlayAni(wuJiang, Visit);
}

void mainNimblyUIManager::NimblyClearHudTexts(bool all) {
  for (auto& [name, ref] : hudTexts)
    if (plat::SceneObject* b = ref.get()) {
      // Hidden bubbles stay in the map and are switched on again by NimblySay; destroyed ones
      // leave it below and are made anew by NimblyShowWuJiangName.
      if (all) plat::Destroy(b);
      else b->SetActive(false);
    }
  if (all) hudTexts.clear();
}

void mainNimblyUIManager::NimblySay(const std::string& name, const std::string& showName, const std::string& content) {
  auto shown = showWuJiangs.find(name);
  // Speaking needs both a live model on stage and a live bubble; if either is missing the remark
  // is dropped without a message.
  if (shown == showWuJiangs.end() || !shown->second.get()) return;
  auto hud = hudTexts.find(name);
  plat::SceneObject* bubble = hud == hudTexts.end() ? nullptr : hud->second.get();
  if (!bubble) return;
  // Switching off and on makes a bubble that is still visible go through its enabling again, so a
  // second remark starts afresh instead of only swapping the text.
  bubble->SetActive(false);
  bubble->SetActive(true);
  if (auto* item = bubble->GetComponent<NimblySayDialoghudText>())
    item->Show({plat::Value(showName), plat::Value(content)}, shown->second.get());
}

void mainNimblyUIManager::NimblySay(const std::string& wuJiangName) {
  // The title serves twice: it is the name shown in the bubble and the key by which the dialog
  // manager picks the remark.
  const std::string title = Cell("actor", wuJiangName, "title");
  NimblySay(wuJiangName, title, NimblyMainDialogManager::instance()->CheckSayContent(title));
}

void mainNimblyUIManager::NimblySayHello(const std::string& wuJiangName) {
  const std::string title = Cell("actor", wuJiangName, "title");
  // The text appears at once and the voice follows when its asset has loaded, so a missing or slow
  // sound does not hold back the greeting.
  NimblySay(wuJiangName, title, SysDelegate::Localised("SayHello"));
  const std::string voice = NimblyMainDialogManager::instance()->CheckDubbing(title);
  if (voice.empty()) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  cache->CacheAssets(false, kGroup, nullptr, [voice] {
    if (AudioManager* a = AudioManager::instance()) a->PlayUI(voice);
  }, {voice});
}

void mainNimblyUIManager::NimblyPlayAni(plat::SceneObject* obj, int32_t aniIndex) {
  if (!obj || aniIndex == Stand) return;
  const uint64_t id = obj->instanceId();
  // A running action is not interrupted by another one. NimblyTapAllowed reads the same flag, so a
  // general cannot be tapped while he bows.
  if (aniMap[id]) return;
  auto* ani = obj->GetComponent<AnimationBehaviour>();
  if (!ani) return;
  // Set only once an animation component is found and before playing starts. Set any earlier, a
  // model without the component would stay flagged; set any later, a callback that ran at once
  // would be overwritten, and taps would stay blocked.
  aniMap[id] = true;
  plat::LiveRef<mainNimblyUIManager> self(this);
  plat::LiveRef<AnimationBehaviour> aniRef(ani);
  ani->PlayAnimationOnce(
      aniIndex, nullptr, nullptr,
      [self, aniRef, id] {
        // The window and the model can disappear independently, so each is checked on its own
        // before the flag is cleared and the idle action resumed.
        if (mainNimblyUIManager* m = self.get()) m->aniMap[id] = false;
        if (AnimationBehaviour* a = aniRef.get(); a && a->actions.count(Stand)) a->Play(Stand, false, true);
      },
      false, 1.0f);
}

plat::Routine mainNimblyUIManager::RandomSay() {
  NimblyMainDialogManager* dialogs = NimblyMainDialogManager::instance();
  const plat::Clock& clock = plat::Engine::Current().clock();
  // Starting the count here means the first remark waits a full interval after each restart of the
  // routine.
  lastSayTime = clock.realtimeD();
  std::vector<std::string> speakers;
  co_yield plat::WaitSeconds(1.0);
  while (true) {
    const auto& chatIsMain = MainWindowSeams::Current().chatIsMain;
    // Remarks pause while the chat is in front, but the time keeps counting. After a chat longer
    // than the interval, a remark can come on the first pass that follows.
    if (chatIsMain && chatIsMain()) {
      co_yield plat::NextFrame();
      co_yield plat::WaitSeconds(1.0);
      continue;
    }
    // Filled on the first pass that finds generals on stage, so a formation still loading when the
    // routine starts is picked up on a later one.
    if (speakers.empty())
      for (const auto& [name, obj] : showWuJiangs) speakers.push_back(name);
    if (clock.realtimeD() - lastSayTime > SayDeltaTime) {
      // Reset even when nobody is chosen, so the next attempt comes a whole interval later and not
      // a second later.
      lastSayTime = clock.realtimeD();
      const std::string who = dialogs->CheckSayWuJiang(speakers);
      if (!who.empty()) NimblySay(who);
    }
    co_yield plat::WaitSeconds(1.0);
  }
}

plat::Routine mainNimblyUIManager::DelayCloseDialog() {
  StopRoutine(kRandomSay);
  StartRoutine(kRandomSay, RandomSay());
  co_yield plat::WaitSeconds(0.2);
  // Set only after the pause of 0.2 seconds; as long as the flag is false, NimblyTapAllowed turns
  // taps on generals away.
  canSelectWuJiang = true;
}

// ---- taps ----

bool mainNimblyUIManager::NimblyTapAllowed(plat::SceneObject* obj) const {
  if (!obj) return false;
  // A general without an entry has not played an action yet and counts as idle. The lookup uses
  // find because this method is const and must not add entries.
  if (auto it = aniMap.find(obj->instanceId()); it != aniMap.end() && it->second) return false;
  UIController* c = UIController::instance();
  if (!c || c->CurrentWindowObject() != sceneObject()) return false;
  if (!canSelectWuJiang || !enableListen || !enabled()) return false;
  const MainWindowSeams& seams = MainWindowSeams::Current();
  // A seam that is not set, like a dialog, loading screen or alert that does not exist, counts as
  // not standing in the way.
  if (seams.guideHinting && seams.guideHinting()) return false;
  if (NimblyUIDialog* d = NimblyUIDialog::instance(); d && d->isDialoging()) return false;
  if (NimblyLoading* l = NimblyLoading::instance(); l && l->isLoading()) return false;
  if (c->IsShowingWindow()) return false;
  if (seams.chatIsMain && seams.chatIsMain()) return false;
  if (NimblyAlertView* a = NimblyAlertView::instance(); a && a->NimblyOpened()) return false;
  return true;
}

void mainNimblyUIManager::NimblyListen(plat::SceneObject* obj) {
  if (!NimblyTapAllowed(obj)) return;
  NimblyChangeWindow(sceneObject(), "ui_win_wujiangdetail", plat::ValueArray{plat::Value(obj->name())}, true, nullptr);
}

// ---- keeping and parking ----

plat::SceneObject* mainNimblyUIManager::NimblyFindWuJiangObjFromCache(const std::string& name) const {
  const auto& objs = statics().wuJiangObjs;
  // Walks from the newest entry backwards and passes over models destroyed in the meantime.
  for (auto it = objs.rbegin(); it != objs.rend(); ++it)
    if (plat::SceneObject* o = it->get(); o && o->name() == name) return o;
  return nullptr;
}

void mainNimblyUIManager::NimblyRecycle() {
  auto& objs = statics().wuJiangObjs;
  // The list is built anew from the models now under the 3D root, so one parked earlier cannot end
  // up in it twice.
  objs.clear();
  plat::SceneObject* root = Root3D();
  if (!root) return;
  std::vector<plat::SceneObject*> children;
  // The children are copied first, because detaching one changes the list being walked.
  for (plat::SceneObject* c : root->children()) children.push_back(c);
  InitBehaviour* boot = InitBehaviour::instance();
  const bool saveMem = boot && boot->NeedSaveMem();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    plat::SceneObject* c = *it;
    c->SetParent(nullptr);
    c->SetActive(false);
    // When memory has to be saved nothing is kept, and the next load builds each model from
    // scratch.
    if (saveMem) plat::Destroy(c);
    else objs.emplace_back(c);
  }
}

void mainNimblyUIManager::NimblyClearUnbattledWuJiang() {
  // Without a response there is no telling who belongs to the formation, so the parked models are
  // left alone.
  if (!resp) return;
  auto& objs = statics().wuJiangObjs;
  // Counting down lets the loop erase as it goes, since only entries already visited move. For a
  // size of 3 it visits 2, 1 and 0, and the test before the decrement ends it without wrapping.
  for (size_t i = objs.size(); i-- > 0;) {
    plat::SceneObject* o = objs[i].get();
    if (!o) {
      objs.erase(objs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (resp->formation && resp->formation->IsBattled(o->name())) continue;
    // The picker entry and the bubble go before the model, because both are found through the
    // model or its name.
    if (NimblyObjectPicker* p = objPicker.get()) p->NimblyRemove(o);
    if (auto hud = hudTexts.find(o->name()); hud != hudTexts.end()) {
      if (plat::SceneObject* b = hud->second.get()) plat::Destroy(b);
      hudTexts.erase(hud);
    }
    plat::Destroy(o);
    objs.erase(objs.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void mainNimblyUIManager::NimblyDoShow3D() {
  // Clearing comes first so that the load finds only models still wanted. When the formation
  // changes from A and B to B and C, the parked A is destroyed, B is taken back and C is built.
  NimblyClearUnbattledWuJiang();
  NimblyDoLoadWuJiangs();
}

// ---- the chat preview ----

bool mainNimblyUIManager::NimblyCheckChatItems() const {
  plat::SceneObject* o = sceneObject();
  // The explicit test for an empty list is needed because all_of is true for an empty range.
  if (!o || !o->activeInHierarchy() || chatItems.empty()) return false;
  return std::all_of(chatItems.begin(), chatItems.end(), [](const auto& c) { return c.get() != nullptr; });
}

plat::Routine mainNimblyUIManager::syncChatDetail() {
  while (true) {
    if (NimblyHttpWrapper* h = Holder()) {
      plat::LiveRef<mainNimblyUIManager> self(this);
      h->NimblysyncMainChatInfo(
          initChat,
          [self](std::vector<std::shared_ptr<NimblyMainChatDetail>> list) {
            mainNimblyUIManager* m = self.get();
            if (!m) return;
            // Cleared by the first reply and not by the request, so requests go on asking for the
            // initial chat until one is answered.
            m->initChat = false;
            if (!m->NimblyCheckChatItems()) return;
            for (auto& d : list)
              if (d) m->chatList.push_back(std::move(d));
            // Oldest first, because syncChatFinished takes entries from the front. The stable sort
            // keeps messages with equal times in the order they arrived.
            std::stable_sort(m->chatList.begin(), m->chatList.end(),
                             [](const auto& a, const auto& b) { return a->time < b->time; });
          },
          nullptr);
    }
    co_yield plat::WaitSeconds(30.0);
  }
}

plat::Routine mainNimblyUIManager::syncChatFinished() {
  while (true) {
    co_yield plat::WaitSeconds(5.0);
    // The routine ends when there is nothing to show and has to be started again for later
    // messages. The check also guarantees live items for the loop below, which runs without a
    // pause in between.
    if (!NimblyCheckChatItems() || chatList.empty()) co_return;
    for (const auto& item : chatItems) {
      std::vector<plat::ui::Label*> labels = item.get()->GetComponentsInChildren<plat::ui::Label>(true);
      auto set = [&labels](size_t i, const std::string& text) {
        if (i < labels.size()) labels[i]->SetText(text);
      };
      if (!chatList.empty()) {
        set(0, chatList.front()->sender + ":");
        set(1, chatList.front()->context);
        // Each item uses up one message. With three items and two messages waiting, the first two
        // are filled and the third is blanked.
        chatList.erase(chatList.begin());
      } else {
        set(0, std::string());
        set(1, std::string());
      }
    }
  }
}
