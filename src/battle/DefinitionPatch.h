#pragma once
// The fight defaults a battle applies to every unit definition before it uses it: a field that
// arrives as exactly 0 takes its default, and a value that is not 0 stays, so patching twice
// changes nothing more.
#include "records/BattleUnit.h"

class DefinitionPatch {
 public:
  // Every factor field of 0 takes its FightData::INI_ value (qiDamFactor the ranged or the melee
  // one by isLongRange), and a totalLife of 0 takes life.
  static void PatchFightData(FightData& fd, bool isLongRange);
  // The fight data (ranged when rangeSpeed1 is above 0), and a mass of 0 becomes kDefaultMass.
  static void PatchData(WarriorData& wd);

  static constexpr float kDefaultMass = 70;
};
