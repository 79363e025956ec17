/*
 * Turns a controller's settings and its object's pose into an upright world capsule, and passes
 * moves on to the physics world. A root object takes a short path that keeps the last turned
 * centre; a child object goes through its full matrix.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/SceneObject.h"
#include "platform/physics/detail/World.h"

namespace plat {

Vec3 CharacterController::Move(Vec3 delta) {
  if (!sceneObject() || !isActiveAndEnabled()) return {};
  return PhysicsWorld::Current().Move(*this, delta);
}

bool CharacterController::GetWorldShape(WorldShape& out) const {
  const SceneObject* o = sceneObject();
  if (!o) return false;
  Vec3 c, scale;
  if (!o->parent()) {
    // A unit's controller sits on its root object: its pose is the local one.
    const Vec3 s = o->localScale();
    scale = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const Quat q = o->localRotation();
    const Vec3 scaled = Vec3::Scale(s, center);
    // The rotation is compared bit for bit, so 0 and -0 count as different and cost only a fresh
    // turn.
    if (!turnKept_ || std::memcmp(&q, &turnedFrom_, sizeof q) != 0 || !SameBits(scaled, scaledCentre_)) {
      turned_ = q * scaled;
      turnedFrom_ = q;
      scaledCentre_ = scaled;
      turnKept_ = true;
    }
    c = o->localPosition() + turned_;
  } else {
    const Mat4 m = o->localToWorld();
    auto column = [&m](int k) { return Vec3{m.m[4 * k], m.m[4 * k + 1], m.m[4 * k + 2]}.Length(); };
    scale = {column(0), column(1), column(2)};
    c = m.MultiplyPoint3x4(center);
  }
  const float r = std::fabs(radius) * std::max(scale.x, scale.z);
  if (!(r > 0)) return false;
  // Half the distance between the cap centres: height 2 and radius 0.5 at scale 1 give 0.5. A
  // capsule shorter than its caps becomes a sphere.
  const float half = std::max(0.0f, std::fabs(height) * scale.y * 0.5f - r);
  out = WorldShape::Capsule(c - Vec3::Up() * half, c + Vec3::Up() * half, r);
  return true;
}

}  // namespace plat
