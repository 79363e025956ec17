// The skill object: what it takes from the resource table and its parameter entries, its rage
// rules, readiness by trigger (with the guarded divisions), the unit states that forbid skills, the
// range tests, the main-skill interruption test, the halo and the release's start and end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

namespace {

using Ids = SkillData::BuffIds;
using Skill = Soldier::Skill;
using HitReactionType = Soldier::HitReactionType;

// Fills just the three fields that choose a trigger. The other fields keep the defaults of
// SkillData, so a test sets by hand whatever else its case depends on.
std::shared_ptr<SkillData> Sk(const std::string& name, int32_t trigger, float value) {
  auto s = std::make_shared<SkillData>();
  s->name = name;
  s->triggerType = trigger;
  s->triggerVal = value;
  return s;
}

// Two ways to get a skill: Unit and Make give one on an unplaced unit, enough for rage, parameter
// and trigger rules, while Pair builds a field with an enemy for the tests that need ranges, the
// director or the skill manager.
class SoldierSkill : public BattleTest {
 protected:
  // A unit of that name (its job from the table "actor") attached to a plain object, not placed.
  Soldier* Unit(const std::string& name, Camp camp, int64_t life = 1000) {
    WarriorData wd = Definition(name, 0);
    // Current and total life are set together so that a unit starts unhurt. Tests then lower
    // fightData->life alone to get a known share, such as 300 of 1000.
    wd.data.life = life;
    wd.data.totalLife = life;
    return Soldier::Attach(wd, camp, plat::SceneObject::Create(name));
  }
  // A skill of the unit built as the manager builds them.
  std::shared_ptr<Skill> Make(Soldier* owner, const std::shared_ptr<SkillData>& d, int32_t i = 0) {
    // The index i feeds the routine and clip ids: index 1 gives doSkillId 12, aniId 21 and
    // prepareAniId 31, and index 2 gives doSkillId 13.
    return std::make_shared<Skill>(owner, SkillData::Create(*d), i);
  }
  // Two units on a road of width 10, begun or not.
  std::vector<Soldier*> Pair(const WarriorData& red, plat::Vec2 redAt, const WarriorData& black, plat::Vec2 blackAt,
                             Mode m = Mode::PVE) {
    // Begin(false) leaves the battle unstarted, so positions, life and rage stay under the test's
    // control.
    std::vector<Soldier*> u =
        Field().Mode(m).Road(10).Begin(false).Unit(Camp::Red, red, redAt).Unit(Camp::Black, black, blackAt).Build();
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a vector.
    EXPECT_TRUE(u[0] && u[1]);
    return u;
  }
  float Now() { return engine().clock().time(); }
};

TEST_F(SoldierSkill, TakesItsResourceRowWithDefaultsAndWarmsItsEffects) {
  // guanyu's job is "daobing": the row "skill_daobing_wusheng".
  Soldier* gy = Unit("guanyu", Camp::Red);
  // The name given here is the bare skill name; the owner's job completes the row key, so the same
  // name on a unit of another job would look for a different row.
  auto wusheng = Make(gy, Sk("wusheng", SkillData::TRIGGER_QI, 100), 1);
  EXPECT_EQ(wusheng->doSkillId, 12);
  EXPECT_EQ(wusheng->aniId, 21);
  EXPECT_EQ(wusheng->prepareAniId, 31);
  EXPECT_EQ(wusheng->actionFullName, "daobing_atkAll");
  EXPECT_EQ(wusheng->prepareActionFullName, "daobing_prepare");
  EXPECT_EQ(wusheng->hitFxFullName, "fx_skill_wusheng_hit");
  EXPECT_FLOAT_EQ(wusheng->hitSoundDelaySec, 0.2f);
  EXPECT_EQ(wusheng->dieType, Soldier::DieType::Push);
  EXPECT_FLOAT_EQ(wusheng->hitShakeStrength, 0.5f);
  EXPECT_FLOAT_EQ(wusheng->pushDieDist, 4);
  EXPECT_FLOAT_EQ(wusheng->pushDieTime, 0.3f) << "an empty cell keeps its default";
  EXPECT_FLOAT_EQ(wusheng->flyLifeSec, 2.5f);
  EXPECT_EQ(wusheng->flySpeedY, 0) << "an unparsable cell keeps its default";
  EXPECT_EQ(wusheng->cooldownSec, 0) << "the jitter is read for time triggers only";
  EXPECT_GE(world.cache->FreeInstanceCount("fx_skill_wusheng_hit"), 5u) << "a hit effect per estimated enemy";

  // A name holding "skill_def_" is its own key; without a row nothing is bound and projectiles end
  // at once.
  auto slash = Make(gy, Sk("skill_def_slash", SkillData::TRIGGER_ROUND, 1), 2);
  // This key leaves out the job. The routine id still follows the index, while the clip id stays
  // -1, the mark for no clip.
  EXPECT_EQ(slash->doSkillId, 13);
  EXPECT_EQ(slash->aniId, -1);
  auto none = Make(gy, Sk("no_such_skill", SkillData::TRIGGER_TIME, 5), 0);
  EXPECT_EQ(none->aniId, -1);
  EXPECT_EQ(none->prepareAniId, -1);
  EXPECT_EQ(none->flyLifeSec, 0);
  EXPECT_EQ(none->pushDieDist, 3);
  EXPECT_EQ(none->cooldownSec, 0);

  // The normal-attack skill is a round skill of exactly 1.
  struct Case {
    int32_t trigger;
    float value;
    bool normal;
  } cases[] = {{SkillData::TRIGGER_ROUND, 1, true},
               {SkillData::TRIGGER_ROUND, 1.5f, false},
               {SkillData::TRIGGER_ROUND, 2, false},
               {SkillData::TRIGGER_POUND, 1, false}};
  // The value 1.5 shows that the comparison is exact: truncating it to 1 would wrongly make it a
  // normal attack. The TRIGGER_POUND case shows that the value alone is not enough.
  for (const Case& c : cases) { EXPECT_EQ(Make(gy, Sk("x", c.trigger, c.value))->isNormalAttack, c.normal) << c.value; }
}

TEST_F(SoldierSkill, ReadsItsParameterEntriesIntoTheStageRecords) {
  Soldier* u = Unit("soldier_daobing", Camp::Red);
  auto d = Sk("p", SkillData::TRIGGER_QI, 100);
  // Each entry takes four numbers: a leading 1, the effect id and two parameters. Amounts and
  // times are in thousandths, so 1500 becomes 1.5. The triggerParam numbers are negated masks
  // instead: -3 stands for mask 3, whose two bits give two situations.
  d->enbuffs = {1, Ids::summon, 1500, 20000,      // summon 1.5 s, 20 s
                1, Ids::summon, 9000, 9000,       // a second summon entry counts for nothing
                1, Ids::gradeUp, 0, 0,            // chance 0 stands for 1
                1, Ids::toughP, 600, 0,           //
                1, Ids::toughA, -1, 0,            // Dodge
                1, Ids::saf, 500, 0,              //
                1, Ids::triggerParam, -3, -(2 << 27),  // situations -1, -2; skill 2
                1, Ids::triggerParam, -4, 0};     // only the first counts
  // Debuff entries of a single-stage skill take three numbers: id, value and a second parameter.
  // Here pushParam picks the reaction and its distance while push gives the chance and the time,
  // so both entries end up in one record. The mask 16 is taken unscaled.
  d->debuffs = {Ids::pushParam, 2500, 1,  // circle push of 2.5
                Ids::push, 400, 200,      // chance 0.4, 0.2 s
                Ids::skillDamAmp, 1500, 16,
                Ids::stun, 1000, 2000};
  auto s = Make(u, d);
  const Skill::SpecParam& p = s->specParams->Param();
  EXPECT_EQ(p.hitType, HitReactionType::CirclePush);
  EXPECT_FLOAT_EQ(p.pushDist, 2.5f);
  EXPECT_FLOAT_EQ(p.hitReactionP, 0.4f);
  EXPECT_FLOAT_EQ(p.pushSec, 0.2f);
  EXPECT_FLOAT_EQ(p.damAmpFactor, 1.5f);
  EXPECT_EQ(p.damAmpMask, 16);
  ASSERT_TRUE(p.summonParam);
  EXPECT_EQ(p.summonParam->ToString(), "[delaySec: 1.5, lifeSec: 20]");
  EXPECT_FLOAT_EQ(p.toughMaxPercent, 0.6f);
  EXPECT_EQ(p.toughIncType, Skill::ToughIncType::Dodge);
  EXPECT_EQ(s->gradeType, Skill::GradeType::Up);
  EXPECT_EQ(s->gradeUpP, 1);
  // The saf entry is written to the owning unit, not to the skill's record, so building a skill
  // changes its owner.
  EXPECT_FLOAT_EQ(u->summonFactor, 0.5f);
  EXPECT_EQ(s->SkillITriggerByBuff(), 2);
  ASSERT_TRUE(s->TriggerSituation());
  // The situations are kept in an ordered set, which is why -2 is printed before -1 whatever the
  // order of the bits.
  EXPECT_EQ(s->TriggerSituation()->ToString(), "[BuffTriggerParam: TriggerSkillId=2, situation=-2,-1,]");
  EXPECT_TRUE(s->canInterruptEnemy) << "a stun breaks skills";
  EXPECT_FALSE(s->hasDebuffHalo);
  // Without a multi-stage scope the list of stage records is empty, yet Param() still gives a
  // usable record, the one read above.
  EXPECT_EQ(s->specParams->PrintStageParam(), "total stage = 0");

  // A passive skill takes no grade effect; a begin skill with an attribute-down debuff is a halo.
  auto passive = Sk("q", SkillData::TRIGGER_BEGIN, 0);
  passive->releaseType = SkillData::RELEASE_TYPE_PASSIVE;
  passive->enbuffs = {1, Ids::gradeClear, 500, 0};
  // The -1 as second parameter means a debuff without end, which a halo needs. Lowering attack
  // does not break skills, so canInterruptEnemy stays false.
  passive->debuffs = {Ids::decAtk, 200, -1};
  auto q = Make(u, passive);
  EXPECT_EQ(q->gradeType, Skill::GradeType::None);
  EXPECT_TRUE(q->hasDebuffHalo);
  EXPECT_FALSE(q->canInterruptEnemy);

  // A multi-stage skill: stage records 0..9; a stage out of range names none and is ignored.
  auto multi = Sk("m", SkillData::TRIGGER_QI, 100);
  // This scope type makes the skill multi-stage and changes the entry layout: each debuff entry
  // now has a fourth number, the stage it belongs to.
  multi->scopeType = SkillData::SCOPE_STATIC_COLLIDER_BOX;
  // Stages 10 and -1 lie just outside 0 to 9. If they were clamped instead of ignored, stage 9 or
  // 0 would show a bounce in the loop below.
  multi->debuffs = {Ids::floatUp, 800, 300, 1,  //
                    Ids::bounce, 700, 0, 10,     //
                    Ids::bounce, 700, 0, -1};
  auto m = Make(u, multi);
  ASSERT_EQ(m->specParams->stageParam.size(), 10u);
  EXPECT_EQ(m->specParams->stageParam[1].hitType, HitReactionType::FloatUp);
  EXPECT_FLOAT_EQ(m->specParams->stageParam[1].floatP, 0.8f);
  EXPECT_FLOAT_EQ(m->specParams->stageParam[1].floatForceSec, 0.3f);
  for (size_t k = 0; k < 10; ++k)
    if (k != 1) {
      EXPECT_EQ(m->specParams->stageParam[k].hitType, HitReactionType::Normal) << k;
    }
  EXPECT_FALSE(m->IsFloatSkill()) << "before a stage starts the first stage counts";
  // The round counts from 1 while the records count from 0, so round 2 reads stageParam[1], the
  // one with the float.
  m->multiSkillRound = 2;
  EXPECT_TRUE(m->IsFloatSkill());
  // rfind with start position 0 can match only at the beginning, so this is a prefix test that
  // leaves the text of the stages open.
  EXPECT_EQ(m->specParams->PrintStageParam().rfind("total stage = 10,{", 0), 0u);
}

// A trigger parameter is two bit masks. Their bits turn into situation numbers, either special
// situations or plain buff ids, and the upper part of the second mask holds the skill to release.
TEST_F(SoldierSkill, TriggerMasksNameTheirSituationsAndTheSkillToRelease) {
  using T = Skill::BuffTriggerParam;
  struct Case {
    int32_t mask1, mask2;
    std::set<int32_t> situation;
    int32_t skill;
  } cases[] = {
      {T::MASK1_DAMED, 0, {T::SITUATION_DAMED}, 0},
      {T::MASK1_RELEASE_SK2, 0, {T::SITUATION_RELEASE_SK2}, 0},
      {T::MASK1_BUFF_INC_ATK | T::MASK1_BUFF_HEAL, 0, {Ids::incAtk, Ids::heal}, 0},
      {T::MASK1_BUFF_BITE, 0, {Ids::atkBite}, 0},
      {T::MASK1_BUFF_INV, 0, {Ids::invincible}, 0},  // 13 has no bit
      {T::MASK1_BUFF_DEC_MAG_DEF, 0, {Ids::decMagDef}, 0},
      {0, T::MASK2_BUFF_DEC_HIT | T::MASK2_BUFF_DEC_ATK, {Ids::decHit, Ids::decAtkSpeed}, 0},
      {0, T::MASK2_BUFF_SILENCE, {Ids::silence}, 0},
      {0, T::MASK2_BUFF_CALM, {Ids::calm}, 0},  // 36 has no bit
      {0, T::MASK2_BUFF_PHY_SHEILD, {Ids::phyShield}, 0},
      {0, T::MASK2_BUFF_PUSH | T::MASK2_BUFF_BOUNCE, {Ids::push, Ids::bounce}, 0},
      {0, static_cast<int32_t>(0xF8000000u), {}, 15},  // bits 27-30 only; bit 31 is no situation
      {static_cast<int32_t>(0x80000000u), 5 << 27, {}, 5},
  };
  for (const Case& c : cases) {
    T t(c.mask1, c.mask2);
    EXPECT_EQ(t.situation, c.situation) << c.mask1 << " " << c.mask2;
    // The skill number sits in bits 27 to 30 of mask2: 5 << 27 gives 5, and 0xF8000000 gives 15
    // because bit 31 is left out. Reading the sign bit too would turn the latter into a wrong or
    // negative number.
    EXPECT_EQ(t.TriggerSkillId(), c.skill);
    for (int32_t id : c.situation) { EXPECT_TRUE(t.WillTrigger(id)); }
  }
  EXPECT_EQ(T::GetTriggerSituation(T::SITUATION_ATK), "普攻（挥刀）");
  // A number without a text of its own is taken as a buff id and printed as such.
  EXPECT_EQ(T::GetTriggerSituation(24), "受到buff效果，id号24");
}

TEST_F(SoldierSkill, PeriodicRageComesAfterItsStartEverySecondForItsCountWhileTheUnitLives) {
  Soldier* u = Unit("soldier_daobing", Camp::Red);
  auto d = Sk("periodic", SkillData::TRIGGER_QI, 100);
  // Three gains of 10 make 30, far below the trigger value of 100, so it is the count that ends
  // them and not the cap.
  d->incQiStartSec = 2;
  d->incQiValEverySec = 10;
  d->incQiTotalCnt = 3;
  auto s = Make(u, d);
  // The time is taken before BattleBegin, since the start delay of 2 s runs from there.
  const float start = Now();
  s->BattleBegin();
  std::vector<float> gains;
  float last = 0;
  // The predicate also records: on each step it compares the rage with the last value seen and
  // notes the time of a change. It runs until 8 s, well after the last gain at 4 s, so a fourth
  // gain would show in the size check.
  ASSERT_TRUE(StepUntil(
      [&] {
        if (s->RageVal() != last) {
          last = s->RageVal();
          gains.push_back(Now() - start);
        }
        return Now() - start > 8;
      },
      400));
  ASSERT_EQ(gains.size(), 3u);
  // A gain is seen only at a step, so its time may lag the exact second a little; 0.05 s leaves
  // room for that.
  EXPECT_NEAR(gains[0], 2, 0.05f);
  EXPECT_NEAR(gains[1], 3, 0.05f);
  EXPECT_NEAR(gains[2], 4, 0.05f);
  EXPECT_EQ(s->RageVal(), 30);
  // A dead unit gains no more.
  auto t = Make(u, d);
  t->BattleBegin();
  // Stops at the first of three gains, so that two are still due when the unit dies.
  ASSERT_TRUE(StepUntil([&] { return t->RageVal() == 10; }, 120));
  u->fightData->life = 0;
  Step(90);
  EXPECT_EQ(t->RageVal(), 10);
}

TEST_F(SoldierSkill, RageIsCappedAtTheTriggerValueAFullSkillKeepsItAndThereIsNoLowerBound) {
  Soldier* u = Unit("soldier_daobing", Camp::Red);
  struct Case {
    float start, add, expected;
  } cases[] = {{90, 30, 100}, {100, -20, 100}, {10, -20, -10}, {0, 100, 100}, {99, 0.5f, 99.5f}};
  auto s = Make(u, Sk("r", SkillData::TRIGGER_QI, 100));
  for (const Case& c : cases) {
    // The field is set directly because AddQi would refuse to move a full skill to a new starting
    // value.
    s->rageVal = c.start;
    // Traced: 90 + 30 is cut to 100; 100 - 20 stays 100 because a full skill ignores changes,
    // losses included; 10 - 20 gives -10, with no stop at zero.
    s->AddQi(c.add);
    EXPECT_FLOAT_EQ(s->RageVal(), c.expected) << c.start << " + " << c.add;
  }
  s->InitQi(150);
  EXPECT_EQ(s->RageVal(), 100);
  // InitQi replaces the value, so unlike AddQi it can lower a full skill, here from 100 to 20. The
  // cap applies to both.
  s->InitQi(20);
  EXPECT_EQ(s->RageVal(), 20);

  // The unit's factors: per round (x seconds per attack), per percent of life lost, per kill.
  u->fightData->qiRoundFactor = 2;
  u->secPerAtk = 1.5f;
  u->fightData->qiDamFactor = 4;
  u->fightData->qiKillFactor = 7;
  s->rageVal = 0;
  // A round adds the factor 2 times 1.5 seconds per attack, which is 3.
  s->AccQiByRound();
  EXPECT_FLOAT_EQ(s->RageVal(), 3);
  // The 5 percent lost times the factor 4 adds 20 to the 3 already there.
  s->AccQiByDmage(50);  // 5 % of 1000
  EXPECT_FLOAT_EQ(s->RageVal(), 23);
  s->AccQiByEnemyDead();
  EXPECT_FLOAT_EQ(s->RageVal(), 30);
  // All of the life lost would add 100 x 4 = 400; the cap cuts the sum to 100.
  s->AccQiByDmage(1000);
  EXPECT_EQ(s->RageVal(), 100);
  s->AccQiByEnemyDead();
  EXPECT_EQ(s->RageVal(), 100);
  EXPECT_EQ(s->ReadyRate(), 1);
  // LoseHeart empties even a full skill, so it does not follow the rule by which AddQi leaves a
  // full skill alone.
  s->LoseHeart();
  EXPECT_EQ(s->RageVal(), 0);
}

TEST_F(SoldierSkill, ReadyRateByTriggerWithTheZeroDenominatorsGuarded) {
  struct Case {
    const char* what;
    int32_t trigger;
    float value;
    float rage;
    float hurt;
    int64_t life;     // current life (starting 1000 unless startLife)
    int64_t startLife;
    float expected;
  } cases[] = {
      {"rage half way", SkillData::TRIGGER_QI, 100, 50, 0, 1000, 1000, 0.5f},
      {"rage trigger 0: ready at 0", SkillData::TRIGGER_QI, 0, 0, 0, 1000, 1000, 1},
      {"rage trigger 0: not ready below it", SkillData::TRIGGER_QI, 0, -5, 0, 1000, 1000, 0},
      {"rage trigger -10: ready above it", SkillData::TRIGGER_QI, -10, -5, 0, 1000, 1000, 1},
      {"negative rage", SkillData::TRIGGER_QI, 100, -10, 0, 1000, 1000, 0},
      {"hurt 450 of 1000 at 0.2: two grades", SkillData::TRIGGER_HURT, 0.2f, 0, 450, 1000, 1000, 1},
      {"hurt below one share", SkillData::TRIGGER_HURT, 0.2f, 0, 150, 1000, 1000, 0},
      {"hurt trigger 0", SkillData::TRIGGER_HURT, 0, 0, 450, 1000, 1000, 0},
      {"hurt trigger negative", SkillData::TRIGGER_HURT, -0.2f, 0, 450, 1000, 1000, 0},
      {"hurt without maximum life", SkillData::TRIGGER_HURT, 0.2f, 0, 450, 0, 0, 0},
      {"hurt of a huge share", SkillData::TRIGGER_HURT, 1e-30f, 0, 450, 1000, 1000, 1},
      {"low life at 30 %", SkillData::TRIGGER_HP_LOW_THAN, 30, 0, 0, 300, 1000, 1},
      {"low life above", SkillData::TRIGGER_HP_LOW_THAN, 30, 0, 0, 600, 1000, 0.5f},
      {"low life at 0: the infinity clamps", SkillData::TRIGGER_HP_LOW_THAN, 30, 0, 0, 0, 1000, 1},
      {"round skills are not tested", SkillData::TRIGGER_ROUND, 1, 0, 0, 1000, 1000, 0},
      {"on-dead skills are not tested", SkillData::TRIGGER_ON_DEAD, 1, 0, 0, 1000, 1000, 0},
  };
  // A new unit and skill for each case, because ReadyRate changes the skill it tests: it spends
  // hurt, sets gradeUp and uses up one-shot triggers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* u = Unit("soldier_daobing", Camp::Red, c.startLife);
    u->fightData->life = c.life;
    auto s = Make(u, Sk("t", c.trigger, c.value));
    s->rageVal = c.rage;
    s->hurt = c.hurt;
    // Worked cases: 450 of 1000 is 0.45, which holds the share 0.2 twice, so the skill is ready;
    // 150 is 0.75 of a share and gives 0, not a partial rate. Low life at 600 of 1000 gives 30 /
    // 60 = 0.5.
    EXPECT_FLOAT_EQ(s->ReadyRate(), c.expected);
    if (c.trigger == SkillData::TRIGGER_HURT && c.expected == 1) {
      // All of the hurt is spent on becoming ready, including the remainder of 50 beyond the two
      // shares of 200.
      EXPECT_EQ(s->hurt, 0);
      if (c.value == 0.2f) {
        EXPECT_EQ(s->gradeUp, 2);
      }
      if (c.value < 1e-20f) {
        // The quotient 0.45 / 1e-30 is far beyond an int32_t, and converting such a float is
        // undefined in C++, so the number must be limited before the conversion.
        EXPECT_EQ(s->gradeUp, std::numeric_limits<int32_t>::max()) << "clamped, not undefined";
      }
    }
    // Set after the first check so that cases which were just ready must now give 0.
    s->runningCnt = 1;
    EXPECT_EQ(s->ReadyRate(), 0) << "a running skill is never ready";
  }
}

TEST_F(SoldierSkill, OneShotTriggersFireOnceAndTheBeginLatchIsSpentEvenWhenOutOfRange) {
  // Low life: ready at 300 of 1000 and never again, healed and hurt again.
  Soldier* u = Unit("soldier_daobing", Camp::Red);
  auto low = Make(u, Sk("low", SkillData::TRIGGER_HP_LOW_THAN, 30));
  // 301 of 1000 is 30.1 percent, just above the threshold, so the rate is about 0.997 and must not
  // be rounded up to ready.
  u->fightData->life = 301;
  EXPECT_LT(low->ReadyRate(), 1);
  u->fightData->life = 300;
  // The call that returns 1 also marks the trigger as used; the later zeros depend on it, at 100
  // life as well as at full life.
  EXPECT_EQ(low->ReadyRate(), 1);
  u->fightData->life = 1000;
  EXPECT_EQ(low->ReadyRate(), 0);
  u->fightData->life = 100;
  EXPECT_EQ(low->ReadyRate(), 0);

  // Begin: the first test spends the latch, even when the range test then fails.
  WarriorData red = Definition("soldier_daobing", 0), black = Definition("soldier_daobing", 0);
  auto begin = Sk("b", SkillData::TRIGGER_BEGIN, 0);
  // Without a damage factor the skill would not count as aimed at enemies, and the range test
  // would pass with no one near.
  begin->damFactor = 1;
  begin->effectDist = 2;
  red.skill = {begin};
  std::vector<Soldier*> p = Pair(red, {0, 0}, black, {0, 8});
  Skill* b = p[0]->skills->activeSkill.at(0).get();
  EXPECT_FALSE(b->IsReady()) << "no enemy within 2";
  EXPECT_TRUE(b->beginTriggered);
  p[1]->pos = {0, 1};
  // Shows that range is no longer the obstacle, so the failure that follows can come only from the
  // spent latch.
  EXPECT_TRUE(b->IsDistReady());
  EXPECT_FALSE(b->IsReady()) << "the latch is spent";

  // Team first dead: armed by event 140 of the own camp only, used by the first test.
  red.skill = {Sk("f", SkillData::TRIGGER_TEAM_FIRST_DEAD, 0)};
  std::vector<Soldier*> q = Pair(red, {3, 0}, black, {3, 8});
  Skill* f = q[0]->skills->activeSkill.at(0).get();
  EXPECT_EQ(f->ReadyRate(), 0);
  world.bus->Broadcast(MsgDef::Notify_TeamFirstDead, plat::Value(Camp::Black));
  // firstDead has three states: 0 waiting, 1 armed and -1 used. The other camp's message leaves it
  // at 0, and a further message of the own camp cannot bring it back from -1.
  EXPECT_EQ(f->firstDead, 0);
  world.bus->Broadcast(MsgDef::Notify_TeamFirstDead, plat::Value(Camp::Red));
  EXPECT_EQ(f->firstDead, 1);
  EXPECT_EQ(f->ReadyRate(), 1);
  EXPECT_EQ(f->ReadyRate(), 0);
  world.bus->Broadcast(MsgDef::Notify_TeamFirstDead, plat::Value(Camp::Red));
  EXPECT_EQ(f->firstDead, -1) << "used once";

  // Team life: the own side below 50 % of its starting life; a side without starting life is
  // never ready.
  red.skill = {Sk("team", SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN, 0.5f)};
  std::vector<Soldier*> t = Pair(red, {-3, 0}, black, {-3, 8});
  Skill* team = t[0]->skills->activeSkill.at(0).get();
  std::vector<Soldier*> own;
  // The trigger looks at the whole side, so each red unit the director holds gets the same
  // numbers, not just the skill's owner.
  for (const auto& r : director->GetUs(Camp::Red)) own.push_back(r.get());
  // With no starting life the share would be a division by zero; the guard makes it not ready, and
  // this test must not use up the trigger, as the 1 further down shows.
  for (Soldier* s : own) s->oriFightData->totalLife = 0;
  EXPECT_EQ(team->ReadyRate(), 0);
  for (Soldier* s : own) s->oriFightData->totalLife = 1000;
  EXPECT_LT(team->ReadyRate(), 1);
  // Each unit now has 400 of 1000, a team share of 0.4, which is below 0.5.
  for (Soldier* s : own) s->fightData->life = 400;
  EXPECT_EQ(team->ReadyRate(), 1);
  EXPECT_EQ(team->ReadyRate(), 0);
}

TEST_F(SoldierSkill, ATimeTriggerIsReadyWithinItsJitterAndWithoutARowAtItsFirstTest) {
  // caocao's job is "jianshi": the row "skill_jianshi_jianxiong" gives a jitter of 2.
  for (uint64_t seed : {1u, 2u, 3u}) {
    // A fixed seed makes the drawn cooldown repeatable, and three seeds try more than one draw.
    plat::Random::Seed(seed);
    Soldier* u = Unit("caocao", Camp::Red);
    auto s = Make(u, Sk("jianxiong", SkillData::TRIGGER_TIME, 10));
    EXPECT_EQ(s->cooldownRandSec, 2);
    // The cooldown is drawn from the trigger value plus or minus the jitter: 10 - 2 = 8 to 10 + 2
    // = 12.
    EXPECT_GE(s->cooldownSec, 8);
    EXPECT_LE(s->cooldownSec, 12);
    s->BattleBegin();
    const float start = Now();
    // Asking is not free of effects: the call that returns 1 also draws the next cooldown and
    // starts a new wait, so the loop must stop at the first 1.
    ASSERT_TRUE(StepUntil([&] { return s->ReadyRate() == 1; }, 13 * 30));
    const float elapsed = Now() - start;
    EXPECT_GE(elapsed, 8);
    // Readiness is noticed at a step, so it may come slightly after the longest cooldown of 12 s.
    EXPECT_LE(elapsed, 12 + 1.0f / 15);
    EXPECT_NEAR(s->cooldownSec, 10, 2) << "a new cooldown is drawn once the elapsed time passes it";
  }
  Soldier* u = Unit("soldier_daobing", Camp::Red);
  auto bare = Make(u, Sk("no_row", SkillData::TRIGGER_TIME, 10));
  bare->BattleBegin();
  // One step lets some time go by, so that the elapsed time passes the cooldown of 0.
  Step(1);
  EXPECT_EQ(bare->ReadyRate(), 1) << "no row: cooldown 0";
  // Without a row the jitter is 0, so the redraw has no spread and the value can be compared
  // exactly.
  EXPECT_EQ(bare->cooldownSec, 10) << "then exactly the trigger value";
}

TEST_F(SoldierSkill, StunnedUnitsUseNoSkillSilencedOnesOnlyTheNormalAttack) {
  struct Case {
    const char* what;
    int32_t buff;  // -1 none
    float value;
    bool blocked;
  } cases[] = {
      {"free: normal attack", -1, 1, false},   {"free: other skill", -1, 2, false},
      {"silenced: normal attack", Ids::silence, 1, false}, {"silenced: other skill", Ids::silence, 2, true},
      {"stunned: normal attack", Ids::stun, 1, true},      {"stunned: other skill", Ids::stun, 2, true},
      {"frozen: normal attack", Ids::freeze, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* u = Unit("soldier_daobing", Camp::Red);
    // The record goes on the unit before the skill exists: canNotSkill looks at the unit's present
    // state, not at anything stored in the skill.
    if (c.buff >= 0) PutRecord(u, c.buff, 1, u);
    // A round value of 1 makes the normal attack and 2 any other skill. That one difference
    // decides the result under silence, while stun and freeze block even the normal attack.
    EXPECT_EQ(Make(u, Sk("n", SkillData::TRIGGER_ROUND, c.value))->canNotSkill(), c.blocked);
  }
}

TEST_F(SoldierSkill, TheEffectRangeSpansTwiceTheDistanceAlongTheRoadAndTheRoadAcross) {
  WarriorData red = Definition("soldier_daobing", 0), black = Definition("soldier_daobing", 0);
  auto d = Sk("e", SkillData::TRIGGER_QI, 10);
  d->effectDist = 3;
  d->damFactor = 1;
  red.skill = {d};
  std::vector<Soldier*> p = Pair(red, {0, 0}, black, {4.9f, 3.4f});
  Skill* s = p[0]->skills->activeSkill.at(0).get();
  struct Case {
    plat::Vec2 at;
    bool in;
  } cases[] = {{{4.9f, 3.4f}, true},   // the body square (radius 0.5) reaches into 5 x 3
               {{0, -3.4f}, true},     // behind counts too
               {{0, 3.6f}, false},     // its square ends beyond 3
               {{5.6f, 0}, false}};    // beyond the road's half width
  for (const Case& c : cases) {
    p[1]->pos = c.at;
    // The area is 5 to each side across and 3 ahead and behind, tested against a body square of
    // half size 0.5. At y = 3.4 the square starts at 2.9 and touches; at 3.6 it starts at 3.1 and
    // misses; at x = 5.6 it starts at 5.1, beyond the half width 5.
    EXPECT_EQ(s->IsInRange(p[1]), c.in) << c.at.x << ", " << c.at.y;
    // IsDistReady asks whether some enemy is in range; with one enemy on the field it must agree
    // with IsInRange.
    EXPECT_EQ(s->IsDistReady(), c.in);
  }
  p[1]->pos = {0, 50};
  s->sData->effectDist = 0;
  EXPECT_TRUE(s->IsInRange(p[1])) << "no range limit";
  EXPECT_TRUE(s->IsDistReady());
  s->sData->effectDist = 3;
  // The enemy is still at 50 and the limit is 3 again, so only the missing damage factor can make
  // this ready.
  s->sData->damFactor = 0;
  EXPECT_TRUE(s->IsDistReady()) << "a skill that does not target enemies";
}

TEST_F(SoldierSkill, AMainSkillMayInterruptAnEnemyCastingInRangeUnlessPVPOrImmune) {
  WarriorData red = Definition("guanyu", WarriorData::FLAG_WUJIANG), black = Definition("caocao", WarriorData::FLAG_WUJIANG);
  auto breaker = Sk("wusheng", SkillData::TRIGGER_QI, 100);
  breaker->effectDist = 5;
  // The stun is what allows this skill to break others; MayInterruptEnemyMainSkill needs it
  // besides the range.
  breaker->debuffs = {Ids::stun, 1000, 1000};
  red.skill = {breaker};
  // Index 0 names the first entry of the skill list as the main skill, which MainSkill() then
  // returns.
  red.mainSkillId = 0;
  black.skill = {Sk("jianxiong", SkillData::TRIGGER_QI, 100)};
  black.mainSkillId = 0;
  for (Mode m : {Mode::PVE, Mode::PVP}) {
    SCOPED_TRACE(static_cast<int>(m));
    std::vector<Soldier*> p = Pair(red, {0, 0}, black, {0, 3}, m);
    Skill* mine = p[0]->skills->MainSkill();
    Skill* theirs = p[1]->skills->MainSkill();
    ASSERT_TRUE(mine && theirs);
    EXPECT_FALSE(mine->MayInterruptEnemyMainSkill()) << "nobody casts";
    director->AddMainSkilling(p[1]);
    EXPECT_FALSE(mine->MayInterruptEnemyMainSkill()) << "listed but not running";
    // Being listed by the director is not enough; the listed unit's main skill must also be
    // running. Setting the count stands in for a real release.
    theirs->runningCnt = 1;
    EXPECT_EQ(mine->MayInterruptEnemyMainSkill(), m == Mode::PVE);
    p[1]->pos = {0, 9};
    EXPECT_FALSE(mine->MayInterruptEnemyMainSkill()) << "out of range";
    p[1]->pos = {0, 3};
    p[1]->fightData->life = 0;
    EXPECT_FALSE(mine->MayInterruptEnemyMainSkill());
    // In PVE the test walks the list of casters and drops the dead one on the way. In PVP it
    // answers before the walk, so the dead caster stays listed.
    EXPECT_EQ(director->GetMainSkilling(Camp::Black)->empty(), m == Mode::PVE)
        << "a dead caster leaves the list when the test walks it";
    // Both modes share one director, so the list and the units of this round are removed by hand;
    // otherwise the second round would start with leftover casters and enemies.
    director->GetMainSkilling(Camp::Black)->clear();
    for (Soldier* s : p) {
      s->RecycleState(true);
      std::erase_if(director->GetUs(s->camp), [s](const plat::LiveRef<Soldier>& r) { return r.get() == s; });
    }
  }
}

TEST_F(SoldierSkill, AHaloPutsItsLastingAttributeDebuffsOnEveryEnemyThatComes) {
  WarriorData red = Definition("soldier_daobing", 0), black = Definition("soldier_daobing", 0);
  auto halo = Sk("halo", SkillData::TRIGGER_BEGIN, 0);
  // Three entries, of which one qualifies: decAtk is an attribute debuff and lasting; decPhyDef is
  // an attribute debuff but timed at 5000; stun is lasting but no attribute debuff.
  halo->debuffs = {Ids::decAtk, 200, -1, Ids::decPhyDef, 300, 5000, Ids::stun, 100, -1};
  red.skill = {halo};
  std::vector<Soldier*> p = Pair(red, {0, 0}, black, {0, 8});
  Soldier* foe = Unit("soldier_daobing", Camp::Black);
  Soldier* friendUnit = Unit("soldier_daobing", Camp::Red);
  // The halo acts on the creation message, which carries the scene object; from it the listener
  // gets to the unit and its camp.
  world.bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(foe->sceneObject()));
  world.bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(friendUnit->sceneObject()));
  EXPECT_TRUE(foe->buff->IsEnabled(Ids::decAtk)) << "lasting attribute-down debuff";
  // The debuff must name the halo's owner as sender, not the unit that was just created.
  EXPECT_EQ(foe->buff->Get(Ids::decAtk)->lastSender(), p[0]);
  EXPECT_FALSE(foe->buff->IsEnabled(Ids::decPhyDef)) << "a timed one is not a halo";
  EXPECT_FALSE(foe->buff->IsEnabled(Ids::stun)) << "not an attribute debuff";
  EXPECT_FALSE(friendUnit->buff->IsEnabled(Ids::decAtk)) << "own camp";
  // Deactivated: it no longer listens.
  p[0]->skills->activeSkill.at(0)->Inactive();
  Soldier* later = Unit("soldier_daobing", Camp::Black);
  world.bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(later->sceneObject()));
  EXPECT_FALSE(later->buff->IsEnabled(Ids::decAtk));
}

TEST_F(SoldierSkill, AReleaseRunsUnderTheSkillsRoutineAndSpendsTheRageWhenItEnds) {
  WarriorData red = Definition("guanyu", WarriorData::FLAG_WUJIANG), black = Definition("soldier_daobing", 0);
  red.skill = {Sk("wusheng", SkillData::TRIGGER_QI, 100)};
  red.mainSkillId = 0;
  red.lq = 100;
  // Unlike Pair, this field is begun, because a release needs the battle and the unit's routines
  // to run.
  std::vector<Soldier*> p = Field().Mode(Mode::PVE).Road(10).Unit(Camp::Red, red, {0, 0}).Unit(Camp::Black, black, {0, 30}).Build();
  ASSERT_TRUE(p[0] && p[1]);
  Soldier* u = p[0];
  Skill* s = u->skills->MainSkill();
  ASSERT_TRUE(s);
  EXPECT_TRUE(u->Has(20)) << "the action clip is bound under 20 + i";
  EXPECT_EQ(u->RageVal(), 100);
  EXPECT_TRUE(u->IsMainSkillReady());
  // The skill is full for all of these steps, so a main skill that released itself on being ready
  // would show here.
  Step(30);
  EXPECT_EQ(s->releaseCnt, 0) << "a main skill waits for its request";
  ASSERT_TRUE(u->TryReleaseMainSkill());
  // Both conditions are needed: the count alone does not say that the routine is over, and the
  // rage is spent only at its end.
  ASSERT_TRUE(StepUntil([&] { return s->releaseCnt == 1 && !s->routining; }, 600));
  EXPECT_EQ(u->RageVal(), 0) << "spent at the end";
  EXPECT_FALSE(u->isSkilling);
  // The rage is 0 now, so a second request is refused until the skill has filled again.
  EXPECT_FALSE(u->TryReleaseMainSkill());
  // Deactivated, the routine id is unbound.
  s->Inactive();
  EXPECT_EQ(u->routineDict.count(s->doSkillId), 0u);
  s->LogError("bad aim");
  // The text is matched letter by letter, spelling included: the message first, then the names of
  // the skill and the unit that LogError adds.
  EXPECT_TRUE(log().Contains("bad aim skillName: wusheng solider: guanyu"));
}

}  // namespace
