// The city-defence window's background: the steps that cache, make, show and free the configured
// scene, effect, general and camera (the decisions are in ShouchengBackground).
#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "core/LayerManager.h"
#include "core/LightmapWrapper.h"
#include "generals/growth/ModelStage.h"
#include "modes/timed/ShouchengBackground.h"
#include "modes/timed/TimedSteps.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Texture.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyUI3DHelper.h"

using namespace timed_detail;
namespace bg = shoucheng_background;

namespace {

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* x = o.get()) x->SetActive(on);
}

void ClearGroupForced(const char* group) {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(group, true);
}

void RecycleAll3D() {
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->RecycleAll();
}

}  // namespace

// Does nothing without the scene settings. The areas are switched first, because the later steps
// touch only what is left showing: the layer and texture work runs only when the effect area
// shows.
void shouchengNimblyUIManager::SetUpBackground() {
  if (!sceneType) return;
  const NimblySceneType& st = *sceneType;
  // 1.1, 1.2
  SetActive(obj3d, bg::Show3dArea(st));
  SetActive(objFx, bg::ShowFxArea(st));
  // Looked up once for two uses below; it stays null when the effect area or the child is missing,
  // and both uses then skip it.
  plat::SceneObject* back = objFx.get() ? objFx->Find(kFxBackground) : nullptr;
  if (back && bg::HideFxBackground(st)) back->SetActive(false);
  // 1.3
  CacheScene(false);
  // 1.4
  if (!bg::ShowFxArea(st)) return;
  if (plat::SceneObject* area = objFx.get(); area && !st.Nimblyfxbefore3d()) area->SetLayer(LayerManager::After3DUILayer);
  // activeSelf reads the child's own switch, so a background hidden a few steps above gets neither
  // texture nor layer, whatever its parent's state. An empty texture name leaves the texture it
  // already has.
  if (back && back->activeSelf()) {
    if (auto* tex = back->GetComponent<plat::ui::Texture>(); tex && !st.NimblybackTexName().empty())
      tex->SetTextureName(st.NimblybackTexName());
    back->SetLayer(LayerManager::After3DUILayer);
  }
}

// Builds the asset list for the scene's kind and leaves the rest to the cache's callback, so
// nothing is made yet when this returns if the cache replies later. Other scene kinds return at
// once.
void shouchengNimblyUIManager::CacheScene(bool showLightmapped) {
  if (!sceneType) return;
  const int32_t kind = sceneType->sceneType();
  if (kind != NimblySceneType::SceneType_3D && kind != NimblySceneType::SceneType_3D2Lightmap) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error(std::string(kWindowName) + ": no asset cache for the background scene");
    return;
  }
  const std::string scene = sceneType->sceneName();
  std::vector<std::string> assets;
  if (kind == NimblySceneType::SceneType_3D) {
    NimblyAssetHelper::NimblyAddScene(assets, scene, static_cast<LightmapTime>(LightTime));
  } else {
    assets.push_back(ResTableFullNameWrapper::GetSceneFullName(scene));
    if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->checkLightMapNames(scene, assets);
  }
  // The callback may run after the window is destroyed; the live reference then yields null and no
  // scene is made for a window that is gone.
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  cache->CacheAssets(false, kGroup, nullptr, [self, kind, scene, showLightmapped] {
    NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
    if (!self.get() || !helper) return;
    // A scene of this kind is shown as soon as it is cached, so showLightmapped has no effect on
    // it.
    if (kind == NimblySceneType::SceneType_3D) return helper->ShowScene(scene, plat::Vec3{}, plat::Vec3{}, LightTime);
    // Making and showing are separate here. If the cache replies before NimblyDoShow3D, shown3d_
    // is still false and the scene is only made, for that step to show. The flag is read when the
    // reply comes, not when the request is made.
    helper->Load3DSence(scene);
    // A scene cached after the 3D step was made too late for it: shown now.
    if (showLightmapped || self->shown3d_) helper->ShowScene(scene, plat::Vec3{}, plat::Vec3{});
  }, std::move(assets));
}

// Switches an existing camera back on instead of making a second one, so it can be called from
// both enabling and unhiding. After NimblyDeActive has cleared cfwCam, the next call makes a new
// one.
void shouchengNimblyUIManager::InitCamera() {
  if (!sceneType || !bg::NeedsCamera(*sceneType)) return;
  if (plat::SceneObject* c = cfwCam.get()) return c->SetActive(true);
  const NimblySceneType& st = *sceneType;
  cfwCam = MakeModeCamera(bg::kCameraName, st.Nimblydepth(), st.NimblyfieldOfView(), st.NimblyfarClipPlane(),
                          st.Nimblyposition(), st.Nimblyrotation());
}

void shouchengNimblyUIManager::NimblyDoEnable() {
  InitCamera();
  if (!sceneType || !sceneType->NimblyhasFx()) return;
  // An effect that is already on is left to run instead of being restarted. An empty configured
  // name plays the component's own effect.
  if (UI3DFX* f = fx.get(); f && !FxOn(f)) {
    if (sceneType->NimblyfxName().empty())
      f->Play(nullptr);
    else
      f->Play(sceneType->NimblyfxName(), nullptr);
  }
}

void shouchengNimblyUIManager::NimblyDoShow3D() {
  if (!sceneType) return;
  // Set before any loading, so that a CacheScene reply still on its way knows it has to show the
  // lightmapped scene itself.
  shown3d_ = true;
  if (sceneType->sceneType() == NimblySceneType::SceneType_3D2Lightmap)
    if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
      helper->ShowScene(sceneType->sceneName(), plat::Vec3{}, plat::Vec3{});
  if (sceneType->NimblywuJiangType() != NimblySceneType::WuJiang_None) Load3DWuJiang();
  ShowMainScene(false);
}

// A lightmapped scene is freed here so that its camera survives for InitCamera to switch on again.
// The other kinds go through NimblyDeActive, which destroys the camera and returns early when the
// settings need none.
void shouchengNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  shown3d_ = false;
  if (sceneType && sceneType->sceneType() == NimblySceneType::SceneType_3D2Lightmap) {
    if (plat::SceneObject* c = cfwCam.get()) c->SetActive(false);
    RecycleAll3D();
    LightmapWrapper::Clear();
    ClearGroupForced(kGroup);
  } else {
    NimblyDeActive();
  }
  sceneObject()->SetActive(false);
}

void shouchengNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  if (!sceneType) return;
  InitCamera();
  // Passes true because hiding has reset shown3d_; with false, the reply would make a lightmapped
  // scene without showing it unless the 3D step had run again by then.
  CacheScene(true);
  if (sceneType->NimblywuJiangType() != NimblySceneType::WuJiang_None) Recycle3DModel();
  if (AudioManager* a = AudioManager::instance()) a->PlayBg(kMainMusic, true, 2.0f, 1.0f);
}

void shouchengNimblyUIManager::NimblyDeActive() {
  if (!sceneType || !bg::NeedsCamera(*sceneType)) return;
  // The idle loop holds a reference to the general's model, so it is stopped before the models are
  // recycled.
  StopRoutine(kAniTask);
  wuJiangObj = nullptr;
  RecycleAll3D();
  ClearGroupForced(kGroup);
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  // Cleared so that InitCamera finds no camera and makes a new one instead of switching on a
  // destroyed one.
  cfwCam = nullptr;
}

// Narrower than NimblyDeActive: the idle loop ends and the general goes, but the group's cache and
// the camera stay, since unhiding has just restored them.
void shouchengNimblyUIManager::Recycle3DModel() {
  StopRoutine(kAniTask);
  wuJiangObj = nullptr;
  growth::RecycleModels(kBirdModel);
}

// Chooses the name, reads its actions, then loads the model asynchronously; the callback does the
// placing and animating. It needs both the 3D helper and the scene settings.
void shouchengNimblyUIManager::Load3DWuJiang() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !sceneType) return;
  const NimblySceneType& st = *sceneType;
  // 8.1
  std::string name = st.NimblywuJiangName();
  // A general is also drawn at random when the settings ask for a fixed one but leave its name
  // empty. A missing table or missing system info is passed on as an empty list.
  if (st.NimblywuJiangType() == NimblySceneType::WuJiang_Random || name.empty()) {
    auto table = ResTableContainer::GetTable(growth::kStartAniTable);
    const auto names = table ? table->GetCol("actorName") : std::nullopt;
    NimblyHttpWrapper* holder = Holder();
    const NimblySysInfo* sys = holder ? holder->sysInfo.get() : nullptr;
    name = bg::PickGeneral(names ? *names : std::vector<std::string>{}, sys ? sys->showWuJiangs : std::vector<std::string>{},
                           wuJiang, [](int n) { return plat::Random::Range(0, n); });
  }
  if (name.empty()) {
    plat::EngineLog::Warning(std::string(kWindowName) + ": no general qualifies for the background");
    return;
  }
  // Stored before the load starts, so the next random pick treats this general as the last one
  // even if its model never arrives. The return above keeps the earlier name.
  wuJiang = name;
  // 8.2
  const growth::StartAniRow row = growth::ReadStartAniRow(name);
  std::vector<std::string> actions = row.actions;
  if (st.NimblyisStand()) {
    // Standing still: the first action cell alone (none when it is empty).
    auto table = ResTableContainer::GetTable(growth::kStartAniTable);
    const auto cells = table ? table->GetRowAll(name) : std::nullopt;
    actions.clear();
    // The size check covers short rows: with three cells index 3 does not exist and the list stays
    // empty, while four cells with a filled last one give exactly one action.
    if (cells && cells->size() > 3 && !(*cells)[3].empty()) actions.push_back((*cells)[3]);
  }
  // 8.3
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  // Copied out of the settings because the load callback uses it later, when the referenced
  // settings object may be gone.
  const plat::Vec3 place = st.NimblywuJPos();
  h->DoLoad3DModel(
      h->UI3DGroup(), name, row.weaponHandType, row.weapon, row.assistWeapon, kLoadPosition, st.NimblywuJRotate(),
      st.NimblywuJScale(), false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, place](plat::SceneObject* m) {
        shouchengNimblyUIManager* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        if (!m || !w || !x) return;
        w->wuJiangObj = m;
        // Ends the loop of an earlier model before the same task name is started for this one, so
        // two loops do not run side by side.
        w->StopRoutine(kAniTask);
        w->StartRoutine(kAniTask,
                        growth::IdleLoop(plat::LiveRef<plat::SceneObject>(m), actions, growth::IdleLoopRow::StageDetail));
        x->LoadWuJiangFx(m, name, kFxStar, "", nullptr);
        // Comes last, so the model leaves its loading position only after the idle loop has been
        // started and its effects requested.
        x->SetPosition(m, place, false);
      },
      true, false);
}
