#pragma once
// A capsule mover. While enabled on an active object it is an upright capsule collider on its
// object's layer in every respect: it blocks other controllers, casts meet it and it takes part in
// trigger contacts. Move slides it along what blocks it and stops it at contact, never inside.
#include "platform/physics/Collider.h"

namespace plat {

class CharacterController : public Collider {
 public:
  CharacterController() : Collider(Kind::Controller) {}
  Vec3 center{};
  float height = 2;  // end to end, the caps included
  float radius = 0.5f;
  float slopeLimit = 45;   // degrees; kept as state (the ground is a plane)
  float stepOffset = 0.3f; // kept as state

  // Moves the object by up to `delta` and returns the displacement it covered. Solid shapes and
  // controllers on layers that meet the controller's layer (the layer matrix) block it, except
  // shapes on its own object and the objects below it; it stops a thousandth of a unit short of a
  // blocker and slides along it with what is left of the move. A move without height stays at its
  // height. A controller of radius 0 has no extent: it moves freely and blocks nothing. A disabled
  // controller, or one on an inactive object, does not move.
  Vec3 Move(Vec3 delta);

  // Upright in the world at the transformed centre; the height scales with the object's y scale,
  // the radius with the larger of its x and z scales.
  bool GetWorldShape(WorldShape& out) const override;
  ShapeParams shapeParams() const final { return {center, {radius, height, 0}}; }

  // The gap a move leaves before a blocker.
  static constexpr float kContactOffset = 1e-3f;

 private:
  // On a root object: the scaled centre turned by the object's rotation, with the rotation and
  // the scaled centre it was turned from. A unit's shape is asked for after each of its moves,
  // and its rotation has mostly not changed since the last: then the turn is not made again (the
  // same inputs, bit for bit, give the same centre).
  mutable Quat turnedFrom_{};
  mutable Vec3 scaledCentre_{};
  mutable Vec3 turned_{};
  mutable bool turnKept_ = false;
};

}  // namespace plat
