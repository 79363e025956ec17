#pragma once
// The marker of a shot or a flight skill's effect (FlyBinder): its owner, its round, and the
// skill it delivers. A plain shot goes off at its first hit unless its owner's kind lets shots
// pass through bodies; a flight skill passes through and hits every body once per round. The hit
// receivers (HitListener.h) take its hits.
#include <cstdint>
#include <memory>

#include "battle/DecorateBehaviour.h"
#include "battle/Soldier.h"
#include "platform/engine/Object.h"

class FlyBinder : public DecorateBehaviour {
 public:
  plat::LiveRef<Soldier> owner;
  bool enable = true;
  // The skill the flight delivers; null for a plain shot.
  std::shared_ptr<Soldier::Skill> skill;
  // The owner's attack round the flight belongs to.
  int32_t round = 0;

  // The effect's binder as it is, or a new one: the effect gets a kinematic body and its collider
  // is enabled and made a trigger.
  static FlyBinder* Decorate(plat::SceneObject* flyFx);
  // The owner, and the effect on the owner camp's weapon layer.
  void SetOwner(Soldier* owner);
  // After a hit: a flight skill stays on; a plain shot stays on only while its owner lives and
  // lets shots pass through bodies.
  void OnHit(Soldier* enemy);
  Soldier* Owner() const { return owner.get(); }
  bool IsEnabled() const { return enable; }
  // Writing false switches the effect object off; writing true only sets the flag.
  void IsEnabled(bool on);

  void OnDisable() override;
};
