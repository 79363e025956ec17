/*
 * Defines the static slots, each constructed with the shared registry and its full name.
 */
#include "core/GlobalDelegate.h"

// Built on first call, so the registry exists before the first slot's initializer uses it.
DelegateRegistry& GlobalDelegate::Registry() {
  static DelegateRegistry registry("GlobalDelegate");
  return registry;
}

#define NIMBLY_SLOT(name) \
  decltype(GlobalDelegate::name) GlobalDelegate::name{GlobalDelegate::Registry(), "GlobalDelegate." #name}
NIMBLY_SLOT(debate);
NIMBLY_SLOT(returnHome);
NIMBLY_SLOT(showFightHUDText);
NIMBLY_SLOT(loadFirstBattle);
NIMBLY_SLOT(loadShowSkillLevel);
NIMBLY_SLOT(loadWarriorDataDict);
NIMBLY_SLOT(getPixelScale);
#undef NIMBLY_SLOT
