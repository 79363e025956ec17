/*
 * Reads single cells of the generals' tables and turns them into keys, numbers and texts. Most
 * lookups go through TableCell, which keeps "absent" apart from "empty", and whole numbers go
 * through ParseInt, which rejects anything but a complete number. The callers then choose the
 * fallback, such as 0 or an empty text. No cell is cached here, so each call asks the table store
 * again.
 */
#include "generals/GeneralTables.h"

#include <charconv>
#include <memory>
#include <system_error>

#include "platform/engine/Log.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

// The format must match the table's row keys exactly: name "X" at level 3 gives "X_3".
std::string NimblyBreakUpMatTbl::GetKey(const std::string& wuJiangName, int32_t breakLevel) {
  return wuJiangName + "_" + std::to_string(breakLevel);
}

int32_t NimblyBreakUpUnlockLevelTbl::NimblygetCurrentMaxBreakLevel(int32_t playerLevel) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return 0;
  auto levels = table->GetCol(breakLevel);
  if (!levels) return 0;
  std::string skipped;
  int32_t found = 0;
  // Going backwards makes the first match the highest one, which relies on ascending rows. With
  // unlock levels 10, 20 and 30 for break levels 1, 2 and 3, player level 25 fails the last row
  // and stops at 2.
  for (auto it = levels->rbegin(); it != levels->rend(); ++it) {
    const std::optional<int32_t> level = generals::ParseInt(*it);
    // The break level cell doubles as the row key, so its text is used unchanged for the lookup.
    const std::optional<int32_t> unlock = generals::ParseInt(table->Get(std::string_view(*it), unlockLevel));
    if (!level || !unlock) {
      skipped += (skipped.empty() ? "" : ", ") + *it;
      continue;
    }
    if (*unlock <= playerLevel) {
      found = *level;
      break;
    }
  }
  // Lists just the bad rows passed before the match; those below it were not looked at.
  if (!skipped.empty())
    plat::EngineLog::Warning(std::string(tblName) + ": rows without whole numbers skipped: " + skipped);
  return found;
}

// For example, name "X", skill 1 and break level 2 give "X_SK1_2".
std::string NimblySkillUpMatTbl::GetKey(const std::string& wuJiangName, int32_t skillIndex, int32_t breakLevel) {
  return wuJiangName + "_SK" + std::to_string(skillIndex) + "_" + std::to_string(breakLevel);
}

namespace {

std::string LegionTechCell(const std::string& techType, const char* column) {
  if (techType.empty()) return std::string();
  return generals::TableCell(NimblyLegionTechTbl::name, techType, column).value_or(std::string());
}

}  // namespace

void NimblyLegionTechTbl::BindIcon(plat::ui::Sprite* sprite, const std::string& techType) {
  if (!sprite) return;
  NimblyAtlasHelper::NimblyBindSprite(sprite, LegionTechCell(techType, atlas), LegionTechCell(techType, icon), false);
}

int32_t NimblyLegionTechTbl::getFrame(const std::string& techType) {
  const std::optional<std::string> cell = generals::TableCell(name, techType, frame);
  return generals::ParseInt(cell).value_or(0);
}
std::string NimblyLegionTechTbl::getUpIcon(const std::string& techType) { return LegionTechCell(techType, upicon); }
std::string NimblyLegionTechTbl::getTechName(const std::string& techType) { return LegionTechCell(techType, techname); }
std::string NimblyLegionTechTbl::getDesc(const std::string& techType) { return LegionTechCell(techType, desc); }
bool NimblyLegionTechTbl::getShowPercent(const std::string& techType) {
  const std::optional<std::string> cell = generals::TableCell(name, techType, showpercent);
  // An absent number compares unequal to 1, so a missing or malformed cell answers false.
  return generals::ParseInt(cell) == 1;
}

float NimblyLegionTechTbl::getAddFight(const std::string& type, int32_t level) {
  const std::optional<std::string> cell = generals::TableCell(name, type, fightPerLevel);
  if (!cell || cell->empty()) return 0.0f;
  float perLevel = 0.0f;
  const char* first = cell->data();
  const char* last = first + cell->size();
  auto [end, ec] = std::from_chars(first, last, perLevel);
  // The whole cell must be consumed: "0.5" at level 3 gives 1.5, while "0.5%" gives 0.
  if (ec != std::errc() || end != last) return 0.0f;
  return perLevel * static_cast<float>(level);
}

namespace generals {

std::optional<std::string> TableCell(std::string_view table, const std::string& key, std::string_view column) {
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  if (!t) return std::nullopt;
  return t->Get(std::string_view(key), column);
}

std::optional<int32_t> ParseInt(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  const char* first = text->data();
  const char* last = first + text->size();
  // from_chars takes a minus but no plus, so the plus is stepped over by hand. The check after it
  // stops "+-5" from being read as -5.
  if (*first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // Overflow, trailing characters and a lone "+" all end up absent rather than as a partial value.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace generals
