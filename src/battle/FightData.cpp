// What a battle does with a unit's fight attributes: the derived fractions, the clamped reads,
// the buff modifiers and the summons' arithmetic.
//
// Integer fields follow the wrapping arithmetic of the original 32- and 64-bit integers; a product
// that leaves an integer's range is held at the range's end (a NaN product gives 0).
#include <cmath>
#include <cstdint>
#include <limits>

#include "records/BattleUnit.h"

namespace {

// Rounds to the nearest integer, a half to the even neighbour, whatever the floating-point
// environment's rounding mode.
double RoundHalfEven(double x) {
  const double down = std::floor(x);
  const double rest = x - down;
  if (rest > 0.5) return down + 1;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

template <class I>
I ToInteger(double x) {
  if (std::isnan(x)) return 0;
  // The bounds as doubles: the lowest is exact, 2^(bits-1) is one above the highest.
  constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
  constexpr double aboveHighest = -lowest;
  if (x < lowest) return std::numeric_limits<I>::min();
  if (x >= aboveHighest) return std::numeric_limits<I>::max();
  return static_cast<I>(x);
}

// A 32-bit field times f: the product in single precision (as the rest of the battle's arithmetic),
// rounded half to even.
int32_t Mul32(int32_t v, float f) { return ToInteger<int32_t>(RoundHalfEven(static_cast<float>(v) * f)); }

// A life value times f, in double precision so that lives beyond 32 bits keep their digits.
int64_t Mul64(int64_t v, float f) {
  return ToInteger<int64_t>(RoundHalfEven(static_cast<double>(v) * static_cast<double>(f)));
}

int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int64_t Add64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

float Clamped(float v, float lo, float hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

// The country fields of a country-bit set, in bit order (1 Wei, 2 Shu, 4 Wu, 8 Qun).
template <class F>
void ForCountries(int32_t countries, F&& each) {
  for (int i = 0; i < 4; ++i)
    if (countries & (1 << i)) each(i);
}

}  // namespace

std::shared_ptr<FightData> FightData::Compute(const FightData& data) {
  auto c = std::make_shared<FightData>(data);
  // Defence multipliers (a negative defence gives 0, which the clamped read raises)
  c->_phyDefPercent = data.normalDefense >= 0
                          ? data.DEF_FACTOR / (data.DEF_FACTOR + static_cast<float>(data.normalDefense))
                          : 0.0f;
  c->_magDefPercent = data.magicDefense >= 0
                          ? data.DEF_FACTOR / (data.DEF_FACTOR + static_cast<float>(data.magicDefense))
                          : 0.0f;
  // The factor by which a victim scales an attacker's hit factor
  c->_dodgePercent = data.DODGE_FACTOR / (data.DODGE_FACTOR + static_cast<float>(data.dodgeRate));
  // The hit factor: 1 at a hit rating of 100, one more per DODGE_FACTOR points above it
  const int32_t hitAbove = Add32(data.hitRate, -100);
  c->_hitPercent = static_cast<float>(hitAbove) / data.DODGE_FACTOR + 1;
  c->_critPercent = data.CRIT_FACTOR * static_cast<float>(data.critRate);
  c->_antiCritPercent = data.CRIT_FACTOR * static_cast<float>(data.antiCritRate);
  c->_antiWei = static_cast<float>(data.antiWei) * COUNTRY_MUL;
  c->_antiShu = static_cast<float>(data.antiShu) * COUNTRY_MUL;
  c->_antiWu = static_cast<float>(data.antiWu) * COUNTRY_MUL;
  c->_antiQun = static_cast<float>(data.antiQun) * COUNTRY_MUL;
  c->_desWei = static_cast<float>(data.desWei) * COUNTRY_MUL;
  c->_desShu = static_cast<float>(data.desShu) * COUNTRY_MUL;
  c->_desWu = static_cast<float>(data.desWu) * COUNTRY_MUL;
  c->_desQun = static_cast<float>(data.desQun) * COUNTRY_MUL;
  // The copy holds the country clamps as fractions
  c->minCountryFactor *= COUNTRY_MUL;
  c->maxCountryFactor *= COUNTRY_MUL;
  // A unit attacks either physically or magically
  c->_atk = static_cast<float>(data.normalDamage >= 1 ? data.normalDamage : data.magicDamage);
  c->isPhyAtk = data.normalDamage > 0;
  return c;
}

std::shared_ptr<FightData> FightData::MulF(const FightData& data, float f) {
  auto m = std::make_shared<FightData>();
  m->life = Mul64(data.life, f);
  m->totalLife = Mul64(data.totalLife, f);
  m->normalDamage = Mul32(data.normalDamage, f);
  m->magicDamage = Mul32(data.magicDamage, f);
  m->normalDefense = Mul32(data.normalDefense, f);
  m->magicDefense = Mul32(data.magicDefense, f);
  m->hitRate = Mul32(data.hitRate, f);
  m->critRate = Mul32(data.critRate, f);
  m->dodgeRate = Mul32(data.dodgeRate, f);
  m->antiWei = Mul32(data.antiWei, f);
  m->antiShu = Mul32(data.antiShu, f);
  m->antiWu = Mul32(data.antiWu, f);
  m->antiQun = Mul32(data.antiQun, f);
  m->desWei = Mul32(data.desWei, f);
  m->desShu = Mul32(data.desShu, f);
  m->desWu = Mul32(data.desWu, f);
  m->desQun = Mul32(data.desQun, f);
  m->antiCritRate = Mul32(data.antiCritRate, f);
  m->critMulti = data.critMulti * f;
  m->skillCritMulti = data.skillCritMulti * f;
  m->attackInterval = data.attackInterval;
  m->breakLevel = data.breakLevel;
  m->star = data.star;
  return m;  // every factor field stays 0
}

std::shared_ptr<FightData> FightData::AddF(const FightData& a, const FightData& b) {
  // a's copy keeps a's timings, levels and factors; the rest are sums.
  auto s = Create(a);
  s->life = Add64(a.life, b.life);
  s->totalLife = Add64(a.totalLife, b.totalLife);
  s->normalDamage = Add32(a.normalDamage, b.normalDamage);
  s->magicDamage = Add32(a.magicDamage, b.magicDamage);
  s->normalDefense = Add32(a.normalDefense, b.normalDefense);
  s->magicDefense = Add32(a.magicDefense, b.magicDefense);
  s->hitRate = Add32(a.hitRate, b.hitRate);
  s->critRate = Add32(a.critRate, b.critRate);
  s->dodgeRate = Add32(a.dodgeRate, b.dodgeRate);
  s->antiWei = Add32(a.antiWei, b.antiWei);
  s->antiShu = Add32(a.antiShu, b.antiShu);
  s->antiWu = Add32(a.antiWu, b.antiWu);
  s->antiQun = Add32(a.antiQun, b.antiQun);
  s->desWei = Add32(a.desWei, b.desWei);
  s->desShu = Add32(a.desShu, b.desShu);
  s->desWu = Add32(a.desWu, b.desWu);
  s->desQun = Add32(a.desQun, b.desQun);
  s->antiCritRate = Add32(a.antiCritRate, b.antiCritRate);
  s->critMulti = a.critMulti + b.critMulti;
  s->skillCritMulti = a.skillCritMulti + b.skillCritMulti;
  return s;
}

float FightData::phyDefPercent() const { return Clamped(_phyDefPercent, minDefPercent, maxDefPercent); }
float FightData::magDefPercent() const { return Clamped(_magDefPercent, minDefPercent, maxDefPercent); }

float FightData::hitPercent() const { return _hitPercent < minHitPercent ? minHitPercent : _hitPercent; }

int64_t FightData::OriLife() const { return totalLife >= 1 ? totalLife : life; }

float FightData::GetCritPercentOf(const FightData& attacker, const FightData& victim) {
  return Clamped(attacker._critPercent - victim._antiCritPercent, 0.0f, attacker.maxCritPercent);
}

// Defence and dodge are damage and hit multipliers: an increase divides them.
void FightData::IncMagDef(float percent) { _magDefPercent /= 1 + percent; }
void FightData::UnIncMagDef(float percent) { _magDefPercent *= 1 + percent; }
void FightData::DecMagDef(float percent) { _magDefPercent *= 1 + percent; }
void FightData::UnDecMagDef(float percent) { _magDefPercent /= 1 + percent; }
void FightData::IncPhyDef(float percent) { _phyDefPercent /= 1 + percent; }
void FightData::UnIncPhyDef(float percent) { _phyDefPercent *= 1 + percent; }
void FightData::DecPhyDef(float percent) { _phyDefPercent *= 1 + percent; }
void FightData::UnDecPhyDef(float percent) { _phyDefPercent /= 1 + percent; }
void FightData::IncDodge(float percent) { _dodgePercent /= 1 + percent; }
void FightData::UnIncDodge(float percent) { _dodgePercent *= 1 + percent; }
void FightData::DecDodge(float percent) { _dodgePercent *= 1 + percent; }
void FightData::UnDecDodge(float percent) { _dodgePercent /= 1 + percent; }

void FightData::IncCrit(float percent) { _critPercent *= 1 + percent; }
void FightData::UnIncCrit(float percent) { _critPercent /= 1 + percent; }
void FightData::DecCrit(float percent) { _critPercent *= 1 - percent; }
void FightData::UnDecCrit(float percent) { _critPercent /= 1 - percent; }
void FightData::IncHit(float percent) { _hitPercent *= 1 + percent; }
void FightData::UnIncHit(float percent) { _hitPercent /= 1 + percent; }
void FightData::DecHit(float percent) { _hitPercent *= 1 - percent; }
void FightData::UnDecHit(float percent) { _hitPercent /= 1 - percent; }
void FightData::IncAtk(float percent) { _atk *= 1 + percent; }
void FightData::UnIncAtk(float percent) { _atk /= 1 + percent; }
void FightData::DecAtk(float percent) { _atk *= 1 - percent; }
void FightData::UnDecAtk(float percent) { _atk /= 1 - percent; }

void FightData::IncAntiCountry(int32_t countries, float percent) {
  float* anti[] = {&_antiWei, &_antiShu, &_antiWu, &_antiQun};
  ForCountries(countries, [&](int i) { *anti[i] += percent; });
}
void FightData::UnIncAntiCountry(int32_t countries, float percent) {
  float* anti[] = {&_antiWei, &_antiShu, &_antiWu, &_antiQun};
  ForCountries(countries, [&](int i) { *anti[i] -= percent; });
}
void FightData::IncDesCountry(int32_t countries, float percent) {
  float* des[] = {&_desWei, &_desShu, &_desWu, &_desQun};
  ForCountries(countries, [&](int i) { *des[i] += percent; });
}
void FightData::UnIncDesCountry(int32_t countries, float percent) {
  float* des[] = {&_desWei, &_desShu, &_desWu, &_desQun};
  ForCountries(countries, [&](int i) { *des[i] -= percent; });
}
