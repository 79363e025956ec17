/*
 * Maps a box's status to a column name and reads that one cell; status 2 and status -1 alike fall
 * through to the received column.
 */
#include "ui/NimblyBoxRewardTbl.h"

#include <memory>

#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

std::string NimblyBoxRewardTbl::NimblygetCanNotReceiveIcon(int32_t index, int32_t status) {
  return Icon(index, status == 0 ? kCannotReceive : status == 1 ? kCanReceive : kReceived);
}

std::string NimblyBoxRewardTbl::Icon(int32_t index, const char* column) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  if (!table) return std::string();
  return table->Get(std::to_string(index), column).value_or(std::string());
}
