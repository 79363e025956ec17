/*
 * Keeps the owned souls in one list that is searched linearly by id. Merging overwrites a known
 * soul in place, so pointers to it stay current, and fetching the list also reorders it.
 */
#include "net/NimblyFightSoulCache.h"

#include <algorithm>

NimblyFightSoulCache::SoulPtr NimblyFightSoulCache::NimblyfindFightSoul(int32_t id) const {
  for (const auto& s : soulItems)
    if (s && s->id == id) return s;
  return nullptr;
}

void NimblyFightSoulCache::NimblyUpdateFightSoul(const SoulPtr& item) {
  if (!item) return;
  if (SoulPtr cached = NimblyfindFightSoul(item->id)) {
    cached->CopyFrom(*item);
    return;
  }
  soulItems.push_back(item);
}

void NimblyFightSoulCache::NimblyUpdateFightSouls(const std::vector<SoulPtr>& items) {
  if (&items == &soulItems) return;
  if (soulItems.empty()) {
    // No id check is made here, so duplicate ids and nulls from the first list enter the cache,
    // hence the null tests in the other methods.
    soulItems.insert(soulItems.end(), items.begin(), items.end());
    return;
  }
  for (const auto& s : items) NimblyUpdateFightSoul(s);
}

void NimblyFightSoulCache::NimblyremoveFightSoul(int32_t id) {
  for (auto it = soulItems.rbegin(); it != soulItems.rend(); ++it) {
    if (*it && (*it)->id == id) {
      // base() points one past the reverse iterator's element, so stepping on once gives the
      // element itself: at index 2, it.base() is index 3 and next(it).base() is index 2.
      soulItems.erase(std::next(it).base());
      return;
    }
  }
}

int32_t NimblyFightSoulCache::Nimblysize() const {
  int32_t n = 0;
  for (const auto& s : soulItems)
    if (s && s->type != kExpSoulType) ++n;
  return n;
}

std::vector<NimblyFightSoulCache::SoulPtr> NimblyFightSoulCache::NimblygetFightSoulItems() {
  // A chain of four comparisons, the first that differs deciding; equal souls keep their order.
  auto before = [](const SoulPtr& a, const SoulPtr& b) {
    if (!a || !b) return static_cast<bool>(a) && !b;  // nulls (never decoded) go last
    const bool ea = a->type == kExpSoulType;
    const bool eb = b->type == kExpSoulType;
    if (ea != eb) return ea;
    if (a->star != b->star) return a->star > b->star;
    if (a->level != b->level) return a->level > b->level;
    // At equal star and level, a total of 200 comes before 300.
    return a->totalExp < b->totalExp;
  };
  std::stable_sort(soulItems.begin(), soulItems.end(), before);
  return soulItems;
}

void NimblyFightSoulCache::Nimblyclear() { soulItems.clear(); }
