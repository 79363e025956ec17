#pragma once
// The horse panel's list pane data: the order of the owned horses and the three tab lists made of
// them. Kept apart from the panel so that the work can be measured on its own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generals/horses/HorseTypes.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "records/Horses.h"

namespace horse_stall {

using HorseTabs = std::map<int32_t, std::vector<std::shared_ptr<NimblyHorseItemVal>>>;

// Level, highest first, then star, highest first; horses equal in both keep no defined order.
void SortHorses(std::vector<std::shared_ptr<NimblyHorseBase>>& horses);

// The three tabs made anew, keyed by EHorseTabType: a row for every horse in order, holding a copy
// of it, not chosen; a free horse in NoEquipment and All, a horse of another rider in Equipped and
// All, the rider's own horse in none. Null horses are passed over.
void BuildTabs(const std::vector<std::shared_ptr<NimblyHorseBase>>& horses, const std::string& rider, HorseTabs& tabs);

}  // namespace horse_stall
