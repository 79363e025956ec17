// What a skill release delivers: delayed actions, direct hits by scope, one hit on one target
// (debuffs, damage, shake, effects, hit reactions and skill deaths), the damage amplification,
// enbuff receivers, pre-enbuffs, stages and summons.
//
// Chance rolls of hit reactions and float-ups read the battle's seeded generator; the random
// enbuff receiver reads the engine's unseeded one.
#include <cmath>
#include <limits>

#include "battle/BattleTime.h"
#include "battle/FlyBinder.h"
#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/SkillEntries.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/FXManager.h"
#include "core/FlySolver.h"
#include "core/DataUtils.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"

namespace {

using Ids = SkillData::BuffIds;
using RIds = RoutineId_Soldier;
using HitReactionType = Soldier::HitReactionType;
using HitBySkillState = Soldier::HitBySkillState;
using DieType = Soldier::DieType;

// Whether a multi-stage skill's entry belongs to the round (its 0-based stage is round - 1). The
// stage comes from the skill's data: one at the int32 limit belongs to no round.
bool OfRound(const SkillEntry& e, int32_t round) { return static_cast<int64_t>(e.stage) + 1 == round; }

// Looked up afresh at each use, because a delayed action can outlive the battle; the users here
// test for null.
LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// Packs a ground vector as the two-element array, x first, that the dead routine's parameters
// carry.
plat::Value VecValue(plat::Vec2 v) { return plat::Value(plat::ValueArray{plat::Value(v.x), plat::Value(v.y)}); }

plat::Vec2 DirTo(const Soldier* from, const Soldier* to) { return (to->pos - from->pos).Normalized(); }

// An exact float comparison works because the marker is assigned, not calculated. Testing x is
// enough, as both parts are set together.
bool IsNone(plat::Vec2 p) { return p.x == Soldier::Skill::kNoPos; }

// A routine that waits the delay and calls the action (see DelayAction).
plat::Routine TimeDelayAction(std::shared_ptr<Soldier::Skill> skill, float delayTime, std::function<void()> action,
                              bool runAfterSkillOver, bool independent) {
  // A part that finishes after its release has ended (or a later one begun) leaves the count alone.
  const int32_t gen = skill->releaseCnt;
  // A dependent action counts as a running part of the release until it has fired; an independent
  // one is left out of the count.
  if (!independent) ++skill->runningCnt;
  float elapsed = 0;
  while (true) {
    // The due test comes before the running test, so an action due in this step still fires
    // although the skill has just ended. A delay of 0 fires without waiting a frame. With 0.04 s
    // frames a delay of 0.1 s fires at 0.12 s, on the third frame.
    if (elapsed >= delayTime) {
      action();
      if (!independent && skill->releaseCnt == gen && skill->runningCnt > 0) --skill->runningCnt;
      co_return;
    }
    if (!runAfterSkillOver && !skill->IsRunning()) co_return;
    co_yield plat::NextFrame();
    elapsed += plat::Engine::Current().clock().deltaTime();
  }
}

plat::Routine KillSummon(plat::LiveRef<Soldier> s, float lifeSec) {
  co_yield plat::WaitSeconds(lifeSec);
  // The summon may have vanished or died during the wait, so it is looked up again and a dead one
  // is left alone.
  if (Soldier* u = s.get(); u && u->IsAlive()) u->SetLife(0);
}

}  // namespace

// ---- amplification ----

float Soldier::Skill::GetSkillDamFactor(const Soldier* target) const {
  // A neutral factor of 1 lets the caller multiply without a special case.
  if (!target) return 1;
  const SpecParam& p = specParams->Param();
  bool applies = false;
  // The mask is compared as a whole value, not bit by bit, so one condition at most is tested and
  // a value without a case leaves the factor at 1.
  switch (p.damAmpMask) {
    case 1: applies = target->IsDoor(); break;
    case 2: applies = target->buff && target->buff->IsEnabled(Ids::fire); break;
    case 4: applies = target->buff && target->buff->IsEnabled(Ids::poison); break;
    case 8: applies = target->buff && target->buff->IsEnabled(Ids::bleed); break;
    case 16: {
      // The comparison is strict: with damAmpParam1 at 0.5, a target at 499 of 1000 life is
      // amplified and one at 500 is not.
      const int64_t start = target->oriFightData ? target->oriFightData->OriLife() : 0;
      // A target without starting life has no share to compare.
      applies = start > 0 && static_cast<float>(target->Hp()) / static_cast<float>(start) < p.damAmpParam1;
      break;
    }
    default: break;
  }
  return applies ? p.damAmpFactor : 1.0f;
}

// ---- one hit ----

void Soldier::Skill::SkillHit(Soldier* target) {
  // Applies one hit in a fixed order: debuffs, damage, shake, effects, then either a death or a
  // reaction. The order matters, since the death test reads the life left after the damage, and
  // the debuffs are already on when the damage is worked out.
  Soldier* o = owner.get();
  if (!o || !target) return;
  // Enabling a debuff or taking life can remove the target. This reference notices it, and the raw
  // pointer must not be used after such a call until the reference has been tested.
  plat::LiveRef<Soldier> victim(target);
  const bool multi = sData->IsMultiStage();
  // Debuffs of the current stage
  if (target->buff) {
    for (const SkillEntry& e : SkillEntries::Debuffs(*sData)) {
      // Stages count from 0 and rounds from 1: in round 2 only entries of stage 1 apply.
      // Single-stage skills apply their whole list on each hit.
      if (multi && !OfRound(e, multiSkillRound)) continue;
      // Durations are stored in milliseconds and enabled in seconds, so 2500 becomes 2.5.
      target->buff->Enable(e.id, o, this, static_cast<float>(e.value), static_cast<float>(e.duration) / 1000.0f);
      if (!victim) return;
    }
  }
  // Damage
  float dam = 0;
  // Without a damage factor dam stays 0, which further down leads a surviving target past the hurt
  // reactions.
  if (sData->damFactor > 0) {
    const HitDamType hdt = target->SkillDamageBy(o, this, dam);
    // The target gains rage from the damage before its life is lowered, while the pointer is still
    // known to be good. A miss gives none.
    if (hdt != HitDamType::Miss && target->skills) target->skills->AccQiByDamage(dam);
    target->DecHp(dam, hdt, o);
    if (!victim) return;
  }
  // Shake
  if (hitShakeTime > 0)
    if (LevelBehaviour* d = Director()) d->CameraShake(hitShakeStrength, hitShakeTime);
  PlayHitFxOn(target);
  // The reaction
  const SpecParam& p = specParams->Param();
  const HitReactionType h = p.hitType;
  LevelBehaviour* d = Director();
  // Life below 1 is a death, and it returns before the reactions, which are meant for survivors.
  if (target->Hp() < 1) {
    // A float-up skill overrides the configured kind of death. This writes the skill's own field,
    // so the value stays for its later hits.
    if (h == HitReactionType::FloatUp) dieType = DieType::FloatUp;
    switch (dieType) {
      case DieType::Normal: target->Run(RIds::Dead, Params{}); break;
      case DieType::Push:
        // The parameters are read by position: kind, direction, distance, time. The plain kinds
        // throw the victim along the caster's heading, the circle kinds straight away from the
        // caster.
        target->Run(RIds::Dead, Params{plat::Value(DieType::Push), VecValue(o->SmoothedHead()), plat::Value(pushDieDist),
                                       plat::Value(pushDieTime)});
        break;
      case DieType::CirclePush:
        target->Run(RIds::Dead, Params{plat::Value(DieType::CirclePush), VecValue(DirTo(o, target)),
                                       plat::Value(pushDieDist), plat::Value(pushDieTime)});
        break;
      case DieType::BlowAway:
        target->Run(RIds::Dead, Params{plat::Value(DieType::BlowAway), VecValue(o->SmoothedHead())});
        break;
      case DieType::CircleBlowAway:
        target->Run(RIds::Dead, Params{plat::Value(DieType::CircleBlowAway), VecValue(DirTo(o, target))});
        break;
      case DieType::FloatUp:
        // A victim already in the air is floated again with the new force instead of being sent
        // into the dead routine.
        if (target->GetState(RIds::FloatUp) == CoroutineBehaviour::State::Running)
          target->FloatUp(p.floatForce, p.floatForceSec, p.gravity);
        else
          target->Run(RIds::Dead, Params{plat::Value(DieType::FloatUp), plat::Value(p.floatForce),
                                         plat::Value(p.floatForceSec), plat::Value(p.gravity)});
        break;
    }
    return;
  }
  if (h == HitReactionType::FloatUp) {
    // The number is drawn before the immunity test, so an immune target uses up a seeded number as
    // well and the sequence stays the same. Without a battle the roll is 1, which no chance up to
    // 1 can beat.
    const float r = d ? d->Rand().Randf() : 1.0f;
    if (r < p.floatP && !(target->buff && target->buff->immune().Immune(Ids::floatUp)))
      target->FloatUp(p.floatForce, p.floatForceSec, p.gravity);
    return;
  }
  // Float-up has been handled above, so this test does not hold it back; the remaining reactions
  // need a target that can be interrupted.
  if (!target->CanBeInterrupted()) return;
  // A hit without damage plays no hurt reaction. A stunned target gets its animation here, which
  // covers skills that carry just a stun debuff.
  if (dam <= 0) {
    if (target->buff && target->buff->IsEnabled(Ids::stun)) target->Play(14, false, true);
    return;
  }
  if (h == HitReactionType::Normal) {
    target->HitBySkillEnded();
    return;
  }
  const bool stateOk = target->hitBySkillState == HitBySkillState::Stopped ||
                       target->hitBySkillState == HitBySkillState::Normal;
  // The order of these tests is part of the behaviour. A seeded number is drawn only when the
  // state allows a reaction, and the shield is asked last, once the roll has succeeded. Swapping
  // them would shift the later random numbers of the battle or ask the shield about reactions that
  // fail anyway.
  if (!stateOk || !d || !(p.hitReactionP > d->Rand().Randf()) ||
      (target->buff && target->buff->ctrlShield().TryShield())) {
    target->HitBySkillEnded();
    return;
  }
  // A protect value of -1 means that the reaction has no immunity to ask about and leaves the hit
  // state alone; just the hurt animation is played.
  int32_t protect = -1, hurtAni = 3;
  HitBySkillState state = target->hitBySkillState;
  switch (h) {
    case HitReactionType::Push:
    case HitReactionType::CirclePush: protect = Ids::push; state = HitBySkillState::Push; break;
    case HitReactionType::Bounce: protect = Ids::bounce; state = HitBySkillState::Bounce; hurtAni = 15; break;
    case HitReactionType::BreakHit: protect = Ids::breakHit; state = HitBySkillState::BreakHit; break;
    default: break;
  }
  if (protect >= 0) {
    if (target->buff && target->buff->immune().Immune(protect)) {
      target->HitBySkillEnded();
      return;
    }
    // The state is set before the pushback and the animation start. It blocks further reactions of
    // this kind, since the test above accepts Stopped and Normal alone.
    target->hitBySkillState = state;
    // A unit that is already being forced keeps its movement but still takes the Push state and
    // the hurt animation.
    if ((h == HitReactionType::Push || h == HitReactionType::CirclePush) && !target->isForcing) {
      // Push follows the caster's heading wherever the target stands. CirclePush goes outward:
      // from a caster at (0, 0) to a target at (3, 4) the direction is (0.6, 0.8).
      const plat::Vec2 dir = h == HitReactionType::Push ? o->SmoothedHead() : DirTo(o, target);
      target->StartCoroutine(target->DoPushback(dir, p.pushDist, p.pushSec, true));
    }
  }
  // The unit can be gone by the time the animation ends, so the callback holds a live reference
  // rather than the pointer.
  target->PlayHurtAniAndDub(hurtAni, [victim] {
    if (Soldier* v = victim.get()) v->HitBySkillEnded();
  });
}

// ---- delayed actions and direct hits ----

void Soldier::Skill::DelayAction(float delayTime, std::function<void()> action, bool runAfterSkillOver,
                                 bool independent) {
  Soldier* o = owner.get();
  if (!o || !action) return;
  // The routine holds the skill by shared pointer, so the skill must itself be owned by one. It
  // runs on the owner, without whom nothing is queued.
  o->StartCoroutine(TimeDelayAction(shared_from_this(), delayTime, std::move(action), runAfterSkillOver, independent));
}

void Soldier::Skill::DirectHit(int32_t scopeType, Soldier* target, float delayTime, bool runAfterSkillOver) {
  // The actions keep a weak reference and look the skill up when they fire, so a queued action
  // does not itself extend the skill's life.
  std::weak_ptr<Skill> weak = weak_from_this();
  switch (scopeType) {
    case SkillData::SCOPE_SINGLE:
    case SkillData::SCOPE_FLY_SINGLE_TRACE: {
      // The target is resolved when the delay is over. If it has gone by then, or was null from
      // the start, nothing is hit.
      plat::LiveRef<Soldier> t(target);
      DelayAction(delayTime, [weak, t] {
        auto sk = weak.lock();
        if (Soldier* v = t.get(); sk && v) v->HitBySkill(sk.get());
      }, runAfterSkillOver, false);
      break;
    }
    case SkillData::SCOPE_ALL:
      // Targets are collected when the action fires, so an enemy that joins the list during the
      // delay is hit too.
      DelayAction(delayTime, [weak] {
        if (auto sk = weak.lock()) sk->DoHitAll();
      }, runAfterSkillOver, false);
      break;
    case SkillData::SCOPE_PARAM_BOX_LOCAL:
    case SkillData::SCOPE_PARAM_BOX_WORLD:
      DelayAction(delayTime, [weak] {
        if (auto sk = weak.lock()) sk->DoHitByParamBox();
      }, runAfterSkillOver, false);
      break;
    default:
      break;
  }
}

void Soldier::Skill::DoHitAll() {
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!o || !d) return;
  // A copy, because a hit can kill or summon and so change the battle's list during the walk.
  const LevelBehaviour::SoldierList enemies = d->GetEnemies(o->camp);
  for (const plat::LiveRef<Soldier>& ref : enemies)
    if (Soldier* e = ref.get()) e->HitBySkill(this);
}

void Soldier::Skill::DoHitByParamBox() {
  Soldier* o = owner.get();
  if (!o || !directBox) return;
  // The local box starts at the caster and turns with it. The world box sits at the aimed position
  // and faces the camp's forward direction, whatever way the caster looks.
  if (sData->scopeType == SkillData::SCOPE_PARAM_BOX_LOCAL)
    TestEnemiesInParamBox(o->pos, o->SmoothedHead());
  else if (!IsNone(targetPos))
    TestEnemiesInParamBox(targetPos, LevelBehaviour::GetForward(o->camp));
  else
    enemyInDirectBox.clear();  // a world box without an aim has no place
  // Hits are dealt from a copy, since a hit may lead to another box test that refills the member
  // list.
  const std::vector<plat::LiveRef<Soldier>> hit = enemyInDirectBox;
  for (auto it = hit.rbegin(); it != hit.rend(); ++it)
    if (Soldier* e = it->get()) e->HitBySkill(this);
}

void Soldier::Skill::TestEnemiesInParamBox(plat::Vec2 pivot, plat::Vec2 forward) {
  // Cleared before the early returns, so a test that cannot run leaves no targets of an earlier
  // one behind.
  enemyInDirectBox.clear();
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!o || !d || !directBox) return;
  directBox->SetPivot(pivot, forward);
  // The body radius counts: a unit whose centre is outside the box is still hit when its circle
  // reaches into it.
  for (const plat::LiveRef<Soldier>& ref : d->GetEnemies(o->camp))
    if (Soldier* e = ref.get(); e && directBox->IsCircleInterBox(e->pos, e->bodyRadius)) enemyInDirectBox.push_back(ref);
}

// ---- enbuffs ----

void Soldier::Skill::ForeachEnbuffTarget(const EnbuffAction& action, bool considerRound) {
  // Works out the receivers of each enbuff entry and calls the action once per entry and receiver.
  // considerRound limits a multi-stage skill to the entries of its current round.
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!o || !d) return;
  const bool multi = sData->IsMultiStage();
  // A copy: an action may change the list (a buff that kills or revives).
  const SoldierList us = d->GetUs(o->camp);
  std::vector<Soldier*> allies;
  for (const plat::LiveRef<Soldier>& ref : us)
    if (Soldier* u = ref.get()) allies.push_back(u);
  for (const SkillEntry& e : SkillEntries::Enbuffs(*sData)) {
    // Teleports and the self-hide with value -1 are switched on by HasPreEnbuff; applying them
    // here as well would enable them twice.
    if (e.id == Ids::teleport) continue;
    if (e.id == Ids::hide && e.target == SkillData::ENBUFF_TARGET_ME && e.value == -1) continue;
    if (considerRound && multi && !OfRound(e, multiSkillRound)) continue;
    std::vector<Soldier*> receivers;
    // Takes every ally of the preferred kind, then fills up with the other kind until there are
    // two. With one melee and three long-range allies, melee first gives the melee unit and the
    // first long-range one; with three melee allies it gives those three.
    auto firstOf = [&](bool longRange) {
      for (Soldier* u : allies)
        if (u->isLongRange == longRange) receivers.push_back(u);
      for (Soldier* u : allies)
        if (receivers.size() < 2 && u->isLongRange != longRange) receivers.push_back(u);
    };
    auto one = [&](Soldier* u) {
      if (u) receivers.push_back(u);
    };
    switch (e.target) {
      case SkillData::ENBUFF_TARGET_ME: receivers.push_back(o); break;
      case SkillData::ENBUFF_TARGET_MELEE_FIRST: firstOf(false); break;
      case SkillData::ENBUFF_TARGET_RANGE_FIRST: firstOf(true); break;
      case SkillData::ENBUFF_TARGET_ALL: receivers = allies; break;
      case SkillData::ENBUFF_TARGET_LOWEST_HP_RATE: one(FindWeakest(us, false, true)); break;
      case SkillData::ENBUFF_TAEGET_RANDOM_ONE:
        if (!allies.empty()) one(allies[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(allies.size())))]);
        break;
      case SkillData::ENBUFF_TARGET_HIDE: {
        // When exactly one melee ally is left, the buff goes to the weakest long-range ally, so
        // that the melee unit stays visible; if that unit is alone it gets the buff itself.
        // Otherwise the lowest raw life decides.
        int melee = 0;
        for (Soldier* u : allies) melee += u->isLongRange ? 0 : 1;
        if (melee == 1)
          one(allies.size() == 1 ? allies[0] : FindWeakest(us, true, false));
        else
          one(FindWeakest(us, false, false));
        break;
      }
      case SkillData::ENBUFF_TARGET_LOWEST_HP: one(FindWeakest(us, false, false)); break;
      case SkillData::ENBUFF_TARGET_HIGHEST_QI: {
        Soldier* best = nullptr;
        // Starting below zero lets an ally with no rage qualify. The strict comparison keeps the
        // first of equals, and allies without a main skill are passed over.
        float most = -1;
        for (Soldier* u : allies) {
          Skill* main = u->skills ? u->skills->MainSkill() : nullptr;
          if (main && main->RageVal() > most) {
            most = main->RageVal();
            best = u;
          }
        }
        one(best);
        break;
      }
      case SkillData::ENBUFF_TARGET_ALL_RANGE_PHY:
      case SkillData::ENBUFF_TARGET_ALL_RANGE_MAG: {
        const bool phy = e.target == SkillData::ENBUFF_TARGET_ALL_RANGE_PHY;
        for (Soldier* u : allies)
          if (u->isLongRange && u->fightData && u->fightData->IsPhyAtk() == phy) receivers.push_back(u);
        break;
      }
      default:
        LogError("unsupport buff target type " + std::to_string(e.target));
        // Continues the loop over the entries, so an unknown target type skips this one entry and
        // the rest still apply.
        continue;
    }
    // The action gets the entry's offset into the raw enbuff list, not its ordinal, and reads the
    // numbers from there.
    for (Soldier* r : receivers) action(o, this, e.offset, r);
  }
}

void Soldier::Skill::EnbuffOn(Soldier* sender, Skill* skill, size_t ith, Soldier* target) {
  if (!skill || !target || !target->buff) return;
  const std::vector<int32_t>& en = skill->sData->enbuffs;
  // The entry uses the places ith + 1 to ith + 3 for id, value and milliseconds. In a list of 8,
  // offset 4 reads up to index 7 and passes, while 5 is refused.
  if (ith + 3 >= en.size()) return;
  target->buff->Enable(en[ith + 1], sender, skill, static_cast<float>(en[ith + 2]), static_cast<float>(en[ith + 3]) / 1000.0f);
  skill->PlayBuffHitFxOn(target);
}

void Soldier::Skill::EnbuffOnWithHitFx(Soldier* sender, Skill* skill, size_t ith, Soldier* target) {
  if (!skill || !target || !target->buff) return;
  const std::vector<int32_t>& en = skill->sData->enbuffs;
  if (ith + 3 >= en.size()) return;
  target->buff->Enable(en[ith + 1], sender, skill, static_cast<float>(en[ith + 2]), static_cast<float>(en[ith + 3]) / 1000.0f);
  skill->PlayHitFxOn(target);
  skill->PlayBuffHitFxOn(target);
}

// Rounds are ignored here, so a multi-stage skill would apply the entries of all its stages at
// once; IncMultiSkillRound is the path that goes stage by stage.
void Soldier::Skill::DoEnbuff() { ForeachEnbuffTarget(&Skill::EnbuffOnWithHitFx, false); }

// Switches on the buffs that must finish before the skill goes on and tells whether there are any;
// WaitPreEnbuff is then polled until they are over. The flags and the owner's teleport target are
// reset first, so nothing of an earlier release lingers.
bool Soldier::Skill::HasPreEnbuff(Soldier* target) {
  toWaitHideBuff = false;
  toWaitTeleportBuff = false;
  Soldier* o = owner.get();
  if (!o) return false;
  o->teleTargetOfSkill = nullptr;
  if (!o->buff) return false;
  for (const SkillEntry& e : SkillEntries::Enbuffs(*sData)) {
    if (e.id == Ids::hide && e.target == SkillData::ENBUFF_TARGET_ME && e.value == -1) {
      o->buff->Enable(Ids::hide, o, this, -1, static_cast<float>(e.duration) / 1000.0f);
      toWaitHideBuff = true;
    } else if (e.id == Ids::teleport) {
      // The destination has to be set before the buff is enabled, as Enable is given no place to
      // go.
      o->buff->teleport().SetTarget(target, targetPos);
      o->buff->Enable(Ids::teleport, o, this, static_cast<float>(e.value), static_cast<float>(e.duration) / 1000.0f);
      toWaitTeleportBuff = true;
    }
  }
  return toWaitHideBuff || toWaitTeleportBuff;
}

bool Soldier::Skill::WaitPreEnbuff() const {
  const Soldier* o = owner.get();
  if (!o || !o->buff) return false;
  // Each flag is paired with its own buff, so a hide that the unit has from elsewhere does not
  // hold up a skill that waits for nothing.
  return (toWaitHideBuff && o->buff->IsEnabled(Ids::hide)) || (toWaitTeleportBuff && o->buff->IsEnabled(Ids::teleport));
}

// ---- stages ----

void Soldier::Skill::IncMultiSkillRound() {
  // Raised first, so that the first call makes the round 1 and matches the entries of stage 0 in
  // the enbuffs below and in the debuffs of the hits that follow.
  ++multiSkillRound;
  if (specParams->Param().summonParam) DoSummon(targetPos);
  if (sData->TargetFriend()) ForeachEnbuffTarget(&Skill::EnbuffOn, true);
}

// ---- summons ----

void Soldier::Skill::DoSummon(plat::Vec2 startPos) {
  // Finds the camp's unit definitions whose names begin with the prefix made from the skill's
  // name. An ordinary caster summons one unit, the last match in the list; a caster with the name
  // part below summons up to four.
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  const std::shared_ptr<SummonParam> param = specParams->Param().summonParam;
  if (!o || !d || !param) return;
  const std::vector<std::shared_ptr<WarriorData>> defs = d->GetWarriorData(o->camp);
  const std::string prefix = GetSummonPrefix(sData->name);
  auto starts = [&prefix](const std::shared_ptr<WarriorData>& wd) {
    return wd && wd->warriorName.compare(0, prefix.size(), prefix) == 0;
  };
  if (o->sceneObject()->name().find("shuijing") == std::string::npos) {
    for (auto it = defs.rbegin(); it != defs.rend(); ++it)
      if (starts(*it)) {
        DoSummonAt(startPos, *it, *param);
        return;
      }
    return;
  }
  int found = 0;
  for (auto it = defs.rbegin(); it != defs.rend() && found < 4; ++it) {
    if (!starts(*it)) continue;
    ++found;
    const std::string& n = (*it)->warriorName;
    // Each of the four names has its own side, 1.5 units from the caster: for a caster at (2, 3)
    // the direction (0, 1) gives (2, 4.5). Another matching name keeps the zero direction and
    // appears on the caster itself.
    plat::Vec2 dir{0, 0};
    if (n == "zhaohuan_shuijing0_baqilan") dir = {0, -1};
    else if (n == "zhaohuan_shuijing0_baqilv") dir = {0, 1};
    else if (n == "zhaohuan_shuijing0_baqihong") dir = {-1, 0};
    else if (n == "zhaohuan_shuijing0_baqihuang") dir = {1, 0};
    DoSummonAt(o->pos + dir * 1.5f, *it, *param);
  }
}

void Soldier::Skill::DoSummonAt(plat::Vec2 startPos, std::shared_ptr<WarriorData> wd, const SummonParam& param) {
  Soldier* o = owner.get();
  if (!o || !wd) return;
  if (o->summonFactor > 0 && o->oriFightData) {
    // The definition is shared with the battle's list, so the caster's share is added to a copy.
    // Changing the original would make each further summon stronger.
    std::shared_ptr<WarriorData> copy = WarriorData::Create(*wd);
    copy->data = *FightData::AddF(copy->data, *FightData::MulF(*o->oriFightData, o->summonFactor));
    wd = copy;
  }
  const plat::Vec2 forward = LevelBehaviour::GetForward(o->camp);
  plat::LiveRef<Soldier> caster(o);
  const std::string skillName = sData->name;
  std::weak_ptr<Skill> weak = weak_from_this();
  // The arguments at the end let the summon appear after the skill is over and keep it out of the
  // running count. Hence the caster is a live reference, the skill a weak one, and the name and
  // start position are copies.
  DelayAction(param.delaySec, [caster, wd, startPos, forward, skillName, weak, lifeSec = param.lifeSec] {
    Soldier* c = caster.get();
    LevelBehaviour* d = Director();
    // The battle may have ended or the caster gone during the delay.
    if (!c || !d || !d->IsGaming()) return;
    LevelBehaviour::SoldierList& us = d->GetUs(c->camp);
    // One summon per name and side: the first ally whose object bears the definition's name is
    // replaced by the new one.
    for (const plat::LiveRef<Soldier>& ref : us)
      if (Soldier* u = ref.get(); u && u->sceneObject()->name() == wd->warriorName) {
        if (u->fightData) u->SetLife(0);  // the earlier summon dies the normal way
        break;
      }
    plat::Vec2 at = startPos;
    // Without an aim the summon stands beside the caster's present position: at (0, 0) with
    // forward (0, 1) and right (1, 0) that is (1, 1).
    if (IsNone(at)) at = c->pos + forward + LevelBehaviour::GetRight(c->camp) * 1.0f;
    Soldier* s = d->CreateSoldier(c->camp, *wd);
    if (!s) return;
    s->mode = FightMode::Positive;
    // The owner, mode and skill name are filled in, and the unit is placed and listed, before
    // Begin starts it, so its first steps find them in place.
    s->summonOwner = c;
    s->summonSkillName = skillName;
    s->autoReleaseMainSkill = true;
    s->sceneObject()->SetActive(true);
    s->Place(at.x, at.y, forward);
    d->GetUs(c->camp).push_back(plat::LiveRef<Soldier>(s));
    s->Begin();
    if (auto sk = weak.lock()) ++sk->summonCnt;
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(s->sceneObject()));
    // A life of 0 or less sets no time limit. The timer runs on the summon itself.
    if (lifeSec > 0) s->StartCoroutine(KillSummon(plat::LiveRef<Soldier>(s), lifeSec));
  }, true, true);
}

// ---- effects ----

void Soldier::Skill::PlayHitFxOn(Soldier* target) {
  FXManager* m = FXManager::instance();
  if (!m || !target) return;
  if (!hitFxFullName.empty()) m->PlayLocal(hitFxFullName, target->sceneObject(), nullptr, nullptr);
  // Head and chest effects need their mount points and are left out on a unit without them.
  if (!hitHeadFxFullName.empty() && target->top) m->PlayLocal(hitHeadFxFullName, target->top.get(), nullptr, nullptr);
  if (!hitChestFxFullName.empty() && target->chest) m->PlayLocal(hitChestFxFullName, target->chest.get(), nullptr, nullptr);
  if (!hitFxWorldFullName.empty())
    m->PlayWorld(hitFxWorldFullName, {target->pos.x, 0, target->pos.y}, nullptr, nullptr);
  if (target->IsDoor()) m->PlayLocal("fx_scene_zc_new_shashi_hit", target->sceneObject(), nullptr, nullptr);
}

void Soldier::Skill::PlayBuffHitFxOn(Soldier* target) {
  FXManager* m = FXManager::instance();
  LevelBehaviour* d = Director();
  if (!m || !target) return;
  // Buff effects obey the quality setting, except in the show-skill mode. PlayHitFxOn has no such
  // test.
  if (!QualityManager::HitFx() && !(d && d->mode == LevelBehaviour::Mode::PVE_SHOWSKILL)) return;
  if (!buffHitFxFullName.empty()) m->PlayLocalNoPreempt(buffHitFxFullName, target->sceneObject(), nullptr, nullptr);
  if (!buffHitHeadFxFullName.empty() && target->top)
    m->PlayLocalNoPreempt(buffHitHeadFxFullName, target->top.get(), nullptr, nullptr);
  if (!buffHitChestFxFullName.empty() && target->chest)
    m->PlayLocalNoPreempt(buffHitChestFxFullName, target->chest.get(), nullptr, nullptr);
}

// Shows a hit where the target was when it is no longer alive. The heights replace the mount
// points, which may be gone by then; for a boss the quality setting is ignored.
void Soldier::Skill::PlayHitFxOnTargetPos(plat::Vec3 rootPos, float chestHeight, float headHeight, bool isBoss) {
  FXManager* m = FXManager::instance();
  LevelBehaviour* d = Director();
  if (!m) return;
  if (!QualityManager::HitFx() && !isBoss && !(d && d->mode == LevelBehaviour::Mode::PVE_SHOWSKILL)) return;
  if (!hitFxFullName.empty()) m->PlayWorld(hitFxFullName, rootPos, nullptr, nullptr);
  if (!hitHeadFxFullName.empty()) m->PlayWorld(hitHeadFxFullName, rootPos + plat::Vec3{0, headHeight, 0}, nullptr, nullptr);
  if (!hitChestFxFullName.empty()) m->PlayWorld(hitChestFxFullName, rootPos + plat::Vec3{0, chestHeight, 0}, nullptr, nullptr);
  if (!hitFxWorldFullName.empty()) m->PlayWorld(hitFxWorldFullName, rootPos, nullptr, nullptr);
}

void Soldier::Skill::PlayTargetFx(plat::Vec2 pos) {
  FXManager* m = FXManager::instance();
  if (m && !targetFxFullName.empty()) m->PlayWorld(targetFxFullName, {pos.x, 0, pos.y}, nullptr, nullptr);
}

// ---- projectiles ----

plat::Routine Soldier::Skill::DoSkillFly(plat::LiveRef<Soldier> target, plat::Vec2 aimPos, float flyStart, float flySpeed,
                                         int32_t round) {
  // Holds the skill for the whole flight, because the routine uses its members after each wait.
  const std::shared_ptr<Skill> self = shared_from_this();
  if (flyStart > 0) co_yield plat::WaitSeconds(flyStart);
  // The skill can stop during the launch delay, which cancels the shot. Once launched, the
  // projectile no longer asks and flies on after the skill has ended.
  if (!IsRunning()) co_return;
  Soldier* o = owner.get();
  FXManager* m = FXManager::instance();
  if (!o || !m) co_return;
  const plat::LiveRef<Soldier> unit(o);
  auto flying = std::make_shared<bool>(true);
  const float launch = battle_time::Game();
  plat::SceneObject* hand = o->rightHand.get() ? o->rightHand.get() : o->sceneObject();
  const plat::Vec3 start = hand->position();
  const int32_t scope = sData->scopeType;
  plat::Vec3 dir;
  if (sData->lockType == SkillData::LOCK_NONE) {
    LocalUtils::Utils::Assert(scope == SkillData::SCOPE_FLY_COLLIDER_BOX, "only fly box can be lock-free.");
    const plat::Vec2 h = o->SmoothedHead();
    dir = plat::Vec3{h.x, 0, h.y};
  } else {
    // The direction is flat: ground y is world z, and the height of the hand is left out. An aim
    // right below the hand has no length and falls back to (0, 0, 1).
    dir = plat::Vec3{aimPos.x - start.x, 0, aimPos.y - start.z};
  }
  {
    const float l = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    dir = l > 1e-6f ? plat::Vec3{dir.x / l, 0, dir.z / l} : plat::Vec3{0, 0, 1};
  }
  float g = 0;
  float vy = flySpeedY;
  // An arc needs a landing point to work out its gravity, so a lock-free shot flies straight even
  // with a vertical speed.
  const bool arc = flySpeedY > 0 && sData->lockType != SkillData::LOCK_NONE;
  if (arc) LocalUtils::AdditionalMath::FlySolver::GrvFlyInit(start, {aimPos.x, 0, aimPos.y}, sData->flySpeed, flySpeedY, g);
  std::weak_ptr<Skill> weak = self;
  plat::LiveRef<plat::SceneObject> fx;
  // Tells the effect when to stop. The flag is shared because the effect keeps this test beyond
  // the routine's own variables; a box flight also stops once its binder is gone or disabled.
  auto halt = [flying, weak, scope] {
    if (!*flying) return true;
    if (scope != SkillData::SCOPE_FLY_COLLIDER_BOX) return false;
    auto sk = weak.lock();
    FlyBinder* b = sk ? sk->flySkillCollider.get() : nullptr;
    return !b || !b->IsEnabled();
  };
  plat::SceneObject* obj = flyFxFullName.empty() ? nullptr
                                                 : m->PlayWorld(flyFxFullName, start,
                                                                [weak, unit, scope, round, dir](plat::SceneObject* e, const std::vector<plat::ParticleSystem*>&) {
                                                                  auto sk = weak.lock();
                                                                  if (!e || !sk) return;
                                                                  if (scope == SkillData::SCOPE_FLY_COLLIDER_BOX) {
                                                                    FlyBinder* b = FlyBinder::Decorate(e);
                                                                    b->SetOwner(unit.get());
                                                                    b->IsEnabled(true);
                                                                    b->skill = sk;
                                                                    // The binder keeps the round of its own launch, so a
                                                                    // later stage of the skill does not change it.
                                                                    b->round = round;
                                                                    sk->flySkillCollider = b;
                                                                  }
                                                                  e->SetRotation(plat::Quat::LookRotation(dir));
                                                                },
                                                                halt, nullptr);
  // The flight below moves and measures this object, so without one there is nothing to steer.
  if (!obj) {
    *flying = false;
    co_return;
  }
  fx = obj;
  if (LevelBehaviour* d = Director(); d && d->SpecId() == 4 && o->sceneObject()->name().find("sunjian") != std::string::npos)
    d->CameraTrackZ(obj, 1.6f);
  float chestH = 1.4f, headH = 1.8f;
  plat::Vec2 lastGround{};
  plat::Vec3 last3D{};
  bool isBoss = false;
  if (Soldier* t = target.get()) {
    const plat::Vec3 root = t->sceneObject()->position();
    if (t->chest) chestH = t->chest->position().y - root.y;
    if (t->top) headH = t->top->position().y - root.y;
    lastGround = t->pos;
    last3D = root;
    isBoss = t->IsBoss();
  }
  auto stepMove = [&](plat::SceneObject* e, float dt) {
    if (arc) {
      LocalUtils::AdditionalMath::FlySolver::GrvFlyUpdate(g, sData->flySpeed, dir, vy, e);
    } else {
      e->SetPosition(e->position() + dir * (flySpeed * dt));
    }
  };
  while (true) {
    co_yield plat::NextFrame();
    plat::SceneObject* e = fx.get();
    const float now = battle_time::Game();
    // The lifetime is counted in game seconds from the launch and ends a shot that does not
    // arrive.
    if (!*flying || !e || now - launch > flyLifeSec) break;
    const float dt = plat::Engine::Current().clock().deltaTime();
    const float stepLen = flySpeed * dt;
    const plat::Vec3 p = e->position();
    bool arrived = false;
    switch (scope) {
      case SkillData::SCOPE_SINGLE: {
        Soldier* t = target.get();
        const bool alive = t && t->IsAlive();
        if (alive) lastGround = t->pos;
        // The distance left is measured along the flight direction, so a sideways offset does not
        // matter: from (0, 0) flying along x to a target at (5, 2) it is 5. A target already
        // passed gives a negative value and counts as reached. A dead target keeps its last living
        // position.
        const float remain = (lastGround.x - p.x) * dir.x + (lastGround.y - p.z) * dir.z;
        if (stepLen > remain) {
          if (alive)
            DirectHit(scope, t, 0, true);
          else
            PlayHitFxOnTargetPos({lastGround.x, 0, lastGround.y}, chestH, headH, isBoss);
          arrived = true;
        } else {
          stepMove(e, dt);
        }
        break;
      }
      case SkillData::SCOPE_ALL:
      case SkillData::SCOPE_PARAM_BOX_WORLD: {
        const float gx = aimPos.x - p.x, gz = aimPos.y - p.z;
        if (stepLen * stepLen > gx * gx + gz * gz) {
          if (scope == SkillData::SCOPE_PARAM_BOX_WORLD) PlayTargetFx(aimPos);
          // DoHitByParamBox reads targetPos, which may by now hold another aim, so the shot's own
          // aim is put in for the call. The delay must stay 0: a later action would see the
          // restored value.
          const plat::Vec2 keep = targetPos;
          targetPos = aimPos;
          DirectHit(scope, nullptr, 0, true);
          targetPos = keep;
          arrived = true;
        } else {
          stepMove(e, dt);
        }
        break;
      }
      case SkillData::SCOPE_FLY_COLLIDER_BOX:
        // This flight has no arrival test; it ends through its binder, the loss of its object or
        // its lifetime.
        stepMove(e, dt);
        break;
      case SkillData::SCOPE_FLY_SINGLE_TRACE: {
        Soldier* t = target.get();
        const bool alive = t && t->IsAlive();
        if (alive) {
          const plat::Vec3 root = t->sceneObject()->position();
          // The homing point is the chest, refreshed each frame while the target lives; afterwards
          // the shot goes on to the last point.
          last3D = t->chest ? t->chest->position() : root + plat::Vec3{0, chestH, 0};
        }
        plat::Vec3 to = last3D - p;
        const float dist = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        if (stepLen > dist) {
          if (alive)
            DirectHit(scope, t, 0, true);
          else
            PlayHitFxOnTargetPos({last3D.x, 0, last3D.z}, chestH, headH, isBoss);
          arrived = true;
        } else {
          // A tiny distance would make the division blow up, so the old direction is kept. The
          // step is no longer than the distance here, so the shot does not pass the point.
          if (dist > 1e-10f) dir = to / dist;
          e->SetPosition(p + dir * stepLen);
          e->SetRotation(plat::Quat::LookRotation(dir));
        }
        break;
      }
      default:
        // A scope without a flight rule ends on its first frame, without a hit.
        arrived = true;
        break;
    }
    if (arrived) break;
  }
  *flying = false;
}
