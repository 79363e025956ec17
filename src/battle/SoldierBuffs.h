#pragma once
// A unit's buff pool: one buff object per effect id 0..51 (SkillData::BuffIds), made when the
// unit binds its definition and kept for its whole life, and the body-effect player that announces
// buffs on bosses (BuffFxPlayer).
//
// A record (BuffRec) is one application of an effect: its sender, the sending skill, the decoded
// value and the duration. Records count down on engine routines of the owning unit and end at
// their time-out, or on the frame after their sender died; a record with a negative duration (a
// halo) never runs out. The kind of a buff (the subclass) decides what several records mean:
// additive kinds stack one record per sender and skill, replacing kinds keep the newest, the
// control shield the stronger, the scale its first; purify, dispel and teleport act at once and
// keep none. The first record with a duration of 0 or more switches the buff on (its floating text
// and body effect); the last one leaving switches it off.
//
// Random draws: the landing rolls of stun, silence, freeze and enchant, the chance of the instant
// death and the chance of the trigger buff come from the battle's seeded generator
// (LevelBehaviour::Rand); nothing here draws from the engine's source.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/BuffFxPlayer.h"
#include "battle/Soldier.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "records/BattleUnit.h"

// One application of an effect.
class Soldier::BuffRec {
 public:
  // Seconds left; a negative duration becomes the largest finite float once the record is added.
  float leftSec = 0;
  plat::LiveRef<Soldier> sender;
  // Null for buffs applied by unit code (the revival's invincibility).
  std::shared_ptr<Soldier::Skill> senderSkill;
  float val = 0;
  // A spare number; the magic bite keeps its link flag here.
  float dVal = 0;
  // The duration the record was made with; negative: no time limit (a halo).
  float sec = 0;
  plat::RoutineRef routine;

  static constexpr float kForever = std::numeric_limits<float>::max();
};

class Soldier::Buff {
 public:
  using RecPtr = std::shared_ptr<BuffRec>;
  using RecHook = std::function<void(BuffRec&)>;
  using IdHook = std::function<void(int32_t)>;

  explicit Buff(Soldier* owner, RecHook onEnable = nullptr, RecHook onDisable = nullptr);
  virtual ~Buff() = default;
  Buff(const Buff&) = delete;
  Buff& operator=(const Buff&) = delete;

  plat::RoutineRef deamon;
  plat::LiveRef<Soldier> owner;
  IdHook onInactive;
  IdHook onActive;
  RecHook onEnable;
  RecHook onDisable;
  std::vector<RecPtr> recs;
  int32_t Id = 0;
  bool IsDebuff = false;
  // The pool's bit of this buff (set while recs is not empty; see Buffs::IsEnabled), or null for
  // a buff outside a pool.
  uint64_t* enabledBits = nullptr;
  // Whether the countdown of a record without time limit waits for a unit's possible death
  // (Soldier::deathEpoch) rather than looking at the two lives every frame; the two give the same
  // course, which the battle tests compare.
  static inline bool watchLives = true;

  bool IsEnabled() const { return !recs.empty(); }
  Soldier* Owner() const { return owner.get(); }
  // One of the records was given without time limit.
  bool lastForever() const;
  // The sender of the most recent record (null while off).
  Soldier* lastSender() const;

  // Ends the record of the same sender and skill when there is one, then the kind's DoEnable.
  void TryEnable(const RecPtr& rec);
  // Appends the record and starts its countdown.
  void Add(const RecPtr& rec);
  void DisableAt(size_t index);
  // Ends every record, the last first.
  void Terminate();
  void DoActive();
  void DoInactive();
  // The floating text of the buff's tip and its body effect / the body effect stopped.
  void DefaultActive(int32_t buffId);
  void DefaultInactive(int32_t buffId);
  // Starts the periodic routine unless one runs: a tick at once, then one every dSec seconds of
  // game time (every frame for dSec <= 0) while the owner lives.
  void RunDeamon(std::function<void()> onUpdate, float dSec);

  virtual void DoDisable(const RecPtr& rec);
  virtual void DoEnable(const RecPtr& rec);

 protected:
  plat::Routine Countdown(RecPtr rec);
  plat::Routine DeamonRoutine(std::function<void()> onUpdate, float dSec);
  // The pool this buff belongs to (through the owner).
  Buffs* Pool() const;
};

// Records of different senders and skills stack; the per-second kinds tick every record.
class Soldier::AdditiveBuff : public Soldier::Buff {
 public:
  AdditiveBuff(Soldier* owner, RecHook onEnable, RecHook onDisable, RecHook everySec);
  RecHook everySec;
  void DoEnable(const RecPtr& rec) override;
  // everySec for every record, in order.
  void Deamon();
};

// The newest record replaces every older one.
class Soldier::ReplaceBuff : public Soldier::Buff {
 public:
  using Buff::Buff;
  void DoEnable(const RecPtr& rec) override;
};

// A replacing kind that keeps a number in its record's value.
class Soldier::ValueBuff : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  // The first record's value, 0 without one.
  float Val() const { return recs.empty() ? 0 : recs.front()->val; }
  // Without a record: logged, nothing changes; 0 or less ends the buff.
  void SetVal(float v);
};

// The general shield: absorbs damage of every type.
class Soldier::HpShield : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  float TryShield(float dam);
};

class Soldier::MagShield : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  // Only magic damage is taken.
  float TryShield(float dam, DamType dt);
};

class Soldier::PhyShield : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  // Only physical damage is taken.
  float TryShield(float dam, DamType dt);
};

// Charges against control effects; of two records the stronger stays.
class Soldier::CtrlShield : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  void DoEnable(const RecPtr& rec) override;
  // True when a charge blocked a control effect.
  bool TryShield();
};

// The unit's normal hits heal it by a share of the damage.
class Soldier::AtkBite : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  void TryBite(float dhp);
};

// Hurts an attacker back by a share of its normal hit.
class Soldier::ReflectBuff : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
  void TryReflect(Soldier* attacker, float damExport);
};

class Soldier::DecTreatment : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
};

class Soldier::AutoRevive : public Soldier::ValueBuff {
 public:
  using ValueBuff::ValueBuff;
};

// Stun and silence: dropped for a unit that cannot be interrupted, resisted when the seeded draw
// exceeds the chance (the value), blocked by a charge of the control shield.
class Soldier::ControlBuff : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  void DoEnable(const RecPtr& rec) override;
};

class Soldier::Freeze : public Soldier::ControlBuff {
 public:
  explicit Freeze(Soldier* owner);
};

// Never takes a girl.
class Soldier::Enchant : public Soldier::ControlBuff {
 public:
  explicit Enchant(Soldier* owner);
  bool BeEnchanted() const;
  // Whether an enchantment on `owner` takes hold of it: a girl is never enchanted.
  static bool TakesHold(const Soldier* owner) { return owner && !owner->isGirl; }
};

// Runs back towards its own side while on.
class Soldier::FleeBuff : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  void DoEnable(const RecPtr& rec) override;
  void Fleeing();
};

// Pulled towards the sending skill's aim point (or the sender), at most the value far.
class Soldier::PullBuff : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  float pullSec = 0;
  float start = 0;
  plat::Vec2 startPos;
  plat::Vec2 dir;
  void DoEnable(const RecPtr& rec) override;
  void Pulling();
};

// Goes for the sender.
class Soldier::Taunted : public Soldier::ReplaceBuff {
 public:
  explicit Taunted(Soldier* owner);
  void DoEnable(const RecPtr& rec) override;
};

class Soldier::Invincible : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
};

// Releases a skill on situations, at most once per cool-down.
class Soldier::Trigger : public Soldier::ReplaceBuff {
 public:
  static constexpr int32_t SITUATION_DAMED = -1;
  static constexpr int32_t SITUATION_DAM = -2;
  static constexpr int32_t SITUATION_CRIT_DAMED = -3;
  static constexpr int32_t SITUATION_CRIT = -4;
  static constexpr int32_t SITUATION_DODGED = -5;
  static constexpr int32_t SITUATION_ATK_WAS_DODGED = -6;
  static constexpr int32_t SITUATION_ATK = -7;
  static constexpr int32_t SITUATION_AFTER_SK0 = -8;
  static constexpr int32_t SITUATION_AFTER_SK1 = -9;
  static constexpr int32_t SITUATION_AFTER_SK2 = -10;

  using ReplaceBuff::ReplaceBuff;
  float lastTriggerTime = 0;
  float p = 0;
  float coolDownSec = 0;
  Soldier::Skill::BuffTriggerParam* situation = nullptr;

  void DoEnable(const RecPtr& rec) override;
  void DoDisable(const RecPtr& rec) override;

  void Damed() { TryTrigger(SITUATION_DAMED); }
  void Dam() { TryTrigger(SITUATION_DAM); }
  void CritDamed() { TryTrigger(SITUATION_CRIT_DAMED); }
  void Crit() { TryTrigger(SITUATION_CRIT); }
  void Dodged() { TryTrigger(SITUATION_DODGED); }
  void AtkWasDodged() { TryTrigger(SITUATION_ATK_WAS_DODGED); }
  void Atk() { TryTrigger(SITUATION_ATK); }
  void OnBuffEnabled(int32_t buffId) { TryTrigger(buffId); }
  // Releases the situation's skill through the skill manager when WillTrigger says so.
  virtual void TryTrigger(int32_t situationId);
  // The situation is held, the cool-down is over and the seeded chance happens; the cool-down
  // restarts then, whether a skill is released or not.
  bool WillTrigger(int32_t situationId);
  int32_t WillTriggerAfterSK0() { return DoTriggerAfterSkill(SITUATION_AFTER_SK0); }
  int32_t WillTriggerAfterSK1() { return DoTriggerAfterSkill(SITUATION_AFTER_SK1); }
  int32_t WillTriggerAfterSK2() { return DoTriggerAfterSkill(SITUATION_AFTER_SK2); }
  // -1 when WillTrigger is false, else the routine id of the prepared follow-up skill.
  int32_t DoTriggerAfterSkill(int32_t situationId);
};

// May kill at once.
class Soldier::Die : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  void DoEnable(const RecPtr& rec) override;
};

// The multiplier of damage taken.
class Soldier::DamLamda : public Soldier::ReplaceBuff {
 public:
  using ReplaceBuff::ReplaceBuff;
  bool onPhyDam = false;
  bool onMagDam = false;
  bool isInc = false;
  float factor = 0;
  void DoEnable(const RecPtr& rec) override;
  float GetDamLamda(DamType dt) const;
};

class Soldier::HideBuff : public Soldier::Buff {
 public:
  explicit HideBuff(Soldier* owner);
};

// Moves the unit next to a target, onto a point, or along the model's curve.
class Soldier::Teleport : public Soldier::Buff {
 public:
  using Buff::Buff;
  plat::LiveRef<Soldier> target;
  // An x of the largest finite float: no aim point.
  plat::Vec2 targetPos{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  void SetTarget(Soldier* t, plat::Vec2 pos) {
    target = t;
    targetPos = pos;
  }
  void DoEnable(const RecPtr& rec) override;

 private:
  plat::Routine Transport(plat::Vec2 startPos, plat::Vec2 dest, float sec);
  plat::Routine DirectMove(float sec);
};

// Slowed (speed and attack speed) and shown frozen; records stack.
class Soldier::FrostBuff : public Soldier::Buff {
 public:
  explicit FrostBuff(Soldier* owner);
};

class Soldier::PurifyBuff : public Soldier::Buff {
 public:
  using Buff::Buff;
  void DoEnable(const RecPtr& rec) override;
};

class Soldier::DispelBuff : public Soldier::Buff {
 public:
  using Buff::Buff;
  void DoEnable(const RecPtr& rec) override;
};

// Grows the unit; the first record stays.
class Soldier::ScaleBuff : public Soldier::Buff {
 public:
  static constexpr float SCALE = 1.3f;
  using Buff::Buff;
  float oriHeight = 0;
  float oriBodyRadius = 0;
  float oriAtkRange = 0;
  plat::Vec3 oriScale{1, 1, 1};
  void DoEnable(const RecPtr& rec) override;
  void DoDisable(const RecPtr& rec) override;
};

// Drains a share of the unit's life every second to each living sender.
class Soldier::MagBite : public Soldier::Buff {
 public:
  using Buff::Buff;
  void DoEnable(const RecPtr& rec) override;
  void DoDisable(const RecPtr& rec) override;
  void BeBited();
};

// Attack or dodge grows as life falls.
class Soldier::Tough : public Soldier::Buff {
 public:
  explicit Tough(Soldier* owner);
  plat::RoutineRef toughDeamon;
  float lastPercent = 0;
  Soldier::Skill::ToughIncType incType = Soldier::Skill::ToughIncType::Atk;
  void DoEnable(const RecPtr& rec) override;
  void DoDisable(const RecPtr& rec) override;
  void OnDisable(BuffRec& rec);
  void ClearEffect();
  plat::Routine DeamonTough(float incrRate, float maxAtkRatio, float sec);
};

// Immunities by the bits of each record's mask.
class Soldier::ImmuneBuff : public Soldier::Buff {
 public:
  using Buff::Buff;
  // The bit of an effect id, parameter id or healing source id; -1 for one that has none.
  static int32_t BitOf(int32_t id);
  bool Immune(int32_t debuffId) const;
  bool Immune(HitReactionType hitType) const;
  bool Immune(const FightData& enemyFD) const;
  bool ImmuneRage() const;

 private:
  bool AnyBit(int32_t bit) const;
};

class Soldier::Buffs {
 public:
  explicit Buffs(Soldier* owner);
  ~Buffs();
  Buffs(const Buffs&) = delete;
  Buffs& operator=(const Buffs&) = delete;

  plat::LiveRef<Soldier> owner;
  std::array<std::unique_ptr<Buff>, SkillData::BuffIds::totalCnt> buffPool;
  std::unique_ptr<BuffFxPlayer> bufFx;

  // Applies one record of the raw value: ignored for an owner that is not alive, an id outside
  // 0..51 and an effect the owner is immune to; the trigger buff hears of every other one.
  void Enable(int32_t buffId, Soldier* sender, Soldier::Skill* senderSkill, float val, float sec);
  void Terminate(int32_t buffId);
  // Every buff ended, then every body effect stopped.
  void Terminate();
  // Null for an id outside 0..51.
  Buff* GetBuff(int32_t buffId) const;
  Buff* Get(int32_t buffId) const { return GetBuff(buffId); }
  // Whether the buff holds a record: one bit a buff, so that the tests of a unit's state (the
  // stun test asks for five buffs every frame) read the pool alone, not every buff they ask for.
  bool IsEnabled(int32_t buffId) const {
    return buffId >= 0 && buffId < SkillData::BuffIds::totalCnt && ((enabledBits_ >> buffId) & 1) != 0;
  }

  ImmuneBuff& immune() const { return As<ImmuneBuff>(SkillData::BuffIds::immune); }
  Soldier::Trigger& trigger() const { return As<Soldier::Trigger>(SkillData::BuffIds::trigger); }
  Soldier::Teleport& teleport() const { return As<Soldier::Teleport>(SkillData::BuffIds::teleport); }
  Soldier::AutoRevive& autoRevive() const { return As<Soldier::AutoRevive>(SkillData::BuffIds::autoRevive); }
  HpShield& hpShield() const { return As<HpShield>(SkillData::BuffIds::hpShield); }
  PhyShield& phyShield() const { return As<PhyShield>(SkillData::BuffIds::phyShield); }
  MagShield& magShield() const { return As<MagShield>(SkillData::BuffIds::magShield); }
  CtrlShield& ctrlShield() const { return As<CtrlShield>(SkillData::BuffIds::ctrlShield); }
  Invincible& invincible() const { return As<Invincible>(SkillData::BuffIds::invincible); }
  ReflectBuff& reflect() const { return As<ReflectBuff>(SkillData::BuffIds::reflect); }
  AtkBite& atkBite() const { return As<AtkBite>(SkillData::BuffIds::atkBite); }
  Soldier::DecTreatment& decTreatment() const { return As<Soldier::DecTreatment>(SkillData::BuffIds::decTreatment); }
  Soldier::DamLamda& damLamda() const { return As<Soldier::DamLamda>(SkillData::BuffIds::damLamda); }
  BuffFxPlayer* BufFx() const { return bufFx.get(); }

  // The body effect, on bosses and in the skill preview only.
  void Play(int32_t buffId);
  void Stop(int32_t buffId);
  void ClearDebuffs();
  void ClearAllBuffExceptHalo();

  // A positive raw value is in thousandths; 0 or less stands for -value.
  static float ExtractVal(float input);
  // countries = (int)val / 10000 (country bits), percent = ((int)val mod 10000) x 0.001.
  static void DecodeCountry(float val, int32_t& countries, float& percent);

 private:
  static_assert(SkillData::BuffIds::totalCnt <= 64, "one bit a buff");
  uint64_t enabledBits_ = 0;

  template <class T>
  T& As(int32_t id) const {
    return static_cast<T&>(*buffPool[static_cast<size_t>(id)]);
  }
  // The enable and disable handlers of an attribute buff.
  void AttributePair(int32_t id, Buff::RecHook& on, Buff::RecHook& off);
  void OnIncHpEverySec(BuffRec& rec);
  void OnDecHpEverySec(BuffRec& rec);
  void OnIncQiEverySec(BuffRec& rec);
  void OnDecQiEverySec(BuffRec& rec);
};
