#pragma once
// The campaign cache of the session: the chapter index, the chapters whose stages are loaded, the
// chapter rewards and the player's current position. Within a chapter's stage list the stage with
// id n sits at position n - 1. Merges copy into the cached records (their CopyFrom) or adopt the
// given record; answers are the cached objects. No operation sends a request or logs.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/Campaign.h"

class NimblyPVECache {
 public:
  int32_t currentDaGuanIndex = 0;  // id of the chapter the player has reached
  int32_t currentXiaoGuanIndex = 0;  // id of the stage the player has reached
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> daGuans;  // the chapter index
  std::vector<std::shared_ptr<NimblyDaGuanDetail>> daGuanDetails;  // loaded chapters, keyed by info.id
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> pveChapterRewardResps;  // keyed by daGuan

  void NimblyClear();
  std::shared_ptr<NimblyDaGuanDetail> NimblyFindDaGuanDetail(int32_t daGuanId) const;
  std::shared_ptr<NimblyDaGuanDetail> NimblyGetDaGuanDetail(int32_t daGuanId) const;
  std::shared_ptr<NimblyPveChapterRewardResp> NimblyFindPveChapterReward(int32_t daGuanId) const;
  // Lock, pass, box states and unlock level into the index entry of the same id; difficulty and
  // the other fields stay.
  void NimblyUpdateDaGuanIndex(const std::shared_ptr<NimblyDaGuanInfo>& info);
  // The index update, then a full copy into the cached chapter's info (its answer; null when the
  // chapter is not cached).
  std::shared_ptr<NimblyDaGuanInfo> NimblyUpdateDaGuanDetailInfo(const std::shared_ptr<NimblyDaGuanInfo>& info);
  // The index update, then a copy into the cached chapter or an append.
  std::shared_ptr<NimblyDaGuanDetail> NimblyUpdateDaGuanDetail(const std::shared_ptr<NimblyDaGuanDetail>& detail);
  // Into an empty chapter list every chapter is appended and the index is left alone.
  void UpdateDaGuanDetails(const std::vector<std::shared_ptr<NimblyDaGuanDetail>>& details);
  std::shared_ptr<NimblyPveChapterRewardResp> UpdatePveChapterReward(const std::shared_ptr<NimblyPveChapterRewardResp>& reward);
  void UpdatePveChapterRewards(const std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>& rewards);
  // Copies into the stage at position id - 1 of the stage's chapter; null when either is missing.
  std::shared_ptr<NimblyXiaoGuan> NimblyUpdateXiaoGuan(const std::shared_ptr<NimblyXiaoGuan>& xiaoGuan);
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> DaGuans() const;
  // Stage ids 1 to 10 only.
  std::shared_ptr<NimblyXiaoGuan> NimblyGetXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const;
};
