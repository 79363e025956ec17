/*
 * Hands out atlases by name, from the map when already loaded, otherwise through the asset cache
 * and its completion. Finished loads also record their group name, which clear() later uses to
 * release the groups.
 */
#include "resources/AtlasManager.h"

#include "core/InitBehaviour.h"
#include "platform/assets/Asset.h"
#include "resources/ObjectCache.h"

void AtlasManager::LoadAtlas(const std::string& atlasName, OnLoaded onLoaded) {
  if (atlasName.empty()) {
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  if (auto it = atlasMap.find(atlasName); it != atlasMap.end()) {
    if (onLoaded) onLoaded(it->second);
    return;
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // The load may outlive this manager; the completion then skips the shared state and still
  // answers, with null.
  plat::LiveRef<AtlasManager> self(this);
  cache->CacheAssets(false, atlasName, nullptr, [self, atlasName, onLoaded = std::move(onLoaded)] {
    Atlas atlas;
    if (self) {
      // Recorded even when no atlas is found, so clear() still releases the group; a failed name
      // is not stored in the map and loads again next time.
      self->atlasGroupName.push_back(atlasName);
      if (ObjectCache* c = ObjectCache::instance())
        if (auto asset = c->SharedObject<plat::AtlasAsset>(atlasName)) atlas = asset->atlas();
      // The first atlas stored under a name stays (two loads started together both finish).
      if (atlas) {
        auto [it, added] = self->atlasMap.emplace(atlasName, atlas);
        atlas = it->second;
      }
    }
    if (onLoaded) onLoaded(atlas);
  }, {atlasName});
}

void AtlasManager::clear() {
  if (!InitBehaviour::DeviceNeedsSaveMem()) return;
  atlasMap.clear();
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  for (const auto& name : atlasGroupName) cache->ClearGroup(name, false);
}
