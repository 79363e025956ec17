// The bag window's pages: the page of a tab, the filter and the sort, the page change, the grid's
// rebuild and the selection.
#include <algorithm>
#include <cstdint>

#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UIPageTable.h"

// ---- the pages, the filter and the sort ----

packageNimblyUIManager::ETABTYPE packageNimblyUIManager::NimblyPageOfIndex(int32_t pageIndex) {
  // An index without a case of its own, 0, 1 and negative ones included, gives the ALL page.
  switch (pageIndex) {
    case 2: return WUPIN;
    case 3: return XIAOHAOPIN;
    case 4: return CAILIAO;
    case 5: return JIANGHUN;
    case 6: return JIANGLING;
    case kHorsePageIndex: return Horse;
    case kHorseSoulPageIndex: return horseSoul;
    default: return ALL;
  }
}

// The type is compared as a plain value, so a number without an enumerator is accepted. It then
// shows under ALL and XIAOHAOPIN and nowhere else.
bool packageNimblyUIManager::NimblyIsOnPage(ETABTYPE page, int32_t itemType) {
  using T = NimblyEItemType;
  const auto type = static_cast<T>(itemType);
  switch (page) {
    // Horses alone are left out here; horse souls still count as items of this page.
    case ALL: return type != T::Horse;
    case WUPIN: return type == T::CANNOTUSE;
    // The remainder page: it takes whatever none of the pages below or WUPIN claims. A type that
    // gets its own page must be excluded here too, or it will show on both.
    case XIAOHAOPIN:
      return type != T::CANNOTUSE && type != T::CAILIAO && type != T::JIANGHUN && type != T::JIANGLING &&
             type != T::Horse && type != T::HorseSoul;
    case CAILIAO: return type == T::CAILIAO;
    case JIANGHUN: return type == T::JIANGHUN;
    case JIANGLING: return type == T::JIANGLING;
    case Horse: return type == T::Horse;
    case horseSoul: return type == T::HorseSoul;
  }
  return false;
}

// Null entries are dropped and the order is kept. The result shares the item objects with the
// listing.
packageNimblyUIManager::Items packageNimblyUIManager::NimblyFilterList(const Items& allItems, ETABTYPE page) {
  Items out;
  for (const ItemPtr& item : allItems)
    if (item && NimblyIsOnPage(page, item->itemType)) out.push_back(item);
  return out;
}

// Lower type rank comes first, then higher colour, then larger count. Items with (rank, colour,
// count) of (1, 3, 5), (1, 4, 2) and (0, 2, 1) end up as third, second, first.
void packageNimblyUIManager::NimblySortList(Items& items) {
  // The three keys of each item with its place in the list, the colour read from the tables once;
  // the small keys are sorted, then the items are put in their order.
  struct Keyed {
    int32_t rank;
    int32_t color;
    int32_t count;
    uint32_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const NimblyPackageItemInfo* item = items[i].get();
    const auto index = static_cast<uint32_t>(i);
    // A null entry gets fixed keys, so neither the lookups nor the comparison touch it.
    if (!item) keyed.push_back({0, -1, 0, index});
    else
      keyed.push_back({NimblyPackageItemKind::TypeRank(item->itemType, item->itemId),
                       NimblyDropHelper::NimblyDropColor(item->itemId), item->count, index});
  }
  // Compared, never subtracted: a missing colour is the smallest int.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.color != b.color) return a.color > b.color;
    // The index takes no part in the comparison, so items equal on all three keys have no fixed
    // order among themselves.
    return a.count > b.count;
  });
  Items sorted;
  sorted.reserve(items.size());
  // Each index occurs once in keyed, so each pointer is moved out exactly once; the emptied list
  // is then replaced by the swap.
  for (const Keyed& k : keyed) sorted.push_back(std::move(items[k.index]));
  items.swap(sorted);
}

// ---- the page change and the rebuild ----

void packageNimblyUIManager::NimblyClickHorsePage() {
  if (UIPageTable* t = pageTable.get()) t->Check(kHorsePageIndex, false);
}

void packageNimblyUIManager::NimblyOnPageChanged(int32_t pageIndex, plat::SceneObject*) {
  if (pageIndex == kHorsePageIndex) {
    currentType = Horse;
    // The first visit asks for the listing and the reply draws the page; later visits draw at once
    // from what was kept.
    if (initedHorse) NimblyUpdateHorseValue();
    else NimblyGetHorseInfo();
    return;
  }
  if (pageIndex == kHorseSoulPageIndex) {
    currentType = horseSoul;
    return;
  }
  currentType = NimblyPageOfIndex(pageIndex);
  // The horse page hides this grid and shows its own in the same place, so both have to be
  // switched back.
  if (NimblyPackageContentList* list = packageContentList.get()) list->sceneObject()->SetActive(true);
  if (NimblyHorsePackageList* horseGrid = horsePackageContentList.get()) horseGrid->sceneObject()->SetActive(false);
  // The list has to be built before the left side, which takes its first item from currentItems.
  NimblyInitList();
  NimblyinitLeftInfo(true);
}

void packageNimblyUIManager::NimblyInitList() {
  static const Items kNone;
  // Before a listing exists an empty one is filtered, which gives an empty page.
  currentItems = NimblyFilterList(allItems ? allItems->items : kNone, currentType);
  NimblySortList(currentItems);
  NimblyPackageContentList* list = packageContentList.get();
  // currentItems is already filled here, so the selection works even without a grid.
  if (!list) return;
  list->UpdateList(currentItems, 0, false);
  list->NimblyCheckedValue(currentItem);
  list->Reposition();
}

void packageNimblyUIManager::NimblyinitInfo(bool forceFirst) {
  NimblyInitList();
  NimblyinitLeftInfo(forceFirst);
  HideCountPanels();
}

void packageNimblyUIManager::NimblyUpdateAllList() {
  // The listing reads the caches only and answers inside the call.
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblylistPackageItems([this](std::shared_ptr<NimblyPackagePlayerItems> items) { allItems = std::move(items); },
                              nullptr);
  // Runs after allItems has been replaced. The selection and the left panel are not bound again
  // here; NimblyinitInfo does that.
  NimblyInitList();
  LoadHint();
}

// ---- the selection ----

void packageNimblyUIManager::NimblyinitLeftInfo(bool forceFirst) {
  // The kept item goes through the click path again, so the left panel is bound anew even though
  // the selection is the same.
  if (!forceFirst && currentItem) return OnItemNimblyClick(currentItem);
  OnItemNimblyClick(currentItems.empty() ? nullptr : currentItems.front());
}

void packageNimblyUIManager::HideRewardPopup() {
  plat::SceneObject* popup = viewObj.get();
  if (!popup || !popup->activeSelf()) return;
  // A popup with its own view component is closed through it; any other object is just switched
  // off.
  if (auto* view = popup->GetComponent<NimblyReceivedItemView>()) view->NimblyHide();
  else popup->SetActive(false);
}

void packageNimblyUIManager::OnItemNimblyClick(const ItemPtr& item) {
  // The popup goes first, so rewards shown for the previous item do not stay over the new one.
  HideRewardPopup();
  currentItem = item;
  if (NimblyPackageLeftInfoProp* panel = leftProp.get()) panel->NimblyBindValue(item);
  // Null and items without an id are bound to the left panel but get no mark in the grid.
  if (item && !item->itemId.empty())
    if (NimblyPackageContentList* list = packageContentList.get()) list->NimblyCheckedValue(item);
}
