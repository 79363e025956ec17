#pragma once
// The sample activity list of "getActivityList" in its full form: one activity of every type from
// 1 to 23 (two of type 1, a hidden type 3 with a claimable target, type 6 with a claimable first
// target, type 18 with an unmet and a claimable task of one kind, a bulletin of type 22, the
// script types 4, 5, 12 and 23), a record of each kind in the right-hand data except for the type 7
// activity (left out on purpose), end times of 1000 ms, of whole days with 05:03:09 and of days.
// The first activity's content names `version`, so a test tells two replies apart.
#include <mutex>
#include <string>
#include <vector>

#include "records/Activities.h"

namespace sample {

namespace activity_hub {
// Ids: 100 + type; the second activity of type 1 is 151.
inline constexpr int32_t kSecondType1 = 151;
inline constexpr int32_t IdOf(int32_t type) { return 100 + type; }
// The end time of the type 2 activity: two days and 05:03:09 once the hub has lowered it once.
inline constexpr int64_t kType2EndMs = (2LL * 86400 + 5 * 3600 + 3 * 60 + 10) * 1000;
}  // namespace activity_hub

TotalDataResp BuildActivityHub(int version);

class GameServer;

// The claims of the hub's target and task panels: the six accumulation commands and
// "GetDailyTaskGift" answer the claimed entry as claimed (status 2) with `success`, or `success`
// false after FailNextClaim; the four sale purchases answer the entry bought out ("1/1", no longer
// buyable) with the server-wide count "9/10". Each claim is kept (command, activity, gift, sub-task, received type).
// The script panels' data ("getSigleActivity") is answered for the type asked without data: the
// sample script panels show their layout alone.
class ActivityClaimContent {
 public:
  struct Claim {
    std::string command;
    int32_t activityID = 0, giftID = 0, subTaskId = 0, receivedType = 0;
  };
  void Register(GameServer& game);
  void FailNextClaim();
  std::vector<Claim> claims() const;

 private:
  mutable std::mutex mu_;
  bool failNext_ = false;
  std::vector<Claim> claims_;
};

}  // namespace sample
