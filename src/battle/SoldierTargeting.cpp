// The unit's questions about other units: which enemy to go for, which is within reach, whether a
// target may be locked or the last attacker answered, whether a body of the own side stands in the
// way, which way to sidestep, where the side's leading generals stand, and reading the unit's
// position back after the engine moved it. Nothing here draws a random number.
#include <cmath>
#include <limits>

#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "core/LayerManager.h"
#include "core/RangeBox2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

using Mode = LevelBehaviour::Mode;
using SoldierList = LevelBehaviour::SoldierList;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// The director's list of the camp's opponents, read in place. An entry counts as an enemy under the
// same rule as LevelBehaviour::GetEnemies: present, not a therion and, in scripted level 5, active.
const SoldierList& OpponentsOf(LevelBehaviour& d, Soldier::CampType camp) {
  return d.GetUs(LevelBehaviour::GetEnemyCamp(camp));
}

Soldier* EnemyAt(const LevelBehaviour& d, const SoldierList& list, size_t i) {
  Soldier* u = list[i].get();
  if (!u || u->IsTherion()) return nullptr;
  if (d.specId == 5 && !u->sceneObject()->activeInHierarchy()) return nullptr;
  return u;
}

plat::Vec2 Ground(plat::Vec3 p) { return {p.x, p.z}; }

void Face(plat::SceneObject* o, plat::Vec2 head) {
  if (head.SqrLength() < 0.001f) return;
  o->SetRotation(plat::Quat::LookRotation({head.x, 0, head.y}));
}

}  // namespace

Soldier::SearchStats& Soldier::SearchStats::Current() { return plat::Engine::Current().Service<SearchStats>(); }

Soldier* Soldier::SearchEnemy() {
  LevelBehaviour* d = Director();
  if (!d) return nullptr;
  // 1: the guarded unit of the defence mode.
  if (d->mode == Mode::PVE_DEF)
    if (Soldier* guard = d->GuardBoss()) {
      guard->lockCnt = 0;
      if (camp == CampType::Black && WarriorData::IsSpecialAttacker(flag) && Alive(guard)) return guard;
    }
  // 2: the mean x of the own side's living generals (player units of a PVE-like battle only).
  float avg = 0;
  if (camp == CampType::Red && d->IsPVELikeBattleLevel()) {
    float sum = 0;
    int32_t cnt = 0;
    for (const auto& ref : d->GetUs(camp))
      if (Soldier* u = ref.get(); Alive(u) && u->IsWujiang()) {
        sum += u->pos.x;
        ++cnt;
      }
    if (cnt > 0) avg = sum / static_cast<float>(cnt);
  }
  // 3: the lowest score, walking the list from its end; ties keep the later entry.
  const plat::Vec2 forward = ForwardDir();
  const bool meleeBoss = IsBoss() && !isLongRange;
  const SoldierList& enemies = OpponentsOf(*d, camp);
  SearchStats& stats = SearchStats::Current();
  float best = std::numeric_limits<float>::max();
  Soldier* pick = nullptr;
  for (size_t i = enemies.size(); i-- > 0;) {
    Soldier* e = EnemyAt(*d, enemies, i);
    if (!Alive(e)) continue;
    ++stats.scored;
    const plat::Vec2 diff = e->pos - pos;
    const float along = plat::Vec2::Dot(diff, forward);
    if (!(along < visionRange)) continue;
    float s = diff.SqrLength() * (along >= 0 ? 1.0f : -1.0f);
    if (s <= 0) {
      s = s * 0.5f;
    } else if (meleeBoss && !e->IsBoss()) {
      float k = avg * pos.x;
      k = k < 0 ? -20.0f : (k > 0 ? 20.0f : 0.0f);
      s = s + (k + static_cast<float>(e->lockCnt)) * 15;
    } else {
      s = s + (e->isLongRange ? 100.0f : static_cast<float>(e->lockCnt) * 10);
    }
    if (!e->CanBeLocked()) s = s + 10000000000.0f;
    const float score = std::abs(s + startOffsetZ * 100);
    if (score < best) {
      best = score;
      pick = e;
    }
  }
  return pick;
}

Soldier* Soldier::InRangeEnemy() {
  LevelBehaviour* d = Director();
  if (!d) return nullptr;
  const SoldierList& enemies = OpponentsOf(*d, camp);
  for (size_t i = enemies.size(); i-- > 0;) {
    Soldier* e = EnemyAt(*d, enemies, i);
    if (e && CanLock(e) && IsInAtkRange(e)) return e;
  }
  return nullptr;
}

bool Soldier::CanLock(const Soldier* target) const { return Alive(target) && target->CanBeLocked(); }

bool Soldier::IsInAtkRange(const Soldier* target) const {
  if (!target || !target->inRangeBox) return false;
  target->inRangeBox->SetPivot(target->pos, target->SmoothedHead());
  return target->inRangeBox->IsCircleInterBox(pos, atkRange);
}

bool Soldier::CanRevenge(const Soldier* enemy) const {
  return Alive(enemy) && enemy->soldierId == attackerId && CanLock(enemy) &&
         plat::Vec2::Dot(enemy->pos - pos, ForwardDir()) < visionRange;
}

bool Soldier::IsObstacled(plat::Vec2 forward, float dist) const {
  const plat::Vec3 p = sceneObject()->position();
  const plat::Vec3 top{p.x, p.y + 2 * midHeight, p.z};
  const int mask = 1 << LayerManager::GetBodyLayer(static_cast<int32_t>(camp));
  const std::optional<plat::RaycastHit> hit =
      plat::Physics::CapsuleCast(p, top, bodyRadius + 0.1f, {forward.x, 0, forward.y}, dist, mask);
  return hit && hit->collider && hit->collider->enabled();
}

bool Soldier::HasBrotherBetween(const Soldier* target) const {
  if (!target) return false;
  const plat::Vec2 dir = target->pos - pos;
  const float n = dir.Length();
  // A target on the unit's own spot leaves no room between them (and no direction to test).
  if (!(n > 0)) return false;
  return IsObstacled(dir / n, n - (target->bodyRadius + 0.2f));
}

bool Soldier::Linecast(plat::Vec2 start, plat::Vec2 end, plat::Vec2& hitP, plat::Vec2& centerP) const {
  const std::optional<plat::RaycastHit> hit =
      plat::Physics::Linecast({start.x, midHeight, start.y}, {end.x, midHeight, end.y});
  if (!hit || !hit->collider) {
    hitP = {};
    centerP = {};
    return false;
  }
  centerP = Ground(hit->collider->sceneObject()->position());
  hitP = Ground(hit->point);
  return true;
}

plat::Vec2 Soldier::GetTurnDirOf(plat::Vec2 targetDir, bool& isRight) {
  if (IsWujiang()) {
    const plat::Vec2 perp{targetDir.y, -targetDir.x};
    int32_t left = 0, right = 0;
    if (LevelBehaviour* d = Director())
      for (const auto& ref : d->GetUs(camp)) {
        const Soldier* u = ref.get();
        if (!u || u == this) continue;
        const float side = plat::Vec2::Dot(u->pos - pos, perp);
        if (side < 0) ++left;
        if (side > 0) ++right;
      }
    isRight = right <= left;
    return isRight ? perp : -perp;
  }
  const plat::Vec2 f = ForwardDir();
  const plat::Vec2 perp{f.y, -f.x};
  isRight = plat::Vec2::Dot(pos, perp) >= 0;
  return isRight ? perp : -perp;
}

plat::Vec2 Soldier::TrackTurnDirOf(plat::Vec2 targetDir, bool right) {
  return right ? plat::Vec2{targetDir.y, -targetDir.x} : plat::Vec2{-targetDir.y, targetDir.x};
}

void Soldier::GetPlayerPosition(Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange) {
  lastMelee = headMelee = headRange = nullptr;
  LevelBehaviour* d = Director();
  if (!d) return;
  const SoldierList& us = d->GetUs(camp);
  for (size_t i = us.size(); i-- > 0;) {
    Soldier* u = us[i].get();
    if (!u || !u->IsBoss()) continue;
    if (u->isLongRange) {
      if (u->atkRange > 3 && u->atkRange < 5) continue;
      if (!headRange || u->pos.y > headRange->pos.y) headRange = u;
    } else {
      if (!lastMelee || u->pos.y < lastMelee->pos.y) lastMelee = u;
      if (!headMelee || u->pos.y > headMelee->pos.y) headMelee = u;
    }
  }
}

void Soldier::AjustGo() {
  const plat::Vec2 p = Ground(sceneObject()->position());
  if ((pos - p).SqrLength() > 0.01f) Face(sceneObject(), SmoothedHead());
  pos = p;
}

plat::Vec2 Soldier::AjustMove() {
  const plat::Vec2 p = Ground(sceneObject()->position());
  const plat::Vec2 delta = pos - p;
  const float asked = InternalTime::deltaTime() * vel.Length();
  isMoveSlow = delta.SqrLength() < asked * asked * 0.0625f;
  pos = p;
  Face(sceneObject(), SmoothedHead());
  return delta;
}

void Soldier::Seek(Soldier* target) {
  Post(RoutineId_Soldier::Move, plat::ValueArray{plat::Value(MoveState::Seek), plat::Value(target)});
}

void Soldier::Taunt(float radius) {
  LevelBehaviour* d = Director();
  if (!d) return;
  const float r2 = radius * radius;
  for (const auto& ref : d->GetEnemies(camp))
    if (Soldier* e = ref.get(); e && (e->pos - pos).SqrLength() < r2) e->Seek(this);
}

float Soldier::GetSeekFactor(const std::string& job) { return job == "job19" || job == "job26" ? 1.0f : 0.0f; }

void Soldier::Move() {
  const float dt = InternalTime::deltaTime();
  if (plat::CharacterController* c = cc.get()) c->Move(plat::Vec3{vel.x, 0, vel.y} * dt);
}
