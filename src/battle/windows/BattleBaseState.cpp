/*
 * Holds the battle-wide values in one lazily built static, reset by assignment.
 */
#include "battle/windows/BattleBaseState.h"

BattleBaseState& BattleBaseState::Current() {
  static BattleBaseState state;
  return state;
}

void BattleBaseState::Reset() { Current() = BattleBaseState(); }
