/*
 * Turns names and counts into reward records. Both list functions build their entries through the
 * single-reward maker, so the results are fresh objects and the caller's records are never written
 * to.
 */
#include "generals/equipment/NimblyBagRewards.h"

#include <algorithm>
#include <limits>

#include "records/Horses.h"
#include "records/SessionCore.h"

namespace {

int32_t Saturated(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::shared_ptr<NimblyRewardItem> NimblyBagReward(const std::string& itemName, int64_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = itemName;
  r->count = Saturated(count);
  return r;
}

NimblyBagRewardList NimblyFodderRewards(const std::vector<std::shared_ptr<NimblyFodder>>& fodders) {
  NimblyBagRewardList out;
  for (const auto& f : fodders)
    if (f) out.push_back(NimblyBagReward(f->fodderName, f->count));
  return out;
}

NimblyBagRewardList NimblyMergeRewardsByName(const NimblyBagRewardList& rewards) {
  NimblyBagRewardList out;
  for (const auto& r : rewards) {
    if (!r) continue;
    auto same = std::find_if(out.begin(), out.end(), [&](const auto& o) { return o->itemName == r->itemName; });
    // The sum is made in 64 bits and clamped after each addition: two counts of 2000000000 give
    // 4000000000, which is kept as 2147483647, where a 32-bit sum would overflow.
    if (same == out.end()) out.push_back(NimblyBagReward(r->itemName, r->count));
    else (*same)->count = Saturated(static_cast<int64_t>((*same)->count) + r->count);
  }
  return out;
}
