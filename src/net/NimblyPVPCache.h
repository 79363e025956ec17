#pragma once
// The ladder-arena cache: the arena state with the player's ladder formation, and the
// ranking-reward bands.
#include <memory>
#include <vector>

#include "records/Generals.h"
#include "records/TimedModes.h"

class NimblyPVPCache {
 public:
  NimblyPVPCache();

  std::shared_ptr<NimblyPVPInfo> pvpInfo;  // made with an empty formation
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;

  // Every scalar copied, formation copied; answers the cached state.
  std::shared_ptr<NimblyPVPInfo> NimblyUpdatePvpInfo(const std::shared_ptr<NimblyPVPInfo>& value);
  // Copied into the ladder formation, or adopted when the state has none.
  void NimblyUpdateFormation(const std::shared_ptr<NimblyFormation>& formation);
  void NimblyAddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list);
  void Clear();  // the reward bands
  void ClearAtLogout();  // also the player's arena state and ladder formation
};
