/*
 * Holds the exploration state: a full reply replaces the record by pointer, while chapter changes
 * and expedition replies write into whichever record is held then.
 */
#include "net/NimblyExploreCache.h"

NimblyExploreCache::NimblyExploreCache() : resp(std::make_shared<NimblyInitExploreResp>()) {}

void NimblyExploreCache::NimblyUpdateInitExploreResp(const std::shared_ptr<NimblyInitExploreResp>& value) {
  // The caller's record is now shared, so later partial updates change it too.
  if (value) resp = value;
}

void NimblyExploreCache::NimblyUpdateInitExploreResp(const std::shared_ptr<NimblyChangeExploreLevelIdResp>& change) {
  if (!change) return;
  resp->dailyWuJiangs = change->dailyWuJiangs;
  resp->weeklyWuJiang = change->weeklyWuJiang;
  resp->levelId = change->levelId;
}

void NimblyExploreCache::NimblyUpdateExploreResp(const std::shared_ptr<NimblyExploreResp>& value) {
  if (value && resp->resp) resp->resp->CopyFrom(*value);
}

void NimblyExploreCache::ClearAtLogout() { resp = std::make_shared<NimblyInitExploreResp>(); }
