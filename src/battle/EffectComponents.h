#pragma once
// General components that effect and model assets may carry: facing the battle camera
// (LookAtMainCamera), a callback and self-destruction when switched off (DestroyOnDisable),
// children switched on one after another (DelayEffectInChildren), and a cache of detached objects
// by name (NimblyDecoratedCache).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

// Turns its object to the camera object "BattleCam" every frame: looking at it with the world's
// up, or, with LookMode, facing it while keeping its own upright axis.
class LookAtMainCamera : public plat::Component {
 public:
  static constexpr const char* kCameraName = "BattleCam";
  bool LookMode = false;
  plat::LiveRef<plat::SceneObject> CameraTran;

  void SetUp() override;
  void EveryFrame() override;
};

// Calls onFinish and frees its object when it is switched off.
class DestroyOnDisable : public plat::Component {
 public:
  std::function<void()> onFinish;

  // The object's component (added when missing) with the callback.
  static DestroyOnDisable* Decorate(plat::SceneObject* gb, std::function<void()> onFinish);
  void OnDisable() override;
};

// Switches the listed objects off when it starts, then each one on once the battle's scaled time
// since the start reaches its duration (object i takes duration i).
class DelayEffectInChildren : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> NeedDelayObjList;
  // Null: nothing is delayed.
  std::shared_ptr<std::vector<float>> DelayDurationList;

  void FirstFrame() override;

 private:
  plat::Routine Run();
};

// Detached objects kept by name for reuse.
class NimblyDecoratedCache : public SingletonBehaviour<NimblyDecoratedCache> {
 public:
  std::map<std::string, std::vector<plat::LiveRef<plat::SceneObject>>> cache;

  // Detaches the object from its parent, switches it off and keeps it under its name.
  void NimblyCache(plat::SceneObject* gb);
  // The last object kept under the name (taken out), or null.
  plat::SceneObject* NimblyGet(const std::string& gbName);
  // Frees every kept object.
  void NimblyClear();
  // Gives every kept object back to the asset cache.
  void NimblyRecycle();
};
