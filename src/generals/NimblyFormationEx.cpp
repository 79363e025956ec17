/*
 * Adds up a team's fight by resolving each name of the formation to its summary; the two public
 * sums differ only in the value they read.
 */
#include "generals/NimblyFormationEx.h"

#include <limits>

#include "generals/WuJiangFight.h"
#include "records/Generals.h"

// A linear search that skips null entries.
std::shared_ptr<WuJiangBase> NimblyFormationEx::formationWuJiang(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (const auto& w : wuJiangs)
    if (w && w->name == name) return w;
  return nullptr;
}

namespace {

// The sum stops at the 64-bit limits (the displayed fight of one general may already be at one).
template <class Value>
int64_t Sum(const NimblyFormationEx& team, Value value) {
  int64_t sum = 0;
  if (!team.formation) return sum;
  for (const std::string& name : team.formation->wuJiangs) {
    auto w = team.formationWuJiang(name);
    if (!w) continue;
    const int64_t v = value(*w);
    // On overflow the builtin stores the wrapped result, so sum must be replaced. The sign of v
    // tells which limit was passed: max - 5 plus 10 becomes max.
    if (__builtin_add_overflow(sum, v, &sum))
      sum = v > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return sum;
}

}  // namespace

int64_t NimblyFormationEx::formationFight() const {
  return Sum(*this, [](const WuJiangBase& w) { return generals::GetFight(w); });
}

int64_t NimblyFormationEx::formationBasicFight() const {
  return Sum(*this, [](const WuJiangBase& w) { return static_cast<int64_t>(w.fight); });
}
