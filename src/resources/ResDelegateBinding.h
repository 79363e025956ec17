#pragma once
// Fills the core's slots to the resource layer (ResDelegate) from the live resource manager, the
// table store and the asset cache. Start-up calls it once those exist; each slot finds the live
// object when it is called, so the filling may come before they are made.
//
// BindTableLoader points SysDelegate::loadResRoot (the table store's root record) at the live
// resource manager's typed files: the scene initialisation's first step, and the battle runner's
// start-up.
class ResDelegateBinding {
 public:
  static void Fill();
  static void BindTableLoader();
};
