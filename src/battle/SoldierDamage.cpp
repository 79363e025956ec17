// The unit's damage chain: the hit and crit rolls, damage from attack value to life lost, shields,
// defence and country factors, statistics, the damage event and texts, healing and revival, and
// the visible reactions to a hit.
//
// Random draws: one of the battle's seeded generator per normal or skill hit on a unit that can be
// damaged (miss, hit or crit), one of the engine's source per such hit that is not a miss (the
// damage variance).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/BattleTime.h"
#include "battle/FightHUDInfoType.h"
#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "battle/SoldierSkill.h"
#include "core/FXManager.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"

namespace {

using HitDamType = Soldier::HitDamType;
using DamType = Soldier::DamType;
using Ids = SkillData::BuffIds;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// The summon's owner when the unit is a summon that has one, else null.
Soldier* OwnerOfSummon(const Soldier* s) { return s && s->IsSummon() ? s->summonOwner.get() : nullptr; }

// x rounded to the nearest integer, halves to even, as an int64 (saturating; 0 for NaN).
int64_t RoundToInt64(float x) {
  // NaN is answered first because it fails every comparison below, and casting it to an integer is
  // undefined.
  if (std::isnan(x)) return 0;
  constexpr float kMax = 9223372036854775807.0f;  // 2^63, the first float beyond the range
  // Both bounds are tested before the cast, since casting a float outside the int64 range is
  // undefined. Within range, 2.5 gives 2 and 3.5 gives 4 under the default rounding mode.
  if (x >= kMax) return std::numeric_limits<int64_t>::max();
  if (x <= -kMax) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::nearbyint(x));
}

// Life is kept in int64 while the HUD texts and the healing results are int32, so large amounts
// stop at the limit instead of wrapping to the other sign.
int32_t SaturateInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

void ShowText(Soldier* unit, FightHUDInfoType type, int32_t value) {
  if (!GlobalDelegate::showFightHUDText) return;
  LevelBehaviour* d = Director();
  // Without a director the direction falls back to the camp: Red reads left to right.
  const bool fromLeftToRight = d ? d->FromLeftToRight(unit->camp) : unit->camp == Soldier::CampType::Red;
  GlobalDelegate::showFightHUDText(unit, fromLeftToRight, type, value);
}

// The payload is [scene object, hit type, amount]. A positive amount is life lost; DoRevive sends
// a negative one for life gained, so listeners must handle both signs.
void BroadcastDecreaseBlood(Soldier* unit, HitDamType hdt, plat::Value amount) {
  if (auto* bus = MsgCenter::instance())
    bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                   plat::Value(plat::ValueArray{plat::Value(unit->sceneObject()), plat::Value(hdt), std::move(amount)}));
}

plat::Material* MaterialOf(plat::SceneObject* o) {
  plat::Renderer* r = o ? o->GetComponent<plat::Renderer>() : nullptr;
  return r ? r->material().get() : nullptr;
}

// The seeded draw of a hit roll.
float HitRoll() {
  // Without a director the roll is 0, which both damage rolls read as a miss, because 0 <= 1 - hit
  // holds for any hit chance up to 1.
  LevelBehaviour* d = Director();
  return d ? d->Rand().Randf() : 0.0f;
}

// A factor around 1. It comes from the engine's source, so it does not advance the battle's seeded
// generator.
float Variance() { return plat::Random::Range(1 - Soldier::damPerturb, 1 + Soldier::damPerturb); }

// Credits damage to the attacker's statistics: a general or boss, or a therion, counts it (clamped
// to the victim's total life) in its total, and in its normal total or the skill's; a summon's damage
// counts for its owner under the summoning skill. Answers the damage, clamped where counted so.
float CountDamage(Soldier* enemy, const Soldier* victim, float dHp, bool normal, const std::string& skillName) {
  // One rule for every source of damage (the poison tick of the buff pool too): a general or boss
  // (IsWujiang: a main or world boss as well, never an object) or a therion.
  if (enemy->IsWujiang() || enemy->IsTherion()) {
    // The clamp is against total life, not the life remaining. With a total of 1000, a hit of 1500
    // counts as 1000, while a hit of 900 on a victim with 200 left still counts as 900.
    const auto total = static_cast<float>(victim->TotalLife());
    if (dHp > total) dHp = total;
    // The running totals take whole points, truncated, while the per-skill figure below receives
    // the unrounded float.
    const int64_t d = Soldier::TruncToInt64(dHp);
    enemy->totalDam += d;
    if (normal)
      enemy->normalDam += d;
    else if (enemy->skills)
      enemy->skills->UpSkillDamage(skillName, dHp);
  } else if (Soldier* owner = OwnerOfSummon(enemy)) {
    // Damage by a summon is credited without the clamp above and is returned unchanged. A unit
    // that is neither kind and has no owner is not counted at all.
    owner->totalDam += Soldier::TruncToInt64(dHp);
    if (owner->skills) owner->skills->UpSkillDamage(enemy->summonSkillName, dHp);
  }
  // Callers take this value as the damage of the hit, so the clamp limits the life lost as well as
  // the statistics.
  return dHp;
}

}  // namespace

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2, whereas RoundToInt64 goes to the nearest.
// NaN gives 0, and values beyond the range saturate.
int64_t Soldier::TruncToInt64(float v) {
  if (std::isnan(v)) return 0;
  constexpr float kMax = 9223372036854775807.0f;
  if (v >= kMax) return std::numeric_limits<int64_t>::max();
  if (v <= -kMax) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// ---- rolls and damage ----

bool Soldier::CanBeDamagedBy(const Soldier* enemy) const {
  // Both damage rolls ask this before drawing, so a hit on an invincible or immune unit consumes
  // no random number and ends as Normal with 0 damage.
  if (buff && buff->IsEnabled(Ids::invincible)) return false;
  if (buff && enemy && enemy->fightData && buff->immune().Immune(*enemy->fightData)) return false;
  return true;
}

// One draw decides miss, normal or crit by cutting the range into three bands. With hit 0.8 and
// crit 0.25, a roll up to 0.2 misses, one below 0.8 is normal, and 0.8 or more is a crit.
Soldier::HitDamType Soldier::NormalDamageBy(Soldier* enemy, float& dHp) {
  dHp = 0;
  if (!enemy || !enemy->fightData || !enemy->oriFightData || !fightData || !CanBeDamagedBy(enemy))
    return HitDamType::Normal;
  // A normal attack keeps at least a 25% chance to hit: 0.5 times 0.3 gives 0.15, which is raised
  // to 0.25. Skills have no such floor.
  const float hit = std::max(0.25f, plat::Clamp(enemy->fightData->hitPercent() * fightData->dodgePercent(), 0, 1));
  const float crit = FightData::GetCritPercentOf(*enemy->fightData, *fightData);
  const float r = HitRoll();
  if (r <= 1 - hit) return HitDamType::Miss;
  HitDamType result = HitDamType::Normal;
  float a = enemy->fightData->atk();
  // The crit band is the top part of the hit band, so crit is a share of the hits and not of all
  // rolls. A roll exactly on the border is a crit here but a normal hit in SkillDamageBy.
  if (r >= 1 - hit + hit * (1 - crit)) {
    a = enemy->oriFightData->critMulti * enemy->fightData->atk();
    result = HitDamType::Crit;
  }
  // Drawn once and shared: the reflection and the victim's damage both work from the same varied
  // value.
  const float v = a * Variance();
  // The reflection sees the attack before shields, defence and country factors have reduced it.
  if (buff) buff->reflect().TryReflect(enemy, v);
  // The statistics count what is left after shields, defence and country factors, but before the
  // damLamda scaling in DecHp.
  dHp = CountDamage(enemy, this, DamageAfterDefense(enemy, v), true, {});
  return result;
}

Soldier::HitDamType Soldier::SkillDamageBy(Soldier* enemy, Skill* skillOfEnemy, float& dHp) {
  dHp = 0;
  if (!enemy || !skillOfEnemy || !enemy->fightData || !enemy->oriFightData || !fightData || !CanBeDamagedBy(enemy))
    return HitDamType::Normal;
  // No minimum applies here, so a product of 0 makes the skill miss on any roll up to 1.
  const float hit = plat::Clamp(enemy->fightData->hitPercent() * fightData->dodgePercent(), 0, 1);
  const float crit = FightData::GetCritPercentOf(*enemy->fightData, *fightData);
  const float r = HitRoll();
  if (r <= 1 - hit) return HitDamType::Miss;
  HitDamType result = HitDamType::Normal;
  float a = skillOfEnemy->Dam();
  if (r > 1 - hit + hit * (1 - crit)) {
    a = enemy->oriFightData->skillCritMulti * skillOfEnemy->Dam();
    result = HitDamType::Crit;
  }
  const float factor = skillOfEnemy->GetSkillDamFactor(this);
  // The skill factor is applied last, so shields absorb the unscaled damage. If 100 comes in, a
  // shield takes 40 and defence and country leave the rest alone, a factor of 2 gives 120.
  const float d = DamageAfterDefense(enemy, a * Variance()) * factor;
  dHp = CountDamage(enemy, this, d, false, skillOfEnemy->Name());
  // A factor above 1 is reported as a crit even when the roll was normal; skillCritMulti is not
  // applied in that case.
  return factor > 1 ? HitDamType::Crit : result;
}

// Shields absorb before defence reduces. The defence value is the share let through: with 100
// incoming, 30 absorbed and 0.8 let through, 56 goes on to the country factor.
float Soldier::DamageAfterDefense(const Soldier* attacker, float attackerDamExport) {
  if (!attacker || !attacker->oriFightData || !fightData) return 0;
  const bool phys = attacker->oriFightData->IsPhyAtk();
  const float def = phys ? fightData->phyDefPercent() : fightData->magDefPercent();
  const float d = DamAfterShield(attackerDamExport, phys ? DamType::Phy : DamType::Mag);
  // A fully absorbed hit, or a defence share of 0, ends here without the country factor.
  if (def * d <= 0) return 0;
  return DamAfterCountry(attacker, def * d);
}

// The shield for the damage type goes first and the hpShield takes what it leaves. Damage of any
// other type meets the hpShield alone. Without a buff pool nothing is absorbed.
float Soldier::DamAfterShield(float oriDam, DamType dt) {
  if (!buff) return oriDam;
  float left = oriDam;
  if (dt == DamType::Phy) {
    left = buff->phyShield().TryShield(left, dt);
    if (left > 0) left = buff->hpShield().TryShield(left);
  } else if (dt == DamType::Mag) {
    left = buff->magShield().TryShield(left, dt);
    if (left > 0) left = buff->hpShield().TryShield(left);
  } else if (left > 0) {
    left = buff->hpShield().TryShield(left);
  }
  // One text per call, however many shields took part, and none when nothing was absorbed.
  if (oriDam - left > 0) ShowText(this, FightHUDInfoType::Enbuff, 8);
  return left;
}

namespace {

// The bit must match one country exactly. Any other value gives 0, which leaves the country factor
// unaffected.
float DesFractionFor(const FightData& fd, int32_t countryBit) {
  switch (countryBit) {
    case WarriorData::COUNTRY_WEI: return fd.desWeiPercent();
    case WarriorData::COUNTRY_SHU: return fd.desShuPercent();
    case WarriorData::COUNTRY_WU: return fd.desWuPercent();
    case WarriorData::COUNTRY_QUN: return fd.desQunPercent();
    default: return 0;
  }
}

float AntiFractionFor(const FightData& fd, int32_t countryBit) {
  switch (countryBit) {
    case WarriorData::COUNTRY_WEI: return fd.antiWeiPercent();
    case WarriorData::COUNTRY_SHU: return fd.antiShuPercent();
    case WarriorData::COUNTRY_WU: return fd.antiWuPercent();
    case WarriorData::COUNTRY_QUN: return fd.antiQunPercent();
    default: return 0;
  }
}

}  // namespace

// The attacker's bonus against this unit's country is added and this unit's resistance to the
// attacker's country is subtracted. With 0.3 and 0.1 the factor is 1.2, so 100 damage becomes 120.
float Soldier::DamAfterCountry(const Soldier* attacker, float dam) const {
  if (!attacker || !attacker->fightData || !fightData) return dam;
  const float a = DesFractionFor(*attacker->fightData, country);
  const float b = AntiFractionFor(*fightData, attacker->country);
  float f = 1 + a - b;
  // The limits come from the defender's data, so the same attacker can be capped differently on
  // different victims.
  f = std::min(std::max(f, fightData->minCountryFactor), fightData->maxCountryFactor);
  return f * dam;
}

// ---- life ----

void Soldier::DecHp(float dHp, HitDamType hdt, Soldier* enemy) {
  LevelBehaviour* d = Director();
  // Outside a running battle, or on a unit already dead, nothing happens: no life is lost, no
  // trigger fires and no text appears.
  if (!d || !d->IsGaming() || !fightData || fightData->life <= 0) return;
  int64_t lost = 0;
  if (dHp > 0) {
    // Damage without an enemy, or from one without fight data, is treated as physical when the
    // scaling is chosen.
    const DamType dt = enemy && enemy->fightData && !enemy->fightData->IsPhyAtk() ? DamType::Mag : DamType::Phy;
    const float lamda = buff ? buff->damLamda().GetDamLamda(dt) : 1.0f;
    // Rounding can turn a small hit into nothing: 0.4 becomes 0, which costs no life and shows no
    // number, though the hit triggers below still fire.
    lost = RoundToInt64(dHp * lamda);
    if (lost < 0) lost = 0;
    SetLife(fightData->life - lost);
    bool revived = false;
    if (fightData->life < 1) {
      // Auto-revival comes before any kill credit, so a death undone here counts for nobody. Its
      // value and sender are read before Terminate, which ends the buff after this one use.
      if (buff && buff->autoRevive().IsEnabled()) {
        AutoRevive& ar = buff->autoRevive();
        DoRevive(this, ar.Val(), ar.lastSender());
        ar.Terminate();
        revived = true;
      } else if (Alive(enemy)) {
        // Kills are counted for the Red camp alone, and a summon's kill goes to its owner. The qi
        // gain below has no camp condition but needs a living general or boss with skills.
        if (enemy->camp == CampType::Red) {
          Soldier* owner = OwnerOfSummon(enemy);
          ++(owner ? owner : enemy)->killCnt;
        }
        if (enemy->IsWujiang() && enemy->skills) enemy->skills->AccQiByEnemyDead();
      }
    } else if (skills) {
      skills->AccHurt(lost);
    }
    // Skipped after a revival because DoRevive has already broadcast its own life change.
    if (!revived) BroadcastDecreaseBlood(this, hdt, plat::Value(lost));
  }
  FightHUDInfoType type = FightHUDInfoType::Miss;
  // Triggers run on both sides after the life change, so they also fire for a killing hit and for
  // a hit that cost nothing.
  Trigger* own = buff ? &buff->trigger() : nullptr;
  Trigger* their = enemy && enemy->buff ? &enemy->buff->trigger() : nullptr;
  switch (hdt) {
    case HitDamType::Miss:
      if (own) own->Dodged();
      if (their) their->AtkWasDodged();
      type = FightHUDInfoType::Miss;
      break;
    case HitDamType::Normal:
      if (own) own->Damed();
      if (their) their->Dam();
      type = FightHUDInfoType::Hit;
      break;
    case HitDamType::Crit:
      if (own) own->CritDamed();
      if (their) their->Crit();
      type = FightHUDInfoType::CritHit;
      break;
    default:
      plat::EngineLog::Error("Unreachable state soldier: " + sceneObject()->name(), this);
      break;
  }
  // A miss shows its text with 0 lost; a hit or crit needs at least one point lost to show a
  // number.
  if (hdt != HitDamType::Miss && lost < 1) return;
  ShowText(this, type, SaturateInt32(lost));
}

// Gives two results: realDhp is the heal after any treatment reduction but before the cap, and the
// return value is the life really gained. At 950 of 1000, a heal of 200 halved by decTreatment
// gives realDhp 100 and asks for 1000, a gain of 50.
int32_t Soldier::DoHeal(int32_t healSkillId, int32_t tryHealDhp, Soldier* target, int32_t& realDhp) {
  realDhp = 0;
  if (!target || !target->fightData) return 0;
  if (target->buff && target->buff->immune().Immune(healSkillId)) return 0;
  realDhp = tryHealDhp;
  if (target->buff && target->buff->decTreatment().IsEnabled())
    realDhp = SaturateInt32(RoundToInt64(target->buff->decTreatment().Val() * static_cast<float>(tryHealDhp)));
  const int64_t old = target->fightData->life;
  const int64_t cap = target->TotalLife();
  // A unit above its cap keeps its life: healing never takes life away.
  const int64_t healed = std::min(old + realDhp, cap);
  target->SetLife(std::max(old, healed));
  return SaturateInt32(target->fightData->life - old);
}

void Soldier::DoRevive(Soldier* target, float hpPercent, Soldier* sender) {
  // Acts on dead units alone; a living target is left untouched.
  if (!target || !target->fightData || target->fightData->life > 0) return;
  // The share is taken from the original life where that data exists, so changes to the current
  // total do not alter it.
  const int64_t startTotal = target->oriFightData ? target->oriFightData->OriLife() : target->TotalLife();
  int32_t val = SaturateInt32(TruncToInt64(static_cast<float>(startTotal) * hpPercent));
  // Reduced treatment weakens a revival as it does a heal: 30% of 1000 with a value of 0.5
  // restores 150.
  if (target->buff && target->buff->decTreatment().IsEnabled())
    val = SaturateInt32(RoundToInt64(target->buff->decTreatment().Val() * static_cast<float>(val)));
  if (sender) {
    Soldier* owner = OwnerOfSummon(sender);
    (owner ? owner : sender)->totaltreatment += val;
  }
  target->SetLife(val);
  const std::string& fx = SpecialFX::sf_name()[SpecialFX::sf_autoRevive];
  if (FXManager* m = FXManager::instance(); m && !fx.empty())
    m->PlayLocalNoPreempt(fx, target->sceneObject(), nullptr, nullptr);
  ShowText(target, FightHUDInfoType::HealHp, val);
  // Negative because the message reports a decrease. The value is widened before negation so that
  // the smallest int32 cannot overflow.
  BroadcastDecreaseBlood(target, HitDamType::Normal, plat::Value(SaturateInt32(-static_cast<int64_t>(val))));
}

// ---- hits ----

float Soldier::DoHitByAttack(Soldier* enemy) {
  float dHp = 0;
  const HitDamType hdt = NormalDamageBy(enemy, dHp);
  DecHp(dHp, hdt, enemy);
  // A miss earns no qi and no bite. Both use the damage before the damLamda scaling, so they can
  // differ from the life DecHp removed.
  if (hdt != HitDamType::Miss) {
    if (skills) skills->AccQiByDamage(dHp);
    if (enemy && enemy->buff) enemy->buff->atkBite().TryBite(dHp);
  }
  return dHp;
}

namespace {

// The attacker memory: the enemy becomes the unit's attacker when the one remembered is gone or
// is not the life remembered, unless the enemy is a therion or a strategist.
void RememberAttacker(Soldier* victim, Soldier* enemy) {
  Soldier* known = victim->attacker.get();
  // The id is compared as well as the reference, so an object that now carries another soldierId
  // no longer counts as the remembered attacker.
  if ((Soldier::Alive(known) && known->soldierId == victim->attackerId) || enemy->IsTherion() || enemy->IsWise()) return;
  victim->attacker = enemy;
  victim->attackerId = enemy->soldierId;
}

}  // namespace

Soldier::HitEntryHook Soldier::hitEntryHook;

void Soldier::HitByAttack(Soldier* enemy) {
  // The hook runs before the checks below, so it also sees hits that are then dropped. The last
  // argument is false for an attack and true for a skill.
  if (hitEntryHook && enemy) hitEntryHook(*this, *enemy, false);
  if (!Alive(this) || !Alive(enemy) || IsTherion()) return;
  RememberAttacker(this, enemy);
  const float d = DoHitByAttack(enemy);
  // Misses and fully absorbed hits stop here without animation, effect or sound. Written this way,
  // the test also stops on NaN.
  if (!(d > 0)) return;
  if (CanPlayNormalHitAni()) {
    hitByAtkAning = true;
    // The clip may end after the unit is gone, so the callback holds a LiveRef and checks it
    // instead of capturing this.
    plat::LiveRef<Soldier> self(this);
    PlayHurtAniAndDub(3, [self] {
      if (Soldier* s = self.get()) s->EndHitByAtkAni();
    });
  }
  // Doors flash, units other than bosses play an effect at the chest or at their own object, and a
  // boss flashes when another boss hits it but shows nothing for lesser attackers.
  if (IsDoor()) {
    PlayHitHighlightFX(0.2f);
  } else if (!IsBoss()) {
    const std::optional<std::string> fx = GetFxName(3);
    if (fx && !fx->empty())
      if (FXManager* m = FXManager::instance())
        m->PlayLocalNoPreempt(*fx, chest ? chest.get() : sceneObject(), nullptr, nullptr);
  } else if (enemy->IsBoss()) {
    PlayHitHighlightFX(0.2f);
  }
  // The sound of the enemy's attack that hit: its next attack's slot less one, or its last slot.
  const int32_t i = enemy->attackId != 0 ? enemy->attackId : enemy->totalAtkCnt;
  // With attackId 2 the slot is 1. With attackId 0 and three attacks it is 2. With no attacks it
  // is -1, which the range check rejects before the cast to size_t.
  const int64_t slot = static_cast<int64_t>(i) - 1;
  if (slot >= 0 && slot < static_cast<int64_t>(enemy->hitSounds.size()) && enemy->hitSounds[static_cast<size_t>(slot)]) {
    const float delay = slot < static_cast<int64_t>(enemy->hitSoundsDelay.size())
                            ? enemy->hitSoundsDelay[static_cast<size_t>(slot)]
                            : 0.0f;
    PlaySound(hitChannel.get(), enemy->hitSounds[static_cast<size_t>(slot)], delay, 0.3f, false);
  }
}

void Soldier::HitBySkill(Skill* sk) {
  Soldier* owner = sk ? sk->owner.get() : nullptr;
  if (hitEntryHook && owner) hitEntryHook(*this, *owner, true);
  if (!sk) return;
  // A float skill may still hit a dead unit; other skills need it alive. Therions are exempt, and
  // the skill's owner must be living.
  if ((!IsAlive() && !sk->IsFloatSkill()) || IsTherion() || !Alive(owner)) return;
  RememberAttacker(this, owner);
  sk->SkillHit(this);
}

void Soldier::HitBySkillEnded() {
  hitBySkillState = HitBySkillState::Stopped;
  // The hit may have replaced the stun pose, so a unit still stunned goes back to it.
  if (buff && buff->IsEnabled(Ids::stun)) Play(14, false, true);
}

void Soldier::EndHitByAtkAni() { hitByAtkAning = false; }

void Soldier::PlayHurtAniAndDub(int32_t aniIdOfHurt, std::function<void()> onHitAniEnd) {
  int32_t id = aniIdOfHurt;
  // A door ignores the requested clip and uses the one matching its current state of damage.
  if (IsDoor()) {
    switch (doorIdleState) {
      case DoorIdleState::Full: id = 3; break;
      case DoorIdleState::Half: id = 4; break;
      case DoorIdleState::ToBroken: id = 5; break;
    }
  }
  plat::LiveRef<Soldier> self(this);
  PlayAnimationOnce(
      id, nullptr,
      [self](const std::shared_ptr<plat::AnimationState>& state) {
        const Soldier* s = self.get();
        return s && s->AliveTest(state);
      },
      std::move(onHitAniEnd), true, 1);
  // The hurt line stays silent while another skill is sounding, and doors do not speak.
  if (!IsDoor() && otherSkillSounding < 1 && dubManager) dubManager->DubHurt();
}

// Looks in a fixed order: a door's child parts, then one material for the whole model, then head
// and body. An empty result means there is nothing to tint.
std::vector<plat::Material*> Soldier::HitMaterials() const {
  std::vector<plat::Material*> mats;
  if (IsDoor()) {
    plat::SceneObject* door = sceneObject()->Find("door");
    if (!door) return mats;
    for (plat::SceneObject* c : door->children())
      if (plat::Material* m = MaterialOf(c)) mats.push_back(m);
  } else if (plat::Material* all = MaterialOf(allMat.get())) {
    mats.push_back(all);
  } else {
    plat::Material* head = MaterialOf(headMat.get());
    plat::Material* body = MaterialOf(bodyMat.get());
    // Head and body are taken together or not at all, so a model with one of them missing does not
    // flash.
    if (head && body) mats = {head, body};
  }
  return mats;
}

void Soldier::PlayHitHighlightFX(float hitSec) {
  const std::vector<plat::Material*> mats = HitMaterials();
  if (mats.empty()) return;
  const plat::Vec4 color{HIT_COLOR[0], HIT_COLOR[1], HIT_COLOR[2], HIT_COLOR[3]};
  // The colour is set once here; HitHighlight then drives its strength frame by frame.
  for (plat::Material* m : mats) m->SetColor("_TintColor", color);
  StartCoroutine(HitHighlight(hitSec));
}

plat::Routine Soldier::HitHighlight(float hitSec) {
  const float start = battle_time::Game();
  for (;;) {
    const float elapsed = battle_time::Game() - start;
    // A duration of zero, below zero or NaN counts as finished, which also avoids the division.
    // With 0.2 seconds, the factor is 0.75 after 0.05.
    const bool done = !(hitSec > 0) || elapsed >= hitSec;
    const float factor = done ? 0.0f : 1 - elapsed / hitSec;
    // The materials are read anew each frame: the model may have changed them since.
    for (plat::Material* m : HitMaterials()) m->SetFloat("_TintFactor", factor);
    // Leaves after the write above, so the last pass has already set the factor to 0 and no tint
    // remains.
    if (done) co_return;
    co_yield plat::NextFrame();
  }
}

// The order force, seconds, gravity matters: DoDead passes entries 1 to 3 of its own parameters to
// the same routine.
void Soldier::FloatUp(float floatForce, float floatForceSec, float gravity) {
  Post(RoutineId_Soldier::FloatUp,
       plat::ValueArray{plat::Value(floatForce), plat::Value(floatForceSec), plat::Value(gravity)});
}

