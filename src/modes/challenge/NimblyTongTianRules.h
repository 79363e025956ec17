#pragma once
// The tower's rules derived from its progress record, recomputed on every call: the runs left
// today against the VIP allowance (`tongTianCount` of the player's VIP row; 0 without a row), and
// what the run allows now. A run under way can always be continued; starting, sweeping and
// restarting each need a run left today.
#include <cstdint>

struct NimblyTongTianInfo;

struct NimblyTongTianRules {
  // The runs a day of the player's current VIP level (0 without the session or a VIP row).
  static int32_t Allowance();

  // allowance − todayCount; negative when the allowance fell below the runs already used.
  static int32_t LeaveCount(const NimblyTongTianInfo& info, int32_t allowance);
  // A run left, or a run under way and not over.
  static bool CanFight(const NimblyTongTianInfo& info, int32_t allowance);
  // A run left, the tower passed before, and no run under way.
  static bool CanSaoDang(const NimblyTongTianInfo& info, int32_t allowance);
  // The server offers a charge now.
  static bool CanChongFeng(const NimblyTongTianInfo& info);
  // A run left and a run under way.
  static bool CanRestart(const NimblyTongTianInfo& info, int32_t allowance);
};
