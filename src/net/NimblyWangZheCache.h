#pragma once
// The WangZhe arena cache: counters, the player's arena formations and the reward bands. The
// holder's reset does not touch it; a later reply copies over it.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/Generals.h"
#include "records/TimedModes.h"

class NimblyWangZheCache {
 public:
  NimblyWangZheCache();

  std::shared_ptr<NimblyWangZhePB> wangZheInfo;  // made with an empty info and two empty lists

  // The whole record: info copied, formations copied, reward bands adopted.
  void NimblyUpdateInfo(const std::shared_ptr<NimblyWangZhePB>& value);
  // The counters only.
  void NimblyUpdateInfo(const std::shared_ptr<NimblyWangZheInfo>& value);
  void NimblyUpdateRank(int32_t rank);
  // The same number of formations is copied position by position; another number refills the
  // list with copies.
  void NimblyUpdateFormation(const std::vector<std::shared_ptr<NimblyFormation>>& formations);
  void ClearAtLogout();  // the player's counters and formations start over
};
