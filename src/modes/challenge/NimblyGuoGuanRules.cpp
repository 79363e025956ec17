/*
 * Works out which group of pass rewards to show at a gate, how far its bar is filled, and how gate
 * numbers and handicaps are displayed. The functions keep no state; PassRewardProgress expects the
 * group that PassRewardGroup returns, and gives 0 for the empty one.
 */
#include "modes/challenge/NimblyGuoGuanRules.h"

#include <cmath>
#include <sstream>

#include "records/Campaign.h"

namespace guoguan {

namespace {

constexpr int32_t kHardFirst = 1000;
constexpr double kLargestPercent = 1e6;

bool NormalGate(int32_t id) { return id < kHardFirst; }

float Ratio(float num, float den) { return den == 0 ? 0.0f : num / den; }

}  // namespace

int32_t ShownNumber(int32_t gateId) { return gateId % kHardFirst; }

PassRewards PassRewardGroup(const PassRewards& all, int32_t current) {
  PassRewards mine;
  for (const auto& e : all)
    if (e && NormalGate(e->daGuan) == NormalGate(current)) mine.push_back(e);
  // A list with an incomplete group is refused whole, so the slices of three below stay in bounds.
  if (mine.size() < 3 || mine.size() % 3 != 0) return {};
  for (size_t i = 0; i + 2 < mine.size(); i += 3) {
    for (size_t k = i; k < i + 3; ++k)
      if (mine[k]->status == 1 || mine[k]->daGuan >= current) return PassRewards(mine.begin() + i, mine.begin() + i + 3);
  }
  return {};
}

float PassRewardProgress(const PassRewards& group, int32_t current) {
  if (group.size() != 3 || !group[0] || !group[2]) return 0;
  const float c = static_cast<float>(ShownNumber(current));
  const float f = static_cast<float>(ShownNumber(group[0]->daGuan));
  const float l = static_cast<float>(ShownNumber(group[2]->daGuan));
  if (current < group[0]->daGuan) return Ratio(c, f) * 0.34f;
  // With milestones 5 and 15 at gate 10: (10 - 1 - 5) / 10 x 0.66 + 0.34 = 0.604.
  if (current <= group[2]->daGuan) return Ratio(c - 1 - f, l - f) * 0.66f + 0.34f;
  return 1;
}

std::string HandicapText(double fraction) {
  const double percent = fraction * 100;
  if (!std::isfinite(percent) || std::fabs(percent) > kLargestPercent) return "0";
  std::ostringstream out;
  // Default stream formatting keeps six significant digits and drops trailing zeros: 0.5 gives
  // "50".
  out << percent;
  return out.str();
}

}  // namespace guoguan
