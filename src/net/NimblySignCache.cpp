/*
 * Holds the sign-in record, which starts out default-made and is null between a clear and the next
 * whole reply. The day update writes the month total itself and leaves the rest to the row and
 * total-reward setters, which check for the record again because they can also be called alone.
 */
#include "net/NimblySignCache.h"

#include "records/RecordCopy.h"

NimblySignCache::NimblySignCache() : signInitResp(std::make_shared<SignInitResp>()) {}

std::shared_ptr<SignInitResp> NimblySignCache::NimblyUpdateSignInitResp(const std::shared_ptr<SignInitResp>& resp) {
  if (!resp) return signInitResp;
  // Once adopted, the record is shared with the caller, and later updates write into that same
  // object.
  if (signInitResp)
    signInitResp->CopyFrom(*resp);
  else
    signInitResp = resp;  // adopted
  return signInitResp;
}

void NimblySignCache::NimblyUpdateSignInitResp(int32_t day, const std::shared_ptr<SignResp>& signResp) {
  if (!signInitResp || !signResp) return;
  signInitResp->monthSignTotal = signResp->monthSignTotal;
  NimblyUpdateSignReward(day, signResp->signStatus);
  NimblyUpdateTotalSignReward(signResp->totalSignReward);
}

void NimblySignCache::NimblyUpdateSignReward(int32_t day, int32_t status) {
  if (!signInitResp) return;
  for (const auto& row : signInitResp->signRewards)
    if (row && row->day == day) row->signStatus = status;
}

void NimblySignCache::NimblyUpdateTotalSignReward(const std::shared_ptr<TotalSignReward>& reward) {
  if (!signInitResp) return;
  record_copy::Into(signInitResp->totalSignReward, reward);
}

void NimblySignCache::NimblyClear() { signInitResp = nullptr; }
