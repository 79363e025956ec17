#pragma once
// Fills the core's slots to the resource layer (ResDelegate) from the live resource manager, the
// table store and the asset cache. Start-up calls it once those exist; each slot finds the live
// object when it is called, so the filling may come before they are made.
class ResDelegateBinding {
 public:
  static void Fill();
};
