#pragma once
// Detached objects kept by name for reuse.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"

class NimblyDecoratedCache : public SingletonBehaviour<NimblyDecoratedCache> {
 public:
  std::map<std::string, std::vector<plat::LiveRef<plat::SceneObject>>> cache;

  // Detaches the object from its parent, switches it off and keeps it under its name.
  void NimblyCache(plat::SceneObject* gb);
  // The last object kept under the name (taken out), or null.
  plat::SceneObject* NimblyGet(const std::string& gbName);
  // Frees every kept object.
  void NimblyClear();
  // Gives every kept object back to the asset cache.
  void NimblyRecycle();
};
