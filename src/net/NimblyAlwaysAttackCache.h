#pragma once
// The AlwaysAttack (endless attack) cache: the run's progress, the chapters of the mode and the
// carried state of each own general in the run (blood loss, death), by general name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/Challenge.h"

class NimblyAlwaysAttackCache {
 public:
  NimblyAlwaysAttackCache();

  std::shared_ptr<NimblyAlwaysAttackInfo> alwaysAttackInfo;  // made with two empty lists
  std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>> daGuans;
  std::unordered_map<std::string, std::shared_ptr<NimblyAlwaysAttackWuJiang>> bloodWuJiangs;  // by general name

  // Scalars copied, the general-name and wise-skill lists adopted; answers the cached info.
  std::shared_ptr<NimblyAlwaysAttackInfo> NimblyUpdateAlwaysAttackInfo(const std::shared_ptr<NimblyAlwaysAttackInfo>& info);
  void NimblyAddDaGuans(const std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>>& list);
  std::shared_ptr<NimblyAlwaysAttackWuJiang> NimblyUpdateAlwaysAttackWuJiang(const std::shared_ptr<NimblyAlwaysAttackWuJiang>& state);
  void NimblyUpdateAlwaysAttackWuJiangs(const std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>>& states);
  // The carried states and the run's general names.
  void NimblyClearWuJiangs();
  // The holder's reset: chapters and carried states; the run info stays.
  void NimblyClear();
  // At logout, after NimblyClear: the run info starts over too.
  void ClearAtLogout();
};
