/*
 * Converts points between world, camera, viewport and screen space, and builds the matching
 * matrices. World points go through the object's pose into camera space, are divided by HalfExtent
 * to reach the viewport, and are scaled by pixelRect to reach the screen; the opposite direction
 * undoes these steps in reverse. Nothing is cached, so each call uses the current pose, lens
 * fields and screen size.
 */
#include "platform/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DetMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace plat {

namespace {

struct Pose {
  Vec3 pos;
  Quat rot;
};

Pose PoseOf(const Camera& c) {
  const SceneObject* o = c.sceneObject();
  if (!o) return {};
  return {o->position(), o->rotation().Normalized()};
}

Vec2 ScreenSize() {
  // Lets a camera project without a running engine, at a fixed 16:9 size.
  if (!Engine::Exists()) return {1280, 720};
  Screen& s = Screen::Current();
  return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

float TanHalfFov(const Camera& c) { return detmath::Tan(c.fieldOfView * 0.5f * kDeg2Rad); }

// Half the view's width and height at distance 1 (perspective) or in world units (orthographic).
Vec2 HalfExtent(const Camera& c) {
  // With a 60 degree field of view and a 16:9 aspect, t is about 0.577 and the half width about
  // 1.026.
  float a = c.aspect();
  if (c.orthographic) return {c.orthographicSize * a, c.orthographicSize};
  float t = TanHalfFov(c);
  return {t * a, t};
}

}  // namespace

Rect Camera::pixelRect() const {
  Vec2 s = ScreenSize();
  // Both edges are clamped before the size is taken, so a rect from x = -0.25 with width 0.5 keeps
  // only 0..0.25: 320 pixels of a 1280 wide screen.
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * s.x, y0 * s.y, std::max(0.0f, x1 - x0) * s.x, std::max(0.0f, y1 - y0) * s.y};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::WorldToCameraLocal(Vec3 world) const {
  Pose p = PoseOf(*this);
  // Translation is undone before rotation, the reverse of CameraLocalToWorld.
  return p.rot.Inverse() * (world - p.pos);
}

Vec3 Camera::CameraLocalToWorld(Vec3 local) const {
  Pose p = PoseOf(*this);
  return p.pos + p.rot * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 l = WorldToCameraLocal(world);
  Vec2 h = HalfExtent(*this);
  float nx, ny;
  if (orthographic) {
    nx = l.x / h.x;
    ny = l.y / h.y;
  } else {
    // Dividing by depth makes distant things smaller. Behind the camera l.z is negative and
    // mirrors x and y, so such a point can still land within 0..1; check that the returned z is
    // positive.
    nx = l.x / (l.z * h.x);
    ny = l.y / (l.z * h.y);
  }
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, l.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec2 h = HalfExtent(*this);
  float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  // In perspective the offset grows with v.z, so z = 0 gives the camera's position whatever x and
  // y are.
  Vec3 local = orthographic ? Vec3{nx * h.x, ny * h.y, v.z} : Vec3{nx * h.x * v.z, ny * h.y * v.z, v.z};
  return CameraLocalToWorld(local);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  // An empty pixel rectangle gives 0 instead of dividing by zero.
  return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 v) const {
  Pose p = PoseOf(*this);
  Vec3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return {onNear, (p.rot * Vec3::Forward()).Normalized()};
  // The direction comes from the offset between the camera and the near plane, so nearClipPlane
  // must not be 0 here.
  return {onNear, (onNear - p.pos).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The z of 0 is only a filler: the ray uses x and y.
  Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

Mat4 Camera::worldToCameraMatrix() const {
  Pose p = PoseOf(*this);
  // The inverse of the camera's pose, then z mirrored so that the camera looks down -z.
  Mat4 flip;
  // After the mirror, a point 10 units in front has z = -10, as projectionMatrix expects.
  flip.at(2, 2) = -1;
  return flip * Mat4::TRS(p.pos, p.rot, Vec3::One()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
  Mat4 m;
  float n = nearClipPlane, f = farClipPlane;
  Vec2 h = HalfExtent(*this);
  if (orthographic) {
    m.at(0, 0) = 1.0f / h.x;
    m.at(1, 1) = 1.0f / h.y;
    // Maps near to -1 and far to 1, so the planes must differ. With n = 1 and f = 3 the terms are
    // -1 and -2: z = -1 gives -1 and z = -3 gives 1.
    m.at(2, 2) = -2.0f / (f - n);
    m.at(2, 3) = -(f + n) / (f - n);
    return m;
  }
  m.at(0, 0) = 1.0f / h.x;
  m.at(1, 1) = 1.0f / h.y;
  m.at(2, 2) = -(f + n) / (f - n);
  m.at(2, 3) = -2.0f * f * n / (f - n);
  // Puts the distance in front of the camera into w for the perspective divide; the zero below
  // keeps a constant out of it.
  m.at(3, 2) = -1.0f;
  m.at(3, 3) = 0.0f;
  return m;
}

}  // namespace plat
