/*
 * Keeps a map from a target's instance id to the pooled holder that carries its title, and routes
 * creation, value updates and removal through that map. A first request takes a holder from the
 * object cache, parents it under this manager and records it; later requests find it and bind it
 * again. The map does not own the holders, so a recorded one can turn out to be gone and is
 * checked before use.
 */
#include "battle/hud/HudTitleManager.h"

#include "battle/hud/detail/HudRecycle.h"
#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "platform/engine/Scene.h"
#include "platform/media/Camera.h"
#include "resources/ObjectCache.h"

namespace {

using hud_detail::Recycle;

}  // namespace

void HudTitleManager::FirstFrame() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || templateName.empty()) return;
  const std::string name = templateName;
  // The callback has its own copy of the name and looks the cache up again, so it needs neither
  // this manager nor the pointer above when it runs.
  cache->CacheAssets(true, name, nullptr, [name] {
    if (ObjectCache* c = ObjectCache::instance()) c->WarmupInstances(name, kWarmHolders);
  }, {name});
}

plat::Camera* HudTitleManager::HudCamera() {
  // The found camera is kept until it is gone or disabled, and only then searched again by this
  // object's layer.
  if (!hudCamera.get() || !hudCamera->enabled()) hudCamera = LocalUtils::Utils::FindCameraForLayer(sceneObject()->layer());
  return hudCamera.get();
}

HudTitle* HudTitleManager::Find(plat::SceneObject* target) const {
  if (!target) return nullptr;
  auto it = HudTextDict.find(target->instanceId());
  return it == HudTextDict.end() ? nullptr : it->second.title.get();
}

HudTitle* HudTitleManager::CreateHudTitle(plat::Camera* targetCamera, plat::SceneObject* target,
                                          const std::string& titleName, const std::vector<plat::Value>& pars,
                                          float height, NimblyHudTitleKind kind) {
  // A target that already has a live holder gets it bound again instead of a second one. An entry
  // whose holder is gone counts as missing and is overwritten below.
  HudTitle* holder = Find(target);
  if (!holder) {
    if (!target) {
      Debuger::Log(" has no child named headnub", LogLevel::Error);
      return nullptr;
    }
    ObjectCache* cache = ObjectCache::instance();
    plat::SceneObject* o = cache && !destroyPending() ? cache->CreateObject(templateName, true, sceneObject()) : nullptr;
    if (!o) return nullptr;
    LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
    holder = o->GetOrAddComponent<HudTitle>();
    holder->Target(target);
    HudTextDict[target->instanceId()] = Bound{target, holder};
  }
  holder->Bind(targetCamera, HudCamera(), titleName, pars, height, kind);
  return holder;
}

void HudTitleManager::UpdateValue(plat::SceneObject* target, const std::vector<plat::Value>& pars) {
  if (HudTitle* holder = Find(target)) holder->UpdateValue(pars);
}

void HudTitleManager::DestroyHudTitle(plat::SceneObject* target) {
  if (!target) return;
  auto it = HudTextDict.find(target->instanceId());
  if (it == HudTextDict.end()) return;
  // The holder must be read before the erase, which invalidates the iterator. The entry goes even
  // if the holder is already gone.
  HudTitle* holder = it->second.title.get();
  HudTextDict.erase(it);
  if (!holder) return;
  holder->ClearTitle();
  Recycle(holder->sceneObject());
}

void HudTitleManager::Clear() {
  for (auto& [id, bound] : HudTextDict)
    if (HudTitle* holder = bound.title.get()) {
      holder->ClearTitle();
      Recycle(holder->sceneObject());
    }
  HudTextDict.clear();
}
