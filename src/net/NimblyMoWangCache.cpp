/*
 * Merges boss replies into one state object and keeps the reward bands beside it, replaced as a
 * whole.
 */
#include "net/NimblyMoWangCache.h"

NimblyMoWangCache::NimblyMoWangCache() : resp(std::make_shared<NimblyMoWangResp>()) {}

void NimblyMoWangCache::NimblyUpdateMoWangResp(const std::shared_ptr<NimblyMoWangResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyMoWangCache::AddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list) {
  // A band absent from the new list disappears, and null entries are dropped on the way in.
  rewards.clear();
  for (const auto& r : list)
    if (r) rewards.push_back(r);
}

void NimblyMoWangCache::NimblyClear() { rewards.clear(); }

void NimblyMoWangCache::ClearAtLogout() {
  NimblyClear();
  resp = std::make_shared<NimblyMoWangResp>();
}
