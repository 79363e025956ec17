#pragma once
// The composite formatter behind logs, localised texts and labels: "{0}", "{1,-5}", "{0:F2}",
// "{1:N0}", "{0:#.#}". Doubles are taken to 15 significant digits and floats to 7, then
// rounded half away from zero in the requested format. It never throws: a malformed format
// string from data comes back as it is, and the problem is logged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"

// Fills a composite format with args. Bad formats give the format text itself and a log line.
std::string StringFormat(std::string_view format, const std::vector<plat::Value>& args);

template <class... A>
std::string StringFormatArgs(std::string_view format, A&&... args) {
  return StringFormat(format, std::vector<plat::Value>{plat::Value(std::forward<A>(args))...});
}

// One value written with a standard or custom numeric format ("F2", "N0", "D3", "X", "0.00", "#.#").
// An empty format is the value's general form.
std::string FormatValue(const plat::Value& v, std::string_view format);

// The general text form of numbers, as the runtime writes them ("0.5", "1E+16", "NaN").
std::string FloatToString(float f);
std::string DoubleToString(double d);

// Rounds to `digits` decimals, a midpoint going to the even neighbour (the runtime's default Round).
double RoundHalfEven(double value, int digits = 0);
// Rounds to `digits` decimals, a midpoint going away from zero.
double RoundHalfAway(double value, int digits = 0);
