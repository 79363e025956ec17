/*
 * Scales the turn by the frame's delta time so its speed does not depend on frame rate: 30 degrees
 * per second over 0.02 s turns 0.6 degrees.
 */
#include "ui/NimblyExclusiveWeaponRotate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

void NimblyExclusiveWeaponRotate::EveryFrame() {
  if (!Rotate) return;
  const float dt = static_cast<float>(plat::Engine::Current().clock().deltaTime());
  plat::SceneObject* o = sceneObject();
  o->SetLocalRotation(plat::Quat::Euler(0, RotateSpeed * dt, 0) * o->localRotation());
}
