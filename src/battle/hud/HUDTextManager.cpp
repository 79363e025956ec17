/*
 * Keeps the map from target objects to their text emitters and passes texts and clear requests on
 * to them. NimblyCreateHudText must come first for a target, since the other calls only look up an
 * existing emitter and do nothing without one. Emitters come from the object cache and go back
 * through Recycle, after their texts are cleared. The map holds live references, so each use
 * checks that the emitter still exists.
 */
#include "battle/hud/HUDTextManager.h"

#include "battle/hud/detail/HudRecycle.h"
#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "platform/engine/Scene.h"
#include "platform/media/Camera.h"
#include "resources/ObjectCache.h"

namespace {

using hud_detail::Recycle;

}  // namespace

void HUDTextManager::FirstFrame() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || templateName.empty()) return;
  const std::string name = templateName;
  // The callback captures the name by value and fetches the cache again, so it depends neither on
  // this manager nor on the earlier pointer when it runs.
  cache->CacheAssets(true, name, nullptr, [name] {
    if (ObjectCache* c = ObjectCache::instance()) c->WarmupInstances(name, kWarmEmitters);
  }, {name});
}

plat::Camera* HUDTextManager::HudCamera() {
  // Looks the camera up again when the remembered one is gone or disabled.
  if (!hudCamera.get() || !hudCamera->enabled()) hudCamera = LocalUtils::Utils::FindCameraForLayer(sceneObject()->layer());
  return hudCamera.get();
}

NimblyHUDText* HUDTextManager::Find(plat::SceneObject* target) const {
  if (!target) return nullptr;
  auto it = HudTextDict.find(target->instanceId());
  return it == HudTextDict.end() ? nullptr : it->second.hud.get();
}

NimblyHUDText* HUDTextManager::NimblyCreateHudText(plat::Camera* targetCamera, plat::SceneObject* target,
                                                   const std::string& itemName, float height, float textOffset) {
  NimblyHUDText* hud = Find(target);
  if (!hud) {
    // Find also returns null for a null target, so that case is sorted out here before the target
    // is used.
    if (!target) {
      Debuger::Log(" has no child named headnub", LogLevel::Error);
      return nullptr;
    }
    ObjectCache* cache = ObjectCache::instance();
    // No emitter is made while the manager itself is being destroyed, as it would become a child
    // of a dying object.
    plat::SceneObject* o = cache && !destroyPending() ? cache->CreateObject(templateName, true, sceneObject()) : nullptr;
    if (!o) return nullptr;
    LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
    hud = o->GetOrAddComponent<NimblyHUDText>();
    hud->NimblyTarget(target);
    // Assignment instead of insertion, so an entry whose emitter has died is replaced.
    HudTextDict[target->instanceId()] = Bound{target, hud};
  }
  // Runs for an existing emitter too, so a repeated call updates its cameras, item name, height
  // and offset.
  hud->NimblyBind(targetCamera, HudCamera(), itemName, height, textOffset);
  return hud;
}

void HUDTextManager::NimblyAddText(plat::SceneObject* target, const std::vector<plat::Value>& pars,
                                   NimblyHudItemType itemType) {
  if (NimblyHUDText* hud = Find(target)) hud->NimblyAddText(pars, itemType);
}

void HUDTextManager::NimblyDestroyHudText(plat::SceneObject* target) {
  if (!target) return;
  auto it = HudTextDict.find(target->instanceId());
  if (it == HudTextDict.end()) return;
  NimblyHUDText* hud = it->second.hud.get();
  // The emitter is read out before the erase, which invalidates the iterator. The entry goes
  // before the recycling, so Find can no longer hand out an emitter that is back in the pool.
  HudTextDict.erase(it);
  if (!hud) return;
  hud->NimblyClearText();
  Recycle(hud->sceneObject());
}

void HUDTextManager::NimblyClearText(plat::SceneObject* target) {
  if (NimblyHUDText* hud = Find(target)) hud->NimblyClearText();
}

void HUDTextManager::NimblyClearTextQueue(plat::SceneObject* target) {
  if (NimblyHUDText* hud = Find(target)) hud->NimblyClearQueue();
}

void HUDTextManager::NimblyClearText() {
  for (auto& [id, bound] : HudTextDict)
    if (NimblyHUDText* hud = bound.hud.get()) hud->NimblyClearText();
}

void HUDTextManager::NimblyClear() {
  for (auto& [id, bound] : HudTextDict)
    if (NimblyHUDText* hud = bound.hud.get()) {
      hud->NimblyClearText();
      Recycle(hud->sceneObject());
    }
  // Cleared after the loop, because erasing entries inside it would invalidate the iteration.
  HudTextDict.clear();
}
