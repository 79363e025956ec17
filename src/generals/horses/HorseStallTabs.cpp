#include "generals/horses/HorseStallTabs.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace horse_stall {

void SortHorses(std::vector<std::shared_ptr<NimblyHorseBase>>& horses) {
  // Sorted on one integer made of both keys, beside the horses, so that the comparison reads no
  // horse; null horses take the lowest key and go last.
  struct Keyed {
    int64_t key;
    std::shared_ptr<NimblyHorseBase> horse;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(horses.size());
  for (auto& h : horses) {
    const int64_t key = h ? (static_cast<int64_t>(h->level) << 32) + static_cast<int64_t>(h->star) - INT32_MIN
                          : INT64_MIN;
    keyed.push_back({key, std::move(h)});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
  for (size_t i = 0; i < keyed.size(); ++i) horses[i] = std::move(keyed[i].horse);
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
    auto row = std::make_shared<NimblyHorseItemVal>(std::make_shared<NimblyHorseBase>(*h));
    all.push_back(row);
    (h->owner.empty() ? free : ridden).push_back(std::move(row));
  }
}

}  // namespace horse_stall
