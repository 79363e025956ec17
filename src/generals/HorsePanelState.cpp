/*
 * Keeps one process-wide state, built on first use and reset in place.
 */
#include "generals/HorsePanelState.h"

HorsePanelState& HorsePanelState::Current() {
  static HorsePanelState state;
  return state;
}

void HorsePanelState::Reset() { Current() = HorsePanelState(); }
