/*
 * Turns a model and a WarriorData record into a fighting unit, and later resets that unit so its
 * object can be pooled and used again. Create builds the model, Attach adds the component, and
 * BindData fills the numbers, then clips, colliders, bones, weapons, skills and audio, each step
 * reading what earlier ones stored. ClearState undoes the state of one life, and Revive starts the
 * next with new fight data and a new id, without binding bones or weapons again. SetUp must have
 * run before BindData, which uses the skill manager without a null test. The remaining methods
 * answer questions from buffs, skills and fight data, or forward main skill requests to the skill
 * manager.
 */
#include "battle/Soldier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "battle/HitListener.h"
#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "battle/SoldierSkill.h"
#include "battle/SoldierSteer.h"
#include "core/AABB2D.h"
#include "core/BattleDelegate.h"
#include "core/Circle2D.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Renderer.h"
#include "platform/physics/CharacterController.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using RTC = ResTableContainer;
using LocalUtils::AdditionalMath::AABB2D;
using LocalUtils::AdditionalMath::Circle2D;
using LevelMode = LevelBehaviour::Mode;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }
// Without a director the mode is None, so the mode tests below need no null check of their own.
LevelMode DirectorMode() { return Director() ? Director()->mode : LevelMode::None; }

// A missing table gives nullopt just as a failed lookup does, so callers handle both with one
// value_or or one test.
std::optional<std::string> Cell(const char* table, const std::string& key, const std::string& column) {
  auto t = RTC::GetTable(table);
  return t ? t->Get(key, column) : std::nullopt;
}

std::string JobColumn(const char* format, int32_t i) { return StringFormatArgs(format, i); }

// An empty cell counts as no attack; BindData relies on this to find how many attacks the job has.
bool HasJobCell(const std::string& job, int32_t i) {
  std::optional<std::string> c = Cell(RTC::job, job, JobColumn(RTC::job_atkiStartF, i));
  return c && !c->empty();
}

bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Null covers a missing object, a missing renderer and a missing material alike, so callers test
// only the result.
plat::Material* MaterialOf(plat::SceneObject* o) {
  plat::Renderer* r = o ? o->GetComponent<plat::Renderer>() : nullptr;
  return r ? r->material().get() : nullptr;
}

// The default clip ids by the column order of a job's state table; the last one is attack 4.
constexpr int32_t kAttackClips[] = {0, 1, 2, 16};
// The position in this list is the clip id that BindAnis binds, so reordering the entries would
// change which clip an id plays.
constexpr const char* kJob60Clips[] = {"_hit1", "_hit3", "_die1", "_hit1_a", "_hit2_a", "_hit3_a"};
constexpr float kAniFade = 0.1f;

}  // namespace

Soldier::Soldier() = default;
Soldier::~Soldier() = default;

// ---- creation and life cycle ----

Soldier* Soldier::Create(const WarriorData& data, CampType camp) {
  // No model means no unit: the null result is logged and returned, so callers of Create must
  // expect null.
  plat::SceneObject* model = BattleDelegate::createModel3D(data.warriorName, static_cast<int32_t>(camp), false);
  if (!model) {
    plat::EngineLog::Error("no model for the unit " + data.warriorName);
    return nullptr;
  }
  // The shadow is made before the component exists, so its pointer is stored afterwards; it stays
  // null when the quality setting has actor shadows off.
  PlaneShadow* shadow = QualityManager::ActorShadow() ? PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT) : nullptr;
  Soldier* s = Attach(data, camp, model);
  if (s) s->planeShadow = shadow;
  return s;
}

Soldier* Soldier::Attach(const WarriorData& data, CampType camp, plat::SceneObject* gameObject) {
  if (!gameObject) return nullptr;
  Soldier* s = gameObject->AddComponent<Soldier>();
  s->BindData(data, camp);
  return s;
}

// Builds the helpers that last as long as the component. Buffs are not among them: BindData makes
// those, which is why several queries test buff for null.
void Soldier::SetUp() {
  AnimationBehaviour::SetUp();
  tCheckSkill = LocalUtils::EveryDeltaTime(CHECK_SKILL_SEC);
  steer = std::make_unique<SoldierSteer>(this);
  skills = std::make_unique<SkillManager>(this);
  renderQueue = NORMAL_QUEUE;
}

void Soldier::BindData(const WarriorData& data, CampType c) {
  plat::SceneObject* go = sceneObject();
  country = WarriorData::CountryBitOf(data.country);
  camp = c;
  maxGrade = data.maxGrade;
  // The object name doubles as a table key: BindDefaults and BossScale look up their rows by it,
  // so it has to be set before BindAnis and SetUpKind run.
  go->SetName(data.warriorName);
  buff = std::make_unique<Buffs>(this);
  // Ordinary hit animations are off for both camps in these three modes and on only for the Black
  // camp elsewhere. SetUpKind later switches them off for bosses in any mode.
  const LevelMode m = DirectorMode();
  if (m == LevelMode::PVP || m == LevelMode::PVE_LIEZHUAN || m == LevelMode::PVP_TONGTIAN)
    canPlayNormalHitAniMode = false;
  else
    canPlayNormalHitAniMode = camp == CampType::Black;
  _atkSpeedFactor = 1;
  visionRange = data.visionRange;
  atkRange = data.atkRange;
  bodyRadius = data.bodyRadius;
  mass = data.mass;
  _speed = data.speed;
  maxSpeed = data.speed;
  // Set before BindAnis and BindWeapons, which both branch on it.
  isLongRange = data.rangeSpeed1 > 0;
  // Computed twice on purpose of use: fightData changes during the fight through SetLife, while
  // oriFightData keeps the starting life that leftHpRate divides by. Sharing one object would hold
  // the rate at 1.
  fightData = FightData::Compute(data.data);
  NoteMayHaveDied();
  oriFightData = FightData::Compute(data.data);
  flag = data.flag;
  startOffsetZ = data.startOffsetZ;
  const std::string isgirl = Cell(RTC::actor, data.warriorName, "isgirl").value_or("");
  isGirl = !isgirl.empty() && LocalUtils::Utils::TryParse(isgirl, int32_t{0}) > 0;
  job = Cell(RTC::actor, data.warriorName, RTC::actor_job).value_or("");
  BindAnis(job);
  // Counts down from the highest column and stops at the first filled start cell. With columns 1
  // to 3 filled, cnt ends at 3; with none filled it ends at 0 and the loops below add nothing.
  int32_t cnt = RTC::job_maxAtkCnt;
  while (cnt > 0 && !HasJobCell(job, cnt)) --cnt;
  totalAtkCnt = cnt;
  rangeStart.clear();
  meleeTest.clear();
  if (isLongRange) {
    // Start frames become seconds here; frame 15 at a rate of 30 would give 0.5. Both operands are
    // cast to float because an integer division would drop the fraction.
    for (int32_t i = 0; i < totalAtkCnt; ++i)
      rangeStart.push_back(
          static_cast<float>(ResTableFullNameWrapper::GetIntItem(RTC::job, job, JobColumn(RTC::job_atkiStartF, i + 1))) /
          static_cast<float>(FRAME_RATE));
    rangeSpeed1 = data.rangeSpeed1;
    rangeSpeedY1 = data.rangeSpeedY1;
  } else {
    for (int32_t i = 0; i < totalAtkCnt; ++i)
      meleeTest.emplace_back(ResTableFullNameWrapper::GetIntItem(RTC::job, job, JobColumn(RTC::job_atkiStartF, i + 1)),
                             ResTableFullNameWrapper::GetIntItem(RTC::job, job, JobColumn(RTC::job_atkiEndF, i + 1)),
                             static_cast<float>(FRAME_RATE));
  }
  // BindWeapons derives the weapon layer from this layer, so it must be set first.
  go->SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(camp)));
  // A new id for every life, a pooled unit's too.
  soldierId = ++_soldierId;
  midHeight = data.height / 2;
  // The controller takes the unscaled radius and height. It is filled before SetUpKind, which
  // disables it for wise units and shrinks it to nothing for therions; filling it afterwards would
  // undo the shrinking.
  cc = go->GetOrAddComponent<plat::CharacterController>();
  cc->center = {0, midHeight, 0};
  cc->height = data.height;
  cc->radius = bodyRadius;
  cc->slopeLimit = 0;
  cc->stepOffset = 0;
  cc->isTrigger = false;
  SetUpKind(data);
  BindBones();
  BindWeapons(data);
  PlayFxOfCharacter();
  skills->Reload(data.skill, data.mainSkillId, data.lq);
  auto channel = [go](int priority) {
    plat::AudioSource* a = go->AddComponent<plat::AudioSource>();
    a->priority = priority;
    return a;
  };
  // Three separate sources let an action, a hit and a spoken line sound together. In the engine's
  // scale a lower number is more important, so speech at 0 is the last to be dropped and hits at
  // 200 the first.
  actChannel = channel(60);
  hitChannel = channel(200);
  dubChannel = channel(0);
  dubManager = std::make_unique<DubManager>(data.warriorName, dubChannel.get());
  SubscribeSounding();
}

// Picks the scale of a boss and reports through withAtkRange whether its attack range grows too.
// That happens only in the last case; table scales and the 2.5 scale leave the range as the data
// gave it. In the world boss modes it can also set the camera's focus length, so it is more than a
// query.
plat::Vec3 Soldier::BossScale(bool& withAtkRange) const {
  const LevelMode m = DirectorMode();
  withAtkRange = false;
  if (m == LevelMode::PVE_WORLDBOSS || m == LevelMode::PVE_LIMIT_WORLDBOSS) {
    auto t = RTC::GetTable(RTC::dwb_tbl);
    std::optional<IResTable::Texts> row = t ? t->GetRowAll(sceneObject()->name()) : std::nullopt;
    if (!row) return {1, 1, 1};
    // Short rows and unreadable cells fall back to the default, so a row holding only "2" gives
    // the scale 2, 1, 1.
    auto at = [&row](size_t i, float def) {
      return i < row->size() ? LocalUtils::Utils::TryParse((*row)[i], def) : def;
    };
    if (row->size() > 3)
      if (LevelBehaviour* d = Director()) d->CameraWorldBossFocusLength(at(3, 0));
    return {at(0, 1), at(1, 1), at(2, 1)};
  }
  if (Director() && Director()->specId == 1 && sceneObject()->name().find("boss") != std::string::npos)
    return {2.5f, 2.5f, 2.5f};
  withAtkRange = true;
  const float s = IsMainBoss() && !IsObj() ? MAIN_BOSS_SCALE : 1.0f;
  return {s, s, s};
}

// Gives each kind its hit collider and the shape and reach used for range tests. The order of the
// tests matters for a flag that satisfies more than one, as the first match wins. Wise units and
// therions get neither a listener nor a range box here.
void Soldier::SetUpKind(const WarriorData& data) {
  if (WarriorData::IsDoor(flag)) {
    const plat::Vec3 center{0, 2.76f, 0}, size{10.78f, 6, 3.55f};
    HitListener* l = HitListener::DecorateWithBoxCollider(this, mass, center, size);
    hitListener = l;
    inRangeBox = std::make_unique<AABB2D>(size.z, size.x);
    // Half the diagonal is the smallest radius that still covers the corners: for 10.78 by 3.55 it
    // is about 5.67.
    inRangeReach = plat::Vec2{size.x, size.z}.Length() * 0.5f;
    const plat::Vec3 at = l ? l->sceneObject()->position() : sceneObject()->position();
    // A door's ground position is the centre of its box in the world, not the origin of its model;
    // z goes into the y of the 2D vector.
    pos = plat::Vec2{center.x + at.x, center.z + at.z};
  } else if (WarriorData::IsBoss(flag)) {
    hitListener = HitListener::DecorateWithCapsuleCollider(this, mass, data.height, bodyRadius + IN_RANGE_OFFSET);
    bool withAtkRange = false;
    const plat::Vec3 scale = BossScale(withAtkRange);
    // ReScale multiplies bodyRadius, so it must come before the range circle is made: a radius of
    // 0.5 at scale 2.5 gives a circle of 1.25. The listener above was given the unscaled radius.
    ReScale(scale, withAtkRange);
    canPlayNormalHitAniMode = false;
    inRangeBox = std::make_unique<Circle2D>(bodyRadius);
    inRangeReach = bodyRadius;
  } else if (WarriorData::IsWise(flag)) {
    if (cc) cc->SetEnabled(false);
  } else if (WarriorData::IsTherion(flag)) {
    if (cc) {
      cc->height = 0;
      cc->radius = 0;
      cc->center = {};
    }
  } else {
    hitListener = HitListener::DecorateWithCapsuleCollider(this, mass, data.height, bodyRadius + IN_RANGE_OFFSET);
    // Units with flag 0 get the extra offset in their range circle, other kinds the bare radius.
    // The shape and inRangeReach must use the same value, or the reach no longer bounds the shape.
    inRangeBox = std::make_unique<Circle2D>(flag != 0 ? bodyRadius : bodyRadius + IN_RANGE_OFFSET);
    inRangeReach = flag != 0 ? bodyRadius : bodyRadius + IN_RANGE_OFFSET;
  }
  // The search grids keep the largest reach of their units.
  SoldierGrid::InvalidateCurrent();
}

void Soldier::BindBones() {
  int32_t matches = 0;
  bool wholeBody = false;
  // Walks the model once and sorts its nodes by name. The tests are case sensitive, so "_head" is
  // a mesh and "Head" a bone.
  LocalUtils::Utils::TraverseUntil(sceneObject(), [&](plat::SceneObject* t) {
    const std::string& n = t->name();
    bool hit = true;
    if (n == "PropL") {
      leftWeaponPivot = t;
      leftHand = t->parent();
    } else if (n == "PropR") {
      rightWeaponPivot = t;
      rightHand = t->parent();
    } else if (EndsWith(n, "Spine1")) {
      chest = t;
    } else if (EndsWith(n, "_all")) {
      allMat = t;
      wholeBody = true;
    } else if (EndsWith(n, "_head")) {
      headMat = t;
    } else if (EndsWith(n, "_body")) {
      bodyMat = t;
    } else if (EndsWith(n, "Head")) {
      top = t;
    } else if (EndsWith(n, "Spine")) {
      waist = t;
    } else if (EndsWith(n, "L Forearm")) {
      leftForearm = t;
    } else if (EndsWith(n, "R Forearm")) {
      rightForearm = t;
    } else if (n == "ShoulderL") {
      leftShoulder = t;
    } else if (n == "ShoulderR") {
      rightShoulder = t;
    } else {
      hit = false;
    }
    if (hit) ++matches;
    // Ends the walk early once nothing is left to find. Of the twelve names a model has either
    // "_all" or the pair "_head" and "_body", which leaves 10 or 11; a new name above needs both
    // numbers raised.
    return matches >= (wholeBody ? 10 : 11);
  });
}

void Soldier::BindWeapons(const WarriorData& data) {
  const int32_t weaponLayer = LayerManager::GetWeaponLayerBy(sceneObject()->layer());
  auto equip = [&](const WeaponData& w, bool isRightHand) -> WeaponBinder* {
    WeaponBinder* b =
        BattleDelegate::equipWeapon(sceneObject(), w, isRightHand, static_cast<int32_t>(camp), !isLongRange);
    if (b) LocalUtils::Utils::SetLayer(b->sceneObject(), weaponLayer);
    return b;
  };
  if (data.hasLeftHandWeapon) {
    leftWeapon = equip(data.leftHandWeapon, false);
    leftWeaponName = data.leftHandWeapon.weaponName;
  }
  if (data.hasRightHandWeapon) {
    rightWeapon = equip(data.rightHandWeapon, true);
    rightWeaponName = data.rightHandWeapon.weaponName;
  }
}

void Soldier::BindAnis(const std::string& jobName) {
  if (jobName == "job60" || jobName == "job61") {
    // Clip 0 of job60 is "job60_hit1", clip 5 is "job60_hit3_a". Returning here skips
    // BindDefaults, and with it the sound slots and the computing of secPerAtk.
    for (int32_t i = 0; i < 6; ++i) BindAni(i, jobName + kJob60Clips[i], kAniFade);
    return;
  }
  if (jobName == "job200") return;
  BindDefaults(jobName);
}

void Soldier::BindDefaults(const std::string& jobName) {
  std::optional<std::vector<std::string>> actions =
      ResTableFullNameWrapper::GetResFullNamesFromStateTbl(jobName, ResType::Action);
  if (!actions) return;
  std::optional<std::vector<std::string>> sounds =
      ResTableFullNameWrapper::GetResFullNamesFromStateTbl(jobName, ResType::Sound);
  std::vector<std::string> fx =
      ResTableFullNameWrapper::GetResFullNamesFromStateTbl(jobName, ResType::Fx).value_or(std::vector<std::string>{});
  // One action sound slot per clip id, one hit sound slot per attack; the unit sounds fill them.
  const size_t soundCnt = sounds ? sounds->size() : 0;
  actSounds.assign(soundCnt, nullptr);
  actSoundsDelay.assign(soundCnt, 0.0f);
  hitSounds.assign(4, nullptr);
  hitSoundsDelay.assign(4, 0.0f);
  // The slots must have their size before the sounds are loaded. Loading comes ahead of the clip
  // count check, so a job with unmatched clips still gets its sounds.
  LoadSounds();
  if (actions->size() != DEFAULT_ANI_CNT) {
    plat::EngineLog::Error("Default Animation unmatched. " + std::to_string(actions->size()) + " soldier: " +
                               sceneObject()->name(),
                           this);
    return;
  }
  // Pads a short effect list with empty names, so that the binding loop can index fx for each
  // clip.
  fx.resize(DEFAULT_ANI_CNT);
  std::vector<std::string> subFx(DEFAULT_ANI_CNT);
  if (auto t = RTC::GetTable(RTC::actor_res))
    if (std::optional<IResTable::Texts> own = t->GetRowAll(sceneObject()->name())) {
      // The unit's own row holds four main effects followed by four sub effects, in attack order.
      // For k = 3 the clip is 16, with cells 3 and 7. An empty main cell keeps the job's effect.
      for (size_t k = 0; k < 4; ++k) {
        const auto id = static_cast<size_t>(kAttackClips[k]);
        if (k < own->size() && !(*own)[k].empty()) fx[id] = (*own)[k];
        if (k + 4 < own->size()) subFx[id] = (*own)[k + 4];
      }
    }
  for (size_t i = 0; i < DEFAULT_ANI_CNT; ++i)
    BindAniAndFx(static_cast<int32_t>(i), (*actions)[i], kAniFade, fx[i], subFx[i]);
  float sum = 0;
  int32_t count = 0;
  for (int32_t id : kAttackClips) {
    // For long-range units only the first attack clip counts towards the average.
    if (isLongRange && id != 0) break;
    AniInfoPtr info = GetAniInfo(id);
    if (!info || !info->state) continue;
    sum += info->state->length();
    ++count;
  }
  const float interval = fightData ? fightData->attackInterval : 0;
  // One attack takes twice the mean clip length, but never less than the attack interval. Clips of
  // 0.8 and 1.2 s give a mean of 1 and so 2 s; an interval of 2.5 would win. With no clip found
  // the interval alone is used, which also avoids dividing by zero.
  secPerAtk = count > 0 ? std::max(2 * sum / static_cast<float>(count), interval) : interval;
}

// Starts another life on an object that ClearState has reset: it switches the colliders on again,
// renews both fight data records and subscribes again to the message ClearState unsubscribed from.
void Soldier::Revive(const WarriorData& data) {
  // The shadow setting may have been turned off since the unit was created, so a leftover shadow
  // is freed here.
  if (!QualityManager::ActorShadow() && planeShadow) {
    LocalUtils::Utils::Free(planeShadow.get());
    planeShadow.reset();
  }
  if (plat::Collider* own = collider()) own->SetEnabled(true);
  fightData = FightData::Compute(data.data);
  NoteMayHaveDied();
  oriFightData = FightData::Compute(data.data);
  // A new id for every life, a pooled unit's too.
  soldierId = ++_soldierId;
  // ClearState cleared the skills; they are reloaded only if the manager holds none.
  if (!skills->HasSkill()) skills->Reload(data.skill, data.mainSkillId, data.lq);
  if (plat::SceneObject* l = LocalUtils::Utils::Find(sceneObject(), HitListener::kObjectName)) {
    hitListener = l->GetComponent<HitListener>();
    if (plat::Collider* c = l->GetComponent<plat::Collider>()) c->SetEnabled(true);
  }
  // Every figure of a life starts again, so that a pooled unit never reports an earlier life's.
  started = false;
  SubscribeSounding();
  killCnt = 0;
  // Minus infinity makes the time since the last attack infinite, so a new life does not wait for
  // an attack of the previous one.
  lastAtkTime = -std::numeric_limits<float>::infinity();
  totalDam = 0;
  normalDam = 0;
  totaltreatment = 0;
  skills->ClearDamage();
}

// Routines are halted before the state is cleared, so that those halted cannot go on working with
// fields that have been reset.
void Soldier::RecycleState(bool stopAllCoroutines) {
  SwitchShader(ShaderType::Normal);
  HaltAndClearAllRoutines();
  if (stopAllCoroutines) StopAllCoroutines();
  ClearState();
}

void Soldier::ClearState() {
  summonOwner.reset();
  skills->Clear();
  // Buffs end before the fields below are reset, so whatever their ending writes to the attack
  // speed or the freeze count is overwritten with the starting value.
  Terminate();
  EnableWeaponCollision(false);
  RenderNormalQueue();
  if (plat::Collider* own = collider()) own->SetEnabled(false);
  if (cc) cc->SetEnabled(false);
  // A lock this unit holds goes back to its target before the target is forgotten (a unit that
  // dies while it attacks gives it back here, its attack's end then finds none); the locks on this
  // unit are void from here.
  round = 0;
  GiveBackLock();
  lockCnt = 0;
  ++lockEpoch;
  if (HitListener* l = hitListener.get())
    if (plat::Collider* c = l->GetComponent<plat::Collider>()) c->SetEnabled(false);
  isSkilling = isForcing = hitByAtkAning = isMoveSlow = started = false;
  attackId = 0;
  atkState = AttackState::Stopped;
  _atkSpeedFactor = 1;
  hitBySkillState = HitBySkillState::Stopped;
  freezeCnt = 0;
  peaceTime = 0;
  otherSkillSounding = 0;
  moveState = MoveState::NotInMove;
  attacker.reset();
  lockTarget.reset();
  sceneObject()->SetLocalScale(localScale);
  SetLocalIntensity(1);
  UnsubscribeSounding();
  // The director's slow motion, highlight and close-up are shared by all units, so they are
  // cleared only if this unit was the last to slow the battle; otherwise another unit's effect
  // would be cut off.
  if (LevelBehaviour* d = Director(); d && d->LastSlow.get() == this) {
    d->LastSlow.reset();
    d->SkillSlow().Clear();
    d->SkillHighlight().Clear();
    d->CameraStopCloseup(this, 0.1f);
  }
}

void Soldier::Recycle() {
  RecycleState(true);
  // A unit whose mesh belongs to the scene has its state cleared but is not handed to the cache.
  if (MeshInScene()) return;
  if (ObjectCache* cache = ObjectCache::instance()) cache->Recycle(sceneObject());
}

// Puts the unit on the ground plane, where the y of the 2D position is the z of the world. A zero
// direction keeps the present rotation and gives zero velocity. motionDir should have length 1,
// because velocity is its plain product with the speed.
void Soldier::Place(float posX, float posY, plat::Vec2 motionDir) {
  if (MeshInScene()) return;
  laneX = posX;
  pos = {posX, posY};
  sceneObject()->SetPosition({posX, 0, posY});
  if (!(motionDir == plat::Vec2{})) sceneObject()->SetRotation(plat::Quat::LookRotation({motionDir.x, 0, motionDir.y}));
  const float s = speed();
  vel = motionDir * s;
}

// The sizes are multiplied, so a second call compounds them, while localScale keeps only the
// latest scale for ClearState to restore. Radius and range use the mean of x and z: scales 2 and 3
// give 2.5. A door changes only its transform.
void Soldier::ReScale(plat::Vec3 scale, bool withAtkRange) {
  sceneObject()->SetLocalScale(scale);
  localScale = scale;
  if (IsDoor()) return;
  midHeight *= scale.y;
  const float mean = (scale.x + scale.z) / 2;
  bodyRadius *= mean;
  if (withAtkRange) atkRange *= mean;
}

// Sets the sizes outright, in contrast to ReScale, and leaves the transform, localScale and the
// range box as they are.
void Soldier::Resize(float newHeight, float newRadius, float newAtkRange) {
  if (IsDoor()) return;
  midHeight = newHeight / 2;
  bodyRadius = newRadius;
  atkRange = newAtkRange;
}

void Soldier::Terminate() {
  if (buff) buff->Terminate();
}

void Soldier::DefendAt(plat::Vec2 p) { defPos = p; }

void Soldier::Wait() { wait = true; }

// ---- queries ----

void Soldier::SetLife(int64_t life) {
  fightData->life = life;
  if (life <= 0) NoteMayHaveDied();
}

bool Soldier::AliveTest(const std::shared_ptr<plat::AnimationState>&) const { return IsAlive(); }

bool Soldier::MoveAsPlayer() const { return DirectorMode() == LevelMode::PVP || WarriorData::IsMoveAsPlayer(flag); }

// Push and bounce count as stunned even without buffs. Enchant is the one buff whose enabled bit
// is not enough: it must also take hold of the buff's owner.
bool Soldier::IsStunned() const {
  using Ids = SkillData::BuffIds;
  if (hitBySkillState == HitBySkillState::Push || hitBySkillState == HitBySkillState::Bounce) return true;
  if (!buff) return false;
  // The enchantment's test (Enchant::BeEnchanted) from the pool's bit: the pool's owner is the buff's.
  return buff->IsEnabled(Ids::stun) || buff->IsEnabled(Ids::pull) || buff->IsEnabled(Ids::flee) ||
         buff->IsEnabled(Ids::freeze) || (buff->IsEnabled(Ids::enchant) && Enchant::TakesHold(buff->owner.get()));
}

bool Soldier::CanBeInterrupted() const {
  if (skills && !skills->MayBeInterrupted()) return false;
  return !(buff && buff->IsEnabled(SkillData::BuffIds::invincible));
}

bool Soldier::IsSilenced() const { return buff && buff->IsEnabled(SkillData::BuffIds::silence); }

bool Soldier::CanBeLocked() const { return !(buff && buff->IsEnabled(SkillData::BuffIds::hide)) && !IsTherion(); }

bool Soldier::CanPlayNormalHitAni() const {
  return canPlayNormalHitAniMode && atkState != AttackState::Attacking && !hitByAtkAning && !IsStunned() &&
         CanBeInterrupted();
}

// The clamped value is written back, so later changes to _speed start from the limit.
// atkSpeedFactor below clamps only its result and leaves the stored factor alone.
float Soldier::speed() {
  const float clamped = plat::Clamp(_speed, 0, FightData::maxMoveSpeed);
  if (clamped != _speed) _speed = clamped;
  return _speed;
}

float Soldier::atkSpeedFactor() const {
  return plat::Clamp(_atkSpeedFactor, FightData::minAtkSpeedFactor, FightData::maxAtkSpeedFactor);
}

int64_t Soldier::TotalLife() const {
  if (!fightData) return 0;
  // A totalLife of 0 means none was given, and the current life stands in for it.
  return fightData->totalLife != 0 ? fightData->totalLife : fightData->life;
}

float Soldier::leftHpRate() const {
  if (!fightData || !oriFightData || oriFightData->life == 0) return 0;
  // The casts keep the fraction: 50 of 200 gives 0.25, where an integer division would give 0.
  return static_cast<float>(fightData->life) / static_cast<float>(oriFightData->life);
}

bool Soldier::IsInDefPos() const {
  // Each axis is tested alone, so the zone is a square: an offset of 0.09 on both axes passes
  // although the distance is about 0.13.
  return std::abs(pos.x - defPos.x) < 0.1f && std::abs(pos.y - defPos.y) < 0.1f;
}

plat::Vec2 Soldier::ForwardDir() const { return LevelBehaviour::GetForward(camp); }

plat::Vec2 Soldier::SmoothedHead() const { return steer ? steer->SmoothedHead() : ForwardDir(); }

const std::vector<int64_t>& Soldier::GetSkillDamage() const { return skills->skillTotalDam; }

bool Soldier::IsSkillMsg(int32_t routineId) const { return skills && skills->IsSkillMsg(routineId); }

std::string Soldier::GetSummonPrefix(const std::string& skillName) { return StringFormatArgs("zhaohuan_{0}", skillName); }

// ---- main skill ----

std::string Soldier::MainSkillName() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s ? s->Name() : std::string();
}
bool Soldier::IsMainSkillReady() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s && s->IsReady();
}
bool Soldier::CanInterruptEnemyMainSkillRightNow() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s && s->IsReady() && s->MayInterruptEnemyMainSkill();
}
bool Soldier::IsMainSkillRunning() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s && s->IsRunning();
}
float Soldier::MainSkillReadyRate() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s ? s->ReadyRate() : 0.0f;
}
float Soldier::RageVal() const {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  return s ? s->RageVal() : 0.0f;
}
void Soldier::SetMainQ(float q) {
  if (Skill* s = skills ? skills->MainSkill() : nullptr) s->AddQi(q);
}
bool Soldier::TryReleaseMainSkill() {
  Skill* s = skills ? skills->MainSkill() : nullptr;
  // Readiness is checked here, before ToRelease; false tells the caller that nothing was started.
  if (!s || !s->IsReady()) return false;
  s->ToRelease();
  return true;
}
void Soldier::LoseHeart() {
  if (Skill* s = skills ? skills->MainSkill() : nullptr) s->LoseHeart();
}

// ---- grades ----

void Soldier::GradeUp(int32_t up) {
  if (grade >= maxGrade) return;
  // Any step below 2, zero and negatives included, raises the grade by one, and the maximum caps
  // larger steps: from 2 with a maximum of 5, a step of 4 gives 5. At the maximum the early return
  // also skips the broadcast.
  grade = std::min(maxGrade, grade + (up < 2 ? 1 : up));
  skills->SetGrade(grade);
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_GradeUp, plat::Value(grade));
}

void Soldier::GradeClear() {
  grade = 0;
  skills->SetGrade(0);
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_GradeClear, plat::Value());
}

// ---- looks, weapons and sounds ----

void Soldier::SetLocalIntensity(float localIntensity) {
  // A whole-body material takes the value alone. Otherwise head and body must both exist, so the
  // two halves never differ in brightness through this call.
  if (plat::Material* m = MaterialOf(allMat.get())) {
    m->SetFloat("_LocalIntensity", localIntensity);
    return;
  }
  plat::Material* head = MaterialOf(headMat.get());
  plat::Material* body = MaterialOf(bodyMat.get());
  if (!head || !body) return;
  head->SetFloat("_LocalIntensity", localIntensity);
  body->SetFloat("_LocalIntensity", localIntensity);
}

void Soldier::SetRenderQueue(int32_t queId) {
  // Remembering the last queue spares the materials a write when nothing changes. renderQueue is
  // updated only past this test, so it does not claim a queue that was refused.
  if (MeshInScene() || queId == renderQueue || !QualityManager::ActorRenderQueue()) return;
  renderQueue = queId;
  for (plat::SceneObject* o : {allMat.get(), headMat.get(), bodyMat.get()})
    if (plat::Material* m = MaterialOf(o)) m->renderQueue = queId;
  for (WeaponBinder* w : {leftWeapon.get(), rightWeapon.get()})
    if (plat::Material* m = w ? MaterialOf(w->sceneObject()) : nullptr) m->renderQueue = queId;
}

// ---- engine hooks ----

void Soldier::EveryFrame() {
  // The timer is asked last, so it is not consulted for units that are dead or not started. The
  // return of the object to height 0 below runs at the same pace as the skill update.
  if (!started || !IsAlive() || !tCheckSkill.IsReady()) return;
  skills->Update();
  plat::SceneObject* go = sceneObject();
  const plat::Vec3 p = go->position();
  go->SetPosition({p.x, 0, p.z});
}

void Soldier::OnDestroy() {
  NoteMayHaveDied();
  // The message bus outlives single units, so the callback that names this object is removed
  // before the object goes.
  UnsubscribeSounding();
  AnimationBehaviour::OnDestroy();
}

void Soldier::SubscribeSounding() {
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_MainSkillSounding, MsgAction(this, &Soldier::OnMainSkillSounding));
}

// Builds a fresh MsgAction instead of keeping the subscribed one, so object and method must match
// those in SubscribeSounding for the entry to be found.
void Soldier::UnsubscribeSounding() {
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_MainSkillSounding, MsgAction(this, &Soldier::OnMainSkillSounding));
}
