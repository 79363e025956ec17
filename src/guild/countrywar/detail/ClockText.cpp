/*
 * Turns a millisecond count into localised clock text, dropping the fraction of a second, so 999
 * ms reads as 0.
 */
#include "guild/countrywar/detail/ClockText.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"

namespace countrywar_detail {

// For 90,061,000 ms (90,061 s) the parts are 25, 1 and 1; with dailyHours the hours wrap to 25 %
// 24 = 1.
std::string ClockText(const std::string& formatKey, int64_t ms, bool dailyHours) {
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  const int64_t hours = dailyHours ? seconds / 3600 % 24 : seconds / 3600;
  return StringFormatArgs(SysDelegate::Localised(formatKey), mainNimblyUIManager::NimblyCompleteZero(hours),
                          mainNimblyUIManager::NimblyCompleteZero(seconds / 60 % 60),
                          mainNimblyUIManager::NimblyCompleteZero(seconds % 60));
}

}  // namespace countrywar_detail
