#pragma once
// The campaign's precondition checks for the windows below the campaign in the build order (the
// generals' formation windows, the tavern, the horse panel): the formation check, the title of a
// global stage number, the tavern's talk purchase allowance and the horse talent lock allowance.
// Start-up points the slots at NimblyCheckStatusHelper. Each starts empty, and an empty slot logs
// once and answers its type's default: false (the formation, the purchase or the lock refused,
// without a message) and an empty title.
#include <cstdint>
#include <string>
#include <vector>

#include "core/DelegateSlot.h"

class CampaignDelegate {
 public:
  // True when at least one of the names is not empty; otherwise shows the refusal
  // ("chooseformationwujiang") itself and answers false.
  static DelegateSlot<bool(const std::vector<std::string>& wuJiangs)> checkFormationWuJiang;
  // The display title of a global stage number counted from 1 ("<chapter>-<stage>  <title>").
  static DelegateSlot<std::string(int32_t levelId)> levelTitle;
  // True while the talk purchases made today stay below the current VIP row's allowance;
  // otherwise shows the VIP dialog ("buytavernvipcountnotenough") itself and answers false.
  static DelegateSlot<bool(int32_t buyCount)> checkTavernBuyCount;
  // True when one more horse talent lock is allowed beside lockCount locks by the lock table and the
  // VIP level; otherwise shows the VIP prompt or the lock limit float itself and answers false.
  static DelegateSlot<bool(int32_t lockCount)> checkRefreshLockCount;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
