#pragma once
// Client::Library::Utility: folder clearing, list copies, the byte-list text of messages, the
// weighted choice of a key and the Unix time of a local date.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Value.h"

namespace Client::Library {

// A date and time on the device's wall clock.
struct LocalDateTime {
  int32_t year = 1970, month = 1, day = 1;
  int32_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The device's wall clock read as a local date and time. A test fixes the reading with Set (and
// lets the real clock through again with Set(std::nullopt)).
class LocalClock {
 public:
  static LocalDateTime Now();
  // The day of the year of Now(), 1 to 366.
  static int32_t DayOfYear();
  static int32_t DayOfYear(const LocalDateTime& t);
  static void Set(std::optional<LocalDateTime> fixed);
};

class Utility {
 public:
  // When the folder exists, deletes every file in it and every subfolder with its contents, keeping
  // the folder. False (and a log line) when something cannot be deleted.
  static bool ClearFileInDir(const std::string& dirPath);

  static std::vector<std::string> CreatStringList(const std::vector<std::string>& str) { return str; }
  static std::vector<plat::Bytes> CreatBytesList(const std::vector<plat::Bytes>& data) { return data; }

  // "[1,-2,127]" -> 01 FE 7F: drops every "[" and "]", splits at ",", reads each piece as a signed
  // 8-bit number. nullopt (and a log line) when a piece is not such a number.
  static std::optional<plat::Bytes> MsgStringToBytes(std::string_view str);

  // Weighted choice of a key from (key, weight) pairs in their order (a map or a list of pairs):
  // each key owns [start, start + weight) of the running total, the last one its closed interval;
  // a draw r from [0, sum] picks the key whose interval holds it. nullopt for no pairs.
  template <class Pairs>
  static auto RandomObjectByWeight(const Pairs& weightInfo) {
    float sum = 0;
    for (const auto& [key, w] : weightInfo) sum += static_cast<float>(w);
    return PickByWeight(weightInfo, plat::Random::Range(0.0f, sum));
  }
  // The same walk for a given draw.
  template <class Pairs>
  static auto PickByWeight(const Pairs& weightInfo, float r) {
    using Key = std::remove_cvref_t<decltype(std::begin(weightInfo)->first)>;
    std::optional<Key> found;
    const size_t n = static_cast<size_t>(std::distance(std::begin(weightInfo), std::end(weightInfo)));
    float start = 0;
    size_t i = 0;
    for (const auto& [key, w] : weightInfo) {
      const float end = start + static_cast<float>(w);
      const bool last = ++i == n;
      if (last) {
        if (start <= r && r <= end) return std::optional<Key>(key);
      } else if (start <= r && r < end) {
        found = key;  // the walk goes on: the last match wins
      }
      start = end;
    }
    return found;
  }

  // Seconds from the Unix epoch, taken in the device's time zone, to the local date, truncated toward
  // zero to 32 bits.
  static int64_t ConvertDateTimeToUnixTime(const LocalDateTime& time);
};

}  // namespace Client::Library
