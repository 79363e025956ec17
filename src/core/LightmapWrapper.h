#pragma once
// Baked lightmaps of 3D scenes: binds a scene's lightmap textures (cached as "lm_day_<scene>" and
// the like) to the engine's global lightmap slots, and gives every renderer of a scene its slot and
// scale-offset from the record file "lmInfo". With lightmaps switched off by the graphics level
// (QualityManager::NoLightmap) no texture is bound; the records still apply.
#include <string>
#include <vector>

#include "records/LightmapInfo.h"

namespace plat {
class Renderer;
class SceneObject;
}  // namespace plat

class LightmapWrapper {
 public:
  static constexpr const char* LightmapInfoPath = "./Assets/Sources/Product/LocalResource/Config/lmInfo.bytes";

  // One slot, or as many as the digit after the first "lm" in the scene's name; each slot's
  // colour texture is the cached lightmap of that scene, time and slot (none for None).
  static void Bind(plat::SceneObject* scene, LightmapTime time);
  // One slot per texture name, in order.
  static void Bind(const std::vector<std::string>& lightmapFullNames);
  // The scene's records (by its name without "(Clone)"), matched to its active renderers by position.
  static void SetupLightmap(plat::SceneObject* scene);
  static void Clear();
  // Development: writes the scene's renderers' records into the record file at LightmapInfoPath.
  static void SaveLightmapInfo(plat::SceneObject* scene);

  // The record of a renderer: its path from the root named rootName, its slot and scale-offset.
  static LightmapInfo MakeInfo(const std::string& rootName, const plat::Renderer& renderer);
  // The child's name when it has no parent or its parent is named rootName; otherwise the parent's
  // path, "/" and the child's name.
  static std::string DoGetNameFromRoot(const std::string& rootName, const plat::SceneObject* child);
  // "LightmapInfo:  nameFromRoot {0} index {1} scaleOffset ({2}, {3}, {4}, {5})" of the six members.
  static std::string ToString(const LightmapInfo& info);

  // The slot count a scene's name asks for: the digit after the first "lm" followed by a digit, else 1.
  static int SlotCount(const std::string& sceneName);
  // "lm_day_<scene>" / "lm_night_<scene>" for one slot, "..._<slot + 1>" for several; empty for None.
  static std::string GetLightmapFullName(const std::string& sceneName, LightmapTime time, int index, bool several);
};
