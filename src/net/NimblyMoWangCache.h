#pragma once
// The MoWang world-boss cache: the boss state and its ranking-reward bands.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyMoWangCache {
 public:
  NimblyMoWangCache();

  std::shared_ptr<NimblyMoWangResp> resp;  // made with an empty formation
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;

  void NimblyUpdateMoWangResp(const std::shared_ptr<NimblyMoWangResp>& value);
  void AddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list);
  void NimblyClear();  // the reward bands
  void ClearAtLogout();  // also the player's boss state (rank, attempts, formation)
};
