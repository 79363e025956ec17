#pragma once
// The XianRen event cache: the event state and its ranking-reward bands.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyXianRenCache {
 public:
  NimblyXianRenCache();

  std::shared_ptr<XianRenResp> resp;  // made with an empty formation and level list
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;

  // Scalars and texts copied, formation copied, level list adopted.
  void NimblyUpdateXianRenResp(const std::shared_ptr<XianRenResp>& value);
  void NimblyAddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list);
  void NimblyClear();  // the reward bands
  void ClearAtLogout();  // also the player's event state
};
