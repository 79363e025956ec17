/*
 * Reads "is2DMain" in FirstFrame, and ShowScene then routes each request to the flat background or
 * to the 3D scene. In 3D it records the wish in isShow, Load caches the assets and creates the
 * scene in a callback, and ShowLoaded switches on the camera, lightmaps and scene. The asset
 * callbacks run with a LiveRef to the loader and test it before touching any member.
 */
#include "core/NimblyMainSceneLoader.h"

#include <vector>

#include "core/InitBehaviour.h"
#include "core/LayerManager.h"
#include "core/LightmapWrapper.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"

void NimblyMainSceneLoader::FirstFrame() {
  auto config = ResDelegate::Config();
  isLoad2dMain = loadValue<bool>(config.get(), "is2DMain", false).value_or(false);
  if (isLoad2dMain)
    ShowScene(false);
  else
    LoadCamera();
}

void NimblyMainSceneLoader::LoadCamera() {
  plat::SceneObject* cam = plat::SceneObject::Create("MainCam", sceneObject());
  auto* c = cam->AddComponent<plat::Camera>();
  c->clearFlags = plat::Camera::ClearFlags::Depth;
  c->depth = -1;
  c->cullingMask = LayerManager::GetLayerMask(LayerManager::MainScene);
  c->fieldOfView = 32;
  c->nearClipPlane = 0.01f;
  c->farClipPlane = 500;
  cam->SetLocalPosition({0, 2.2f, 6.9f});
  cam->SetLocalEulerAngles({7.5f, 180, 0});
  c->rect = {0, 0, 1, 1};
  c->orthographic = false;
  // Stays off until ShowLoaded has a scene for it to draw.
  cam->SetActive(false);
  cfwCam = cam;
}

void NimblyMainSceneLoader::Show2D(bool show) {
  // A true result means the delegate has dealt with the request. Otherwise the background is
  // cached, created and handed over together with the show flag, so a hide request creates it too.
  if (PresentationDelegate::showMainBackground && PresentationDelegate::showMainBackground(show)) return;
  if (!ResDelegate::cacheAssets) return;
  plat::LiveRef<NimblyMainSceneLoader> self(this);
  ResDelegate::cacheAssets(false, groupName, [self, show] {
    if (!self || !ResDelegate::createObject) return;
    plat::SceneObject* bg = ResDelegate::createObject(BackgroundName, true, nullptr);
    if (bg && PresentationDelegate::makeMainBackground) PresentationDelegate::makeMainBackground(bg, show);
  }, {BackgroundName});
}

void NimblyMainSceneLoader::ShowScene(bool show) {
  if (isLoad2dMain) {
    Show2D(show);
    return;
  }
  // Drops a repeat of the current state, except a show while no scene exists: that one goes on to
  // Load, which lets a later call retry after a failed load.
  if (show == isShow && !(show && !scene)) return;
  isShow = show;
  if (show) {
    if (!scene) {
      plat::LiveRef<NimblyMainSceneLoader> self(this);
      Load([self] {
        // Shows what the load made, unless a later request hid the scene meanwhile.
        if (self && self->isShow && self->scene) self->ShowLoaded();
      });
    } else {
      ShowLoaded();
    }
    return;
  }
  if (cfwCam) cfwCam->SetActive(false);
  if (scene) scene->SetActive(false);
}

// Needs a non-null scene, which both callers check, because it is dereferenced here without a
// test.
void NimblyMainSceneLoader::ShowLoaded() {
  if (cfwCam) cfwCam->SetActive(true);
  LightmapWrapper::Clear();
  LightmapWrapper::Bind(scene.get(), LightmapTime::Day);
  scene->SetActive(true);
  LocalUtils::Utils::CombineWithAni(scene.get());
}

void NimblyMainSceneLoader::Load(std::function<void()> onFinished) {
  std::vector<std::string> assets;
  std::string fullName = ResDelegate::addScene ? ResDelegate::addScene(assets, SceneName, LightmapTime::Day) : std::string();
  // On this path onFinished is not called; the error in the log is the only sign of the failure.
  if (fullName.empty() || !ResDelegate::cacheAssets) {
    plat::EngineLog::Error("the main-city scene cannot be loaded: no asset cache");
    return;
  }
  plat::LiveRef<NimblyMainSceneLoader> self(this);
  ResDelegate::cacheAssets(false, groupName, [self, fullName, onFinished = std::move(onFinished)] {
    if (!self) return;
    // Two shows before the first load ends start two loads. The later callback finds the scene set
    // and creates no second one.
    if (!self->scene && ResDelegate::createObject) {
      plat::SceneObject* s = ResDelegate::createObject(fullName, false, nullptr);
      if (s) {
        LocalUtils::Utils::MakeDirectRelation(*s, *self->sceneObject());
        LocalUtils::Utils::SetLayer(s, LayerManager::MainScene);
        s->SetActive(false);
        self->scene = s;
      }
    }
    // Runs even when no scene could be created, so the callback has to test scene itself, as the
    // one in ShowScene does.
    if (onFinished) onFinished();
  }, std::move(assets));
}

void NimblyMainSceneLoader::clear() {
  // With memory to spare the scene is only hidden, so the next show needs no load. The 2D mode
  // also goes this way, since it never fills scene.
  if (!InitBehaviour::DeviceNeedsSaveMem() || isLoad2dMain) {
    ShowScene(false);
    return;
  }
  if (!scene) return;
  plat::Destroy(scene.get());
  isShow = false;
  // With the reference empty, the next ShowScene(true) goes through Load again and caches the
  // assets anew.
  scene.reset();
  if (ResDelegate::clearGroup) ResDelegate::clearGroup(groupName, false);
}
