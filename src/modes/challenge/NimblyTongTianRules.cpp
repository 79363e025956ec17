/*
 * Works out what the tower allows from a progress record and an allowance that the caller passes
 * in, storing nothing between calls. Fighting, sweeping and restarting all go through LeaveCount,
 * so they agree on what a run left means.
 */
#include "modes/challenge/NimblyTongTianRules.h"

#include <memory>

#include "modes/challenge/detail/ChallengeSteps.h"
#include "records/Challenge.h"
#include "records/SessionCore.h"

int32_t NimblyTongTianRules::Allowance() {
  const std::shared_ptr<NimblyVIPLevelInfo> row = challenge_detail::VipRow();
  return row ? row->tongTianCount : 0;
}

int32_t NimblyTongTianRules::LeaveCount(const NimblyTongTianInfo& info, int32_t allowance) {
  // Widened: a server count near the 32-bit ends must not wrap into a run left.
  const int64_t left = static_cast<int64_t>(allowance) - info.todayCount;
  // An allowance of 3 with 5 runs used gives -2, which the checks read as none left. An allowance
  // of 0 with a count of -2147483648 gives 2147483648, one above the range, and is cut to
  // INT32_MAX.
  if (left > INT32_MAX) return INT32_MAX;
  if (left < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(left);
}

bool NimblyTongTianRules::CanFight(const NimblyTongTianInfo& info, int32_t allowance) {
  return LeaveCount(info, allowance) > 0 || (info.isStarted && !info.isGameOver);
}

bool NimblyTongTianRules::CanSaoDang(const NimblyTongTianInfo& info, int32_t allowance) {
  return LeaveCount(info, allowance) > 0 && info.passed && !info.isStarted;
}

bool NimblyTongTianRules::CanChongFeng(const NimblyTongTianInfo& info) { return info.canChongFeng; }

bool NimblyTongTianRules::CanRestart(const NimblyTongTianInfo& info, int32_t allowance) {
  return LeaveCount(info, allowance) >= 1 && info.isStarted;
}
