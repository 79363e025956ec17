/*
 * Computes bond progress from plain numbers and turns it into localised texts. It keeps no state,
 * so the functions can be called in any order; GetRelationTxt builds on GetRelateLevel.
 */
#include "social/bonds/SwornHelper.h"

#include <cstdint>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "records/Bonds.h"
#include "records/Generals.h"
#include "resources/ResTableFullNameWrapper.h"

// Level 25 passes 10 and 20 and stops at 30, which gives 2. Level 50 gives 4, because the loop
// ends before the last entry is tested.
int32_t SwornHelper::GetRelateLevel(int32_t level, int32_t index) {
  if (index < 0) index = 0;
  while (index < static_cast<int32_t>(levels.size()) - 1 && level >= levels[static_cast<size_t>(index)]) ++index;
  return index;
}

std::string SwornHelper::GetRelationTxt(int32_t level, int32_t sex) {
  const char* prefix = sex == 0 ? "MaleRelation_" : sex == 1 ? "FemaleRelation_" : nullptr;
  if (!prefix) return std::string();
  return SysDelegate::Localised(prefix + std::to_string(GetRelateLevel(level)));
}

int32_t SwornHelper::GetBeforeSwornResultInfo(const std::shared_ptr<NimblyFavorInfo>& favorInfo) {
  if (!favorInfo) return 0;
  // 64 bits keep max * 5 from overflowing. With max 7 the bounds are 0, 1, 2, 4, 5 and 7, so a
  // favour of 3 gives stage 2.
  const int64_t cur = favorInfo->curDegree, max = favorInfo->maxDegree;
  if (cur == max) return 5;
  for (int64_t i = 0; i < 5; ++i)
    if (max * i / 5 <= cur && cur < max * (i + 1) / 5) return static_cast<int32_t>(i);
  return 0;
}

int32_t SwornHelper::GetFavorValue(int32_t index, int32_t max, int32_t count) {
  if (count == 0) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(index) * max / count);
}

namespace attribute_items {

std::string AddValue(const AttributeItems& item, const std::string& column) {
  auto format = ResTableFullNameWrapper::GetItem("descendant_addValue", item.name, column);
  // truncated towards zero; a value beyond the range saturates and a value that is no number is 0
  const double v = static_cast<double>(item.value);
  // v == v fails only for NaN. The limits are tested before the cast, since converting a double
  // outside the range of int64_t is undefined.
  const int64_t whole = !(v == v) ? 0 : v >= 9.2e18 ? INT64_MAX : v <= -9.2e18 ? INT64_MIN : static_cast<int64_t>(v);
  return StringFormatArgs(format.value_or(std::string()), whole);
}

std::string AddValueLog(const AttributeItems& item) { return AddValue(item, "name"); }

}  // namespace attribute_items
