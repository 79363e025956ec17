#pragma once
// A unit's skills: one skill object per skill of the definition (Soldier::Skill), its special
// parameters per stage (Soldier::Skill::SpecParamManager) and the manager that builds, grades,
// ticks and routes rage to them (Soldier::SkillManager).
//
// A skill is built from its own copy of the definition and from its row of the table "skill_res"
// (keyed by ResTableFullNameWrapper::GetSkillFullName(job, name)); activation binds its release
// under its routine id (11 + its number) on the unit. Readiness follows the trigger type
// (ReadyRate), then the unit's state (canNotSkill), whether it runs, and the enemies in reach
// (IsDistReady); rage is capped at the trigger value and spent when a release ends
// (ClearSkillState).
//
// The release (DoSkill, battle/SkillRelease.cpp) aims (battle/SkillAiming.cpp), prepares a main
// skill, acts and delivers (battle/SkillDelivery.cpp). The attack state hands round and pound
// skills their turns (SkillManager::GetRoundSkillId/GetPoundSkillId): a unit whose round skill has
// a threshold of 1 releases it in place of every attack.
//
// Random draws: the cooldown jitter of a time-trigger skill comes from the engine's unseeded
// source, never from the battle's seeded generator.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/ISkill.h"
#include "battle/ISkillCollider.h"
#include "battle/Soldier.h"
#include "core/AABB2D.h"
#include "core/RangeBox2D.h"
#include "core/FrameTest.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/media/Animation.h"
#include "records/BattleUnit.h"

class FlyBinder;

class Soldier::Skill : public ISkill, public std::enable_shared_from_this<Soldier::Skill> {
 public:
  using Params = plat::ValueArray;

  // What the skill does to the unit's grade after a release.
  enum class GradeType : int32_t { None = 0, Up = 1, Clear = 2 };
  // What the toughness buff raises.
  enum class ToughIncType : int32_t { Atk = 0, Dodge = 1 };

  // A skill request received while running; two requests are equal when their routine ids are.
  struct NextSkill {
    int32_t skillId = 0;
    Params param;
    bool operator==(const NextSkill& o) const { return skillId == o.skillId; }
  };

  // The preparation hint of a main skill and its kinds (battle/SkillScopeHint.h).
  class ScopeHint;
  class HintOne;
  class HintAllEnemy;
  class HintEnbuff;
  class HintParamBox;
  class HintStaticColliderBox;
  class HintFlyColliderBox;
  class HintWeaponBox;

  // The summon of a stage: seconds to its arrival and its lifetime (0 or less: unlimited).
  struct SummonParam {
    float delaySec = 0;
    float lifeSec = 0;
    // "[delaySec: {0}, lifeSec: {1}]"
    std::string ToString() const;
  };

  // The special parameters of one stage (a new record holds the defaults).
  struct SpecParam {
    HitReactionType hitType = HitReactionType::Normal;
    float hitReactionP = 0;
    float pushDist = 2;
    float pushSec = 0.3f;
    float floatP = 1;
    float floatForce = 21000;
    float gravity = 2800;
    float floatForceSec = 0.1f;
    int32_t damAmpMask = 0;
    float damAmpFactor = 1;
    float damAmpParam1 = 0;
    float damAmpParam2 = 0;
    std::shared_ptr<SummonParam> summonParam;
    float toughMaxPercent = 0;
    ToughIncType toughIncType = ToughIncType::Atk;
    // The record's JSON text.
    std::string ToString() const;
  };

  // The situations in which a trigger buff releases a skill, from two bit masks.
  class BuffTriggerParam {
   public:
    static constexpr int32_t SITUATION_DAMED = -1;
    static constexpr int32_t SITUATION_DAM = -2;
    static constexpr int32_t SITUATION_CRIT_DAMED = -3;
    static constexpr int32_t SITUATION_CRIT = -4;
    static constexpr int32_t SITUATION_DODGED = -5;
    static constexpr int32_t SITUATION_DAM_DODGED = -6;
    static constexpr int32_t SITUATION_ATK = -7;
    static constexpr int32_t SITUATION_RELEASE_SK0 = -8;
    static constexpr int32_t SITUATION_RELEASE_SK1 = -9;
    static constexpr int32_t SITUATION_RELEASE_SK2 = -10;

    static constexpr int32_t MASK1_DAMED = 1;
    static constexpr int32_t MASK1_RELEASE_SK2 = 512;
    static constexpr int32_t MASK1_BUFF_INC_ATK = 1024;
    static constexpr int32_t MASK1_BUFF_HEAL = 2097152;
    static constexpr int32_t MASK1_BUFF_BITE = 4194304;
    static constexpr int32_t MASK1_BUFF_INV = 8388608;
    static constexpr int32_t MASK1_BUFF_DEC_MAG_DEF = 1073741824;
    static constexpr int32_t MASK2_BUFF_DEC_HIT = 1;
    // Bit 2 of mask 2: it stands for buff 24 (decAtkSpeed).
    static constexpr int32_t MASK2_BUFF_DEC_ATK = 4;
    static constexpr int32_t MASK2_BUFF_SILENCE = 8192;
    static constexpr int32_t MASK2_BUFF_CALM = 16384;
    static constexpr int32_t MASK2_BUFF_PHY_SHEILD = 262144;
    static constexpr int32_t MASK2_BUFF_PUSH = 524288;
    static constexpr int32_t MASK2_BUFF_BOUNCE = 1048576;

    BuffTriggerParam(int32_t mask1, int32_t mask2);
    std::set<int32_t> situation;
    int32_t triggerSkillId = -1;

    bool WillTrigger(int32_t situationId) const { return situation.count(situationId) != 0; }
    int32_t TriggerSkillId() const { return triggerSkillId; }
    void TriggerSkillId(int32_t id) { triggerSkillId = id; }
    // The description text of a situation id.
    static std::string GetTriggerSituation(int32_t situationId);
    // "[BuffTriggerParam: TriggerSkillId={0}, situation={1}]", {1} every id followed by ",".
    std::string ToString() const;
  };

  // The special parameters of a skill: one normal record, or ten stage records for a multi-stage
  // skill; and at most one trigger record.
  class SpecParamManager {
   public:
    static constexpr int32_t MAX_STAGE_CNT = 10;
    explicit SpecParamManager(Skill* owner);

    Skill* owner = nullptr;
    std::vector<SpecParam> stageParam;
    std::unique_ptr<SpecParam> normalParam;
    std::shared_ptr<BuffTriggerParam> buffTriggerParam;

    // The normal record for a negative stage, else stage record stage; null for a record that does
    // not exist (a stage outside 0..9, a stage of a single-stage skill, -1 of a multi-stage one).
    SpecParam* GetParam(int32_t stage);
    // The normal record, else the stage record of the skill's current stage (multiSkillRound - 1)
    // when that is 0..9, else stage record 0.
    const SpecParam& Param() const;

    void SetHitType(HitReactionType hitType, int32_t stage);
    void SetHitReactionP(float p, int32_t stage);
    void SetPushDist(float dist, int32_t stage);
    void SetPushTime(float sec, int32_t stage);
    void SetDamAmpMask(int32_t mask, int32_t stage);
    void SetDamAmpFactor(float factor, int32_t stage);
    void SetDamAmpParam1(float param, int32_t stage);
    void SetDamAmpParam2(float param, int32_t stage);
    void SetToughParam(float maxP, int32_t stage);
    void SetToughAdditionalParam(ToughIncType incType, int32_t stage);
    // Also sets the hit reaction to FloatUp.
    void SetFloatUpParam(float floatP, float floatForceSec, int32_t stage);
    void SetFloatUpAdditionalParam(float force, float gravity, int32_t stage);
    // Only when the record has no summon yet.
    void SetSummonParam(float delaySec, float lifeSec, int32_t stage);
    // Only when there is no trigger record yet.
    void SetBuffTriggerParam(int32_t mask1, int32_t mask2);
    BuffTriggerParam* TriggerParam() const { return buffTriggerParam.get(); }
    // "total stage = 0", or "total stage = " + count + "," + each stage record's JSON text and ",".
    std::string PrintStageParam() const;
  };

  // Skill number ithSkill of the unit (the manager's numbering), on its own copy of the
  // definition; showHint asks for a preparation hint.
  Skill(Soldier* owner, std::shared_ptr<SkillData> sData, int32_t ithSkill, bool showHint = false);
  ~Skill() override;
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;

  // ---- fields, in declaration order ----
  std::shared_ptr<SkillData> sData;
  plat::LiveRef<Soldier> owner;
  int64_t totalDam = 0;
  float lastReleaseTime = 0;
  float rageVal = 0;
  float hurt = 0;
  int32_t gradeUp = 0;
  int32_t runningCnt = 0;
  int32_t aniId = -1;
  int32_t prepareAniId = -1;
  int32_t doSkillId = 0;
  std::string actionFullName, prepareActionFullName;
  std::string prepareFxFullName, prepareLeftHandFxFullName, prepareRightHandFxFullName, prepareChestFxFullName;
  std::string prepareSoundFullName;
  float prepareSoundDelaySec = 0;
  std::array<std::string, 4> shootAtkFxFullName;
  std::string shootFxFullName, shootHaloFxFullName, shootLeftHandFxFullName, shootRightHandFxFullName,
      shootChestFxFullName;
  std::string shootSoundFullName;
  float shootSoundDelaySec = 0;
  std::string flyFxFullName;
  float flySpeedY = 0;
  float flyLifeSec = 0;
  std::string targetFxFullName;
  std::string targetSoundFullName;
  float targetSoundDelaySec = 0;
  std::string hitChestFxFullName, hitHeadFxFullName, hitFxFullName;
  std::string hitSoundFullName;
  float hitSoundDelaySec = 0;
  std::string buffHitFxFullName, buffHitChestFxFullName, buffHitHeadFxFullName;
  std::string hitFxWorldFullName;
  DieType dieType = DieType::Normal;
  float hitShakeTime = 0, hitShakeStrength = 0;
  std::string colliderFullName;
  plat::LiveRef<ISkillCollider> skillCollider;
  plat::LiveRef<FlyBinder> flySkillCollider;
  bool isSCGlobal = false;
  std::unique_ptr<LocalUtils::FrameTest> weaponFrameTest;
  std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> directBox;
  std::vector<plat::LiveRef<Soldier>> enemyInDirectBox;
  bool hpLowThanTriggered = false, beginTriggered = false, teamLowerThanTriggered = false;
  bool routining = false;
  bool isPreparing = false;
  bool canInterruptEnemy = false;
  bool mayBeInterrupted = true;
  bool beInterrupted = false;
  bool toWaitHideBuff = false, toWaitTeleportBuff = false;
  bool hasDebuffHalo = false;
  plat::AnimationCulling originCullingType = plat::AnimationCulling::AlwaysAnimate;
  std::shared_ptr<ScopeHint> prepareHint;
  plat::Vec2 targetPos{kNoPos, kNoPos};
  float bootTime = 0;
  int32_t multiSkillRound = 0;
  float cooldownRandSec = 0;
  float cooldownSec = 0;
  float pushDieDist = 3, pushDieTime = 0.3f;
  std::unique_ptr<LocalUtils::AdditionalMath::AABB2D> effectRange;
  std::unique_ptr<SpecParamManager> specParams;
  int32_t halfQiCnt = 0;
  bool isActive = false;
  bool weaponChanged = false;
  int32_t firstDead = 0;
  GradeType gradeType = GradeType::None;
  float gradeUpP = 0, gradeClearP = 0;
  bool isNormalAttack = false;
  std::deque<NextSkill> nextSkills;
  // Releases started (the release routine's runs), for statistics and tests.
  int32_t releaseCnt = 0;

  // Both coordinates of an aimed position that means none.
  static constexpr float kNoPos = 3.40282347e+38f;

  // ---- ISkill ----
  plat::Component* GetOwner() const override;
  bool IsRed() const override;
  bool IsOwnerAlive() const override;
  // Forwards to the unit's IncRound.
  void IncRound(bool accQi) override;
  // The next stage: its summon and its enbuffs.
  void IncMultiSkillRound() override;
  void PlaySkillBoxEnableSound() override;

  // ---- construction and resources ----
  // The resource row and the parameter entries of the definition.
  void SetResource(const std::string& skillName, const std::string& jobName);
  // Pre-made instances of the skill's effects in the object cache.
  void WarmupResource();
  // The collider object of that name from the object cache (a child of the unit unless its name
  // says "_world_"), or null.
  ISkillCollider* CreateSkillCollider(const std::string& name);

  // ---- activation ----
  void Reactive();
  void Inactive();
  void Recycle();
  void BattleBegin();
  void ClearSkillState();

  // ---- rage ----
  void InitQi(float initQi);
  void AddQi(float qi);
  void AccQiByRound();
  void AccQiByDmage(float dHp);
  void AccQiByEnemyDead();
  void AccHurt(float dhp) { hurt += dhp; }
  void LoseHeart() { rageVal = 0; }
  float RageVal() const { return rageVal; }
  bool IsFull() const { return rageVal >= sData->triggerVal; }
  float NowValue() const;

  // ---- readiness and release ----
  float ReadyRate();
  bool IsDistReady();
  bool IsInRange(const Soldier* enemy);
  bool IsReady();
  bool canNotSkill() const;
  void ToRelease();
  void ToReleaseFirst();
  int32_t TriggerType() const { return sData->triggerType; }
  float TriggerValue() const { return sData->triggerVal; }
  int32_t releaseType() const { return sData->releaseType; }
  bool IsPassive() const { return sData->releaseType == SkillData::RELEASE_TYPE_PASSIVE; }
  int32_t Grade() const { return sData->grade; }
  int32_t SkillId() const { return doSkillId; }
  const std::string& Name() const { return sData->name; }
  Soldier* Owner() const { return owner.get(); }
  plat::Vec2 TargetPos() const { return targetPos; }
  bool HasWeaponFrameTest() const { return weaponFrameTest != nullptr; }

  // ---- state tests ----
  bool IsRunning() const;
  bool CanAniRunning(const std::shared_ptr<plat::AnimationState>&) const { return IsRunning(); }
  bool SkillHalted() const;
  bool IsNotPreparing() const { return !(isPreparing && IsRunning()); }
  void FinishOne() { --runningCnt; }
  bool MayBeInterrupted() const { return mayBeInterrupted; }
  bool MayInterruptEnemyMainSkill();
  bool HasDamage() const { return sData->damFactor > 0; }
  bool HasPhyDam() const;
  bool HasMagDam() const;
  // The owner's current attack value times the damage factor.
  float Dam() const;
  bool IsFloatSkill() const { return specParams->Param().hitType == HitReactionType::FloatUp; }
  float toughMaxPercent() const { return specParams->Param().toughMaxPercent; }
  ToughIncType toughIncType() const { return specParams->Param().toughIncType; }
  int32_t SkillITriggerByBuff() const;
  void SkillITriggerByBuff(int32_t i);
  BuffTriggerParam* TriggerSituation() const { return specParams->TriggerParam(); }
  // Whether this is the unit's main skill.
  bool IsMainSkill() const;

  // ---- event handlers ----
  void OnSoldierCreate(const plat::Value& info);
  void OnTeamFirstDead(const plat::Value& msg);

  // The damage per second of the skill's cycle (all 0 without a damage factor).
  void ComputeDps(float& phyDps, float& magDps, float& dt) const;

  // err + " skillName: " + the name + " solider: " + the unit's object name, as an error.
  void LogError(const std::string& err) const;

  // ---- delivery (battle/SkillDelivery.cpp) ----
  // The amplification of the skill's damage against a target by the current stage's mask.
  float GetSkillDamFactor(const Soldier* target) const;
  // One hit on one target: debuffs, damage, rage, shake, hit effects and the hit reaction or the
  // skill death.
  void SkillHit(Soldier* target);
  // Calls the action after delayTime seconds of game time, holding the release open
  // (runningCnt) unless independent; dropped when the release ends first, unless
  // runAfterSkillOver. A delay of 0 calls it at once.
  void DelayAction(float delayTime, std::function<void()> action, bool runAfterSkillOver, bool independent);
  // The direct hit of a scope after delayTime: one target (1, 8), all enemies (2), the parameter
  // box (5, 6).
  void DirectHit(int32_t scopeType, Soldier* target, float delayTime, bool runAfterSkillOver);
  void DoHitAll();
  void DoHitByParamBox();
  void TestEnemiesInParamBox(plat::Vec2 pivot, plat::Vec2 forward);
  // Enbuff receivers by target type; action(sender, skill, entry offset, receiver).
  using EnbuffAction = std::function<void(Soldier* sender, Skill* skill, size_t ith, Soldier* target)>;
  void ForeachEnbuffTarget(const EnbuffAction& action, bool considerRound);
  static void EnbuffOn(Soldier* sender, Skill* skill, size_t ith, Soldier* target);
  static void EnbuffOnWithHitFx(Soldier* sender, Skill* skill, size_t ith, Soldier* target);
  void DoEnbuff();
  // Applies the hide and teleport entries that must end before the skill acts; whether any did.
  bool HasPreEnbuff(Soldier* target);
  bool WaitPreEnbuff() const;
  // Summons of the current stage.
  void DoSummon(plat::Vec2 startPos);
  void DoSummonAt(plat::Vec2 startPos, std::shared_ptr<WarriorData> wd, const SummonParam& param);
  void PlayHitFxOn(Soldier* target);
  void PlayBuffHitFxOn(Soldier* target);
  void PlayHitFxOnTargetPos(plat::Vec3 rootPos, float chestHeight, float headHeight, bool isBoss);
  void PlayTargetFx(plat::Vec2 pos);
  // One projectile from the right hand after flyStart seconds (none when the release has ended by
  // then), flying at flySpeed towards the aim; round is the owner's round at launch.
  plat::Routine DoSkillFly(plat::LiveRef<Soldier> target, plat::Vec2 aimPos, float flyStart, float flySpeed, int32_t round);
  // Summons that spawned (for statistics and tests).
  int32_t summonCnt = 0;

  // ---- aiming (once, at the start of a release) ----
  using SoldierList = std::vector<plat::LiveRef<Soldier>>;
  // The position a position-locked skill aims at, by lock type; {kNoPos, kNoPos} for none.
  plat::Vec2 AimPos(int32_t lockType);
  // The unit a unit-locked skill aims at by its own lock type (nowTarget: the attack state's
  // target, or null); null for none.
  Soldier* AimPerson(Soldier* nowTarget);
  // The unit of the list nearest to the skill's unit (ties: the later in the list), life not
  // tested; null for an empty list.
  Soldier* LockNearest(const SoldierList& activeEnemy) const;
  // The centre of the densest group of live enemies in range (two-means, at most maxIter passes).
  plat::Vec2 MaxOf2Mean(const SoldierList& enemy, int32_t maxIter);
  // The mean position of the larger of the ahead and behind groups of the enemies in range; (0, 0)
  // when both are empty.
  plat::Vec2 AvgMean(const SoldierList& enemy);
  // The unit of the list with the lowest life (or share of its starting life), ties to the earlier
  // one; only long-range units when longRangeOnly. Null for none.
  static Soldier* FindWeakest(const SoldierList& soldiers, bool longRangeOnly, bool useHpRate);

  // ---- the release (battle/SkillRelease.cpp) ----
  // The release under the routine id doSkillId; param: [target, attack clip id, hit window index],
  // each optional.
  plat::Routine DoSkill(int32_t routineId, Params param);
  // Holds the release open (runningCnt) for sec seconds of game time.
  plat::Routine CountBootTime(float sec);
  // The preparation sound with event 135 [unit, true], then [unit, false] once it has played out
  // or the routine is stopped; volume 0 in the review build.
  plat::Routine PlayPrepareSound();
  // The preparation effects under the body, the hand pivots and the chest. With a slow scale other
  // than 1 they run at normal speed and brightness (PlaySlowPrepareFX): at once when the game was
  // already slowed, else once the time scale has left 1; then the preparation sound.
  void PlayPrepareFx(float slowScale, bool isSlow);
  void PlaySlowPrepareFX(float slowScale);
  plat::Routine PlaySlowPrepareWhenTimeScaleIsReady(float slowScale);
  // A local effect whose particle systems run at 1 / timeScale and whose material reads
  // "_LocalIntensity" = 1 / the scene's intensity from its start; with controled it stops once the
  // skill no longer prepares; its systems are back at speed 1 when it finishes.
  void PlayFxWhileSlowTime(const std::string& fxName, plat::SceneObject* root, float timeScale, bool controled);
  void PlayShootFx();

 private:
  plat::Routine IncQiRoutine();
  // A new cooldown: the trigger value plus the jitter.
  void DrawCooldown();
  void ReadEnbuffParams();
  void ReadDebuffParams();
};

class Soldier::SkillManager {
 public:
  explicit SkillManager(Soldier* owner);
  ~SkillManager();

  std::shared_ptr<Skill> qiSkill;
  std::shared_ptr<Skill> hurtSkill;
  // Every skill built, in definition order, then the trigger copies.
  std::vector<std::shared_ptr<Skill>> allSkill;
  // The active skills of the current grade, in definition order.
  std::vector<std::shared_ptr<Skill>> activeSkill;
  // Damage dealt per skill slot, for the whole life of the unit's component.
  std::vector<int64_t> skillTotalDam = std::vector<int64_t>(3, 0);
  // Trigger skill index -> index in allSkill of the skill to release.
  std::map<int32_t, int32_t> triggerMap;
  int32_t nowGrade = -1;
  Soldier* owner = nullptr;
  int32_t poundCnt = 0;
  int32_t roundCnt = 0;
  int32_t roundId = -1;
  int32_t roundAcc = 0;
  int32_t poundAcc = 0;
  int32_t poundId = -1;
  int32_t mainId = -1;

  // Clear, then every skill of the list, the trigger copies, the grade and the main skill's rage.
  void Reload(const std::vector<std::shared_ptr<SkillData>>& skillDataList, int32_t mainSkillId, float initMainQi);
  void Clear();
  void SetGrade(int32_t grade);
  // The 0.05 s skill tick.
  void Update();
  void OnBattleBegin();
  bool HasSkill() const { return !allSkill.empty(); }
  Skill* MainSkill() const;
  int32_t Count() const { return static_cast<int32_t>(activeSkill.size()); }
  Skill* GetSkill(int32_t ith) const;
  bool MayBeInterrupted() const;
  bool IsSkillMsg(int32_t routineId) const;

  // Routine ids of the skill that replaces this attack (round) / the end of this combo (pound),
  // or -1.
  int32_t GetRoundSkillId();
  int32_t GetPoundSkillId();
  bool IsRoundReady(int32_t ith);
  bool IsPoundReady(int32_t ith);

  // Rage routing (nothing without the skill, or while the unit is immune to rage changes).
  void AddQi(float qi);
  void AccQiByRound();
  void AccQiByDamage(float dHp);
  void AccQiByEnemyDead();
  void AccHurt(float dHp);

  // Trigger skills.
  void ReleaseTriggerSkill(int32_t id);
  int32_t GetTriggerSkillIdAndPrepare(int32_t defId);
  // The first active on-dead skill as a child of the dead state / the first on-skill-end skill as
  // a child of routine nowSkillId.
  plat::RoutineRef ReleaseSkillOnDead();
  plat::RoutineRef ReleaseSkillOnSkillEnd(int32_t nowSkillId);

  // The slot of a skill among the first three, or -1.
  int32_t GetOriginSkillId(const Skill* sk) const;

  // Adds dHp to the damage total of the slot named by the last character of the skill's name (a
  // digit k): entry k, or a new last entry when k is past the end; nothing without a digit.
  void UpSkillDamage(const std::string& skillName, float dHp);
  const std::vector<int64_t>& GetSkillDamage() const { return skillTotalDam; }
  // A new life counts its damage from 0.
  void ClearDamage();

  // The damage per second with skills; php and mhp are not used.
  void AjustFCWithSkill(float php, float mhp, float& pDps, float& mDps) const;

  // The skill ticks of one engine, counted; with timed set (by a benchmark) also the wall-clock
  // seconds they took. The clock is read only then and never reaches a battle's course.
  struct TickStats {
    explicit TickStats(plat::Engine&) {}
    static constexpr int kTimedEvery = 8;
    bool timed = false;
    double seconds = 0;
    uint64_t ticks = 0;
    static TickStats& Current();
  };

 private:
  // The turn rule of the round and pound skills over the turn index id.
  int32_t NextTurnSkillId(int32_t& id, int32_t cnt, int32_t triggerType);
  // Skill number i of the definition list (or a copy), numbered as the manager numbers them.
  std::shared_ptr<Skill> Make(const SkillData& data, int32_t number, bool hint);
};
