#pragma once
// What the formation windows of the modes that carry losses from fight to fight share (the tower
// and the endless attack), over a candidate type T with an `isDead` flag: the candidate classes
// and their order, the rows that ignore taps, and the locked placeholder that pads a page.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/NimblySort.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "records/Generals.h"

namespace challenge_detail {

template <class T>
bool FallenEntry(const FormationEntry<T>& entry) {
  return entry && entry->wuJiangEx && entry->wuJiangEx->isDead;
}

// A locked entry or a fallen general ignores taps (no entry neither).
template <class T>
bool LockedOrFallen(const FormationEntry<T>& entry) {
  return !entry || entry->isLock || FallenEntry<T>(entry);
}

// The class of an entry in the candidate order (0 first): available, locked and living, fallen,
// locked and fallen.
template <class T>
int32_t CarriedEntryClass(const FormationEntry<T>& entry) {
  const bool locked = entry && entry->isLock;
  const bool dead = FallenEntry<T>(entry);
  if (!locked && !dead) return 0;
  if (locked && !dead) return 1;
  return locked ? 3 : 2;
}

// By class, then the higher fight value first; ties keep their order.
template <class T>
void SortByClassThenFight(std::vector<FormationEntry<T>>& entries) {
  using Entry = FormationEntry<T>;
  auto fightOf = [](const Entry& e) -> int64_t {
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    return g ? formation_base::DisplayedFight(*g) : 0;
  };
  const auto order = NimblySort<Entry>::By(
      [](const Entry& a, const Entry& b) { return CarriedEntryClass<T>(a) - CarriedEntryClass<T>(b); },
      [fightOf](const Entry& a, const Entry& b) {
        const int64_t fa = fightOf(a), fb = fightOf(b);
        return fa == fb ? 0 : (fa > fb ? -1 : 1);
      });
  std::stable_sort(entries.begin(), entries.end(), order.Less());
}

// A cell's marks after the base binding: a placeholder (a general without a name) shows neither
// the fallen marker nor the cover; a candidate shows the marker while fallen and the cover while
// locked, chosen or fallen. False for a placeholder.
template <class T>
bool BindFallenMarks(const FormationEntry<T>& entry, plat::SceneObject* cover, plat::SceneObject* fallenMark) {
  const T* c = entry ? entry->wuJiangEx.get() : nullptr;
  const WuJiangBase* g = c ? c->wuJiang.get() : nullptr;
  if (!g || g->name.empty()) {
    formation_base::SetShown(cover, false);
    formation_base::SetShown(fallenMark, false);
    return false;
  }
  formation_base::SetShown(fallenMark, c->isDead);
  formation_base::SetShown(cover, entry->isLock || entry->isSelected || c->isDead);
  return true;
}

// The placeholder padding a partly filled page: a locked entry whose general has an empty name.
template <class T>
FormationEntry<T> LockedPlaceholder() {
  auto candidate = std::make_shared<T>();
  candidate->wuJiang = std::make_shared<WuJiangBase>();
  auto e = std::make_shared<FormationWuJiangExt<T>>();
  e->wuJiangEx = candidate;
  e->isLock = true;
  return e;
}

}  // namespace challenge_detail
