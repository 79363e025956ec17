/*
 * Converts points by way of the camera's own space: screen pixels become -1 to 1 coordinates, are
 * scaled to the view's extent, then rotated and moved into the world; WorldToScreenPoint runs the
 * same steps backwards. The viewport functions only rescale by the screen size around these.
 * Camera pose and screen size are read afresh on each call.
 */
#include "platform/widgets/CameraMath.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace plat::ui {

namespace {
struct View {
  Vec3 pos;
  Quat rot;
  float w, h;
};
View ViewOf(const Camera& c) {
  const SceneObject* o = c.sceneObject();
  Screen& s = Screen::Current();
  return {o ? o->position() : Vec3{}, o ? o->rotation() : Quat{}, static_cast<float>(s.width()),
          static_cast<float>(s.height())};
}
float TanHalf(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * kDeg2Rad); }

// The screen point in the camera's own space: on its plane (orthographic), or as the direction
// that reaches depth 1 (perspective).
Vec3 CameraSpace(const Camera& c, const View& v, Vec2 screen) {
  // Pixel 480 on a 640 wide screen gives 0.5, halfway from the centre to the right edge.
  float nx = screen.x / v.w * 2.0f - 1.0f;
  float ny = screen.y / v.h * 2.0f - 1.0f;
  if (c.orthographic) {
    float halfH = c.orthographicSize, halfW = halfH * v.w / v.h;
    return {nx * halfW, ny * halfH, 0};
  }
  float t = TanHalf(c);
  return {nx * t * v.w / v.h, ny * t, 1};
}

}  // namespace

Ray ScreenPointToRay(const Camera& c, Vec2 screen) {
  View v = ViewOf(c);
  Vec3 p = CameraSpace(c, v, screen);
  // Orthographic rays are parallel and start at the point's place on the camera plane; perspective
  // rays all start at the camera.
  if (c.orthographic) return {v.pos + v.rot * p, (v.rot * Vec3::Forward()).Normalized()};
  return {v.pos, (v.rot * p).Normalized()};
}

Vec3 ScreenToWorldPoint(const Camera& c, Vec3 screen) {
  View v = ViewOf(c);
  Vec3 p = CameraSpace(c, v, {screen.x, screen.y});
  if (c.orthographic) return v.pos + v.rot * Vec3{p.x, p.y, screen.z};
  // p has depth 1, so multiplying by screen.z puts the point at exactly that depth.
  return v.pos + v.rot * (p * screen.z);
}

Vec3 WorldToScreenPoint(const Camera& c, Vec3 world) {
  View v = ViewOf(c);
  Vec3 local = v.rot.Inverse() * (world - v.pos);
  float nx, ny;
  if (c.orthographic) {
    float halfH = c.orthographicSize, halfW = halfH * v.w / v.h;
    nx = halfW != 0 ? local.x / halfW : 0;
    ny = halfH != 0 ? local.y / halfH : 0;
  } else {
    float t = TanHalf(c);
    // Avoids dividing by zero for a point in the camera's plane; the returned z is still 0.
    float z = local.z != 0 ? local.z : 1e-6f;
    nx = local.x / (z * t * v.w / v.h);
    ny = local.y / (z * t);
  }
  return {(nx + 1.0f) * 0.5f * v.w, (ny + 1.0f) * 0.5f * v.h, local.z};
}

Vec3 WorldToViewportPoint(const Camera& c, Vec3 world) {
  Screen& s = Screen::Current();
  Vec3 p = WorldToScreenPoint(c, world);
  return {p.x / static_cast<float>(s.width()), p.y / static_cast<float>(s.height()), p.z};
}

Vec3 ViewportToWorldPoint(const Camera& c, Vec3 viewport) {
  Screen& s = Screen::Current();
  return ScreenToWorldPoint(c, {viewport.x * static_cast<float>(s.width()), viewport.y * static_cast<float>(s.height()), viewport.z});
}

Vec3 ScreenDeltaToWorld(const Camera& c, Vec2 from, Vec2 delta, float distance) {
  Vec3 a = ScreenToWorldPoint(c, {from.x, from.y, distance});
  Vec3 b = ScreenToWorldPoint(c, {from.x + delta.x, from.y + delta.y, distance});
  // In perspective the result grows with distance: at a 90 degree field of view and a height of
  // 1000, 100 pixels up at distance 5 is 1 world unit.
  return b - a;
}

}  // namespace plat::ui
