#pragma once
// The horse panel's class-wide state, kept below the panel's own folder so that the general detail
// window can mark it: NeedUpdateHorse is set when the player's horses changed elsewhere (the
// formation window may move horses between generals), and the panel's next load fetches the horse
// list again and clears it. The logout reset and tests clear it.
struct HorsePanelState {
  bool NeedUpdateHorse = false;

  static HorsePanelState& Current();
  static void Reset();
};
