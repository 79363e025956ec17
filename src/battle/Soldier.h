#pragma once
// The battle unit: a general, a soldier of a wave, a therion, a summon, an object, a door or a
// strategist. A component on the unit's character model that carries everything the simulation
// knows of the unit: its two computed fight records, camp and fight mode, position and velocity on
// the ground plane (x is world x, y is world z), body measures, weapons and bones, skills and buffs,
// sounds, statistics and the flags its states read.
//
// Life cycle: created (the component added; the creation hook runs) -> bound to a definition
// (BindData) -> placed (Place) -> started (Begin; the per-frame update runs from then on) -> dead
// -> recycled (RecycleState / ClearState; the battle director pools the object) -> revived (Revive,
// Place, Begin) for another definition of the same name and camp. Create, Attach and Revive are
// the director's ways to get a unit (LevelBehaviour::CreateSoldier).
//
// The unit reaches the window layer's model wrapper through the slots of core/BattleDelegate.h.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationBehaviour.h"
#include "battle/ISkill.h"
#include "battle/SoldierGrid.h"
#include "battle/CoroutineBehaviour.h"
#include "core/FlySolver.h"
#include "core/FrameTest.h"
#include "core/MyTween.h"
#include "core/RangeBox2D.h"
#include "core/EveryDeltaTime.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Physics.h"
#include "records/BattleUnit.h"

namespace plat {
class Engine;
class Material;
class AudioSource;
struct AudioClip;
class CharacterController;
class SceneObject;
}  // namespace plat
class WeaponBinder;
class HitListener;
class PlaneShadow;
class SoldierSteer;

// How a unit begins: Positive moves forward, Passive and PVZ move to the defended position, Alarm
// stands idle.
enum class FightMode : int32_t { Positive = 0, Passive = 1, Alarm = 2, PVZ = 3 };

class Soldier : public AnimationBehaviour, public LocalUtils::AdditionalMath::IRangeShooter {
 public:
  // The side of a unit.
  enum class CampType : int32_t { Red = 0, Black = 1 };
  enum class MoveState : int32_t { NotInMove = 0, Forward = 1, Seek = 2, DefenceAt = 3 };
  enum class HitDamType : int32_t { Miss = 0, Normal = 1, Crit = 2 };
  enum class DamType : int32_t { Phy = 0, Mag = 1, True = 2 };
  enum class HitReactionType : int32_t { Normal = 0, Push = 1, CirclePush = 2, Bounce = 3, BreakHit = 4, FloatUp = 5 };
  enum class DieType : int32_t { Normal = 0, Push = 1, CirclePush = 2, BlowAway = 3, CircleBlowAway = 4, FloatUp = 5 };
  enum class AttackState : int32_t { Stopped = 0, Attacking = 1, Preparing = 2 };
  enum class ShaderType : int32_t { Normal = 0, Freeze = 1, Hiding = 2, Shine = 3 };
  enum class FlyTargetType : int32_t { Person = 0, Pos = 1, Free = 2 };
  enum class HitBySkillState : int32_t { Stopped = 0, Normal = 1, Push = 2, Bounce = 3, BreakHit = 4 };
  enum class DoorIdleState : int32_t { Full = 0, Half = 1, ToBroken = 2 };

  // Declared with the unit; see SoldierSkill.h, SoldierBuffs.h and SoldierDub.h.
  class Skill;
  class SkillManager;
  class BuffRec;
  class Buff;
  class AdditiveBuff;
  class ReplaceBuff;
  class ValueBuff;
  class HpShield;
  class MagShield;
  class PhyShield;
  class CtrlShield;
  class AtkBite;
  class ReflectBuff;
  class DecTreatment;
  class AutoRevive;
  class ControlBuff;
  class Freeze;
  class Enchant;
  class FleeBuff;
  class PullBuff;
  class Taunted;
  class Invincible;
  class Trigger;
  class Die;
  class DamLamda;
  class HideBuff;
  class Teleport;
  class FrostBuff;
  class PurifyBuff;
  class DispelBuff;
  class ScaleBuff;
  class MagBite;
  class Tough;
  class ImmuneBuff;
  class Buffs;
  class DubManager;

  static constexpr int32_t seekRate = 4;
  static constexpr int32_t maxAttackerCnt = 4;
  // The damage variance: a factor in 1 - damPerturb .. 1 + damPerturb.
  static constexpr float damPerturb = 0.05f;
  // The longest flight of a ranged shot, in seconds.
  static constexpr float FLY_LIFE_SEC = 2.5f;
  // Attack clips play at the clamped attack speed factor times this.
  static constexpr float ATK_SPEED_FACTOR = 1.3f;
  static constexpr float MAIN_BOSS_SCALE = 1.2f;
  // Added to the body radius for the hit capsule and for the reach circle of unflagged units.
  static constexpr float IN_RANGE_OFFSET = 0.2f;
  static constexpr float SILIENCE_VOL = 0;
  // Seconds between two skill ticks (real time).
  static constexpr float CHECK_SKILL_SEC = 0.05f;
  static constexpr int32_t NORMAL_QUEUE = 2000;
  static constexpr int32_t LAST_QUEUE = 4000;
  // The number of default clips a job's state table must name.
  static constexpr size_t DEFAULT_ANI_CNT = 17;

  // Shader colours (r, g, b, a).
  using Color4 = std::array<float, 4>;
  static constexpr Color4 HIT_COLOR = {0.6f, 0.6f, 0.6f, 1.0f};
  static constexpr Color4 FREEZE_COLOR = {0.5176f, 1.0196f, 2.0f, 1.0f};
  static constexpr Color4 SHINE_COLOR = {255.0f / 255, 224.0f / 255, 64.0f / 255, 100.0f / 255};
  static constexpr Color4 HIDE_MAIN_COLOR = {1.0f, 1.0f, 1.0f, 0.4f};
  static constexpr Color4 HIDE_EMISSION_BODY_COLOR = {0.3f, 0.3f, 0.3f, 0.0f};
  static constexpr Color4 HIDE_EMISSION_WEP_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};

  // The unit id counter of the process: every life of every unit takes the next id. Never reset.
  static inline int32_t _soldierId = 0;

  Soldier();
  ~Soldier() override;

  // ---- fields ----
  // First, on two cache lines of their own, what the frame's walks over many units read of each:
  // the crowd state's look over the enemies (place, flags, reach and range box, buffs, life), the
  // range test's smoothed heading (the steering), the chasers' count, the alive, stun and
  // can-move tests, and the unit's own frame hook (started, life, the skill tick's timer).
  alignas(64) SoldierPosition pos{this};  // write it whole: it keeps the target search's grid up to date
  std::shared_ptr<FightData> fightData;   // current record (buffs and damage change it)
  std::unique_ptr<Buffs> buff;
  std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> inRangeBox;
  // How far from the unit's place inRangeBox reaches at most (0 without one): an attacker farther
  // than this plus its attack range (with room for rounding) never has the unit in range.
  float inRangeReach = 0;
  float midHeight = 0;
  float bodyRadius = 0;
  int32_t flag = 0;
  CampType camp = CampType::Red;
  MoveState moveState = MoveState::NotInMove;
  HitBySkillState hitBySkillState = HitBySkillState::Stopped;
  LocalUtils::EveryDeltaTime tCheckSkill{CHECK_SKILL_SEC};
  bool isLongRange = false;
  bool started = false;
  bool hitByAtkAning = false;
  std::unique_ptr<SoldierSteer> steer;
  int32_t lockCnt = 0;
  // The melee lock this unit holds while it attacks: the unit whose lockCnt it raised and that
  // unit's lockEpoch then. A lock is given back exactly once, by whoever ends the attack (the
  // attack's end, a move of the lock, or the unit's ClearState), and only to the life it was taken
  // on: lockEpoch rises with every ClearState, which sets lockCnt to 0 and so voids the locks
  // taken before.
  plat::LiveRef<Soldier> lockHeld;
  uint64_t lockHeldEpoch = 0;
  uint64_t lockEpoch = 0;
  // The rest, in declaration order.
  bool isGirl = false;
  plat::LiveRef<PlaneShadow> planeShadow;
  std::vector<float> rangeStart;  // ranged: seconds into attack clip i at which the shot leaves
  float rangeSpeed1 = 0;
  float rangeSpeedY1 = 0;
  std::vector<LocalUtils::FrameTest> meleeTest;  // melee: the hit window of attack clip i
  int32_t totalAtkCnt = 0;
  float startOffsetZ = 0;
  plat::Vec2 defPos;
  plat::Vec2 vel;
  plat::Vec3 localScale{1, 1, 1};  // the model scale restored on recycling
  float _speed = 0;
  float maxSpeed = 0;
  float mass = 0;
  plat::LiveRef<plat::CharacterController> cc;
  std::shared_ptr<FightData> oriFightData;  // the record as the unit started
  std::string job;
  float atkRange = 0;
  float visionRange = 0;
  FightMode mode = FightMode::Positive;
  std::string leftWeaponName;
  std::string rightWeaponName;
  plat::LiveRef<WeaponBinder> leftWeapon;
  plat::LiveRef<WeaponBinder> rightWeapon;
  plat::LiveRef<plat::SceneObject> leftWeaponPivot;
  plat::LiveRef<plat::SceneObject> rightWeaponPivot;
  plat::LiveRef<plat::SceneObject> chest, top, leftHand, rightHand, leftForearm, rightForearm, leftShoulder,
      rightShoulder, waist;
  plat::LiveRef<plat::SceneObject> allMat, headMat, bodyMat;
  float laneX = 0;
  float secPerAtk = 0;
  plat::LiveRef<Soldier> teleTargetOfSkill;
  std::unique_ptr<SkillManager> skills;
  bool isSkilling = false;
  bool autoReleaseMainSkill = false;
  bool hintUseMainSkill = false;
  int32_t skillIdInAtk = -1;
  float summonFactor = 0;
  float autoReviveSec = 0;
  plat::LiveRef<plat::AudioSource> actChannel, hitChannel, dubChannel;
  float actVolume = 0, hitVolume = 0, dubVolume = 0;
  int32_t otherSkillSounding = 0;
  std::vector<std::shared_ptr<const plat::AudioClip>> actSounds;  // one slot per clip id of the job
  std::vector<float> actSoundsDelay;
  std::vector<std::shared_ptr<const plat::AudioClip>> hitSounds;  // one slot per normal attack
  std::vector<float> hitSoundsDelay;
  std::unique_ptr<DubManager> dubManager;
  plat::LiveRef<Soldier> summonOwner;
  std::string summonSkillName;
  AttackState atkState = AttackState::Stopped;
  DoorIdleState doorIdleState = DoorIdleState::Full;
  // Game time of the last attack; none yet in this life: the first timing test attacks whatever the
  // clock reads.
  float lastAtkTime = -std::numeric_limits<float>::infinity();
  int32_t round = 0;      // attack rounds started: one attack hits one body at most once
  int32_t soldierId = 0;  // this life's id
  int32_t killCnt = 0;
  plat::LiveRef<HitListener> hitListener;
  bool isForcing = false;
  bool isMoveSlow = false;
  bool movable = true;
  bool wait = false;
  bool enemyHiding = false;
  int32_t attackId = 0;
  int32_t renderQueue = NORMAL_QUEUE;
  float _atkSpeedFactor = 1;
  float peaceTime = 0;
  ShaderType nowShader = ShaderType::Normal;
  int32_t freezeCnt = 0;
  plat::LiveRef<Soldier> attacker;
  plat::LiveRef<Soldier> lockTarget;
  int32_t attackerId = 0;
  bool canPlayNormalHitAniMode = false;
  int64_t totalDam = 0;
  int64_t normalDam = 0;
  int64_t totaltreatment = 0;
  int32_t grade = 0;
  int32_t maxGrade = 0;
  int32_t country = 0;  // the country bit
  int32_t FlockId = 0;
  int32_t RowId = 0;
  int32_t ColId = 0;
  bool reviving = false;  // the linked summon's life refills
  // The channel volumes saved while other units' main skills sound.
  float savedActVolume = 0, savedHitVolume = 0, savedDubVolume = 0;

  // A hook of the suites on the two hit entry points (HitByAttack, HitBySkill): called at every
  // call that names an attacker (the skill's owner for a skill hit) with the victim, the attacker
  // and whether a skill hit, whatever becomes of the hit. Empty in the client: a unit keeps no
  // record of hits.
  using HitEntryHook = std::function<void(const Soldier& victim, const Soldier& attacker, bool bySkill)>;
  static HitEntryHook hitEntryHook;

  // From this many enemies on, the crowd state asks the search grid which may be near before it
  // walks them (below it the plain walk is the quicker: a question costs about as much as walking
  // 60 enemies, and a crowded unit's walk passes over most of its list by place). Either walk
  // takes the same course.
  static size_t crowdGridFrom;
  // The enemy entries scored by the target searches of one engine (SearchEnemy), so that the work
  // of a battle can be counted.
  struct SearchStats {
    explicit SearchStats(plat::Engine&) {}
    uint64_t searches = 0;  // SearchEnemy calls that reached the scoring
    uint64_t cells = 0;     // boxes of the units' grid they read: of all its places, of rows, of cells
    uint64_t scored = 0;    // enemy entries they scored
    uint64_t nearWalks = 0;  // crowd-state walks over only the enemies the grid had near
    // The current engine's counter.
    static SearchStats& Current();
  };

  // ---- creation and life cycle ----
  // The character model of data.warriorName for the camp, with a plane shadow of height 0.03 when
  // the quality setting allows actor shadows, then Attach. Null (logged) when the model cannot be
  // made.
  static Soldier* Create(const WarriorData& data, CampType camp);
  // A new unit component on the object, bound to the definition.
  static Soldier* Attach(const WarriorData& data, CampType camp, plat::SceneObject* gameObject);
  void BindData(const WarriorData& data, CampType camp);
  void BindAnis(const std::string& jobName);
  void BindDefaults(const std::string& jobName);
  // A new life for a definition of the same name and camp.
  void Revive(const WarriorData& data);
  void Recycle();
  void RecycleState(bool stopAllCoroutines);
  void ClearState();
  void Place(float posX, float posY, plat::Vec2 motionDir);
  void ReScale(plat::Vec3 scale, bool withAtkRange);
  void Resize(float newHeight, float newRadius, float newAtkRange);
  // Ends every buff.
  void Terminate();

  // The unit's start on the field, once per life: binds the unit's states, runs the first one by
  // fight mode on the next frame and tells the skills that the battle began. A door binds its own
  // idle and the death only. The per-frame update runs from then on.
  void Begin();
  // The position to defend; the wait flag (the move state then holds the unit).
  void DefendAt(plat::Vec2 p);
  void Wait();
  // Message 8 with [Forward] / message 4 with an empty body to the running states.
  void Forward();
  void Prepare();
  // One more attack round; with accQi the skills take the round's rage.
  void IncRound(bool accQi);
  // Attack slot 3 plays clip 16; other values map to themselves.
  static int32_t ToAniId(int32_t atkId) { return atkId == 3 ? 16 : atkId; }
  static int32_t ToAtkId(int32_t aniId) { return aniId == 16 ? 3 : aniId; }
  // The clip of the combo slot attackId, advancing the combo; true when it wrapped (the last attack
  // of the combo). A unit without attack clips gives clip -1 and false.
  bool GetMeleeAttackAni(int32_t& aniId);
  // The clip of the slot attackId, advancing the cycle the same way (-1 without attack clips).
  int32_t GetRangeAttackAniId();
  // One normal attack: the clip with its hit window / the clip with its shot leaving at flyStart.
  void DoMeleeAttack(Soldier* enemy, int32_t aniId);
  void DoRangeAttack(Soldier* enemy, int32_t aniId, float flyStart);
  // The flight of one shot (the clip's effect carrying a FlyBinder) to a world point.
  plat::Routine DoFlyTo(int32_t aniId, plat::Vec3 targetPos);

  // ---- states (bound by Begin; routine ids of RoutineId_Soldier) ----
  plat::Routine DoIdle(int32_t routineId, CoroutineBehaviour::Params param);
  plat::Routine DoDoorIdle(int32_t routineId, CoroutineBehaviour::Params param);
  plat::Routine DoMove(int32_t routineId, CoroutineBehaviour::Params param);
  plat::Routine DoAttack(int32_t routineId, CoroutineBehaviour::Params param);
  // The death. Body: empty (a Normal death) or [DieType, ...]: Push / CirclePush [type, direction
  // as [x, y], push distance (3), push seconds (0.3)], BlowAway / CircleBlowAway [type, direction],
  // FloatUp [type, float force, force seconds, gravity]. Castle attackers always die Normal. Event
  // 112 before the death clip; after the clip and 8 frames of sinking, event 113 (never for doors,
  // which stay showing clip 2). The linked summon of its living general revives instead.
  plat::Routine DoDead(int32_t routineId, CoroutineBehaviour::Params param);
  // The linked summon's revival; body [owner general]: 0.6 s run to the spot behind the owner,
  // then up to 5 s following it while its life refills, invincible and without body collider.
  plat::Routine DoAutoRevive(int32_t routineId, CoroutineBehaviour::Params param);
  // Stuck among its own side: sidestep (player-like units) or wait, until a way opens or an enemy
  // comes in reach. Body [target or null].
  plat::Routine DoCrowd(int32_t routineId, CoroutineBehaviour::Params param);
  // Thrown into the air (always a child state); body [force, force seconds, gravity]. A second
  // message 10 relaunches the unit from its height and speed; ends when it lands below -0.1.
  plat::Routine DoFloatUp(int32_t routineId, CoroutineBehaviour::Params param);

  // ---- engine routines beside the current state ----
  using TweenType = LocalUtils::Animations::MyTween::TweenType;
  // Slides the unit dist along dir over duringTime seconds (ease-out cubic), kept on the road;
  // through the character controller with useCC. A time of 0 ends at once.
  plat::Routine DoPushback(plat::Vec2 dir, float dist, float duringTime, bool useCC);
  // Throws the model along a tweened arc.
  plat::Routine DoBlowAway(plat::Vec2 forceDir, float height, float upDist, float downDist, float upTime,
                           float fallTime, TweenType upTween, TweenType downTween, TweenType upTweenXZ,
                           TweenType downTweenXZ);
  // Refills the reviving unit's life in 5 steps a second apart, up to exactly its starting life;
  // the unit dies for good when the owner dies first (onFinish is not called then).
  plat::Routine OnReviveHp(Soldier* owner, std::function<void()> onFinish);

  // ---- the end of a battle ----
  // Starts DoWin: a living unit waits for its skill (with waitSkillToFinish), recycles its state
  // keeping engine routines, says the victory line (with dub), plays clip 11 when bound, then
  // PlayWin2.
  void Win(bool dub, bool waitSkillToFinish);
  plat::Routine DoWin(bool dub, bool waitSkillToFinish);
  // Clip 12; red units and bosses also play its effect.
  void PlayWin2();
  // A living unit recycles its state and every engine routine, then loops clip 6.
  void Lose();

  // ---- queries ----
  static bool Alive(const Soldier* soldier) { return soldier && soldier->alive() && soldier->IsAlive(); }
  // Steps whenever a unit may have stopped living: its life set to 0 or below (SetLife), a new
  // fight record, the unit destroyed. A watcher that found its units living need not read them
  // again while the count stands (the buff countdowns of the halos). Only compared with itself
  // within a battle: its value never reaches the course.
  static inline uint64_t deathEpoch = 0;
  static void NoteMayHaveDied() { ++deathEpoch; }
  bool IsAlive() const { return fightData && fightData->life > 0; }
  // Writes the life of the fight record (which the unit must have); the battle writes a unit's
  // life only through here, so that a life taken to 0 or below steps deathEpoch.
  void SetLife(int64_t life);
  bool AliveTest(const std::shared_ptr<plat::AnimationState>& state) const;
  bool IsBoss() const { return WarriorData::IsBoss(flag); }
  bool IsMainBoss() const { return WarriorData::IsMainBoss(flag); }
  bool IsTherion() const { return WarriorData::IsTherion(flag); }
  bool IsSummon() const { return WarriorData::IsSummon(flag); }
  bool IsWise() const { return WarriorData::IsWise(flag); }
  bool IsDoor() const { return WarriorData::IsDoor(flag); }
  bool IsObj() const { return WarriorData::IsObject(flag); }
  bool IsCastleAttacker() const { return WarriorData::IsCastleAttacker(flag); }
  bool IsFlyPenetratable() const { return WarriorData::IsFlyPenetratable(flag); }
  bool MeshInScene() const { return WarriorData::MeshInScene(flag); }
  // A general or a boss, never an object.
  bool IsWujiang() const { return IsBoss() && !IsObj(); }
  // Every unit of a PVP battle; otherwise the kind's rule.
  bool MoveAsPlayer() const;
  bool IsMidRange() const { return isLongRange && atkRange > 3 && atkRange < 5; }
  bool IsTanker() const { return job == "job19" || job == "job26"; }
  bool IsStunned() const;
  bool CanBeInterrupted() const;
  bool IsSilenced() const;
  bool CanNotMove() const { return IsStunned() || hitByAtkAning; }
  bool CanNotAttack() const { return IsStunned(); }
  bool CanBeLocked() const;
  bool CanPlayNormalHitAni() const;
  // _speed clamped to 0..8; a value outside is written back clamped.
  float speed();
  void SetSpeed(float s) { _speed = s; }
  // _atkSpeedFactor clamped to 0.5..2 (the stored value stays).
  float atkSpeedFactor() const;
  void SetAtkSpeedFactor(float f) { _atkSpeedFactor = f; }
  float Height() const { return 2 * midHeight; }
  int64_t TotalLife() const;
  int64_t Hp() const { return fightData ? fightData->life : 0; }
  int32_t Star() const { return fightData ? fightData->star : 0; }
  int32_t breakLevel() const { return fightData ? fightData->breakLevel : 0; }
  void SetBreakLevel(int32_t v) {
    if (fightData) fightData->breakLevel = v;
  }
  int64_t StartLife() const { return oriFightData ? oriFightData->life : 0; }
  float leftHpRate() const;
  bool IsInDefPos() const;
  plat::Vec2 Pos() const { return pos; }
  plat::Vec2 Vel() const { return vel; }
  void SetVel(plat::Vec2 v) { vel = v; }
  float MaxSpeed() const { return maxSpeed; }
  float Mass() const { return mass; }
  void SetMass(float m) { mass = m; }
  CampType Camp() const { return camp; }
  FightMode Mode() const { return mode; }
  void SetMode(FightMode m) { mode = m; }
  float BodyRadius() const { return bodyRadius; }
  int32_t Round() const { return round; }
  int32_t SoldierID() const { return soldierId; }
  bool AutoReleaseMainSkill() const { return autoReleaseMainSkill; }
  void SetAutoReleaseMainSkill(bool on) { autoReleaseMainSkill = on; }
  bool IsLongRange() const { return isLongRange; }
  plat::SceneObject* Top() const { return top.get(); }
  plat::SceneObject* Chest() const { return chest.get(); }
  plat::SceneObject* LeftHand() const { return leftHand.get(); }
  plat::SceneObject* RightHand() const { return rightHand.get(); }
  plat::SceneObject* Foot() const { return sceneObject(); }
  plat::SceneObject* ShootPivot() const override { return rightWeaponPivot.get(); }
  MoveState StateOfMove() const { return moveState; }
  float RangeFlySpeed() const override { return rangeSpeed1; }
  float RangeFlySpeedY() const override { return rangeSpeedY1; }
  const plat::EngineObject* ShooterObject() const override { return this; }
  int32_t KillCnt() const { return killCnt; }
  float VisionRange() const { return visionRange; }
  void SetVisionRange(float v) { visionRange = v; }
  bool Movable() const { return movable; }
  float StartOffsetZ() const { return startOffsetZ; }
  int64_t TotalDam() const { return totalDam; }
  int64_t NormalDam() const { return normalDam; }
  int64_t TotalTreatment() const { return totaltreatment; }
  // The battle director's forward direction of the unit's camp.
  plat::Vec2 ForwardDir() const;
  // The steering's smoothed heading.
  plat::Vec2 SmoothedHead() const;
  // The skill manager's damage totals per skill slot.
  const std::vector<int64_t>& GetSkillDamage() const;
  bool IsSkillMsg(int32_t routineId) const;
  // "zhaohuan_{0}" with the skill name.
  static std::string GetSummonPrefix(const std::string& skillName);

  // ---- main skill (answers none, false or 0 without one) ----
  std::string MainSkillName() const;
  bool IsMainSkillReady() const;
  bool CanInterruptEnemyMainSkillRightNow() const;
  bool IsMainSkillRunning() const;
  float MainSkillReadyRate() const;
  float RageVal() const;
  void SetMainQ(float q);
  bool TryReleaseMainSkill();
  void LoseHeart();
  // ---- grades ----
  // Raises the grade by 1 (up below 2) or by up, never past maxGrade; the skills take the new grade
  // and event 138 carries it. Nothing at maxGrade.
  void GradeUp(int32_t up);
  // Grade 0; event 139.
  void GradeClear();

  // ---- looks, weapons and sounds ----
  // The weapon colliders of a melee unit on or off.
  void EnableWeaponCollision(bool enabled);
  // The character's star effects: the cells of its row "<name>_<starting star>" of table
  // "wujiangfx_zd" under the bones top, chest, shoulders, waist and forearms, one copy per bone,
  // until star effects are switched off. Nothing while they are off or without a row.
  void PlayFxOfCharacter();
  // Each hand with a name: its weapon freed, the named one equipped (a collider for melee units),
  // put on the weapon layer and given its table scale and effect.
  void BindWeapon(const std::string& leftWeaponName, const std::string& rightWeaponName);
  // The same for each hand whose name is given and differs from the one bound.
  void ChangeWeapon(const std::string& leftWeaponName, const std::string& rightWeaponName);
  // Scale "scaleX/Y/Z" of the weapon's row of "equip_mod" (1 when missing), and its "fxName" effect
  // while weapon effects are on.
  void RebindWeaponFx(WeaponBinder* wb, const std::string& weaponName);
  // True while star effects are switched off: running star effects stop.
  static bool HaltFxOfCharacter();
  // With canUse (and the full-rage effect allowed), the full-rage effect shows until the hint ends;
  // a hint that shows takes canUse.
  void HintUseMainSkill(bool canUse);
  // BindWeapon with the definition's weapons, then the star effects.
  void ReloadSoldierFx(const WarriorData& wd);
  // The skill preview: ChangeWeapon with the definition's weapons (the previewed generals whose
  // weapon follows the grade take theirs), then the star effects.
  void ReloadSoldierFxForShow(const WarriorData& wd);
  // The skill preview: every buff of the unit and of its enemies ended; with skills, the grade of
  // the first, the skills reloaded and ReloadSoldierFxForShow.
  void ReloadSkillForShow(const WarriorData& wd);
  // Shoves the unit with a physics impulse of its rigid body (nothing without one) for duringTime
  // seconds or while canRun (when given) holds, then stops it and moves it there through the
  // character controller.
  plat::Routine DoForce(plat::Vec2 forceDir, float force, float duringTime, std::function<bool()> canRun);
  // Another unit's main skill starts or stops sounding ([unit, started]): while one sounds, the
  // voice, hit and action channels are silent; the saved volumes come back when the last ends.
  void OnMainSkillSounding(const plat::Value& msg);
  // The action sound of a clip on the action channel, at volume 0.3 after its delay; its length.
  float PlaySound(int32_t aniId);
  // A cached clip by name; 0 for an empty name, sound off or a missing clip.
  float PlaySound(plat::AudioSource* channel, const std::string& soundFullName, float delaySec, float volume,
                  bool preempt);
  // The cached clip once on the channel, overlapping what plays; its length.
  float PlaySoundOneShoot(plat::AudioSource* channel, const std::string& soundFullName, float volume, bool preempt);
  // Sets the shader and colours of the body materials and the weapons (ignored for a scene model,
  // the shader in place and the model "wujiang_bigboss_shuishen").
  void SwitchShader(ShaderType shaderType);
  void SetPersonShader(const std::string& shaderName);
  void SetWeaponShader(const std::string& shaderName);
  // Counted freeze sources: the first switches to Freeze, the last one ended back to Normal with the
  // unfreeze effect.
  void FreezeOne();
  void UnFreezeOne();
  // "_LocalIntensity" of the whole-body material, or of both the head and the body material.
  void SetLocalIntensity(float localIntensity);
  // The render queue of the body and weapon materials; ignored for a scene model, the queue in
  // use, and while the quality setting for actor render queues is off.
  void SetRenderQueue(int32_t queId);
  void RenderNormalQueue() { SetRenderQueue(NORMAL_QUEUE); }
  void RenderLastQueue() { SetRenderQueue(LAST_QUEUE); }

  // ---- targeting and range tests ----
  // The enemy the unit should go for (the lowest score of the enemy list, walked last to first),
  // or null. Counts every enemy entry scored in SearchStats.
  Soldier* SearchEnemy();
  // The last enemy of the list that may be locked and is within reach, or null.
  Soldier* InRangeEnemy();
  bool CanLock(const Soldier* target) const;
  // The reach circle (atkRange around pos) touches the target's reach shape, strictly.
  bool IsInAtkRange(const Soldier* target) const;
  // The enemy is the unit's last attacker, may be locked and is not beyond its sight ahead.
  bool CanRevenge(const Soldier* enemy) const;
  // A body of the unit's own camp lies within dist along forward (a capsule cast).
  bool IsObstacled(plat::Vec2 forward, float dist) const;
  bool HasBrotherBetween(const Soldier* target) const;
  // A line test at the unit's middle height; the hit point and the hit object's position (x, z).
  bool Linecast(plat::Vec2 start, plat::Vec2 end, plat::Vec2& hitP, plat::Vec2& centerP) const;
  // The sidestep direction at right angles to targetDir (a general) or to the forward direction.
  plat::Vec2 GetTurnDirOf(plat::Vec2 targetDir, bool& isRight);
  static plat::Vec2 TrackTurnDirOf(plat::Vec2 targetDir, bool right);
  // The own side's rearmost and foremost melee boss units and its foremost ranged boss unit.
  void GetPlayerPosition(Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange);
  // Reads the model's position back after a forced move.
  void AjustGo();
  // Reads the model's position back after a steered move; marks the unit slow when it moved less
  // than a quarter of what its velocity asked; returns the previous position minus the new one.
  plat::Vec2 AjustMove();
  // Message 8 (the move state) with [Seek, target] to the running routines.
  void Seek(Soldier* target);
  // Every enemy strictly within radius goes for this unit.
  void Taunt(float radius);
  // 1 for the jobs "job19" and "job26", else 0.
  static float GetSeekFactor(const std::string& job);
  // Moves the character controller by vel x the frame time (nothing without one).
  void Move();

  // ---- damage chain ----
  // False while the invincible buff is on or the immunity buff covers the attacker's record.
  bool CanBeDamagedBy(const Soldier* enemy) const;
  // One normal hit of the enemy on this unit: the seeded roll, the damage (dHp) and statistics.
  HitDamType NormalDamageBy(Soldier* enemy, float& dHp);
  // One skill hit of the enemy's skill on this unit.
  HitDamType SkillDamageBy(Soldier* enemy, Skill* skillOfEnemy, float& dHp);
  // Shields, then defence, then the country factor; 0 when defence leaves nothing.
  float DamageAfterDefense(const Soldier* attacker, float attackerDamExport);
  // What the shields leave of the damage; the buff-effect text when they took anything.
  float DamAfterShield(float oriDam, DamType dt);
  float DamAfterCountry(const Soldier* attacker, float dam) const;
  // Removes the life, counts kills, raises event 115, reports the hit type to the trigger buffs
  // and shows the text. Nothing outside a running battle or without life.
  void DecHp(float dHp, HitDamType hdt, Soldier* enemy);
  // Adds life up to the current record's total; the life actually added. realDhp: the amount
  // after the reduced-healing buff.
  static int32_t DoHeal(int32_t healSkillId, int32_t tryHealDhp, Soldier* target, int32_t& realDhp);
  // Brings a dead unit back with that share of its starting total life.
  static void DoRevive(Soldier* target, float hpPercent, Soldier* sender);
  // One normal hit and its rage and bite; the damage dealt.
  float DoHitByAttack(Soldier* enemy);
  // A normal hit by an enemy weapon or shot, with the unit's visible reactions.
  void HitByAttack(Soldier* enemy);
  // A skill hit: the skill applies it (unless the victim cannot take it).
  void HitBySkill(Skill* sk);
  void HitBySkillEnded();
  void EndHitByAtkAni();
  // The hurt clip (a door's by its state) and, for other units, the hurt voice.
  void PlayHurtAniAndDub(int32_t aniIdOfHurt, std::function<void()> onHitAniEnd);
  // The hit flash: "_TintColor" HIT_COLOR, then "_TintFactor" from 1 to 0 over hitSec of game time.
  void PlayHitHighlightFX(float hitSec);
  // Message 10 (the float-up state) with [floatForce, floatForceSec, gravity].
  void FloatUp(float floatForce, float floatForceSec, float gravity);
  // A clip on a channel after a delay at a volume; its length (0 without a clip or with sound off).
  // Unless preempt, the volume is 0 while another unit's main skill sounds.
  float PlaySound(plat::AudioSource* channel, const std::shared_ptr<const plat::AudioClip>& clip, float delaySec,
                  float volume, bool preempt);
  // A float made an int64: truncated, saturating at the int64 range (0 for NaN).
  static int64_t TruncToInt64(float v);

  // ---- engine hooks ----
  // The creation hook: the skill tick, the steering, the skill manager, render queue 2000.
  void SetUp() override;
  // The per-frame update: nothing before Begin or without life; on each skill tick (0.05 s of real
  // time) the skill manager runs and the model is put back on the ground.
  void EveryFrame() override;
  void OnDestroy() override;

 private:
  // The frame's messages of the idle, move and crowd states: message 10 and skill ids start a
  // child (true: the caller waits for it); the state's own ids go to own, which answers whether to
  // stop reading; other ids are dropped. A template, so that the caller's handler is called in
  // place: nothing is made on the heap in every frame of every unit.
  template <class Own>
  bool ReadStateMessages(int32_t routineId, Own&& own);
  // The same for a state that leaves on a move order (idle, crowd): the order is kept in moveBody.
  bool ReadMoveOrder(int32_t routineId, bool& toMove, Params& moveBody);
  // The end of the attack state, and its moves of the melee lock from one target to another.
  void EndAttack(plat::AnimationCulling culling);
  void MoveLock(Soldier* to);
  // The lock held given back (when there is one), then one taken on the target (when there is one).
  void TakeLock(Soldier* to);
  void GiveBackLock();
  // After a skill of the attack state: the teleport target, the attack state, the combo restart.
  void AfterAttackSkill();
  // Turns the unit and its heading to a ground direction.
  void FaceTo(plat::Vec2 dir);
  // Turns the model (not the heading) to a ground direction; nothing for a direction of almost no length.
  void Face(plat::Vec2 head);
  void BindBones();
  void SetUpKind(const WarriorData& data);
  void BindWeapons(const WarriorData& data);
  // The action and hit sounds of the unit's row of table "sound_state".
  void LoadSounds();
  void SubscribeSounding();
  void UnsubscribeSounding();
  // The materials the hit flash tints: a door's under its child "door", the whole-body material,
  // or the head and the body material together (none when only one of them exists).
  std::vector<plat::Material*> HitMaterials() const;
  plat::Routine HitHighlight(float hitSec);
  // The world-boss and scripted-level scale of a boss, and whether it scales the reach.
  plat::Vec3 BossScale(bool& withAtkRange) const;

  // The brothers that last blocked the unit's obstacle casts, tested first by the next: a crowded
  // unit is mostly blocked by the same few. It changes no answer.
  mutable plat::CastHint obstacleHint_;
  // The crowd state's enemies that the search grid may have near, as bits by their place in the
  // enemy list (see SoldierGrid::Near); kept with the unit so that its storage is made once.
  std::vector<uint64_t> nearEnemies_;
  // The last heading the steered moves turned the model to, and the rotation it gave: most units
  // keep their heading from frame to frame, and the same heading gives the same rotation.
  plat::Vec2 facedHead_{};
  plat::Quat facedRotation_{};
  bool faced_ = false;
};
