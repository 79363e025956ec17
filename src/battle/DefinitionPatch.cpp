/*
 * Fills the zero fields of a unit definition in place. PatchData hands the fight data to
 * PatchFightData and then sets the mass. FightData::Compute divides by DODGE_FACTOR, so the patch
 * has to come before it.
 */
#include "battle/DefinitionPatch.h"

namespace {

// The comparison is exact: 0.001 or a negative factor stays, and a 0 set on purpose counts as a
// missing value.
void Default(float& field, float value) {
  if (field == 0) field = value;
}

}  // namespace

void DefinitionPatch::PatchFightData(FightData& fd, bool isLongRange) {
  if (fd.totalLife == 0) fd.totalLife = fd.life;
  Default(fd.DEF_FACTOR, FightData::INI_DEF_FACTOR);
  Default(fd.DODGE_FACTOR, FightData::INI_DODGE_FACTOR);
  Default(fd.CRIT_FACTOR, FightData::INI_CRIT_FACTOR);
  Default(fd.minDefPercent, FightData::INI_MIN_DEF_PERCENT);
  Default(fd.maxDefPercent, FightData::INI_MAX_DEF_PERCENT);
  Default(fd.maxCritPercent, FightData::INI_MAX_CRIT_PERCENT);
  Default(fd.minHitPercent, FightData::INI_MIN_HIT_PERCENT);
  Default(fd.minDodgePercent, FightData::INI_MIN_DODGE_PERCENT);
  // The only default that depends on the kind of unit.
  Default(fd.qiDamFactor, isLongRange ? FightData::INI_QI_DAM_FACTOR_RANGE : FightData::INI_QI_DAM_FACTOR_MELEE);
  Default(fd.qiRoundFactor, FightData::INI_QI_ROUND_FACTOR);
  Default(fd.qiKillFactor, FightData::INI_QI_KILL_FACTOR);
  Default(fd.minCountryFactor, FightData::INI_MIN_COUNTRY_FACTOR);
  Default(fd.maxCountryFactor, FightData::INI_MAX_COUNTRY_FACTOR);
}

void DefinitionPatch::PatchData(WarriorData& wd) {
  PatchFightData(wd.data, wd.rangeSpeed1 > 0);
  if (wd.mass == 0) wd.mass = kDefaultMass;
}
