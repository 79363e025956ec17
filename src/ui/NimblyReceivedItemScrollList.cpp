/*
 * Supplies the list's filler reward as an object with count 0, not a null pointer.
 */
#include "ui/NimblyReceivedItemScrollList.h"

#include <memory>

#include "records/SessionCore.h"

NimblyRewardItemPtr NimblyReceivedItemScrollList::CreateEmptyItem() {
  auto empty = std::make_shared<NimblyRewardItem>();
  empty->count = 0;
  return empty;
}
