/*
 * Shows where a skill will strike while its main skill preparation runs, as a ground decal, aim
 * marks over units, or both, and highlights the units concerned. Create picks the kind of hint
 * from the skill's scope type. Hints with an area build a decal and a matching 2D test shape of
 * the same size in their constructor; HintScope then moves both to the unit or the aim point and
 * highlights the enemies the shape touches. StopHint takes the hint off the screen but keeps the
 * decal for the next release, and Recycle gives the objects back to the cache.
 */
#include "battle/SkillScopeHint.h"

#include <algorithm>
#include <cmath>

#include "battle/LevelBehaviour.h"
#include "core/Circle2D.h"
#include "core/Format.h"
#include "core/Rectangle2D.h"
#include "core/SceneUtils.h"
#include "core/Sector2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"

namespace {

using LocalUtils::AdditionalMath::Circle2D;
using LocalUtils::AdditionalMath::Rectangle2D;
using LocalUtils::AdditionalMath::Sector2D;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// Only the exact pair of kNoPos values counts as no aim point.
bool IsNone(plat::Vec2 p) { return p.x == Soldier::Skill::kNoPos && p.y == Soldier::Skill::kNoPos; }

// The collider's class name without its namespace.
std::string ShortTypeName(const plat::EngineObject& c) {
  std::string n = c.TypeName();
  const size_t k = n.rfind("::");
  // Cuts after the last separator, so a::b::C becomes C; a name without a separator is returned
  // whole.
  return k == std::string::npos ? n : n.substr(k + 2);
}

// The unit's facing on the ground plane: its rotation applied to the forward axis.
plat::Vec2 Facing(const Soldier* u) {
  const plat::Vec3 f = u->sceneObject()->rotation() * plat::Vec3{0, 0, 1};
  const plat::Vec2 g{f.x, f.z};
  // If the forward axis points almost straight up or down, nothing usable is left on the ground
  // plane, and the unit's ForwardDir stands in for it.
  return g.SqrLength() > 1e-12f ? g.Normalized() : u->ForwardDir();
}

void Highlight(Soldier* u) {
  if (LevelBehaviour* d = Director()) d->SkillHighlight().Enable(u, LevelBehaviour::Highlight::Type::Hitable);
}

}  // namespace

// ---- the base ----

std::shared_ptr<Soldier::Skill::ScopeHint> Soldier::Skill::ScopeHint::Create(Skill* skill) {
  if (!skill) return nullptr;
  // The scope type is looked at first, so a skill with one of these scopes gets the matching hint
  // even if it also targets friends.
  switch (skill->sData->scopeType) {
    case SkillData::SCOPE_SINGLE:
    case SkillData::SCOPE_FLY_SINGLE_TRACE: return std::make_shared<HintOne>(skill);
    case SkillData::SCOPE_ALL: return std::make_shared<HintAllEnemy>(skill);
    case SkillData::SCOPE_STATIC_COLLIDER_BOX: return std::make_shared<HintStaticColliderBox>(skill);
    case SkillData::SCOPE_MELEE_WEAPON_BOX: return std::make_shared<HintWeaponBox>(skill);
    case SkillData::SCOPE_PARAM_BOX_LOCAL:
    case SkillData::SCOPE_PARAM_BOX_WORLD: return std::make_shared<HintParamBox>(skill);
    case SkillData::SCOPE_FLY_COLLIDER_BOX: return std::make_shared<HintFlyColliderBox>(skill);
    default: break;
  }
  // Reached only for scopes without a hint of their own. A skill that does not target friends
  // either is logged and gets null, which DoSkill accepts as no hint.
  if (skill->sData->TargetFriend()) return std::make_shared<HintEnbuff>(skill);
  skill->LogError("skill setting is wrong. it's neither dam & debuff skill, nor enbuffs.");
  return nullptr;
}

Soldier* Soldier::Skill::ScopeHint::Unit() const { return owner ? owner->owner.get() : nullptr; }

// Only hides the decal. Kinds that also put aim marks on units extend this to remove those.
void Soldier::Skill::ScopeHint::StopHint() {
  if (plat::SceneObject* g = groundScope.get()) g->SetActive(false);
}

void Soldier::Skill::ScopeHint::Recycle() {
  GiveBack(groundScope.get());
  groundScope.reset();
}

// Without a cache there is nothing to return the object to, so it is freed directly.
void Soldier::Skill::ScopeHint::GiveBack(plat::SceneObject* obj) {
  if (!obj) return;
  if (ObjectCache* cache = ObjectCache::instance())
    cache->Recycle(obj);
  else
    LocalUtils::Utils::Free(obj);
}

void Soldier::Skill::ScopeHint::HighlightAllEffectedEnemy(const RangeBox2D& shape) {
  Soldier* u = Unit();
  LevelBehaviour* d = Director();
  if (!u || !d) return;
  for (const plat::LiveRef<Soldier>& ref : d->GetEnemies(u->camp)) {
    Soldier* e = ref.get();
    // The test uses the body circle, so an enemy whose centre lies outside the shape is
    // highlighted if its body reaches in.
    if (e && shape.IsCircleInterBox(e->pos, e->bodyRadius)) Highlight(e);
  }
}

void Soldier::Skill::ScopeHint::MakeDecal(const char* name, plat::Vec3 scale) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* g = cache ? cache->CreateObject(name, false, nullptr) : nullptr;
  // The decal may be null when there is no cache. The setups below create the tester regardless,
  // so enemies are still highlighted without a decal.
  groundScope = g;
  if (g) g->SetLocalScale(scale);
}

void Soldier::Skill::ScopeHint::SetupSemi(float radius) {
  // This decal is scaled by the diameter, the tester takes the radius: a radius of 3 gives a scale
  // of 6 and a sector of radius 3.
  MakeDecal("sh_banyuan", {2 * radius, 1, 2 * radius});
  tester = std::make_unique<Sector2D>(180.0f, 0.0f, radius);
}

void Soldier::Skill::ScopeHint::SetupSector90(float radius) {
  // Unlike the half circle, this decal is scaled by the radius itself, so a radius of 3 gives a
  // scale of 3.
  MakeDecal("sh_sanxing90", {radius, 1, radius});
  tester = std::make_unique<Sector2D>(90.0f, 0.0f, radius);
}

void Soldier::Skill::ScopeHint::SetupLine(float lenX, float lenZ) {
  MakeDecal("sh_zhixian", {lenX, 1, lenZ});
  // Rectangle2D takes the length along the facing first and the width second, the reverse of the
  // decal's x and z. Swapping them would turn the tested area by 90 degrees against the drawn one.
  tester = std::make_unique<Rectangle2D>(lenZ, lenX);
}

void Soldier::Skill::ScopeHint::SetupRect(float lenX, float lenZ) {
  MakeDecal("sh_juxing", {lenX, 1, lenZ});
  tester = std::make_unique<Rectangle2D>(lenZ, lenX);
}

void Soldier::Skill::ScopeHint::SetupCircle(float radius) {
  MakeDecal("sh_yuan", {2 * radius, 1, 2 * radius});
  tester = std::make_unique<Circle2D>(radius);
}

void Soldier::Skill::ScopeHint::PlaceAtUnit() {
  Soldier* u = Unit();
  if (!u) return;
  if (plat::SceneObject* g = groundScope.get()) {
    g->SetRotation(u->sceneObject()->rotation());
    g->SetPosition({u->pos.x, GROUND_Y, u->pos.y});
    g->SetActive(true);
  }
  // The pivot is set even without a decal, because the highlighting depends on the tester alone.
  if (tester) tester->SetPivot(u->pos, Facing(u));
}

void Soldier::Skill::ScopeHint::PlaceAtAim(plat::Vec2 aim, plat::Vec2 forward) {
  Soldier* u = Unit();
  if (!u) return;
  if (plat::SceneObject* g = groundScope.get()) {
    g->SetPosition({aim.x, GROUND_Y, aim.y});
    // The decal is turned only by 0 or 180 degrees, following the camp's forward direction, while
    // the tester uses the direction passed by the caller.
    const bool backward = LevelBehaviour::GetForward(u->camp).y < 0;
    g->SetRotation(backward ? plat::Quat::AngleAxis(180, plat::Vec3::Up()) : plat::Quat::Identity());
    g->SetActive(true);
  }
  if (tester) tester->SetPivot(aim, forward);
}

// Returns null when no mark could be made. The callers keep the other results in their lists, as
// that is the only way StopHint can return them later.
plat::SceneObject* Soldier::Skill::ScopeHint::AttachAim(Soldier* unit, bool active) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* aim = cache ? cache->CreateObject("sh_aim", active, nullptr) : nullptr;
  if (!aim) return nullptr;
  aim->SetActive(true);
  LocalUtils::Utils::Zero(*aim);
  LocalUtils::Utils::MakeRelation(aim, unit ? unit->Top() : nullptr, true);
  return aim;
}

// ---- one target ----

Soldier::Skill::HintOne::HintOne(Skill* owner) : ScopeHint(owner) {
  // The single mark is made once, hidden, and moved to a new target for each hint.
  if (ObjectCache* cache = ObjectCache::instance()) bodyAim = cache->CreateObject("sh_aim", false, nullptr);
}

void Soldier::Skill::HintOne::HintScope(Soldier* targetPerson, plat::Vec2) {
  // Without a target, neither the mark nor a highlight appears.
  if (!targetPerson) return;
  Highlight(targetPerson);
  plat::SceneObject* aim = bodyAim.get();
  if (!aim) return;
  aim->SetActive(true);
  LocalUtils::Utils::Zero(*aim);
  LocalUtils::Utils::MakeRelation(aim, targetPerson->Top(), true);
}

void Soldier::Skill::HintOne::StopHint() {
  ScopeHint::StopHint();
  if (plat::SceneObject* aim = bodyAim.get()) aim->SetActive(false);
}

void Soldier::Skill::HintOne::Recycle() {
  ScopeHint::Recycle();
  GiveBack(bodyAim.get());
  bodyAim.reset();
}

// ---- every enemy ----

void Soldier::Skill::HintAllEnemy::HintScope(Soldier*, plat::Vec2) {
  // This drops references without returning the objects, so StopHint has to run between two hints.
  bodyAims.clear();
  Soldier* u = Unit();
  LevelBehaviour* d = Director();
  if (!u || !d) return;
  for (const plat::LiveRef<Soldier>& ref : d->GetEnemies(u->camp)) {
    Soldier* e = ref.get();
    if (!e) continue;
    Highlight(e);
    if (plat::SceneObject* aim = AttachAim(e, true)) bodyAims.emplace_back(aim);
  }
}

void Soldier::Skill::HintAllEnemy::StopHint() {
  ScopeHint::StopHint();
  // The number of enemies changes from one release to the next, so the marks go back to the cache
  // instead of being hidden.
  for (const plat::LiveRef<plat::SceneObject>& a : bodyAims) GiveBack(a.get());
  bodyAims.clear();
}

void Soldier::Skill::HintAllEnemy::Recycle() {
  // Has to come first, since the base class knows only the decal and not the marks.
  StopHint();
  ScopeHint::Recycle();
}

// ---- enbuff receivers ----

void Soldier::Skill::HintEnbuff::CollectEnbuffFriend(Soldier*, Skill*, size_t, Soldier* target) {
  if (!target) return;
  // A friend who receives several enbuffs of the skill is listed once and so gets a single mark.
  for (const plat::LiveRef<Soldier>& f : aimedFriend)
    if (f.get() == target) return;
  aimedFriend.emplace_back(target);
}

void Soldier::Skill::HintEnbuff::HintScope(Soldier*, plat::Vec2) {
  bodyAims.clear();
  aimedFriend.clear();
  if (!owner) return;
  // The receivers are collected first and marked afterwards, so duplicates are gone before any
  // mark is created.
  owner->ForeachEnbuffTarget(
      [this](Soldier* sender, Skill* skill, size_t ith, Soldier* target) { CollectEnbuffFriend(sender, skill, ith, target); },
      false);
  for (const plat::LiveRef<Soldier>& ref : aimedFriend) {
    Soldier* f = ref.get();
    if (!f) continue;
    Highlight(f);
    if (plat::SceneObject* aim = AttachAim(f, true)) bodyAims.emplace_back(aim);
  }
}

void Soldier::Skill::HintEnbuff::StopHint() {
  ScopeHint::StopHint();
  for (const plat::LiveRef<plat::SceneObject>& a : bodyAims) GiveBack(a.get());
  bodyAims.clear();
}

void Soldier::Skill::HintEnbuff::Recycle() {
  StopHint();
  ScopeHint::Recycle();
}

// ---- parameter boxes ----

Soldier::Skill::HintParamBox::HintParamBox(Skill* owner) : ScopeHint(owner) {
  const SkillData& s = *owner->sData;
  if (!s.IsParamBox()) {
    owner->LogError("HintParamBox can only support ParamBox type  rather than " + std::to_string(s.scopeType));
    return;
  }
  const ParamBoxData* box = s.paramBoxData.get();
  if (!box) return;
  const std::vector<float>& p = box->param;
  // A parameter list that is too short leaves both decal and tester unset, and HintScope then
  // highlights nothing.
  auto has = [&p](size_t n) { return p.size() >= n; };
  switch (box->type) {
    case ParamBoxData::TYPE_CIRCLE:
      if (has(1)) SetupCircle(p[0]);
      break;
    case ParamBoxData::TYPE_SECTOR: {
      if (!has(1)) break;
      const float angle = p[0];
      // The radius of a sector is its third parameter, so {90, 0, 5} draws a quarter circle of
      // radius 5. Only 90 and 180 degrees have a decal; other angles are logged.
      if ((angle == 90 || angle == 180) && !has(3)) break;
      if (angle == 90)
        SetupSector90(p[2]);
      else if (angle == 180)
        SetupSemi(p[2]);
      else
        owner->LogError(StringFormatArgs("Unsupported degree {0} for hint", angle));
      break;
    }
    case ParamBoxData::TYPE_AABB:
    case ParamBoxData::TYPE_RECT:
      if (!has(2)) break;
      // The first parameter is the length along z and the second the width along x: {4, 6} gives a
      // decal scale of 6 by 4. Local boxes use the line decal, world boxes the rectangle.
      if (s.scopeType == SkillData::SCOPE_PARAM_BOX_LOCAL)
        SetupLine(p[1], p[0]);
      else
        SetupRect(p[1], p[0]);
      break;
    case ParamBoxData::TYPE_SEMICIRCLE:
      if (has(1)) SetupSemi(p[0]);
      break;
    case ParamBoxData::TYPE_SECTOR90:
      if (has(1)) SetupSector90(p[0]);
      break;
    default: break;
  }
}

void Soldier::Skill::HintParamBox::HintScope(Soldier*, plat::Vec2 targetPos) {
  Soldier* u = Unit();
  if (!u) return;
  const SkillData& s = *owner->sData;
  // A skill that locks a position is shown at its aim point even if its box is local; the
  // remaining local boxes start at the unit.
  if (s.scopeType == SkillData::SCOPE_PARAM_BOX_WORLD || s.LockPosition()) {
    // No aim point: nothing to show there.
    if (IsNone(targetPos)) return;
    PlaceAtAim(targetPos, LevelBehaviour::GetForward(u->camp));
  } else {
    PlaceAtUnit();
  }
  if (tester) HighlightAllEffectedEnemy(*tester);
}

// ---- static colliders ----

Soldier::Skill::HintStaticColliderBox::HintStaticColliderBox(Skill* owner) : ScopeHint(owner) {
  // The sizes are read from the collider the skill will test with, so the hint follows its shape.
  // The first match among sphere, box and capsule is used.
  ISkillCollider* c = owner->skillCollider.get();
  plat::SceneObject* obj = c ? c->sceneObject() : nullptr;
  if (!obj) return;
  if (auto* sphere = obj->GetComponent<plat::SphereCollider>()) {
    colliderCenter = sphere->center;
    SetupCircle(sphere->radius);
  } else if (auto* box = obj->GetComponent<plat::BoxCollider>()) {
    colliderCenter = box->center;
    if (owner->isSCGlobal)
      SetupRect(box->size.x, box->size.z);
    else
      SetupLine(box->size.x, box->size.z);
  } else if (auto* capsule = obj->GetComponent<plat::CapsuleCollider>()) {
    colliderCenter = capsule->center;
    // Only the radius matters here: the capsule is shown as a circle on the ground, without regard
    // to its height.
    SetupCircle(capsule->radius);
  } else {
    const plat::Collider* other = obj->GetComponent<plat::Collider>();
    owner->LogError("collider type " + (other ? ShortTypeName(*other) : std::string("none")) + " is not supported");
  }
}

void Soldier::Skill::HintStaticColliderBox::HintScope(Soldier*, plat::Vec2 targetPos) {
  Soldier* u = Unit();
  if (!u) return;
  if (owner->isSCGlobal) {
    // Without an aim point a global collider has no place to be shown.
    if (IsNone(targetPos)) return;
    PlaceAtAim(targetPos, u->ForwardDir());
  } else {
    // The decal and the highlight both follow the collider centre turned with the unit.
    const plat::Quat rot = u->sceneObject()->rotation();
    // Turning the centre with the unit keeps a collider that sits 2 ahead of the unit drawn 2
    // ahead, whichever way the unit faces.
    const plat::Vec3 c = rot * colliderCenter;
    if (plat::SceneObject* g = groundScope.get()) {
      g->SetRotation(rot);
      g->SetPosition({u->pos.x + c.x, GROUND_Y, u->pos.y + c.z});
      g->SetActive(true);
    }
    if (tester) tester->SetPivot(u->pos + plat::Vec2{c.x, c.z}, Facing(u));
  }
  if (tester) HighlightAllEffectedEnemy(*tester);
}

// ---- flying colliders ----

Soldier::Skill::HintFlyColliderBox::HintFlyColliderBox(Skill* owner) : ScopeHint(owner) {
  // The length of the strip grows with the average speed: a speed of 8 gives 20.
  const float z = owner->sData->AvgFlySpeed() * 2.5f;
  float x = 0;
  ObjectCache* cache = ObjectCache::instance();
  // The flying effect is created inactive just to read the width of its collider and is returned
  // straight away. Without a cache or an effect name the width stays 0.
  plat::SceneObject* probe =
      cache && !owner->flyFxFullName.empty() ? cache->CreateObject(owner->flyFxFullName, false, nullptr) : nullptr;
  if (probe) {
    if (auto* sphere = probe->GetComponent<plat::SphereCollider>()) {
      x = 2 * sphere->radius;
    } else if (auto* box = probe->GetComponent<plat::BoxCollider>()) {
      x = box->size.x;
    } else {
      const plat::Collider* other = probe->GetComponent<plat::Collider>();
      owner->LogError("collider type " + (other ? ShortTypeName(*other) : std::string("none")) + " is not supported");
    }
    cache->Recycle(probe);
  }
  SetupLine(x, z);
}

void Soldier::Skill::HintFlyColliderBox::HintScope(Soldier*, plat::Vec2) {
  if (!Unit()) return;
  // The strip is laid along the unit's facing and does not use the aim point, which DoSkill has
  // already turned the unit towards.
  PlaceAtUnit();
  if (tester) HighlightAllEffectedEnemy(*tester);
}
