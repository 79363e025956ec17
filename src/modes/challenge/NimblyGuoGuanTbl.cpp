/*
 * Reads single cells of the gates' table, turning any failed lookup into an empty string.
 */
#include "modes/challenge/NimblyGuoGuanTbl.h"

#include "resources/ResTableFullNameWrapper.h"

std::string NimblyGuoGuanTbl::Cell(int32_t gateId, const char* column) {
  return ResTableFullNameWrapper::GetItem(tblName, std::to_string(gateId), column).value_or(std::string());
}
