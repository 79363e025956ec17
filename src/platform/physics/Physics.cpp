#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/physics/detail/World.h"

namespace plat {

// ---------------------------------------------------------------- LayerMatrix

LayerMatrix::LayerMatrix() { SetAll(true); }

// Writes both rows so that the table stays symmetric: with a = 2 and b = 5, row 2 changes bit 5
// and row 5 changes bit 2. Layers outside 0..31 are ignored, which also keeps the shifts in range.
void LayerMatrix::SetCollides(int a, int b, bool on) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (on) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

int LayerMatrix::CollisionMask(int layer) const {
  // A row with every bit set comes back as -1, so the result must be read as bits, not as a
  // number.
  return layer < 0 || layer >= 32 ? 0 : static_cast<int>(rows_[layer]);
}

void LayerMatrix::SetAll(bool on) {
  for (uint32_t& r : rows_) r = on ? ~0u : 0u;
}

void LayerMatrix::KeepApart(std::initializer_list<int> layers) {
  for (int l : layers) {
    if (l < 0 || l >= 32) continue;
    // Each listed layer is left meeting only itself. The symmetric writes also take it out of
    // every other layer's row, so the order of the list does not matter.
    for (int other = 0; other < 32; ++other) SetCollides(l, other, other == l);
  }
}

LayerMatrix LayerMatrix::Project() {
  LayerMatrix m;
  m.KeepApart({Layers::NameToLayer("Body"), Layers::NameToLayer("Body1")});
  return m;
}

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  if (!Engine::Exists()) return std::nullopt;
  return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Linecast(Vec3 start, Vec3 end, int layerMask) {
  const Vec3 d = end - start;
  const float len = d.Length();
  // Equal end points give no direction to divide by. From (0,0,0) to (3,0,4) the length is 5, so
  // the ray runs along (0.6,0,0.8) for at most 5.
  if (!(len > 0) || !Engine::Exists()) return std::nullopt;
  return PhysicsWorld::Current().Raycast(Ray{start, d / len}, len, layerMask);
}

namespace {

// Makes a capsule cast's direction unit length; false when there is nothing to cast (no
// direction, no distance or no engine). The callers build the capsule in the call itself: a cast
// for whether a shape is met is asked for many times a frame.
bool CastDirection(Vec3& direction, float maxDistance) {
  const float len = direction.Length();
  // The negated comparisons also turn away a NaN length or distance, while a distance of 0 is
  // still cast.
  if (!(len > 0) || !(maxDistance >= 0) || !Engine::Exists()) return false;
  direction = direction / len;
  return true;
}

}  // namespace

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                               float maxDistance, int layerMask) {
  // direction is this function's own copy, so scaling it to unit length leaves the caller's vector
  // alone and maxDistance stays in world units.
  if (!CastDirection(direction, maxDistance)) return std::nullopt;
  return PhysicsWorld::Current().CapsuleCast(WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                                             maxDistance, layerMask);
}

bool Physics::CapsuleCastMeets(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                               int layerMask, CastHint* hint) {
  if (!CastDirection(direction, maxDistance)) return false;
  return PhysicsWorld::Current().CapsuleCastMeets(WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                                                  maxDistance, layerMask, hint);
}

LayerMatrix& Physics::Matrix() {
  static LayerMatrix none;  // no engine: a matrix that nothing reads
  return Engine::Exists() ? PhysicsWorld::Current().matrix : none;
}

PhysicsStats& Physics::Stats() {
  static PhysicsStats none;
  return Engine::Exists() ? PhysicsWorld::Current().stats : none;
}

}  // namespace plat
