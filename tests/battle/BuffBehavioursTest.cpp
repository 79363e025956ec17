// The buff kinds with behaviour of their own over real units of the director, in simulated time,
// with the battle's seeded generator set to exact draws: shields, the control shield and the
// landing rolls, invincibility, frost, dispel and purify, immunity, instant death, the trigger
// buff's cool-down, teleport, scale, toughness, bites and reflection.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BuffTestFixture.h"
#include "battle/AnimationEdit.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "battle/SoldierSteer.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/AnimationCurve.h"

namespace {

using Ids = SkillData::BuffIds;
using DamType = Soldier::DamType;
using buff_test::Text;

// Checks each buff kind by its visible effect on a unit: the case builds fresh units, puts a buff
// on through Enable with a sender, a raw number and a duration, then reads the unit's fields and
// the buff object. Where landing depends on chance, RollNext fixes the next draw just before the
// Enable that uses it, so the order of those two calls matters. Effects that unfold over time are
// driven by Step and StepSeconds, while the others are checked without advancing the clock. The
// raw number is packed: in these cases a negative one carries a plain value or packed fields, and
// a positive one is read in thousandths.
class SpecialBuffs : public buff_test::BuffTest {
 protected:
  // The largest draw below 1.
  static constexpr float kTopDraw = 16777215.0f / 16777216.0f;
};

// Each row gives one shield of value 100 one hit and states both halves of the result: what passes
// to the unit and what stays in the shield. A shield that ignores the damage type must pass the
// hit whole and keep its 100.
TEST_F(SpecialBuffs, ShieldsAbsorbTheirTypesAndEndWhenUsedUp) {
  struct Case {
    const char* what;
    int32_t shield;  // the shield's id
    DamType dt;
    float dam;
    float passed;
    float left;  // the shield's value after, 0 when it ended
  } cases[] = {
      {"general shield 100 vs 30 true damage", Ids::hpShield, DamType::True, 30, 0, 70},
      {"general shield 100 vs 150: ends and lets 50 through", Ids::hpShield, DamType::True, 150, 50, 0},
      {"the general shield takes physical damage too", Ids::hpShield, DamType::Phy, 30, 0, 70},
      {"a magic shield ignores physical damage", Ids::magShield, DamType::Phy, 30, 30, 100},
      {"a magic shield takes magic damage", Ids::magShield, DamType::Mag, 30, 0, 70},
      {"a physical shield ignores true damage", Ids::phyShield, DamType::True, 30, 30, 100},
      {"a physical shield of 100 vs 130 physical: 30 through", Ids::phyShield, DamType::Phy, 130, 30, 0},
  };
  // New units are made for every row, so no shield left from an earlier row can absorb part of the
  // hit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* sender = Unit("sender", Camp::Red);
    Soldier* u = Unit("u", Camp::Red);
    u->buff->Enable(c.shield, sender, nullptr, 1000, 10);  // attack 100 x 1000 thousandths
    EXPECT_FLOAT_EQ(u->DamAfterShield(c.dam, c.dt), c.passed);
    auto& shield = static_cast<Soldier::ValueBuff&>(*u->buff->GetBuff(c.shield));
    EXPECT_FLOAT_EQ(shield.Val(), c.left);
    // A left value of 0 stands for a shield that has ended, so one column covers both the
    // remaining value and the enabled flag.
    EXPECT_EQ(shield.IsEnabled(), c.left > 0);
  }
  // Physical damage through both: the physical shield first, then the general one.
  Soldier* sender = Unit("sender", Camp::Red);
  Soldier* u = Unit("u", Camp::Red);
  // With attack 100, 300 and 500 thousandths give shields of 30 and 50. A physical hit of 100
  // loses 30, then 50, and 20 passes; both shields are used up and must be off.
  u->buff->Enable(Ids::phyShield, sender, nullptr, 300, 10);
  u->buff->Enable(Ids::hpShield, sender, nullptr, 500, 10);
  EXPECT_FLOAT_EQ(u->DamAfterShield(100, DamType::Phy), 20);
  EXPECT_FALSE(u->buff->phyShield().IsEnabled());
  EXPECT_FALSE(u->buff->hpShield().IsEnabled());
}

// A control effect lands when the draw is not above its chance. The rows probe that edge one step
// of 2^-24 to either side, since a strict comparison would fail the zero draw and the 0.5 draw.
TEST_F(SpecialBuffs, ControlEffectsRollThenSpendTheControlShieldsCharges) {
  struct Case {
    const char* what;
    float raw;
    float draw;
    bool lands;
  } rolls[] = {
      {"-1: chance 1 lands on the top draw", -1, kTopDraw, true},
      {"0: chance 0 lands on a zero draw", 0, 0, true},
      {"0: resisted by any other draw", 0, 1.0f / 16777216.0f, false},
      {"500: a draw of 0.5 lands", 500, 0.5f, true},
      {"500: a draw above it is resisted", 500, 0.5f + 1.0f / 16777216.0f, false},
  };
  for (const Case& c : rolls) {
    SCOPED_TRACE(c.what);
    Soldier* u = Unit("u", Camp::Red);
    // The draw is set after the unit is made and right before Enable, so that nothing else can
    // consume it.
    RollNext(c.draw);
    u->buff->Enable(Ids::stun, u, nullptr, c.raw, 5);
    EXPECT_EQ(u->buff->IsEnabled(Ids::stun), c.lands);
    EXPECT_EQ(u->IsStunned(), c.lands);
  }
  // A shield of 2 charges: a stun that fails its roll spends nothing, two that pass are blocked,
  // the third lands.
  Soldier* u = Unit("u", Camp::Red);
  // The negative raw value is taken as the plain number 2, the count of charges, and not as a
  // share of attack.
  u->buff->Enable(Ids::ctrlShield, u, nullptr, -2, 10);
  // 0.75 is above the chance 0.5, so the stun fails its own roll before the shield is asked. The 2
  // charges left show that the roll comes first.
  RollNext(0.75f);
  u->buff->Enable(Ids::stun, u, nullptr, 500, 5);
  EXPECT_FLOAT_EQ(u->buff->ctrlShield().Val(), 2) << "resisted: no charge spent";
  for (int i = 0; i < 2; ++i) {
    // Each silence needs its own draw: 0.25 is within the chance 0.5, so the effect would land if
    // the shield did not take it.
    RollNext(0.25f);
    u->buff->Enable(Ids::silence, u, nullptr, 500, 5);
    EXPECT_FALSE(u->IsSilenced());
  }
  EXPECT_FALSE(u->buff->ctrlShield().IsEnabled());
  // The same silence with the same draw now lands, which shows that only the two charges had
  // stopped the earlier ones.
  RollNext(0.25f);
  u->buff->Enable(Ids::silence, u, nullptr, 500, 5);
  EXPECT_TRUE(u->IsSilenced());
  // The stronger control shield stays; an equal one stays only with more time left.
  Soldier* v = Unit("v", Camp::Red);
  Soldier* other = Unit("other", Camp::Red);
  // The held shield has 3 charges and 5 seconds. 2 charges for 50 seconds lose on strength, 3 for
  // 1 second lose on time, and 3 for 50 seconds win. No time passes between the calls, so the 5
  // seconds are still whole.
  v->buff->Enable(Ids::ctrlShield, v, nullptr, -3, 5);
  v->buff->Enable(Ids::ctrlShield, other, nullptr, -2, 50);
  EXPECT_FLOAT_EQ(v->buff->ctrlShield().Val(), 3);
  v->buff->Enable(Ids::ctrlShield, other, nullptr, -3, 1);
  // Both shields have 3 charges, so the value cannot tell them apart; the sender of the record
  // shows which one is held.
  EXPECT_EQ(v->buff->ctrlShield().lastSender(), v);
  v->buff->Enable(Ids::ctrlShield, other, nullptr, -3, 50);
  EXPECT_EQ(v->buff->ctrlShield().lastSender(), other);
}

TEST_F(SpecialBuffs, AnInvincibleUnitIgnoresStunPullAndFleeButNotTaunt) {
  Soldier* enemy = Unit("enemy", Camp::Black);
  Soldier* u = Unit("u", Camp::Red);
  u->buff->Enable(Ids::invincible, u, nullptr, 0, 10);
  enemy->pos = {0, 5};
  for (int32_t id : {Ids::stun, Ids::pull, Ids::flee, Ids::freeze, Ids::enchant}) {
    // A plain value of 3 as a chance exceeds any draw below 1, so for the effects that roll, a
    // failed roll cannot be the reason they are missing.
    u->buff->Enable(id, enemy, nullptr, -3, 5);
    EXPECT_FALSE(u->buff->IsEnabled(id)) << id;
  }
  EXPECT_FALSE(u->IsStunned());
  u->buff->Enable(Ids::taunt, enemy, nullptr, 0, 5);
  EXPECT_TRUE(u->buff->IsEnabled(Ids::taunt));
  EXPECT_FALSE(u->CanBeDamagedBy(enemy));
}

TEST_F(SpecialBuffs, FrostsDivideTheClampedSpeedsAndCountTheFreezeShader) {
  Soldier* a = Unit("a", Camp::Black);
  Soldier* b = Unit("b", Camp::Black);
  Soldier* u = Unit("u", Camp::Red);
  // The fields are written directly. The factor 3 lies above the clamp of 2 on purpose, so that
  // the later checks can tell a clamped read from a raw one.
  u->_speed = 6;
  u->_atkSpeedFactor = 3;
  // 500 thousandths make a divisor of 1.5. Two senders give two records that stack, so the speed
  // is 6 / 2.25, about 2.67.
  u->buff->Enable(Ids::frost, a, nullptr, 500, 5);
  u->buff->Enable(Ids::frost, b, nullptr, 500, 5);
  EXPECT_FLOAT_EQ(u->speed(), 6 / 1.5f / 1.5f);
  EXPECT_FLOAT_EQ(u->_atkSpeedFactor, 2 / 1.5f / 1.5f) << "read clamped to 2, then divided";
  // The count goes up once for the frost buff, however many records it holds; freeze then adds its
  // own one. Each kind must give back exactly what it added, or the shader would stay on or end
  // early.
  EXPECT_EQ(u->freezeCnt, 1);
  EXPECT_FALSE(u->IsStunned()) << "frost does not stun";
  RollNext(0);
  u->buff->Enable(Ids::freeze, a, nullptr, -1, 5);
  EXPECT_EQ(u->freezeCnt, 2);
  EXPECT_TRUE(u->IsStunned());
  // Ending frost undoes both divisors at once, while freeze still holds its one count. The attack
  // speed factor returns to 2 and not to 3, because the clamped value was what got divided.
  u->buff->Terminate(Ids::frost);
  EXPECT_FLOAT_EQ(u->speed(), 6);
  EXPECT_EQ(u->freezeCnt, 1);
  u->buff->Terminate(Ids::freeze);
  EXPECT_EQ(u->freezeCnt, 0);
  EXPECT_FLOAT_EQ(u->_atkSpeedFactor, 2) << "multiplied back from the clamped reads";
}

TEST_F(SpecialBuffs, DispelKeepsHalosAndPurifyEndsOnlyDebuffs) {
  Soldier* enemy = Unit("enemy", Camp::Black);
  for (bool dispel : {true, false}) {
    SCOPED_TRACE(dispel ? "dispel" : "purify");
    Soldier* u = Unit("u", Camp::Red);
    // A duration of -1 means no time limit, and that is what makes this record a halo. Dispel must
    // spare it, while purify ends it as a debuff like any other.
    u->buff->Enable(Ids::decAtk, enemy, nullptr, 200, -1);  // a halo
    u->buff->Enable(Ids::decPhyDef, enemy, nullptr, 200, 5);
    u->buff->Enable(Ids::incAtk, u, nullptr, 500, 5);
    // Of the three buffs, dispel leaves only the halo and purify leaves only the attack increase;
    // the timed defence decrease ends under both.
    u->buff->Enable(dispel ? Ids::dispel : Ids::purify, u, nullptr, 0, 0);
    EXPECT_EQ(u->buff->IsEnabled(Ids::decAtk), dispel);
    EXPECT_FALSE(u->buff->IsEnabled(Ids::decPhyDef));
    EXPECT_EQ(u->buff->IsEnabled(Ids::incAtk), !dispel);
    EXPECT_FALSE(u->buff->IsEnabled(dispel ? Ids::dispel : Ids::purify)) << "keeps no record";
  }
}

TEST_F(SpecialBuffs, ImmunityBitsBlockTheirEffectsHealingDamageAndHitReactions) {
  Soldier* enemy = Unit("enemy", Camp::Black);
  Soldier* u = Unit("u", Camp::Red);
  enemy->fightData->isPhyAtk = true;
  // The immunity mask travels as a negative float. Its bits add up to 1024 + 16384 + 131072 +
  // 262144 = 410624, below 2^24, so the float holds them exactly; a mask with widely spread higher
  // bits could lose its low ones.
  u->buff->Enable(Ids::immune, u, nullptr, -static_cast<float>((1 << 10) | (1 << 17) | (1 << 18) | (1 << 14)), 10);
  // A zero draw makes the landing roll succeed, so only the immunity can keep the stun out.
  RollNext(0);
  u->buff->Enable(Ids::stun, enemy, nullptr, -1, 5);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::stun)) << "bit 10";
  RollNext(0);
  u->buff->Enable(Ids::silence, enemy, nullptr, -1, 5);
  EXPECT_TRUE(u->buff->IsEnabled(Ids::silence)) << "no bit 11";
  u->buff->Enable(Ids::decAtk, enemy, nullptr, 200, 5);
  EXPECT_TRUE(u->buff->IsEnabled(Ids::decAtk)) << "attribute decreases have no bit";
  EXPECT_FALSE(u->CanBeDamagedBy(enemy)) << "bit 18: a physical attacker";
  enemy->fightData->isPhyAtk = false;
  EXPECT_TRUE(u->CanBeDamagedBy(enemy));
  using H = Soldier::HitReactionType;
  // Bit 14 covers both kinds of push, while bounce and the normal reaction have no bit set here
  // and still act.
  EXPECT_TRUE(u->buff->immune().Immune(H::Push));
  EXPECT_TRUE(u->buff->immune().Immune(H::CirclePush));
  EXPECT_FALSE(u->buff->immune().Immune(H::Bounce));
  EXPECT_FALSE(u->buff->immune().Immune(H::Normal));
  // Bit 17: the heal buff and attack bites heal nothing; the magic bite still heals.
  u->fightData->life = 100;
  int32_t real = 0;
  // The return value is the life actually given. Only the magic bite gets through, so life goes
  // from 100 to 150.
  EXPECT_EQ(Soldier::DoHeal(Ids::heal, 50, u, real), 0);
  EXPECT_EQ(Soldier::DoHeal(Ids::atkBite, 50, u, real), 0);
  EXPECT_EQ(Soldier::DoHeal(Ids::magBite, 50, u, real), 50);
  u->buff->Enable(Ids::heal, u, nullptr, 1000, 5);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::heal));
  // Still 150: the refused heal buff has not healed even once on being enabled.
  EXPECT_EQ(u->Hp(), 150);
  // Off, nothing is blocked.
  u->buff->Terminate(Ids::immune);
  EXPECT_FALSE(u->buff->immune().Immune(Ids::stun));
  EXPECT_FALSE(u->buff->immune().Immune(H::Push));
}

// The raw value packs two thousandths: 20 x 10000 + 5 is a base chance of 0.02 and 0.005 more for
// each percent of life lost. At 400 of 1000 life, 60 percent are lost, which gives 0.32.
TEST_F(SpecialBuffs, InstantDeathRollsItsPackedChanceUnlessTheUnitIsTooStrongOrImmune) {
  struct Case {
    const char* what;
    int64_t life;  // of a starting 1000
    int64_t senderTotal;
    bool immuneDie;
    float draw;
    bool dies;
  } cases[] = {
      {"0.02 + 0.005 x 60 = 0.32: a draw of 0.3 kills", 400, 1000, false, 0.3125f, true},
      {"a draw of 0.33 does not", 400, 1000, false, 0.328125f, false},
      {"life above twice the sender's starting total: refused", 400, 199, false, 0, false},
      {"life equal to twice it: rolled", 400, 200, false, 0, true},
      {"under immuneDie: refused", 400, 1000, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* sender = Unit("sender", Camp::Black, c.senderTotal);
    Soldier* u = Unit("u", Camp::Red, 1000);
    // Life is lowered after the unit is made, so its starting total stays 1000 and the lost share
    // is 60 percent. For the strength limit it is this current life that counts: 400 is above 2 x
    // 199 but not above 2 x 200.
    u->fightData->life = c.life;
    if (c.immuneDie) u->buff->Enable(Ids::immuneDie, u, nullptr, 0, 10);
    // Emptied for every row, so that the count and the first entry below belong to this kill
    // alone.
    bloods.clear();
    RollNext(c.draw);
    u->buff->Enable(Ids::die, sender, nullptr, -(20 * 10000 + 5), 5);
    EXPECT_TRUE(u->buff->IsEnabled(Ids::die)) << "the record stays";
    EXPECT_EQ(u->Hp(), c.dies ? 0 : c.life);
    EXPECT_EQ(sender->killCnt, c.dies ? 1 : 0);
    // The sender is credited with the life the unit still had, 400, and not with its starting
    // 1000.
    EXPECT_EQ(sender->totalDam, c.dies ? c.life : 0);
    if (c.dies) {
      ASSERT_EQ(BloodsOn(u), 1u);
      EXPECT_EQ(bloods[0].amount, c.life);
    }
  }
}

TEST_F(SpecialBuffs, ATriggerFiresAtMostOncePerCoolDownAndReleasesItsSkill) {
  // Skill s0 of the sender carries the trigger parameters: situation "damed" (bit 0 of the first
  // mask), skill 1 to release (bits 27-30 of the second).
  Soldier* u = Unit("u", Camp::Red, 1000, 0, {1, Ids::triggerParam, -1, -(1 << 27)});
  Soldier::Trigger& trigger = u->buff->trigger();
  // The packing is chance in thousandths times 10000, plus the cool-down in tenths of a second:
  // 300 and 20 give 0.3 and 2 seconds.
  u->buff->Enable(Ids::trigger, u, SkillOf(u, 0), -(300 * 10000 + 20), 30);
  EXPECT_FLOAT_EQ(trigger.p, 0.3f);
  EXPECT_FLOAT_EQ(trigger.coolDownSec, 2);
  ASSERT_NE(trigger.situation, nullptr);
  EXPECT_EQ(trigger.situation->triggerSkillId, 1);
  // Certain chance, the same cool-down: a report every 0.3 s fires once per 2 s.
  u->buff->Enable(Ids::trigger, u, SkillOf(u, 0), -(1000 * 10000 + 20), 30);
  // Lets more than one full cool-down pass, so that the first report in the loop is free to fire.
  StepSeconds(2.1);
  Soldier::Skill& released = *u->skills->allSkill[static_cast<size_t>(u->skills->triggerMap.at(1))];
  EXPECT_FALSE(released.isActive);
  std::vector<double> fired;
  // Sixteen reports 0.3 s apart span 4.5 s. The cool-down must be exceeded, so after the first
  // report the next to fire come 2.1 s and 4.2 s later: three in all.
  for (int i = 0; i < 16; ++i) {
    // A change of the last trigger time is the sign that a report fired.
    const float before = trigger.lastTriggerTime;
    trigger.Damed();
    trigger.Dam();  // not a situation of the skill
    if (trigger.lastTriggerTime != before) fired.push_back(trigger.lastTriggerTime);
    StepSeconds(0.3);
  }
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_GT(fired[1] - fired[0], 2);
  EXPECT_GT(fired[2] - fired[1], 2);
  EXPECT_TRUE(released.isActive) << "the released skill";
  // After a skill: -1 while the situation is not held.
  EXPECT_EQ(trigger.WillTriggerAfterSK0(), -1);
  // Ending the buff also drops its situation, so a later query must cope with the null pointer and
  // answer no.
  u->buff->Terminate(Ids::trigger);
  EXPECT_EQ(trigger.situation, nullptr);
  EXPECT_FALSE(trigger.WillTrigger(Soldier::Trigger::SITUATION_DAMED));
}

TEST_F(SpecialBuffs, TeleportLandsInFrontOfItsTargetOnItsPointOrAlongTheCurve) {
  Soldier* u = Unit("u", Camp::Red);
  Soldier* target = Unit("target", Camp::Black);
  u->bodyRadius = 0.5f;
  target->bodyRadius = 0.4f;
  target->pos = {2, 10};
  // No target, no aim point and no curve: nothing moves and no record is kept.
  u->pos = {1, 1};
  // The unit's ground position and its scene object are set together so that they agree; the
  // ground y is the scene's z.
  u->sceneObject()->SetPosition({1, 0, 1});
  u->buff->Enable(Ids::teleport, u, nullptr, 0, 1);
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(u->pos.x, 1);
  EXPECT_FLOAT_EQ(u->pos.y, 1);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::teleport));
  // In front of the target (its camp's forward direction), at once.
  u->buff->teleport().SetTarget(target, {0, 0});
  u->buff->Enable(Ids::teleport, u, nullptr, 0, 0);
  EXPECT_FLOAT_EQ(u->pos.x, 2);
  // The gap is both body radii plus 0.1, here 1.0, so the unit stands at y = 9, on the side its
  // target faces.
  EXPECT_FLOAT_EQ(u->pos.y, 10 - (0.4f + 0.5f + 0.1f));
  EXPECT_EQ(u->teleTargetOfSkill.get(), target);
  // Onto a point over one second, ending exactly there.
  u->buff->teleport().SetTarget(nullptr, {5, 5});
  u->buff->Enable(Ids::teleport, u, nullptr, 0, 1);
  Step();
  EXPECT_GT(u->pos.x, 2);
  EXPECT_LT(u->pos.x, 5);
  StepSeconds(1.2);
  EXPECT_FLOAT_EQ(u->pos.x, 5);
  EXPECT_FLOAT_EQ(u->pos.y, 5);
  // Without an aim point along the heading by the model's curve at elapsed x 100.
  auto* edit = u->sceneObject()->AddComponent<AnimationEdit>();
  // The key 100 is reached after one second, since the curve is read at elapsed seconds x 100. The
  // move is then 3 long, and the rest of the 2 seconds adds nothing.
  edit->aniCurve = plat::ui::AnimationCurve({{0, 0}, {100, 3}});
  u->steer->SmoothedHead({1, 0});
  // The largest float in both coordinates marks that no aim point is given; with no target either,
  // the heading and the curve decide.
  u->buff->teleport().SetTarget(nullptr, {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()});
  u->buff->Enable(Ids::teleport, u, nullptr, 0, 2);
  StepSeconds(2.5);
  EXPECT_EQ(u->teleTargetOfSkill.get(), nullptr);
  EXPECT_NEAR(u->pos.x, 5 + 3, 0.1);
  EXPECT_FLOAT_EQ(u->pos.y, 5);
}

TEST_F(SpecialBuffs, ScaleKeepsItsFirstRecordAndRestoresTheMeasures) {
  Soldier* a = Unit("a", Camp::Red);
  Soldier* b = Unit("b", Camp::Red);
  Soldier* u = Unit("u", Camp::Red);
  // Taken before the first scale, as the base that every later check multiplies and that the end
  // must restore.
  const float radius = u->bodyRadius, reach = u->atkRange, height = u->Height();
  u->buff->Enable(Ids::scale, a, SkillOf(a, 0), 0, 5);  // 0: the default 1.3
  EXPECT_FLOAT_EQ(u->bodyRadius, radius * 1.3f);
  EXPECT_FLOAT_EQ(u->atkRange, reach * 1.3f);
  EXPECT_FLOAT_EQ(u->Height(), height * 1.3f);
  EXPECT_FLOAT_EQ(u->sceneObject()->localScale().x, 1.3f);
  u->buff->Enable(Ids::scale, b, nullptr, 2000, 5);
  EXPECT_FLOAT_EQ(u->bodyRadius, radius * 1.3f) << "another sender changes nothing";
  EXPECT_EQ(u->buff->GetBuff(Ids::scale)->recs.size(), 1u);
  // The factor 2 applies to the original radius and not to the scaled one, which would give 2.6
  // times. The old scale therefore has to be undone before the new one is applied.
  u->buff->Enable(Ids::scale, a, SkillOf(a, 0), 2000, 5);
  EXPECT_FLOAT_EQ(u->bodyRadius, radius * 2) << "the same sender and skill restart it";
  u->buff->Terminate(Ids::scale);
  EXPECT_FLOAT_EQ(u->bodyRadius, radius);
  EXPECT_FLOAT_EQ(u->atkRange, reach);
  EXPECT_FLOAT_EQ(u->sceneObject()->localScale().x, 1);
}

TEST_F(SpecialBuffs, ToughnessRaisesAttackAsLifeFallsUpToItsCap) {
  // The sending skill's cap 0.6 (toughness parameter), raising attack.
  Soldier* a = Unit("a", Camp::Red, 1000, 0, {1, Ids::toughP, 600, 0});
  Soldier* u = Unit("u", Camp::Red, 1000);
  u->buff->Enable(Ids::tough, a, SkillOf(a, 0), 500, 10);
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100) << "full life: no bonus";
  u->fightData->life = 500;
  // The bonus follows life only when a frame runs, so a step is needed after each change of life.
  Step();
  EXPECT_FLOAT_EQ(u->fightData->atk(), 150);
  u->fightData->life = 250;
  Step();
  // At half life the bonus was 0.5; at a quarter it would grow further, but the cap of 0.6 holds
  // attack at 160.
  EXPECT_FLOAT_EQ(u->fightData->atk(), 160) << "capped";
  u->buff->Terminate(Ids::tough);
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100);
}

TEST_F(SpecialBuffs, BitesAndReflectionMoveLifeBetweenTheUnits) {
  // The magic bite drains 10 % of the life each second to its living sender.
  Soldier* biter = Unit("biter", Camp::Black);
  Soldier* u = Unit("u", Camp::Red, 1000);
  biter->fightData->life = 500;
  // The first bite comes at once and takes 100 of 1000. The second, a second later, takes a tenth
  // of the life left, 90 of 900, which leaves 810. The buff ends at 1.5 s, before a third.
  u->buff->Enable(Ids::magBite, biter, nullptr, 100, 1.5f);
  EXPECT_EQ(u->Hp(), 900);
  EXPECT_EQ(biter->Hp(), 600);
  EXPECT_EQ(biter->totalDam, 100);
  StepSeconds(2);
  EXPECT_EQ(u->Hp(), 810);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::magBite));
  biter->fightData->life = 0;
  u->buff->Enable(Ids::magBite, biter, nullptr, 100, 5);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::magBite)) << "a dead sender's bite is dropped";

  // The attack bite heals by a share of the damage dealt; reflection hurts the attacker back.
  Soldier* attacker = Unit("attacker", Camp::Black, 1000);
  Soldier* victim = Unit("victim", Camp::Red, 1000);
  attacker->fightData->life = 500;
  // 500 thousandths of the 40 damage heal 20, so life goes from 500 to 520.
  attacker->buff->Enable(Ids::atkBite, attacker, nullptr, 500, 5);
  attacker->buff->atkBite().TryBite(40);
  EXPECT_EQ(attacker->Hp(), 520);
  EXPECT_EQ(attacker->totaltreatment, 20);
  // 250 thousandths of 100 damage send back 25. The attacker falls from 520 to 495, and the damage
  // counts for the victim.
  victim->buff->Enable(Ids::reflect, victim, nullptr, 250, 5);
  victim->buff->reflect().TryReflect(attacker, 100);
  EXPECT_EQ(attacker->Hp(), 495);
  EXPECT_EQ(victim->totalDam, 25);
}

TEST_F(SpecialBuffs, EnchantNeverTakesAGirlAndTauntEndsBackToTheUnitsMove) {
  Soldier* enemy = Unit("enemy", Camp::Black);
  for (bool girl : {false, true}) {
    SCOPED_TRACE(girl ? "girl" : "not a girl");
    Soldier* u = Unit("u", Camp::Red);
    u->isGirl = girl;
    u->sceneObject()->SetPosition({girl ? 30.0f : 20.0f, 0, 0});
    // A zero draw lets the enchantment land on its roll, so the refusal in the second round comes
    // from the flag alone.
    RollNext(0);
    u->buff->Enable(Ids::enchant, enemy, nullptr, -1, 5);
    auto& enchant = static_cast<Soldier::Enchant&>(*u->buff->GetBuff(Ids::enchant));
    EXPECT_EQ(enchant.BeEnchanted(), !girl);
    EXPECT_EQ(u->IsStunned(), !girl);
  }
  // Pull: towards the sender, at most the value far, stunned meanwhile.
  Soldier* u = Unit("u", Camp::Red);
  u->pos = {0, 0};
  u->sceneObject()->SetPosition({0, 0, 0});
  enemy->pos = {0, 10};
  enemy->sceneObject()->SetPosition({0, 0, 10});
  // The plain value 4 is the longest way the pull may move the unit. The sender stands 10 away, so
  // this limit and not the sender's place ends the move.
  u->buff->Enable(Ids::pull, enemy, nullptr, -4, 1);
  EXPECT_TRUE(u->IsStunned());
  StepSeconds(1.5);
  // The record ends on the frame the pull would have reached its end, before the last step.
  EXPECT_GT(u->pos.y, 3.5f);
  EXPECT_LE(u->pos.y, 4.0f) << "never beyond the value";
  EXPECT_FLOAT_EQ(u->pos.x, 0);
  EXPECT_FALSE(u->IsStunned());
}

TEST_F(SpecialBuffs, AFleeingUnitRunsBackOnTheRoadWhileStunned) {
  Soldier* enemy = Unit("enemy", Camp::Black);
  enemy->sceneObject()->SetPosition({30, 0, 30});
  for (Camp camp : {Camp::Red, Camp::Black}) {
    SCOPED_TRACE(camp == Camp::Red ? "red" : "black");
    // A placed model with its character controller, not begun.
    std::vector<Soldier*> placed =
        Field().Mode(Mode::PVE).Road(40, 200, 100).Begin(false).Unit(camp, "soldier_daobing", {camp == Camp::Red ? -10.0f : 10.0f, 0}).Build();
    ASSERT_EQ(placed.size(), 1u);
    Soldier* u = placed[0];
    ASSERT_TRUE(u && u->cc);
    // No draw is set here: unlike the stun with raw value 0, flee is expected to take hold without
    // a fixed roll.
    u->buff->Enable(Ids::flee, enemy, nullptr, 0, 1);
    EXPECT_TRUE(u->IsStunned());
    StepSeconds(1.5);
    EXPECT_FALSE(u->IsStunned());
    // Backwards: against the camp's forward direction, a second at up to its speed.
    EXPECT_LT(u->pos.y * LevelBehaviour::GetForward(camp).y, -0.5f);
    // The unit starts at y = 0, so its y times the forward y is the signed way it went, negative
    // for backwards in either camp. One second at full speed is the bound, with a tenth more
    // allowed for the frame steps.
    EXPECT_GE(u->pos.y * LevelBehaviour::GetForward(camp).y, -u->maxSpeed * 1.1f);
  }
}

}  // namespace
