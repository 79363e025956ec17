#include "core/Utf16.h"

#include "core/Utf8.h"

int32_t Utf16Length(std::string_view s) {
  int32_t units = 0;
  // A code point outside the basic plane is a surrogate pair; every other one, an ill-formed part
  // (U+FFFD) included, one unit.
  ForEachCodePoint(s, [&](char32_t c) { units += c >= 0x10000 ? 2 : 1; });
  return units;
}
