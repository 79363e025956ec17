#pragma once
// The core's ways up: the scene soldier animations to the battle presentation, and the script
// memory figure of the frame-rate counter to the Lua host. Empty at start.
#include <cstdint>
#include <memory>
#include <optional>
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
  // Script memory in use in KiB while the Lua environment exists; nothing otherwise.
  static DelegateSlot<std::optional<int64_t>()> luaMemoryKiB;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
