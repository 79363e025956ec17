/*
 * Keeps one arena state object that replies and formation updates are copied into, plus reward
 * bands that are replaced as a whole.
 */
#include "net/NimblyPVPCache.h"

NimblyPVPCache::NimblyPVPCache() : pvpInfo(std::make_shared<NimblyPVPInfo>()) {}

std::shared_ptr<NimblyPVPInfo> NimblyPVPCache::NimblyUpdatePvpInfo(const std::shared_ptr<NimblyPVPInfo>& value) {
  if (value) pvpInfo->CopyFrom(*value);
  return pvpInfo;
}

void NimblyPVPCache::NimblyUpdateFormation(const std::shared_ptr<NimblyFormation>& formation) {
  if (!formation) return;
  // Copying keeps the formation object that others may already hold; only a state without one
  // takes over the caller's.
  if (pvpInfo->formation) {
    pvpInfo->formation->CopyFrom(*formation);
  } else {
    pvpInfo->formation = formation;
  }
}

void NimblyPVPCache::NimblyAddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list) {
  rewards.clear();
  for (const auto& r : list)
    if (r) rewards.push_back(r);
}

void NimblyPVPCache::Clear() { rewards.clear(); }

// Clear alone leaves the arena state standing, so logout has to replace it here.
void NimblyPVPCache::ClearAtLogout() {
  Clear();
  pvpInfo = std::make_shared<NimblyPVPInfo>();
}
