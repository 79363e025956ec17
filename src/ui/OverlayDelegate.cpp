/*
 * Defines the overlay slots, each built with the shared registry and its own name as text.
 */
#include "ui/OverlayDelegate.h"

DelegateRegistry& OverlayDelegate::Registry() {
  // Built on first use, so it exists before the first static slot is constructed with it.
  static DelegateRegistry registry("OverlayDelegate");
  return registry;
}

#define NIMBLY_SLOT(name) \
  decltype(OverlayDelegate::name) OverlayDelegate::name { OverlayDelegate::Registry(), "OverlayDelegate." #name }
NIMBLY_SLOT(HideSubmit);
NIMBLY_SLOT(is3rdSubmit);
NIMBLY_SLOT(IsPlatformSubmit);
NIMBLY_SLOT(HideActivity);
NIMBLY_SLOT(HideChannel);
NIMBLY_SLOT(submit);
NIMBLY_SLOT(CheckAddSilver);
NIMBLY_SLOT(BindMsgVIPInfo);
#undef NIMBLY_SLOT
