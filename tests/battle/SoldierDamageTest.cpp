// The damage chain over real units of the director, the real event bus and the effect player: the
// seeded hit roll set to exact draws, the engine's variance read from a copy of its source, and
// the floating texts as recorded calls of the HUD slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/FightHUDInfoType.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "battle/XSRandom.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"

namespace {

using HitDamType = Soldier::HitDamType;
using Ids = SkillData::BuffIds;
using Situation = Soldier::Trigger;
// The row of 1e30 damage in the DecHp test needs both bounds: the life lost saturates at the int64
// maximum, while the floating text, which carries an int32, stops at the int32 one.
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The engine's next variance draw, without taking it.
float NextVariance() {
  // Drawing from a copy leaves the engine's own sequence where it was, so the next hit draws
  // exactly this number. Read it immediately before the hit: another engine draw in between makes
  // it stale. Read again after the hit, an unchanged value means that no variance was consumed.
  plat::RandomSource copy = plat::Random::Source();
  return copy.Range(1 - Soldier::damPerturb, 1 + Soldier::damPerturb);
}

// One recorded call of the HUD text slot, in call order.
struct Text {
  Soldier* who;
  bool fromLeftToRight;
  FightHUDInfoType type;
  int32_t value;
};

// One recorded Notify_DecreaseBlood event. A positive amount is life lost, a negative one life
// regained.
struct Blood {
  plat::SceneObject* who;
  HitDamType hdt;
  bool wide;  // the amount came as an int64
  int64_t amount;
};

// Both recorders fill up for the whole test, so a loop that checks their sizes has to clear them
// at the start of each row. The trigger reports need no clearing, because each unit carries its
// own.
class SoldierDamage : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // A fatal assertion in the base set-up only returns from that function. Without this check the
    // lines below would go on to use a director that may not exist.
    if (HasFatalFailure()) return;
    // DecHp does nothing while no battle is running, so the flag has to be on before a test deals
    // damage.
    director->gaming = true;
    // A fixed seed makes the variance draws the same in every run.
    plat::Random::Seed(76);
    // The slot is static and the lambda holds this fixture, so TearDown has to reset it before the
    // fixture goes away.
    GlobalDelegate::showFightHUDText = [this](Soldier* t, bool l2r, FightHUDInfoType type, int32_t v) {
      texts.push_back(Text{t, l2r, type, v});
    };
    // The handler also checks the shape of the payload: object, hit type, amount. A failed ASSERT
    // leaves only the handler, so a malformed event fails the test and is not recorded.
    world.bus->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "blood", [this](const plat::Value& v) {
                           const plat::ValueArray& a = v.AsArray();
                           ASSERT_EQ(a.size(), 3u);
                           ASSERT_TRUE(a[1].IsEnumOf<HitDamType>());
                           // Damage sends its amount as an int64 and healing as an int32. Both are
                           // accepted here, and the record keeps which one came.
                           ASSERT_TRUE(a[2].IsInt64() || a[2].IsInt32());
                           bloods.push_back(Blood{a[0].AsEngine<plat::SceneObject>(), a[1].AsEnum<HitDamType>(),
                                                  a[2].IsInt64(), a[2].IsInt64() ? a[2].AsInt64() : a[2].AsInt32()});
                         }));
  }
  void TearDown() override {
    // Clears the slot whose lambda points at this fixture; a later call of it would otherwise
    // reach a destroyed object.
    GlobalDelegate::Reset();
    BattleTest::TearDown();
  }

  // Neutral fight figures: attack 100, certain hits, no crits, defence 1, country factor 1.
  static void Neutral(FightData& fd) {
    fd._atk = 100;
    fd._hitPercent = 1;
    // The lower limit is opened so that it does not hide a chance set by a test. Normal hits still
    // have a floor of 0.25 of their own, which the hit roll test relies on.
    fd.minHitPercent = 0;
    fd._dodgePercent = 1;
    fd._critPercent = 0;
    fd._antiCritPercent = 0;
    fd.maxCritPercent = 1;
    fd._phyDefPercent = 1;
    fd._magDefPercent = 1;
    fd.minDefPercent = 0;
    fd.maxDefPercent = 10;
    // These two limits are used by the shield and country test: a factor of -0.7 ends at 0.05 and
    // one of 21 at 10.
    fd.minCountryFactor = 0.05f;
    fd.maxCountryFactor = 10;
    fd.isPhyAtk = true;
    // The two multipliers differ on purpose: a crit on a base of 100 gives 200 for a normal hit
    // and 300 for a skill, so the result tells which one was applied.
    fd.critMulti = 2;
    fd.skillCritMulti = 3;
    fd._desWei = fd._desShu = fd._desWu = fd._desQun = 0;
    fd._antiWei = fd._antiShu = fd._antiWu = fd._antiQun = 0;
  }
  // Changes both records of the unit.
  static void Both(Soldier* s, const std::function<void(FightData&)>& f) {
    // The current record and the starting one are both read by the damage code, the attack from
    // the first and the crit multipliers from the second. Changing only one of them can leave a
    // result untouched.
    f(*s->fightData);
    f(*s->oriFightData);
  }
  // A unit of a plain object with neutral figures and that life (also its total).
  // Each unit has a rage skill that is never full (a kill gives it 1) and a hurt skill that never
  // fires, so that the rage and hurt reports can be read off them.
  Soldier* Unit(const std::string& name, int32_t flag, Camp camp, int64_t life = 1000) {
    WarriorData wd = Definition(name, flag);
    for (int32_t trigger : {SkillData::TRIGGER_QI, SkillData::TRIGGER_HURT}) {
      auto sk = std::make_shared<SkillData>();
      sk->name = "report";
      sk->triggerType = trigger;
      sk->triggerVal = 1e9f;
      wd.skill.push_back(sk);
    }
    Soldier* s = Soldier::Attach(wd, camp, plat::SceneObject::Create(name));
    // The figures are written after Attach, so they replace whatever it derived from the
    // definition.
    Both(s, [life](FightData& fd) {
      Neutral(fd);
      fd.life = life;
      fd.totalLife = life;
      // With a kill worth 1 and damage worth 0, the rage of the unit equals the number of kills it
      // was credited with.
      fd.qiKillFactor = 1;
      fd.qiDamFactor = 0;
    });
    // Swaps in the recording trigger that Reported casts to.
    RecordTriggers(s);
    return s;
  }
  // Valid only for units made by Unit, which always gives them a rage skill; the hurt skill below
  // has the same precondition.
  static float KillRage(const Soldier* s) { return s->skills->qiSkill->RageVal(); }
  static float Hurt(const Soldier* s) { return s->skills->hurtSkill->hurt; }
  // The cast is unchecked: it holds only for a unit that went through RecordTriggers, as every
  // unit from Unit does.
  std::vector<int32_t> Reported(const Soldier* s) const { return static_cast<RecordingTrigger&>(s->buff->trigger()).reported; }

  std::vector<Text> texts;
  std::vector<Blood> bloods;
};

TEST_F(SoldierDamage, TheHitRollDecidesMissHitAndCritAtItsBoundariesAndTheVarianceIsDrawnOnlyForAHit) {
  // 2^-24 is the distance between neighbouring floats from 0.5 to 1, so one step from 0.75 or 0.9
  // is the very next value. Near 0.15 floats lie closer together, but the sum is still exact.
  constexpr float kStep = 1.0f / 16777216;
  // The draw is compared with 1 minus the chance. A draw equal to the miss boundary misses for
  // both kinds of hit. At the crit boundary they differ: with a chance of 0.85, a draw of exactly
  // 0.15 crits for a normal hit but not for a skill, which needs a draw above it.
  struct Case {
    const char* what;
    bool skill;
    float dodge;
    float crit;
    float boundary;  // the draw, before the steps of 2^-24
    int steps;
    HitDamType expected;
  } cases[] = {
      {"normal: hit 1 x dodge 0.1 is floored to 0.25, a draw of 0.75 misses", false, 0.1f, 0, 1 - 0.25f, 0, HitDamType::Miss},
      {"normal: just above 0.75 hits", false, 0.1f, 0, 1 - 0.25f, 1, HitDamType::Normal},
      {"skill: no floor, just above 0.75 still misses", true, 0.1f, 0, 1 - 0.25f, 1, HitDamType::Miss},
      {"skill: a draw of 0.9 misses", true, 0.1f, 0, 1 - 0.1f, 0, HitDamType::Miss},
      {"skill: just above 0.9 hits", true, 0.1f, 0, 1 - 0.1f, 1, HitDamType::Normal},
      {"normal: crit 0.85 crits at exactly 0.15", false, 1, 0.85f, 1 - 0.85f, 0, HitDamType::Crit},
      {"normal: just below 0.15 is a plain hit", false, 1, 0.85f, 1 - 0.85f, -1, HitDamType::Normal},
      {"skill: exactly 0.15 is a plain hit", true, 1, 0.85f, 1 - 0.85f, 0, HitDamType::Normal},
      {"skill: just above 0.15 crits", true, 1, 0.85f, 1 - 0.85f, 1, HitDamType::Crit},
  };
  // One attacker serves all rows and only its crit chance changes; the victim is new in each row.
  Soldier* enemy = Unit("enemy", 0, Camp::Black);
  // The attack value comes from the current record, the crit multipliers from the starting one.
  enemy->oriFightData->_atk = 50;
  // A crit that read this record would multiply by 9 instead of 2 or 3, and an attack read from
  // the starting record would give 50 instead of 100.
  enemy->fightData->critMulti = 9;
  enemy->fightData->skillCritMulti = 9;
  SkillData sd;
  sd.name = "skill_1";
  // Makes the base of a skill hit 150 against 100 for a normal one, so a skill crit is 3 x 150 =
  // 450 before the variance.
  sd.damFactor = 1.5f;
  Soldier::Skill skill(enemy, SkillData::Create(sd), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* victim = Unit("victim", 0, Camp::Red);
    victim->fightData->_dodgePercent = c.dodge;
    Both(enemy, [&c](FightData& fd) { fd._critPercent = c.crit; });
    // The hit roll comes from the director's generator and the variance from the engine's, so
    // fixing one leaves the other alone.
    RollNext(director->Rand(), c.boundary + static_cast<float>(c.steps) * kStep);
    const float variance = NextVariance();
    // Starts at a value no hit produces, so the 0 expected after a miss must have been written by
    // the call.
    float dHp = -1;
    const HitDamType got = c.skill ? victim->SkillDamageBy(enemy, &skill, dHp) : victim->NormalDamageBy(enemy, dHp);
    EXPECT_EQ(got, c.expected);
    if (c.expected == HitDamType::Miss) {
      EXPECT_EQ(dHp, 0);
      EXPECT_EQ(NextVariance(), variance) << "no variance drawn for a miss";
      continue;
    }
    // The next draw has moved on, which shows that the hit consumed from the engine's sequence.
    EXPECT_NE(NextVariance(), variance) << "one variance draw";
    const float base = c.skill ? 150.0f : 100.0f;
    const float multi = c.expected == HitDamType::Crit ? (c.skill ? 3.0f : 2.0f) : 1.0f;
    EXPECT_FLOAT_EQ(dHp, multi * base * variance);
  }
}

// The factor meant here is the skill's conditional amplification. The plain damFactor does not
// force a crit: in the test above, a skill with a damFactor of 1.5 also lands normal hits.
TEST_F(SoldierDamage, ASkillWhoseDamageFactorExceedsOneAlwaysCritsAndMultipliesTheDamage) {
  Soldier* enemy = Unit("enemy", 0, Camp::Black);
  Soldier* victim = Unit("victim", 0, Camp::Red);
  SkillData sd;
  sd.name = "skill_0";
  sd.damFactor = 1;
  Soldier::Skill skill(enemy, SkillData::Create(sd), 0);
  // An amplification of 2 below twice the starting life: always.
  Soldier::Skill::SpecParam* amp = skill.specParams->GetParam(-1);
  ASSERT_TRUE(amp);
  amp->damAmpMask = 16;
  // The victim is at its full 1000, which is below 2 x 1000, so the condition holds for this hit.
  amp->damAmpParam1 = 2;
  amp->damAmpFactor = 2;
  // With a crit chance of 0 this draw would be a plain hit, so the crit below can come only from
  // the amplification.
  RollNext(director->Rand(), 0.5f);
  const float variance = NextVariance();
  float dHp = 0;
  EXPECT_EQ(victim->SkillDamageBy(enemy, &skill, dHp), HitDamType::Crit);
  // The amplification of 2 takes the place of the skill crit multiplier: 2 x 100, not 3 x 100 or 2
  // x 3 x 100.
  EXPECT_FLOAT_EQ(dHp, 2 * 100 * variance);
  // An invincible victim takes nothing and draws nothing.
  PutRecord(victim, Ids::invincible, 0, enemy);
  // A copy of the director's generator. If its next draw still equals the real one after both
  // calls, neither of them rolled.
  XSRandom before = director->Rand();
  EXPECT_EQ(victim->SkillDamageBy(enemy, &skill, dHp), HitDamType::Normal);
  // dHp still held the damage of the amplified hit, so the 0 shows that an invincible victim
  // overwrites it.
  EXPECT_EQ(dHp, 0);
  EXPECT_EQ(victim->NormalDamageBy(enemy, dHp), HitDamType::Normal);
  EXPECT_EQ(dHp, 0);
  EXPECT_EQ(director->Rand().Randf(), before.Randf());
}

TEST_F(SoldierDamage, ShieldsActBeforeDefenceAndTheCountryFactorIsClamped) {
  // The order of the steps shows in the numbers. With damage 5, a shield of 3 and defence 0.5, the
  // shield first gives (5 - 3) x 0.5 = 1; defence first would give 2.5, which the shield would
  // swallow whole. A shield of 10 absorbs the 5 and keeps 5.
  struct Case {
    const char* what;
    bool physical;
    float dam;
    float def;
    float shield;
    // The country factor is 1 + des - anti, then clamped: 1 + 0.3 - 0.5 = 0.8, 1 + 0.3 - 2 = -0.7
    // becomes 0.05, and 1 + 20 = 21 becomes 10.
    float des;   // the attacker's fraction against the victim's country (Wu)
    float anti;  // the victim's fraction against the attacker's country (Shu)
    int32_t victimCountry;
    float expected;
    bool shieldText;
    float shieldLeft;
  } cases[] = {
      {"des 0.3 and anti 0.5: x 0.8", true, 100, 1, 0, 0.3f, 0.5f, WarriorData::COUNTRY_WU, 100 * (1 + 0.3f - 0.5f), false, 0},
      {"anti 2.0: clamped to 0.05", true, 100, 1, 0, 0.3f, 2.0f, WarriorData::COUNTRY_WU, 100 * 0.05f, false, 0},
      {"des 20: clamped to 10", true, 100, 1, 0, 20, 0, WarriorData::COUNTRY_WU, 1000, false, 0},
      {"a victim of no country takes no des", true, 100, 1, 0, 0.3f, 0.5f, 0, 100 * (1 - 0.5f), false, 0},
      {"5 on defence 0.5 behind a 3-point shield: 1", true, 5, 0.5f, 3, 0, 0, WarriorData::COUNTRY_WU, 1, true, 0},
      {"a shield that takes everything leaves 0", true, 5, 0.5f, 10, 0, 0, WarriorData::COUNTRY_WU, 0, true, 5},
      {"magic passes the physical shield", false, 5, 0.5f, 3, 0, 0, WarriorData::COUNTRY_WU, 2.5f, false, 3},
      {"no defence left: 0", true, 5, 0, 0, 0.3f, 0, WarriorData::COUNTRY_WU, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row checks the exact number of texts, so those of the row before have to go.
    texts.clear();
    Soldier* attacker = Unit("attacker", 0, Camp::Black);
    Soldier* victim = Unit("victim", 0, Camp::Red);
    attacker->country = WarriorData::COUNTRY_SHU;
    victim->country = c.victimCountry;
    Both(attacker, [&c](FightData& fd) {
      fd.isPhyAtk = c.physical;
      fd._desWu = c.des;
    });
    victim->fightData->_antiShu = c.anti;
    victim->fightData->_phyDefPercent = c.def;
    // Both defences get the same value, so a row's damage kind decides only whether the physical
    // shield takes part: magic damage of 5 gives 5 x 0.5 = 2.5 and leaves the shield at 3.
    victim->fightData->_magDefPercent = c.def;
    if (c.shield > 0) PutRecord(victim, Ids::phyShield, c.shield, attacker);
    EXPECT_FLOAT_EQ(victim->DamageAfterDefense(attacker, c.dam), c.expected);
    // Also holds for rows without a shield, since a value buff without a record reads as 0.
    EXPECT_FLOAT_EQ(victim->buff->phyShield().Val(), c.shieldLeft);
    if (c.shieldText) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].who, victim);
      EXPECT_EQ(texts[0].type, FightHUDInfoType::Enbuff);
      EXPECT_EQ(texts[0].value, 8);
    } else {
      EXPECT_TRUE(texts.empty());
    }
  }
}

TEST_F(SoldierDamage, GeneralsBossesAndTherionsCountTheirDamageClampedToTheVictimsLifeAndSummonsCountForTheirOwners) {
  struct Case {
    const char* what;
    int32_t flag;
    // The object flag takes precedence: a general that is also an object is neither lowered nor
    // counted, just like a soldier.
    bool clamped;  // the damage is lowered to the victim's total life and counted
  } cases[] = {
      {"a general", WarriorData::FLAG_WUJIANG, true},
      {"a therion", WarriorData::FLAG_THERION, true},
      {"a world boss", WarriorData::FLAG_WORLD_BOSS, true},
      {"a general that is an object", WarriorData::FLAG_WUJIANG | WarriorData::FLAG_OBJECT, false},
      {"a soldier", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* enemy = Unit("enemy", c.flag, Camp::Red);
    Both(enemy, [](FightData& fd) { fd._atk = 5000; });
    // A total life of 1200 is far below an attack of 5000, so a lowered hit is exactly 1200
    // whatever the variance.
    Soldier* victim = Unit("victim", 0, Camp::Black, 1200);
    // Hits are certain and the crit chance is 0, so a draw in the middle gives a plain hit.
    RollNext(director->Rand(), 0.5f);
    const float variance = NextVariance();
    float dHp = 0;
    ASSERT_EQ(victim->NormalDamageBy(enemy, dHp), HitDamType::Normal);
    EXPECT_FLOAT_EQ(dHp, c.clamped ? 1200 : 5000 * variance);
    EXPECT_EQ(enemy->totalDam, c.clamped ? 1200 : 0);
    EXPECT_EQ(enemy->normalDam, c.clamped ? 1200 : 0);
  }

  // A general's skill hit counts in its total and its skill's slot, not in its normal damage.
  Soldier* general = Unit("general", WarriorData::FLAG_WUJIANG, Camp::Red);
  Both(general, [](FightData& fd) { fd._atk = 5000; });
  SkillData sd;
  sd.name = "guanyu_skill_1";
  sd.damFactor = 1;
  Soldier::Skill skill(general, SkillData::Create(sd), 1);
  Soldier* victim = Unit("victim", 0, Camp::Black, 1200);
  RollNext(director->Rand(), 0.5f);
  float dHp = 0;
  victim->SkillDamageBy(general, &skill, dHp);
  EXPECT_EQ(dHp, 1200);
  EXPECT_EQ(general->totalDam, 1200);
  EXPECT_EQ(general->normalDam, 0);
  // The skill was built with index 1, and its damage lands in the second slot only.
  EXPECT_EQ(general->GetSkillDamage(), (std::vector<int64_t>{0, 1200, 0}));

  // A summon's hit is not lowered; it counts for its owner under the summoning skill's slot.
  Soldier* summon = Unit("summon", WarriorData::FLAG_SUMMON, Camp::Red);
  Both(summon, [](FightData& fd) { fd._atk = 500; });
  summon->summonOwner = general;
  // A summon's normal hit has no skill object, so this name is what leads to the owner's slot;
  // here it fills the third one.
  summon->summonSkillName = "guanyu_skill_2";
  RollNext(director->Rand(), 0.5f);
  const float variance = NextVariance();
  victim->NormalDamageBy(summon, dHp);
  // Damage is counted with its fraction cut off, unlike the life lost in DecHp, which is rounded.
  const auto counted = static_cast<int64_t>(500 * variance);
  EXPECT_FLOAT_EQ(dHp, 500 * variance);
  // The summon's damage adds to the 1200 the general already earned with its own skill.
  EXPECT_EQ(general->totalDam, 1200 + counted);
  EXPECT_EQ(general->GetSkillDamage(), (std::vector<int64_t>{0, 1200, counted}));
  EXPECT_EQ(summon->totalDam, 0);
}

// One rule for every source of damage: a general or a boss of any kind (never an object) and a
// therion count what they deal, lowered to the victim's total life; a summon's damage counts for its
// owner as dealt; a soldier counts nothing. Normal hits, skill hits and poison ticks alike.
TEST_F(SoldierDamage, NormalHitsSkillHitsAndPoisonTicksCountAlikeByTheAttackersKind) {
  // The first two kinds return their damage through an out parameter, while a poison tick acts on
  // the life directly, so the switch below reads its damage differently.
  enum class Source { NormalHit, SkillHit, PoisonTick };
  struct Kind {
    const char* what;
    int32_t flag;
    bool counts;  // its own total takes the damage lowered to 1200
  } kinds[] = {
      {"a general", WarriorData::FLAG_WUJIANG, true},
      {"a main boss", WarriorData::FLAG_MAIN_BOSS, true},
      {"a world boss", WarriorData::FLAG_WORLD_BOSS, true},
      {"a therion", WarriorData::FLAG_THERION, true},
      {"a summon (for its owner)", WarriorData::FLAG_SUMMON, false},
      {"a soldier", 0, false},
  };
  const std::pair<Source, const char*> sources[] = {
      {Source::NormalHit, "normal hit"}, {Source::SkillHit, "skill hit"}, {Source::PoisonTick, "poison tick"}};
  for (const Kind& k : kinds)
    for (const auto& [source, name] : sources) {
      SCOPED_TRACE(std::string(k.what) + ", " + name);
      Soldier* attacker = Unit("attacker", k.flag, Camp::Red);
      Both(attacker, [](FightData& fd) { fd._atk = 5000; });
      Soldier* owner = nullptr;
      if (k.flag == WarriorData::FLAG_SUMMON) {
        // The owner is a general, whose own hits would be lowered to 1200, so a total above that
        // shows that the summon's damage took the other path.
        owner = Unit("owner", WarriorData::FLAG_WUJIANG, Camp::Red);
        attacker->summonOwner = owner;
        attacker->summonSkillName = "owner_skill_2";
      }
      Soldier* victim = Unit("victim", 0, Camp::Black, 1200);
      SkillData sd;
      sd.name = "attacker_skill_1";
      sd.damFactor = 1;
      Soldier::Skill skill(attacker, SkillData::Create(sd), 1);
      float dealt = 0;
      RollNext(director->Rand(), 0.5f);
      switch (source) {
        case Source::NormalHit:
          ASSERT_EQ(victim->NormalDamageBy(attacker, dealt), HitDamType::Normal);
          break;
        case Source::SkillHit:
          ASSERT_EQ(victim->SkillDamageBy(attacker, &skill, dealt), HitDamType::Normal);
          break;
        case Source::PoisonTick: {
          // The tick returns no amount, so it is read from the life, which may fall below zero:
          // 1200 - 5000 = -3800, a difference of 5000.
          const int64_t before = victim->Hp();
          // The raw 1000 decodes to 1 and is multiplied by the sender's attack, giving 5000. No
          // variance applies to a tick, so the result can be compared exactly.
          victim->buff->Enable(Ids::poison, attacker, nullptr, 1000, 5);  // 1000 thousandths of 5000
          dealt = static_cast<float>(before - victim->Hp());
          EXPECT_EQ(dealt, 5000) << "the first tick at once, not lowered";
          break;
        }
      }
      // For a poison tick the two figures part: the victim loses the full 5000 while the
      // attacker's total takes only 1200. A summon keeps 0 on its own total.
      EXPECT_EQ(attacker->totalDam, k.counts ? 1200 : 0);
      if (owner) {
        // Makes sure that the hit exceeds the victim's total life; otherwise a lowered amount and
        // the dealt one could not be told apart.
        EXPECT_GT(dealt, 1200);
        EXPECT_EQ(owner->totalDam, Soldier::TruncToInt64(dealt)) << "the owner counts it as dealt";
      }
    }
}

TEST_F(SoldierDamage, DecHpRoundsHalvesToEvenRaisesTheEventWithTheInt64LossAndShowsTheText) {
  // Halves go to the even neighbour, so 100.5 becomes 100 and 101.5 becomes 102. A loss that
  // rounds to 0 still raises the event and both triggers but shows no text, whereas a miss shows
  // its text and raises no event.
  struct Case {
    const char* what;
    float dHp;
    HitDamType hdt;
    // The ten-thousands choose the damage kind by bits and the last digits give hundredths. 11050
    // has 1 in front, physical, and 050 is 0.5, so 150 / 1.5 = 100. 20030 has 2 in front, magic
    // only, so the physical 150 stays.
    int32_t damLamda;  // the multiplier buff's packed value, 0 for off
    int64_t lost;
    bool event;
    bool text;
    FightHUDInfoType type;
    int32_t textValue;
    std::vector<int32_t> victimSituations;
    std::vector<int32_t> attackerSituations;
  } cases[] = {
      {"0.4 rounds to 0: the event, no text", 0.4f, HitDamType::Normal, 0, 0, true, false, FightHUDInfoType::Hit, 0,
       {Situation::SITUATION_DAMED}, {Situation::SITUATION_DAM}},
      {"100.5 rounds to 100", 100.5f, HitDamType::Normal, 0, 100, true, true, FightHUDInfoType::Hit, 100,
       {Situation::SITUATION_DAMED}, {Situation::SITUATION_DAM}},
      {"101.5 rounds to 102; a crit", 101.5f, HitDamType::Crit, 0, 102, true, true, FightHUDInfoType::CritHit, 102,
       {Situation::SITUATION_CRIT_DAMED}, {Situation::SITUATION_CRIT}},
      {"a miss: no event, the miss text", 0, HitDamType::Miss, 0, 0, false, true, FightHUDInfoType::Miss, 0,
       {Situation::SITUATION_DODGED}, {Situation::SITUATION_ATK_WAS_DODGED}},
      {"physical damage taken / 1.5", 150, HitDamType::Normal, 11050, 100, true, true, FightHUDInfoType::Hit, 100,
       {Situation::SITUATION_DAMED}, {Situation::SITUATION_DAM}},
      {"a magic-only multiplier leaves physical damage", 150, HitDamType::Normal, 20030, 150, true, true,
       FightHUDInfoType::Hit, 150, {Situation::SITUATION_DAMED}, {Situation::SITUATION_DAM}},
      {"beyond the int64 range: saturated, the text at the int32 maximum", 1e30f, HitDamType::Normal, 0, kInt64Max,
       true, true, FightHUDInfoType::Hit, kInt32Max, {Situation::SITUATION_DAMED}, {Situation::SITUATION_DAM}},
      {"another hit type: no trigger, the miss text", 10, static_cast<HitDamType>(7), 0, 10, true, true,
       FightHUDInfoType::Miss, 10, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    texts.clear();
    bloods.clear();
    // New units in each row start with empty trigger reports and full life, so neither needs a
    // reset.
    Soldier* enemy = Unit("enemy", 0, Camp::Black);
    Soldier* victim = Unit("victim", 0, Camp::Red, 1000);
    if (c.damLamda != 0) PutRecord(victim, Ids::damLamda, static_cast<float>(c.damLamda), enemy);
    victim->DecHp(c.dHp, c.hdt, enemy);
    // Even the saturated loss fits: 1000 minus the int64 maximum is still above the int64 minimum.
    EXPECT_EQ(victim->Hp(), 1000 - c.lost);
    if (c.event) {
      ASSERT_EQ(bloods.size(), 1u);
      EXPECT_EQ(bloods[0].who, victim->sceneObject());
      EXPECT_EQ(bloods[0].hdt, c.hdt);
      // The amount travels as an int64 even when it would fit an int32, so a subscriber must not
      // read it as an int32.
      EXPECT_TRUE(bloods[0].wide);
      EXPECT_EQ(bloods[0].amount, c.lost);
    } else {
      EXPECT_TRUE(bloods.empty());
    }
    if (c.text) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].who, victim);
      EXPECT_TRUE(texts[0].fromLeftToRight) << "Red outside the defence mode";
      EXPECT_EQ(texts[0].type, c.type);
      EXPECT_EQ(texts[0].value, c.textValue);
    } else {
      EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(Reported(victim), c.victimSituations);
    EXPECT_EQ(Reported(enemy), c.attackerSituations);
  }
  // Comes from the row with the unknown hit type. Its damage and event still go through; only the
  // triggers are left out and the text falls back to a miss.
  EXPECT_TRUE(log().Contains("Unreachable state soldier: victim"));
}

TEST_F(SoldierDamage, DecHpDoesNothingOutsideABattleOrOnAUnitWithoutLife) {
  Soldier* enemy = Unit("enemy", 0, Camp::Black);
  Soldier* victim = Unit("victim", 0, Camp::Red, 1000);
  // The flag is checked before anything changes, so the life stays as it was.
  director->gaming = false;
  victim->DecHp(100, HitDamType::Normal, enemy);
  EXPECT_EQ(victim->Hp(), 1000);
  director->gaming = true;
  // A unit already at 0 must not be hit again: no further loss, event, text or trigger report may
  // come from it.
  victim->fightData->life = 0;
  victim->DecHp(100, HitDamType::Normal, enemy);
  EXPECT_EQ(victim->Hp(), 0);
  EXPECT_TRUE(bloods.empty());
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(Reported(victim).empty());
}

// Two separate rules meet here. Kills depend on the camp, and only Red killers get them. Rage
// depends on the kind: generals and bosses get it in either camp, objects and summons do not.
TEST_F(SoldierDamage, KillsCountForRedKillersAndKillRageGoesToGeneralsAndBosses) {
  struct Case {
    const char* what;
    Camp camp;
    int32_t flag;
    bool summoned;  // a summon of a Red general makes the kill
    int32_t kills;  // of the killer (its owner for a summon)
    int32_t rage;
  } cases[] = {
      {"a Red soldier", Camp::Red, 0, false, 1, 0},
      {"a Red general", Camp::Red, WarriorData::FLAG_WUJIANG, false, 1, 1},
      {"a Black general: rage, no kill", Camp::Black, WarriorData::FLAG_WUJIANG, false, 0, 1},
      {"a Red world boss: a kill and rage", Camp::Red, WarriorData::FLAG_WORLD_BOSS, false, 1, 1},
      {"a Black main boss: rage, no kill", Camp::Black, WarriorData::FLAG_MAIN_BOSS, false, 0, 1},
      {"a Red general that is an object: a kill, no rage", Camp::Red,
       WarriorData::FLAG_WUJIANG | WarriorData::FLAG_OBJECT, false, 1, 0},
      {"a summon of a Red general: the owner's kill", Camp::Red, WarriorData::FLAG_SUMMON, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bloods.clear();
    Soldier* killer = Unit("killer", c.flag, c.camp);
    Soldier* owner = nullptr;
    if (c.summoned) {
      owner = Unit("owner", WarriorData::FLAG_WUJIANG, Camp::Red);
      killer->summonOwner = owner;
    }
    Soldier* victim = Unit("victim", 0, c.camp == Camp::Red ? Camp::Black : Camp::Red, 100);
    // Life is not stopped at zero: 100 - 150 leaves -50, and the event carries the full 150. Code
    // that asks whether a unit is dead has to allow for negative life.
    victim->DecHp(150, HitDamType::Normal, killer);
    EXPECT_EQ(victim->Hp(), -50);
    // A summon's kill is credited to its owner alone, so the summon itself stays at 0.
    EXPECT_EQ((owner ? owner : killer)->killCnt, c.kills);
    if (owner) {
      EXPECT_EQ(killer->killCnt, 0);
    }
    EXPECT_EQ(KillRage(killer), c.rage);
    EXPECT_EQ(Hurt(victim), 0) << "a killed unit notes no hurt";
    ASSERT_EQ(bloods.size(), 1u);
    EXPECT_EQ(bloods[0].amount, 150);
  }
  // A unit that survives notes the hurt.
  Soldier* enemy = Unit("enemy", 0, Camp::Black);
  Soldier* victim = Unit("victim", 0, Camp::Red, 1000);
  victim->DecHp(150, HitDamType::Normal, enemy);
  EXPECT_EQ(Hurt(victim), 150);
  EXPECT_EQ(enemy->killCnt, 0);
}

TEST_F(SoldierDamage, ALethalHitOnAnAutoRevivingUnitRevivesItWithoutADamageEventOrAKill) {
  Soldier* killer = Unit("killer", WarriorData::FLAG_WUJIANG, Camp::Red);
  Soldier* healer = Unit("healer", 0, Camp::Black);
  Soldier* victim = Unit("victim", 0, Camp::Black, 1000);
  // A record of 0.5 brings the unit back with half of its total life, 500 of 1000.
  PutRecord(victim, Ids::autoRevive, 0.5f, healer);
  victim->DecHp(5000, HitDamType::Normal, killer);
  // The revival sets the life instead of adding to what the hit left: 1000 - 5000 + 500 would be
  // -3500.
  EXPECT_EQ(victim->Hp(), 500);
  EXPECT_FALSE(victim->buff->autoRevive().IsEnabled()) << "the buff ends";
  // The treatment is credited to the sender of the buff, not to the revived unit.
  EXPECT_EQ(healer->totaltreatment, 500);
  EXPECT_EQ(killer->killCnt, 0);
  EXPECT_EQ(KillRage(killer), 0);
  // The lethal loss raises no event of its own, so a subscriber sees only the 500 regained and
  // never the 5000.
  ASSERT_EQ(bloods.size(), 1u) << "the revival's event only";
  EXPECT_EQ(bloods[0].hdt, HitDamType::Normal);
  EXPECT_FALSE(bloods[0].wide) << "healing comes as an int32";
  EXPECT_EQ(bloods[0].amount, -500);
  // The order matters: the revival happens inside the damage call, so its text comes before that
  // of the hit.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].type, FightHUDInfoType::HealHp);
  EXPECT_EQ(texts[0].value, 500);
  EXPECT_FALSE(texts[0].fromLeftToRight) << "Black outside the defence mode";
  EXPECT_EQ(texts[1].type, FightHUDInfoType::Hit) << "the damage text still shows";
  EXPECT_EQ(texts[1].value, 5000);
  // The revival effect under the unit, once.
  ASSERT_TRUE(victim->sceneObject()->Find("fx_auto_revive"));
  // Puts the unit back to dead, because DoRevive ignores a living one. The null reviver below
  // means that nobody is credited.
  victim->fightData->life = 0;
  Soldier::DoRevive(victim, 0.5f, nullptr);
  // A destroyed object stays among the children until the end of the frame, so those already
  // marked for destruction are not counted.
  int effects = 0;
  for (plat::SceneObject* c : victim->sceneObject()->children())
    if (c->name() == "fx_auto_revive" && !c->destroyPending()) ++effects;
  EXPECT_EQ(effects, 1);
}

TEST_F(SoldierDamage, HealingStopsAtTheTotalLifeAndRevivalOnlyBringsBackTheDead) {
  // Two results are kept apart: the return value is the life really gained, and the out parameter
  // is the heal after its reduction but before the cap. At 950 of 1000 a heal of 100 gains 50 and
  // reports 100. At 1200 of 1000 it gains 0 and the excess stays.
  struct Case {
    const char* what;
    int64_t life;
    int32_t ask;
    float decTreatment;  // 0: off
    int32_t gained;
    int32_t real;
    int64_t after;
  } cases[] = {
      {"capped at the total life", 950, 100, 0, 50, 100, 1000},
      {"reduced healing 0.5: 100 gives 50", 500, 100, 0.5f, 50, 50, 550},
      {"a unit above its total keeps its life", 1200, 100, 0, 0, 100, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* target = Unit("target", 0, Camp::Red, 1000);
    target->fightData->life = c.life;
    if (c.decTreatment > 0) PutRecord(target, Ids::decTreatment, c.decTreatment, target);
    int32_t real = -1;
    EXPECT_EQ(Soldier::DoHeal(Ids::heal, c.ask, target, real), c.gained);
    EXPECT_EQ(real, c.real);
    EXPECT_EQ(target->Hp(), c.after);
  }

  Soldier* living = Unit("living", 0, Camp::Red, 1000);
  living->fightData->life = 10;
  Soldier::DoRevive(living, 0.5f, nullptr);
  EXPECT_EQ(living->Hp(), 10);
  // Nothing was cleared since the rows above, so this also shows that DoHeal itself raises no
  // event and shows no text; its callers have to do that.
  EXPECT_TRUE(bloods.empty());
  EXPECT_TRUE(texts.empty());

  // The reviver's credit goes to its owner when it is a summon.
  Soldier* owner = Unit("owner", WarriorData::FLAG_WUJIANG, Camp::Red);
  Soldier* summon = Unit("summon", WarriorData::FLAG_SUMMON, Camp::Red);
  summon->summonOwner = owner;
  Soldier* dead = Unit("dead", 0, Camp::Red, 1000);
  // Negative life counts as dead too, and the revival replaces it instead of adding to it.
  dead->fightData->life = -5;
  PutRecord(dead, Ids::decTreatment, 0.5f, dead);
  // Reduced healing applies to a revival as well: 1000 x 0.3 x 0.5 = 150.
  Soldier::DoRevive(dead, 0.3f, summon);
  EXPECT_EQ(dead->Hp(), 150);
  EXPECT_EQ(owner->totaltreatment, 150);
  EXPECT_EQ(summon->totaltreatment, 0);
  ASSERT_EQ(bloods.size(), 1u);
  EXPECT_EQ(bloods[0].amount, -150);
  EXPECT_FALSE(bloods[0].wide);
}

TEST_F(SoldierDamage, ANormalHitRemembersTheAttackerPlaysTheHurtClipAndLeavesTherionsAlone) {
  director->mode = Mode::PVE;
  Soldier* victim = Make("soldier_daobing", Camp::Black);
  Soldier* first = Make("soldier_daobing", Camp::Red);
  Soldier* second = Make("soldier_gongbing", Camp::Red);
  ASSERT_TRUE(victim && first && second);
  // These units come from real definitions, so their figures are made neutral to keep hits certain
  // and free of crits.
  for (Soldier* s : {victim, first, second}) Both(s, Neutral);
  // Enough life to survive every hit of this test, since a dead victim would end the later checks.
  Both(victim, [](FightData& fd) { fd.life = fd.totalLife = 100000; });
  ASSERT_TRUE(victim->canPlayNormalHitAniMode);

  victim->HitByAttack(first);
  EXPECT_EQ(victim->attacker.get(), first);
  EXPECT_EQ(victim->attackerId, first->soldierId);
  EXPECT_LT(victim->Hp(), 100000);
  EXPECT_TRUE(victim->hitByAtkAning) << "the hurt clip plays";
  EXPECT_TRUE(victim->IsPlaying(3));
  // Waits until the reaction is over, so that the next hit starts from a unit at rest.
  ASSERT_TRUE(StepUntil([&] { return !victim->hitByAtkAning; })) << "the clip's end ends the reaction";

  // The second attacker does not replace a living first one; once the first is gone, it does.
  victim->HitByAttack(second);
  EXPECT_EQ(victim->attacker.get(), first);
  // The remembered attacker is replaced only once it has no life left; the hit below then takes
  // its place.
  first->fightData->life = 0;
  second->attackId = 0;
  second->totalAtkCnt = 0;  // no attack clips: hit-sound slot -1 plays nothing
  second->hitSounds.clear();
  victim->HitByAttack(second);
  EXPECT_EQ(victim->attacker.get(), second);

  // A therion victim, or a dead attacker, takes nothing.
  const int64_t before = victim->Hp();
  victim->HitByAttack(first);
  EXPECT_EQ(victim->Hp(), before);
  Soldier* therion = Unit("therion", WarriorData::FLAG_THERION, Camp::Black);
  therion->HitByAttack(second);
  EXPECT_EQ(therion->Hp(), 1000);
  // A therion is refused before anything is stored: it loses no life and remembers no attacker.
  EXPECT_FALSE(therion->attacker);
}

TEST_F(SoldierDamage, ASkillHitRemembersItsOwnerUnlessTheVictimOrTheOwnerCannotTakePart) {
  Soldier* owner = Unit("owner", 0, Camp::Red);
  SkillData sd;
  sd.name = "skill_0";
  auto skill = std::make_shared<Soldier::Skill>(owner, SkillData::Create(sd), 0);
  Soldier* victim = Unit("victim", 0, Camp::Black);
  victim->HitBySkill(skill.get());
  EXPECT_EQ(victim->attacker.get(), owner);
  Soldier* dead = Unit("dead", 0, Camp::Black);
  dead->fightData->life = 0;
  dead->HitBySkill(skill.get());
  EXPECT_FALSE(dead->attacker);
  Soldier* therion = Unit("therion", WarriorData::FLAG_THERION, Camp::Black);
  therion->HitBySkill(skill.get());
  EXPECT_FALSE(therion->attacker);
  Soldier* other = Unit("other", 0, Camp::Black);
  // The owner dies last, because the calls above need it alive: with a dead owner they would store
  // no attacker for that reason alone and prove nothing about the victim.
  owner->fightData->life = 0;
  other->HitBySkill(skill.get());
  EXPECT_FALSE(other->attacker);
}

TEST_F(SoldierDamage, TheHitFlashTintsTheMaterialsAndFadesToExactlyZeroOverGameTime) {
  // The material's name matters: the flash looks for a whole-body material, or for a head and a
  // body together, so each object gets its renderer and name before its unit is attached.
  auto withMaterial = [](plat::SceneObject* parent, const std::string& name) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetParent(parent, false);
    o->AddComponent<plat::Renderer>()->SetSharedMaterials({std::make_shared<plat::Material>(name)});
    return o->GetComponent<plat::Renderer>();
  };
  const plat::Vec4 hit{Soldier::HIT_COLOR[0], Soldier::HIT_COLOR[1], Soldier::HIT_COLOR[2], Soldier::HIT_COLOR[3]};

  plat::SceneObject* body = plat::SceneObject::Create("whole");
  plat::Renderer* all = withMaterial(body, "m_all");
  Soldier* unit = Soldier::Attach(Definition("whole", 0), Camp::Red, body);
  unit->PlayHitHighlightFX(0.2f);
  EXPECT_EQ(all->material()->GetColor("_TintColor"), hit);
  EXPECT_EQ(all->material()->GetFloat("_TintFactor"), 1.0f);
  std::vector<float> factors;
  ASSERT_TRUE(StepUntil([&] {
    // Collects the factor at every check until it is exactly 0. The exact comparison is intended:
    // a fade that stopped at a tiny remainder would leave the unit tinted.
    factors.push_back(all->material()->GetFloat("_TintFactor"));
    return factors.back() == 0.0f;
  }));
  // The fade has to fall in every frame, without a pause or a step back up.
  for (size_t i = 1; i < factors.size(); ++i) { EXPECT_LT(factors[i], factors[i - 1]); }
  EXPECT_GE(factors.size(), 5u) << "0.2 s of frames of 1/30 s";

  // A head material without a body material: no flash.
  plat::SceneObject* half = plat::SceneObject::Create("half");
  plat::Renderer* head = withMaterial(half, "m_head");
  Soldier* halfUnit = Soldier::Attach(Definition("half", 0), Camp::Red, half);
  halfUnit->PlayHitHighlightFX(0.2f);
  // The tint colour keeps its default, which shows that the head was not touched.
  EXPECT_EQ(head->material()->GetColor("_TintColor"), plat::Vec4{});

  // A door tints every child of its child "door"; a door without it is skipped.
  plat::SceneObject* gate = plat::SceneObject::Create("gate");
  plat::SceneObject* door = plat::SceneObject::Create("door");
  door->SetParent(gate, false);
  plat::Renderer* left = withMaterial(door, "left");
  plat::Renderer* right = withMaterial(door, "right");
  // The renderers' names play no part for a door: both leaves are tinted because they are children
  // of the object named "door".
  Soldier* doorUnit = Soldier::Attach(Definition("door_city", WarriorData::FLAG_DEF_TARGET), Camp::Black, gate);
  doorUnit->PlayHitHighlightFX(0.1f);
  EXPECT_EQ(left->material()->GetColor("_TintColor"), hit);
  EXPECT_EQ(right->material()->GetColor("_TintColor"), hit);
  ASSERT_TRUE(StepUntil([&] { return right->material()->GetFloat("_TintFactor") == 0.0f; }));
  Soldier* bare = Soldier::Attach(Definition("door_city", WarriorData::FLAG_DEF_TARGET), Camp::Black,
                                  plat::SceneObject::Create("bare"));
  // Nothing is left to inspect here; the check is that the call returns without a "door" child to
  // tint.
  bare->PlayHitHighlightFX(0.1f);
}

TEST_F(SoldierDamage, HurtClipsOfADoorFollowItsStateAndFloatUpPostsItsBody) {
  Soldier* unit = Unit("unit", 0, Camp::Black);
  unit->Bind(
      RoutineId_Soldier::FloatUp,
      [](int32_t, CoroutineBehaviour::Params) -> plat::Routine {
        for (;;) co_yield plat::NextFrame();
      },
      true);
  unit->RunImmediate(RoutineId_Soldier::FloatUp);
  unit->FloatUp(5, 0.5f, -20);
  int32_t id = 0;
  CoroutineBehaviour::MsgBody body;
  ASSERT_TRUE(unit->GetMessage(RoutineId_Soldier::FloatUp, id, body));
  EXPECT_EQ(id, RoutineId_Soldier::FloatUp);
  // The body keeps the three arguments in the order of the call, and the receiving routine reads
  // them by position.
  ASSERT_TRUE(body && body->size() == 3u);
  EXPECT_EQ((*body)[0].AsFloat(), 5.0f);
  EXPECT_EQ((*body)[1].AsFloat(), 0.5f);
  EXPECT_EQ((*body)[2].AsFloat(), -20.0f);

  // A door plays its hurt clip by its state: clip 3, 4 or 5 whatever was asked (none is bound
  // here, so each ends at once and calls its end).
  Soldier* door = Soldier::Attach(Definition("door_city", WarriorData::FLAG_DEF_TARGET), Camp::Black,
                                  plat::SceneObject::Create("gate"));
  int ends = 0;
  // The state overrides the requested clip 9, and each of the three states leads to a clip of its
  // own.
  for (Soldier::DoorIdleState st : {Soldier::DoorIdleState::Full, Soldier::DoorIdleState::Half,
                                    Soldier::DoorIdleState::ToBroken}) {
    door->doorIdleState = st;
    door->PlayHurtAniAndDub(9, [&ends] { ++ends; });
  }
  // The end callback runs even when no clip is bound, so a caller waiting for it does not hang.
  EXPECT_EQ(ends, 3);
  // The log names the clip that was looked up, which makes the choice visible without any
  // animation: each of 3, 4 and 5 once, and 9 never.
  for (int clip : {3, 4, 5}) EXPECT_EQ(log().Count("no animation of id " + std::to_string(clip) + ",door_city"), 1u) << clip;
  EXPECT_EQ(log().Count("no animation of id 9,"), 0u);
}

}  // namespace
