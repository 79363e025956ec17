#pragma once
// The class-wide values of the battle window base, which the battle launcher sets before every
// battle: the confirmation text of a skip, and whether the battle is one that a script defined.
// One state object for the run; the logout reset and the tests clear it.
#include <string>

struct BattleBaseState {
  std::string skipTips;
  bool IsLuaBattle = false;

  static BattleBaseState& Current();
  static void Reset();
};
