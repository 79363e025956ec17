/*
 * Forwards row keys to the shared key builder, so both windows' lookups agree, and reads cells
 * with an absent one turned into empty text.
 */
#include "modes/stages/NimblyQunXiongTbl.h"

#include "resources/ResTableFullNameWrapper.h"

std::string NimblyQunXiongTbl::GetDaGuanKey(int32_t daguanId) { return NimblyQunXiongKeys::DaGuan(daguanId); }

std::string NimblyQunXiongTbl::GetXiaoGuanKey(int32_t daguanId, int32_t xiaoguanId) {
  return NimblyQunXiongKeys::XiaoGuan(daguanId, xiaoguanId);
}

std::string NimblyQunXiongTbl::Cell(const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(tblName, key, column).value_or(std::string());
}
