#pragma once
// The month's sign-in state as the session holds it. The record is forgotten by the holder's
// reset and comes back with the next main sync; updates without a record change nothing.
#include <cstdint>
#include <memory>

#include "records/MailTasks.h"

class NimblySignCache {
 public:
  NimblySignCache();

  // The cached sign-in record; null after NimblyClear until the next main sync.
  std::shared_ptr<SignInitResp> signInitResp;

  // Copies the record into the cached one (or adopts it when none is cached); answers the cached
  // record. A null argument changes nothing.
  std::shared_ptr<SignInitResp> NimblyUpdateSignInitResp(const std::shared_ptr<SignInitResp>& resp);
  // A day's sign-in: the month total, the status of that day's rows, and the total reward.
  void NimblyUpdateSignInitResp(int32_t day, const std::shared_ptr<SignResp>& signResp);
  // Sets signStatus of every reward row of that day.
  void NimblyUpdateSignReward(int32_t day, int32_t status);
  // Copies the record into the cached total reward.
  void NimblyUpdateTotalSignReward(const std::shared_ptr<TotalSignReward>& reward);
  // Forgets the record.
  void NimblyClear();
};
