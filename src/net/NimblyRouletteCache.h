#pragma once
// The roulette (spin cells, count-reward boxes, points ranking) cache, with the ranking-reward bands that the rank-reward query stores whole. The
// holder's reset does not touch it; a later reply copies over it.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyRouletteCache {
 public:
  NimblyRouletteCache();

  std::shared_ptr<NimblyRouletteResp> resp;
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;  // ranking rewards

  // Scalars and texts copied, the cells and the rank record adopted; the box list is adopted when
  // the cached one is empty, copied box by box when the numbers match, and otherwise stays.
  void NimblyUpdateRouletteResp(const std::shared_ptr<NimblyRouletteResp>& value);
  // Copies into the cached box of the same needCount; nothing without one.
  void NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box);
  // At logout the player's state starts over; the ranking-reward bands are the event's and stay.
  void ClearAtLogout();
};
