/*
 * Computes the silver journey's price, time and marker place, and reads rewards and table cells
 * for the visits window. The functions keep no state between calls and report absent data as null
 * or an empty optional, so a caller can tell "nothing" from a real zero. NimblyTablePosition
 * accepts a place only when FloatCell can read both coordinates.
 */
#include "modes/conquest/ConquestVisitRules.h"

#include <cstdlib>

#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"

namespace conquest {

int32_t NimblyCalculateSpendGold(int64_t minutes) {
  const int64_t m = minutes * 200;
  // 15,840 is 11 × 1440, so the minimum holds until the division reaches 11: 79 minutes make
  // 15,800 and cost 10, 80 make 16,000 and cost 11.
  if (m < 15'840) return 10;
  return static_cast<int32_t>(m / 1440);
}

int64_t NimblyMinutesLeft(int64_t ms) { return ms > 0 ? ms / 60'000 : 0; }

std::optional<plat::Vec3> NimblyRoutePosition(int32_t status, int64_t timeLeft, plat::Vec3 start, plat::Vec3 end) {
  using S = NimblyLookforStatus;
  if (status == static_cast<int32_t>(S::NoStart) && timeLeft <= 0) return plat::Vec3{start.x, start.y, 0};
  if (status == static_cast<int32_t>(S::End) && timeLeft <= 0) return plat::Vec3{end.x, end.y, 0};
  // The share is what has been travelled: 21,600,000 ms left of 86,400,000 gives 0.75, three
  // quarters of the way to the end.
  if (status == static_cast<int32_t>(S::Lookfor) && timeLeft > 0) {
    // Computed in double: a time left above the whole journey puts the marker before the start.
    const double share = 1.0 - static_cast<double>(timeLeft) / static_cast<double>(kLookForTotalMs);
    return plat::Vec3{static_cast<float>(start.x + (end.x - start.x) * share),
                      static_cast<float>(start.y + (end.y - start.y) * share), 0};
  }
  return std::nullopt;
}

std::shared_ptr<NimblySpendMat> NimblySpendMatAt(const NimblySilverLookFor& silver, size_t index) {
  return index < silver.horesSpend.size() ? silver.horesSpend[index] : nullptr;
}

std::optional<std::string> NimblyQuestioner(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards) {
  static const std::string kPrefix = "jiangling_";
  for (const auto& r : rewards) {
    if (!r || !r->itemName.starts_with(kPrefix)) continue;
    // The first reward with the prefix decides: a bare prefix ends the search even if a later
    // reward carries a name.
    if (r->itemName.size() == kPrefix.size()) return std::nullopt;
    return r->itemName.substr(kPrefix.size());
  }
  return std::nullopt;
}

namespace {

std::optional<float> FloatCell(const std::string& table, const std::string& row, const std::string& col) {
  std::optional<std::string> cell = ResTableFullNameWrapper::GetItem(table, row, col);
  // An empty cell must be refused here, because strtof would consume nothing and the end check
  // below would accept it as 0.
  if (!cell || cell->empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(cell->c_str(), &end);
  // The whole cell has to be a number: "12.5" passes, "12px" stops strtof early and gives nothing.
  if (end != cell->c_str() + cell->size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<plat::Vec3> NimblyTablePosition(const std::string& table, const std::string& row, const std::string& colX,
                                              const std::string& colY) {
  std::optional<float> x = FloatCell(table, row, colX);
  std::optional<float> y = FloatCell(table, row, colY);
  if (!x || !y) return std::nullopt;
  return plat::Vec3{*x, *y, 0};
}

}  // namespace conquest
