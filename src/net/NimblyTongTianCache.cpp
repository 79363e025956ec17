/*
 * Keeps the mode's info record, present from construction on, beside a list of floors merged by
 * floorId. The two lighter clears work inside the existing info, while logout also swaps in a
 * fresh one.
 */
#include "net/NimblyTongTianCache.h"

NimblyTongTianCache::NimblyTongTianCache() : info(std::make_shared<NimblyTongTianInfo>()) {}

void NimblyTongTianCache::NimblyUpdateTongTianInfo(const std::shared_ptr<NimblyTongTianInfo>& value) {
  if (value) info->CopyFrom(*value);
}

std::shared_ptr<NimblyTongTianFloorItem> NimblyTongTianCache::NimblyfindFloor(int32_t floorId) const {
  for (const auto& f : floorItems)
    if (f && f->floorId == floorId) return f;
  return nullptr;
}

std::shared_ptr<NimblyTongTianFloorItem> NimblyTongTianCache::NimblyUpdateFloorItem(
    const std::shared_ptr<NimblyTongTianFloorItem>& floor) {
  if (!floor) return nullptr;
  if (auto cached = NimblyfindFloor(floor->floorId)) {
    cached->CopyFrom(*floor);
    return cached;
  }
  floorItems.push_back(floor);
  return floor;
}

void NimblyTongTianCache::NimblyUpdateFloorItems(const std::vector<std::shared_ptr<NimblyTongTianFloorItem>>& floors) {
  // An empty list takes the floors without an id search, so ids 1, 1, 2 give three entries; merged
  // into a list that holds only floor 5, they add two, the second 1 being copied over the first.
  if (floorItems.empty()) {
    for (const auto& f : floors)
      if (f) floorItems.push_back(f);
    return;
  }
  for (const auto& f : floors) NimblyUpdateFloorItem(f);
}

void NimblyTongTianCache::Nimblyclear() {
  info->wuJiangs.clear();
  floorItems.clear();
}

// The floors stay cached; only their guards' death marks are taken back.
void NimblyTongTianCache::NimblyclearBattleInfo() {
  info->wuJiangs.clear();
  for (const auto& f : floorItems) {
    if (!f) continue;
    for (const auto& guard : f->wuJiangs)
      if (guard) guard->isDead = false;
  }
}

void NimblyTongTianCache::ClearAtLogout() {
  Nimblyclear();
  // Nimblyclear empties just one list of info, so the other fields would outlive the logout
  // without a new record.
  info = std::make_shared<NimblyTongTianInfo>();
}
