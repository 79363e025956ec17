#pragma once
// A unit's buff pool: one buff object per effect id 0..51 (SkillData::BuffIds), made when the
// unit binds its definition and kept for its whole life, and the body-effect player that announces
// buffs on bosses (BuffFxPlayer).
//
// For now the pool is a shell with the behaviour the unit and the damage chain rely on: every buff
// reads off, the damage multiplier is 1, and the shields absorb nothing, except the physical
// shield, which a caller may charge with an amount (SetShield) that it then absorbs. Records,
// stacking kinds and the effects come with the buff pool proper.
#include <array>
#include <cstdint>
#include <memory>

#include "battle/BuffFxPlayer.h"
#include "battle/Soldier.h"
#include "platform/engine/Object.h"
#include "records/BattleUnit.h"

class Soldier::Buff {
 public:
  Buff(Soldier* owner, int32_t id);
  virtual ~Buff() = default;

  plat::LiveRef<Soldier> owner;
  int32_t Id = 0;
  bool IsDebuff = false;

  bool IsEnabled() const { return enabled; }
  // Ends every record: the buff is off.
  virtual void End() { enabled = false; }

 protected:
  bool enabled = false;
};

// The physical shield: absorbs physical damage up to its charge.
class Soldier::PhyShield : public Soldier::Buff {
 public:
  using Buff::Buff;
  // Charges the shield (on while the charge is above 0).
  void SetShield(float amount);
  // The damage left after the shield; the shield's charge drops by what it took.
  float TryShield(float dam);
  float Charge() const { return charge; }
  void End() override;

 private:
  float charge = 0;
};

class Soldier::Buffs {
 public:
  explicit Buffs(Soldier* owner);

  plat::LiveRef<Soldier> owner;
  std::array<std::unique_ptr<Buff>, SkillData::BuffIds::totalCnt> buffPool;
  std::unique_ptr<BuffFxPlayer> bufFx;

  // Null for an id outside 0..51.
  Buff* Get(int32_t id) const;
  bool IsEnabled(int32_t id) const;
  PhyShield& phyShield() const;
  // The damage multiplier of the damage-multiplier buff for a damage type.
  float DamLamda(DamType) const { return 1; }
  // The damage left after the general and the magic shield: they absorb nothing.
  float TryHpShield(float dam) const { return dam; }
  float TryMagShield(float dam) const { return dam; }
  // Ends every buff and stops their body effects.
  void EndAll();
};
