#pragma once
// Sprite atlases by name: each is cached through the asset cache in a group named after the atlas
// (not permanent) and kept here once loaded. On a device that saves memory, clear() drops them and
// releases their groups.
//
// An atlas is an atlas asset of the bundles (plat::AtlasAsset), found among the cached assets of
// its name once its group is cached.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/widgets/Assets.h"

class AtlasManager : public SingletonBehaviour<AtlasManager> {
 public:
  using Atlas = std::shared_ptr<plat::ui::Atlas>;
  using OnLoaded = std::function<void(Atlas atlas)>;

  std::map<std::string, Atlas> atlasMap;
  // One entry per finished load, so a name can occur more than once.
  std::vector<std::string> atlasGroupName;

  // An empty name answers null at once, a loaded atlas at once; otherwise the atlas's group is
  // cached and the completion gets the atlas (null when the cache has none of that name). Without
  // an asset cache nothing happens and the completion is not called.
  void LoadAtlas(const std::string& atlasName, OnLoaded onLoaded);
  // Only on a device that saves memory: empties the map and releases, without force, the group of
  // every name in atlasGroupName (the list itself stays).
  void clear();
};
