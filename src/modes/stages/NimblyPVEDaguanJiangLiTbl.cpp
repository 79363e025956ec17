/*
 * Looks up chapter reward cells by row key and numbered column: chapter 3 with number 2 reads row
 * "3", column "item2". An absent cell stays an empty optional, distinct from a cell holding empty
 * text.
 */
#include "modes/stages/NimblyPVEDaguanJiangLiTbl.h"

#include "resources/ResTableFullNameWrapper.h"

std::optional<std::string> NimblyPVEDaguanJiangLiTbl::getItemName(int32_t daguanId, int32_t itemNum) {
  return ResTableFullNameWrapper::GetItem(tableName, std::to_string(daguanId), item + std::to_string(itemNum));
}

std::optional<std::string> NimblyPVEDaguanJiangLiTbl::getDesc(int32_t daguanId, int32_t itemNum) {
  return ResTableFullNameWrapper::GetItem(tableName, std::to_string(daguanId), desc + std::to_string(itemNum));
}

std::optional<std::string> NimblyPVEDaguanJiangLiTbl::getMoney(int32_t daguanId) {
  return ResTableFullNameWrapper::GetItem(tableName, std::to_string(daguanId), money);
}
