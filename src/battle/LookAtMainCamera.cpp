/*
 * Finds the camera once in SetUp and turns the object to it each frame, doing nothing while there
 * is none.
 */
#include "battle/LookAtMainCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

void LookAtMainCamera::SetUp() {
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots()) {
    if (r->destroyPending()) continue;
    if (plat::SceneObject* cam = r->FindDeep(kCameraName)) {
      CameraTran = cam;
      return;
    }
  }
}

void LookAtMainCamera::EveryFrame() {
  plat::SceneObject* cam = CameraTran.get();
  if (!cam) return;
  plat::SceneObject* o = sceneObject();
  if (!LookMode) {
    o->LookAt(cam->position(), plat::Vec3::Up());
    return;
  }
  plat::Vec3 v = cam->position() - o->position();
  // For an upright object and a camera offset of (0, 5, 3), v becomes (3, 0, 0), then (0, 0, -3);
  // -v drops the height.
  v = plat::Vec3::Cross(plat::Vec3::Up(), v);
  v = plat::Vec3::Cross(o->up(), v);
  o->SetLocalRotation(plat::Quat::LookRotation(-v, plat::Vec3::Up()));
}
