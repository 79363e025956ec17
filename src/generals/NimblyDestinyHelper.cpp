/*
 * Works out generals' fight values with their bonuses and tells which destinies are complete.
 * Destinies are grouped by general in a process-wide index, built on first need from the holder's
 * system info and kept until Clear or UpdateDestinies replaces it. Completion is not stored: each
 * query tests the members against the holder's current summaries. The fight functions share one
 * floating-point formula and differ only in the integer range they clamp to.
 */
#include "generals/NimblyDestinyHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "generals/GeneralTables.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Value.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/UIController.h"

namespace {

// Every member is a cached summary of an owned general (NimblyGetWuJiang's lookup, read in place:
// the fight of the whole general list asks this for every member of every destiny).
bool AllOwned(const NimblyHttpWrapper& h, const NimblyDestiny& d) {
  const auto& summaries = h.wuJCache.wuJiangDict;
  for (const auto& member : d.wuJiangs) {
    auto it = summaries.find(member);
    // A null entry or one whose isWuJiang is false counts as not owned, just like a missing one.
    if (it == summaries.end() || !it->second || !it->second->isWuJiang) return false;
  }
  // A destiny with no members also gets here and counts as complete.
  return true;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The index, built from the holder's NimblySysInfo when it is not; null while there is nothing to
// build it from (no holder, no NimblySysInfo yet), so that the first main sync is not missed.
const NimblyDestinyHelper::Index* EnsureIndex(const NimblyHttpWrapper* h) {
  auto& index = NimblyDestinyHelper::state().index;
  // An index that was built but is empty still counts as built, so it is not rebuilt on each call.
  if (index) return &*index;
  if (!h || !h->sysInfo) return nullptr;
  NimblyDestinyHelper::Index built;
  for (const auto& d : h->sysInfo->destinyItems) {
    if (!d) continue;
    // Grouped by the destiny's own wuJiang field, not by its members; each list keeps the order of
    // the system info.
    auto& list = built[d->wuJiang];
    if (!list) list = std::make_shared<NimblyDestinyHelper::DestinyList>();
    list->push_back(d);
  }
  index = std::move(built);
  return &*index;
}

}  // namespace

NimblyDestinyHelper::State& NimblyDestinyHelper::state() {
  static State s;
  return s;
}

double NimblyDestinyHelper::RoundTeamFight(double teamFightSum) {
  // Past 1e16 a double has no fraction digits left to round.
  if (!(std::fabs(teamFightSum) < 1e16)) return teamFightSum;
  return std::nearbyint(teamFightSum * 100000.0) / 100000.0;  // the default mode: halves to even
}

// The bonuses add up as percentages and the team sum multiplies on top. Fight 1000, rate 10, one
// complete destiny worth 5, no research and a team sum of 0.1 give 1.1 * 1000 * 115 / 100 = 1265.
// Without a holder only the rate counts.
double NimblyDestinyHelper::FightValue(const std::string& wuJiangName, int32_t fight, float rate) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  float sum = rate;
  float teamFightSum = 0.0f;
  if (h) {
    if (const Index* index = EnsureIndex(h)) {
      auto it = index->find(wuJiangName);
      if (it != index->end() && it->second) {
        for (const auto& d : *it->second) {
          // An incomplete destiny, or one without a current level, adds nothing.
          if (d && AllOwned(*h, *d)) sum += static_cast<float>(d->currentdestinyLv ? d->currentdestinyLv->fight : 0);
        }
      }
    }
    for (const auto& tech : h->NimblycheckLegionTechInfoList()) {
      // Legion research is added whatever the general's name is.
      if (tech) sum += NimblyLegionTechTbl::getAddFight(tech->type, tech->level);
    }
    teamFightSum = h->NimblyTeamFightSum;
  }
  // Widening the float 0.1 to double gives about 0.1000000015; rounding to five decimals drops
  // that tail before it is multiplied by the fight value.
  const double t = RoundTeamFight(static_cast<double>(teamFightSum));
  const float percent = sum + 100.0f;
  return (t + 1.0) * static_cast<double>(fight) * static_cast<double>(percent) / 100.0;
}

int32_t NimblyDestinyHelper::ToIntFight(double x) {
  if (std::isnan(x)) return 0;
  if (x > 2147483647.0) return std::numeric_limits<int32_t>::max();
  // The bound is one below the minimum because truncation brings -2147483648.5 back into range.
  // The clamps matter because converting an out-of-range double is undefined behaviour.
  if (x <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);  // in range: truncation toward zero
}

int64_t NimblyDestinyHelper::ToLongFight(double x) {
  if (std::isnan(x)) return 0;
  // The largest int64_t has no exact double, so the test uses 2^63, the first value that no longer
  // fits. -2^63 is exact and may be cast.
  if (x >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (x < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

int32_t NimblyDestinyHelper::NimblygetFight(const std::string& wuJiangName, int32_t fight, float rate) {
  return ToIntFight(FightValue(wuJiangName, fight, rate));
}

int64_t NimblyDestinyHelper::NimblygetLongFight(const std::string& wuJiangName, int32_t fight, float rate) {
  return ToLongFight(FightValue(wuJiangName, fight, rate));
}

std::shared_ptr<NimblyDestinyHelper::DestinyList> NimblyDestinyHelper::NimblyGetDestinies(const std::string& wuJiangName,
                                                                                        bool allCollected) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const Index* index = EnsureIndex(h);
  if (!index) return std::make_shared<DestinyList>();
  auto it = index->find(wuJiangName);
  if (it == index->end() || !it->second) return std::make_shared<DestinyList>();
  // Hands out the index's own list, not a copy, so a caller that edits it edits the index. The
  // filtered list below is a new one.
  if (!allCollected) return it->second;
  auto out = std::make_shared<DestinyList>();
  if (!h) return out;
  for (const auto& d : *it->second)
    if (d && AllOwned(*h, *d)) out->push_back(d);
  return out;
}

NimblyDestinyHelper::DestinyList NimblyDestinyHelper::NimblyGetUnlockedWujiangDestinies(const std::string& wuJiangName) {
  DestinyList out;
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return out;
  // Searches by membership over all destinies, so it also finds those grouped under another
  // general, which the index lookup would miss.
  for (const auto& d : h->sysInfo->destinyItems)
    if (d && Contains(d->wuJiangs, wuJiangName) && AllOwned(*h, *d)) out.push_back(d);
  return out;
}

NimblyDestinyHelper::DestinyList NimblyDestinyHelper::NimblyGetUnlockedDestinies(const std::vector<std::string>& wuJiangNames) {
  DestinyList out;
  for (const auto& name : wuJiangNames) {
    for (const auto& d : NimblyGetUnlockedWujiangDestinies(name)) {
      // Two given generals can belong to the same destiny; it is kept once, at its first place.
      const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& x) { return x->id == d->id; });
      if (!seen) out.push_back(d);
    }
  }
  return out;
}

void NimblyDestinyHelper::NimblyShowUnlockedDestines(const std::vector<std::string>& wuJiangNames) {
  if (wuJiangNames.empty()) return;
  const DestinyList unlocked = NimblyGetUnlockedDestinies(wuJiangNames);
  if (unlocked.empty()) return;
  // A destiny whose member set was listed already (same count, every listed member among its own)
  // is left out.
  DestinyList shown;
  for (const auto& d : unlocked) {
    // Ids already differ here; this compares who is needed, so members A, B and B, A are shown
    // once, the first found.
    const bool sameSet = std::any_of(shown.begin(), shown.end(), [&](const auto& x) {
      return x->wuJiangs.size() == d->wuJiangs.size() &&
             std::all_of(x->wuJiangs.begin(), x->wuJiangs.end(), [&](const std::string& m) { return Contains(d->wuJiangs, m); });
    });
    if (!sameSet) shown.push_back(d);
  }
  UIController* ui = UIController::instance();
  if (!ui) return;
  plat::ValueArray list;
  list.reserve(shown.size());
  for (const auto& d : shown) list.emplace_back(d);
  // The outer array has one element, the whole list, so the window gets it as a single argument.
  ui->ShowWindow(ui->CurrentWindowObject(), kUnlockWindow, plat::ValueArray{plat::Value(std::move(list))}, true, nullptr);
}

// Dropping the index makes the next query build it again from the system info held then.
void NimblyDestinyHelper::Clear() { state().index.reset(); }

// An index set here is used as given: EnsureIndex does not build over it.
void NimblyDestinyHelper::UpdateDestinies(Index index) { state().index = std::move(index); }

bool NimblyDestinyHelper::IsComplete(const NimblyDestiny& destiny) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && AllOwned(*h, destiny);
}

bool NimblyDestinyHelper::CanlevelUp(const NimblyDestiny& destiny) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return false;
  // A destiny without a current level counts as level 0.
  const int32_t current = destiny.currentdestinyLv ? destiny.currentdestinyLv->lv : 0;
  if (current >= h->sysInfo->destinyMaxLevel) return false;
  if (!destiny.nextdestinyLv) return false;
  for (const auto& member : destiny.wuJiangs) {
    std::shared_ptr<WuJiangBase> g = h->NimblyGetWuJiang(member);
    // Each member's stars must reach the number of the next level: for level 3, one owned member
    // with 2 stars is enough to refuse.
    if (!g || !g->isWuJiang || g->star < destiny.nextdestinyLv->lv) return false;
  }
  return true;
}
