#pragma once
// The HuBao escort cache: the escort state with its slots keyed by pos, and the escort kinds.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyHuBaoCache {
 public:
  NimblyHuBaoCache();

  std::shared_ptr<NimblyHuBaoResp> resp;  // made with an empty slot list and formation
  std::vector<std::shared_ptr<NimblyHuSongItem>> huSongItems;  // escort kinds

  // The state merge with its state, then its escort kinds become huSongItems.
  void NimblyUpdateInitHuBaoResp(const std::shared_ptr<NimblyInitHuBaoResp>& init);
  // Power and prices copied, formation copied; the slot list adopted when the cached one is empty,
  // copied slot by slot when the numbers match, and otherwise refilled with copies of the given slots.
  void NimblyUpdateHuBaoResp(const std::shared_ptr<NimblyHuBaoResp>& value);
  // Copies into the slot of the same pos, or appends.
  void NimblyUpdateHuBaoItem(const std::shared_ptr<NimblyHuBaoItem>& item);
  void NimblyClear();  // the escort kinds
  void ClearAtLogout();  // also the player's escort state
};
