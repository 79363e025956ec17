// The buff kinds with behaviour of their own: shields, bites, reflection, control effects, flee,
// pull, taunt, frost, hide, scale, purify, dispel, teleport, immunity, the damage multiplier,
// toughness, instant death and the trigger buff.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/AnimationEdit.h"
#include "battle/FXConnector.h"
#include "battle/ModelComponents.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSteer.h"
#include "battle/XSRandom.h"
#include "battle/detail/BuffSupport.h"
#include "core/FXManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"

namespace {

using Ids = SkillData::BuffIds;
using namespace buff_support;
// Marks a target position that was not set. Only x is compared, and exactly, so the mark must be
// stored unchanged.
constexpr float kNoAim = std::numeric_limits<float>::max();

plat::Vec2 GroundOf(const Soldier* s) {
  // Read from the scene object, not from pos, because steering and the character controller move
  // the object first and pos has to catch up.
  const plat::Vec3 p = s->sceneObject()->position();
  return {p.x, p.z};
}

// Puts the unit's model and its position on a ground point.
void PutAt(Soldier* s, plat::Vec2 p) {
  // Both positions are written together because other code reads either one. The height is kept,
  // and the character controller is not used, so nothing on the way stops the unit.
  s->pos = p;
  s->sceneObject()->SetPosition({p.x, s->sceneObject()->position().y, p.y});
}

void FaceAlong(Soldier* s, plat::Vec2 dir) {
  // Vectors shorter than about 0.001 have no usable direction, and normalizing them would give
  // nonsense; the unit then keeps its heading.
  if (dir.SqrLength() < 1e-6f) return;
  const plat::Vec2 n = dir.Normalized();
  // The steering gets the same heading as the model, so that the two do not disagree afterwards.
  if (s->steer) s->steer->SmoothedHead(n);
  s->sceneObject()->SetRotation(plat::Quat::LookRotation({n.x, 0, n.y}));
}

// The index is not checked, so sf must be one of the SpecialFX values that sf_name() covers.
const std::string& FxName(int32_t sf) { return SpecialFX::sf_name()[static_cast<size_t>(sf)]; }

// A special effect on the unit, not started again while the unit shows it.
void PlayNoPreempt(Soldier* s, int32_t sf) {
  const std::string& fx = FxName(sf);
  if (!s || fx.empty()) return;
  if (FXManager* m = FXManager::instance()) m->PlayLocalNoPreempt(fx, s->sceneObject(), nullptr, nullptr);
}

// The seeded draw; 0 without a director.
float Draw() {
  LevelBehaviour* d = Director();
  // In ControlBuff::DoEnable a 0 means that an effect with a chance of 0 or more is not resisted.
  return d ? d->Rand().Randf() : 0;
}

bool Happens(float p) {
  LevelBehaviour* d = Director();
  // Without a director nothing happens, so chance effects such as instant death and triggers fail.
  return d && d->WouldHappen(p);
}

}  // namespace

// ---- damage shields ----

float Soldier::HpShield::TryShield(float dam) {
  if (!IsEnabled()) return dam;
  // Returns the damage that gets through. A shield of 50 hit for 80 leaves -30, so 30 is returned;
  // hit for 30 it keeps 20 and returns 0.
  const float left = Val() - dam;
  SetVal(left);
  PlayNoPreempt(owner.get(), SpecialFX::sf_hpShieldHitted);
  return left >= 0 ? 0 : -left;
}

float Soldier::MagShield::TryShield(float dam, DamType dt) {
  // Other damage types pass in full and do not use up the shield.
  if (!IsEnabled() || dt != DamType::Mag) return dam;
  const float left = Val() - dam;
  SetVal(left);
  PlayNoPreempt(owner.get(), SpecialFX::sf_magShieldHitted);
  return left >= 0 ? 0 : -left;
}

float Soldier::PhyShield::TryShield(float dam, DamType dt) {
  // True damage passes this shield and the magic one, since each answers to its own type only.
  if (!IsEnabled() || dt != DamType::Phy) return dam;
  const float left = Val() - dam;
  SetVal(left);
  PlayNoPreempt(owner.get(), SpecialFX::sf_phyShieldHitted);
  return left >= 0 ? 0 : -left;
}

// ---- control shield ----

void Soldier::CtrlShield::DoEnable(const RecPtr& rec) {
  if (!recs.empty()) {
    const BuffRec& cur = *recs.front();
    // The current shield stays if it has more charges, or the same number and more time left. With
    // 3 charges and 2 seconds left, a new one of 3 charges and 5 seconds replaces it, while one of
    // 2 charges is dropped whatever its time.
    if (cur.val > rec->val || (std::fabs(cur.val - rec->val) < 0.001f && cur.leftSec > rec->leftSec)) return;
  }
  ReplaceBuff::DoEnable(rec);
}

bool Soldier::CtrlShield::TryShield() {
  if (!IsEnabled()) return false;
  Soldier* o = owner.get();
  // The value counts charges: each blocked effect costs one, and true tells the caller to drop its
  // effect.
  SetVal(Val() - 1);
  PlayNoPreempt(o, SpecialFX::sf_ctrlShieldHitted);
  return true;
}

// ---- bites and reflection ----

void Soldier::AtkBite::TryBite(float dhp) {
  Soldier* o = owner.get();
  if (!IsEnabled() || !o) return;
  int32_t r = 0;
  // The heal is a share of the damage dealt: a value of 0.2 and 150 damage ask for 30. DoHeal
  // returns one amount and writes another into r; the first decides whether anything is reported
  // and goes to the blood broadcast, the second to the totals and the text.
  const int32_t g = DoHeal(Ids::atkBite, RoundToInt32(Val() * dhp), o, r);
  if (g < 1) return;
  StatsOwner(o)->totaltreatment += r;
  ShowText(o, FightHUDInfoType::BiteHp, r);
  // Negative because the message reports a loss of life, so a gain is a loss below zero.
  BroadcastDecreaseBlood(o, HitDamType::Normal, plat::Value(static_cast<int32_t>(-g)));
}

void Soldier::ReflectBuff::TryReflect(Soldier* attacker, float damExport) {
  Soldier* o = owner.get();
  if (!IsEnabled() || !o || !attacker || attacker->IsTherion()) return;
  PlayNoPreempt(o, SpecialFX::sf_reflectHitted);
  // The reflected share still meets the attacker's own defence: a value of 0.3 and 200 damage give
  // 60 before it. The buff's owner counts as the one who deals it.
  const float d = attacker->DamageAfterDefense(o, Val() * damExport);
  StatsOwner(o)->totalDam += TruncToInt64(d);
  attacker->DecHp(d, HitDamType::Normal, o);
}

// ---- control effects ----

void Soldier::ControlBuff::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  // The order matters: a unit that cannot be interrupted or that resists by the draw does not
  // spend a control shield charge. The value is the chance to take hold, so with 0.7 a draw of 0.8
  // is resisted.
  if (!o || !o->CanBeInterrupted()) return;
  if (Draw() > rec->val) return;  // resisted
  if (o->buff && o->buff->ctrlShield().TryShield()) return;
  ReplaceBuff::DoEnable(rec);
}

Soldier::Freeze::Freeze(Soldier* o) : ControlBuff(o) {
  // FreezeOne and PauseAni are each undone by their counterpart in onInactive; a change to one
  // hook needs the same change in the other.
  onActive = [this](int32_t) {
    if (Soldier* s = owner.get()) {
      s->FreezeOne();
      s->PauseAni();
    }
  };
  onInactive = [this](int32_t) {
    if (Soldier* s = owner.get()) {
      s->UnFreezeOne();
      s->ResumeAni();
    }
  };
}

Soldier::Enchant::Enchant(Soldier* o) : ControlBuff(o) {
  onActive = [this](int32_t id) {
    Soldier* s = owner.get();
    // The same test stands in both hooks, so a unit that was not paused is not resumed either.
    if (!s || s->isGirl) return;
    s->PauseAni();
    DefaultActive(id);
  };
  onInactive = [this](int32_t id) {
    Soldier* s = owner.get();
    if (!s || s->isGirl) return;
    s->ResumeAni();
    DefaultInactive(id);
  };
}

// Holding a record is not enough, since the hooks above pass over some units that still hold one;
// TakesHold has to accept the owner too.
bool Soldier::Enchant::BeEnchanted() const { return IsEnabled() && TakesHold(owner.get()); }

// ---- flee, pull, taunt ----

void Soldier::FleeBuff::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  // Unlike the control effects there is no draw here: only a unit that cannot be interrupted or a
  // control shield charge prevents fleeing.
  if (!o || !o->CanBeInterrupted()) return;
  if (o->buff && o->buff->ctrlShield().TryShield()) return;
  ReplaceBuff::DoEnable(rec);
  RunDeamon([this] { Fleeing(); }, 0);
}

void Soldier::FleeBuff::Fleeing() {
  Soldier* o = owner.get();
  // While a skill's hit reaction still moves the unit, fleeing waits, so that the two do not both
  // drive it.
  if (!o || o->hitBySkillState != HitBySkillState::Stopped) return;
  o->Play(13, false, true);
  if (o->steer) {
    // Runs against the forward direction of its own camp, that is, back the way it came.
    o->steer->GoAlong(-LevelBehaviour::GetForward(o->camp));
    o->steer->Update();
  }
  plat::Vec2 p = GroundOf(o);
  LevelBehaviour* d = Director();
  // The point is written back to the object only when the wall test reports true, but pos takes it
  // either way, so object and pos agree afterwards.
  if (d && d->TestIfOutOfWall(p)) o->sceneObject()->SetPosition({p.x, o->sceneObject()->position().y, p.y});
  o->pos = p;
  const plat::Vec2 head = o->SmoothedHead();
  // A heading of almost zero gives no direction to look along, so the last rotation stays.
  if (std::fabs(head.x) > 0.001f || std::fabs(head.y) > 0.001f)
    o->sceneObject()->SetRotation(plat::Quat::LookRotation({head.x, 0, head.y}));
}

void Soldier::PullBuff::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  if (!o || !o->CanBeInterrupted()) return;
  if (o->buff && o->buff->ctrlShield().TryShield()) return;
  ReplaceBuff::DoEnable(rec);
  pullSec = rec->sec;
  start = Now();
  startPos = o->pos;
  plat::Vec2 aim = startPos;
  // The skill's target point comes first, then the sender's place. With neither, the aim is the
  // unit's own position and the length test below ends the pull.
  if (rec->senderSkill && rec->senderSkill->TargetPos().x != kNoAim)
    aim = rec->senderSkill->TargetPos();
  else if (Soldier* s = rec->sender.get())
    aim = s->pos;
  dir = aim - startPos;
  const float len = dir.Length();
  // Also keeps the division below from dividing by zero. The buff stays enabled, but the unit is
  // not moved.
  if (len < 0.001f) return;
  // The value is the longest pull: with 5, a target 8 away pulls the unit 5 towards it, and one 3
  // away pulls it 3, so it does not overshoot.
  dir = dir * (std::min(len, rec->val) / len);
  RunDeamon([this] { Pulling(); }, 0);
}

void Soldier::PullBuff::Pulling() {
  Soldier* o = owner.get();
  if (!o) return;
  // A pull without a duration reaches its end in the first step.
  const float t = pullSec > 0 ? std::clamp((Now() - start) / pullSec, 0.0f, 1.0f) : 1.0f;
  const plat::Vec2 wanted = startPos + dir * t;
  // The step is measured from where the unit really is, so ground lost to an obstacle is tried
  // again in the next step.
  const plat::Vec2 delta = wanted - o->pos;
  if (o->cc)
    o->cc->Move({delta.x, 0, delta.y});
  else
    o->sceneObject()->SetPosition({wanted.x, o->sceneObject()->position().y, wanted.y});
  // The controller may have stopped the move short, so pos is read back from the object and not
  // set to the wanted point.
  o->pos = GroundOf(o);
}

Soldier::Taunted::Taunted(Soldier* o) : ReplaceBuff(o) {
  onInactive = [this](int32_t id) {
    // The default work comes first; only then is the unit sent back to what its fight mode asks
    // for, as the taunt had made it seek the sender.
    DefaultInactive(id);
    Soldier* s = owner.get();
    if (!s) return;
    if (s->mode == FightMode::Positive)
      s->Forward();
    else
      s->Prepare();
  };
}

void Soldier::Taunted::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  if (!o) return;
  if (o->buff && o->buff->ctrlShield().TryShield()) return;
  ReplaceBuff::DoEnable(rec);
  o->Seek(rec->sender.get());
}

// ---- frost, hide ----

Soldier::FrostBuff::FrostBuff(Soldier* o) : Buff(o) {
  onEnable = [this](BuffRec& r) {
    if (Soldier* s = owner.get()) {
      // Dividing on entry and multiplying on exit lets several records overlap and leave in any
      // order. Speed 6 with values 0.5 and 1 goes to 4 and then 2; if the 0.5 leaves first it is
      // 3, then 6. The value of a record must not change in between.
      s->SetSpeed(s->speed() / (1 + r.val));
      s->SetAtkSpeedFactor(s->atkSpeedFactor() / (1 + r.val));
    }
  };
  onDisable = [this](BuffRec& r) {
    if (Soldier* s = owner.get()) {
      s->SetSpeed(s->speed() * (1 + r.val));
      s->SetAtkSpeedFactor(s->atkSpeedFactor() * (1 + r.val));
    }
  };
  onActive = [this](int32_t) {
    if (Soldier* s = owner.get()) s->FreezeOne();
  };
  onInactive = [this](int32_t) {
    if (Soldier* s = owner.get()) s->UnFreezeOne();
  };
}

Soldier::HideBuff::HideBuff(Soldier* o) : Buff(o) {
  onActive = [this](int32_t) {
    if (Soldier* s = owner.get()) {
      s->SwitchShader(ShaderType::Hiding);
      // The controller is optional, hence the test here and in the hook that switches it on again.
      if (s->cc) s->cc->SetEnabled(false);
    }
  };
  onInactive = [this](int32_t) {
    if (Soldier* s = owner.get()) {
      s->SwitchShader(ShaderType::Normal);
      if (s->cc) s->cc->SetEnabled(true);
    }
  };
}

// ---- scale ----

void Soldier::ScaleBuff::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  // Only one scaling at a time. A second one would save the already scaled sizes as the originals,
  // and the unit would never return to its real size. The test must come before the base call,
  // which enables the buff.
  if (IsEnabled() || !o) return;
  Buff::DoEnable(rec);
  oriScale = o->sceneObject()->localScale();
  oriHeight = o->Height();
  oriBodyRadius = o->bodyRadius;
  oriAtkRange = o->atkRange;
  // A value of zero or less means the default SCALE.
  const float s = rec->val > 0 ? rec->val : SCALE;
  o->sceneObject()->SetLocalScale(oriScale * s);
  o->Resize(s * oriHeight, s * oriBodyRadius, s * oriAtkRange);
  o->SwitchShader(ShaderType::Shine);
}

void Soldier::ScaleBuff::DoDisable(const RecPtr& rec) {
  if (Soldier* o = owner.get()) {
    // The saved sizes are put back as they were and not divided out, so no rounding error is left
    // behind.
    o->sceneObject()->SetLocalScale(oriScale);
    o->Resize(oriHeight, oriBodyRadius, oriAtkRange);
    o->SwitchShader(ShaderType::Normal);
  }
  Buff::DoDisable(rec);
}

// ---- purify, dispel ----

void Soldier::PurifyBuff::DoEnable(const RecPtr&) {
  Soldier* o = owner.get();
  // The base is not called, so no record is kept: the clean-up happens once and has no duration.
  if (!o || !o->buff) return;
  const std::string& fx = FxName(SpecialFX::sf_purifing);
  if (!fx.empty())
    if (FXManager* m = FXManager::instance()) m->PlayLocal(fx, o->Foot(), nullptr, nullptr);
  o->buff->ClearDebuffs();
}

void Soldier::DispelBuff::DoEnable(const RecPtr&) {
  Soldier* o = owner.get();
  if (o && o->buff) o->buff->ClearAllBuffExceptHalo();
}

// ---- teleport ----

void Soldier::Teleport::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  if (!o) return;
  // With no target point set, the unit moves along its own heading on an animation curve. As in
  // the branch below, the base is not called; the movement lives in a routine on the unit.
  if (targetPos.x == kNoAim) {
    o->teleTargetOfSkill = nullptr;
    o->StartRoutine(DirectMove(rec->sec));
    return;
  }
  Soldier* t = target.get();
  o->teleTargetOfSkill = t;
  const std::string& fx = FxName(SpecialFX::sf_teleport);
  if (!fx.empty())
    if (FXManager* m = FXManager::instance()) m->PlayWorld(fx, o->sceneObject()->position(), nullptr, nullptr);
  const plat::Vec2 startPos = o->pos;
  // Lands in front of the target, on the side its camp faces, with a gap of 0.1 between the
  // bodies: radii of 0.5 and 0.4 put it 1.0 forward vectors from the target's centre. Without a
  // target unit the point itself is used.
  const plat::Vec2 dest =
      t ? t->pos + LevelBehaviour::GetForward(t->camp) * (t->bodyRadius + o->bodyRadius + 0.1f) : targetPos;
  // An instant teleport also avoids dividing by a duration of zero in Transport.
  if (rec->sec <= 0) {
    PutAt(o, dest);
    FaceAlong(o, dest - startPos);
    return;
  }
  o->StartRoutine(Transport(startPos, dest, rec->sec));
}

plat::Routine Soldier::Teleport::Transport(plat::Vec2 startPos, plat::Vec2 dest, float sec) {
  Soldier* o = owner.get();
  const plat::Vec2 way = dest - startPos;
  if (!o || way.SqrLength() < 0.01f) co_return;
  FaceAlong(o, way);
  for (float t = 0; t < sec; t += FrameDelta()) {
    // The unit can disappear between two frames, so the owner is fetched again after each yield.
    o = owner.get();
    if (!o) co_return;
    PutAt(o, startPos + way * (t / sec));
    co_yield plat::NextFrame();
  }
  // The loop stops short of the end, so the last step is made here. With 0.5 seconds and frames of
  // 0.2 it places the unit at 0, 40 and 80 percent of the way.
  if ((o = owner.get())) PutAt(o, dest);
}

plat::Routine Soldier::Teleport::DirectMove(float sec) {
  Soldier* o = owner.get();
  AnimationEdit* edit = o ? o->sceneObject()->GetComponent<AnimationEdit>() : nullptr;
  if (!edit) co_return;
  plat::LiveRef<AnimationEdit> curve(edit);
  const plat::Vec2 startPos = o->pos;
  const plat::Vec2 direction = o->SmoothedHead();
  for (float t = 0; t < sec; t += FrameDelta()) {
    o = owner.get();
    if (!o || !curve) co_return;
    // The curve is read in hundredths of a second, and its value is the distance from the start,
    // not a speed. For 0.5 seconds it is sampled from 0 up to just below 50. The unit stays at the
    // last sampled place.
    PutAt(o, startPos + direction * curve->aniCurve.Evaluate(t * 100));
    co_yield plat::NextFrame();
  }
}

// ---- magic bite ----

void Soldier::MagBite::DoEnable(const RecPtr& rec) {
  Soldier* o = owner.get();
  Soldier* s = rec->sender.get();
  if (!o || !Alive(s)) return;
  Buff::DoEnable(rec);
  // Marks the link as live for the chain effect; DoDisable sets it to 0, which ends the chain even
  // if something still holds the record.
  rec->dVal = 1;
  const std::string& fx = FxName(SpecialFX::sf_magbite_chain);
  if (!fx.empty()) {
    plat::LiveRef<Soldier> unit(o), sender(s);
    // Weak, so that the effect does not keep the record alive; once the record is gone the chain
    // ends too.
    std::weak_ptr<BuffRec> link = rec;
    FXConnector::Connect(fx, o, s, o->midHeight, [unit, sender, link] {
      std::shared_ptr<BuffRec> r = link.lock();
      return !r || r->dVal <= 0 || !Alive(unit.get()) || !Alive(sender.get());
    });
  }
  RunDeamon([this] { BeBited(); }, 1);
}

void Soldier::MagBite::DoDisable(const RecPtr& rec) {
  rec->dVal = 0;
  Buff::DoDisable(rec);
}

void Soldier::MagBite::BeBited() {
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!Alive(o) || !d || !d->IsGaming()) return;
  // A copy, because healing and damage below can end buffs and change recs during the loop. It
  // also keeps the records alive while they are read.
  const std::vector<RecPtr> now = recs;
  for (size_t i = now.size(); i-- > 0;) {
    const BuffRec& r = *now[i];
    Soldier* s = r.sender.get();
    // Tested again for each record, since an earlier bite in this loop may have killed the unit or
    // a sender.
    if (!Alive(s) || !Alive(o)) continue;
    // A share of the current life, at most half of the sender's total life. With 0.1, 5000 life
    // and a sender of 800 it is 400, not 500. The next record counts from the life that is left.
    const float dam = std::min(r.val * static_cast<float>(o->Hp()), static_cast<float>(s->TotalLife()) * 0.5f);
    if (dam <= 0) continue;
    Soldier* stats = StatsOwner(s);
    stats->totalDam += TruncToInt64(dam);
    if (stats->skills && r.senderSkill) stats->skills->UpSkillDamage(r.senderSkill->Name(), dam);
    int32_t healed = 0;
    const int32_t g = DoHeal(Ids::magBite, RoundToInt32(dam), s, healed);
    if (g > 0) {
      stats->totaltreatment += healed;
      ShowText(s, FightHUDInfoType::BiteHp, healed);
      BroadcastDecreaseBlood(s, HitDamType::Normal, plat::Value(static_cast<int32_t>(-g)));
    }
    o->DecHp(dam, HitDamType::Normal, s);
  }
}

// ---- toughness ----

Soldier::Tough::Tough(Soldier* o) : Buff(o) {
  onDisable = [this](BuffRec& r) { OnDisable(r); };
}

void Soldier::Tough::DoEnable(const RecPtr& rec) {
  Buff::DoEnable(rec);
  // Ends the routine and bonus of an earlier record while incType still names the stat it raised.
  // After the change of incType below, the bonus would be taken from the wrong stat.
  OnDisable(*rec);
  const float rate = rec->val;
  // Without a skill the cap is 0, so a positive rate gives no bonus.
  const float cap = rec->senderSkill ? rec->senderSkill->toughMaxPercent() : 0;
  incType = rec->senderSkill ? rec->senderSkill->toughIncType() : Soldier::Skill::ToughIncType::Atk;
  if (Soldier* o = owner.get()) toughDeamon = o->StartRoutine(DeamonTough(rate, cap, rec->sec));
}

void Soldier::Tough::DoDisable(const RecPtr& rec) {
  // The base calls OnDisable (the hook): the routine stops and the bonus is undone whenever any
  // record leaves.
  Buff::DoDisable(rec);
}

void Soldier::Tough::OnDisable(BuffRec&) {
  if (toughDeamon) {
    if (Soldier* o = owner.get()) o->StopRoutine(toughDeamon);
    toughDeamon = plat::RoutineRef();
  }
  ClearEffect();
}

void Soldier::Tough::ClearEffect() {
  Soldier* o = owner.get();
  if (!Alive(o) || !o->fightData) return;
  if (incType == Soldier::Skill::ToughIncType::Atk)
    o->fightData->UnIncAtk(lastPercent);
  else
    o->fightData->UnIncDodge(lastPercent);
  // Reset so that a second call takes nothing away again.
  lastPercent = 0;
}

plat::Routine Soldier::Tough::DeamonTough(float incrRate, float maxAtkRatio, float sec) {
  lastPercent = 0;
  float elapsed = 0;
  for (;;) {
    Soldier* o = owner.get();
    // A negative duration means no time limit.
    if (!Alive(o) || (sec >= 0 && elapsed >= sec) || !IsEnabled() || !o->fightData || !o->oriFightData) {
      ClearEffect();
      co_return;
    }
    const auto maxLife = static_cast<float>(o->oriFightData->OriLife());
    const auto life = static_cast<float>(o->Hp());
    // The bonus grows as life falls: with a rate of 0.1 and 1000 full life it is 0 at full life,
    // 0.1 at 500 and 0.3 at 250, unless the cap is lower.
    const float percent = std::min(incrRate * (maxLife / life - 1), maxAtkRatio);
    if (incType == Soldier::Skill::ToughIncType::Atk) {
      // The last bonus is taken off before the new one is added, or they would pile up frame by
      // frame. lastPercent must therefore always be what is applied now.
      o->fightData->UnIncAtk(lastPercent);
      o->fightData->IncAtk(percent);
    } else {
      o->fightData->UnIncDodge(lastPercent);
      o->fightData->IncDodge(percent);
    }
    lastPercent = percent;
    co_yield plat::NextFrame();
    elapsed += FrameDelta();
  }
}

// ---- immunity ----

int32_t Soldier::ImmuneBuff::BitOf(int32_t id) {
  // These are the bit positions of the mask in a record's value, so changing one changes what
  // existing values mean. Bits 18 to 20 are used directly by the tests further down. An id without
  // a bit cannot be blocked.
  switch (id) {
    case Ids::decMoveSpeed: return 0;
    case Ids::decAtkSpeed: return 1;
    case Ids::frost: return 2;
    case Ids::poison: return 3;
    case Ids::fire: return 4;
    case Ids::bleed: return 5;
    case Ids::taunt: return 6;
    case Ids::pull: return 7;
    case Ids::flee: return 8;
    case Ids::freeze: return 9;
    case Ids::stun: return 10;
    case Ids::silence: return 11;
    case Ids::calm: return 12;
    case Ids::enchant: return 13;
    case Ids::push: return 14;
    case Ids::bounce: return 15;
    case Ids::breakHit: return 16;
    case Ids::heal:     // healing source: the heal buff
    case Ids::atkBite:  // healing source: attack bites
      return 17;
    case Ids::die: return 21;
    case Ids::floatUp: return 22;
    default: return -1;
  }
}

bool Soldier::ImmuneBuff::AnyBit(int32_t bit) const {
  // One record with the bit is enough. A value of 516 is 512 + 4, bits 9 and 2, and blocks freeze
  // and frost. The value is a float, which holds whole numbers exactly up to 2^24, enough for the
  // highest bit, 22.
  return std::any_of(recs.begin(), recs.end(),
                     [bit](const RecPtr& r) { return ((TruncToInt64(r->val) >> bit) & 1) != 0; });
}

bool Soldier::ImmuneBuff::Immune(int32_t debuffId) const {
  if (!IsEnabled()) return false;
  const int32_t bit = BitOf(debuffId);
  return bit >= 0 && AnyBit(bit);
}

bool Soldier::ImmuneBuff::Immune(HitReactionType hitType) const {
  switch (hitType) {
    case HitReactionType::Push:
    case HitReactionType::CirclePush: return Immune(Ids::push);
    case HitReactionType::Bounce: return Immune(Ids::bounce);
    case HitReactionType::BreakHit: return Immune(Ids::breakHit);
    case HitReactionType::FloatUp: return Immune(Ids::floatUp);
    default: return false;
  }
}

// Bit 18 blocks units with physical attacks, 19 the others. With no records the answer is false.
bool Soldier::ImmuneBuff::Immune(const FightData& enemyFD) const { return AnyBit(enemyFD.IsPhyAtk() ? 18 : 19); }

bool Soldier::ImmuneBuff::ImmuneRage() const { return AnyBit(20); }

// ---- damage multiplier ----

void Soldier::DamLamda::DoEnable(const RecPtr& rec) {
  ReplaceBuff::DoEnable(rec);
  // The value packs three things in decimal: ten-thousands hold the damage types (1 physical, 2
  // magic, 3 both), the thousands digit the direction, and the rest the percentage. 30050 raises
  // both types by half, giving 1.5; 11050 divides physical damage by 1.5.
  const int32_t v = TruncToInt32(rec->val);
  const int32_t a = v / 10000;
  onPhyDam = (a & 1) != 0;
  onMagDam = (a & 2) != 0;
  const int32_t b = v % 10000;
  factor = static_cast<float>(b % 1000) * 0.01f;
  isInc = b >= -999 && b <= 999;
}

float Soldier::DamLamda::GetDamLamda(DamType dt) const {
  if (!IsEnabled() || dt == DamType::True || (dt == DamType::Mag && !onMagDam) || (dt == DamType::Phy && !onPhyDam))
    return 1;
  return isInc ? 1 + factor : 1 / (1 + factor);
}

// ---- instant death ----

void Soldier::Die::DoEnable(const RecPtr& rec) {
  ReplaceBuff::DoEnable(rec);
  Soldier* o = owner.get();
  Soldier* s = rec->sender.get();
  if (!o || !Alive(s) || !o->fightData || !o->oriFightData) return;
  const int64_t senderTotal = s->oriFightData ? s->oriFightData->totalLife : 0;
  // A unit with more than twice the sender's total life cannot be killed this way: for a sender of
  // 1000 the limit is 2000. A sender without original fight data counts as 0.
  if (o->Hp() > 2 * senderTotal) return;
  if (o->buff && o->buff->IsEnabled(Ids::immuneDie)) return;
  const int32_t v = TruncToInt32(rec->val);
  const auto life = static_cast<float>(o->Hp());
  const auto maxLife = static_cast<float>(o->oriFightData->OriLife());
  // A fixed part plus a part for each percent of life lost. A value of 500002 gives 0.05 + 0.002
  // per percent, so at 70 percent life the chance is 0.05 + 0.06 = 0.11.
  const float chance = static_cast<float>(v / 10000) * 0.001f +
                       static_cast<float>(v % 10000) * 0.001f * (1 - life / maxLife) * 100;
  if (!Happens(chance)) return;
  // Read before SetLife(0), since the broadcast and the statistics need the life that was taken.
  const int64_t lost = o->Hp();
  BroadcastDecreaseBlood(o, HitDamType::Normal, plat::Value(lost));
  StatsOwner(s)->totalDam += lost;
  ++s->killCnt;
  o->SetLife(0);
}

// ---- trigger ----

void Soldier::Trigger::DoEnable(const RecPtr& rec) {
  ReplaceBuff::DoEnable(rec);
  const int32_t v = TruncToInt32(rec->val);
  // Chance and cooldown share one number: 3000050 gives 300, a chance of 0.3, and 50, a cooldown
  // of 5 seconds.
  p = static_cast<float>(v / 10000) * 0.001f;
  coolDownSec = static_cast<float>(v % 10000) * 0.1f;
  // The cooldown counts from time 0, so with 5 seconds nothing triggers until Now() has passed 5.
  lastTriggerTime = 0;
  situation = rec->senderSkill ? rec->senderSkill->TriggerSituation() : nullptr;
}

void Soldier::Trigger::DoDisable(const RecPtr& rec) {
  // Dropped first, so that nothing can trigger while the base takes the record away.
  situation = nullptr;
  ReplaceBuff::DoDisable(rec);
}

bool Soldier::Trigger::WillTrigger(int32_t situationId) {
  if (!situation || !situation->WillTrigger(situationId)) return false;
  const float now = Now();
  if (coolDownSec >= now - lastTriggerTime) return false;
  // The draw comes last, and only a success sets the time: a failed draw does not start the
  // cooldown, and the next call may try again.
  if (!Happens(p)) return false;
  lastTriggerTime = now;
  return true;
}

void Soldier::Trigger::TryTrigger(int32_t situationId) {
  if (!WillTrigger(situationId)) return;
  Soldier* o = owner.get();
  const int32_t id = situation ? situation->triggerSkillId : -1;
  if (o && o->skills && id >= 0) o->skills->ReleaseTriggerSkill(id);
}

int32_t Soldier::Trigger::DoTriggerAfterSkill(int32_t situationId) {
  if (!WillTrigger(situationId)) return -1;
  Soldier* o = owner.get();
  const int32_t id = situation ? situation->triggerSkillId : -1;
  // Unlike TryTrigger, the skill is only prepared and its id handed to the caller; -1 means there
  // is none to use.
  return o && o->skills ? o->skills->GetTriggerSkillIdAndPrepare(id) : -1;
}
