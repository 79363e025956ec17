/*
 * Sets up the background's widgets and camera, applies the configured pictures and effects, and
 * switches the whole on and off. AfterAwake binds the widgets before loadResource writes to them;
 * show then moves layer, effects and camera together. Other code reaches it through the two slots
 * that BindSlots fills.
 */
#include "hub/NimblyMainBackground.h"

#include "core/InitCamera.h"
#include "core/LayerManager.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Texture.h"
#include "ui/UI3DFX.h"

namespace {

// Gives null when the root, the path or the component is missing, so the bound fields can be empty
// and each use tests them.
template <class T>
T* ComponentAt(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void NimblyMainBackground::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  window = o->Find("window");
  back1 = ComponentAt<plat::ui::Texture>(o, "window/back1");
  back2 = ComponentAt<plat::ui::Texture>(o, "window/back2");
  back3 = ComponentAt<plat::ui::Texture>(o, "window/back3");
  fx2 = ComponentAt<UI3DFX>(o, "FxPanel/fx2");
  fx3 = ComponentAt<UI3DFX>(o, "FxPanel/fx3");
  // The background's own camera: depth only, behind every other camera, orthographic over the
  // background's layer alone.
  plat::SceneObject* cam = plat::SceneObject::Create(kCameraName);
  auto* c = cam->AddComponent<plat::Camera>();
  c->clearFlags = plat::Camera::ClearFlags::Depth;
  c->depth = -2;
  c->nearClipPlane = -10000;
  c->farClipPlane = 10000;
  c->orthographic = true;
  c->cullingMask = LayerManager::GetLayerMask(LayerManager::mainBackground);
  cam->AddComponent<InitCamera>();
  // The camera is an object of its own, not a child of the background, so it has to be kept across
  // scene loads itself and show must switch it separately.
  cam->KeepAcrossScenes();
  cam->SetActive(false);
  cfwCam = cam;
  loadResource();
}

void NimblyMainBackground::loadResource() {
  if (loaded) return;
  std::shared_ptr<const ConfigDict> config = ResDelegate::Config();
  const ConfigDict* dict = config.get();
  // The lambda reads through a raw pointer; the shared pointer above keeps the dictionary alive
  // until this function returns.
  auto text = [dict](const char* tag, const std::string& def) {
    return loadValue<std::string>(dict, tag, def).value_or(std::string());
  };
  plat::LiveRef<plat::ui::Texture>* backs[] = {&back1, &back2, &back3};
  const char* keys[] = {"MainBack_back1", "MainBack_back2", "MainBack_back3"};
  for (size_t i = 0; i < 3; ++i)
    if (plat::ui::Texture* t = backs[i]->get()) t->SetTextureName(text(keys[i], std::string()));
  if (UI3DFX* f = fx2.get()) f->fxName = text("MainBack_fx2", kDefaultFx2);
  if (UI3DFX* f = fx3.get()) f->fxName = text("MainBack_fx3", kDefaultFx3);
  loaded = true;
}

void NimblyMainBackground::show(bool shown) {
  plat::SceneObject* o = sceneObject();
  if (shown) {
    // DoDeactive may have switched the object off, so it is activated again before the effects
    // play.
    if (!o->activeSelf()) o->SetActive(true);
    LocalUtils::Utils::SetLayer(o, LayerManager::mainBackground);
    for (UI3DFX* f : {fx2.get(), fx3.get()})
      if (f) f->Play(nullptr);
    if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(true);
    return;
  }
  LocalUtils::Utils::SetLayer(o, LayerManager::NoShow);
  for (UI3DFX* f : {fx2.get(), fx3.get()})
    if (f) f->Stop();
  if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(false);
}

void NimblyMainBackground::DoDeactive() { sceneObject()->SetActive(false); }

void NimblyMainBackground::BindSlots() {
  // The result tells the caller whether a background existed to be shown or hidden.
  PresentationDelegate::showMainBackground = [](bool shown) {
    NimblyMainBackground* bg = instance();
    if (!bg) return false;
    bg->show(shown);
    return true;
  };
  PresentationDelegate::makeMainBackground = [](plat::SceneObject* obj, bool shown) {
    if (!obj) return;
    // An existing component is reused, so a second call on the same object does not add another
    // background.
    NimblyMainBackground* bg = obj->GetComponent<NimblyMainBackground>();
    if (!bg) bg = obj->AddComponent<NimblyMainBackground>();
    bg->show(shown);
  };
}
