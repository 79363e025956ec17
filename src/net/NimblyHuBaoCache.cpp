/*
 * Folds replies into one long-lived state object, so a pointer taken from resp keeps showing
 * current values until ClearAtLogout swaps in a new one.
 */
#include "net/NimblyHuBaoCache.h"

NimblyHuBaoCache::NimblyHuBaoCache() : resp(std::make_shared<NimblyHuBaoResp>()) {}

void NimblyHuBaoCache::NimblyUpdateInitHuBaoResp(const std::shared_ptr<NimblyInitHuBaoResp>& init) {
  if (!init) return;
  NimblyUpdateHuBaoResp(init->resp);
  // Unlike the state, the kinds are replaced outright, even by an empty list.
  huSongItems = init->items;
}

void NimblyHuBaoCache::NimblyUpdateHuBaoResp(const std::shared_ptr<NimblyHuBaoResp>& value) {
  if (value) resp->CopyFrom(*value);
}

void NimblyHuBaoCache::NimblyUpdateHuBaoItem(const std::shared_ptr<NimblyHuBaoItem>& item) {
  if (!item) return;
  for (const auto& slot : resp->items) {
    if (slot && slot->pos == item->pos) {
      slot->CopyFrom(*item);
      return;
    }
  }
  // The caller's object itself joins the list, so later updates for this pos write into it.
  resp->items.push_back(item);
}

void NimblyHuBaoCache::NimblyClear() { huSongItems.clear(); }

void NimblyHuBaoCache::ClearAtLogout() {
  NimblyClear();
  resp = std::make_shared<NimblyHuBaoResp>();
}
