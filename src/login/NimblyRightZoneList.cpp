/*
 * Builds the right column's filler zone, whose negative id hides its row.
 */
#include "login/NimblyRightZoneList.h"

#include <memory>

ZoneStatusPtr NimblyRightZoneList::CreateEmptyItem() {
  auto empty = std::make_shared<ZoneStatus>();
  empty->zoneId = -1;
  return empty;
}
