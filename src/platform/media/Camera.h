#pragma once
// A camera: what it draws (culling mask, depth order, clear flags) and how it projects.
//
// The camera looks along the +z axis of its object; its object's scale is ignored. The viewport
// rectangle `rect` is a share of the screen (0..1 on both axes, from the lower left), and the
// camera's pixel rectangle is that share of the current screen (plat::Screen). Viewport points run
// from (0, 0) at the lower left of the camera's own rectangle to (1, 1) at its upper right; their z
// (and the z of screen points) is the distance in front of the camera along its forward axis.
//
// Perspective: fieldOfView is the vertical angle in degrees, the horizontal one follows from the
// aspect ratio of the pixel rectangle. Orthographic: orthographicSize is half the view height in
// world units. A point exactly on the camera's plane has no perspective projection: its x and y
// come out as IEEE infinities or NaN.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
  enum class TransparencySortMode { Default, Perspective, Orthographic };

  bool orthographic = false;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0;
  int cullingMask = -1;
  // The share of the screen the camera draws into (x, y from the lower left; width, height).
  Rect rect{0, 0, 1, 1};
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;

  // Whether the camera draws a layer (0..31; other numbers draw nothing).
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0; }

  // The viewport share of the current screen, in pixels (clipped to the screen).
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  // Width over height of the pixel rectangle (1 when it has no height).
  float aspect() const;

  // World to the camera's own space (+z forward), and back.
  Vec3 WorldToCameraLocal(Vec3 world) const;
  Vec3 CameraLocalToWorld(Vec3 local) const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // A ray from the near plane through the point: from the camera's position (perspective) or
  // along the camera's forward axis (orthographic).
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  // The same projection as matrices in the usual graphics convention (camera space looks down its
  // -z axis, clip space from -1 to 1): clip = projectionMatrix * worldToCameraMatrix * world.
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;
};

}  // namespace plat
