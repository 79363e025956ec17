#pragma once
// A unit's buff pool: one buff object per effect id 0..51 (SkillData::BuffIds), made when the
// unit binds its definition and kept for its whole life, and the body-effect player that announces
// buffs on bosses (BuffFxPlayer).
//
// For now the pool is a shell with the behaviour the unit and the damage chain rely on. A buff is
// switched on with one value and one sender (EnableWith), the stand-in for its records; the
// damage multiplier decodes its packed value; the physical shield absorbs up to its charge; the
// general and the magic shield absorb nothing; the immunity buff declares no immunity but to rage (bit 20 of its value); the
// reflection and the attack bite do nothing; the trigger buff keeps the situations reported to
// it. Records, stacking kinds and the effects come with the buff pool proper.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
  // The sender of the most recent record; read only while the buff is on.
  plat::LiveRef<Soldier> lastSender;

  bool IsEnabled() const { return enabled; }
  // The value of the buff's record (a value kind's number).
  float Val() const { return value; }
  // Switches the buff on with one record of that value from that sender.
  virtual void EnableWith(float val, Soldier* sender);
  // Ends every record: the buff is off.
  virtual void End() {
    enabled = false;
    value = 0;
  }

 protected:
  bool enabled = false;
  float value = 0;
};

// The physical shield: absorbs physical damage up to its charge.
class Soldier::PhyShield : public Soldier::Buff {
 public:
  using Buff::Buff;
  // Charges the shield (on while the charge is above 0).
  void SetShield(float amount);
  void EnableWith(float val, Soldier*) override { SetShield(val); }
  // The damage left after the shield; the shield's charge drops by what it took.
  float TryShield(float dam);
  float Charge() const { return charge; }
  void End() override;

 private:
  float charge = 0;
};

// The situations a unit reports to its trigger buff (the SITUATION_ ids).
class Soldier::Trigger : public Soldier::Buff {
 public:
  static constexpr int32_t SITUATION_DAMED = -1;
  static constexpr int32_t SITUATION_DAM = -2;
  static constexpr int32_t SITUATION_CRIT_DAMED = -3;
  static constexpr int32_t SITUATION_CRIT = -4;
  static constexpr int32_t SITUATION_DODGED = -5;
  static constexpr int32_t SITUATION_ATK_WAS_DODGED = -6;
  static constexpr int32_t SITUATION_ATK = -7;

  using Buff::Buff;
  void Damed() { TryTrigger(SITUATION_DAMED); }
  void Dam() { TryTrigger(SITUATION_DAM); }
  void CritDamed() { TryTrigger(SITUATION_CRIT_DAMED); }
  void Crit() { TryTrigger(SITUATION_CRIT); }
  void Dodged() { TryTrigger(SITUATION_DODGED); }
  void AtkWasDodged() { TryTrigger(SITUATION_ATK_WAS_DODGED); }
  void Atk() { TryTrigger(SITUATION_ATK); }
  // Notes the situation; the trigger records that act on it come with the special buffs.
  void TryTrigger(int32_t situationId) { reported.push_back(situationId); }

  // Every situation reported since the pool was made, oldest first.
  std::vector<int32_t> reported;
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
  Soldier::Trigger& trigger() const;
  Buff& autoRevive() const { return *buffPool[static_cast<size_t>(SkillData::BuffIds::autoRevive)]; }
  Buff& decTreatment() const { return *buffPool[static_cast<size_t>(SkillData::BuffIds::decTreatment)]; }
  // The multiplier of damage taken of the damage-multiplier buff (42) for a damage type: 1 while
  // it is off and for true damage. Its value v packs the types (v / 10000: bit 0 physical, bit 1
  // magic) and the factor f (the last three digits of v mod 10000, in hundredths): 1 + f when
  // v mod 10000 lies in -999..999, else 1 / (1 + f).
  float DamLamda(DamType dt) const;
  // The damage left after the general and the magic shield: they absorb nothing.
  float TryHpShield(float dam) const { return dam; }
  float TryMagShield(float dam) const { return dam; }
  // Whether the immunity buff makes the unit immune to an attacker's record or to an effect id:
  // never, until the immunity records come with the special buffs.
  bool Immune(const FightData&) const { return false; }
  bool Immune(int32_t) const { return false; }
  // Whether the immunity buff makes the unit immune to rage changes: while it is on with bit 20
  // of its mask (its value) set.
  bool ImmuneRage() const {
    const Buff* b = Get(SkillData::BuffIds::immune);
    return b && b->IsEnabled() && ((Soldier::TruncToInt64(b->Val()) >> 20) & 1) != 0;
  }
  // The reflection of a normal hit back to the attacker and the life-steal of the unit's own
  // normal hit: nothing, until the special buffs.
  void TryReflect(Soldier*, float) const {}
  void TryBite(float) const {}
  // Ends every buff and stops their body effects.
  void EndAll();
};
