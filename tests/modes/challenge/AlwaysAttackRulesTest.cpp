// The endless attack's derived rules on its progress record: what a run allows against the day's
// allowance, including counts the server sends near the ends of the 32-bit range (held there,
// never wrapped into runs left), and the item a reward name is shown as.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/Challenge.h"

namespace {

TEST(AlwaysAttackRules, WhatARunAllowsAgainstTheAllowance) {
  struct Case {
    const char* what;
    // Status 0 means no run, 1 a run under way and 2 a finished one; today is the number of runs
    // already used.
    int32_t allowance, status, today;
    bool passed;
    int32_t charges;
    // The allowance minus today, computed without 32-bit wrap: 3 - 5 stays -2, while 3 - INT32_MIN
    // would be 2147483651 and is held at INT32_MAX. A run under way goes on at 0 left but not at
    // -2.
    int32_t left;
    // In these rows a sweep or a charge comes only together with a possible fight, and never both
    // at once: passed selects the sweep, otherwise a remaining charge selects the charge.
    bool fight, sweep, charge, restart;
  } const cases[] = {
      {"a run under way goes on with no run left", 3, 1, 3, false, 1, 0, true, false, false, false},
      {"no run left: nothing to start", 3, 0, 3, false, 1, 0, false, false, false, false},
      {"passed: a sweep whatever the charges", 3, 0, 1, true, 4, 2, true, true, false, false},
      {"not passed with a charge left", 3, 0, 1, false, 1, 2, true, false, true, false},
      {"not passed without charges: a fight", 3, 0, 1, false, 0, 2, true, false, false, false},
      {"a finished run can only be restarted", 3, 2, 1, true, 1, 2, false, false, false, true},
      {"the allowance fell below the runs used", 3, 1, 5, false, 0, -2, false, false, false, false},
      {"no VIP row: an allowance of 0", 0, 0, 0, false, 1, 0, false, false, false, false},
      {"a count far below zero is held at the top, not wrapped", 3, 0, INT32_MIN, false, 1, INT32_MAX, true, false,
       true, false},
      {"a count past the allowance's bottom is held there", INT32_MIN, 1, 1, false, 0, INT32_MIN, false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record per row, so no field carries over from the row before.
    NimblyAlwaysAttackInfo run;
    run.status = c.status;
    run.todayCount = c.today;
    run.passed = c.passed;
    run.chongFengCount = c.charges;
    EXPECT_EQ(run.LeaveCount(c.allowance), c.left);
    EXPECT_EQ(run.CanFight(c.allowance), c.fight);
    EXPECT_EQ(run.CanSaoDang(c.allowance), c.sweep);
    EXPECT_EQ(run.CanChongFeng(c.allowance), c.charge);
    EXPECT_EQ(run.CanRestart(c.allowance), c.restart);
  }
}

// The bracket decides, wherever it stands: "wujiang[" becomes the generic general and a lone "["
// the generic material, while "wujiang_zhaoyun" has none and passes through unchanged, as does an
// empty name.
TEST(AlwaysAttackRules, TheItemARewardNameIsShownAs) {
  struct Case {
    const char* name;
    const char* shown;
  } const cases[] = {
      {"[wujiang_blue]", "item_suijiwujiang1"},  {"wujiang[", "item_suijiwujiang1"},
      {"[cailiao_3]", "item_tongyongcailiao1"}, {"[", "item_tongyongcailiao1"},
      {"wujiang_zhaoyun", "wujiang_zhaoyun"},   {"item_x", "item_x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NimblyAlwaysAttackDaGuanItem::ConvertDropItem(c.name), c.shown) << c.name;
}

}  // namespace
