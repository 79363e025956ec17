#pragma once
// The time texts of the country-war rows and windows: a localised format filled with the hours,
// minutes and seconds of a time in milliseconds, each with at least two digits.
#include <cstdint>
#include <string>

namespace countrywar_detail {

// The format of the localisation key filled with {0} the hours (every whole hour, or the hours of
// the day 0 to 23 when dailyHours), {1} the minutes and {2} the seconds; a time of 0 or less reads
// as 0.
std::string ClockText(const std::string& formatKey, int64_t ms, bool dailyHours);

}  // namespace countrywar_detail
