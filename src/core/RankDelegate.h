#pragma once
// What the play modes need of the rank popups, which are built after them: a caller sets the rank
// reward popup's title before it opens the popup. Start-up points the slot at the popup's shared
// title (RankRewardTitle). Empty, it logs once and does nothing (the popup shows its default).
#include <string>

#include "core/DelegateSlot.h"

class RankDelegate {
 public:
  // The title text the next rank reward popup shows.
  static DelegateSlot<void(const std::string& title)> setRankRewardTitle;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
