/*
 * Lowers the remaining times in the war records as time passes, and turns times and dates into
 * display text. The Lower methods change the records in place by the elapsed milliseconds, while
 * Start leaves the repeating to WindowCountdown. Date texts go through a strict parser; one it
 * refuses is logged once and shown as empty. The set of refused texts is static, so all callers
 * share it until Reset empties it.
 */
#include "guild/legion/NimblyLegionWarClock.h"

#include <charconv>
#include <set>

#include "core/Format.h"
#include "core/TimeTools.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/Log.h"
#include "records/LegionWar.h"

namespace {

std::set<std::string>& Reported() {
  static std::set<std::string> texts;
  return texts;
}

// Reads a run of digits at pos (at most maxDigits, at least one) into out.
bool Number(const std::string& t, size_t& pos, size_t maxDigits, int32_t& out) {
  // Reading stops at maxDigits without looking further, so in "2024-123-1" the month is read as 12
  // and the 3 is left for the next Expect to refuse.
  const size_t start = pos;
  while (pos < t.size() && pos - start < maxDigits && t[pos] >= '0' && t[pos] <= '9') ++pos;
  if (pos == start) return false;
  return std::from_chars(t.data() + start, t.data() + pos, out).ec == std::errc();
}

bool Expect(const std::string& t, size_t& pos, char c) {
  if (pos >= t.size() || t[pos] != c) return false;
  ++pos;
  return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool LeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysIn(int32_t year, int32_t month) {
  // The month indexes this table, so it must already be known to lie in 1 to 12.
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

void NimblyLegionWarClock::LowerSchedule(NimblyLegionWarScheduleResp& schedule, int32_t step, int64_t elapsedMs) {
  // The fight and register times run only during their own step, whereas leaveTime is lowered at
  // every step.
  if (step == NimblyLegionWarStep::Fight) WindowCountdown::Lower(schedule.leaveFightTime, elapsedMs);
  if (step == NimblyLegionWarStep::Register) WindowCountdown::Lower(schedule.leaveRegisterTime, elapsedMs);
  WindowCountdown::Lower(schedule.leaveTime, elapsedMs);
}

void NimblyLegionWarClock::LowerWar(NimblyInitLegionWarResp& war, int64_t elapsedMs) {
  if (war.schedule) LowerSchedule(*war.schedule, war.step, elapsedMs);
}

void NimblyLegionWarClock::LowerTeams(NimblyLegionWarAllTeam& teams, int64_t elapsedMs) {
  for (auto* side : {&teams.myTeams, &teams.enemyTeams})
    for (const auto& team : *side)
      if (team) WindowCountdown::Lower(team->leaveFightTime, elapsedMs);
}

plat::RoutineRef NimblyLegionWarClock::Start(plat::Component& owner, const std::string& name,
                                             WindowCountdown::Pass pass) {
  return WindowCountdown::Start(owner, name, std::move(pass));
}

std::string NimblyLegionWarClock::CompleteZero(int64_t num) { return LocalUtils::Utils::NimblyCompleteZero(num); }

std::string NimblyLegionWarClock::LeaveTimeText(int64_t ms) {
  // 3725000 ms is 3725 seconds, which splits into 1 hour, 2 minutes and 5 seconds. Part seconds
  // are dropped, a negative time counts as 0, and hours do not wrap at 24, so 30 hours stay 30.
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  return StringFormatArgs(legion_steps::L("legionwar_leaveTime"), CompleteZero(seconds / 3600),
                          CompleteZero(seconds / 60 % 60), CompleteZero(seconds % 60));
}

std::optional<NimblyLegionWarClock::Date> NimblyLegionWarClock::ParseDate(const std::string& text) {
  Date d;
  size_t pos = 0;
  // Number accepts one to four digits, so the test on pos is what demands a year of exactly four.
  if (!Number(text, pos, 4, d.year) || pos != 4) return std::nullopt;
  if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return std::nullopt;
  // The first separator is kept because the second must match it: "2024/3/5" passes and "2024-3/5"
  // does not.
  const char sep = text[pos++];
  if (!Number(text, pos, 2, d.month) || !Expect(text, pos, sep) || !Number(text, pos, 2, d.day)) return std::nullopt;
  // The time may be missing altogether, but once anything follows the day it must be a complete
  // time with nothing after it.
  if (pos < text.size()) {
    if (!Expect(text, pos, ' ') || !Number(text, pos, 2, d.hour) || !Expect(text, pos, ':') ||
        !Number(text, pos, 2, d.minute) || !Expect(text, pos, ':') || !Number(text, pos, 2, d.second) ||
        pos != text.size())
      return std::nullopt;
  }
  // The month's range is tested first, so DaysIn is never called with a month outside its table.
  // "2023-2-29" fails here, "2024-2-29" passes.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
  if (d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
  return d;
}

std::string NimblyLegionWarClock::DateText(const std::string& text) {
  const std::optional<Date> d = ParseDate(text);
  if (!d) {
    // The insert reports whether the text is new, so drawing the same bad date repeatedly warns
    // only once.
    if (Reported().insert(text).second)
      plat::EngineLog::Warning("the legion war date \"" + text + "\" is no date-time text; no date is shown");
    return std::string();
  }
  return StringFormatArgs(legion_steps::L("legionwar_timeformat"), d->month, d->day);
}

void NimblyLegionWarClock::Reset() { Reported().clear(); }
