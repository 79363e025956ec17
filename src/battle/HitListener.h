#pragma once
// How a hit reaches a unit physically. Every unit has one hit receiver (HitListener): a child
// object "hitListener" on its camp's small-body layer with a kinematic body and a trigger box or
// capsule. A weapon box, a shot or a skill volume of the other camp entering that trigger becomes
// a normal hit or a skill hit of the unit, at most once per attack round of the attacker: the
// receiver keeps, by the attacker's unit id (a new one for every life of a pooled model), the last
// round it took. A friend's body that the unit bumps into while both move makes the unit report
// itself to the director's crowd handling. A shot or a flight skill's effect carries a FlyBinder
// (battle/FlyBinder.h).
#include <cstdint>
#include <map>
#include <memory>

#include "battle/DecorateBehaviour.h"
#include "battle/Soldier.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

class HitListener : public DecorateBehaviour, public plat::TriggerReceiver {
 public:
  static constexpr const char* kObjectName = "hitListener";
  // The capsule reaches this much above the unit's height.
  static constexpr float kCapsuleHeightFactor = 1.2f;
  // Added to both body radii when a friend's closeness is tested.
  static constexpr float kCrowdOffset = 0.2f;

  plat::LiveRef<Soldier> soldier;
  std::map<int32_t, int32_t> lastHitRound;       // attacker's unit id -> round of its last normal hit
  std::map<int32_t, int32_t> lastSkillHitRound;  // attacker's unit id -> round of its last skill hit

  // A new receiver object under the unit with a trigger box of that centre and size.
  static HitListener* DecorateWithBoxCollider(Soldier* soldier, float mass, plat::Vec3 center, plat::Vec3 size);
  // The same with a trigger capsule: centre (0, height / 2, 0), height x 1.2, the radius.
  static HitListener* DecorateWithCapsuleCollider(Soldier* soldier, float mass, float height, float bodyRadius);
  void SetBoxCollider(plat::SceneObject* pivot, plat::Vec3 center, plat::Vec3 size);
  void SetCapsuleCollider(plat::SceneObject* pivot, float height, float bodyRadius);

  plat::TriggerReceiver* triggerReceiver() override { return this; }
  // The contact rules.
  void TriggerEnter(plat::Collider* other) override;
  // A lasting contact changes nothing.
  void TriggerStay(plat::Collider*) final {}
  bool receivesStay() const final { return false; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  static HitListener* MakeObject(Soldier* soldier, float mass);
  // Whether the attacker's round is new for this receiver (and notes it).
  static bool TakeRound(std::map<int32_t, int32_t>& rounds, int32_t attackerId, int32_t round);
  void FriendBump(plat::SceneObject* it);
};
