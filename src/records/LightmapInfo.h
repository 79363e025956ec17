#pragma once
// The lightmap records of scenes: which lightmap slot each renderer samples and where in it. The
// record file "lmInfo" maps a scene's name to one record per renderer, in the order the engine
// lists the scene's renderers (the object first, then its descendants depth first).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/proto/Record.h"

// Which lightmap set a scene shows.
enum class LightmapTime : int32_t { Day = 0, Night = 1, None = 2 };

struct LightmapInfo : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfo);
  // The renderer's object below the scene's root, names joined by "/".
  std::string nameFromRoot;
  // The lightmap slot; negative for a renderer without lightmap.
  int32_t index = 0;
  float scaleOffsetX = 0;
  float scaleOffsetY = 0;
  float scaleOffsetZ = 0;
  float scaleOffsetW = 0;
  static constexpr auto kFields = Fields(PBF(1, nameFromRoot), PBF(2, index), PBF(3, scaleOffsetX),
                                         PBF(4, scaleOffsetY), PBF(5, scaleOffsetZ), PBF(6, scaleOffsetW));

  LightmapInfo() = default;
  // The record of a renderer: its path from the root named rootName, its slot and scale-offset.
  // (The operations are inline, so that the records library itself links nothing of the scene.)
  LightmapInfo(const std::string& rootName, const plat::Renderer& renderer)
      : nameFromRoot(DoGetNameFromRoot(rootName, renderer.sceneObject())),
        index(renderer.lightmapIndex),
        scaleOffsetX(renderer.lightmapScaleOffset.x),
        scaleOffsetY(renderer.lightmapScaleOffset.y),
        scaleOffsetZ(renderer.lightmapScaleOffset.z),
        scaleOffsetW(renderer.lightmapScaleOffset.w) {}
  // The child's name when it has no parent or its parent is named rootName; otherwise the parent's
  // path, "/" and the child's name.
  static std::string DoGetNameFromRoot(const std::string& rootName, const plat::SceneObject* child) {
    if (!child) return std::string();
    const plat::SceneObject* parent = child->parent();
    if (!parent || parent->name() == rootName) return child->name();
    return DoGetNameFromRoot(rootName, parent) + "/" + child->name();
  }
  std::string ToString() const {
    return StringFormatArgs("LightmapInfo:  nameFromRoot {0} index {1} scaleOffset ({2}, {3}, {4}, {5})", nameFromRoot, index,
                            scaleOffsetX, scaleOffsetY, scaleOffsetZ, scaleOffsetW);
  }
};

struct LightmapInfos : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfos);
  std::map<std::string, std::vector<std::shared_ptr<LightmapInfo>>> dict;
  static constexpr auto kFields = Fields(PBF(1, dict));
};
