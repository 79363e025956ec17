#pragma once
// The record file "lmInfo": for every scene, the lightmap slot and scale-offset of each of its
// renderers. Read by the resource manager (not enciphered); bound by the lightmap binder.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// Which lightmap set a scene shows.
enum class LightmapTime : int32_t { Day = 0, Night = 1, None = 2 };

// One renderer of a scene.
struct LightmapInfo : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfo);
  // Path of the renderer's object below the scene's root object, names joined by "/".
  std::string nameFromRoot;
  // The lightmap slot; negative for a renderer without lightmap.
  int32_t index = 0;
  float scaleOffsetX = 0;
  float scaleOffsetY = 0;
  float scaleOffsetZ = 0;
  float scaleOffsetW = 0;
  static constexpr auto kFields = Fields(PBF(1, nameFromRoot), PBF(2, index), PBF(3, scaleOffsetX), PBF(4, scaleOffsetY),
                                         PBF(5, scaleOffsetZ), PBF(6, scaleOffsetW));
};

// A scene's name to its renderers, in the engine's order of the scene's renderers.
struct LightmapInfos : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfos);
  std::map<std::string, std::vector<std::shared_ptr<LightmapInfo>>> dict;
  static constexpr auto kFields = Fields(PBF(1, dict));
};
