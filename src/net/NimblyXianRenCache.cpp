/*
 * Copies event state into one lasting record and keeps reward bands in a separate list that can be
 * cleared alone.
 */
#include "net/NimblyXianRenCache.h"

NimblyXianRenCache::NimblyXianRenCache() : resp(std::make_shared<XianRenResp>()) {}

void NimblyXianRenCache::NimblyUpdateXianRenResp(const std::shared_ptr<XianRenResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyXianRenCache::NimblyAddRewardRecords(const std::vector<std::shared_ptr<NimblyRewardRecord>>& list) {
  // Each call replaces the earlier bands, so an empty list leaves none.
  rewards.clear();
  for (const auto& r : list)
    if (r) rewards.push_back(r);
}

void NimblyXianRenCache::NimblyClear() { rewards.clear(); }

void NimblyXianRenCache::ClearAtLogout() {
  NimblyClear();
  resp = std::make_shared<XianRenResp>();
}
