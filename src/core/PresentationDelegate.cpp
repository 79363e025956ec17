/*
 * Defines the static slots and the one registry they enter under their qualified names, which is
 * what lets Reset handle them together.
 */
#include "core/PresentationDelegate.h"

DelegateRegistry& PresentationDelegate::Registry() {
  // A local static is built at the first call, so it exists before the first slot's constructor
  // needs it.
  static DelegateRegistry registry("PresentationDelegate");
  return registry;
}

#define NIMBLY_SLOT(name) \
  decltype(PresentationDelegate::name) PresentationDelegate::name{PresentationDelegate::Registry(), "PresentationDelegate." #name}
NIMBLY_SLOT(depthOffset);
NIMBLY_SLOT(inAudit);
NIMBLY_SLOT(showMainBackground);
NIMBLY_SLOT(makeMainBackground);
NIMBLY_SLOT(currentWindow);
NIMBLY_SLOT(wiseSkillType);
NIMBLY_SLOT(wiseSkillIcon);
NIMBLY_SLOT(bookTechDropIcon);
NIMBLY_SLOT(swornGiftIcon);
NIMBLY_SLOT(swornGiftName);
NIMBLY_SLOT(magicWeaponLogo);
NIMBLY_SLOT(logUnlockedAchievementItem);
NIMBLY_SLOT(enableConquerMapMove);
#undef NIMBLY_SLOT
