/*
 * Clears folders, parses byte lists from messages and converts local dates to Unix time. Date work
 * rests on one day-count helper, used for the time zone's epoch offset, the Unix conversion and
 * the day of the year. The clock reading goes through an optional fixed value shared by Set and
 * Now.
 */
#include "core/Utility.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "core/DataUtils.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"

namespace Client::Library {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as months of the previous year, which puts the leap day at the end
  // of the year.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Check with 1970-01-01: year 1969, era 4, yoe 369, doy 306, doe 135080; 584388 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

// The epoch as the device's wall clock shows it, in seconds of wall-clock time since 1970-01-01.
int64_t EpochOnWallClock() {
  std::time_t zero = 0;
  std::tm local{};
  if (!localtime_r(&zero, &local)) return 0;
  // In a zone eight hours ahead of UTC this gives 28800; in one five hours behind, 1969-12-31
  // 19:00 gives -18000.
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 + local.tm_hour * 3600 +
         local.tm_min * 60 + local.tm_sec;
}

}  // namespace

bool Utility::ClearFileInDir(const std::string& dirPath) {
  if (!plat::Files::DirectoryExists(dirPath)) return true;
  std::string error;
  if (plat::Files::ClearDirectory(dirPath, &error)) return true;
  plat::EngineLog::Error("ClearFileInDir: " + error);
  return false;
}

std::optional<plat::Bytes> Utility::MsgStringToBytes(std::string_view str) {
  std::string text;
  for (char c : str)
    if (c != '[' && c != ']') text.push_back(c);
  plat::Bytes out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view piece = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // a sentinel outside the signed 8-bit range tells a bad piece from a real value
    int32_t v = LocalUtils::Utils::TryParse(piece, static_cast<int32_t>(1000));
    if (v < -128 || v > 127) {
      plat::EngineLog::Error("MsgStringToBytes: '" + std::string(piece) + "' is not a signed 8-bit number");
      // One bad piece discards the bytes already read, so callers get the whole list or nothing.
      return std::nullopt;
    }
    out.push_back(static_cast<uint8_t>(static_cast<int8_t>(v)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

int64_t Utility::ConvertDateTimeToUnixTime(const LocalDateTime& t) {
  const int64_t wallMs = (DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second) * 1000 +
                         t.millisecond;
  // Removes the zone's offset at the epoch: eight hours ahead, 1970-01-01 08:00:01.500 is 28801500
  // - 28800000 = 1500 ms, hence 1 second.
  const int64_t ms = wallMs - EpochOnWallClock() * 1000;
  const int64_t seconds = ms / 1000;  // truncates toward zero
  return static_cast<int32_t>(static_cast<uint32_t>(seconds));
}

namespace {
std::optional<LocalDateTime>& FixedClock() {
  static std::optional<LocalDateTime> fixed;
  return fixed;
}
}  // namespace

LocalDateTime LocalClock::Now() {
  // A fixed reading is returned unchanged on every call; it does not advance.
  if (FixedClock()) return *FixedClock();
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&secs, &tm);
  LocalDateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.millisecond = static_cast<int32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return t;
}

int32_t LocalClock::DayOfYear(const LocalDateTime& t) {
  // The first of January differs by 0, hence the + 1: the first of February is 31 + 1 = 32.
  return static_cast<int32_t>(DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(t.year, 1, 1)) + 1;
}

int32_t LocalClock::DayOfYear() { return DayOfYear(Now()); }

void LocalClock::Set(std::optional<LocalDateTime> fixed) { FixedClock() = std::move(fixed); }

}  // namespace Client::Library
