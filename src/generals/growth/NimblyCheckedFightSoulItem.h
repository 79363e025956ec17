#pragma once
// The value of a fight-soul pick-list row: the soul (the fight-soul cache's own record, so that
// replies merged into the cache show on the row) and whether the row is ticked. The filler rows
// that complete the list's last page hold no soul.
#include <memory>

#include "records/Generals.h"

struct NimblyCheckedFightSoulItem {
  bool isChecked = false;
  std::shared_ptr<FightSoulItem> soulItem;
};
