// The unit's questions about other units: which enemy to go for, which is within reach, whether a
// target may be locked or the last attacker answered, whether a body of the own side stands in the
// way, which way to sidestep, where the side's leading generals stand, and reading the unit's
// position back after the engine moved it. Nothing here draws a random number.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/SoldierGrid.h"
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

}  // namespace

Soldier::SearchStats& Soldier::SearchStats::Current() { return plat::Engine::Current().Service<SearchStats>(); }

Soldier* Soldier::SearchEnemy() {
  LevelBehaviour* d = Director();
  if (!d) return nullptr;
  // The guarded unit of the defence mode.
  if (d->mode == Mode::PVE_DEF)
    if (Soldier* guard = d->GuardBoss()) {
      guard->lockCnt = 0;
      if (camp == CampType::Black && WarriorData::IsSpecialAttacker(flag) && Alive(guard)) return guard;
    }
  const bool meleeBoss = IsBoss() && !isLongRange;
  // The mean x of the own side's living generals (player units of a PVE-like battle only). Only
  // a melee boss-kind unit's scores read it.
  float avg = 0;
  if (meleeBoss && camp == CampType::Red && d->IsPVELikeBattleLevel()) {
    float sum = 0;
    int32_t cnt = 0;
    for (const auto& ref : d->GetUs(camp))
      if (Soldier* u = ref.get(); Alive(u) && u->IsWujiang()) {
        sum += u->pos.x;
        ++cnt;
      }
    if (cnt > 0) avg = sum / static_cast<float>(cnt);
  }
  // The lowest score; of equal scores the one later in the enemy list (the list is walked from
  // its end, and only a strictly lower score takes over).
  const plat::Vec2 forward = ForwardDir();
  const CampType enemyCamp = LevelBehaviour::GetEnemyCamp(camp);
  const SoldierList& enemies = OpponentsOf(*d, camp);
  SearchStats& stats = SearchStats::Current();
  ++stats.searches;
  float best = std::numeric_limits<float>::max();
  Soldier* pick = nullptr;
  int64_t pickIndex = -1;
  auto score = [&](size_t i) {
    Soldier* e = EnemyAt(*d, enemies, i);
    if (!Alive(e)) return;
    ++stats.scored;
    const plat::Vec2 diff = e->pos - pos;
    const float along = plat::Vec2::Dot(diff, forward);
    if (!(along < visionRange)) return;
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
    const float sc = std::abs(s + startOffsetZ * 100);
    if (sc < best || (pick && sc == best && static_cast<int64_t>(i) > pickIndex)) {
      best = sc;
      pick = e;
      pickIndex = static_cast<int64_t>(i);
    }
  };
  auto scoreAll = [&] {
    best = std::numeric_limits<float>::max();
    pick = nullptr;
    pickIndex = -1;
    for (size_t i = enemies.size(); i-- > 0;) score(i);
    return pick;
  };
  const plat::Vec2 at = pos;
  if (!(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(forward.x) && std::isfinite(forward.y) &&
        std::isfinite(startOffsetZ) && std::isfinite(visionRange)))
    return scoreAll();
  // The grid's cells from the nearest outwards, each (and each row of them) read by the box around
  // the places its units have held. No enemy in a cell can score below the least score of the
  // box's squared distance: ahead of the unit the squared distance plus the least attacker term,
  // behind it half the squared distance, either moved by at most the start offset's size (with
  // room for rounding). A cell whose least score is above the best so far is skipped, and each
  // side of a walk over rows or cells ends at the first whose distance alone gives such a score.
  const bool axis = forward.x == 0 || forward.y == 0;
  SoldierGrid& grid = SoldierGrid::Current();
  const int part = static_cast<int>(enemyCamp);
  const float leastTerm = meleeBoss ? -300.0f : 0.0f;
  const float offset = std::abs(startOffsetZ * 100) * 1.0001f + 0.01f;
  auto least = [&](float d2, bool ahead, bool behind) {
    const float q = d2 * 0.9999f;
    float m = std::numeric_limits<float>::infinity();
    if (ahead) m = q + leastTerm;
    if (behind) m = std::min(m, q * 0.5f);
    return m - offset;
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    const SoldierGrid::Part& g = grid.For(part, enemies);
    if (g.stale) break;
    best = std::numeric_limits<float>::max();
    pick = nullptr;
    pickIndex = -1;
    bool listChanged = false;
    // The searcher's cell, which may lie off the grid: clamped to one step beyond either end before
    // it is made an integer (a unit far off the field would not fit one), which walks the cells in
    // the same order.
    auto cellOf = [&g](float v, float origin, int64_t n) {
      const float f = std::floor((v - origin) / g.cell);
      if (!(f >= -1)) return int64_t{-1};
      return f > static_cast<float>(n) ? n : static_cast<int64_t>(f);
    };
    const int64_t cx = cellOf(at.x, g.x0, g.cols);
    const int64_t cy = cellOf(at.y, g.y0, g.rows);
    // The least score of any enemy in a box of places, +infinity when none can be a candidate.
    auto boxLeast = [&](const SoldierGrid::Box& box) {
      if (!(box.lx <= box.hx)) return std::numeric_limits<float>::infinity();  // no unit has been in it
      const float lx = box.lx, ly = box.ly, hx = box.hx, hy = box.hy;
      const float dx = std::max({lx - at.x, 0.0f, at.x - hx}), dy = std::max({ly - at.y, 0.0f, at.y - hy});
      float lo = std::numeric_limits<float>::infinity(), hi = -lo;
      for (const plat::Vec2 c : {plat::Vec2{lx, ly}, plat::Vec2{hx, ly}, plat::Vec2{lx, hy}, plat::Vec2{hx, hy}}) {
        const float a = plat::Vec2::Dot(c - at, forward);
        lo = std::min(lo, a), hi = std::max(hi, a);
      }
      // Room for rounding in the unit's own along-the-road test; none along an axis, where the
      // box's edge gives exactly the value of the unit on it.
      const float slack = axis ? 0.0f : 0.001f * (std::abs(lo) + std::abs(hi)) + 0.01f;
      if (lo - slack >= visionRange) return std::numeric_limits<float>::infinity();
      return least(dx * dx + dy * dy, hi + slack >= 0, lo - slack < 0);
    };
    auto cellAt = [&](int64_t ix, int64_t iy) {
      const size_t ci = static_cast<size_t>(iy * g.cols + ix);
      ++stats.cells;
      if (boxLeast(g.boxes[ci]) > best) return;
      for (const SoldierGrid::Entry& en : g.cells[ci]) {
        if (!en.unit) continue;
        const auto i = static_cast<size_t>(en.index);
        if (i >= enemies.size() || enemies[i].get() != en.unit) {
          listChanged = true;
          return;
        }
        score(i);
      }
    };
    // Indices 0..n-1 from the nearest to c outwards (c may lie off them), the two sides taken in
    // turn: next() gives the next one, or -1; close() ends the side of the last one given.
    struct Outward {
      int64_t c, lo, hi, n;
      bool lastLeft = false;
      Outward(int64_t c_, int64_t n_) : c(c_), lo(std::min(c_, n_ - 1)), hi(std::max(c_ + 1, int64_t{0})), n(n_) {}
      int64_t next() {
        const bool left = lo >= 0, right = hi < n;
        if (!left && !right) return -1;
        lastLeft = left && (!right || c - lo <= hi - c);
        return lastLeft ? lo-- : hi++;
      }
      void close() { lastLeft ? lo = -1 : hi = n; }
    };
    // How far `v` lies from cell i of a line of cells from `origin` (0 inside it), less room for
    // the rounding that put each place in its cell. Every cell farther out on the same side lies
    // farther still.
    auto gap = [&](float v, float origin, int64_t i) {
      const float lo = origin + static_cast<float>(i) * g.cell, hi = lo + g.cell;
      const float d = v < lo ? lo - v : (v > hi ? v - hi : 0.0f);
      return std::max(d - (0.01f + 0.0001f * std::abs(v - origin)), 0.0f);
    };
    auto beyond = [&](float d2) { return least(d2, true, true) > best; };
    // A searcher that sees no enemy at all (behind the front, most often) learns so from the box
    // of all the places.
    ++stats.cells;
    if (boxLeast(g.allBox) > best) return pick;
    // Rows from the searcher's outwards, each skipped whole by the box of its places, and within a
    // row its cells from the searcher's column outwards; each side ends where the distance alone
    // rules out the rest.
    Outward rows(cy, g.rows);
    for (int64_t iy; !listChanged && (iy = rows.next()) >= 0;) {
      const float dy = gap(at.y, g.y0, iy);
      if (beyond(dy * dy)) {
        rows.close();
        continue;
      }
      ++stats.cells;
      const SoldierGrid::Box& rb = g.rowBoxes[static_cast<size_t>(iy)];
      if (boxLeast(rb) > best) continue;
      const float rdy = std::max({rb.ly - at.y, 0.0f, at.y - rb.hy});
      Outward cols(cx, g.cols);
      for (int64_t ix; !listChanged && (ix = cols.next()) >= 0;) {
        const float dx = gap(at.x, g.x0, ix);
        if (beyond(dx * dx + rdy * rdy)) {
          cols.close();
          continue;
        }
        cellAt(ix, iy);
      }
    }
    if (!listChanged) return pick;
    grid.Invalidate(part);
  }
  return scoreAll();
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
  // The nearest body met is an enabled one whenever any is met (the physics holds enabled
  // colliders only), so the cast need not find the nearest.
  return plat::Physics::CapsuleCastMeets(p, top, bodyRadius + 0.1f, {forward.x, 0, forward.y}, dist, mask,
                                         &obstacleHint_);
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

void Soldier::Face(plat::Vec2 head) {
  if (head.SqrLength() < 0.001f) return;
  if (!faced_ || !plat::SameBits(head, facedHead_)) {
    facedRotation_ = plat::Quat::LookRotation({head.x, 0, head.y});
    facedHead_ = head;
    faced_ = true;
  }
  sceneObject()->SetRotation(facedRotation_);
}

void Soldier::AjustGo() {
  const plat::Vec2 p = Ground(sceneObject()->position());
  if ((pos - p).SqrLength() > 0.01f) Face(SmoothedHead());
  pos = p;
}

plat::Vec2 Soldier::AjustMove() {
  const plat::Vec2 p = Ground(sceneObject()->position());
  const plat::Vec2 delta = pos - p;
  const float asked = InternalTime::deltaTime() * vel.Length();
  isMoveSlow = delta.SqrLength() < asked * asked * 0.0625f;
  pos = p;
  Face(SmoothedHead());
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
