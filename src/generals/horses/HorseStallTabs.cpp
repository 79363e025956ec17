#include "generals/horses/HorseStallTabs.h"

#include <algorithm>

namespace horse_stall {

void SortHorses(std::vector<std::shared_ptr<NimblyHorseBase>>& horses) {
  std::sort(horses.begin(), horses.end(), [](const auto& a, const auto& b) {
    // Null horses go last.
    if (!a || !b) return a && !b;
    if (a->level != b->level) return a->level > b->level;
    return a->star > b->star;
  });
}

void BuildTabs(const std::vector<std::shared_ptr<NimblyHorseBase>>& horses, const std::string& rider, HorseTabs& tabs) {
  auto& all = tabs[static_cast<int32_t>(EHorseTabType::All)];
  auto& free = tabs[static_cast<int32_t>(EHorseTabType::NoEquipment)];
  auto& ridden = tabs[static_cast<int32_t>(EHorseTabType::Equipped)];
  all.clear();
  free.clear();
  ridden.clear();
  for (const auto& h : horses) {
    if (!h) continue;
    const bool own = !h->owner.empty() && h->owner == rider;
    if (own) continue;
    auto row = std::make_shared<NimblyHorseItemVal>();
    *row->horse = *h;
    all.push_back(row);
    (h->owner.empty() ? free : ridden).push_back(std::move(row));
  }
}

}  // namespace horse_stall
