#pragma once
// Conversions between screen pixels (origin at the lower left, the screen's size) and the world
// through a camera: orthographic (orthographicSize is half the view height in world units) or
// perspective (fieldOfView is the vertical angle in degrees). The camera looks along its +z.
#include "platform/engine/Math.h"
#include "platform/media/Components.h"

namespace plat::ui {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

Ray ScreenPointToRay(const Camera& camera, Vec2 screen);
// screen.z is the distance in front of the camera.
Vec3 ScreenToWorldPoint(const Camera& camera, Vec3 screen);
// The result's z is the distance in front of the camera.
Vec3 WorldToScreenPoint(const Camera& camera, Vec3 world);
// Viewport points run from (0, 0) at the lower left of the screen to (1, 1) at the upper right.
Vec3 WorldToViewportPoint(const Camera& camera, Vec3 world);
Vec3 ViewportToWorldPoint(const Camera& camera, Vec3 viewport);
// The world movement under a pointer movement of `delta` pixels at `distance` in front of the camera.
Vec3 ScreenDeltaToWorld(const Camera& camera, Vec2 from, Vec2 delta, float distance);

}  // namespace plat::ui
