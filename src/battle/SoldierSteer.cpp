/*
 * Turns a unit's steering requests into one velocity per frame and moves the unit by it. A request
 * sets a bit in a shared mask and stores its parameters; Update then adds up the forces of the set
 * bits in order of priority, within a force budget, and clears the mask. Requests therefore have
 * to be made again each frame, before Update. The heading that comes out feeds the wall probes of
 * the next frame.
 */
#include "battle/SoldierSteer.h"

#include <algorithm>
#include <cmath>

#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "core/MathUtil.h"

namespace {

using LocalUtils::AdditionalMath::MathUtil;

}  // namespace

SoldierSteer::SoldierSteer(Soldier* e) : entity(e) { forward = LevelBehaviour::GetForward(e ? e->camp : Soldier::CampType::Red); }

// ---- requests ----

void SoldierSteer::Seek(plat::Vec2 pos) {
  state |= STATE_SEEK;
  seekPos = pos;
}

void SoldierSteer::SeekDir(plat::Vec2 nDir) {
  state |= STATE_SEEK_DIR;
  seekDir = nDir;
}

void SoldierSteer::Flee(plat::Vec2 pos) {
  state |= STATE_FLEE;
  fleePos = pos;
}

void SoldierSteer::AvoidWall(float sx, float tx) {
  state |= STATE_AVOID_WALL;
  wallLeftX = sx;
  wallRightX = tx;
}

void SoldierSteer::Forward(plat::Vec2 fwd) {
  state |= STATE_FORWARD;
  forward = fwd;
}

void SoldierSteer::GoAlong(plat::Vec2 dir) {
  state |= STATE_GO_DIR;
  // Directions add up over the calls of one frame, while the other requests keep the last value.
  // The sum is not normalized, so two calls can push harder than one.
  goDir += dir;
}

void SoldierSteer::KeepLane(float x) {
  state |= STATE_KEEP_LANE;
  laneX = x;
}

void SoldierSteer::CatchUp(float targetY) {
  // Not a force: Update scales the finished velocity for it.
  state |= STATE_CATCH_UP;
  catchUpY = targetY;
}

// ---- combining ----

bool SoldierSteer::Accumulate(plat::Vec2& sum, float& budget, plat::Vec2 f) {
  const float len = f.Length();
  // The budget counts the lengths of the forces, so opposing ones use it up too. With a maximum of
  // 10 and 7 spent, a force of 2 fits and makes 9; a further force of 4 does not, so the sum is
  // brought to length 10 and false closes the budget.
  if (len + budget >= MAX_STEER_FORCE) {
    budget = MAX_STEER_FORCE;
    sum = (sum + f).Normalized() * MAX_STEER_FORCE;
    return false;
  }
  budget += len;
  sum += f;
  return true;
}

plat::Vec2 SoldierSteer::CampDir() const {
  const Soldier* s = entity.get();
  return LevelBehaviour::GetForward(s ? s->camp : Soldier::CampType::Red);
}

void SoldierSteer::Update(const AfterComputeForce& afterComputeForce) {
  Soldier* s = entity.get();
  if (!s) return;
  const float dt = InternalTime::deltaTime();
  plat::Vec2 f;
  float budget = 0;
  bool open = true;
  // The order of the calls below is the priority: once the budget is full, later forces are not
  // even computed. Walls come first so that no other wish can crowd them out.
  auto add = [&](int32_t bit, float weight, auto&& compute) {
    if (open && (state & bit) != 0) open = Accumulate(f, budget, compute() * weight);
  };
  add(STATE_AVOID_WALL, WEIGHT_AVOID_WALL, [&] { return AvoidWallForce(wallLeftX, wallRightX); });
  add(STATE_KEEP_LANE, WEIGHT_KEEP_LANE, [&] { return KeepLaneForce(laneX); });
  add(STATE_FLEE, WEIGHT_FLEE, [&] { return FleeForce(fleePos); });
  add(STATE_SEEK, WEIGHT_SEEK, [&] { return SeekForce(seekPos); });
  add(STATE_GO_DIR, WEIGHT_GO_DIR, [&] { return GoDirForce(goDir); });
  add(STATE_FORWARD, WEIGHT_FORWARD, [&] { return forward; });
  add(STATE_SEEK_DIR, WEIGHT_SEEK_DIR, [&] { return SeekDirForce(seekDir); });
  if (afterComputeForce) f = afterComputeForce(f);
  plat::Vec2 v = s->Vel() + f * dt;
  const float m = s->MaxSpeed();
  if (v.Length() > m) v = v.Normalized() * m;
  // Applied after the speed limit, which would otherwise cut the factor off again. It needs the
  // target to be more than CATCH_UP_DIS ahead in the camp's direction.
  if ((state & STATE_CATCH_UP) != 0 && plat::Vec2::Dot(plat::Vec2{0, catchUpY} - s->Pos(), CampDir()) > CATCH_UP_DIS)
    v.y *= CATCH_UP_SPEED_FACTOR;
  s->SetVel(v);
  s->Move();
  // Cleared after the move, so a request not repeated next frame has no effect.
  state = 0;
  head = v.Normalized();
  smoothHead = headFilter.Filter(head);
  smoothHeadRecalc = true;
  goDir = {};
  force = f;
}

plat::Vec2 SoldierSteer::NormalizeSmoothedHead() {
  smoothHeadRecalc = false;
  nSmoothHead = smoothHead.Normalized();
  return nSmoothHead;
}

void SoldierSteer::SmoothedHead(plat::Vec2 value) {
  // The wall probes use head, so it is set as well, and the filter forgets the older headings.
  head = smoothHead = value;
  headFilter.Clear();
  smoothHeadRecalc = true;
}

// ---- behaviours ----

plat::Vec2 SoldierSteer::SeekForce(plat::Vec2 t) const {
  const Soldier* s = entity.get();
  // The wanted velocity minus the current one: with a maximum speed of 3, a target straight up and
  // a velocity of (0, 1) the force is (0, 2). At full speed toward the target it is zero.
  return s ? (t - s->Pos()).Normalized() * s->MaxSpeed() - s->Vel() : plat::Vec2{};
}

plat::Vec2 SoldierSteer::FleeForce(plat::Vec2 t) const {
  const Soldier* s = entity.get();
  return s ? (s->Pos() - t).Normalized() * s->MaxSpeed() - s->Vel() : plat::Vec2{};
}

plat::Vec2 SoldierSteer::SeekDirForce(plat::Vec2 d) const {
  const Soldier* s = entity.get();
  return s ? d * s->MaxSpeed() - s->Vel() : plat::Vec2{};
}

plat::Vec2 SoldierSteer::GoDirForce(plat::Vec2 d) const {
  const Soldier* s = entity.get();
  // The current velocity is not subtracted, so this keeps pushing even at full speed.
  return s ? d * s->MaxSpeed() : plat::Vec2{};
}

plat::Vec2 SoldierSteer::KeepLaneForce(float x) const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const plat::Vec2 p = s->Pos();
  // Close enough to the lane there is no force, so the unit does not swing from side to side
  // across it.
  if (std::abs(p.x - x) < LANE_EPS) return {};
  // The point on the lane beside the unit's next position. At 2 off the lane, with a y speed of 3
  // and a frame of 0.02 seconds, the offset is (2, 0.06), so the pull is almost purely sideways.
  const plat::Vec2 ahead{x, p.y + s->Vel().y * InternalTime::deltaTime()};
  return (ahead - p).Normalized() * s->MaxSpeed();
}

plat::Vec2 SoldierSteer::AvoidWallForce(float sx, float tx) {
  const Soldier* s = entity.get();
  if (!s) return {};
  const plat::Vec2 p = s->Pos();
  // The side probes turn 45 degrees either way, every frame of every unit.
  static const MathUtil::Turn kRight(-45), kLeft(45);
  const plat::Vec2 probes[3] = {p + head * AVOID_TEST_LENGTH, p + MathUtil::Rotate(head, kRight) * (AVOID_TEST_LENGTH / 2),
                                p + MathUtil::Rotate(head, kLeft) * (AVOID_TEST_LENGTH / 2)};
  plat::Vec2 impulse;
  for (const plat::Vec2& probe : probes) {
    const float x = probe.x;
    // Each probe past a wall adds its overshoot as a push back. With the right wall at 5 and
    // probes at 5.5, 5.2 and 4.9 the sum is -0.7.
    if (sx > x) {
      touchLeftWall = true;
      touchRightWall = false;
      impulse += plat::Vec2{sx - x, 0};
    } else {
      touchLeftWall = false;
      if (tx < x) {
        touchRightWall = true;
        impulse += plat::Vec2{tx - x, 0};
      } else {
        touchRightWall = false;
      }
    }
  }
  return impulse;
}

plat::Vec2 SoldierSteer::PursuitForce(const Soldier& target) const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const float m = s->MaxSpeed();
  // The time to cover the distance at full speed: 6 away at speed 3 aims 2 seconds ahead of the
  // target. A zero speed gives no lead instead of a division by zero.
  const float ahead = m > 0 ? plat::Vec2::Distance(target.Pos(), s->Pos()) / m : 0;
  return SeekForce(target.Pos() + target.Vel() * ahead);
}

plat::Vec2 SoldierSteer::EvadeForce(const Soldier& target) const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const float m = s->MaxSpeed();
  const float ahead = m > 0 ? plat::Vec2::Distance(target.Pos(), s->Pos()) / m : 0;
  return FleeForce(target.Pos() + target.Vel() * ahead);
}

plat::Vec2 SoldierSteer::ArriveForce(plat::Vec2 t) const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const float d = (t - s->Pos()).Length();
  if (d < 0.1f) return {};
  if (d > ARRIVE_RADIUS) return SeekForce(t);
  // Inside the radius the wanted speed falls with the distance: half the radius away it is half
  // the maximum.
  return (t - s->Pos()) * s->MaxSpeed() / ARRIVE_RADIUS - s->Vel();
}

plat::Vec2 SoldierSteer::KeepForwardForce() const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const plat::Vec2 up{0, 1};
  // Cancels the sideways part: a velocity of (1, 3) gives (-1, 0).
  return up * plat::Vec2::Dot(s->Vel(), up) - s->Vel();
}

plat::Vec2 SoldierSteer::KeepBehindForce(float targetY, float behindDis) const {
  const Soldier* s = entity.get();
  if (!s) return {};
  const plat::Vec2 dir = CampDir();
  const float d = plat::Vec2::Dot(plat::Vec2{0, targetY} - s->Pos(), dir);
  if (behindDis < d) return {};
  // Grows with the missing distance: 3 behind where 5 is wanted counts as 2. A unit that is not
  // moving up the y axis gets no push.
  return -dir * (behindDis - d) * s->MaxSpeed() * std::max(0.0f, s->Vel().y);
}

plat::Vec2 SoldierSteer::SeparateForce() const {
  Soldier* s = entity.get();
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!s || !d) return {};
  plat::Vec2 sum;
  for (const auto& ref : d->GetUs(s->camp)) {
    const Soldier* q = ref.get();
    if (!q || q == s) continue;
    const plat::Vec2 away = s->Pos() - q->Pos();
    const float sq = away.SqrLength();
    if (!(sq > 0)) continue;  // a unit on the same spot gives no direction
    // The push has length 1 / distance: 0.5 at 2 apart, 0.25 at 4. Its downward part is dropped,
    // so neighbours push a unit sideways or up the y axis.
    plat::Vec2 w = away / sq;
    if (w.y < 0) w.y = 0;
    sum += w;
  }
  return sum;
}
