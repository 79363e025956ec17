#pragma once
// Turns its object to the camera object "BattleCam" every frame: looking at it with the world's
// up, or, with LookMode, facing it while keeping its own upright axis.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LookAtMainCamera : public plat::Component {
 public:
  static constexpr const char* kCameraName = "BattleCam";
  bool LookMode = false;
  plat::LiveRef<plat::SceneObject> CameraTran;

  void SetUp() override;
  void EveryFrame() override;
};
