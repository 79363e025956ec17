#include "ui/NimblyVitalityBoxRewardTbl.h"

#include <memory>

#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

std::string NimblyVitalityBoxRewardTbl::getCanNotReceiveIcon(int32_t index, int32_t status) {
  const char* column = status == 2 ? "cannotreceive" : status == 1 ? "canreceive" : "received";
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  if (!table) return std::string();
  return table->Get(std::to_string(index), column).value_or(std::string());
}
