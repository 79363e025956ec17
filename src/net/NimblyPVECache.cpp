/*
 * Keeps campaign progress in two parallel places, the chapter index and the loaded chapters, and
 * merges replies into both. Updates to a chapter or its info refresh the index entry first and
 * then the loaded chapter, while stage updates touch the loaded chapter alone. Lookups are linear
 * scans that return the shared cached objects, so a caller sees later merges through them.
 */
#include "net/NimblyPVECache.h"

void NimblyPVECache::NimblyClear() {
  currentDaGuanIndex = 0;
  currentXiaoGuanIndex = 0;
  daGuans.clear();
  daGuanDetails.clear();
  pveChapterRewardResps.clear();
}

std::shared_ptr<NimblyDaGuanDetail> NimblyPVECache::NimblyFindDaGuanDetail(int32_t daGuanId) const {
  // Chapters kept without info are skipped here, so a non-null answer has a non-null info at the
  // time of the call.
  for (const auto& d : daGuanDetails)
    if (d && d->info && d->info->id == daGuanId) return d;
  return nullptr;
}

std::shared_ptr<NimblyDaGuanDetail> NimblyPVECache::NimblyGetDaGuanDetail(int32_t daGuanId) const {
  return NimblyFindDaGuanDetail(daGuanId);
}

std::shared_ptr<NimblyPveChapterRewardResp> NimblyPVECache::NimblyFindPveChapterReward(int32_t daGuanId) const {
  for (const auto& r : pveChapterRewardResps)
    if (r && r->daGuan == daGuanId) return r;
  return nullptr;
}

void NimblyPVECache::NimblyUpdateDaGuanIndex(const std::shared_ptr<NimblyDaGuanInfo>& info) {
  if (!info) return;
  for (const auto& entry : daGuans) {
    // An id that is missing from the index changes nothing, because this method does not add
    // entries. Only the first match is updated.
    if (!entry || entry->id != info->id) continue;
    entry->locked = info->locked;
    entry->pass = info->pass;
    entry->boxStatus = info->boxStatus;
    entry->boxStatusList = info->boxStatusList;
    entry->unLockLevel = info->unLockLevel;
    return;
  }
}

std::shared_ptr<NimblyDaGuanInfo> NimblyPVECache::NimblyUpdateDaGuanDetailInfo(const std::shared_ptr<NimblyDaGuanInfo>& info) {
  if (!info) return nullptr;
  // Done before the chapter lookup, so the index gets the new progress even when the chapter's
  // stages are not loaded and the answer is null.
  NimblyUpdateDaGuanIndex(info);
  auto detail = NimblyFindDaGuanDetail(info->id);
  if (!detail) return nullptr;
  // No null test is needed on detail->info, since the lookup matched on its id.
  detail->info->CopyFrom(*info);
  return detail->info;
}

std::shared_ptr<NimblyDaGuanDetail> NimblyPVECache::NimblyUpdateDaGuanDetail(const std::shared_ptr<NimblyDaGuanDetail>& detail) {
  if (!detail) return nullptr;
  // Also runs for a chapter that is about to be appended; a null info is ignored there.
  NimblyUpdateDaGuanIndex(detail->info);
  // A chapter without its info has no key: it is kept as it came, as the first chapter list is.
  auto cached = detail->info ? NimblyFindDaGuanDetail(detail->info->id) : nullptr;
  if (cached) {
    cached->CopyFrom(*detail);
    return cached;
  }
  daGuanDetails.push_back(detail);
  return detail;
}

void NimblyPVECache::UpdateDaGuanDetails(const std::vector<std::shared_ptr<NimblyDaGuanDetail>>& details) {
  // The first load keeps the order and any repeated ids as given. Later loads go through the
  // merge, which also refreshes the index.
  if (daGuanDetails.empty()) {
    for (const auto& d : details)
      if (d) daGuanDetails.push_back(d);
    return;
  }
  for (const auto& d : details) NimblyUpdateDaGuanDetail(d);
}

std::shared_ptr<NimblyPveChapterRewardResp> NimblyPVECache::UpdatePveChapterReward(
    const std::shared_ptr<NimblyPveChapterRewardResp>& reward) {
  if (!reward) return nullptr;
  if (auto cached = NimblyFindPveChapterReward(reward->daGuan)) {
    cached->CopyFrom(*reward);
    return cached;
  }
  pveChapterRewardResps.push_back(reward);
  return reward;
}

void NimblyPVECache::UpdatePveChapterRewards(const std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>& rewards) {
  // Same split as for the chapters: a first list is taken over without its nulls, a later one is
  // merged by daGuan.
  if (pveChapterRewardResps.empty()) {
    for (const auto& r : rewards)
      if (r) pveChapterRewardResps.push_back(r);
    return;
  }
  for (const auto& r : rewards) UpdatePveChapterReward(r);
}

std::shared_ptr<NimblyXiaoGuan> NimblyPVECache::NimblyUpdateXiaoGuan(const std::shared_ptr<NimblyXiaoGuan>& xiaoGuan) {
  if (!xiaoGuan) return nullptr;
  auto detail = NimblyFindDaGuanDetail(xiaoGuan->daguanID);
  // The test for ids below 1 must come before the cast, where a negative id would turn into a huge
  // size_t. With 10 stages loaded, id 10 passes and id 11 gives null.
  if (!detail || xiaoGuan->id < 1 || static_cast<size_t>(xiaoGuan->id) > detail->xiaoGuans.size()) return nullptr;
  // Ids count from 1 and positions from 0, so id 3 is element 2. The reference stays usable
  // because detail keeps the chapter alive.
  auto& stage = detail->xiaoGuans[static_cast<size_t>(xiaoGuan->id) - 1];
  if (!stage) return nullptr;
  stage->CopyFrom(*xiaoGuan);
  return stage;
}

// The returned vector is a copy, so adding or removing entries leaves the cache alone, but the
// entries themselves are shared.
std::vector<std::shared_ptr<NimblyDaGuanIndex>> NimblyPVECache::DaGuans() const { return daGuans; }

std::shared_ptr<NimblyXiaoGuan> NimblyPVECache::NimblyGetXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const {
  if (xiaoGuanId < 1 || xiaoGuanId > 10) return nullptr;
  auto detail = NimblyFindDaGuanDetail(daGuanId);
  if (!detail || static_cast<size_t>(xiaoGuanId) > detail->xiaoGuans.size()) return nullptr;
  return detail->xiaoGuans[static_cast<size_t>(xiaoGuanId) - 1];
}
