/*
 * Turns objects to the battle camera, ties their release to being switched off, staggers the
 * activation of listed objects and pools detached ones by name. The four components share no
 * state. Objects are held through live references, which are checked before use because the object
 * may have been destroyed meanwhile.
 */
#include "battle/EffectComponents.h"

#include <algorithm>

#include "battle/InternalTime.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

// ---- LookAtMainCamera ----

void LookAtMainCamera::SetUp() {
  // The search runs once and the first match wins; while CameraTran is empty, EveryFrame leaves
  // the object as it is.
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots()) {
    if (r->destroyPending()) continue;
    if (plat::SceneObject* cam = r->FindDeep(kCameraName)) {
      CameraTran = cam;
      return;
    }
  }
}

void LookAtMainCamera::EveryFrame() {
  plat::SceneObject* cam = CameraTran.get();
  if (!cam) return;
  plat::SceneObject* o = sceneObject();
  if (!LookMode) {
    o->LookAt(cam->position(), plat::Vec3::Up());
    return;
  }
  // Two cross products remove the part of the direction that lies along the up axis. With the
  // object upright and the camera offset (0, 5, 10), the first gives (10, 0, 0) and the second (0,
  // 0, -10), so -v is (0, 0, 10): level, towards the camera.
  plat::Vec3 v = cam->position() - o->position();
  v = plat::Vec3::Cross(plat::Vec3::Up(), v);
  v = plat::Vec3::Cross(o->up(), v);
  o->SetLocalRotation(plat::Quat::LookRotation(-v, plat::Vec3::Up()));
}

// ---- DestroyOnDisable ----

DestroyOnDisable* DestroyOnDisable::Decorate(plat::SceneObject* gb, std::function<void()> onFinish) {
  if (!gb) return nullptr;
  DestroyOnDisable* d = gb->GetOrAddComponent<DestroyOnDisable>();
  d->onFinish = std::move(onFinish);
  return d;
}

// The callback runs first, while the object still exists.
void DestroyOnDisable::OnDisable() {
  if (onFinish) onFinish();
  if (plat::SceneObject* o = sceneObject(); o && !o->destroyPending()) LocalUtils::Utils::Free(o);
}

// ---- DelayEffectInChildren ----

void DelayEffectInChildren::FirstFrame() { StartRoutine("Run", Run()); }

plat::Routine DelayEffectInChildren::Run() {
  if (!DelayDurationList) co_return;
  const std::vector<float> durations = *DelayDurationList;
  for (const auto& o : NeedDelayObjList)
    if (plat::SceneObject* obj = o.get()) obj->SetActive(false);
  const float longest = durations.empty() ? 0 : *std::max_element(durations.begin(), durations.end());
  float timer = 0;
  while (timer <= longest) {
    timer += InternalTime::deltaTime();
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < durations.size() && i < NeedDelayObjList.size(); ++i)
      if (timer >= durations[i])
        if (plat::SceneObject* obj = NeedDelayObjList[i].get(); obj && !obj->activeSelf()) obj->SetActive(true);
    co_yield plat::NextFrame();
  }
}

// ---- NimblyDecoratedCache ----

void NimblyDecoratedCache::NimblyCache(plat::SceneObject* gb) {
  if (!gb) return;
  gb->SetParent(nullptr, true);
  // An active object that carries DestroyOnDisable is freed by this switch-off instead of being
  // kept for reuse.
  gb->SetActive(false);
  cache[gb->name()].emplace_back(gb);
}

// Takes from the back and drops references to destroyed objects on the way. The object is returned
// without being switched on, which is left to the caller.
plat::SceneObject* NimblyDecoratedCache::NimblyGet(const std::string& gbName) {
  auto it = cache.find(gbName);
  if (it == cache.end()) return nullptr;
  while (!it->second.empty()) {
    plat::LiveRef<plat::SceneObject> last = it->second.back();
    it->second.pop_back();
    if (last) return last.get();
  }
  return nullptr;
}

void NimblyDecoratedCache::NimblyClear() {
  for (auto& [name, list] : cache)
    for (auto& o : list) LocalUtils::Utils::Free(o.get());
  cache.clear();
}

void NimblyDecoratedCache::NimblyRecycle() {
  ObjectCache* objects = ObjectCache::instance();
  for (auto& [name, list] : cache)
    for (auto& o : list)
      if (plat::SceneObject* obj = o.get()) {
        // Without an asset cache the objects are freed, so none is left behind when the list is
        // cleared.
        if (objects)
          objects->Recycle(obj);
        else
          LocalUtils::Utils::Free(obj);
      }
  cache.clear();
}
