/*
 * Merges whole replies and single box updates into one state object, which stays the same object
 * until logout.
 */
#include "net/NimblyLimitWuJiangCache.h"

NimblyLimitWuJiangCache::NimblyLimitWuJiangCache() : resp(std::make_shared<NimblyLimitWuJiangResp>()) {}

void NimblyLimitWuJiangCache::NimblyUpdateLimitWuJiangResp(const std::shared_ptr<NimblyLimitWuJiangResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyLimitWuJiangCache::NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box) {
  if (!box) return;
  for (const auto& cached : resp->rewards) {
    if (cached && cached->needCount == box->needCount) {
      cached->CopyFrom(*box);
      return;
    }
  }
}

// A pointer taken before logout keeps the old state alive but sees no further updates.
void NimblyLimitWuJiangCache::ClearAtLogout() { resp = std::make_shared<NimblyLimitWuJiangResp>(); }
