/*
 * Merges roulette replies into one record that exists from construction on, and refreshes single
 * reward boxes inside it.
 */
#include "net/NimblyRouletteCache.h"

NimblyRouletteCache::NimblyRouletteCache() : resp(std::make_shared<NimblyRouletteResp>()) {}

void NimblyRouletteCache::NimblyUpdateRouletteResp(const std::shared_ptr<NimblyRouletteResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyRouletteCache::NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box) {
  if (!box) return;
  for (const auto& cached : resp->rewards) {
    if (cached && cached->needCount == box->needCount) {
      cached->CopyFrom(*box);
      return;
    }
  }
}

// A new record, not a cleared one: a holder of the old pointer keeps the old data.
void NimblyRouletteCache::ClearAtLogout() { resp = std::make_shared<NimblyRouletteResp>(); }
