#pragma once
// The objects that may hide the units as the list filled in the scene asset.
#include <vector>

#include "battle/IOcclusion.h"
#include "platform/engine/Object.h"

namespace plat {
class SceneObject;
}

class OcclusionList : public IOcclusion {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> occlusions;
  // The live objects of the list, in order.
  std::vector<plat::SceneObject*> GetOcclusions() override;
};
