#pragma once
// The HengSao mode cache: two fixed chapters, changbanpo (chapter id 1) and qixingguan (every
// other chapter id), each with its stages. Merges copy into the cached records.
#include <cstdint>
#include <memory>

#include "records/Campaign.h"

class NimblyHengSaoCache {
 public:
  NimblyHengSaoCache();

  std::shared_ptr<NimblyHengSaoInitPB> initPb;  // made with two empty chapters

  // The holder's reset leaves the HengSao state alone: the next state is copied over it.
  void NimblyClear();
  // At logout: back to two empty chapters, so the next account never sees this player's chapters.
  void ClearAtLogout();
  // Each chapter's info copied, its stage list refilled with copies.
  void NimblyUpdateAll(const std::shared_ptr<NimblyHengSaoInitPB>& pb);
  void NimblyUpdateDaGuanInfo(const std::shared_ptr<NimblyHengSaoDaGuanInfo>& info);
  void NimblyUpdateXiaoGuanInfo(const std::shared_ptr<NimblyHengSaoXiaoGuanInfo>& info);
  // Never null.
  std::shared_ptr<NimblyHengSaoDaGuanInfo> NimblyFindDaGuanInfo(int32_t daGuanId) const;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> NimblyFindXiaoGuanInfo(int32_t daGuanId, int32_t xiaoGuanId) const;
};
