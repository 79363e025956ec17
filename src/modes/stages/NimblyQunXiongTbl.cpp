#include "modes/stages/NimblyQunXiongTbl.h"

#include "resources/ResTableFullNameWrapper.h"

std::string NimblyQunXiongTbl::GetDaGuanKey(int32_t daguanId) { return std::string(tblName) + "_" + std::to_string(daguanId); }

std::string NimblyQunXiongTbl::GetXiaoGuanKey(int32_t daguanId, int32_t xiaoguanId) {
  return GetDaGuanKey(daguanId) + "_" + std::to_string(xiaoguanId);
}

std::string NimblyQunXiongTbl::Cell(const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(tblName, key, column).value_or(std::string());
}
