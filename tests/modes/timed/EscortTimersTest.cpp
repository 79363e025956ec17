// The escort times the session's countdown task keeps and the escort window relies on, one pass of
// one second at a time over the cached state the main sync filled: a running slot finishes when its
// time falls below 1 ms, and the rob stamina gains a point when its timer stands at 1,000 ms or
// less, the timer then starting again at 30 minutes, and held there at the ceiling.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "EscortFixture.h"

namespace {

class EscortTimers : public EscortTest {};

TEST_F(EscortTimers, ASlotFinishesBelowOneMillisecondAndTheStaminaGainsAtOneSecondLeft) {
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper& h = *Holder();
  const struct SlotCase {
    int32_t status;
    int64_t leaveTime;
    int32_t wantStatus;
    int64_t wantTime;
  } slots[] = {
      {1, 1001, 1, 1},    // 1 ms left is not below 1
      {1, 1000, 2, 0},    // none left
      {1, 300, 2, -700},  // past the end within the second
      // Times from outside: one already over finishes as it stands, a far one counts down.
      {1, std::numeric_limits<int64_t>::min(), 2, std::numeric_limits<int64_t>::min()},
      {1, -5000, 2, -5000},
      {1, std::numeric_limits<int64_t>::max(), 1, std::numeric_limits<int64_t>::max() - 1000},
      {2, 500, 2, 500},   // a finished slot and a free one keep their times
      {0, 500, 0, 500},
  };
  for (const SlotCase& c : slots) {
    SCOPED_TRACE("status " + std::to_string(c.status) + ", " + std::to_string(c.leaveTime) + " ms");
    NimblyHuBaoItem& slot = CachedSlot(0);
    slot.status = c.status;
    slot.leaveTime = c.leaveTime;
    h.NimblyCountDown(1);
    EXPECT_EQ(slot.status, c.wantStatus);
    EXPECT_EQ(slot.leaveTime, c.wantTime);
  }
  const struct PowerCase {
    const char* what;
    int32_t power, maxPower;
    int64_t timer;
    int32_t wantPower;
    int64_t wantTimer;
  } powers[] = {
      {"more than a second left", 2, 5, 1001, 2, 1},
      {"a second left: a point, 30 minutes again", 2, 5, 1000, 3, 1800000},
      {"less than a second left", 4, 5, 1, 5, 1800000},
      {"at the ceiling the timer holds", 5, 5, 1000, 5, 1800000},
      {"above the ceiling too", 7, 5, 20, 7, 1800000},
  };
  for (const PowerCase& c : powers) {
    SCOPED_TRACE(c.what);
    State().robPower = c.power;
    State().maxRobPower = c.maxPower;
    h.nextRobPowerTime = c.timer;
    h.NimblyCountDown(1);
    EXPECT_EQ(State().robPower, c.wantPower);
    EXPECT_EQ(h.NextRobPowerTime(), c.wantTimer);
  }
}

}  // namespace
