#pragma once
// The scene soldier animations' way to the battle presentation: one static slot, empty at start.
#include <memory>
#include <vector>

#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
}
struct SceneSoldierAniRec;  // authored data of one kind of scene figure (battle presentation)

class CoreDelegate {
 public:
  static DelegateSlot<void(plat::SceneObject* scene, const std::vector<std::shared_ptr<SceneSoldierAniRec>>& list)>
      playSceneSoldierAni;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
