// The skill object: set-up from the definition and the resource table, activation, rage,
// readiness, range tests and interruption rules.
#include "battle/SoldierSkill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleTime.h"
#include "battle/FightHUDInfoType.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/SkillEntries.h"
#include "battle/SkillScopeHint.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "core/DataUtils.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using Ids = SkillData::BuffIds;
using CampType = Soldier::CampType;

// Can be null, so callers test the result before using it.
LevelBehaviour* Director() { return LevelBehaviour::instance(); }

float GameTime() { return battle_time::Game(); }

constexpr float kAniFade = 0.15f;

// The cells of a resource row by column number; the empty text past its end.
struct Row {
  // A reference, so the row's cells must outlive this view; SetResource holds them in a local
  // while it reads.
  const IResTable::Texts& cells;
  const std::string& Text(size_t i) const {
    // Text returns a reference, so the empty result needs storage that outlasts the call.
    static const std::string kEmpty;
    return i < cells.size() ? cells[i] : kEmpty;
  }
  float Float(size_t i, float def) const { return LocalUtils::Utils::TryParse(Text(i), def); }
  int32_t Int(size_t i, int32_t def) const { return LocalUtils::Utils::TryParse(Text(i), def); }
  // A name that cannot be adjusted becomes empty text, which the constructor reads as having no
  // such animation.
  std::string Action(size_t i) const { return ResTableFullNameWrapper::AjustActionFullName(Text(i)).value_or(""); }
};

// The effect id that makes a unit immune to a hit reaction (0 for none).
int32_t ImmuneIdOf(Soldier::HitReactionType h) {
  using H = Soldier::HitReactionType;
  switch (h) {
    case H::Push:
    case H::CirclePush:
      return Ids::push;
    case H::Bounce:
      return Ids::bounce;
    case H::BreakHit:
      return Ids::breakHit;
    case H::FloatUp:
      return Ids::floatUp;
    default:
      return 0;
  }
}

// A float made an int32 by truncation, clamped to the int32 range (0 for NaN): the conversion of
// an out-of-range float is undefined.
int32_t TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

// ---- construction ----

Soldier::Skill::Skill(Soldier* o, std::shared_ptr<SkillData> data, int32_t ithSkill, bool showHint)
    : sData(data ? std::move(data) : std::make_shared<SkillData>()), owner(o) {
  // A missing definition was replaced by a default one in the initialiser list, so sData is not
  // null here and the methods read it without a test.
  mayBeInterrupted = true;
  const float roadWidth = Director() ? Director()->RoadWidth() : 0.0f;
  // The box gets its size once, here. IsInRange and IsDistReady move its pivot to the owner's
  // position and direction before each use.
  effectRange = std::make_unique<LocalUtils::AdditionalMath::AABB2D>(sData->effectDist * 2, roadWidth);
  isNormalAttack = sData->triggerType == SkillData::TRIGGER_ROUND && sData->triggerVal == 1;
  // Must exist before SetResource, which ends by writing the buff and debuff parameters into it.
  specParams = std::make_unique<SpecParamManager>(this);
  SetResource(sData->name, o ? o->job : std::string());
  doSkillId = ithSkill + RoutineId_Soldier::Skill;
  // The action names tested here were filled in by SetResource, so this has to follow it. Skill 2
  // gets animation 22 and prepare animation 32, and -1 means no animation to bind. An index below
  // 10 keeps the two number ranges apart.
  aniId = actionFullName.empty() ? -1 : ithSkill + 20;
  prepareAniId = prepareActionFullName.empty() ? -1 : ithSkill + 30;
  if (sData->IsParamBox() && sData->paramBoxData) directBox = sData->paramBoxData->CreateRangeBox();
  if (showHint) prepareHint = ScopeHint::Create(this);
  // A skill that names no weapon for either hand starts out as already changed.
  weaponChanged = sData->leftWeaponName.empty() && sData->rightWeaponName.empty();
}

Soldier::Skill::~Skill() = default;

// Reads the presentation data by fixed column number, so a column moved in the table must be moved
// here too. The entries taken from the definition itself are read afterwards, whether or not a row
// was found.
void Soldier::Skill::SetResource(const std::string& skillName, const std::string& jobName) {
  const std::string key = ResTableFullNameWrapper::GetSkillFullName(jobName, skillName);
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(ResTableContainer::skill_res);
  std::optional<IResTable::Texts> cells = table ? table->GetRowAll(key) : std::nullopt;
  if (cells) {
    const Row r{*cells};
    prepareActionFullName = r.Action(0);
    prepareFxFullName = r.Text(2);
    prepareLeftHandFxFullName = r.Text(3);
    prepareRightHandFxFullName = r.Text(4);
    prepareChestFxFullName = r.Text(5);
    prepareSoundFullName = r.Text(6);
    prepareSoundDelaySec = r.Float(7, 0);
    actionFullName = r.Action(8);
    shootFxFullName = r.Text(9);
    shootLeftHandFxFullName = r.Text(10);
    shootRightHandFxFullName = r.Text(11);
    shootChestFxFullName = r.Text(12);
    shootSoundFullName = r.Text(13);
    shootSoundDelaySec = r.Float(14, 0);
    flyFxFullName = r.Text(15);
    targetFxFullName = r.Text(18);
    targetSoundFullName = r.Text(19);
    targetSoundDelaySec = r.Float(20, 0);
    hitFxFullName = r.Text(21);
    hitChestFxFullName = r.Text(22);
    hitHeadFxFullName = r.Text(23);
    hitSoundFullName = r.Text(24);
    hitSoundDelaySec = r.Float(25, 0);
    dieType = static_cast<DieType>(r.Int(26, 0));
    hitShakeTime = r.Float(28, 0);
    // The strength cell is read just for a positive shake time; otherwise the strength keeps its
    // earlier value.
    if (hitShakeTime > 0) hitShakeStrength = r.Float(29, 0);
    if (sData->scopeType == SkillData::SCOPE_STATIC_COLLIDER_BOX) {
      colliderFullName = r.Text(30);
      CreateSkillCollider(colliderFullName);
    }
    buffHitFxFullName = r.Text(31);
    buffHitChestFxFullName = r.Text(32);
    buffHitHeadFxFullName = r.Text(33);
    pushDieDist = r.Float(34, 3);
    pushDieTime = r.Float(35, 0.3f);
    shootHaloFxFullName = r.Text(36);
    // The names start at cell 37. Cell 41 already belongs to the next effect, so the array can
    // hold at most four names without running into it.
    for (size_t k = 0; k < shootAtkFxFullName.size(); ++k) shootAtkFxFullName[k] = r.Text(37 + k);
    hitFxWorldFullName = r.Text(41);
    flySpeedY = r.Float(42, 0);
    flyLifeSec = r.Float(43, 2.5f);
    // The random spread has to be read before DrawCooldown, which uses it for the first cooldown.
    if (sData->triggerType == SkillData::TRIGGER_TIME) {
      cooldownRandSec = r.Float(44, 0);
      DrawCooldown();
    }
    // Comes after the effect names are read, because names still empty would not be warmed up.
    WarmupResource();
  } else {
    // No row: no effects, no action, no collider, projectiles end at once, no first cooldown.
    pushDieDist = 3;
    pushDieTime = 0.3f;
  }
  bootTime = sData->bootTime;
  ReadEnbuffParams();
  ReadDebuffParams();
}

// Turns enbuff entries into settings. Most go to specParams under the entry's stage, the grade
// entries go to the skill itself, and the summon factor and revive delay are written to the owner,
// where a later skill with the same entry overwrites them.
void Soldier::Skill::ReadEnbuffParams() {
  for (const SkillEntry& e : SkillEntries::Enbuffs(*sData)) {
    const SkillParamValues v = SkillEntries::ParamValues(e);
    const int32_t stage = e.stage;
    switch (e.id) {
      case Ids::summon:
        specParams->SetSummonParam(v.p, v.q, stage);
        break;
      case Ids::saf:
        if (Soldier* o = owner.get()) o->summonFactor = v.p;
        break;
      case Ids::toughP:
        specParams->SetToughParam(v.p, stage);
        break;
      case Ids::gradeUp:
        if (!IsPassive()) {
          gradeType = GradeType::Up;
          // A value of 0 stands for a factor of 1, here and for the clearing grade below. Both
          // kinds write gradeType, so the last such entry in the list decides it.
          gradeUpP = v.p == 0 ? 1.0f : v.p;
        }
        break;
      case Ids::gradeClear:
        if (!IsPassive()) {
          gradeType = GradeType::Clear;
          gradeClearP = v.p == 0 ? 1.0f : v.p;
        }
        break;
      case Ids::toughA:
        specParams->SetToughAdditionalParam(static_cast<ToughIncType>(TruncToInt(v.p)), stage);
        break;
      case Ids::reviveOnDead:
        if (Soldier* o = owner.get()) o->autoReviveSec = v.p;
        break;
      case Ids::triggerParam:
        specParams->SetBuffTriggerParam(v.maskP, v.maskQ);
        break;
      default:
        break;
    }
  }
}

void Soldier::Skill::ReadDebuffParams() {
  using H = HitReactionType;
  for (const SkillEntry& e : SkillEntries::Debuffs(*sData)) {
    const SkillParamValues v = SkillEntries::ParamValues(e);
    const int32_t stage = e.stage;
    switch (e.id) {
      case Ids::push:
        // This entry gives the reaction value and time but no reaction type. The type and distance
        // of a push come from the separate pushParam entry, while bounce and breakHit set type and
        // value together.
        specParams->SetHitReactionP(v.p, stage);
        specParams->SetPushTime(v.q, stage);
        break;
      case Ids::pushParam:
        specParams->SetPushDist(v.p, stage);
        // The duration field serves as a switch here, not as a time: any value but 0 selects the
        // circular push.
        specParams->SetHitType(e.duration != 0 ? H::CirclePush : H::Push, stage);
        break;
      case Ids::bounce:
        specParams->SetHitType(H::Bounce, stage);
        specParams->SetHitReactionP(v.p, stage);
        break;
      case Ids::breakHit:
        specParams->SetHitType(H::BreakHit, stage);
        specParams->SetHitReactionP(v.p, stage);
        break;
      case Ids::skillDamAmp:
        specParams->SetDamAmpFactor(v.p, stage);
        specParams->SetDamAmpMask(v.maskQ, stage);
        break;
      case Ids::skillDamAmpParam:
        specParams->SetDamAmpParam1(v.p, stage);
        specParams->SetDamAmpParam2(v.q, stage);
        break;
      case Ids::summon:
        specParams->SetSummonParam(v.p, v.q, stage);
        break;
      case Ids::floatUp:
        specParams->SetFloatUpParam(v.p, v.q, stage);
        break;
      case Ids::floatUpParam:
        specParams->SetFloatUpAdditionalParam(v.p, v.q, stage);
        break;
      default:
        break;
    }
    // The two flags steer later behaviour: canInterruptEnemy lets MayInterruptEnemyMainSkill look
    // for targets, and hasDebuffHalo makes Reactive listen for newly created soldiers. An entry
    // that breaks skills does not raise the second flag.
    if (Ids::WillBreakSkill(e.id))
      canInterruptEnemy = true;
    else if (Ids::IsAbilityDebuff(e.id) && sData->triggerType == SkillData::TRIGGER_BEGIN)
      hasDebuffHalo = true;
  }
}

// Picks a new cooldown around the trigger value. With a trigger value of 10 and a spread of 2 the
// result lies between 8 and 12 seconds; a spread of 0 gives exactly 10.
void Soldier::Skill::DrawCooldown() {
  cooldownSec = sData->triggerVal + plat::Random::Range(-cooldownRandSec, cooldownRandSec);
}

// Asks the cache to prepare instances ahead of use. Cast effects need one each, while hit effects
// may appear on many units at once and are counted per side. Without a cache nothing is prepared.
void Soldier::Skill::WarmupResource() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  auto warm = [cache](const std::string& name, int count) {
    if (!name.empty() && count > 0) cache->WarmupInstances(name, count);
  };
  for (const std::string* n : {&prepareFxFullName, &prepareLeftHandFxFullName, &prepareRightHandFxFullName,
                               &prepareChestFxFullName, &shootFxFullName, &shootHaloFxFullName,
                               &shootLeftHandFxFullName, &shootRightHandFxFullName, &shootChestFxFullName,
                               &flyFxFullName, &targetFxFullName})
    warm(*n, 1);
  for (const std::string& n : shootAtkFxFullName) warm(n, 1);
  // These counts stay at 5 when hit effects are off or when the level or owner is missing;
  // otherwise the level estimates both sides. Hit effects use the enemy count, buff effects the
  // friendly one.
  int32_t enemies = 5, friends = 5;
  if (QualityManager::HitFx()) {
    if (LevelBehaviour* d = Director(); d && owner) {
      const CampType camp = owner->camp;
      enemies = d->EstimateCnt(camp == CampType::Red ? CampType::Black : CampType::Red);
      friends = d->EstimateCnt(camp);
    }
  }
  for (const std::string* n : {&hitFxFullName, &hitChestFxFullName, &hitHeadFxFullName, &hitFxWorldFullName})
    warm(*n, enemies);
  for (const std::string* n : {&buffHitFxFullName, &buffHitChestFxFullName, &buffHitHeadFxFullName}) warm(*n, friends);
}

ISkillCollider* Soldier::Skill::CreateSkillCollider(const std::string& name) {
  ObjectCache* cache = ObjectCache::instance();
  if (name.empty() || !cache) return nullptr;
  plat::SceneObject* obj = cache->CreateObject(name, true, nullptr);
  ISkillCollider* c = obj ? obj->GetComponent<ISkillCollider>() : nullptr;
  if (!c) {
    if (obj) LogError("no skill collider on " + name);
    return nullptr;
  }
  // The collider learns its skill when the skill is activated (the skill is not shared yet).
  skillCollider = c;
  // The name decides the attachment: a collider with "_world_" in its name is left unattached, any
  // other is tied to the owner's scene object.
  isSCGlobal = name.find("_world_") != std::string::npos;
  if (!isSCGlobal)
    if (Soldier* o = owner.get()) LocalUtils::Utils::MakeRelation(obj, o->sceneObject(), false);
  return c;
}

// ---- ISkill ----

plat::Component* Soldier::Skill::GetOwner() const { return owner.get(); }

bool Soldier::Skill::IsRed() const {
  const Soldier* o = owner.get();
  return o && o->camp == CampType::Red;
}

bool Soldier::Skill::IsOwnerAlive() const { return Soldier::Alive(owner.get()); }

void Soldier::Skill::IncRound(bool accQi) {
  if (Soldier* o = owner.get()) o->IncRound(accQi);
}

void Soldier::Skill::PlaySkillBoxEnableSound() {
  if (Soldier* o = owner.get()) o->PlaySound(o->actChannel.get(), targetSoundFullName, targetSoundDelaySec, 1, false);
}

// ---- activation ----

void Soldier::Skill::Reactive() {
  // Repeated activation does nothing, so handlers and the routine are not registered twice.
  // Without an owner the skill stays inactive and can be activated later.
  if (isActive) return;
  Soldier* o = owner.get();
  if (!o) return;
  isActive = true;
  // Works only once a shared pointer owns the skill, which is why this set-up is not done in the
  // constructor.
  std::shared_ptr<Skill> self = shared_from_this();
  if (auto* bus = MsgCenter::instance()) {
    if (hasDebuffHalo) bus->Subscribe(MsgDef::Notify_SoldierCreate, MsgAction(self, &Skill::OnSoldierCreate));
    if (sData->triggerType == SkillData::TRIGGER_TEAM_FIRST_DEAD)
      bus->Subscribe(MsgDef::Notify_TeamFirstDead, MsgAction(self, &Skill::OnTeamFirstDead));
  }
  // A collider that already has a skill keeps it, so activating again after Inactive does not set
  // it anew.
  if (ISkillCollider* c = skillCollider.get(); c && !c->skill()) c->SetSkill(self);
  // The binding is stored on the unit and must not keep the skill alive. If the skill is gone when
  // the routine starts, an empty routine is returned.
  std::weak_ptr<Skill> weak = self;
  o->Bind(
      doSkillId,
      [weak](int32_t routineId, Params param) -> plat::Routine {
        std::shared_ptr<Skill> s = weak.lock();
        if (!s) return plat::Routine();
        return s->DoSkill(routineId, std::move(param));
      },
      true);
  if (aniId > 0) o->BindAni(aniId, actionFullName, kAniFade);
  if (prepareAniId > 0) o->BindAni(prepareAniId, prepareActionFullName, kAniFade);
}

void Soldier::Skill::Inactive() {
  if (!isActive) return;
  isActive = false;
  // State is cleared while the owner and collider are still at hand, so a running cast is ended
  // before its handlers and routine are removed.
  ClearSkillState();
  if (auto* bus = MsgCenter::instance()) {
    std::shared_ptr<Skill> self = shared_from_this();
    // The handlers are built again from the same object and method as in Reactive. Both are
    // removed without checking which were subscribed, so a change to the methods there has to be
    // repeated here.
    bus->Unsubscribe(MsgDef::Notify_SoldierCreate, MsgAction(self, &Skill::OnSoldierCreate));
    bus->Unsubscribe(MsgDef::Notify_TeamFirstDead, MsgAction(self, &Skill::OnTeamFirstDead));
  }
  if (Soldier* o = owner.get()) o->UnBind(doSkillId);
}

void Soldier::Skill::Recycle() {
  // Goes first because clearing the state may still halt the collider, which is freed below. For a
  // skill already inactive it does nothing and the rest is still released.
  Inactive();
  if (prepareHint) prepareHint->Recycle();
  prepareHint.reset();
  if (ISkillCollider* c = skillCollider.get()) LocalUtils::Utils::Free(c->sceneObject());
  skillCollider.reset();
}

void Soldier::Skill::BattleBegin() {
  // Timed skills count their first cooldown from the start of the battle, not from when the skill
  // was built.
  lastReleaseTime = GameTime();
  if (ISkillCollider* c = skillCollider.get()) c->sceneObject()->SetActive(false);
  if (sData->incQiValEverySec > 0)
    if (Soldier* o = owner.get()) o->StartCoroutine(IncQiRoutine());
}

plat::Routine Soldier::Skill::IncQiRoutine() {
  // Runs on the unit and stops with its routines; it keeps the skill object alive meanwhile.
  const std::shared_ptr<Skill> self = shared_from_this();
  // With a start delay of 3 and a count of 4, rage is added 3, 4, 5 and 6 seconds after the
  // routine starts. A delay of 0 or less gives the first portion at once.
  if (sData->incQiStartSec > 0) co_yield plat::WaitSeconds(sData->incQiStartSec);
  for (int32_t i = 0; i < sData->incQiTotalCnt; ++i) {
    // Checked before each portion, so a unit that has died ends the routine and gains no more
    // rage.
    if (!Soldier::Alive(owner.get())) co_return;
    AddQi(sData->incQiValEverySec);
    co_yield plat::WaitSeconds(1);
  }
}

bool Soldier::Skill::IsMainSkill() const {
  const Soldier* o = owner.get();
  return o && o->skills && o->skills->MainSkill() == this;
}

// Returns skill and owner to the idle state. It copes with a missing owner, in which case just the
// skill's own fields and the collider are reset.
void Soldier::Skill::ClearSkillState() {
  Soldier* o = owner.get();
  if (o && IsMainSkill()) {
    LevelBehaviour* d = Director();
    if (d) d->RemoveMainSkilling(o);
    // The interruption is announced for main skills alone. The flag is read here but not cleared.
    if (beInterrupted) {
      // Without a level the text direction is taken from the camp: the red side counts as going
      // from left to right.
      if (GlobalDelegate::showFightHUDText)
        GlobalDelegate::showFightHUDText(o, d ? d->FromLeftToRight(o->camp) : o->camp == CampType::Red,
                                         FightHUDInfoType::Interupted, 0);
      if (o->dubManager) o->dubManager->StopDub();
    }
  }
  if (o)
    if (plat::LegacyAnimation* anim = o->animation()) anim->cullingType = originCullingType;
  // An independent collider is left to run on after the cast; any other is halted together with
  // the skill.
  if (ISkillCollider* c = skillCollider.get(); c && !c->IsIndependent()) c->Halt();
  routining = false;
  rageVal = 0;
  runningCnt = 0;
  mayBeInterrupted = true;
  if (o) {
    o->isSkilling = false;
    o->RenderNormalQueue();
    o->EnableWeaponCollision(false);
  }
}

// ---- rage ----

void Soldier::Skill::InitQi(float initQi) { rageVal = std::min(initQi, sData->triggerVal); }

// Rage is capped at the trigger value: 95 plus 10 with a trigger value of 100 gives 100.
void Soldier::Skill::AddQi(float qi) {
  if (IsFull()) return;
  rageVal = std::min(rageVal + qi, sData->triggerVal);
}

// The gain grows with the attack interval, so slow attackers get more per round: a round factor of
// 10 and 1.5 seconds per attack give 15.
void Soldier::Skill::AccQiByRound() {
  const Soldier* o = owner.get();
  if (IsFull() || !o || !o->fightData) return;
  rageVal = std::min(rageVal + o->fightData->qiRoundFactor * o->secPerAtk, sData->triggerVal);
}

void Soldier::Skill::AccQiByDmage(float dHp) {
  const Soldier* o = owner.get();
  if (IsFull() || !o || !o->fightData || !o->oriFightData) return;
  // Rage per percent of the starting total life lost; a start without life gives none.
  const auto total = static_cast<float>(o->oriFightData->totalLife);
  if (total <= 0) return;
  // With a damage factor of 2, losing 50 of 1000 starting life is 5 percent and adds 10 rage.
  rageVal = std::min(rageVal + o->fightData->qiDamFactor * 100 * dHp / total, sData->triggerVal);
}

void Soldier::Skill::AccQiByEnemyDead() {
  const Soldier* o = owner.get();
  if (IsFull() || !o || !o->fightData) return;
  rageVal = std::min(rageVal + o->fightData->qiKillFactor, sData->triggerVal);
}

float Soldier::Skill::NowValue() const {
  switch (sData->triggerType) {
    case SkillData::TRIGGER_QI:
      return rageVal;
    case SkillData::TRIGGER_ROUND:
      return owner ? static_cast<float>(owner->round) : 0.0f;
    case SkillData::TRIGGER_TIME:
      return GameTime();
    default:
      return 0;
  }
}

// ---- readiness ----

bool Soldier::Skill::canNotSkill() const {
  const Soldier* o = owner.get();
  if (!o) return true;
  if (o->IsStunned()) return true;
  // A stun, tested above, blocks all skills, but silence does not block the normal attack, which
  // is the skill triggered each single round.
  if (isNormalAttack) return false;
  return o->IsSilenced();
}

// Gives readiness from 0 to 1, but it is not a plain query. Depending on the trigger it marks a
// one-time trigger as used, resets the collected hurt or draws a new cooldown, so calling it for
// display or logging would change the battle.
float Soldier::Skill::ReadyRate() {
  if (runningCnt >= 1) return 0;
  const Soldier* o = owner.get();
  const float tv = sData->triggerVal;
  float r = 0;
  switch (sData->triggerType) {
    case SkillData::TRIGGER_QI:
      // A trigger value of 0 or less: ready once the rage reaches it (no division by it).
      if (tv <= 0)
        r = rageVal >= tv ? 1.0f : 0.0f;
      else
        r = rageVal / tv;
      break;
    case SkillData::TRIGGER_TIME:
      r = (GameTime() - lastReleaseTime) / cooldownSec;
      // The new cooldown is drawn after r was computed, so this call still reports ready.
      if (r > 1) DrawCooldown();
      break;
    case SkillData::TRIGGER_BEGIN:
      if (beginTriggered) return 0;
      beginTriggered = true;
      return 1;
    case SkillData::TRIGGER_HP_LOW_THAN:
      // The trigger value is a percentage of starting life. With 30, a start of 1000 and 250 left,
      // the rate is 30 * 1000 * 0.01 / 250 = 1.2, which is ready; with 600 left it is 0.5. Once
      // ready, the trigger is marked and gives 0 from then on.
      if (hpLowThanTriggered || !o || !o->fightData || !o->oriFightData) return 0;
      // Life 0 gives an infinity, which counts as ready.
      r = tv * static_cast<float>(o->oriFightData->life) * 0.01f / static_cast<float>(o->fightData->life);
      if (r >= 1) hpLowThanTriggered = true;
      break;
    case SkillData::TRIGGER_ENTER_BATTLEFIELD:
      return o && o->peaceTime > tv && !o->IsObj() ? 1.0f : 0.0f;
    case SkillData::TRIGGER_HURT: {
      // A maximum life or trigger value of 0 or less counts nothing (no division by it).
      const double life = o && o->oriFightData ? static_cast<double>(o->oriFightData->OriLife()) : 0.0;
      int32_t k = 0;
      // Counts how many whole portions of life have been lost. With life 1000, a trigger value of
      // 0.2 and 450 hurt, the quotient is 2.25, so k is 2.
      if (life > 0 && tv > 0) k = std::max(0, TruncToInt(static_cast<double>(hurt) / life / static_cast<double>(tv)));
      // A ready result takes the collected hurt back to 0 and hands the number of portions on in
      // gradeUp. Below one portion the hurt keeps adding up.
      if (k >= 1) {
        hurt = 0;
        gradeUp = k;
      }
      r = static_cast<float>(k);
      break;
    }
    case SkillData::TRIGGER_TEAM_FIRST_DEAD:
      // firstDead is 0 while waiting, 1 once OnTeamFirstDead has seen the event, and -1 after it
      // was used here. The handler accepts 0 alone, so the trigger fires once.
      if (firstDead == 1) {
        firstDead = -1;
        return 1;
      }
      return 0;
    case SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN: {
      if (teamLowerThanTriggered || !o) return 0;
      LevelBehaviour* d = Director();
      if (!d) return 0;
      double lives = 0, totals = 0;
      for (const plat::LiveRef<Soldier>& ref : d->GetUs(o->camp)) {
        const Soldier* s = ref.get();
        // Doors and units without fight data count neither as remaining nor as starting life.
        if (!s || s->IsDoor() || !s->fightData || !s->oriFightData) continue;
        lives += static_cast<double>(s->fightData->life);
        totals += static_cast<double>(s->oriFightData->totalLife);
      }
      // A side without starting life is never ready (no division by it).
      if (totals <= 0) return 0;
      // With a trigger value of 0.5 and 400 of 1000 life left the rate is 0.5 / 0.4 = 1.25, so the
      // skill is ready; with 800 left it is 0.625.
      r = tv / static_cast<float>(lives / totals);
      if (r >= 1) teamLowerThanTriggered = true;
      break;
    }
    default:
      return 0;
  }
  // NaN (0 / 0) counts as not ready.
  if (!(r >= 0)) return 0;
  // The cap matters to IsReady, which compares with exactly 1.
  return std::min(r, 1.0f);
}

// A distance of 0 or less means unlimited range and is answered before the enemy is looked at, so
// even a null enemy is in range then. Otherwise the enemy's body circle has to touch the box, not
// its centre.
bool Soldier::Skill::IsInRange(const Soldier* enemy) {
  if (sData->effectDist <= 0) return true;
  const Soldier* o = owner.get();
  if (!o || !enemy) return false;
  effectRange->SetPivot(o->pos, o->ForwardDir());
  return effectRange->IsCircleInterBox(enemy->pos, enemy->bodyRadius);
}

bool Soldier::Skill::IsDistReady() {
  // Skills not aimed at enemies, or without a distance limit, need nobody nearby. For the others a
  // single enemy touching the box is enough.
  if (!sData->TargetEnemy() || sData->effectDist <= 0) return true;
  const Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!o || !d) return false;
  effectRange->SetPivot(o->pos, o->ForwardDir());
  // The enemies of GetEnemies (the other camp's list without therions; in scripted level 5 only
  // active objects), walked in place rather than copied at every test.
  const bool activeOnly = d->SpecId() == 5;
  for (const plat::LiveRef<Soldier>& ref : d->GetUs(o->camp == CampType::Red ? CampType::Black : CampType::Red)) {
    const Soldier* e = ref.get();
    if (!e || e->IsTherion() || (activeOnly && !e->sceneObject()->activeInHierarchy())) continue;
    if (effectRange->IsCircleInterBox(e->pos, e->bodyRadius)) return true;
  }
  return false;
}

bool Soldier::Skill::IsReady() {
  // The order matters: ReadyRate can use up a one-time trigger, so it is asked after the blocking
  // tests. A stunned unit or a skill in its routine thus keeps its trigger for later.
  if (canNotSkill() || routining || ReadyRate() != 1) return false;
  return IsDistReady();
}

void Soldier::Skill::ToRelease() {
  Soldier* o = owner.get();
  // A cast already running is not queued again. ToReleaseFirst makes no such test and posts
  // through PostFirst.
  if (!o || o->GetState(doSkillId) == CoroutineBehaviour::State::Running) return;
  o->Post(doSkillId, Params{});
}

void Soldier::Skill::ToReleaseFirst() {
  if (Soldier* o = owner.get()) o->PostFirst(doSkillId, Params{});
}

// ---- state tests ----

bool Soldier::Skill::IsRunning() const { return Soldier::Alive(owner.get()) && runningCnt > 0; }

// A dead or missing owner counts as halted as well, not just an interruption.
bool Soldier::Skill::SkillHalted() const { return beInterrupted || !Soldier::Alive(owner.get()); }

// Not the opposite of HasMagDam: a skill without damage, or an owner without starting data, gives
// false for both.
bool Soldier::Skill::HasPhyDam() const {
  const Soldier* o = owner.get();
  return HasDamage() && o && o->oriFightData && o->oriFightData->IsPhyAtk();
}

bool Soldier::Skill::HasMagDam() const {
  const Soldier* o = owner.get();
  return HasDamage() && o && o->oriFightData && !o->oriFightData->IsPhyAtk();
}

// Uses the current attack, so changes during battle count, whereas ComputeDps works from the
// starting values. An attack of 200 and a factor of 1.5 give 300.
float Soldier::Skill::Dam() const {
  const Soldier* o = owner.get();
  const float atk = o && o->fightData ? o->fightData->atk() : 0;
  return atk * sData->damFactor;
}

// The result is -1 when the skill has no buff trigger parameter; the setter below then drops its
// value.
int32_t Soldier::Skill::SkillITriggerByBuff() const {
  const BuffTriggerParam* t = specParams->TriggerParam();
  return t ? t->triggerSkillId : -1;
}

void Soldier::Skill::SkillITriggerByBuff(int32_t i) {
  if (BuffTriggerParam* t = specParams->TriggerParam()) t->triggerSkillId = i;
}

// Looks for one enemy whose main skill is running, within range, and not immune to what this skill
// does. As a side effect it removes dead units from the level's list of casting enemies.
bool Soldier::Skill::MayInterruptEnemyMainSkill() {
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!o || !d || !d->CheatPrepare(o->camp) || !canInterruptEnemy) return false;
  LevelBehaviour::SoldierList* casting = d->GetMainSkilling(o->camp == CampType::Red ? CampType::Black : CampType::Red);
  if (!casting) return false;
  const int32_t h = static_cast<int32_t>(specParams->Param().hitType);
  // The debuffs lie in one flat list, each entry starting with its id. The step leads from id to
  // id: with entries of four values the ids would be at 0, 4 and 8.
  const size_t step = SkillEntries::EntrySize(*sData, SkillEntryList::Debuffs);
  // Walks backwards so that erasing an element shifts just those already visited and no enemy is
  // skipped.
  for (size_t k = casting->size(); k-- > 0;) {
    Soldier* e = (*casting)[k].get();
    if (!Soldier::Alive(e)) {
      casting->erase(casting->begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    Skill* main = e->skills ? e->skills->MainSkill() : nullptr;
    if (!IsInRange(e) || !main || !main->IsRunning()) continue;
    const Soldier::Buffs* b = e->buff.get();
    // Reaction numbers outside 1 to 5 have no immunity to ask for, so this test is passed over for
    // them.
    if (h >= 1 && h <= 5 && b && b->immune().Immune(ImmuneIdOf(static_cast<HitReactionType>(h)))) continue;
    bool immune = false;
    // Immunity to a single debuff of the skill is enough to rule this enemy out. An enemy without
    // a buff object counts as not immune.
    for (size_t i = 0; i < sData->debuffs.size() && !immune; i += step) immune = b && b->immune().Immune(sData->debuffs[i]);
    if (!immune) return true;
  }
  return false;
}

// ---- event handlers ----

void Soldier::Skill::OnSoldierCreate(const plat::Value& info) {
  Soldier* o = owner.get();
  // The message may carry the soldier itself or its scene object, so the second form is tried when
  // the first fails.
  Soldier* created = info.AsEngine<Soldier>();
  if (!created)
    if (plat::SceneObject* go = info.AsEngine<plat::SceneObject>()) created = go->GetComponent<Soldier>();
  // The halo affects the other camp, so units of the owner's own side are passed over, as are
  // units without a buff object.
  if (!o || !created || created->camp == o->camp || !created->buff) return;
  for (const SkillEntry& e : SkillEntries::Debuffs(*sData)) {
    // Only ability debuffs with a negative duration, which marks them as lasting, are passed on to
    // the newcomer.
    if (!Ids::IsAbilityDebuff(e.id) || e.duration >= 0) continue;
    // The pool takes the entry's value and its negative (lasting) duration as they are.
    created->buff->Enable(e.id, o, this, static_cast<float>(e.value), static_cast<float>(e.duration));
  }
}

void Soldier::Skill::OnTeamFirstDead(const plat::Value& msg) {
  const Soldier* o = owner.get();
  // A message without a number reads as -1 and is compared with the camp like any other value.
  // Later deaths change nothing, because firstDead has left 0 by then.
  if (o && msg.ToInt64(-1) == static_cast<int64_t>(o->camp) && firstDead == 0) firstDead = 1;
}

// Estimates damage per second from the starting attack and an assumed time between casts, returned
// in dt. With a round trigger of 3, 2 seconds per attack, attack 100 and factor 1.5, dt is 6 and
// the result 25. It goes to one of the two outputs and the other stays 0.
void Soldier::Skill::ComputeDps(float& phyDps, float& magDps, float& dt) const {
  phyDps = magDps = dt = 0;
  if (sData->damFactor <= 0) return;
  const Soldier* o = owner.get();
  const float secPerAtk = o ? o->secPerAtk : 0;
  switch (sData->triggerType) {
    case SkillData::TRIGGER_QI:
      // Rage skills have no fixed interval, so a flat 10 seconds is assumed; triggers not listed
      // use 60.
      dt = 10;
      break;
    case SkillData::TRIGGER_ROUND:
      dt = sData->triggerVal * secPerAtk;
      break;
    case SkillData::TRIGGER_POUND:
      dt = sData->triggerVal * static_cast<float>(o ? o->totalAtkCnt : 0) * secPerAtk;
      break;
    case SkillData::TRIGGER_TIME:
      dt = sData->triggerVal;
      break;
    default:
      dt = 60;
      break;
  }
  const float a = o && o->oriFightData ? o->oriFightData->atk() : 0;
  const float dps = a * sData->damFactor / dt;
  if (o && o->oriFightData && o->oriFightData->IsPhyAtk())
    phyDps = dps;
  else
    magDps = dps;
}

void Soldier::Skill::LogError(const std::string& err) const {
  const Soldier* o = owner.get();
  plat::EngineLog::Error(err + " skillName: " + Name() + " solider: " + (o ? o->sceneObject()->name() : std::string()));
}
