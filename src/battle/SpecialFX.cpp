/*
 * Effect names come from one array filled once; warm-up and the name list both walk it by index.
 */
#include "battle/SpecialFX.h"

#include <algorithm>

#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

}  // namespace

void SpecialFX::Names::AfterCreate() {
  auto table = RTC::GetTable(RTC::spec_fx_res);
  // The row key is the index as text; a missing table or cell leaves "".
  for (int32_t i = sf_cnt - 1; i >= 0; --i)
    names[static_cast<size_t>(i)] = table ? table->Get(std::to_string(i), RTC::sf_fxFullName).value_or("") : "";
}

const std::array<std::string, SpecialFX::sf_cnt>& SpecialFX::sf_name() { return Names::instance()->names; }

void SpecialFX::Warmup() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  const auto& names = sf_name();
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) cache->WarmupInstances(names[i], kWarmupCopies[i]);
}

void SpecialFX::AddToList(std::vector<std::string>& nameList) {
  // The search also covers names appended by this loop, so a name in two rows goes in once.
  for (const std::string& n : sf_name())
    if (!n.empty() && std::find(nameList.begin(), nameList.end(), n) == nameList.end()) nameList.push_back(n);
}
