/*
 * Routes each chapter or stage update through DaGuanAll and copies it into the record found there.
 * An update for a stage not yet listed is dropped, so the full state has to arrive first.
 */
#include "net/NimblyHengSaoCache.h"

NimblyHengSaoCache::NimblyHengSaoCache() : initPb(std::make_shared<NimblyHengSaoInitPB>()) {}

void NimblyHengSaoCache::NimblyClear() {}

// Each info becomes a new object, so a pointer got from NimblyFindDaGuanInfo before logout no
// longer follows the cache.
void NimblyHengSaoCache::ClearAtLogout() {
  // The chapter objects stay; their info and stages start over.
  for (const auto* daGuan : {&initPb->changbanpo, &initPb->qixingguan}) {
    if (!*daGuan) continue;
    (*daGuan)->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
    (*daGuan)->xiaoguans.clear();
  }
}

void NimblyHengSaoCache::NimblyUpdateAll(const std::shared_ptr<NimblyHengSaoInitPB>& pb) {
  if (pb) initPb->CopyFrom(*pb);
}

void NimblyHengSaoCache::NimblyUpdateDaGuanInfo(const std::shared_ptr<NimblyHengSaoDaGuanInfo>& info) {
  if (!info) return;
  auto daGuan = initPb->DaGuanAll(info->id);
  if (!daGuan) return;
  if (daGuan->info) {
    daGuan->info->CopyFrom(*info);
  } else {
    // With nothing to copy into, the given record itself is adopted and shared with the caller.
    daGuan->info = info;
  }
}

void NimblyHengSaoCache::NimblyUpdateXiaoGuanInfo(const std::shared_ptr<NimblyHengSaoXiaoGuanInfo>& info) {
  if (!info) return;
  // Both ids are needed: daguanId picks the chapter and id the stage inside it, so equal stage ids
  // in the two chapters stay apart.
  if (auto cached = NimblyFindXiaoGuanInfo(info->daguanId, info->id)) cached->CopyFrom(*info);
}

std::shared_ptr<NimblyHengSaoDaGuanInfo> NimblyHengSaoCache::NimblyFindDaGuanInfo(int32_t daGuanId) const {
  auto daGuan = initPb->DaGuanAll(daGuanId);
  if (!daGuan) return nullptr;
  return daGuan->info;
}

std::shared_ptr<NimblyHengSaoXiaoGuanInfo> NimblyHengSaoCache::NimblyFindXiaoGuanInfo(int32_t daGuanId,
                                                                                     int32_t xiaoGuanId) const {
  auto daGuan = initPb->DaGuanAll(daGuanId);
  if (!daGuan) return nullptr;
  for (const auto& s : daGuan->xiaoguans)
    if (s && s->id == xiaoGuanId) return s;
  return nullptr;
}
