#pragma once
#include "platform/engine/SceneObject.h"

// Pose changes of a transform that keep the rest of the pose.
class ExtendTransform {
 public:
  // Sets the local x, keeping local y and z.
  static plat::SceneObject& ChangeLocalPosX(plat::SceneObject& trans, float x);
};
