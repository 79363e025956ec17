/*
 * Stands one general at a time in a 3D scene and lets the player claim stamina through it.
 * NimblyDoInitShow takes the cached reply and the generals and fills the list once the assets are
 * cached; NimblyDoShowUI then selects the current one. A choice ends in NimblyLoadWuJiangDetail,
 * which drops the old model and loads the next, and DoAni gives the new model its bubble and idle
 * loop. checkIndex, currentWuJiang and currentObj describe the same choice and have to stay in
 * step. Callbacks that run later hold a LiveRef to the window, because it may be gone by then.
 */
#include "meta/activities/freepowerNimblyUIManager.h"

#include <utility>

#include "battle/AnimationBehaviour.h"
#include "battle/BattleCamera.h"
#include "battle/hud/HudTitleManager.h"
#include "core/AudioManager.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/growth/ModelStage.h"
#include "meta/activities/detail/FreePowerState.h"
#include "meta/activities/NimblyFreePowerDialog.h"
#include "modes/stages/NimblyLieZhuanWuJiangList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DailyRewards.h"
#include "records/Generals.h"
#include "records/LightmapInfo.h"
#include "records/TimedModes.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "ui/FingerMove.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = freepowerNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kSkeletonPath = "success/power/gongxi";

}  // namespace

void freepowerNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

// The table is built on the first call and shared by later ones. Starting from the base table
// keeps the handlers of UIManager reachable beside the three added here.
const UIHandlers& freepowerNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSleepBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void freepowerNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  // The positions read below are a contract with the layout, so an object moved there must be
  // moved here too. Without WidgetLists the method stops and the references stay empty, which is
  // why later code tests references such as wuJiangList before using them.
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // The list and the swipe area keep these callbacks, so they capture a LiveRef instead of this.
  // Once the window is gone get() gives null and the tap or swipe is dropped.
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) {
    auto* list = l->GetOrAddComponent<NimblyLieZhuanWuJiangList>();
    list->OnDetailNimblyClick([self](const std::shared_ptr<WuJiangBase>& g) {
      if (W* w = self.get()) w->NimblyLoadWuJiangDetail(g);
    });
    wuJiangList = list;
  }
  if (plat::SceneObject* area = lists->ObjectAt("objects", 1)) {
    auto* swipe = area->GetOrAddComponent<FingerMove>();
    swipe->onSlideLeft = [self] {
      if (W* w = self.get()) w->NimblyMoveNext();
    };
    swipe->onSlideRight = [self] {
      if (W* w = self.get()) w->NimblyMoveBefore();
    };
    fingerMove = swipe;
  }
  goCollider = lists->ObjectAt("objects", 2);
  successPanel = lists->ObjectAt("objects", 3);
  powerObj = lists->ObjectAt("objects", 4);
  stretch = lists->ObjectAt("objects", 5);
  power = lists->At<plat::ui::Label>("labels", 0);
  addPower = lists->At<plat::ui::Label>("labels", 1);
  leftFX = lists->At<UI3DFX>("effects", 0);
  rightFX = lists->At<UI3DFX>("effects", 1);
  if (plat::SceneObject* s = sceneObject()->Find(kSkeletonPath))
    skeleton = s->GetComponent<plat::ui::SkeletonAnimation>();
}

void freepowerNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  myResp = activities_detail::CachedFreePower();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session object the list is simply empty, a case that NimblyLoadValue and
  // NimblyDoShowUI handle by selecting no general.
  wujiangs = h ? h->NimblyGetFreePowerWuJiangs() : std::vector<std::shared_ptr<WuJiangBase>>();
  std::vector<std::string> assets = {NimblyLieZhuanWuJiangList::kRowAsset, NimblyFreePowerDialog::kAssetName};
  // This has to come before the caching below, since both calls take the same vector: whatever is
  // added to it here is cached along with the row and the bubble.
  NimblyAssetHelper::NimblyAddScene(assets, kSceneName, static_cast<LightmapTime>(kLightTime));
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* w = self.get()) {
      SetShown(w->successPanel.get(), false);
      if (NimblyUI3DHelper* x = NimblyUI3DHelper::instance()) x->Load3DSence(kSceneName);
      w->NimblyLoadValue();
      // Stopping first leaves a single watcher when the window is opened again. myResp must be set
      // by now: with a null reply Refresh would clear the titles and end at once.
      w->StopRoutine("Refresh");
      w->StartRoutine("Refresh", w->Refresh());
    }
    // Runs even if the window died while the assets loaded, so whoever opened it is not left
    // waiting.
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, assets);
  else cached();
}

void freepowerNimblyUIManager::NimblyAfterReloadValue() {
  myResp = activities_detail::CachedFreePower();
  NimblyLoadValue();
}

void freepowerNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (wujiangs.empty()) return;
  NimblyLieZhuanWuJiangList* list = wuJiangList.get();
  if (list) list->Reposition();
  ShowGeneral(checkIndex);
  // The comparison is strict: 8 generals play the hints, 7 do not.
  const bool hints = wujiangs.size() > kHintAbove;
  for (UI3DFX* fx : {leftFX.get(), rightFX.get()})
    if (fx && hints) fx->Play(nullptr);
}

void freepowerNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance())
    h->ShowScene(kSceneName, {0, 0, 0}, {0, 0, 0}, static_cast<LightmapTime>(kLightTime));
}

void freepowerNimblyUIManager::NimblyDoEnable() {
  // The camera is made only when none is held, so enabling twice without NimblyDeActive in between
  // reuses it. main3DCamera is the camera component that DoAni hands to the bubble.
  if (!cfwCam) {
    cfwCam = growth::CreateModelCamera(growth::ModelCamera::FreePower);
    main3DCamera = cfwCam ? cfwCam->GetComponent<plat::Camera>() : nullptr;
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void freepowerNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void freepowerNimblyUIManager::NimblyDoAfterEnable() {
  if (plat::SceneObject* c = goCollider.get()) LocalUtils::Utils::SetChildLayer(c, LayerManager::After3DUILayer);
}

void freepowerNimblyUIManager::NimblyDeActive() {
  // The bubble is found through currentObj, so it has to be removed before the model is destroyed
  // and the reference cleared.
  RemoveBubble();
  if (plat::SceneObject* m = currentObj.get()) plat::Destroy(m);
  currentObj = nullptr;
  growth::DestroyModelCamera(cfwCam);
  main3DCamera = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// ---- the list ----

void freepowerNimblyUIManager::NimblyLoadValue() {
  NimblyLieZhuanWuJiangList* list = wuJiangList.get();
  if (wujiangs.empty()) {
    // Nothing to visit: no model, no bubble, the swipes do nothing.
    checkIndex = 0;
    currentWuJiang = nullptr;
    if (list) list->UpdateList(std::vector<std::shared_ptr<WuJiangBase>>(), 0, false);
    return;
  }
  // The lookup also sets currentWuJiang, as a side effect of NimblyFindIndex. For a front entry
  // that is not null the result is 0, so the window opens on the first row.
  checkIndex = NimblyFindIndex(wujiangs.front() ? wujiangs.front()->name : std::string());
  if (list) list->UpdateList(std::vector<std::shared_ptr<WuJiangBase>>(wujiangs), checkIndex, false);
}

// The first entry with the name wins and becomes the current general. With no match the result is
// 0 and currentWuJiang keeps its value, so 0 alone does not prove that the name was found.
int32_t freepowerNimblyUIManager::NimblyFindIndex(const std::string& wuJiangName) {
  for (size_t i = 0; i < wujiangs.size(); ++i)
    if (wujiangs[i] && wujiangs[i]->name == wuJiangName) {
      currentWuJiang = wujiangs[i];
      return static_cast<int32_t>(i);
    }
  return 0;
}

// An index out of range is ignored. The choice goes through the list so that its selection
// follows; only without a list is the detail loaded directly.
void freepowerNimblyUIManager::ShowGeneral(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= wujiangs.size()) return;
  const auto& g = wujiangs[static_cast<size_t>(index)];
  if (NimblyLieZhuanWuJiangList* list = wuJiangList.get()) list->NimblyCheckedValue(g);
  else NimblyLoadWuJiangDetail(g);
}

void freepowerNimblyUIManager::NimblyMoveNext() {
  // The size is cast before the subtraction, so the comparison is between signed numbers. With 5
  // generals the last index is 4: at 3 a swipe moves on to 4, at 4 it is ignored. There is no
  // wrap-around in either direction.
  if (wujiangs.empty() || checkIndex >= static_cast<int32_t>(wujiangs.size()) - 1) return;
  ++checkIndex;
  ShowGeneral(checkIndex);
}

void freepowerNimblyUIManager::NimblyMoveBefore() {
  if (wujiangs.empty() || checkIndex <= 0) return;
  --checkIndex;
  ShowGeneral(checkIndex);
}

void freepowerNimblyUIManager::RemoveBubble() {
  if (HudTitleManager* t = HudTitleManager::instance())
    if (plat::SceneObject* m = currentObj.get()) t->DestroyHudTitle(m);
}

void freepowerNimblyUIManager::NimblyLoadWuJiangDetail(const std::shared_ptr<WuJiangBase>& wuJ) {
  if (!wuJ) return;
  currentWuJiang = wuJ;
  // A pick from the list brings no index, so it is looked up by pointer. If the fifth of 8
  // generals is tapped while checkIndex is 1, it becomes 4, and the next swipe to the left goes on
  // to 5.
  for (size_t i = 0; i < wujiangs.size(); ++i)
    if (wujiangs[i] == wuJ) checkIndex = static_cast<int32_t>(i);
  if (plat::SceneObject* m = currentObj.get()) {
    RemoveBubble();
    plat::Destroy(m);
  }
  // Cleared before the new load starts, so a claim answered in the meantime finds no model instead
  // of a destroyed one and skips the visit action.
  currentObj = nullptr;
  SetText(power, StringFormatArgs(SysDelegate::Localised("freepower_explain"),
                                  std::to_string(NimblyAssetHelper::NimblyFreePowerCount(wuJ->name, wuJ->star))));
  NimblyLoad3DWuJiang();
}

void freepowerNimblyUIManager::NimblyLoad3DWuJiang() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !currentWuJiang) return;
  // The entrance actions, then the visit action (bound as Kneel).
  const std::string name = currentWuJiang->name;
  const growth::StartAniRow row = growth::ReadStartAniRow(name);
  std::vector<std::string> actions = row.actions;
  actions.push_back(growth::MainAniCell(name, "visit"));
  // Each load takes a new number and is accepted only while that number is the latest. Two quick
  // picks get, say, 1 and 2; when the model of load 1 arrives, loadSerial_ is 2 and the test below
  // fails.
  const uint64_t serial = ++loadSerial_;
  plat::LiveRef<W> self(this);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  // A later choice's load wins: this model is then not shown.
  growth::LoadWindowModel(
      self, name, row, {0, 120, 0}, actions, false, [self, serial] { return self && serial == self->loadSerial_; },
      [self, helper, actions, name](plat::SceneObject* m) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        w->currentObj = m;
        // Set before the routines start, because the idle loop takes this flag as its condition
        // and a claim turns it off. Both tasks are stopped: DoAni starts the loop under a name of
        // its own, so stopping kAniTask alone would leave the previous loop running.
        w->showRandomAction = true;
        w->StopRoutine(kAniTask);
        w->StopRoutine(kAniLoopTask);
        w->StartRoutine(kAniTask, w->DoAni(plat::LiveRef<plat::SceneObject>(m), actions));
        x->LoadWuJiangFx(m, name, kFxStar, "", nullptr);
        x->SetPosition(m, {-3, 0, 7.5f}, false);
      });
}

// Loads the same general again without changing the choice. The load takes a fresh serial, so one
// still under way is refused when it arrives.
void freepowerNimblyUIManager::NimblyReload3DWuJiang() {
  growth::RecycleModels();
  NimblyLoad3DWuJiang();
}

plat::Routine freepowerNimblyUIManager::DoAni(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> actions) {
  co_yield plat::NextFrame();
  // A swipe can destroy the model during the frame's wait, hence the test after it. The parameters
  // are taken by value because the coroutine lives on after the call that started it, when
  // references could dangle.
  if (!model) co_return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Failing this test skips only the bubble; the idle loop below starts either way.
  if (showDialog && h && h->NimblyShowFreePower() && currentWuJiang) {
    if (HudTitleManager* t = HudTitleManager::instance()) {
      plat::LiveRef<W> self(this);
      auto claim = std::make_shared<FreePowerAction>([self](plat::SceneObject* o) {
        if (W* w = self.get()) w->OnSleepBtnNimblyClick(o);
      });
      const std::vector<plat::Value> pars = {plat::Value(claim), plat::Value(myResp), plat::Value(currentWuJiang->name),
                                             plat::Value(static_cast<LightmapTime>(kLightTime))};
      t->CreateHudTitle(main3DCamera.get(), model.get(), NimblyFreePowerDialog::kAssetName, pars, currentWuJiang->height,
                        NimblyHudTitleKind::Of<NimblyFreePowerDialog>());
      t->UpdateValue(model.get(), pars);
    }
  }
  // The visit action is bound as Kneel, the names between as 1 to n - 2; the idle loop is the
  // summoning window's, which binds and plays the same way.
  plat::LiveRef<W> self(this);
  StartRoutine(kAniLoopTask, growth::IdleLoop(model, std::move(actions), growth::IdleLoopRow::Summon,
                                              [self] { return self && self->showRandomAction; }));
}

plat::Routine freepowerNimblyUIManager::Refresh() {
  // Checks once a frame until the claim window closes, then clears the titles and ends. myResp is
  // read anew on each turn, so a reply swapped in by NimblyAfterReloadValue counts while this
  // runs.
  while (true) {
    if (!myResp || !myResp->timesup) {
      if (HudTitleManager* t = HudTitleManager::instance()) t->Clear();
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

// ---- the claim ----

void freepowerNimblyUIManager::OnSleepBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Nothing to claim without a general or outside a claim window; one claim at a time.
  if (!h || !myResp || !myResp->timesup || !currentWuJiang || !showDialog) return;
  plat::LiveRef<W> self(this);
  h->NimblyGetFreePower(
      myResp->id, currentWuJiang->name, 0,
      [self](std::shared_ptr<NimblyGetFreePowerResp> resp) {
        W* w = self.get();
        if (!w) return;
        if (!resp || !resp->success) return;
        // The idle loop's condition is turned off before the visit action plays, so that no idle
        // action is started over it.
        w->showRandomAction = false;
        SetShown(w->stretch.get(), true);
        SetShown(w->powerObj.get(), false);
        SetShown(w->successPanel.get(), true);
        if (plat::ui::SkeletonAnimation* s = w->skeleton.get()) s->SetAnimation(0, "", false);
        const int32_t gained = resp->addPower;
        // Holds what must wait for the visit action. It is handed to PlayAnimationOnce, or called
        // at once when there is no model or no AnimationBehaviour, so the claim is completed in
        // both cases. The bubble goes and showDialog turns false together, so models loaded later
        // get no bubble either.
        auto after = [self, gained] {
          W* x = self.get();
          if (!x) return;
          if (plat::SceneObject* m = x->currentObj.get())
            if (auto* a = m->GetComponent<AnimationBehaviour>()) a->Play(0, false, true);
          x->RemoveBubble();
          x->showDialog = false;
          x->StartRoutine("Success", x->Success(gained));
        };
        plat::SceneObject* m = w->currentObj.get();
        AnimationBehaviour* a = m ? m->GetComponent<AnimationBehaviour>() : nullptr;
        if (a) a->PlayAnimationOnce(Kneel, nullptr, nullptr, after, true, 1.0f);
        else after();
      },
      nullptr);
}

plat::Routine freepowerNimblyUIManager::Success(int32_t gained) {
  co_yield plat::WaitSeconds(1);
  // The reply handler hid this part; it comes back a second after Success starts, together with
  // its number. The panel around it stays up until OnSureNimblyClick hides it.
  SetShown(powerObj.get(), true);
  SetText(addPower, StringFormatArgs(SysDelegate::Localised("freepower_addpower_shiqin"), std::to_string(gained)));
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  if (currentWuJiang)
    if (NimblyLieZhuanWuJiangList* list = wuJiangList.get()) list->NimblyCheckedValue(currentWuJiang);
}

void freepowerNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) { SetShown(successPanel.get(), false); }

void freepowerNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  RemoveBubble();
  NimblyReturnBack(sender, nullptr);
}
