#pragma once
// The lightmap records of scenes: which lightmap slot each renderer samples and where in it. The
// record file "lmInfo" maps a scene's name to one record per renderer, in the order the engine
// lists the scene's renderers (the object first, then its descendants depth first).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  // A renderer's record and the record's text: LightmapWrapper::MakeInfo and LightmapWrapper::ToString.
};

struct LightmapInfos : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfos);
  std::map<std::string, std::vector<std::shared_ptr<LightmapInfo>>> dict;
  static constexpr auto kFields = Fields(PBF(1, dict));
};
