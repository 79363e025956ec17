#pragma once
// Ray casts against the box colliders of the scene, by layer mask. There are no dynamics: the
// casts read the colliders' state and their objects' transforms as they are.
#include <limits>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

namespace plat {

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point;          // in the world
  float distance = 0;  // from the ray's origin
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = -1;

  // The nearest box collider that the ray meets within maxDistance: enabled, on an active object
  // whose layer is in layerMask, trigger or not. A box is the collider's centre and size in its
  // object's space (rotated and scaled with the object); a box of no depth is its face. A ray that
  // starts inside a box does not meet it; a box whose object has a zero scale is met by nothing.
  // Equal distances go to the collider earlier in the scene.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
};

}  // namespace plat
