#pragma once
// The physics components. Shapes: box (centre, size), sphere (centre, radius) and capsule
// (centre, radius, height along the object's y axis), each solid or a trigger, taking part in
// physics while enabled on an active object, on that object's layer, placed, turned and scaled
// with its object. Rigid bodies: the state the game sets (kinematic, gravity, mass, drag, frozen
// rotation) and a straight integration of the velocity of a dynamic body. Components that want
// the trigger contacts of their object's shapes implement TriggerReceiver (or register the
// messages "OnTriggerEnter", "OnTriggerStay" and "OnTriggerExit", which receive the other
// collider).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/Shapes.h"

namespace plat {

class PhysicsWorld;

class Collider : public Component {
 public:
  bool isTrigger = false;

  // The shape in the world now; false when it has no extent (a zero scale, a radius of 0), in
  // which case nothing meets it.
  virtual bool GetWorldShape(WorldShape& out) const = 0;
  // What the shape takes besides its object's pose: its centre and sizes (unused ones 0). While
  // these and the pose stay as they were, so does the world shape.
  struct ShapeParams {
    Vec3 center, size;
  };
  virtual ShapeParams shapeParams() const = 0;
  // The world box around the shape (a point at the object's position when it has no extent).
  Bounds bounds() const;

  // Joining and leaving the physics world.
  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Which of the shapes below a collider is: the physics reads a known shape's parameters through
  // it, without the type word, which lies on another cache line than the parameters.
  enum class Kind : uint8_t { Other, Box, Sphere, Capsule, Controller };
  explicit Collider(Kind kind = Kind::Other) : kind_(kind) { physicsRole_ = PhysicsRole::Collider; }

 private:
  friend class PhysicsWorld;
  Kind kind_;
  int32_t slot_ = -1;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  Vec3 center{};
  Vec3 size{1, 1, 1};
  // A box of no depth is its face; a box on an object with a zero scale has no extent.
  bool GetWorldShape(WorldShape& out) const override;
  ShapeParams shapeParams() const final { return {center, size}; }
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  Vec3 center{};
  float radius = 0.5f;
  // The radius grows with the object's largest scale.
  bool GetWorldShape(WorldShape& out) const override;
  ShapeParams shapeParams() const final { return {center, {radius, 0, 0}}; }
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Kind::Capsule) {}
  Vec3 center{};
  float radius = 0.5f;
  float height = 2;  // end to end, the caps included, along the object's y axis
  // The height scales with the object's y scale, the radius with the larger of its x and z scales.
  bool GetWorldShape(WorldShape& out) const override;
  ShapeParams shapeParams() const final { return {center, {radius, height, 0}}; }
};

// Trigger contacts of the shapes on the component's object, after each fixed step: enter once
// when a contact begins, stay on every later step while it lasts, exit when it ends (the shapes
// part, or one is disabled, deactivated or destroyed; `other` is null when it was destroyed).
class TriggerReceiver {
 public:
  virtual ~TriggerReceiver() = default;
  virtual void TriggerEnter(Collider* other) { (void)other; }
  virtual void TriggerStay(Collider* other) { (void)other; }
  virtual void TriggerExit(Collider* other) { (void)other; }
  // False only where TriggerStay does nothing (and no subclass can change that: it is final), so
  // that the world skips the call on every step of every lasting contact. The answer never
  // changes for a receiver: an object with nothing to call is passed over until its components
  // change.
  virtual bool receivesStay() const { return true; }
};

class Rigidbody : public Component {
 public:
  Rigidbody() { physicsRole_ = PhysicsRole::Body; }
  // Read and written as a bool. A change is told to the physics world, whose step moves only the
  // bodies that are not kinematic (hit boxes and weapons, nearly all bodies, are kinematic).
  class Kinematic {
   public:
    explicit Kinematic(Rigidbody& body) : body_(body) {}
    Kinematic(const Kinematic&) = delete;
    Kinematic& operator=(const Kinematic&) = delete;
    operator bool() const { return on_; }
    Kinematic& operator=(bool on);

   private:
    Rigidbody& body_;
    bool on_ = false;
  };
  Kinematic isKinematic{*this};
  bool useGravity = true;  // kept as state: the world applies no gravity (there is no ground to land on)
  Vec3 velocity{};
  float mass = 1;
  float drag = 0;             // velocity lost per second, as a share
  float angularDrag = 0.05f;  // kept as state: bodies do not turn
  bool freezeRotation = false;

  // Adds impulse / mass to the velocity of a dynamic body; a kinematic body ignores it.
  void AddImpulse(Vec3 impulse);

  // Joining and leaving the physics world's integration.
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace plat
