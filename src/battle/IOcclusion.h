#pragma once
// The objects that may hide the units, as a component of a battle scene asset.
#include <vector>

#include "platform/engine/Component.h"

namespace plat {
class SceneObject;
}

class IOcclusion : public plat::Component {
 public:
  // The base occludes nothing.
  virtual std::vector<plat::SceneObject*> GetOcclusions() { return {}; }
};
