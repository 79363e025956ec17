#pragma once
// The physics queries, the layer matrix and the work counters of the current engine's physics
// world. Casts read the shapes as they stand: every enabled shape on an active object whose layer
// is in the cast's mask, triggers included. A cast does not meet a shape it starts inside of (or,
// for a swept capsule, touching). Of two shapes met at the same distance the cast reports the one
// created first (the lower creation index), whatever their place in the scene.
//
// Inside a frame the world takes its shapes' places and sizes from their transforms and fields at
// each fixed step and at the frame's first query, a new shape's when it is first met, and a
// controller's at each of its moves; a shape moved by writing its transform later in the frame is
// met where it stood until the next of these. Outside a frame every query reads them anew.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

namespace plat {

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;          // in the world, on the collider's surface
  float distance = 0;  // from the cast's start, along its direction
  Vec3 normal;         // of a swept capsule's contact: from the collider towards the capsule
};

// Which layers meet which, for contacts and controller moves (32 x 32, symmetric). Casts take a
// mask; CollisionMask gives the mask of the layers one layer meets.
class LayerMatrix {
 public:
  LayerMatrix();  // every pair meets
  // False for a layer outside 0..31.
  bool Collides(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (rows_[a] >> b) & 1u;
  }
  void SetCollides(int a, int b, bool on);
  int CollisionMask(int layer) const;
  void SetAll(bool on);
  // Each listed layer meets only itself; the other pairs stay as they are.
  void KeepApart(std::initializer_list<int> layers);
  // The project's matrix, what every engine's world starts with: every pair meets, except that
  // the two camps' body layers ("Body", "Body1") each meet only themselves, so a controller is
  // blocked only by bodies of its own camp (the game filters its trigger contacts itself).
  static LayerMatrix Project();
  bool operator==(const LayerMatrix&) const = default;

 private:
  uint32_t rows_[32];
};

// What a caller of CapsuleCastMeets may keep from cast to cast: where the shapes its last two
// searches met are held, the latest first. The next cast tests the shapes held there first, with
// every test the search makes, and when one of them meets answers without searching. The answer
// is the same either way: whether a cast meets a shape does not depend on which shape is tested
// first, and any shape held there now (the same one, or another that took its place) that passes
// the search's tests is one the search would have found.
struct CastHint {
  static constexpr int kKept = 2;
  int32_t slots[kKept] = {-1, -1};
};

// Work done by the current engine's physics; the caller clears it.
struct PhysicsStats {
  uint64_t steps = 0;           // fixed steps simulated
  uint64_t pairTests = 0;       // shape pairs the broad phase put forward for a contact test
  uint64_t castShapeTests = 0;  // shapes tested by casts and controller moves
  uint64_t meetTests = 0;       // of those, shapes tested by casts that ask only whether they meet one
  void Clear() { *this = PhysicsStats{}; }
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = -1;

  // The nearest shape the ray meets within maxDistance. A box of no depth is its face, met from
  // either side; a box whose object has a zero scale, and a sphere or capsule of radius 0, are met
  // by nothing.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  // The nearest shape on the segment from start to end; none for a segment of no length.
  static std::optional<RaycastHit> Linecast(Vec3 start, Vec3 end, int layerMask = kAllLayers);
  // The first shape a capsule (the centres of its two end spheres and its radius) meets when
  // moved along direction (made unit length; none for a zero direction) for up to maxDistance.
  static std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                               float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Whether CapsuleCast would meet a shape; cheaper, as it need not find the nearest.
  // With a hint, the shapes that the hint's last searches met are tested first, and a search
  // adds the shape it meets to the hint.
  static bool CapsuleCastMeets(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                               float maxDistance = kInfinity, int layerMask = kAllLayers, CastHint* hint = nullptr);

  static LayerMatrix& Matrix();
  static PhysicsStats& Stats();
};

}  // namespace plat
