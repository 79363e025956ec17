#pragma once
// The core's way to the resource layer: the configuration dictionary, table cells, the asset
// cache and the typed data files, which live above the core. Start-up fills the slots (the
// resource layer offers the filling as one call); every slot starts empty. Callers that can do
// without a slot test it first.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigValue.h"
#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
class AudioClipAsset;
class TextureAsset;
}  // namespace plat
struct LightmapInfos;
enum class LightmapTime : int32_t;

class ResDelegate {
 public:
  using Cells = std::optional<std::vector<std::string>>;

  // The parsed configuration (ResourceManager::LoadConfig); null when none could be read.
  static DelegateSlot<std::shared_ptr<const ConfigDict>()> loadConfig;
  // A row's cells in every column but the key column, in column order, translated
  // (IResTable::GetRowAll); nothing for an absent table or row.
  static DelegateSlot<Cells(const std::string& table, const std::string& key)> getRowAll;
  // A column's non-empty cells in row order, translated (IResTable::GetCol); nothing for an absent
  // table or column.
  static DelegateSlot<Cells(const std::string& table, const std::string& column)> getCol;

  // The grouped asset cache (ObjectCache): caching a group, releasing it, the cached clips and
  // textures, and instances of cached templates.
  static DelegateSlot<void(bool permanent, const std::string& group, std::function<void()> onFinished,
                           std::vector<std::string> assetNames)>
      cacheAssets;
  static DelegateSlot<void(const std::string& group, bool force)> clearGroup;
  static DelegateSlot<std::shared_ptr<plat::AudioClipAsset>(const std::string& name)> sharedAudioClip;
  static DelegateSlot<std::shared_ptr<plat::TextureAsset>(const std::string& name)> sharedTexture2D;
  static DelegateSlot<plat::SceneObject*(const std::string& name, bool active, plat::SceneObject* parent)> createObject;

  // Appends a scene's asset and, while the graphics level keeps lightmaps, its lightmap for that
  // time to list (NimblyAssetHelper::NimblyAddScene); answers the scene's asset name.
  static DelegateSlot<std::string(std::vector<std::string>& list, const std::string& sceneName, LightmapTime time)> addScene;

  // The lightmap record file "lmInfo" (ResourceManager::LoadLightmapInfos); null when it cannot be read.
  static DelegateSlot<std::shared_ptr<LightmapInfos>()> loadLightmapInfos;

  // The configuration through loadConfig; null when the slot is empty or has nothing.
  static std::shared_ptr<const ConfigDict> Config();

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
