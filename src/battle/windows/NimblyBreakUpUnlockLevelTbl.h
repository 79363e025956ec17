#pragma once
// The equipment break levels that player levels allow (table "breakupunlocklevel": the row key is
// a break level, "unlockLevel" the lowest player level that allows it; rows in ascending order).
// The loss panel of the end windows scales its equipment break-through gauge by it.
#include <cstdint>

struct NimblyBreakUpUnlockLevelTbl {
  static constexpr const char* tblName = "breakupunlocklevel";
  static constexpr const char* breakLevel = "breakLevel";
  static constexpr const char* unlockLevel = "unlockLevel";

  // The break level of the last row whose unlock level is not above playerLevel; 0 when no row
  // qualifies or the table is absent.
  static int32_t NimblygetCurrentMaxBreakLevel(int32_t playerLevel);
};
