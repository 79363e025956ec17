#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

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
  const Mat4 m = o->localToWorld();
  auto column = [&m](int k) { return Vec3{m.m[4 * k], m.m[4 * k + 1], m.m[4 * k + 2]}.Length(); };
  const float r = std::fabs(radius) * std::max(column(0), column(2));
  if (!(r > 0)) return false;
  const float half = std::max(0.0f, std::fabs(height) * column(1) * 0.5f - r);
  const Vec3 c = m.MultiplyPoint3x4(center);
  out = WorldShape::Capsule(c - Vec3::Up() * half, c + Vec3::Up() * half, r);
  return true;
}

}  // namespace plat
