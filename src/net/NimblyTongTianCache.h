#pragma once
// The TongTian tower cache: the run's progress with the carried state of the player's generals,
// and the tower floors keyed by floorId.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/Challenge.h"

class NimblyTongTianCache {
 public:
  NimblyTongTianCache();

  std::shared_ptr<NimblyTongTianInfo> info;  // made with an empty formation and general list
  std::vector<std::shared_ptr<NimblyTongTianFloorItem>> floorItems;

  // Scalars copied, formation copied into the cached one, general list refilled with copies.
  void NimblyUpdateTongTianInfo(const std::shared_ptr<NimblyTongTianInfo>& value);
  std::shared_ptr<NimblyTongTianFloorItem> NimblyfindFloor(int32_t floorId) const;
  // Copies into the floor of the same id (its wise skills stay) or appends; answers the cached floor.
  std::shared_ptr<NimblyTongTianFloorItem> NimblyUpdateFloorItem(const std::shared_ptr<NimblyTongTianFloorItem>& floor);
  // Into an empty floor list every floor is appended as it comes.
  void NimblyUpdateFloorItems(const std::vector<std::shared_ptr<NimblyTongTianFloorItem>>& floors);
  // The holder's reset: the run's general list and the floors.
  void Nimblyclear();
  // The run's general list emptied and every floor guard alive again.
  void NimblyclearBattleInfo();
  // At logout, after Nimblyclear: the run info starts over too.
  void ClearAtLogout();
};
