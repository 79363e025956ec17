#pragma once
// The limited-time general draw (featured general, count-reward boxes, points ranking) cache, with the ranking-reward bands that the rank-reward query stores whole. The
// holder's reset does not touch it; a later reply copies over it.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyLimitWuJiangCache {
 public:
  NimblyLimitWuJiangCache();

  std::shared_ptr<NimblyLimitWuJiangResp> resp;
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;  // ranking rewards

  // Scalars and texts copied, the rank record adopted; the box list is adopted when the cached one
  // is empty, copied box by box when the numbers match, and otherwise stays.
  void NimblyUpdateLimitWuJiangResp(const std::shared_ptr<NimblyLimitWuJiangResp>& value);
  // Copies into the cached box of the same needCount; nothing without one.
  void NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box);
  // At logout the player's state starts over; the ranking-reward bands are the event's and stay.
  void ClearAtLogout();
};
