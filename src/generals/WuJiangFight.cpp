/*
 * Supplies the destiny helper with a name, a base fight and a summed rate for either kind of
 * general record. The RateOf and BaseOf overloads absorb the difference in where the records keep
 * those inputs, so the int and 64-bit forms stay parallel.
 */
#include "generals/WuJiangFight.h"

#include "generals/NimblyDestinyHelper.h"
#include "records/Generals.h"

namespace generals {

namespace {

float RateOf(const WuJiangBase& g) { return g.FactionSkillFightRate + g.countryFightRate; }

float RateOf(const NimblyWuJiang& g) {
  // A missing talent skill or total contributes 0, leaving the country rate in force.
  const float talent =
      g.factionSkill && g.factionSkill->factionSkillTotalAdd ? g.factionSkill->factionSkillTotalAdd->fightRate : 0.0f;
  return talent + g.countryFightRate;
}

int32_t BaseOf(const NimblyWuJiang& g) { return g.detail ? g.detail->fight : 0; }

}  // namespace

int32_t Fight(const WuJiangBase& wuJiang) {
  return NimblyDestinyHelper::NimblygetFight(wuJiang.name, wuJiang.fight, RateOf(wuJiang));
}

int64_t GetFight(const WuJiangBase& wuJiang) {
  return NimblyDestinyHelper::NimblygetLongFight(wuJiang.name, wuJiang.fight, RateOf(wuJiang));
}

int32_t Fight(const NimblyWuJiang& wuJiang) {
  return NimblyDestinyHelper::NimblygetFight(wuJiang.name, BaseOf(wuJiang), RateOf(wuJiang));
}

int64_t GetFight(const NimblyWuJiang& wuJiang) {
  return NimblyDestinyHelper::NimblygetLongFight(wuJiang.name, BaseOf(wuJiang), RateOf(wuJiang));
}

}  // namespace generals
