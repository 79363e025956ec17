/*
 * Uses half the screen height as the camera's half-height, so 1080 pixels give 540.
 */
#include "core/InitCamera.h"

#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"

void InitCamera::FirstFrame() {
  plat::Camera* cam = camera();
  if (!cam) return;
  cam->orthographicSize = static_cast<float>(plat::Screen::Current().height() / 2);
  cam->transparencySortMode = plat::Camera::TransparencySortMode::Orthographic;
}
