// The tower's rules derived from its progress record against the day's allowance: the runs left
// (negative when the allowance fell below the runs used, and never wrapping at the ends of the
// counts the server may send) and what a run allows, a run under way staying playable with no run
// left.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "modes/challenge/NimblyTongTianRules.h"
#include "records/Challenge.h"

namespace {

using Rules = NimblyTongTianRules;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(TongTianRules, RunsLeftAndWhatTheRunAllows) {
  struct Case {
    const char* what;
    int32_t todayCount, allowance;
    bool isStarted, isGameOver, passed;
    int32_t leave;
    bool fight, sweep, restart;
  } const cases[] = {
      {"a fresh day", 0, 1, false, false, false, 1, true, false, false},
      {"passed, no run: a sweep", 0, 2, false, false, true, 2, true, true, false},
      {"passed, a run under way: no sweep, a restart", 0, 1, true, false, true, 1, true, false, true},
      {"runs used up, no run", 1, 1, false, false, true, 0, false, false, false},
      {"runs used up, a run under way stays playable", 1, 1, true, false, false, 0, true, false, false},
      {"runs used up, the run over", 1, 1, true, true, false, 0, false, false, false},
      {"the allowance fell below the runs used", 3, 1, false, false, true, -2, false, false, false},
      {"no VIP row: no allowance", 0, 0, false, false, true, 0, false, false, false},
      {"a negative count from the server", -2, 1, true, false, false, 3, true, false, true},
      {"the lowest count: the runs left stop at the top", kMin, 5, false, false, true, kMax, true, true, false},
      {"the highest count", kMax, 0, true, false, false, -kMax, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyTongTianInfo info;
    info.todayCount = c.todayCount;
    info.isStarted = c.isStarted;
    info.isGameOver = c.isGameOver;
    info.passed = c.passed;
    EXPECT_EQ(Rules::LeaveCount(info, c.allowance), c.leave);
    EXPECT_EQ(Rules::CanFight(info, c.allowance), c.fight);
    EXPECT_EQ(Rules::CanSaoDang(info, c.allowance), c.sweep);
    EXPECT_EQ(Rules::CanRestart(info, c.allowance), c.restart);
  }
}

}  // namespace
