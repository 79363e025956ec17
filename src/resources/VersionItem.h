#pragma once
#include <cstdint>
#include <string_view>

// A three-part version read from a version text, such as the resource versions of the hot update.
class VersionItem {
 public:
  int32_t mainVersion = 0;
  int32_t subVersion = 0;
  int32_t macroVersion = 0;

  // Splits the text at "." and reads the first three pieces as decimal numbers into main, sub and
  // macro; missing pieces leave 0, further pieces are ignored. A piece that is no number (the empty
  // text included) fails: false, logged, and the numbers stay as they were.
  bool createVersion(std::string_view version);
  // 1 when this is newer, -1 when older, 0 when equal.
  int32_t compareTo(const VersionItem& other) const;
};
