#pragma once
// A HUD text or title leaves the screen: back to the object cache for the next one, or destroyed
// when there is no cache.
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

namespace hud_detail {

inline void Recycle(plat::SceneObject* o) {
  if (!o) return;
  if (ObjectCache* cache = ObjectCache::instance())
    cache->Recycle(o);
  else
    plat::Destroy(o);
}

}  // namespace hud_detail
