#pragma once
// Colliders and rigid bodies as state: the trigger flag, the box's centre and size, and the
// body's kinematic, gravity and velocity settings that the game code sets and reads.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Collider : public Component {
 public:
  bool isTrigger = false;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{};
  Vec3 size{1, 1, 1};
};

class Rigidbody : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  Vec3 velocity{};
};

}  // namespace plat
