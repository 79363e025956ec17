// The routines that move a unit outside its normal steering: the crowd state (stuck among its own
// side), the float-up child state (thrown into the air), and the engine routines pushback and
// blow-away and force, which run beside the unit's current state and touch only its position,
// height and isForcing.
//
// Random draws: the crowd state's target switch uses the engine's unseeded source, never the
// battle's seeded generator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/SoldierGrid.h"
#include "battle/SoldierSteer.h"
#include "core/MyTween.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace {

using Ids = RoutineId_Soldier;
using Params = CoroutineBehaviour::Params;
using MoveState = Soldier::MoveState;
using LocalUtils::Animations::MyTween;

// May be null, and the routines test for that: without a director the crowd state looks for no
// enemies and the pushback skips the wall test.
LevelBehaviour* Director() { return LevelBehaviour::instance(); }

constexpr float kCrowdSpeedUp = 1.2f;
constexpr float kCrowdProbe = 2;
constexpr int32_t kMaxSlowFrames = 5;
constexpr int32_t kMaxTurns = 4;
constexpr int32_t kPassiveFrameStep = 8;
constexpr float kPostBehind = -5;
constexpr float kTargetBehind = -3;
constexpr float kSwitchChance = 0.3f;
constexpr float kDefaultFloatMass = 70;
constexpr float kLanded = -0.1f;
constexpr float kSubStepEps = 0.001f;

// Points closer than a millionth (squared length 1e-12) give def, since a vector of no length has
// no direction to normalize.
plat::Vec2 DirTo(plat::Vec2 from, plat::Vec2 to, plat::Vec2 def) {
  const plat::Vec2 v = to - from;
  return v.SqrLength() > 1e-12f ? v.Normalized() : def;
}

}  // namespace

// ---- crowd ----

size_t Soldier::crowdGridFrom = 64;

// Each pass keeps one order: death, orders, the reasons to move on or attack, the walk over the
// enemies, and only then a step or a frame of standing. Each way out is leave followed by
// co_return, so this routine no longer steers a unit once it has started the next state.
plat::Routine Soldier::DoCrowd(int32_t routineId, Params param) {
  LevelBehaviour* d = Director();
  peaceTime = 0;
  plat::LiveRef<Soldier> target(param.empty() ? nullptr : param[0].AsEngine<Soldier>());
  const plat::Vec2 forward = ForwardDir();
  plat::Vec2 targetDir = forward;
  if (moveState == MoveState::DefenceAt)
    targetDir = DirTo(pos, defPos, forward);
  else if (moveState == MoveState::Seek && Alive(target.get()))
    targetDir = DirTo(pos, target->pos, forward);
  plat::Vec2 targetForward = forward;
  // The way along the road on which the goal lies. With forward (0, 1) and a post straight behind,
  // targetDir is (0, -1), the dot is -1 and the heading becomes (0, -1).
  if (moveState == MoveState::DefenceAt || moveState == MoveState::Seek)
    targetForward = plat::Vec2::Dot(targetDir, forward) >= 0 ? forward : forward * -1.0f;
  const bool asPlayer = MoveAsPlayer();
  // A unit that does not move as a player starts out standing and stays so, since only the
  // asPlayer test further down ends the passive phase; it leaves the crowd through the tests above
  // that.
  bool isPassiveCrowd = !asPlayer;
  bool trackRight = false;
  plat::Vec2 turnDir = GetTurnDirOf(targetDir, trackRight);
  vel = turnDir * speed();
  int32_t turnCnt = 0, slowFrame = 0, passiveFrame = 0, testCnt = 0;
  maxSpeed = speed() * kCrowdSpeedUp;
  const float maxX = d ? d->RoadMaxX() : 0;
  bool resetRot = false;

  // Starts the next state, then takes back the raised speed limit and the move state. A caller
  // that hands moveState on must read it before this resets it.
  auto leave = [this](int32_t next, Params body) {
    Run(next, std::move(body));
    maxSpeed = speed();
    moveState = MoveState::NotInMove;
  };

  for (;;) {
    if (!IsAlive()) {
      leave(Ids::Dead, Params{});
      co_return;
    }
    bool toMove = false;
    Params moveBody;
    const bool child = ReadMoveOrder(routineId, toMove, moveBody);
    if (toMove) {
      leave(Ids::Move, std::move(moveBody));
      co_return;
    }
    // Under a child state the walk pauses, but the loop goes on, so death and new orders are still
    // noticed each frame.
    if (child) {
      co_yield plat::NextFrame();
      continue;
    }
    if (CanNotMove()) {
      co_yield plat::NextFrame();
      continue;
    }
    if (moveState == MoveState::DefenceAt) {
      if (IsInDefPos()) {
        leave(Ids::Idle, Params{});
        co_return;
      }
      const plat::Vec2 v = defPos - pos;
      const float dist = v.Length();
      targetDir = v / dist;
      turnDir = GetTurnDirOf(targetDir, trackRight);
      if (!IsObstacled(targetDir, dist)) {
        const MoveState ms = moveState;
        leave(Ids::Move, Params{plat::Value(ms), plat::Value(target.get())});
        co_return;
      }
      // The heading turns only when the post is more than 5 behind it, which keeps the unit from
      // swinging to and fro. A post 6 behind reads -6 and turns the heading, then reads +6; the
      // next turn takes an overshoot of more than 5.
      if (plat::Vec2::Dot(v, targetForward) < kPostBehind) targetForward = targetForward * -1.0f;
    } else if (moveState == MoveState::Seek) {
      Soldier* t = target.get();
      if (!Alive(t)) {
        if (mode == FightMode::Positive)
          leave(Ids::Move, Params{plat::Value(MoveState::Forward)});
        else if (mode == FightMode::Passive || mode == FightMode::PVZ)
          leave(Ids::Move, Params{plat::Value(MoveState::DefenceAt)});
        else
          leave(Ids::Idle, Params{});
        co_return;
      }
      if (IsInAtkRange(t)) {
        leave(Ids::Attack, Params{plat::Value(t)});
        co_return;
      }
      // A brother in between is what holds a seeker here; with none left, the plain move state can
      // take over the same target.
      if (!HasBrotherBetween(t)) {
        leave(Ids::Move, Params{plat::Value(MoveState::Seek), plat::Value(t)});
        co_return;
      }
      // Only a boss has its direction taken anew each frame. For another target it stays as it was
      // on entry or at the last switch.
      if (t->IsBoss()) {
        targetDir = DirTo(pos, t->pos, targetDir);
        turnDir = TrackTurnDirOf(targetDir, trackRight);
      }
    } else if (!IsObstacled(targetDir, kCrowdProbe)) {
      const MoveState ms = moveState;
      leave(Ids::Move, Params{plat::Value(ms), plat::Value(target.get())});
      co_return;
    }
    if (d) {
      // The enemies of GetEnemies, read in place (nothing below changes the list). Every test
      // before the draw is free of effects, so the cheap ones on the places come first: an enemy
      // out of reach and out of sight (or a ranged one of a PVP-like battle) is passed over
      // before its state is read.
      const LevelBehaviour::SoldierList& enemies = d->GetUs(LevelBehaviour::GetEnemyCamp(camp));
      const bool pvpLike = d->IsPVPLikeBattleLevel();
      const bool scripted = d->specId == 5;
      // What every enemy is measured against, read once: the target changes only where the walk
      // ends, and none of the tests moves this unit.
      const Soldier* const current = target.get();
      const plat::Vec2 here = pos;
      const float vision = visionRange, range = std::abs(atkRange);
      // Of a long list, only the enemies the search grid may have in sight or in reach are
      // visited, in the same order: every other one would be passed over by its place.
      bool onlyNear = false;
      if (enemies.size() >= crowdGridFrom) {
        // The reach of the test below, for the enemy that reaches farthest.
        auto reachOf = [range](float maxReach) { return (maxReach + range) * 1.5f + 0.01f; };
        // When the grid gives no answer, onlyNear stays false and the loop below walks the whole
        // list instead. Of 64 enemies, more than 16 candidates already count as too many.
        onlyNear = SoldierGrid::Current().Near(static_cast<int>(LevelBehaviour::GetEnemyCamp(camp)), enemies, here,
                                               forward, vision, reachOf, enemies.size() / 4, nearEnemies_);
        SearchStats::Current().nearWalks += onlyNear;
      }
      // Both ways of walking go from the highest index down, and i is lowered before it is used,
      // so an empty list ends at once. The order matters: the first enemy that fits decides, and
      // each blocked one costs a random draw.
      for (size_t i = enemies.size();;) {
        if (onlyNear) {
          i = SoldierGrid::HighestBelow(nearEnemies_, i);
          if (i == SIZE_MAX) break;
        } else if (i-- == 0) {
          break;
        }
        Soldier* e = enemies[i].get();
        if (!e || e == current || e->IsTherion()) continue;
        if (scripted && !e->sceneObject()->activeInHierarchy()) continue;
        const plat::Vec2 diff = e->pos - here;
        // Sight is measured along the road only and has no lower bound, so an enemy behind the
        // unit passes as well: with a vision of 10, one 30 behind reads -30.
        const bool inSight = !(pvpLike && e->isLongRange) && plat::Vec2::Dot(diff, forward) < vision;
        // A generous circle that spares the exact range test for far enemies: reach 1 and range 3
        // give 4 * 1.5 + 0.01 = 6.01. reachOf above must never give less than this, or the grid
        // would leave out enemies that belong in the walk.
        const float reach = (e->inRangeReach + range) * 1.5f + 0.01f;
        if (!inSight && !(diff.SqrLength() < reach * reach)) continue;
        const bool inRange = IsInAtkRange(e);
        if (!inRange && !inSight) continue;
        if (!CanLock(e)) continue;
        if (inRange) {
          leave(Ids::Attack, Params{plat::Value(e)});
          co_return;
        }
        if (HasBrotherBetween(e)) {
          // Drawn once for each blocked enemy reached, so several of them raise the chance of a
          // switch within one frame: with three it is 1 - 0.7 * 0.7 * 0.7, about 0.66.
          if (plat::Random::Value() < kSwitchChance) {
            target = e;
            targetDir = DirTo(pos, e->pos, targetDir);
            turnDir = GetTurnDirOf(targetDir, trackRight);
            break;
          }
          continue;
        }
        leave(Ids::Move, Params{plat::Value(MoveState::Seek), plat::Value(e)});
        co_return;
      }
    }
    if (isPassiveCrowd) {
      Play(6, false, true);
      // Turns the unit once per passive phase; a walking frame clears the flag for the next one.
      if (!resetRot) {
        Soldier* t = target.get();
        FaceTo(Alive(t) ? t->pos - pos : forward);
        resetRot = true;
      }
      // Each wait is longer than the last, as testCnt is not reset while the state runs: walking
      // is tried again on the 9th passive frame, then after 17, then after 25.
      if (asPlayer && ++passiveFrame > (testCnt + 1) * kPassiveFrameStep) {
        passiveFrame = 0;
        ++testCnt;
        isPassiveCrowd = false;
        turnCnt = 0;
        slowFrame = 0;
      }
    } else {
      Soldier* t = target.get();
      plat::Vec2 dir;
      // Going along the road comes first, but a seeker takes it only while its target is no more
      // than 3 behind that heading. Next comes the straight line to the target, and the sideways
      // turn when that is blocked or the unit is not seeking.
      if (!IsObstacled(targetForward, kCrowdProbe) &&
          (moveState == MoveState::Forward || moveState == MoveState::DefenceAt ||
           (Alive(t) && plat::Vec2::Dot(t->pos - pos, targetForward) > kTargetBehind))) {
        dir = targetForward;
      } else if (IsObstacled(targetDir, kCrowdProbe) || moveState != MoveState::Seek) {
        // The sixth slow frame in a row, or a place beyond the road's edge, swaps the side.
        // trackRight and turnDir must change together, since the flag is handed to the next turn
        // computation.
        if (slowFrame > kMaxSlowFrames || std::abs(pos.x) > maxX) {
          trackRight = !trackRight;
          turnDir = turnDir * -1.0f;
          ++turnCnt;
          slowFrame = 0;
        }
        dir = turnDir;
      } else {
        dir = targetDir;
      }
      steer->GoAlong(dir);
      steer->Update();
      AjustMove();
      Play(13, false, true);
      slowFrame = isMoveSlow ? slowFrame + 1 : 0;
      // The fifth swap without a way out makes the unit stand still.
      isPassiveCrowd = turnCnt > kMaxTurns;
      resetRot = false;
    }
    co_yield plat::NextFrame();
  }
}

// ---- float-up ----

plat::Routine Soldier::DoFloatUp(int32_t routineId, Params param) {
  // A parameter that is missing or not a number counts as 0.
  auto load = [](const Params& p, float& f, float& sec, float& g) {
    auto num = [&p](size_t i) { return i < p.size() && p[i].IsNumber() ? static_cast<float>(p[i].ToDouble()) : 0.0f; };
    f = num(0);
    sec = num(1);
    g = num(2);
  };
  float force = 0, forceSec = 0, gravity = 0;
  load(param, force, forceSec, gravity);
  float v = 0, s = 0;
  const float m = mass > 0 ? mass : kDefaultFloatMass;
  // The height is set directly during the flight, so the controller stays off until the landing
  // below turns it on again.
  if (cc) cc->SetEnabled(false);
  Play(3, false, true);
  for (;;) {
    int32_t id = 0;
    CoroutineBehaviour::MsgBody body;
    // Messages of other kinds are dropped. A new throw replaces the force but keeps v and s, so it
    // acts on the flight as it stands; further throws wait for the next frame.
    while (GetMessage(routineId, id, body)) {
      if (id != Ids::FloatUp) continue;
      load(body.value_or(Params{}), force, forceSec, gravity);
      Play(3, false, true);
      break;
    }
    float t = InternalTime::deltaTime();
    // Splits the frame where the force ends. With 0.03 s to go and 0.01 s of force left, the first
    // step of 0.01 has force and gravity, the second of 0.02 gravity alone.
    while (t > kSubStepEps) {
      float step = t;
      float f = 0;
      if (forceSec > kSubStepEps) {
        step = std::min(t, forceSec);
        f = force;
      }
      // Gravity is a force here too, divided by the mass: 700 on a mass of 70 slows the rise by 10
      // per second.
      v += step * (f - gravity) / m;
      s += step * v;
      forceSec -= step;
      t -= step;
    }
    // The only way out of the flight, so gravity has to win in the end. A height of -0.05 still
    // flies on; -0.12 lands and is set to 0.
    if (s < kLanded) {
      if (cc) cc->SetEnabled(true);
      sceneObject()->SetPosition({pos.x, 0, pos.y});
      co_return;
    }
    sceneObject()->SetPosition({pos.x, s, pos.y});
    co_yield plat::NextFrame();
  }
}

// ---- pushback and blow-away ----

plat::Routine Soldier::DoPushback(plat::Vec2 dir, float dist, float duringTime, bool useCC) {
  const plat::Vec2 start = pos;
  isForcing = true;
  float elapsed = 0;
  bool first = true;
  LevelBehaviour* d = Director();
  for (;;) {
    if (!first) elapsed += InternalTime::deltaTime();
    first = false;
    // Tested before the division below, so a duration of 0 ends without moving the unit.
    if (elapsed >= duringTime) {
      isForcing = false;
      co_return;
    }
    const float k = std::clamp(elapsed / duringTime, 0.0f, 1.0f);
    const float offset = MyTween::Tween(MyTween::TweenType::EaseOutCubic, 0, dist, k);
    // Measured from the start and not from the last place, so frame lengths add no drift.
    plat::Vec2 aim = start + dir * offset;
    if (d) d->TestIfOutOfWall(aim);
    if (useCC && cc) {
      // Taken from where the unit really stands, so way lost to an obstacle is asked for again in
      // the next frame.
      const plat::Vec2 delta = aim - pos;
      cc->Move({delta.x, 0, delta.y});
    } else {
      sceneObject()->SetPosition({aim.x, sceneObject()->position().y, aim.y});
    }
    AjustGo();
    co_yield plat::NextFrame();
  }
}

plat::Routine Soldier::DoBlowAway(plat::Vec2 forceDir, float height, float upDist, float downDist, float upTime,
                                  float fallTime, TweenType upTween, TweenType downTween, TweenType upTweenXZ,
                                  TweenType downTweenXZ) {
  // The extra 0.1 s leaves room for a frame past the fall, where t is clamped to 1 and the height
  // is exactly 0.
  const float total = upTime + fallTime + 0.1f;
  const plat::Vec2 start = pos;
  for (float elapsed = 0; elapsed < total; elapsed += InternalTime::deltaTime()) {
    plat::Vec2 ground = start;
    float h = 0;
    if (elapsed < upTime) {
      const float t = std::clamp(elapsed / upTime, 0.0f, 1.0f);
      ground = start + forceDir * MyTween::Tween(upTweenXZ, 0, upDist, t);
      h = MyTween::Tween(upTween, 0, height, t);
    } else if (fallTime > 0) {
      // The fall begins at upDist and height, where the rise ended, so the two halves join without
      // a jump.
      const float t = std::clamp((elapsed - upTime) / fallTime, 0.0f, 1.0f);
      ground = start + forceDir * MyTween::Tween(downTweenXZ, upDist, upDist + downDist, t);
      h = MyTween::Tween(downTween, height, 0, t);
    } else {
      ground = start + forceDir * upDist;
    }
    sceneObject()->SetPosition({ground.x, h, ground.y});
    co_yield plat::NextFrame();
  }
}

// ---- force ----

plat::Routine Soldier::DoForce(plat::Vec2 forceDir, float force, float duringTime, std::function<bool()> canRun) {
  plat::Rigidbody* body = rigidbody();
  if (!body) co_return;
  const plat::Vec2 push = forceDir * force;
  const plat::Vec3 impulse{push.x, 0, push.y};
  const plat::Vec3 start = sceneObject()->position();
  // The body must be dynamic before the impulse, as a kinematic one does not react to it.
  body->isKinematic = false;
  body->AddImpulse(impulse);
  body->freezeRotation = true;
  isForcing = true;
  float elapsed = 0;
  for (bool first = true;; first = false) {
    // Asked before the first wait too, so a refusal at the start ends the shove without a frame
    // passing.
    if (canRun && !canRun()) break;
    if (!first) {
      elapsed += InternalTime::deltaTime();
      if (elapsed > duringTime) break;
    }
    co_yield plat::NextFrame();
  }
  const plat::Vec3 moved = sceneObject()->position() - start;
  // Takes back the speed the first impulse gave, while the body is still dynamic.
  body->AddImpulse(impulse * -1.0f);
  body->isKinematic = true;
  // The shove is replayed through the controller from where it began, so that walls and bodies
  // stop it; moving the controller on from where the body went would cover the way twice.
  if (cc && cc->enabled()) {
    sceneObject()->SetPosition(start);
    cc->Move(moved);
  }
  AjustGo();
  isForcing = false;
}
