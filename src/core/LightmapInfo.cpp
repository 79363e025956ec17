/*
 * Builds a lightmap record from a renderer by copying its slot and scale-offset and deriving its
 * path in the scene.
 */
#include "core/LightmapInfo.h"

#include "core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/proto/RecordImpl.h"

NIMBLY_RECORD_IMPL(LightmapInfo);
NIMBLY_RECORD_IMPL(LightmapInfos);

LightmapInfo::LightmapInfo(const std::string& rootName, const plat::Renderer& renderer)
    : nameFromRoot(DoGetNameFromRoot(rootName, renderer.sceneObject())),
      index(renderer.lightmapIndex),
      scaleOffsetX(renderer.lightmapScaleOffset.x),
      scaleOffsetY(renderer.lightmapScaleOffset.y),
      scaleOffsetZ(renderer.lightmapScaleOffset.z),
      scaleOffsetW(renderer.lightmapScaleOffset.w) {}

// Recurses upwards and joins names on the way back. With root "town", a "lamp" under "street"
// under "town" gives "street/lamp". If no ancestor has the root's name, the path runs from the
// topmost object, whose name is included.
std::string LightmapInfo::DoGetNameFromRoot(const std::string& rootName, const plat::SceneObject* child) {
  if (!child) return std::string();
  const plat::SceneObject* parent = child->parent();
  if (!parent || parent->name() == rootName) return child->name();
  return DoGetNameFromRoot(rootName, parent) + "/" + child->name();
}

std::string LightmapInfo::ToString() const {
  return StringFormatArgs("LightmapInfo:  nameFromRoot {0} index {1} scaleOffset ({2}, {3}, {4}, {5})", nameFromRoot, index,
                          scaleOffsetX, scaleOffsetY, scaleOffsetZ, scaleOffsetW);
}
