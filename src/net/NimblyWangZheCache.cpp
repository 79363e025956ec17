/*
 * Holds one arena record that whole-record, counter, rank and formation updates write into, so
 * they can come in any order.
 */
#include "net/NimblyWangZheCache.h"

NimblyWangZheCache::NimblyWangZheCache() : wangZheInfo(std::make_shared<NimblyWangZhePB>()) {}

void NimblyWangZheCache::NimblyUpdateInfo(const std::shared_ptr<NimblyWangZhePB>& value) {
  if (value) wangZheInfo->CopyFrom(*value);
}

void NimblyWangZheCache::NimblyUpdateInfo(const std::shared_ptr<NimblyWangZheInfo>& value) {
  if (!value) return;
  if (wangZheInfo->info) {
    wangZheInfo->info->CopyFrom(*value);
  } else {
    // The caller's object itself becomes the cached counters here, so later rank updates write
    // into it.
    wangZheInfo->info = value;
  }
}

void NimblyWangZheCache::NimblyUpdateRank(int32_t rank) {
  // A rank may arrive before any counters.
  if (!wangZheInfo->info) wangZheInfo->info = std::make_shared<NimblyWangZheInfo>();
  wangZheInfo->info->rank = rank;
}

void NimblyWangZheCache::NimblyUpdateFormation(const std::vector<std::shared_ptr<NimblyFormation>>& formations) {
  wangZheInfo->CopyFormation(formations);
}

void NimblyWangZheCache::ClearAtLogout() { wangZheInfo = std::make_shared<NimblyWangZhePB>(); }
