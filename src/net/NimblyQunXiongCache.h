#pragma once
// The QunXiong mode cache: a list of chapters with their stages. A chapter is found by its
// info.id, a stage within it by its id.
#include <cstdint>
#include <memory>

#include "records/Campaign.h"

class NimblyQunXiongCache {
 public:
  NimblyQunXiongCache();

  std::shared_ptr<NimblyQunXiongInitPB> initPb;  // made with an empty chapter list

  // The holder's reset leaves the QunXiong state alone: the next state is copied over it.
  void Clear();
  // At logout: the chapter list is emptied, so the next account never sees this player's chapters
  // (and its first state is taken whole).
  void ClearAtLogout();
  // An empty list takes the given chapters; the same number of chapters is copied position by
  // position; another number leaves the cached chapters unchanged.
  void NimblyUpdateAll(const std::shared_ptr<NimblyQunXiongInitPB>& pb);
  void NimblyUpdateDaGuanInfo(const std::shared_ptr<NimblyQunXiongDaGuanInfo>& info);
  void NimblyUpdateXiaoGuanInfo(const std::shared_ptr<NimblyQunXiongXiaoGuanInfo>& info);
  std::shared_ptr<NimblyQunXiongDaGuanInfo> NimblyFindDaGuanInfo(int32_t daGuanId) const;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyFindXiaoGuanInfo(int32_t daGuanId, int32_t xiaoGuanId) const;
};
