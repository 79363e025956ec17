/*
 * Finds the highest break level open to a player by walking the table backwards, which relies on
 * its ascending rows.
 */
#include "battle/windows/NimblyBreakUpUnlockLevelTbl.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

namespace {

int32_t ToInt(const std::optional<std::string>& text) { return text ? std::atoi(text->c_str()) : 0; }

}  // namespace

int32_t NimblyBreakUpUnlockLevelTbl::NimblygetCurrentMaxBreakLevel(int32_t playerLevel) {
  auto table = ResTableContainer::GetTable(tblName);
  if (!table) return 0;
  auto levels = table->GetCol(breakLevel);
  if (!levels) return 0;
  // With unlock levels 10, 20 and 30 for breaks 1 to 3, level 25 fails 30, passes 20 and gives 2.
  for (auto it = levels->rbegin(); it != levels->rend(); ++it)
    if (ToInt(table->Get(std::string_view(*it), unlockLevel)) <= playerLevel) return std::atoi(it->c_str());
  return 0;
}
