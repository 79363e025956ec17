/*
 * Builds the left column's filler group, marked by id -2.
 */
#include "login/NimblyLeftZoneList.h"

#include <memory>

ZoonLeftItemPtr NimblyLeftZoneList::CreateEmptyItem() {
  auto empty = std::make_shared<ZoonLeftItem>();
  empty->id = -2;
  return empty;
}
