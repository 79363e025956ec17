/*
 * Copies dice replies into one long-lived record and swaps in a new one at logout, so a pointer
 * taken before logout keeps the earlier board.
 */
#include "net/NimblyBigMillionaireCache.h"

NimblyBigMillionaireCache::NimblyBigMillionaireCache() : resp(std::make_shared<NimblyDiceResp>()) {}

void NimblyBigMillionaireCache::NimblyUpdateBigMillionaireResp(const std::shared_ptr<NimblyDiceResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyBigMillionaireCache::NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box) {
  if (box && resp->lapRewardItem) resp->lapRewardItem->CopyFrom(*box);
}

void NimblyBigMillionaireCache::ClearAtLogout() { resp = std::make_shared<NimblyDiceResp>(); }
