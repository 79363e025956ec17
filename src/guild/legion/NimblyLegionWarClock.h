#pragma once
// The legion war's clock: every remaining time of the war (the schedule's leaveTime,
// leaveFightTime and leaveRegisterTime, a battle team's leaveFightTime) is signed 64-bit
// milliseconds as the server saw them when it answered. The window that owns the record lowers
// them once a second by the whole seconds of real time elapsed, the fraction carried into the next
// pass, each only while it stands above 0 (WindowCountdown); a time below 1 has elapsed. The client
// never moves a step forward by itself: when a step's time is up it asks for the war again.
//
//   NimblyLegionWarClock::Start(*this, "RefreshTime", [self](int64_t elapsedMs) {
//     NimblyLegionWarClock::LowerWar(*self->info, elapsedMs);
//     ...  // copy schedule->leaveTime into the round panels, redraw
//     return true;
//   });
//
// The texts of the war's dates and times are here too, so every window shows them alike.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "ui/WindowCountdown.h"

struct NimblyInitLegionWarResp;
struct NimblyLegionWarScheduleResp;
struct NimblyLegionWarAllTeam;

class NimblyLegionWarClock {
 public:
  // A time below 1 has elapsed (0 included).
  static constexpr bool Elapsed(int64_t ms) { return ms < 1; }

  // Lowers the schedule's times by elapsedMs: leaveTime always, leaveFightTime only while the
  // war's step is the fight step, leaveRegisterTime only while it is the register step.
  static void LowerSchedule(NimblyLegionWarScheduleResp& schedule, int32_t step, int64_t elapsedMs);
  // The same over a war state (nothing without a schedule).
  static void LowerWar(NimblyInitLegionWarResp& war, int64_t elapsedMs);
  // Lowers every battle team's lock.
  static void LowerTeams(NimblyLegionWarAllTeam& teams, int64_t elapsedMs);

  // Starts (or restarts) the owner's once-a-second routine of that name (WindowCountdown::Start).
  static plat::RoutineRef Start(plat::Component& owner, const std::string& name, WindowCountdown::Pass pass);

  // The number's decimal text, with a leading "0" at 9 or less ("07", "12", "100").
  static std::string CompleteZero(int64_t num);
  // "legionwar_leaveTime" with {0} the whole hours (they may pass 23), {1} the minutes and {2} the
  // seconds of the remaining time, each through CompleteZero; a time below 0 reads as 0.
  static std::string LeaveTimeText(int64_t ms);

  struct Date {
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };
  // A server date-time text: "yyyy-MM-dd HH:mm:ss" or "yyyy/MM/dd HH:mm:ss" (the time may be left
  // out; month and day may have one digit). Nothing for any other text.
  static std::optional<Date> ParseDate(const std::string& text);
  // "legionwar_timeformat" with {0} the month and {1} the day, without leading zeros; empty for a
  // text that does not parse (logged once per text).
  static std::string DateText(const std::string& text);
  // Forgets which texts were logged (tests).
  static void Reset();
};
