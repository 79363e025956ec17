/*
 * Plain functions that work only on what the caller passes in and keep nothing between calls.
 * Three turn numbers into a cost, a coloured text or an animation frame; the others search or copy
 * weapon records, matching them by general name.
 */
#include "generals/growth/WuJiangInheritRules.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"

namespace growth {

int32_t GetWuJiangInheritCost(const std::vector<int32_t>& costArr, const WuJiangBase* left, const WuJiangBase* right) {
  if (!left || !right) return 0;
  // Break levels 2 and 4 read entry 4, so the list needs at least five entries for that pair to
  // cost anything.
  const int32_t index = std::max(left->breakLevel, right->breakLevel);
  if (index < 0 || static_cast<size_t>(index) >= costArr.size()) return 0;
  return costArr[static_cast<size_t>(index)];
}

std::string GetAttributeValue(int32_t before, int32_t later) {
  // Both values become floats before the subtraction, so two far-apart ints cannot overflow.
  const float d = static_cast<float>(later) - static_cast<float>(before);
  if (d > 0) return "[86c23d]+" + FloatToString(d) + "[-]";
  if (d < 0) return "[e52c2c]" + FloatToString(d) + "[-]";
  return "[dc8e6c]    -[-]";
}

WuJiangAttribute CountingFrame(const WuJiangAttribute& before, const WuJiangAttribute& later, float timer) {
  const double t = std::clamp(static_cast<double>(timer), 0.0, 1.0);
  WuJiangAttribute r;
  for (int i = 0; i < WuJiangAttribute::kCount; ++i) {
    // From 10 to 15 at 0.5 gives 12.5, shown as 12.
    const double a = before.At(i), b = later.At(i);
    // Worked in double, so the last frame lands on the later value for every int.
    r.At(i) = static_cast<int32_t>(std::trunc(a + (b - a) * t));
  }
  r.exp = 0;
  return r;
}

bool IsWeaponForging(const ExclusiveWeaponsAttributeResp* weapons, const std::string& wuJiangName) {
  if (!weapons) return false;
  for (const auto& w : weapons->exclusiveWeapons)
    if (w && w->wuJiangName == wuJiangName && w->forgeRestTime >= 1 && w->weaponState == 2) return true;
  return false;
}

std::shared_ptr<ExclusiveWeaponsAttributeResp> CopyWeapons(const ExclusiveWeaponsAttributeResp* weapons) {
  if (!weapons) return nullptr;
  return plat::proto::Clone(*weapons);
}

void CopyWeaponsOver(ExclusiveWeaponsAttributeResp& into, const std::vector<std::shared_ptr<ExclusiveWeapon>>& from) {
  // When `from` names a general twice, both land on the same target and the later one stays.
  for (const auto& w : from) {
    if (!w) continue;
    for (const auto& target : into.exclusiveWeapons)
      if (target && target->wuJiangName == w->wuJiangName) {
        plat::proto::CopyFrom(*target, *plat::proto::Clone(*w));
        break;
      }
  }
}

}  // namespace growth
