#pragma once
// Components that battle scene assets carry: the water's mode (IWater, the base of the scene's
// water, which the scene loader sets on the child named "water") and the objects that may hide the
// units (IOcclusion; OcclusionList answers the list filled in the scene asset).
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat {
class SceneObject;
}

class IWater : public plat::Component {
 public:
  enum class WaterMode : int32_t { Simple = 0, Reflective = 1, Refractive = 2 };
  // The base has no water to draw: it reads Simple and ignores writes.
  virtual WaterMode mode() const { return WaterMode::Simple; }
  virtual void SetMode(WaterMode) {}
};

class IOcclusion : public plat::Component {
 public:
  // The base occludes nothing.
  virtual std::vector<plat::SceneObject*> GetOcclusions() { return {}; }
};

class OcclusionList : public IOcclusion {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> occlusions;
  // The live objects of the list, in order.
  std::vector<plat::SceneObject*> GetOcclusions() override;
};

// Registers the three classes under their names ("IWater", "IOcclusion", "OcclusionList"), and the
// scene figures' SceneSoldierAni and NimblyPlaySceneSoldierAni (battle/SceneSoldierAni.h), so that
// scene assets make them.
void RegisterSceneComponents();
