/*
 * Defines the slot and its registry, which the slot's initializer builds on first use.
 */
#include "core/LegionDelegate.h"

DelegateRegistry& LegionDelegate::Registry() {
  static DelegateRegistry registry("LegionDelegate");
  return registry;
}

decltype(LegionDelegate::resetLegion) LegionDelegate::resetLegion{LegionDelegate::Registry(), "LegionDelegate.resetLegion"};
