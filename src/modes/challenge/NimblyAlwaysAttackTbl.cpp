/*
 * Turns a chapter id into a row key, such as "AlwaysAttack_7" for 7, and reads that row's cells as
 * text or, through the text reader, as numbers.
 */
#include "modes/challenge/NimblyAlwaysAttackTbl.h"

#include "core/DataUtils.h"
#include "resources/ResTableFullNameWrapper.h"

std::string NimblyAlwaysAttackTbl::GetKey(int32_t daGuanId) { return rowPrefix + std::to_string(daGuanId); }

std::string NimblyAlwaysAttackTbl::Cell(int32_t daGuanId, const char* column) {
  return ResTableFullNameWrapper::GetItem(tblName, GetKey(daGuanId), column).value_or(std::string());
}

int32_t NimblyAlwaysAttackTbl::Int(int32_t daGuanId, const char* column) {
  return LocalUtils::Utils::TryParse(std::string_view(Cell(daGuanId, column)), int32_t{0});
}
