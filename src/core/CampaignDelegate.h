#pragma once
// The campaign's precondition checks for the windows below the campaign in the build order (the
// generals' formation windows): the formation check and the title of a global stage number.
// Start-up points both slots at NimblyCheckStatusHelper. Each starts empty, and an empty slot
// logs once and answers its type's default: false (the formation refused, without a message) and
// an empty title.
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

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
