// The unit's start and the states it spends nearly all its time in: idle (look for something to
// do), move (march, chase, return to the post, keep the generals' formation), attack (normal
// melee and ranged attacks, possibly replaced by a skill), the door's idle, and the shots of ranged
// attacks. Each state is a routine bound to a routine id of RoutineId_Soldier; a state hands over
// by running the next one (it starts on the next frame) and ending, and reads the messages other
// code posts to it. The crowd and float-up states are in SoldierForced.cpp, death and revival in
// SoldierDeath.cpp.
//
// Random draws: only the engine's unseeded source (the idle clip's start time, the ranged attack
// jitter), never the battle's seeded generator.
#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/BattleTime.h"
#include "battle/FlyBinder.h"
#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "battle/SoldierSkill.h"
#include "battle/SoldierSteer.h"
#include "core/DirectFlySolver.h"
#include "core/FXManager.h"
#include "core/FlySolver.h"
#include "core/GravityFlySolver.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Particles.h"

namespace {

using Ids = RoutineId_Soldier;
using Params = CoroutineBehaviour::Params;
using MoveState = Soldier::MoveState;
using AttackState = Soldier::AttackState;
using LevelMode = LevelBehaviour::Mode;

// May be null: the callers in this file test it before use, and a unit without a director still
// gets a working state.
LevelBehaviour* Director() { return LevelBehaviour::instance(); }

float GameTime() { return battle_time::Game(); }

// Frames a held unit stays held at least, and the longest a general is held for the formation.
constexpr int32_t kHoldFrames = 8;
constexpr int32_t kFormationHoldFrames = 90;
// The move state gives up on its course when its count of slow frames passes this, so after nine
// slow frames in a row with a limit of 8.
constexpr int32_t kMaxSlowCnt = 8;
// Melee attackers a non-boss unit lets a target have before it looks for another.
constexpr int32_t kMaxChasers = 2;
// Gaps of the formation along the forward direction.
constexpr float kRangeHoldGap = 3;
// Between the two ranged gaps the unit walks at its own pace: at 2 it is held, at 4 it just walks,
// and at 5 the head ranged general asks to catch up.
constexpr float kRangeCatchUpGap = 4.5f;
constexpr float kCatchUpGap = 1.5f;
constexpr float kMeleeHoldGap = 5;
constexpr float kMidRangeHoldGap = 1;
// The ranged attack interval's jitter, seconds each way.
constexpr float kRangeJitter = 0.15f;
// Door stages by the share of the starting life.
constexpr float kDoorHalf = 0.7f;
constexpr float kDoorBroken = 0.4f;
constexpr const char* kAutoReviveUnit = "zhaohuan_huangyueying2_huli";

// The MoveState has to be the first value and the target the second: DoMove and the attack state
// read the body by position.
Params Body(MoveState s) { return Params{plat::Value(s)}; }
Params Body(MoveState s, Soldier* target) { return Params{plat::Value(s), plat::Value(target)}; }

// The gap from unit u to unit v along the forward direction, corrected by their start offsets.
float Gap(const Soldier* u, const Soldier* v, plat::Vec2 forward) {
  // With v 6 ahead of u and start offsets of 2 for v and 0 for u the result is 4: the part of the
  // lead that the line-up at the start explains is taken out. It is negative when v has fallen
  // behind its place.
  return plat::Vec2::Dot(v->pos - u->pos, forward) - v->startOffsetZ + u->startOffsetZ;
}

}  // namespace

// ---- start and requests ----

void Soldier::Begin() {
  // A second call would bind the routines again and run a second first state.
  if (started) return;
  started = true;
  // In this mode the unit enters at half of its original life while totalLife keeps the full
  // value: an original life of 1000 starts as 500 of 1000.
  if (LevelBehaviour* d = Director(); d && d->GameMode() == LevelMode::PVE_SHOWSKILL && fightData && oriFightData) {
    SetLife(oriFightData->life / 2);
    fightData->totalLife = oriFightData->life;
  }
  auto bind = [this](int32_t id, plat::Routine (Soldier::*state)(int32_t, Params), bool receive) {
    Bind(id, [this, state](int32_t rid, Params p) { return (this->*state)(rid, std::move(p)); }, receive);
  };
  // A door gets just these two states, and returns before the unit's skills are told of the
  // battle's begin. Move or attack orders have no routine here to run.
  if (IsDoor()) {
    bind(RoutineId_Door::Idle, &Soldier::DoDoorIdle, true);
    bind(Ids::Dead, &Soldier::DoDead, false);
    Run(RoutineId_Door::Idle, Params{});
    return;
  }
  bind(Ids::Idle, &Soldier::DoIdle, true);
  bind(Ids::Attack, &Soldier::DoAttack, true);
  bind(Ids::Dead, &Soldier::DoDead, false);
  bind(Ids::Crowd, &Soldier::DoCrowd, true);
  bind(Ids::Move, &Soldier::DoMove, true);
  if (sceneObject()->name() == kAutoReviveUnit) bind(Ids::AutoRevive, &Soldier::DoAutoRevive, true);
  bind(Ids::FloatUp, &Soldier::DoFloatUp, true);
  // The mode picks the first state: march, walk to the post, or stand and look around. The states
  // must be bound before this point, since Run goes by the ids bound above.
  switch (mode) {
    case FightMode::Positive:
      Run(Ids::Move, Body(MoveState::Forward));
      break;
    case FightMode::Passive:
    case FightMode::PVZ:
      Run(Ids::Move, Body(MoveState::DefenceAt));
      break;
    case FightMode::Alarm:
      Run(Ids::Idle, Params{});
      break;
  }
  skills->OnBattleBegin();
}

// Posted and not run, so the current state decides how to leave. Idle and attack hand over to a
// new move state, while a unit already moving changes course in place.
void Soldier::Forward() { Post(Ids::Move, Body(MoveState::Forward)); }

// The move and attack states end on this message; the idle state reads it and stays as it is.
void Soldier::Prepare() { Post(Ids::Idle, Params{}); }

void Soldier::IncRound(bool accQi) {
  // Ranged shots copy this number when they are launched, so it must be stepped before the shot
  // starts.
  ++round;
  if (accQi) skills->AccQiByRound();
}

bool Soldier::GetMeleeAttackAni(int32_t& aniId) {
  // A job without attack columns has no normal attack: nothing to play, no combo to wrap.
  if (totalAtkCnt <= 0) {
    attackId = 0;
    aniId = -1;
    return false;
  }
  // The clip belongs to the step before the increment. With three attacks the calls hand out steps
  // 0, 1 and 2 and answer false, false, true; the true marks the end of the combo, where DoAttack
  // looks for a skill to put in place of the last clip.
  aniId = ToAniId(attackId);
  if (++attackId >= totalAtkCnt) {
    attackId = 0;
    return true;
  }
  return false;
}

int32_t Soldier::GetRangeAttackAniId() {
  int32_t aniId = -1;
  // Steps the same combo counter but drops the end-of-combo answer, because a ranged unit asks for
  // its round skill at every attack. Without attack columns the result stays -1.
  GetMeleeAttackAni(aniId);
  return aniId;
}

void Soldier::FaceTo(plat::Vec2 dir) {
  // A direction shorter than 0.001 has no usable heading, so the unit keeps the one it has, for
  // example when it stands on its target.
  if (dir.SqrLength() < 1e-6f) return;
  const plat::Vec2 n = dir.Normalized();
  // The steering's heading is set along with the scene object's. Otherwise its filter would still
  // hold the old headings and the next move would start from them.
  if (steer) steer->SmoothedHead(n);
  sceneObject()->SetRotation(plat::Quat::LookRotation({n.x, 0, n.y}));
}

// ---- the shared frame pattern ----

template <class Own>
bool Soldier::ReadStateMessages(int32_t routineId, Own&& own) {
  // Handles the messages that states share and offers the rest to own, which answers true to stop
  // the reading. The result is true just when a child routine was pushed, and the caller then
  // yields before it goes on. Whatever is still queued after a stop is left for the next frame.
  int32_t id = 0;
  CoroutineBehaviour::MsgBody body;
  while (GetMessage(routineId, id, body)) {
    if (id == Ids::FloatUp) {
      PushRunImmediate(routineId, Ids::FloatUp, body.value_or(Params{}));
      return true;
    }
    if (IsSkillMsg(id)) {
      PushRunImmediate(routineId, id, Params{});
      return true;
    }
    // A message without a body reaches own as an empty list, so own must check the size before it
    // reads a value.
    if (own(id, body.value_or(Params{}))) return false;
  }
  return false;
}

// The frame's messages of a state that leaves on a move order: the first move message stops the
// reading and is kept in moveBody (toMove true). Answers whether a child started.
bool Soldier::ReadMoveOrder(int32_t routineId, bool& toMove, Params& moveBody) {
  // Reset on each call, since the caller tests it even when no message came. It cannot be true
  // together with a started child: either one ends the reading.
  toMove = false;
  return ReadStateMessages(routineId, [&](int32_t id, const plat::ValueArray& b) {
    if (id != Ids::Move) return false;
    toMove = true;
    moveBody = b;
    return true;
  });
}

// ---- idle ----

plat::Routine Soldier::DoIdle(int32_t routineId, Params) {
  // A unit that guards a post goes back to it before it idles. DoMove runs idle again once the
  // same IsInDefPos test holds, so the two states do not bounce.
  if ((mode == FightMode::Passive || mode == FightMode::PVZ) && !IsInDefPos()) {
    Run(Ids::Move, Body(MoveState::DefenceAt));
    co_return;
  }
  lockTarget.reset();
  for (;;) {
    if (!IsAlive()) {
      Run(Ids::Dead, Params{});
      co_return;
    }
    bool toMove = false;
    Params moveBody;
    const bool child = ReadMoveOrder(routineId, toMove, moveBody);
    if (toMove) {
      Run(Ids::Move, std::move(moveBody));
      co_return;
    }
    if (child) co_yield plat::NextFrame();
    // A unit that cannot move still reads its messages and counts its peace time, but does not
    // look for enemies.
    if (CanNotMove()) {
      co_yield plat::NextFrame();
      peaceTime += InternalTime::deltaTime();
      continue;
    }
    LevelBehaviour* d = Director();
    bool search = mode != FightMode::Passive;
    // In this mode a unit first joins a fight of its own camp: the list is walked from the back
    // and the first living target found is taken over. Its own search comes after that.
    if (mode == FightMode::PVZ && d) {
      const LevelBehaviour::SoldierList& us = d->GetUs(camp);
      for (size_t i = us.size(); i-- > 0;)
        if (Soldier* u = us[i].get(); u && Alive(u->lockTarget.get())) {
          Run(Ids::Move, Body(MoveState::Seek, u->lockTarget.get()));
          co_return;
        }
    }
    // A passive unit attacks what comes into its range but does not search beyond it. It leaves
    // its post just for an attacker it may take revenge on, which is tested further down.
    if (mode == FightMode::Passive) {
      Soldier* e = InRangeEnemy();
      if (CanLock(e)) {
        Run(Ids::Attack, Params{plat::Value(e)});
        co_return;
      }
    }
    if (search) {
      Soldier* e = SearchEnemy();
      if (CanLock(e)) {
        Run(Ids::Move, Body(MoveState::Seek, e));
        co_return;
      }
    }
    // Tested last, so an enemy found by the mode's own rules goes before the attacker.
    if (CanRevenge(attacker.get())) {
      Run(Ids::Move, Body(MoveState::Seek, attacker.get()));
      co_return;
    }
    Play(6, true, true);
    co_yield plat::NextFrame();
    // Added after the yield, so the time counted is that of the frame the unit has just waited
    // for.
    peaceTime += InternalTime::deltaTime();
  }
}

// ---- door idle ----

plat::Routine Soldier::DoDoorIdle(int32_t routineId, Params) {
  doorIdleState = DoorIdleState::Full;
  for (;;) {
    if (!IsAlive()) {
      Run(Ids::Dead, Params{});
      co_return;
    }
    // A door honours skill messages only.
    bool child = false;
    int32_t id = 0;
    CoroutineBehaviour::MsgBody body;
    while (GetMessage(routineId, id, body))
      if (IsSkillMsg(id)) {
        PushRunImmediate(routineId, id, Params{});
        child = true;
        break;
      }
    if (child) co_yield plat::NextFrame();
    // A dead or missing attacker leaves the previous lock in place.
    if (Alive(attacker.get())) lockTarget = attacker.get();
    const float life = fightData ? static_cast<float>(fightData->life) : 0;
    const float start = static_cast<float>(StartLife());
    // Each stage plays its clip once, because the state moves on with it, and one frame advances
    // one stage at most. With a starting life of 1000, a life of 699 plays the first clip and 399
    // the second; a single blow from 1000 to 300 plays them on two successive frames.
    if (doorIdleState == DoorIdleState::Full && life < kDoorHalf * start) {
      Play(0, false, true);
      doorIdleState = DoorIdleState::Half;
    } else if (doorIdleState == DoorIdleState::Half && life < kDoorBroken * start) {
      Play(1, false, true);
      doorIdleState = DoorIdleState::ToBroken;
    }
    co_yield plat::NextFrame();
  }
}

// ---- move ----

plat::Routine Soldier::DoMove(int32_t routineId, Params param) {
  if (param.empty() || !param[0].IsEnumOf<MoveState>()) {
    // The body must start with a MoveState: a bad one is logged and the unit goes idle rather
    // than being left without a state.
    plat::EngineLog::Error("move without a MoveState: " + sceneObject()->name(), this);
    maxSpeed = speed();
    moveState = MoveState::NotInMove;
    wait = false;
    Run(Ids::Idle, Params{});
    co_return;
  }
  moveState = param[0].AsEnum<MoveState>();
  plat::Vec2 dir = ForwardDir();
  if (moveState == MoveState::Seek) {
    // The target may be missing. The unit then heads forward, as it does when it stands within a
    // millionth of a unit of the target, where no direction can be computed.
    Soldier* target = param.size() > 1 ? param[1].AsEngine<Soldier>() : nullptr;
    lockTarget = target;
    if (target && (target->pos - pos).SqrLength() > 1e-12f) dir = (target->pos - pos).Normalized();
  } else {
    lockTarget.reset();
  }
  // The move starts at full speed in the chosen direction; steering changes it from there.
  vel = dir * speed();
  isMoveSlow = false;
  // Both counters count frames in a row: slowFrame the moved frames that were slow, waitFrame the
  // held ones. A moved frame sets waitFrame back to 0, a moved frame that was not slow does the
  // same for slowFrame.
  int32_t slowFrame = 0;
  int32_t waitFrame = 0;
  movable = true;
  const int32_t maxSlowCnt = kMaxSlowCnt;
  bool keepMoveState = false;
  LevelBehaviour* director = Director();
  const float roadMaxX = director ? director->RoadMaxX() : 0;
  const plat::Vec2 forward = ForwardDir();
  const bool toFormat = !director || director->GameMode() != LevelMode::PVE_LIMIT_WORLDBOSS;

  // Every end but death.
  auto finish = [this, &keepMoveState] {
    // The speed limit goes back to the unit's own speed, and the state to NotInMove. The formation
    // reads NotInMove of the last melee general as standing, so a missed reset would keep the
    // ranged generals waiting for it.
    maxSpeed = speed();
    if (!keepMoveState) moveState = MoveState::NotInMove;
    wait = false;
  };
  // After every wait of the move state.
  auto afterWait = [this] {
    // Peace time grows while the unit marches; chasing or returning to the post sets it to zero.
    if (moveState == MoveState::Forward)
      peaceTime += InternalTime::deltaTime();
    else
      peaceTime = 0;
  };

  for (;;) {
    if (!IsAlive()) {
      Run(Ids::Dead, Params{});
      co_return;
    }
    bool toIdle = false;
    Params idleBody;
    const bool child = ReadStateMessages(routineId, [&](int32_t id, const plat::ValueArray& b) {
      if (id == Ids::Idle) {
        toIdle = true;
        idleBody = b;
        return true;
      }
      if (id != Ids::Move) return false;
      // A change of course in place; the rest of the queue waits for the next frame.
      if (!b.empty() && b[0].IsEnumOf<MoveState>()) {
        // The routine does not restart, so velocity and the slow and wait counters carry on. A
        // course other than Seek drops the lock; a body without a MoveState leaves the course
        // unchanged.
        moveState = b[0].AsEnum<MoveState>();
        if (moveState == MoveState::Seek && b.size() > 1)
          lockTarget = b[1].AsEngine<Soldier>();
        else
          lockTarget.reset();
      } else {
        plat::EngineLog::Error("move message without a MoveState: " + sceneObject()->name(), this);
      }
      return true;
    });
    if (toIdle) {
      finish();
      Run(Ids::Idle, std::move(idleBody));
      co_return;
    }
    if (child) co_yield plat::NextFrame();
    if (CanNotMove()) {
      co_yield plat::NextFrame();
      afterWait();
      continue;
    }
    // This goes by the lock and not by moveState: any living lock in range turns the move into an
    // attack.
    if (Soldier* target = lockTarget.get(); Alive(target)) {
      if (IsInAtkRange(target)) {
        finish();
        Run(Ids::Attack, Params{plat::Value(target)});
        co_return;
      }
      // A target with a count of 2 is kept, one with 3 makes the unit look for another. Melee
      // attackers alone raise the count (see DoAttack), but ranged units heed it as well. If the
      // other enemy cannot be locked now, the unit idles and searches again from there.
      if (!IsBoss() && target->lockCnt > kMaxChasers) {
        Soldier* other = SearchEnemy();
        if (Alive(other)) {
          if (other->CanBeLocked()) {
            lockTarget = other;
          } else {
            finish();
            Run(Ids::Idle, Params{});
            co_return;
          }
        }
      }
    } else {
      // Without a living target the mode decides anew on every frame, so a marching unit picks up
      // an enemy as soon as SearchEnemy gives one.
      lockTarget.reset();
      bool searched = false;
      if (mode == FightMode::PVZ && director) {
        const LevelBehaviour::SoldierList& us = director->GetUs(camp);
        for (size_t i = us.size(); i-- > 0;)
          if (Soldier* u = us[i].get(); u && Alive(u->lockTarget.get())) {
            lockTarget = u->lockTarget.get();
            moveState = MoveState::Seek;
            searched = true;
            break;
          }
      }
      // A passive unit does not come to the search below: it either goes after its attacker or
      // returns to its post.
      if (mode == FightMode::Passive) {
        if (CanRevenge(attacker.get())) {
          lockTarget = attacker.get();
          moveState = MoveState::Seek;
        } else {
          moveState = MoveState::DefenceAt;
        }
        searched = true;
      }
      if (!searched) {
        Soldier* e = SearchEnemy();
        if (Alive(e)) {
          if (e->CanBeLocked()) {
            lockTarget = e;
            moveState = MoveState::Seek;
          } else {
            finish();
            Run(Ids::Idle, Params{});
            // Idle is the waiting place for an enemy that lives but cannot be locked: its loop
            // tests CanLock each frame and starts the chase when that holds.
            co_return;
          }
        } else if (mode == FightMode::Positive) {
          moveState = MoveState::Forward;
        } else if (mode == FightMode::PVZ) {
          moveState = MoveState::DefenceAt;
        } else {
          finish();
          Run(Ids::Idle, Params{});
          co_return;
        }
      }
    }
    // A unit that is stuck or was held on the last frame takes any enemy in range, not just its
    // lock. This must come before movable is worked out again below, as it reads the last frame's
    // value.
    if (slowFrame > maxSlowCnt || !movable) {
      Soldier* e = InRangeEnemy();
      if (Alive(e)) {
        finish();
        Run(Ids::Attack, Params{plat::Value(e)});
        co_return;
      }
    }
    // Still slow and nobody to hit: the crowd state takes over with the lock, which may be null.
    // The flag has to be set before finish, which would otherwise clear moveState.
    if (slowFrame > maxSlowCnt) {
      Run(Ids::Crowd, Params{plat::Value(lockTarget.get())});
      keepMoveState = true;
      finish();
      co_return;
    }
    // Once held, a unit stays held while waitFrame is 1 to 8, so for nine frames counting the
    // first. This keeps it from flickering between standing and walking when a gap hovers around
    // its limit.
    movable = waitFrame == 0 || waitFrame > kHoldFrames;
    // The formation can prolong a hold frame by frame. When waitFrame reaches 90 this block is
    // skipped and the unit moves, which sets the counter back to 0, so generals cannot block each
    // other for good.
    if (toFormat && camp == CampType::Red && IsWujiang() && moveState == MoveState::Forward &&
        waitFrame < kFormationHoldFrames) {
      Soldier* lastMelee = nullptr;
      Soldier* headMelee = nullptr;
      Soldier* headRange = nullptr;
      GetPlayerPosition(lastMelee, headMelee, headRange);
      // A last melee general that stands, for example in a fight, holds nobody back: the ranged
      // generals may close up to it.
      const bool lastMeleeMoves = lastMelee && lastMelee->moveState != MoveState::NotInMove;
      Soldier* ref = nullptr;
      if (isLongRange && !IsMidRange()) {
        if (lastMeleeMoves) {
          // How far the last melee general is ahead of this one. Too small a gap means the ranged
          // unit is pushing into the melee line, so it waits.
          const float gap = Gap(this, lastMelee, forward);
          if (gap < kRangeHoldGap) movable = false;
          if (gap > kRangeCatchUpGap && headRange == this) steer->CatchUp(lastMelee->pos.y);
        }
        ref = headRange;
      } else if (!isLongRange && lastMelee != this) {
        // Here the arguments are swapped: the gap is this general's lead over the last melee one,
        // and a lead of more than 5 makes it wait. The last melee general itself is skipped, so
        // the one the others wait for keeps walking.
        if (lastMelee && Gap(lastMelee, this, forward) > kMeleeHoldGap) movable = false;
        ref = headMelee;
      }
      // A general more than 1.5 behind the head of its own kind asks for extra speed, unless it is
      // being held.
      if (ref && ref != this && movable && Gap(this, ref, forward) > kCatchUpGap) steer->CatchUp(ref->pos.y);
      if (IsMidRange() && lastMeleeMoves && Gap(this, lastMelee, forward) < kMidRangeHoldGap) movable = false;
    }
    // The flag starts a hold on a frame that would have moved. It is cleared when waitFrame is 8,
    // and the rule above still holds that frame, so this hold also lasts nine frames.
    if (wait) {
      if (waitFrame < kHoldFrames)
        movable = false;
      else
        wait = false;
    }
    // A held frame makes no steering update, so the unit stays where it is. The slow count is kept
    // as it was.
    if (!movable) {
      Play(6, false, true);
      ++waitFrame;
      co_yield plat::NextFrame();
      afterWait();
      continue;
    }
    if (moveState == MoveState::DefenceAt) {
      if (IsInDefPos()) {
        // The unit turns to the front before it idles, since the walk back may have left it facing
        // its own side.
        FaceTo(forward);
        finish();
        Run(Ids::Idle, Params{});
        co_return;
      }
      steer->Seek(defPos);
    } else if (moveState == MoveState::Forward) {
      if (director && director->KeepLane(camp)) steer->KeepLane(laneX);
      steer->Forward(forward);
    } else if (moveState == MoveState::Seek) {
      // CanLock is asked again because the target can be alive and yet not open to a lock. In that
      // case no course is requested on this frame; the new state is steered from the next one.
      if (Soldier* target = lockTarget.get(); CanLock(target)) {
        steer->Seek(target->pos);
      } else {
        lockTarget.reset();
        if (mode == FightMode::Positive) {
          moveState = MoveState::Forward;
        } else if (mode == FightMode::Passive || mode == FightMode::PVZ) {
          moveState = MoveState::DefenceAt;
        } else {
          finish();
          Run(Ids::Idle, Params{});
          co_return;
        }
      }
    }
    steer->AvoidWall(-roadMaxX, roadMaxX);
    // Update uses up the requests made above and clears them, so it has to follow all of them.
    // isMoveSlow is read after the move and AjustMove, so that it tells of this frame.
    steer->Update();
    AjustMove();
    Play(13, false, true);
    slowFrame = isMoveSlow ? slowFrame + 1 : 0;
    waitFrame = 0;
    co_yield plat::NextFrame();
    afterWait();
  }
}

// ---- attack ----

void Soldier::GiveBackLock() {
  Soldier* t = lockHeld.get();
  // The count is lowered only while the target is in the same lockEpoch as when the lock was
  // taken; otherwise it no longer includes this lock. Clearing lockHeld makes a second call
  // harmless.
  if (t && t->lockEpoch == lockHeldEpoch) --t->lockCnt;
  lockHeld.reset();
}

void Soldier::TakeLock(Soldier* to) {
  // The old lock goes back first, so a unit counts on one target at most. Taking the same target
  // again leaves its count unchanged, and null just gives the lock back.
  GiveBackLock();
  if (!to) return;
  ++to->lockCnt;
  lockHeld = to;
  lockHeldEpoch = to->lockEpoch;
}

void Soldier::MoveLock(Soldier* to) {
  // Ranged units do not count as attackers of a target.
  if (isLongRange) return;
  TakeLock(to);
}

void Soldier::EndAttack(plat::AnimationCulling culling) {
  atkState = AttackState::Stopped;
  // The next attack state starts its combo from the first clip.
  attackId = 0;
  if (plat::LegacyAnimation* anim = animation()) anim->cullingType = culling;
  // The lock comes back here unless the unit's ClearState (its death) gave it back already.
  GiveBackLock();
}

void Soldier::AfterAttackSkill() {
  // Clearing the id tells the loop and the clip callbacks that the skill is over. A living
  // teleport target set by the skill becomes the new lock, and its count must move with it. The
  // combo starts again from the first clip.
  skillIdInAtk = -1;
  if (Soldier* tele = teleTargetOfSkill.get(); Alive(tele)) {
    MoveLock(tele);
    lockTarget = tele;
  }
  atkState = Alive(lockTarget.get()) ? AttackState::Preparing : AttackState::Stopped;
  attackId = 0;
}

plat::Routine Soldier::DoAttack(int32_t routineId, Params param) {
  Soldier* target = param.empty() ? nullptr : param[0].AsEngine<Soldier>();
  peaceTime = 0;
  // The culling mode is saved here and put back by EndAttack. The hit window and the launch of a
  // shot go by the clip's time, so the clip has to advance even when the unit is out of view.
  plat::AnimationCulling culling = plat::AnimationCulling::AlwaysAnimate;
  if (plat::LegacyAnimation* anim = animation()) {
    culling = anim->cullingType;
    anim->cullingType = plat::AnimationCulling::AlwaysAnimate;
  }
  lockTarget = target;
  if (!isLongRange) TakeLock(target);
  if (target) {
    const plat::Vec2 to = target->pos - pos;
    if (to.SqrLength() > 1e-12f) {
      const plat::Vec2 n = to.Normalized();
      // The velocity is turned toward the target but keeps its length.
      vel = n * vel.Length();
      sceneObject()->SetRotation(plat::Quat::LookRotation({n.x, 0, n.y}));
    }
  }
  skillIdInAtk = -1;
  atkState = AttackState::Preparing;
  enemyHiding = false;

  // The state that ends the attack: run it after the attack's own end.
  auto leave = [this, culling](int32_t next, Params body) {
    // The attack's end comes first, so the lock is given back and the culling restored before
    // another state is run.
    EndAttack(culling);
    Run(next, std::move(body));
  };

  for (;;) {
    if (!IsAlive()) {
      leave(Ids::Dead, Params{});
      co_return;
    }
    bool floatChild = false;
    {
      int32_t id = 0;
      CoroutineBehaviour::MsgBody body;
      // Read here and not by ReadStateMessages, because a skill message is not started at once:
      // its id waits in skillIdInAtk until the unit can attack. The id also cuts short a normal
      // attack under way, since the clip callbacks return false once it is 0 or more.
      while (GetMessage(routineId, id, body)) {
        const Params b = body.value_or(Params{});
        if (id == Ids::FloatUp) {
          PushRunImmediate(routineId, Ids::FloatUp, b);
          floatChild = true;
          break;
        }
        if (IsSkillMsg(id)) {
          skillIdInAtk = id;
          break;
        }
        if (id == Ids::Move) {
          // An order to chase the current target changes nothing, so the attack goes on. The last
          // test keeps a missing target from matching a missing lock.
          const bool sameTarget = b.size() > 1 && b[0].AsEnum<MoveState>(MoveState::NotInMove) == MoveState::Seek &&
                                  b[1].AsEngine<Soldier>() == lockTarget.get() && lockTarget.get();
          if (sameTarget) break;
          leave(Ids::Move, b);
          co_return;
        }
        if (id == Ids::Idle) {
          leave(Ids::Idle, b);
          co_return;
        }
      }
    }
    if (floatChild) co_yield plat::NextFrame();
    if (CanNotAttack()) {
      co_yield plat::NextFrame();
      continue;
    }
    if (skillIdInAtk >= 0) {
      // A skill asked for by message.
      atkState = AttackState::Attacking;
      PushRunImmediate(routineId, skillIdInAtk, Params{plat::Value(lockTarget.get())});
      // AfterAttackSkill clears skillIdInAtk, so it must not run before this yield: while the
      // skill plays, the callbacks of a normal clip read the id to stay out of its way.
      co_yield plat::NextFrame();
      AfterAttackSkill();
      co_yield plat::NextFrame();
      continue;
    }
    // A normal clip is playing. Its end callback sets the state to Preparing or Stopped; until
    // then the target is not checked.
    if (atkState == AttackState::Attacking) {
      co_yield plat::NextFrame();
      continue;
    }
    bool timing = false;
    // The camp is tested too, so a locked unit that now stands on this side is dropped like a dead
    // one.
    if (Soldier* t = lockTarget.get(); Alive(t) && t->camp != camp) {
      if (!t->CanBeLocked()) {
        leave(Ids::Idle, Params{});
        co_return;
      }
      if (IsInAtkRange(t)) {
        timing = atkState == AttackState::Preparing;
      } else {
        // Out of range: a positive unit chases, one with a post returns to it, and any other
        // idles.
        if (mode == FightMode::Positive)
          leave(Ids::Move, Body(MoveState::Seek, t));
        else if (mode == FightMode::Passive || mode == FightMode::PVZ)
          leave(Ids::Move, Body(MoveState::DefenceAt));
        else
          leave(Ids::Idle, Params{});
        co_return;
      }
    } else {
      // The lock is lost, but an enemy already in range is taken without leaving the attack.
      // MoveLock shifts the attacker count along with it.
      Soldier* e = InRangeEnemy();
      if (Alive(e)) {
        MoveLock(e);
        lockTarget = e;
        atkState = AttackState::Preparing;
        timing = true;
      } else {
        if (mode == FightMode::Positive)
          leave(Ids::Move, Body(MoveState::Forward));
        else if (mode == FightMode::Passive || mode == FightMode::PVZ)
          leave(Ids::Move, Body(MoveState::DefenceAt));
        else
          leave(Ids::Idle, Params{});
        co_return;
      }
    }
    // The timing test. A unit without attack clips has no normal attack: it holds (skills still
    // come by message).
    if (timing && totalAtkCnt > 0) {
      // Not null: timing is set only after the lock was found alive or replaced by a living enemy.
      Soldier* t = lockTarget.get();
      FaceTo(t->pos - pos);
      const float now = GameTime();
      const float j = isLongRange ? plat::Random::Range(-kRangeJitter, kRangeJitter) : 0.0f;
      const float interval = fightData ? fightData->attackInterval : 0;
      // The jitter is drawn anew at each test. With an interval of 2 and a speed factor of 1.25, a
      // ranged unit may fire once 1.48 seconds have passed and surely does after 1.72; a melee
      // unit fires after 1.6.
      if (now - lastAtkTime > (interval + j) / atkSpeedFactor()) {
        // Taken at the start of the attack, so the interval runs from start to start and includes
        // the clip.
        lastAtkTime = now;
        atkState = AttackState::Attacking;
        bool replaced = false;
        if (!isLongRange) {
          int32_t clip = -1;
          // At the last clip of the combo a pound skill goes first, then a round skill. If both
          // ids are negative the normal clip is played.
          if (GetMeleeAttackAni(clip)) {
            int32_t id = skills->GetPoundSkillId();
            if (id < 0) id = skills->GetRoundSkillId();
            skillIdInAtk = id;
          }
          if (skillIdInAtk >= 0) {
            replaced = true;
            PushRunImmediate(routineId, skillIdInAtk,
                             Params{plat::Value(t), plat::Value(clip), plat::Value(totalAtkCnt - 1)});
          } else {
            DoMeleeAttack(t, clip);
          }
        } else {
          const int32_t clip = GetRangeAttackAniId();
          skillIdInAtk = skills->GetRoundSkillId();
          if (skillIdInAtk >= 0) {
            replaced = true;
            atkState = AttackState::Attacking;
            PushRunImmediate(routineId, skillIdInAtk, Params{plat::Value(t), plat::Value(int32_t{2})});
          } else {
            // A negative attack id becomes a huge size_t, fails the range test and gives a start
            // time of 0, so the shot leaves as the clip begins.
            const auto slot = static_cast<size_t>(ToAtkId(clip));
            DoRangeAttack(t, clip, slot < rangeStart.size() ? rangeStart[slot] : 0.0f);
          }
        }
        if (replaced) {
          co_yield plat::NextFrame();
          AfterAttackSkill();
        }
      }
    }
    if (atkState == AttackState::Preparing && !hitByAtkAning) Play(6, false, true);
    co_yield plat::NextFrame();
  }
}

// ---- normal attacks ----

void Soldier::DoMeleeAttack(Soldier* enemy, int32_t aniId) {
  if (buff) buff->trigger().Atk();
  const auto slot = static_cast<size_t>(std::max(0, ToAtkId(aniId)));
  // The frame test remembers what it has reported, so it must be cleared or the hit window would
  // not open on the next play of this clip.
  if (slot < meleeTest.size()) meleeTest[slot].Clear();
  if (otherSkillSounding < 1 && dubManager) dubManager->DubAtk(aniId);
  PlaySound(aniId);
  const float f = atkSpeedFactor() * ATK_SPEED_FACTOR;
  // Shared by the start and end callbacks, which run after this function has returned. The list
  // and the victim hold live references because effects and enemy may be gone by then.
  auto systems = std::make_shared<FXManager::SystemRefs>();
  plat::LiveRef<Soldier> victim(enemy);
  PlayAniOnceWithFx(
      aniId, true,
      [systems, f](plat::SceneObject*, const std::vector<plat::ParticleSystem*>& ps) {
        // Effects follow the attack speed from a difference of 0.1 on: 1.05 leaves them alone, 1.2
        // speeds them up.
        if (std::abs(f - 1) < 0.1f) return;
        for (plat::ParticleSystem* p : ps) {
          p->simulationSpeed = f;
          systems->emplace_back(p);
        }
      },
      [this, slot](const std::shared_ptr<plat::AnimationState>& state) {
        // Asked while the clip plays: death, stun, a skill or the end of the attack state stops
        // it.
        if (!fightData || fightData->life < 1 || skillIdInAtk >= 0 || IsStunned() || atkState != AttackState::Attacking)
          return false;
        if (slot < meleeTest.size()) {
          switch (meleeTest[slot].Test(state->time, true)) {
            case LocalUtils::FrameTest::FirstEnable:
              // The round and its qi count when the hit window opens, so an attack broken off
              // earlier earns neither.
              IncRound(true);
              EnableWeaponCollision(true);
              break;
            case LocalUtils::FrameTest::FirstDisable:
              EnableWeaponCollision(false);
              break;
            default:
              break;
          }
        }
        return true;
      },
      [this, victim, systems] {
        // If a skill has taken over, the weapon and the attack state belong to it and are left
        // alone. Otherwise the collision is switched off whatever the frame test has reported.
        if (skillIdInAtk < 0) {
          EnableWeaponCollision(false);
          atkState = Alive(victim.get()) ? AttackState::Preparing : AttackState::Stopped;
        }
        for (const auto& p : *systems)
          if (plat::ParticleSystem* s = p.get()) s->simulationSpeed = 1;
      },
      false, f);
}

void Soldier::DoRangeAttack(Soldier* enemy, int32_t aniId, float flyStart) {
  if (buff) buff->trigger().Atk();
  plat::Vec3 aim;
  // The aim is fixed as the clip starts, so a target that walks on before the launch is shot at
  // where it stood.
  if (enemy) aim = enemy->chest ? enemy->chest->position() : enemy->sceneObject()->position();
  // Counted at the start and not at the launch: DoFlyTo stamps the shot with the round, so it must
  // be stepped by then.
  IncRound(true);
  if (plat::LegacyAnimation* anim = animation()) anim->cullingType = plat::AnimationCulling::AlwaysAnimate;
  if (otherSkillSounding < 1 && dubManager) dubManager->DubAtk(aniId);
  PlaySound(aniId);
  const float f = atkSpeedFactor() * ATK_SPEED_FACTOR;
  auto launched = std::make_shared<bool>(false);
  plat::LiveRef<Soldier> victim(enemy);
  PlayAnimationOnce(
      aniId, nullptr,
      [this, launched, flyStart, aniId, aim](const std::shared_ptr<plat::AnimationState>& state) {
        if (!fightData || fightData->life < 1 || skillIdInAtk >= 0 || IsStunned() || atkState != AttackState::Attacking)
          return false;
        // The flag lets one shot out per clip. An attack stopped before flyStart fires none; a
        // shot already launched runs in its own routine and flies on.
        if (!*launched && state->time >= flyStart) {
          *launched = true;
          StartRoutine("DoFlyTo", DoFlyTo(aniId, aim));
        }
        return true;
      },
      [this, victim] {
        if (skillIdInAtk < 0) atkState = Alive(victim.get()) ? AttackState::Preparing : AttackState::Stopped;
      },
      false, f);
  if (AniInfoPtr info = GetAniInfo(aniId); info && !info->subFxName.empty())
    if (FXManager* fx = FXManager::instance()) {
      // The effect's end test can be asked after the unit is gone, hence a live reference and not
      // a bare pointer.
      plat::LiveRef<Soldier> self(this);
      fx->PlayLocal(info->subFxName, sceneObject(),
                    [self] { return !self || self->atkState != AttackState::Attacking; }, nullptr);
    }
}

plat::Routine Soldier::DoFlyTo(int32_t aniId, plat::Vec3 targetPos) {
  using namespace LocalUtils::AdditionalMath;
  plat::SceneObject* pivot = rightWeaponPivot.get();
  const plat::Vec3 start = pivot ? pivot->position() : sceneObject()->position();
  auto binder = std::make_shared<plat::LiveRef<FlyBinder>>();
  plat::LiveRef<Soldier> self(this);
  // Copied at the launch, because the unit may begin further rounds while the shot is in the air.
  const int32_t shotRound = round;
  plat::LiveRef<plat::SceneObject> shot(PlayFxWorld(
      aniId, start,
      [binder, self, shotRound](plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>&) {
        // Without a binder the holder stays empty, which ends both the effect and the flight loop.
        FlyBinder* b = FlyBinder::Decorate(fx);
        if (!b) return;
        b->SetOwner(self.get());
        b->IsEnabled(true);
        b->skill = nullptr;
        b->round = shotRound;
        *binder = b;
      },
      [binder] {
        FlyBinder* b = binder->get();
        return !b || !b->IsEnabled();
      },
      nullptr));
  // A clip without an effect has nothing to fly: no shot and no damage.
  if (!shot) co_return;
  std::unique_ptr<FlySolver> solver;
  if (RangeFlySpeedY() > 0)
    solver = std::make_unique<GravityFlySolver>(this, targetPos);
  else
    solver = std::make_unique<DirectFlySolver>(this, targetPos);
  const float left = GameTime();
  bool first = true;
  for (;;) {
    plat::SceneObject* fx = shot.get();
    if (!fx) co_return;
    solver->Update(fx);
    if (!first) {
      FlyBinder* b = binder->get();
      // The first pass skips this test, so each shot gets at least one solver step. After that it
      // ends by its lifetime or when its binder is switched off; disabling the binder also meets
      // the effect's own end test.
      if (GameTime() - left > FLY_LIFE_SEC || !b || !b->IsEnabled()) {
        if (b) b->IsEnabled(false);
        co_return;
      }
    }
    first = false;
    co_yield plat::NextFrame();
  }
}
