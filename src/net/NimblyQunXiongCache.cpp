/*
 * Keeps one state record, made in the constructor and kept by the methods here, and copies replies
 * into it, so a pointer to it stays good across updates. Single chapters and stages are first
 * looked up in that record and then overwritten in place; an update whose id is not found stores
 * nothing.
 */
#include "net/NimblyQunXiongCache.h"

NimblyQunXiongCache::NimblyQunXiongCache() : initPb(std::make_shared<NimblyQunXiongInitPB>()) {}

void NimblyQunXiongCache::Clear() {}

// Empties the list in place, so initPb stays non-null for the methods that use it unchecked.
void NimblyQunXiongCache::ClearAtLogout() { initPb->daGuans.clear(); }

void NimblyQunXiongCache::NimblyUpdateAll(const std::shared_ptr<NimblyQunXiongInitPB>& pb) {
  if (pb) initPb->CopyFrom(*pb);
}

void NimblyQunXiongCache::NimblyUpdateDaGuanInfo(const std::shared_ptr<NimblyQunXiongDaGuanInfo>& info) {
  if (!info) return;
  if (auto cached = NimblyFindDaGuanInfo(info->id)) cached->CopyFrom(*info);
}

void NimblyQunXiongCache::NimblyUpdateXiaoGuanInfo(const std::shared_ptr<NimblyQunXiongXiaoGuanInfo>& info) {
  if (!info) return;
  if (auto cached = initPb->FindXiaoGuan(info->daguanId, info->id)) cached->CopyFrom(*info);
}

std::shared_ptr<NimblyQunXiongDaGuanInfo> NimblyQunXiongCache::NimblyFindDaGuanInfo(int32_t daGuanId) const {
  auto daGuan = initPb->FindDaGuanAll(daGuanId);
  return daGuan ? daGuan->info : nullptr;
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyQunXiongCache::NimblyFindXiaoGuanInfo(int32_t daGuanId,
                                                                                       int32_t xiaoGuanId) const {
  return initPb->FindXiaoGuan(daGuanId, xiaoGuanId);
}
