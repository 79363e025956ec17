#pragma once
// What the legion windows need of the chat, which is built after them: the legion chat channel
// follows the player's legion. Start-up points the slot at the chat client's legion change
// (ChatManager::resetLegion). Empty, it logs once and does nothing.
#include <optional>
#include <string>

#include "core/DelegateSlot.h"

class LegionDelegate {
 public:
  // The player's legion changed: the chat leaves the old legion's channel and joins the new one's
  // (none for no legion).
  static DelegateSlot<void(const std::optional<std::string>& legionId)> resetLegion;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
