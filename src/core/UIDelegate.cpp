/*
 * Creates the widget-toolkit slots during static initialisation and enters each in one registry
 * under its dotted name, which lets Reset empty them together.
 */
#include "core/UIDelegate.h"

DelegateRegistry& UIDelegate::Registry() {
  // Constructed on first use, ahead of the slots below.
  static DelegateRegistry registry("UIDelegate");
  return registry;
}

#define NIMBLY_SLOT(name) decltype(UIDelegate::name) UIDelegate::name{UIDelegate::Registry(), "UIDelegate." #name}
NIMBLY_SLOT(MarkChanged);
NIMBLY_SLOT(CreatePanel);
NIMBLY_SLOT(MarkPanelChanged);
NIMBLY_SLOT(Invalidate);
NIMBLY_SLOT(FrameMarkChanged);
NIMBLY_SLOT(LateFrameMarkChanged);
NIMBLY_SLOT(ResetAnchor);
NIMBLY_SLOT(Reshow);
NIMBLY_SLOT(RebuildMesh);
NIMBLY_SLOT(CalcDepthOffset);
NIMBLY_SLOT(ResetPanelDepth);
#undef NIMBLY_SLOT
