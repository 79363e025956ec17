#include "generals/horses/HorseNimblyUIManager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/Debuger.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/NimblyHorseItemVal.h"

namespace {

// The cell as a 32-bit decimal integer: an optional sign and digits, blanks around allowed.
bool ParseInt(std::string_view text, int32_t& out) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The score in single precision: the two hurt aptitudes summed and converted, divided by 1.8,
// then life and crit added, truncated toward zero (saturated at the 64-bit range).
int64_t MixedScore(const NimblyHorseBase& h) {
  float s = static_cast<float>(static_cast<int64_t>(h.phyHurtAptitude) + h.magHurtAptitude) / 1.8f;
  s += static_cast<float>(h.lifeAptitude);
  s += static_cast<float>(h.critAptitude);
  if (std::isnan(s)) return 0;
  if (s >= 9.2e18f) return INT64_MAX;
  if (s <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(s);
}

std::string Grade(int64_t s) {
  if (s <= 0) return std::string();
  if (s < 2400) return "C";
  if (s < 4000) return "B";
  if (s < 6000) return "A";
  if (s < 7200) return "S";
  if (s < 8500) return "SS";
  return "SSS";
}

}  // namespace

std::string HorseNimblyUIManager::CaculateHorseQuality(const std::shared_ptr<NimblyHorseItemVal>& row) {
  if (!row || !row->horse) return std::string();
  const NimblyHorseBase& h = *row->horse;
  const std::string posType = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::posType);
  if (posType.empty()) {
    Debuger::Log(kNoPosTypeLog, LogLevel::Error);
    return std::string();
  }
  int32_t p = 0;
  if (!ParseInt(posType, p)) {
    Debuger::Log("horse table: the posType of " + h.horseName + " is no whole number", LogLevel::Error);
    return std::string();
  }
  if (p < 0) return std::string();
  const int64_t life = h.lifeAptitude, crit = h.critAptitude;
  int64_t s = 0;
  if (p == 0) {
    s = static_cast<int64_t>(h.phyHurtAptitude) + life + crit;
  } else if (p == 1) {
    s = static_cast<int64_t>(h.magHurtAptitude) + life + crit;
  } else {
    s = MixedScore(h);
  }
  return Grade(s);
}
