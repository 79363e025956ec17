/*
 * Keeps parentless, inactive objects in one stack per name. They leave singly through NimblyGet,
 * or all together by being freed or recycled.
 */
#include "battle/NimblyDecoratedCache.h"

#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

void NimblyDecoratedCache::NimblyCache(plat::SceneObject* gb) {
  if (!gb) return;
  gb->SetParent(nullptr, true);
  gb->SetActive(false);
  cache[gb->name()].emplace_back(gb);
}

// Takes the newest first and drops references whose object has died meanwhile. The result is still
// inactive and has no parent, so the caller must attach and activate it.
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
        if (objects)
          objects->Recycle(obj);
        else
          LocalUtils::Utils::Free(obj);
      }
  cache.clear();
}
