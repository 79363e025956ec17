#include "records/LimitBossTimes.h"

#include "records/TimedModes.h"

namespace {

// The first open battle window of an open boss; null when there is none.
const NimblyLimitBossTime* FirstOpen(const NimblyLimitBossResp& state) {
  if (state.startTime > 0 || state.endTime < 0) return nullptr;
  for (const auto& t : state.times)
    if (t && TimesUp(*t)) return t.get();
  return nullptr;
}

}  // namespace

bool TimesUp(const NimblyLimitBossTime& time) { return time.startTime < 1 && time.endTime >= 0; }

bool NimblyTimesUp(const NimblyLimitBossResp& state) { return FirstOpen(state) != nullptr; }

int32_t NimblyTimesUpId(const NimblyLimitBossResp& state) {
  const NimblyLimitBossTime* open = FirstOpen(state);
  return open ? open->id : -1;
}
