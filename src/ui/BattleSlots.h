#pragma once

// Points the battle's slots (core/BattleDelegate.h) at the model wrapper and the window controller:
// start-up does so, and so do the battle suites that build units on the real model wrapper.
void BindBattleSlots();
