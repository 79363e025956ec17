// The login window's backdrop: by the login scene's "SceneType" nothing, a 3D scene with day
// lightmaps (type 1) or with its own lightmap list (type 2), or a 2D background (type 3); login
// effects; a bird that flies in, rests and flies away; and the backdrop camera "startcam" of a
// modelled backdrop.
#include <memory>

#include "battle/ModelComponents.h"
#include "core/LayerManager.h"
#include "core/LightmapWrapper.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/QualityManager.h"
#include "core/SysDelegate.h"
#include "login/startNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Camera.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DManager.h"

namespace {

constexpr const char* kLoginFx = "fx_ui_dljm_zhaoyun01_1";
constexpr const char* kBirdModel = "mod_job102_npc300";
constexpr const char* kBirdMaterial = "mat_job102_npc300_all";
constexpr const char* kBirdFlyIn = "job102_fly1";
constexpr const char* kBirdStand = "job102_stand1";
constexpr const char* kBirdFlyAway = "job102_fly2";

using Names = std::vector<std::string>;

// The done callback runs only through the cache: with no ObjectCache the error is logged and done
// is dropped.
void Cache(const std::string& group, Names names, std::function<void()> done) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("ui_win_start: no asset cache for the backdrop");
    return;
  }
  cache->CacheAssets(false, group, nullptr, std::move(done), std::move(names));
}

// An empty group or a missing cache makes this do nothing, so the hide and clear paths call it
// without checks of their own.
void ForceClear(const std::string& group) {
  if (group.empty()) return;
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(group, true);
}

void RecycleAll3D() {
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->RecycleAll();
}

}  // namespace

// Decides whether the backdrop needs its own camera and teardown. The scene type alone does not
// settle it: a 2D background (type 3) with a bird also counts as modelled.
bool startNimblyUIManager::NimblyIsModelled() const {
  if (!sceneType) return false;
  const int32_t t = sceneType->sceneType();
  return t == NimblySceneType::SceneType_3D || t == NimblySceneType::SceneType_3D2Lightmap ||
         sceneType->NimblywuJiangType() != 0 || sceneType->NimblyhasBird();
}

// The moment of onFinished depends on the type. Type 1 reports at once and its scene appears
// whenever the assets arrive; type 2 reports only after its assets are cached and the scene is
// loaded, because NimblyDoShow3D then shows it; the rest have nothing to load. The callbacks hold
// a LiveRef since the window may be destroyed before they run.
void startNimblyUIManager::NimblyPrepareBackdrop(InitShowDone onFinished) {
  const int32_t type = sceneType ? sceneType->sceneType() : NimblySceneType::SceneType_None;
  plat::LiveRef<startNimblyUIManager> self(this);
  if (type == NimblySceneType::SceneType_3D) {
    onFinished();
    Names list;
    NimblyAssetHelper::NimblyAddScene(list, sceneType->sceneName(), static_cast<LightmapTime>(LightTime));
    Cache(NimblygroupName(), std::move(list), [self] {
      if (!self || !self->sceneType) return;
      if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
        helper->ShowScene(self->sceneType->sceneName(), plat::Vec3{}, plat::Vec3{}, LightTime);
    });
    return;
  }
  if (type == NimblySceneType::SceneType_3D2Lightmap) {
    Names list;
    NimblyCheckAssets(list);
    // Shared so that the cache callback stays copyable. It is called outside the check of self, so
    // the caller hears back even when the window has gone.
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    Cache(NimblygroupName(), std::move(list), [self, done] {
      if (self && self->sceneType)
        if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->Load3DSence(self->sceneType->sceneName());
      (*done)();
    });
    return;
  }
  onFinished();
}

// Appends to the list without clearing it. A scene with only its first lightmap filled in adds two
// names, the scene and that lightmap; when quality rules lightmaps out, only the scene is added.
void startNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& list) const {
  if (!sceneType) return;
  const std::string full = ResTableFullNameWrapper::GetSceneFullName(sceneType->sceneName());
  list.push_back(full);
  if (QualityManager::NoLightmap()) return;
  auto table = ResTableContainer::GetTable(ResTableContainer::scene);
  if (!table) return;
  for (const char* column : {ResTableContainer::scene_lightmap1FullName, ResTableContainer::scene_lightmap2FullName}) {
    std::string name = table->Get(full, column).value_or("");
    if (!name.empty()) list.push_back(std::move(name));
  }
}

// The configured name counts only while showAuditWindow is set and answers true; otherwise
// kLoginFx replaces it, even when the configured name is empty.
std::string startNimblyUIManager::CheckLoginFX(const std::string& name) {
  if (SysDelegate::showAuditWindow && SysDelegate::showAuditWindow()) return name;
  return kLoginFx;
}

// An existing camera is left as it is, so scene settings are read only on creation. Without a
// scene type the fallbacks are depth 2, a field of view of 30 and a far plane of 1000.
void startNimblyUIManager::NimblyinitCamera() {
  if (cfwCam) return;
  plat::SceneObject* cam = plat::SceneObject::Create("startcam");
  auto* c = cam->AddComponent<plat::Camera>();
  c->clearFlags = plat::Camera::ClearFlags::Depth;
  c->depth = static_cast<float>(sceneType ? sceneType->Nimblydepth() : 2);
  // LoadBird puts the bird's body on the Body layer; a layer missing from this mask would not be
  // drawn by this camera.
  c->cullingMask = LayerManager::GetAllLayerMask({LayerManager::Default, LayerManager::Body, LayerManager::Weapon});
  c->fieldOfView = sceneType ? sceneType->NimblyfieldOfView() : 30.0f;
  c->nearClipPlane = 0.01f;
  c->farClipPlane = sceneType ? sceneType->NimblyfarClipPlane() : 1000.0f;
  if (sceneType) {
    cam->SetLocalPosition(sceneType->Nimblyposition());
    cam->SetLocalRotation(sceneType->Nimblyrotation());
  }
  c->rect = {0, 0, 1, 1};
  c->orthographic = false;
  cfwCam = cam;
}

// Can be called repeatedly: the camera is created once and an effect already playing is not
// restarted. The camera comes before the effects check because a modelled backdrop needs it even
// without effects.
void startNimblyUIManager::NimblyEnableBackdrop() {
  if (NimblyIsModelled()) NimblyinitCamera();
  if (!sceneType || !sceneType->NimblyhasFx()) return;
  if (UI3DFX* f = fx.get(); f && !f->IsPlaying()) {
    const std::string name = CheckLoginFX(sceneType->NimblyfxName());
    if (!name.empty()) f->Play(name, nullptr);
  }
  if (UI3DFX* f = fxback.get(); f && !f->IsPlaying() && !sceneType->NimblyfxbackName().empty())
    f->Play(sceneType->NimblyfxbackName(), nullptr);
  if (UI3DFX* f = fx1.get(); f && !f->IsPlaying()) f->Play(nullptr);
}

// Shows only type 2 here, whose scene NimblyPrepareBackdrop has loaded by the time it reports
// finished; type 1 is shown from its own cache callback.
void startNimblyUIManager::NimblyDoShow3D() {
  if (!sceneType) return;
  if (sceneType->sceneType() == NimblySceneType::SceneType_3D2Lightmap)
    if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
      helper->ShowScene(sceneType->sceneName(), plat::Vec3{}, plat::Vec3{});
  if (sceneType->NimblyhasBird()) StartRoutine("LoadBird", LoadBird());
  if (NimblyMainSceneLoader* loader = NimblyMainSceneLoader::instance()) loader->ShowScene(false);
}

// Rebuilds what NimblydoHide released. For type 2 the camera was only switched off and is switched
// on again; for other modelled backdrops it was destroyed, so a new one is made.
void startNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  if (!sceneType) return;
  if (NimblyIsModelled()) {
    if (!cfwCam) NimblyinitCamera();
    else cfwCam->SetActive(true);
  }
  plat::LiveRef<startNimblyUIManager> self(this);
  const int32_t type = sceneType->sceneType();
  // Hiding cleared the asset group, so the assets are cached again, and loading and showing follow
  // each other in one callback.
  if (type == NimblySceneType::SceneType_3D2Lightmap) {
    Names list;
    NimblyCheckAssets(list);
    Cache(NimblygroupName(), std::move(list), [self] {
      if (!self || !self->sceneType) return;
      NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
      if (!helper) return;
      helper->Load3DSence(self->sceneType->sceneName());
      helper->ShowScene(self->sceneType->sceneName(), plat::Vec3{}, plat::Vec3{});
    });
  } else if (type == NimblySceneType::SceneType_3D) {
    Names list;
    NimblyAssetHelper::NimblyAddScene(list, sceneType->sceneName(), static_cast<LightmapTime>(LightTime));
    Cache(NimblygroupName(), std::move(list), [self] {
      if (!self || !self->sceneType) return;
      if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
        helper->ShowScene(self->sceneType->sceneName(), plat::Vec3{}, plat::Vec3{}, LightTime);
    });
  }
  if (sceneType->NimblyhasBird()) StartRoutine("LoadBird", LoadBird());
}

// Type 2 keeps its camera but gives up its scene, lightmaps and assets; other types go through
// NimblyDeActive, which destroys the camera as well.
void startNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  if (sceneType && sceneType->sceneType() == NimblySceneType::SceneType_3D2Lightmap) {
    if (cfwCam) cfwCam->SetActive(false);
    RecycleAll3D();
    LightmapWrapper::Clear();
    ForceClear(NimblygroupName());
  } else {
    NimblyDeActive();
  }
  // The bird's routine loops for as long as its animation lives, and NimblydoUnhide starts a new
  // one.
  if (sceneType && sceneType->NimblyhasBird()) StopRoutine("LoadBird");
  sceneObject()->SetActive(false);
}

// Objects are released before the asset group they came from. The pointers must be reset:
// NimblyinitCamera creates a camera only when cfwCam is null, and LoadBird destroys whatever obj
// still points to.
void startNimblyUIManager::NimblyDeActive() {
  if (!NimblyIsModelled()) return;
  if (obj) plat::Destroy(obj);
  obj = nullptr;
  RecycleAll3D();
  ForceClear(NimblygroupName());
  if (cfwCam) plat::Destroy(cfwCam);
  cfwCam = nullptr;
}

void startNimblyUIManager::NimblyClearGroup() { ForceClear(NimblygroupName()); }

// Runs over many frames: caches the assets, builds the model, then repeats fly in, rest, fly away,
// pause. The window may vanish at any yield, so self is checked after the first wait, and once obj
// is set the routine touches no members, only the bird's own references.
plat::Routine startNimblyUIManager::LoadBird() {
  plat::LiveRef<startNimblyUIManager> self(this);
  // Flags the callbacks set live apart from the routine, which may be stopped before they run.
  auto cached = std::make_shared<bool>(false);
  Cache(NimblygroupName(), {kBirdModel, kBirdMaterial, kBirdFlyIn, kBirdStand, kBirdFlyAway}, [cached] { *cached = true; });
  // The flag is tested before yielding, so assets that are already cached cost no extra frame.
  while (!*cached) {
    co_yield plat::NextFrame();
    if (!self) co_return;
  }
  // The bird from an earlier showing is replaced.
  if (obj) plat::Destroy(obj);
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* model = cache ? cache->CreateObject(kBirdModel, true) : nullptr;
  if (!model) {
    plat::EngineLog::Error("ui_win_start: the bird's model is not available");
    co_return;
  }
  obj = model;
  if (plat::SceneObject* body = ModelWrapper::FindContaining(model, "_all")) {
    body->SetLayer(LayerManager::Body);
    MatBinder::Decorate(body, kBirdMaterial, true);
  }
  if (UI3DManager* root = UI3DManager::instance()) model->SetParent(root->sceneObject(), false);
  model->SetLocalPosition(plat::Vec3{});
  model->SetLocalRotation(plat::Quat::Identity());
  model->SetLocalScale(plat::Vec3::One());
  model->SetActive(true);
  // The slot numbers matter below: 0 flies in, 1 stands, 2 flies away.
  ModelWrapper::BindAni(model, 0, kBirdFlyIn, 0.1f);
  ModelWrapper::BindAni(model, 1, kBirdStand, 0.1f);
  ModelWrapper::BindAni(model, 2, kBirdFlyAway, 0.1f);
  plat::LiveRef<plat::SceneObject> bird(model);
  AnimationBehaviour* ani = nullptr;
  // The animation component may appear some frames after binding. A destroyed bird also yields
  // null here, hence the check inside the loop, without which the wait would never end.
  while (!(ani = bird ? bird->GetComponent<AnimationBehaviour>() : nullptr)) {
    if (!bird) co_return;
    co_yield plat::NextFrame();
  }
  plat::LiveRef<AnimationBehaviour> anim(ani);
  auto ended = std::make_shared<bool>(false);
  for (;;) {
    *ended = false;
    // The standing animation starts inside the end callback, because the loop below notices the
    // end only on a later frame. The flag is cleared before each play, so an end reported
    // immediately is not lost.
    anim->PlayAnimationOnce(
        0, nullptr, nullptr,
        [anim, ended] {
          if (anim) anim->Play(1, true, true);
          *ended = true;
        },
        false, 1);
    while (!*ended) {
      co_yield plat::NextFrame();
      if (!anim) co_return;
    }
    co_yield plat::WaitSeconds(5);
    if (!anim) co_return;
    *ended = false;
    anim->PlayAnimationOnce(2, nullptr, nullptr, [ended] { *ended = true; }, false, 1);
    while (!*ended) {
      co_yield plat::NextFrame();
      if (!anim) co_return;
    }
    // With clips of 4 and 3 seconds, a full round takes about 4 + 5 + 3 + 10 = 22 seconds.
    co_yield plat::WaitSeconds(10);
    if (!anim) co_return;
  }
}

// Plays actions[0] as idle and now and then one or two follow-ups, so it takes two or three
// actions and ends at once for other counts. The parameters are taken by value because references
// could dangle once the routine is suspended.
plat::Routine startNimblyUIManager::DoAni(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> actions) {
  const int n = static_cast<int>(actions.size());
  if (!model || n < 2 || n > 3) co_return;
  for (int i = 0; i < n; ++i) {
    const std::string name = ResTableFullNameWrapper::AjustActionFullName(actions[static_cast<size_t>(i)]).value_or("");
    ModelWrapper::BindAni(model.get(), i, name, 0.1f);
  }
  plat::LiveRef<AnimationBehaviour> anim(model->GetComponent<AnimationBehaviour>());
  if (!anim) co_return;
  anim->Play(0, true, false);
  // Shared with the play-once callbacks, which may run after the routine was stopped.
  struct State {
    int slot = 0;
    bool once = false;  // a play-once runs
  };
  auto state = std::make_shared<State>();
  // Runs as the end callback of the last follow-up and clears both fields, so the loop stops
  // waiting and draws again.
  auto backToIdle = [anim, state] {
    state->once = false;
    state->slot = 0;
    if (anim) anim->Play(0, false, true);
  };
  // With three actions, a draw of 1 moves from slot 0 to 1, its end callback sets slot 2, the next
  // pass plays that, and backToIdle returns to 0. With two, slot 1 goes straight back to 0. The
  // three-second wait applies only to a pass that begins in idle.
  while (model && model->activeInHierarchy() && anim) {
    if (state->slot == 0) co_yield plat::WaitSeconds(3);
    while (state->once) {
      co_yield plat::NextFrame();
      if (!anim) co_return;
    }
    // Checked again because the model may have been destroyed or hidden during the waits. Hiding
    // ends the routine rather than pausing it, so it must be started anew afterwards.
    if (!model || !model->activeInHierarchy() || !anim) co_return;
    if (state->slot == 0) {
      if (plat::Random::Range(0, 2) == 1) {
        state->slot = 1;
        // Set before the call: if the animation ended at once, setting it afterwards would
        // overwrite the callback's reset and the loop would wait forever.
        state->once = true;
        anim->PlayAnimationOnce(
            1, nullptr, nullptr,
            [state, backToIdle, n] {
              if (n == 2) return backToIdle();
              state->once = false;
              state->slot = 2;
            },
            true, 1);
      }
    } else if (state->slot == 2) {
      state->once = true;
      anim->PlayAnimationOnce(2, nullptr, nullptr, backToIdle, true, 1);
    }
    // Gives up the frame on every pass, since a pass in slot 1 or 2 may reach this point without
    // any other wait.
    co_yield plat::NextFrame();
  }
}
