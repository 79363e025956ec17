/*
 * Builds the battle's slots on one shared registry, which is created on first use and so is ready
 * before the first slot is constructed with it.
 */
#include "core/BattleDelegate.h"

DelegateRegistry& BattleDelegate::Registry() {
  static DelegateRegistry registry("BattleDelegate");
  return registry;
}

// Takes both the slot's type and its label from the member name, so a changed signature needs
// editing in the header alone.
#define NIMBLY_SLOT(name) \
  decltype(BattleDelegate::name) BattleDelegate::name{BattleDelegate::Registry(), "BattleDelegate." #name}
NIMBLY_SLOT(createModel3D);
NIMBLY_SLOT(equipWeapon);
NIMBLY_SLOT(prepareResOfModel);
NIMBLY_SLOT(prepareResOfFxOfModel);
NIMBLY_SLOT(prepareResOfSkill);
NIMBLY_SLOT(prepareResOfEquip);
NIMBLY_SLOT(prepareSpecialRes);
NIMBLY_SLOT(isGaming);
NIMBLY_SLOT(setGaming);
#undef NIMBLY_SLOT
