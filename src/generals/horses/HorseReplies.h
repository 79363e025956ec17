#pragma once
// What the horse windows put of a horse reply into the session caches, by the fields the reply
// carries: its generals ("wuJiang", "anotherWuJiang") into the general cache, where the cached
// record of the same name is updated in place (or the record added), so every window holding it
// sees the change; its player record ("playerInfo") into the cached player; its bag items ("item",
// "packageItems") into the bag, where a count below 1 removes the item. Absent parts are passed
// over. Each window calls the parts its reply handling names (the single aptitude re-roll, for
// one, stores the player and the re-roll item but not the general).
#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"

namespace horses {

template <class Resp>
void StoreGenerals(NimblyHttpWrapper& w, const Resp& resp) {
  if constexpr (requires { resp.wuJiang->name; }) w.NimblyupdateWuJiang(resp.wuJiang);
  if constexpr (requires { resp.anotherWuJiang->name; }) w.NimblyupdateWuJiang(resp.anotherWuJiang);
}

template <class Resp>
void StorePlayerAndBag(NimblyHttpWrapper& w, const Resp& resp) {
  if constexpr (requires { resp.playerInfo; }) api::MergePlayer(w, resp.playerInfo);
  if constexpr (requires { resp.item->itemId; }) w.wuJCache.NimblyUpdatePackageItem(resp.item);
  if constexpr (requires { resp.packageItems; }) w.wuJCache.NimblyUpdatePackageItems(resp.packageItems);
}

// Both of the above.
template <class Resp>
void StoreReply(NimblyHttpWrapper& w, const Resp& resp) {
  StoreGenerals(w, resp);
  StorePlayerAndBag(w, resp);
}

}  // namespace horses
