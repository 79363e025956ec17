/*
 * Collects the scene objects that the asset's references still reach, dropping dead ones, into a
 * fresh vector.
 */
#include "battle/OcclusionList.h"

#include "platform/engine/SceneObject.h"

std::vector<plat::SceneObject*> OcclusionList::GetOcclusions() {
  std::vector<plat::SceneObject*> out;
  out.reserve(occlusions.size());
  for (const auto& o : occlusions)
    if (plat::SceneObject* obj = o.get()) out.push_back(obj);
  return out;
}
