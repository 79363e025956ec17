/*
 * Keeps the held horses and horse souls in two lists, which the Keep calls replace whole and the
 * command replies then patch. Nulls are dropped on the way in, and the searches rely on this when
 * they read entries without a test. The cell builders return new lists, so a view must ask again
 * after a change.
 */
#include "generals/equipment/NimblyHorseBagLists.h"

#include <algorithm>

#include "records/Horses.h"

namespace {

template <class T>
void EraseIf(std::vector<T>& v, auto pred) {
  v.erase(std::remove_if(v.begin(), v.end(), pred), v.end());
}

}  // namespace

void NimblyHorseBagLists::KeepHorses(const std::vector<HorsePtr>& horses) {
  horseList.clear();
  for (const HorsePtr& h : horses) AddHorse(h);
}

void NimblyHorseBagLists::KeepSouls(const std::vector<SoulPtr>& souls) {
  horseSoulList.clear();
  for (const SoulPtr& s : souls)
    if (s) horseSoulList.push_back(s);
}

void NimblyHorseBagLists::AddHorse(const HorsePtr& horse) {
  if (!horse) return;
  const bool kept = std::any_of(horseList.begin(), horseList.end(),
                                [&](const HorsePtr& h) { return h->horseId == horse->horseId; });
  if (!kept) horseList.push_back(horse);
}

void NimblyHorseBagLists::ApplyCompound(const std::string& kind, const NimblyHorseCompoundResp& resp) {
  if (resp.horseSoul)
    EraseIf(horseSoulList, [&](const SoulPtr& s) {
      // A matching entry is updated in place and its count tested after the copy, so the new count
      // decides whether it goes: 1 stays, 0 is erased. A kind that is not in the list adds
      // nothing.
      if (s->horseName != kind) return false;
      s->CopyFrom(*resp.horseSoul);
      return s->count < 1;
    });
  AddHorse(resp.horse);
}

bool NimblyHorseBagLists::ApplyDecompose(int32_t horseId, const NimblyHorseDecomposeResp& resp) {
  auto it = std::find_if(horseList.begin(), horseList.end(), [&](const HorsePtr& h) { return h->horseId == horseId; });
  if (it == horseList.end()) return false;
  // The old horse goes first, because AddHorse would refuse a reply horse with the same id while
  // the old one is still listed.
  horseList.erase(it);
  if (!resp.horse.empty()) AddHorse(resp.horse.front());
  return true;
}

void NimblyHorseBagLists::RemoveHorses(const std::vector<int32_t>& horseIds) {
  EraseIf(horseList, [&](const HorsePtr& h) {
    return std::find(horseIds.begin(), horseIds.end(), h->horseId) != horseIds.end();
  });
}

NimblyHorsePackageItems NimblyHorseBagLists::HorseCells() const {
  NimblyHorsePackageItems cells;
  for (const HorsePtr& h : horseList) cells.push_back(NimblyHorsePackageItem::transHorse(h));
  return cells;
}

NimblyHorsePackageItems NimblyHorseBagLists::SoulCells() const {
  NimblyHorsePackageItems cells;
  for (const SoulPtr& s : horseSoulList) cells.push_back(NimblyHorsePackageItem::transHorseSoul(s));
  return cells;
}
