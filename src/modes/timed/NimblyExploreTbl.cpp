/*
 * Turns cells of the expedition's data tables into plain values and reduces an expedition record
 * to one state. The cell getters go through two small helpers that look up table, row key and
 * column on each call, so nothing is cached here. Grades, counts and event ids become row keys by
 * decimal conversion, while a city's name is its own key.
 */
#include "modes/timed/NimblyExploreTbl.h"

#include "core/Format.h"
#include "records/TimedModes.h"
#include "core/SysDelegate.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"

namespace {

std::string Text(const char* table, const std::string& key, std::string_view column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}
// The missing-cell marker passes through unchanged. It compares lower than any real hour or level,
// so a caller has to test for it before comparing or calculating.
int32_t Int(const char* table, const std::string& key, std::string_view column) {
  return ResTableFullNameWrapper::GetIntItem(table, key, column);
}

}  // namespace

int32_t NimblyExploreGradeTbl::getHour(int32_t g) { return Int(tblName, std::to_string(g), hour); }
std::string NimblyExploreGradeTbl::getLogo(int32_t g) { return Text(tblName, std::to_string(g), logo); }
int32_t NimblyExploreGradeTbl::getUnlockLevel(int32_t g) { return Int(tblName, std::to_string(g), unlockLevel); }
std::string NimblyExploreGradeTbl::getTitle(int32_t g) { return Text(tblName, std::to_string(g), title); }

int32_t NimblyExploreWuJiangCountTbl::getUnlockVip(int32_t count) {
  return Int(tblName, std::to_string(count), unlockVipLevel);
}

plat::Vec3 NimblyExploreCityTbl::getMapPos(const std::string& c) {
  return {static_cast<float>(Int(tblName, c, mapX)), static_cast<float>(Int(tblName, c, mapY)), 0};
}
plat::Vec3 NimblyExploreCityTbl::getWuJiangPos(const std::string& c) {
  return {static_cast<float>(Int(tblName, c, wujiangX)), static_cast<float>(Int(tblName, c, wujiangY)), 0};
}
std::string NimblyExploreCityTbl::StartCity() { return SysDelegate::Localised(kStartCityKey); }
std::string NimblyExploreCityTbl::OrStart(const std::string& c) { return c.empty() ? StartCity() : c; }

std::string NimblyExploreEventTbl::getEventAndResult(int32_t eventId, int32_t index, const std::string& comboWuJiang) {
  const std::string key = std::to_string(eventId);
  const std::string eventText = Text(tblName, key, event);
  // The index is appended to the column name, so index 2 reads the cell "result2". An index
  // without such a column gives an empty outcome and only the event text remains.
  std::string outcome = Text(tblName, key, result + std::to_string(index));
  // The title is escaped before the colour tags go round it, so brackets inside it cannot act as
  // markup and the added tags still do.
  if (!comboWuJiang.empty())
    outcome = StringFormatArgs(outcome, std::string(kRed) + EscapeMarkup(NimblyDropHelper::NimblyDropTitle(comboWuJiang)) +
                                            kEnd + SysDelegate::Localised(kJiangJunKey));
  return eventText + outcome;
}

NimblyExploreState NimblyGetExploreState(const NimblyExploreResp* r) {
  // The null test comes first because the later lines read the record. leaveTime counts only under
  // status 1: status 1 with 0 left is Ended, while status 2 is Unknown whatever time it carries.
  if (!r || r->status == 0) return NimblyExploreState::Idle;
  if (r->status != 1) return NimblyExploreState::Unknown;
  return r->leaveTime >= 1 ? NimblyExploreState::Running : NimblyExploreState::Ended;
}

NimblyExploreState NimblyGetExploreState(const NimblyInitExploreResp* record) {
  return NimblyGetExploreState(record ? record->resp.get() : nullptr);
}
