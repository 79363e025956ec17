/*
 * Builds world shapes from collider settings and the object's matrix, and keeps the physics world
 * told of colliders and bodies as they come and go. Each GetWorldShape reads the matrix through
 * Frame, whose column lengths serve as the scales and whose columns give the directions. Enabling
 * uses the current world, while disabling and kinematic changes first look whether there is one.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/physics/detail/World.h"

namespace plat {

namespace {

// The object's matrix as three columns and the origin.
struct Frame {
  Vec3 col[3];
  float len[3];
  Mat4 m;
  explicit Frame(const SceneObject& o) : m(o.localToWorld()) {
    for (int k = 0; k < 3; ++k) {
      col[k] = {m.m[4 * k], m.m[4 * k + 1], m.m[4 * k + 2]};
      len[k] = col[k].Length();
    }
  }
  Vec3 Point(Vec3 local) const { return m.MultiplyPoint3x4(local); }
};

}  // namespace

Bounds Collider::bounds() const {
  WorldShape s;
  if (GetWorldShape(s)) return s.bounds();
  const Vec3 p = sceneObject() ? sceneObject()->position() : Vec3{};
  return {p, p};
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::FindCurrent()) w->Remove(this);
}

bool BoxCollider::GetWorldShape(WorldShape& out) const {
  if (!sceneObject()) return false;
  const Frame f(*sceneObject());
  Vec3 axes[3];
  for (int k = 0; k < 3; ++k) {
    // Guards the division below, which needs a non-zero length to make a unit axis.
    if (f.len[k] == 0) return false;
    axes[k] = f.col[k] / f.len[k];
  }
  // Sizes count by magnitude: a size of -2 on an axis of scale 3 gives a half extent of 3.
  const Vec3 half{std::fabs(size.x) * 0.5f * f.len[0], std::fabs(size.y) * 0.5f * f.len[1],
                  std::fabs(size.z) * 0.5f * f.len[2]};
  out = WorldShape::Box(f.Point(center), axes, half);
  return true;
}

bool SphereCollider::GetWorldShape(WorldShape& out) const {
  if (!sceneObject()) return false;
  const Frame f(*sceneObject());
  const float r = std::fabs(radius) * std::max({f.len[0], f.len[1], f.len[2]});
  // Written as a negated test so that a NaN radius is refused along with 0.
  if (!(r > 0)) return false;
  out = WorldShape::Sphere(f.Point(center), r);
  return true;
}

bool CapsuleCollider::GetWorldShape(WorldShape& out) const {
  if (!sceneObject()) return false;
  const Frame f(*sceneObject());
  const float r = std::fabs(radius) * std::max(f.len[0], f.len[2]);
  if (!(r > 0)) return false;
  const float h = std::fabs(height) * f.len[1];
  const float half = std::max(0.0f, h * 0.5f - r);
  // With a y scale of 0 the column has no direction, so world up stands in; half is then 0 and the
  // capsule is a sphere.
  const Vec3 up = f.len[1] > 0 ? f.col[1] / f.len[1] : Vec3::Up();
  const Vec3 c = f.Point(center);
  out = WorldShape::Capsule(c - up * half, c + up * half, r);
  return true;
}

// ---------------------------------------------------------------- Rigidbody

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (isKinematic) return;
  // The floor on the mass keeps a zero or negative mass from dividing by zero or reversing the
  // impulse.
  velocity += impulse / std::max(mass, 1e-7f);
}

Rigidbody::Kinematic& Rigidbody::Kinematic::operator=(bool on) {
  // Only a real change reaches the world, and on_ is already updated when KinematicChanged runs.
  if (on != on_) {
    on_ = on;
    if (PhysicsWorld* w = PhysicsWorld::FindCurrent()) w->KinematicChanged(&body_);
  }
  return *this;
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::FindCurrent()) w->RemoveBody(this);
}

}  // namespace plat
