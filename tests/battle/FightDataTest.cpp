// A unit's fight attributes as the damage chain reads them: the derived fractions of a patched raw
// record, the clamped reads, the modifiers and their undos, the summons' arithmetic and the
// defaults of the definition patch.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "battle/DefinitionPatch.h"
#include "platform/proto/Record.h"
#include "records/BattleUnit.h"

namespace {

// A raw record with the battle's defaults, changed by `set`.
FightData Patched(const std::function<void(FightData&)>& set) {
  // The change runs before the patch because the patch fills only fields that are still 0: a
  // maxDefPercent of 0.5 set here survives it, and an untouched one becomes 2.
  FightData fd;
  set(fd);
  DefinitionPatch::PatchFightData(fd, false);
  return fd;
}

TEST(FightDataCompute, DerivedFractionsAndClampedReadsOfTheDefaults) {
  struct Case {
    const char* what;
    std::function<void(FightData&)> set;
    // Fields with a leading underscore give the stored fraction, the methods of the same name the
    // clamped one, so a row can tell the two apart.
    std::function<float(const FightData&)> read;
    float expected;
  };
  // With the default factors, a defence d stores 1000 / (1000 + d): 3000 gives 0.25. A hit rate h
  // stores 1 + (h - 100) / 400: 500 gives 2 and 0 gives 0.75, which the read lifts to
  // minHitPercent, 0.8. A dodge rate of 400 gives 400 / (400 + 400) = 0.5. The crit rows multiply
  // by the reciprocal 1 / 1500, which is the form CRIT_FACTOR has.
  const Case cases[] = {
      {"defence 1000 halves damage", [](FightData& f) { f.normalDefense = 1000; }, [](const FightData& c) { return c._phyDefPercent; }, 0.5f},
      {"defence 0 gives 1", [](FightData& f) { f.normalDefense = 0; }, [](const FightData& c) { return c.phyDefPercent(); }, 1.0f},
      {"negative defence is stored 0", [](FightData& f) { f.normalDefense = -5; }, [](const FightData& c) { return c._phyDefPercent; }, 0.0f},
      {"and read as minDefPercent", [](FightData& f) { f.normalDefense = -5; }, [](const FightData& c) { return c.phyDefPercent(); }, 0.15f},
      {"a magic defence of its own", [](FightData& f) { f.magicDefense = 3000; f.normalDefense = 1000; }, [](const FightData& c) { return c._magDefPercent; }, 0.25f},
      {"negative magic defence read", [](FightData& f) { f.magicDefense = -1; }, [](const FightData& c) { return c.magDefPercent(); }, 0.15f},
      {"a multiplier above maxDefPercent", [](FightData& f) { f.maxDefPercent = 0.5f; }, [](const FightData& c) { return c.phyDefPercent(); }, 0.5f},
      {"hit 100 is neutral", [](FightData& f) { f.hitRate = 100; }, [](const FightData& c) { return c._hitPercent; }, 1.0f},
      {"hit 500", [](FightData& f) { f.hitRate = 500; }, [](const FightData& c) { return c._hitPercent; }, 2.0f},
      {"hit 20 stored", [](FightData& f) { f.hitRate = 20; }, [](const FightData& c) { return c._hitPercent; }, 0.8f},
      {"hit 20 read", [](FightData& f) { f.hitRate = 20; }, [](const FightData& c) { return c.hitPercent(); }, 0.8f},
      {"hit 0 stored", [](FightData& f) { f.hitRate = 0; }, [](const FightData& c) { return c._hitPercent; }, 0.75f},
      {"hit 0 read at the floor", [](FightData& f) { f.hitRate = 0; }, [](const FightData& c) { return c.hitPercent(); }, 0.8f},
      {"dodge 400 halves hits", [](FightData& f) { f.dodgeRate = 400; }, [](const FightData& c) { return c.dodgePercent(); }, 0.5f},
      {"dodge 0", [](FightData& f) { f.dodgeRate = 0; }, [](const FightData& c) { return c.dodgePercent(); }, 1.0f},
      {"crit 1500 before anti-crit", [](FightData& f) { f.critRate = 1500; }, [](const FightData& c) { return c._critPercent; }, 1500 * (1.0f / 1500)},
      {"anti-crit per point", [](FightData& f) { f.antiCritRate = 300; }, [](const FightData& c) { return c._antiCritPercent; }, 300 * (1.0f / 1500)},
      {"magic attacker", [](FightData& f) { f.normalDamage = 0; f.magicDamage = 300; }, [](const FightData& c) { return c.atk(); }, 300.0f},
      {"physical attacker ignores magic", [](FightData& f) { f.normalDamage = 1; f.magicDamage = 300; }, [](const FightData& c) { return c.atk(); }, 1.0f},
      {"country thousandths", [](FightData& f) { f.antiShu = 150; }, [](const FightData& c) { return c.antiShuPercent(); }, 150 * 0.001f},
      {"negative country thousandths", [](FightData& f) { f.desQun = -20; }, [](const FightData& c) { return c.desQunPercent(); }, -20 * 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FightData raw = Patched(c.set);
    // The computed record is a temporary that lives until the end of this statement; the reader
    // returns a plain float, so nothing refers to it afterwards.
    EXPECT_FLOAT_EQ(c.read(*FightData::Compute(raw)), c.expected);
  }
  // A unit with magic damage alone is no physical attacker, while a single point of normal damage
  // makes it one. The same choice decides which damage atk() returns.
  EXPECT_FALSE(FightData::Compute(Patched([](FightData& f) { f.magicDamage = 300; }))->IsPhyAtk());
  EXPECT_TRUE(FightData::Compute(Patched([](FightData& f) { f.normalDamage = 1; }))->IsPhyAtk());
}

// The chance is the attacker's crit fraction less the defender's anti-crit fraction, held between
// 0 and maxCritPercent. The attacker's fraction is 1 here, so each defender leads to a different
// outcome.
TEST(FightDataCompute, CritChanceIsCappedAndNeverNegative) {
  const auto attacker = FightData::Compute(Patched([](FightData& f) { f.critRate = 1500; }));
  const auto noAnti = FightData::Compute(Patched([](FightData&) {}));
  const auto highAnti = FightData::Compute(Patched([](FightData& f) { f.antiCritRate = 3000; }));
  const auto someAnti = FightData::Compute(Patched([](FightData& f) { f.antiCritRate = 900; }));
  // 1 - 0 lies above the cap and ends at 0.85.
  EXPECT_FLOAT_EQ(FightData::GetCritPercentOf(*attacker, *noAnti), 0.85f);
  // 1 - 0.6 = 0.4 lies inside the range and comes back unclamped.
  EXPECT_FLOAT_EQ(FightData::GetCritPercentOf(*attacker, *someAnti), 1500 * (1.0f / 1500) - 900 * (1.0f / 1500));
  // 1 - 2 = -1 would be a negative chance and ends at 0.
  EXPECT_EQ(FightData::GetCritPercentOf(*attacker, *highAnti), 0.0f);
}

TEST(FightDataCompute, WorksOnACopyAndScalesTheCountryClampsOfThatCopy) {
  FightData raw = Patched([](FightData& f) { f.antiWei = 100; });
  // The dump is taken before Compute, so that a write to the caller's record would show as a
  // difference in the text.
  const std::string before = plat::proto::Dump(raw);
  const auto computed = FightData::Compute(raw);
  EXPECT_EQ(plat::proto::Dump(raw), before);
  EXPECT_EQ(raw.minCountryFactor, 50.0f);
  // The derived field is looked at by itself: the copy holds 100 * 0.001 = 0.1 there, the raw
  // record still 0.
  EXPECT_EQ(raw._antiWei, 0.0f);
  // The clamps are stored in thousandths like the country values, so Compute brings them to
  // fractions: 50 * 0.001 = 0.05 and 10000 * 0.001 = 10.
  EXPECT_FLOAT_EQ(computed->minCountryFactor, 0.05f);
  EXPECT_FLOAT_EQ(computed->maxCountryFactor, 10.0f);
  // Computing a computed record scales them again: the reason Compute runs on raw records.
  const auto twice = FightData::Compute(*computed);
  EXPECT_FLOAT_EQ(twice->minCountryFactor, 0.00005f);
  EXPECT_FLOAT_EQ(twice->maxCountryFactor, 0.01f);
  // Modifiers change the derived part only: the next Compute from the raw record starts clean.
  computed->IncAtk(0.5f);
  computed->IncAntiCountry(WarriorData::COUNTRY_WEI, 0.2f);
  // The two modifiers above changed only derived fields, which the comparison leaves out; both
  // records went through Compute once, so their scaled clamps agree too.
  EXPECT_EQ(plat::proto::Diff(*computed, *FightData::Compute(raw)), "");  // stored parts alike
  // A fresh result reads 100 * 0.001 = 0.1, without the 0.2 added to the earlier copy.
  EXPECT_FLOAT_EQ(FightData::Compute(raw)->antiWeiPercent(), 0.1f);
}

TEST(FightDataModifiers, EachIsUndoneExactlyInEitherOrder) {
  // A row holds the four modifiers and the field they act on as member pointers, so one loop body
  // can check every attribute alike.
  struct Pair {
    const char* what;
    void (FightData::*inc)(float);
    void (FightData::*unInc)(float);
    void (FightData::*dec)(float);
    void (FightData::*unDec)(float);
    float FightData::*field;
    float afterInc;  // of a field at 1 after Inc(0.25)
    float afterDec;  // after Dec(0.25)
  };
  // Defence and dodge are multipliers on what the unit suffers, so a stronger unit has a smaller
  // value: Inc(0.25) gives 1 / 1.25 = 0.8 and Dec(0.25) gives 1.25. For crit, hit and attack a
  // larger value is the stronger one, so Inc gives 1.25 and Dec 0.75.
  const Pair pairs[] = {
      {"magic defence", &FightData::IncMagDef, &FightData::UnIncMagDef, &FightData::DecMagDef, &FightData::UnDecMagDef, &FightData::_magDefPercent, 0.8f, 1.25f},
      {"physical defence", &FightData::IncPhyDef, &FightData::UnIncPhyDef, &FightData::DecPhyDef, &FightData::UnDecPhyDef, &FightData::_phyDefPercent, 0.8f, 1.25f},
      {"dodge", &FightData::IncDodge, &FightData::UnIncDodge, &FightData::DecDodge, &FightData::UnDecDodge, &FightData::_dodgePercent, 0.8f, 1.25f},
      {"crit", &FightData::IncCrit, &FightData::UnIncCrit, &FightData::DecCrit, &FightData::UnDecCrit, &FightData::_critPercent, 1.25f, 0.75f},
      {"hit", &FightData::IncHit, &FightData::UnIncHit, &FightData::DecHit, &FightData::UnDecHit, &FightData::_hitPercent, 1.25f, 0.75f},
      {"attack", &FightData::IncAtk, &FightData::UnIncAtk, &FightData::DecAtk, &FightData::UnDecAtk, &FightData::_atk, 1.25f, 0.75f},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.what);
    FightData fd;
    // The modifiers work on the derived field as it stands; neither the patch nor Compute has to
    // run first.
    fd.*p.field = 1;
    (fd.*p.inc)(0.25f);
    EXPECT_FLOAT_EQ(fd.*p.field, p.afterInc);
    (fd.*p.unInc)(0.25f);
    EXPECT_FLOAT_EQ(fd.*p.field, 1);
    (fd.*p.dec)(0.25f);
    EXPECT_FLOAT_EQ(fd.*p.field, p.afterDec);
    (fd.*p.unDec)(0.25f);
    EXPECT_FLOAT_EQ(fd.*p.field, 1);

    // Inc(0.2) then Dec(0.5), undone in the same and in the other order.
    for (bool sameOrder : {true, false}) {
      // The field is set anew for each order, so rounding left by the first round can't reach the
      // second. A start far from 1 also shows undos that would fit only at 1.
      fd.*p.field = 320;
      (fd.*p.inc)(0.2f);
      (fd.*p.dec)(0.5f);
      if (sameOrder) {
        (fd.*p.unInc)(0.2f);
        (fd.*p.unDec)(0.5f);
      } else {
        (fd.*p.unDec)(0.5f);
        (fd.*p.unInc)(0.2f);
      }
      // The comparison allows a few units in the last place, since dividing by 1.2 and multiplying
      // back need not restore every bit.
      EXPECT_FLOAT_EQ(fd.*p.field, 320) << (sameOrder ? "same order" : "other order");
    }
  }
}

// The first argument is a mask, so one call can reach several countries; the anti and des values
// are separate sets, and a change to one must not show in the other.
TEST(FightDataModifiers, CountryModifiersTouchTheCountriesOfTheirBitsOnly) {
  FightData fd;
  fd.IncAntiCountry(WarriorData::COUNTRY_WEI | WarriorData::COUNTRY_WU, 0.25f);
  fd.IncDesCountry(WarriorData::COUNTRY_QUN, 0.5f);
  // The large amount would be plain to see in the sums below if a stray bit, the sign bit
  // included, were taken for a country.
  fd.IncDesCountry(16 | INT32_MIN, 9.0f);  // bits of no country
  EXPECT_EQ(fd.antiWeiPercent(), 0.25f);
  EXPECT_EQ(fd.antiShuPercent(), 0.0f);
  EXPECT_EQ(fd.antiWuPercent(), 0.25f);
  EXPECT_EQ(fd.antiQunPercent(), 0.0f);
  // Exact comparison works here because 0.25 and 0.5 have exact binary forms and are added to 0.
  EXPECT_EQ(fd.desWeiPercent() + fd.desShuPercent() + fd.desWuPercent(), 0.0f);
  EXPECT_EQ(fd.desQunPercent(), 0.5f);
  fd.UnIncAntiCountry(WarriorData::COUNTRY_WEI | WarriorData::COUNTRY_WU, 0.25f);
  fd.UnIncDesCountry(WarriorData::COUNTRY_QUN, 0.5f);
  EXPECT_EQ(fd.antiWeiPercent() + fd.antiWuPercent() + fd.desQunPercent(), 0.0f);
}

TEST(FightDataSummons, MulFRoundsHalfToEvenAndKeepsLivesBeyond32Bits) {
  FightData fd;
  // Odd values give exact halves when multiplied by 0.5, which is where rounding to even differs
  // from rounding up or cutting off: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
  fd.normalDamage = 5;
  fd.magicDamage = 7;
  fd.normalDefense = -5;
  fd.hitRate = 3;
  fd.antiQun = 9;
  fd.antiCritRate = 11;
  fd.life = 10000000001;  // an owner's life: 5000000000.5 rounds to the even 5000000000
  fd.totalLife = 10000000003;
  fd.critMulti = 1.5f;
  fd.skillCritMulti = 3;
  fd.attackInterval = 1.25f;
  fd.star = 4;
  fd.breakLevel = 2;
  // Patching fills the factors first, so the zeros expected of them below show that MulF leaves
  // them out and not that the source had none.
  DefinitionPatch::PatchFightData(fd, true);
  const auto half = FightData::MulF(fd, 0.5f);
  EXPECT_EQ(half->normalDamage, 2);
  EXPECT_EQ(half->magicDamage, 4);
  EXPECT_EQ(half->normalDefense, -2);
  EXPECT_EQ(half->hitRate, 2);
  EXPECT_EQ(half->antiQun, 4);
  EXPECT_EQ(half->antiCritRate, 6);
  EXPECT_EQ(half->life, 5000000000);
  // 5000000001.5 lies between two integers and goes to the even one. A float could not hold such
  // lives to the unit, so the product needs a wider type.
  EXPECT_EQ(half->totalLife, 5000000002);
  EXPECT_EQ(half->critMulti, 0.75f);  // not rounded
  EXPECT_EQ(half->skillCritMulti, 1.5f);
  // Interval, star and break level are carried over unscaled, unlike the crit multipliers.
  EXPECT_EQ(half->attackInterval, 1.25f);
  EXPECT_EQ(half->star, 4);
  EXPECT_EQ(half->breakLevel, 2);
  EXPECT_EQ(half->DEF_FACTOR, 0.0f);  // factors are left to the patch
  EXPECT_EQ(half->qiDamFactor, 0.0f);
  EXPECT_EQ(half->maxCountryFactor, 0.0f);

  // A product beyond an integer's range ends at the range's end; NaN gives 0.
  const auto huge = FightData::MulF(fd, 1e30f);
  // Converting a floating value outside the integer's range is undefined in C++, so the limits
  // have to be applied before the conversion; a negative value goes to the lower end.
  EXPECT_EQ(huge->normalDamage, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(huge->normalDefense, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(huge->life, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(FightData::MulF(fd, std::numeric_limits<float>::quiet_NaN())->normalDamage, 0);
}

TEST(FightDataSummons, AddFSumsTheValuesAndKeepsTheFirstRecordsFactors) {
  FightData a = Patched([](FightData& f) {
    f.life = 100;
    f.normalDamage = 10;
    f.desWu = 5;
    f.critMulti = 1.5f;
    f.attackInterval = 2;
    f.star = 3;
  });
  // The second record starts as a copy, so its factors differ from the first one's only where they
  // are set below.
  FightData b = a;
  b.life = 5000000000;
  b.totalLife = 1;
  b.normalDamage = 7;
  b.desWu = 1;
  b.critMulti = 0.25f;
  b.attackInterval = 9;
  b.star = 1;
  b.DEF_FACTOR = 3;
  b.maxCountryFactor = 4;
  const auto sum = FightData::AddF(a, b);
  EXPECT_EQ(sum->life, 5000000100);
  // Written relative to the first record's total, because the patch may have filled that in.
  EXPECT_EQ(sum->totalLife, a.totalLife + 1);
  EXPECT_EQ(sum->normalDamage, 17);
  EXPECT_EQ(sum->desWu, 6);
  EXPECT_EQ(sum->critMulti, 1.75f);
  // Not a sum: interval and star come from the first record like the factors, so the order of the
  // arguments matters.
  EXPECT_EQ(sum->attackInterval, 2.0f);
  EXPECT_EQ(sum->star, 3);
  EXPECT_EQ(sum->DEF_FACTOR, FightData::INI_DEF_FACTOR);
  EXPECT_EQ(sum->maxCountryFactor, FightData::INI_MAX_COUNTRY_FACTOR);
}

TEST(FightDataSummons, OriLifeIsTheTotalWhenThereIsOne) {
  FightData fd;
  fd.life = 40;
  EXPECT_EQ(fd.OriLife(), 40);
  // A positive total wins even when it is below the current life.
  fd.totalLife = 1;
  EXPECT_EQ(fd.OriLife(), 1);
  // A negative total counts as none, just as 0 does, and the current life is returned.
  fd.totalLife = -3;
  EXPECT_EQ(fd.OriLife(), 40);
}

TEST(FightDataPatch, AnAllZeroRecordGetsEveryDefaultAndAFilledOneStaysAsItIs) {
  struct Default {
    const char* field;
    float FightData::*member;
    float melee;
    float ranged;
  };
  // Only qiDamFactor depends on the kind of unit: 4/3 for melee and 2 for ranged.
  const Default defaults[] = {
      {"DEF_FACTOR", &FightData::DEF_FACTOR, 1000, 1000},
      {"DODGE_FACTOR", &FightData::DODGE_FACTOR, 400, 400},
      {"CRIT_FACTOR", &FightData::CRIT_FACTOR, 1.0f / 1500, 1.0f / 1500},
      {"minDefPercent", &FightData::minDefPercent, 0.15f, 0.15f},
      {"maxDefPercent", &FightData::maxDefPercent, 2, 2},
      {"maxCritPercent", &FightData::maxCritPercent, 0.85f, 0.85f},
      {"minHitPercent", &FightData::minHitPercent, 0.8f, 0.8f},
      {"minDodgePercent", &FightData::minDodgePercent, 0.25f, 0.25f},
      {"qiDamFactor", &FightData::qiDamFactor, 1.3333334f, 2},
      {"qiRoundFactor", &FightData::qiRoundFactor, 6, 6},
      {"qiKillFactor", &FightData::qiKillFactor, 1, 1},
      {"minCountryFactor", &FightData::minCountryFactor, 50, 50},
      {"maxCountryFactor", &FightData::maxCountryFactor, 10000, 10000},
  };
  // Only a range speed above 0 makes a unit ranged; 0 and negative speeds take the melee column.
  for (float rangeSpeed : {0.0f, -1.0f, 8.0f}) {
    SCOPED_TRACE(rangeSpeed);
    WarriorData wd;
    wd.rangeSpeed1 = rangeSpeed;
    wd.data.life = 900;
    DefinitionPatch::PatchData(wd);
    for (const Default& d : defaults) { EXPECT_EQ(wd.data.*d.member, rangeSpeed > 0 ? d.ranged : d.melee) << d.field; }
    // A total of 0 is filled from the life.
    EXPECT_EQ(wd.data.totalLife, 900);
    EXPECT_EQ(wd.mass, 70.0f);
    EXPECT_EQ(wd.data.critMulti, 0.0f);  // not a factor
    // A patched definition is filled: patching it again changes nothing.
    const WarriorData once = wd;
    DefinitionPatch::PatchData(wd);
    // This holds because each filled field is no longer 0 and the patch then passes over it.
    EXPECT_EQ(plat::proto::Diff(wd, once), "");
  }

  // Values that are not 0 stay, negative ones included; -0 counts as 0.
  WarriorData filled;
  filled.mass = -2;
  filled.data.life = 5;
  filled.data.totalLife = -1;
  for (const Default& d : defaults) filled.data.*d.member = 0.5f;
  // This must follow the loop, which would otherwise overwrite it with 0.5. Negative zero compares
  // equal to 0, so the patch replaces it with the default 1.
  filled.data.qiKillFactor = -0.0f;
  DefinitionPatch::PatchData(filled);
  EXPECT_EQ(filled.mass, -2.0f);
  // The negative total is kept although the life is 5, since the patch tests for 0 and not for a
  // usable value.
  EXPECT_EQ(filled.data.totalLife, -1);
  EXPECT_EQ(filled.data.DEF_FACTOR, 0.5f);
  EXPECT_EQ(filled.data.qiDamFactor, 0.5f);
  EXPECT_EQ(filled.data.qiKillFactor, 1.0f);
}

}  // namespace
