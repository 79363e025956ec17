// The bag window's item actions: use, batch use, the pick-one box, the sale, the custom horse-talent
// box, the refresh of the selected item after each, and the reward popup.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/equipment/NimblyBagRewards.h"
#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageCountPanels.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/PackageChooseRewardList.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UIController.h"

using generals_detail::L;
using generals_detail::RefreshCurrencyBar;
using generals_detail::Toast;
using Kind = NimblyPackageItemKind;
using W = packageNimblyUIManager;

namespace {

// The fight-soul storage: the fight souls held that are not experience souls, and how many the
// player's VIP level allows (none without a VIP row).
struct SoulRoom {
  int32_t held = 0;
  int32_t allowed = 0;
  // Reaching the limit counts as full, and so does exceeding it: 12 held of 10 allowed is full,
  // with Free() at -2. With nothing allowed, 0 held is full too, since 0 >= 0.
  bool Full() const { return held >= allowed; }
  // Free places, in 64 bits.
  int64_t Free() const { return static_cast<int64_t>(allowed) - held; }
};

// Counted anew on each call, so callers get the numbers of the moment. Without the wrapper both
// numbers stay 0, which reads as full; without a VIP row the held count is real but the limit is
// 0.
SoulRoom Room() {
  SoulRoom r;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return r;
  r.held = h->NimblyNimblyFightSoulCount();
  if (auto vip = h->CurrentVIPLevelInfo()) r.allowed = vip->vipFightSoulNum;
  return r;
}

// True for an item that exists and has an id. The handlers below test it before they read the
// item, so no selection or a cell without an id ends them without a request.
bool Named(const W::ItemPtr& item) { return item && !item->itemId.empty(); }

}  // namespace

// The count is widened before the multiplication: 2,000,000 times 2,000 is 4,000,000,000, beyond
// 32 bits, and must reach NimblyBagReward whole. A null entry stays null, so the result has the
// same length and order as the input.
W::Rewards W::NimblyConvertRewardList(const Rewards& rewards, int32_t times) {
  Rewards out;
  for (const RewardPtr& r : rewards)
    out.push_back(r ? NimblyBagReward(r->itemName, static_cast<int64_t>(r->count) * times) : nullptr);
  return out;
}

// ---- the reward popup and the count panels ----

void W::ShowRewards(const Rewards& rewards, bool isPause) {
  if (rewards.empty()) return;
  // The view may be handed over after this window is gone, so the callback holds a LiveRef and
  // tests it instead of using a bare this. Storing the view in viewObj is what lets the next call
  // pass it in for reuse.
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), rewards, allWuJiangNames,
      [self](plat::SceneObject* view) {
        if (W* w = self.get()) w->viewObj = view;
      },
      isPause);
}

void W::HideCountPanels() {
  if (NimblyPackageSellDetailProp* p = sellProp.get()) p->NimblyHide();
  if (NimblyPackageUseDetailProp* p = useProp.get()) p->NimblyHide();
}

void W::OnsellDetailCloseNimblyClick(plat::SceneObject*) {
  if (NimblyPackageSellDetailProp* p = sellProp.get()) p->NimblyHide();
}
void W::OnStretchNimblyClick(plat::SceneObject* sender) { OnsellDetailCloseNimblyClick(sender); }
void W::OnuseDetailCloseNimblyClick(plat::SceneObject*) {
  if (NimblyPackageUseDetailProp* p = useProp.get()) p->NimblyHide();
}
void W::OnuseStretchNimblyClick(plat::SceneObject* sender) { OnuseDetailCloseNimblyClick(sender); }

// ---- the refresh of the selected item ----

void W::NimblyUpdateCurrentItem() {
  // The selection is refreshed in place where possible: CopyFrom writes into the object
  // currentItem already points to, so the pointer the lists hold stays valid. The code after the
  // if/else chain is reached when the caches no longer hold the item, and then currentItem points
  // to another object or to null. Callers must therefore read whatever they need from the old item
  // before calling this.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !Named(currentItem)) return;
  const std::string& id = currentItem->itemId;
  const bool soul = Kind::IsSoul(id);
  if (soul || Kind::IsJiangling(id)) {
    // For souls and tokens the id is a prefix followed by the general's name, so cutting off the
    // prefix of the matching kind gives the key for the general lookup.
    const std::string name = id.substr(soul ? std::string_view(Kind::kSoulPrefix).size()
                                            : std::string_view(Kind::kJianglingPrefix).size());
    // A general no longer cached holds none.
    if (auto g = h->NimblyGetWuJiang(name)) {
      auto made = soul ? NimblyHttpWrapper::NimblytransSoulToPackageItem(*g)
                       : NimblyHttpWrapper::NimblytransJianglingToPackageItem(*g);
      if (made && made->count > 0) return currentItem->CopyFrom(*made);
    }
  } else if (auto cached = h->NimblyGetPackageItem(id)) {
    return currentItem->CopyFrom(*cached);
  }
  // Both erases compare pointers, not ids, so they take out this very object from the two lists
  // that share it.
  const ItemPtr gone = currentItem;
  if (allItems) std::erase(allItems->items, gone);
  std::erase(currentItems, gone);
  currentItem = currentItems.empty() ? nullptr : currentItems.front();
}

// ---- use ----

void W::OpenDetailForExp(plat::SceneObject* sender, const std::string& itemId) {
  // The callback captures the id by value and nothing of this window, which is being replaced. It
  // checks that the detail window is really the current one before the cast, since the level-up
  // click makes sense there alone. An experience item that is not a potion just opens the window.
  NimblyChangeWindow(sender, wujiangdetailNimblyUIManager::kWindow, plat::ValueArray{}, true, [itemId] {
    if (!Kind::IsExpPotion(itemId)) return;
    UIController* c = UIController::instance();
    if (!c || c->currentWindow != wujiangdetailNimblyUIManager::kWindow) return;
    if (auto* detail = dynamic_cast<wujiangdetailNimblyUIManager*>(c->uiManager.get())) detail->ClickLevelup();
  });
}

// The order of the tests decides the route: experience items go to the detail window, items with a
// reward choice open the pick-one box, a fight-soul box is refused when the storage is full, and
// what remains sends one unit.
void W::OnUseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const ItemPtr item = currentItem;
  if (!h || !Named(item)) return;
  if (item->itemType == static_cast<int32_t>(NimblyEItemType::JINGYAN)) return OpenDetailForExp(sender, item->itemId);
  if (!item->rewardItems.empty()) return ShowChooseReward(item->rewardItems, false, 1);
  if (const SoulRoom room = Room(); Kind::IsFightSoulBox(item->itemId) && room.Full())
    return Toast(StringFormatArgs(L("huntsoulfull"), room.allowed));
  const std::string id = item->itemId;
  // Copied now because the refresh in the reply overwrites the item's count, and OnUsed needs the
  // count from before the use.
  const int32_t held = item->count;
  // Taken before the request goes out: the use itself may add generals, and the popup needs the
  // names owned before it.
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyuseItem(
      id, false,
      [self, id, held](std::shared_ptr<NimblyPackageResp> resp) {
        if (W* w = self.get()) w->OnUsed(id, held, resp);
      },
      nullptr, 1, std::string());
}

void W::OnUsed(const std::string& itemId, int32_t heldBefore, const std::shared_ptr<NimblyPackageResp>& resp) {
  if (!resp || !resp->success) return;
  // A custom-talent reply opens the box unclaimed and leaves the selection alone. The claim later
  // sends currentItem's id, so the item is not refreshed here but after the claim.
  if (resp->horseTalentCustom) {
    isInReceiveHorseTalent = false;
    if (HorseTalentCustomWindow* box = horseTalentCustomWindow.get()) {
      box->sceneObject()->SetActive(true);
      box->NimblyBindValue(resp->horseTalentCustom, false);
    }
    return;
  }
  NimblyUpdateCurrentItem();
  // With 2 or more held before, a single use leaves the item in the bag, so updating its panel and
  // its cell is enough. With 1 held it is used up, and the page is rebuilt with the first cell
  // selected.
  if (heldBefore > 1) {
    if (NimblyPackageLeftInfoProp* panel = leftProp.get()) panel->NimblyBindValue(currentItem);
    if (NimblyPackageContentList* list = packageContentList.get()) list->NimblyUpdateValue(currentItem);
  } else {
    NimblyinitInfo(true);
  }
  // Tests the id that was sent, not currentItem, which the refresh above may have moved to another
  // item. The bag is listed again because the rewards may have added items to it.
  if (Kind::IsBox(itemId) || Kind::IsLookFor(itemId)) {
    ShowRewards(resp->rewardItems, true);
    NimblyUpdateAllList();
  }
  RefreshCurrencyBar();
}

// ---- batch use ----

void W::OnBatchUseBtnNimblyClick(plat::SceneObject*) {
  const ItemPtr item = currentItem;
  if (!Named(item)) return;
  const bool fightSoulBox = Kind::IsFightSoulBox(item->itemId);
  const SoulRoom room = Room();
  const std::string full = StringFormatArgs(L("tongtian_soulfull"), room.allowed);
  // With the use panel the amount is not known yet, so a fight-soul box is turned away only when
  // no place is left; the confirm compares the chosen amount with the free places.
  if (NimblyPackageUseDetailProp* panel = useProp.get()) {
    if (!fightSoulBox || !room.Full()) return panel->NimblyBindValue(item);
    return Toast(full);
  }
  if (fightSoulBox && room.Full()) return Toast(full);
  // Without the panel the whole held count is compared with the free places. With 95 of 100 places
  // taken, 4 boxes go straight on, while 5 or more ask first, because 5 < 5 is false.
  if (!fightSoulBox || item->count < room.Free()) return NimblyBatchUse();
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("tip"), full, L("cancel"), nullptr, L("sure"),
                      [self] {
                        if (W* w = self.get()) w->NimblyBatchUse();
                      },
                      false);
}

void W::NimblyBatchUse() {
  if (NimblyPackageUseDetailProp* panel = useProp.get()) {
    if (Named(currentItem)) panel->NimblyBindValue(currentItem);
    return;
  }
  // No panel means no amount was picked, so the request carries the batch flag with a count of 1.
  NimblySendBatchUseMsg(1);
}

void W::NimblySendBatchUseMsg(int32_t count) { SendBatchOrPickOneUse(true, count, std::string(), false); }

void W::SendBatchOrPickOneUse(bool isBatchUse, int32_t count, const std::string& rewardName, bool pickOne) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !Named(currentItem)) return;
  // The id is copied and captured along with pickOne, so the reply is handled for the item that
  // was sent even if the selection changes in the meantime.
  const std::string id = currentItem->itemId;
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyuseItem(
      id, isBatchUse,
      [self, id, pickOne](std::shared_ptr<NimblyPackageResp> resp) {
        if (W* w = self.get()) w->OnBatchUsed(id, pickOne, resp);
      },
      nullptr, count, rewardName);
}

void W::OnconfirmBatchUseNimblyClick(plat::SceneObject*) {
  NimblyPackageUseDetailProp* panel = useProp.get();
  const ItemPtr item = currentItem;
  // Without a panel the total is 0, which ends the handler on the next line.
  const int32_t t = panel ? panel->Total() : 0;
  if (t <= 0 || !Named(item)) return;
  // One fight-soul-box rule everywhere: an experience box never asks.
  if (const SoulRoom room = Room(); Kind::IsFightSoulBox(item->itemId) && room.Free() < t) {
    plat::LiveRef<W> self(this);
    return NimblyShowAlertView(L("tip"), StringFormatArgs(L("tongtian_soulfull"), room.allowed), L("cancel"), nullptr,
                               L("sure"),
                               [self, t] {
                                 if (W* w = self.get()) w->NimblySendBatchUseMsg(t);
                               },
                               false);
  }
  if (item->rewardItems.empty()) return NimblySendBatchUseMsg(t);
  // The box shows the totals for the whole batch: a reward of 3 used 4 times is listed as 12. What
  // is sent later is the reward's name and the use count 4, not the 12.
  ShowChooseReward(NimblyConvertRewardList(item->rewardItems, t), true, t);
}

void W::OnBatchUsed(const std::string& itemId, bool pickOne, const std::shared_ptr<NimblyPackageResp>& resp) {
  // A failed reply returns before anything is closed, so an open pick-one box keeps its choice and
  // can be confirmed again.
  if (!resp || !resp->success) return;
  NimblyUpdateCurrentItem();
  // The selection is refreshed first, so this rebuild, which keeps the selected item, shows the
  // new count or the cell that took its place.
  NimblyinitInfo(false);
  RefreshCurrencyBar();
  NimblyUpdateAllList();
  if (pickOne) CloseChooseReward();
  if (pickOne || Kind::IsBox(itemId)) ShowRewards(resp->rewardItems, true);
}

// ---- the pick-one box ----

void W::ShowChooseReward(const Rewards& rewards, bool batch, int32_t batchCount) {
  isChooseRewardBatchUse = batch;
  chooseRewardCount_ = batch ? batchCount : 1;
  // The choice and the list's mark are both cleared before the new rewards are listed; otherwise a
  // mark from an earlier opening could be confirmed for this item.
  currentChooseItem = nullptr;
  if (plat::SceneObject* panel = choseRewardObj.get()) panel->SetActive(true);
  if (PackageChooseRewardList* list = chooseRewardList.get()) {
    list->checkedValue = nullptr;
    list->UpdateList(Rewards(rewards), 0, false);
    list->Reposition();
  }
}

void W::CloseChooseReward() {
  if (PackageChooseRewardList* list = chooseRewardList.get()) list->NimblyCheckedValue(nullptr);
  currentChooseItem = nullptr;
  if (plat::SceneObject* panel = choseRewardObj.get()) panel->SetActive(false);
}

void W::NimblyOnChooseItemClick(const RewardPtr& reward) {
  currentChooseItem = reward;
  // A reward without a name leaves the list's mark as it was. The confirm reads that mark, not
  // currentChooseItem.
  if (reward && !reward->itemName.empty())
    if (PackageChooseRewardList* list = chooseRewardList.get()) list->NimblyCheckedValue(reward);
}

void W::OnSureChooseRewardNimblyClick(plat::SceneObject*) {
  PackageChooseRewardList* list = chooseRewardList.get();
  const RewardPtr chosen = list ? list->NimblyCheckedValue() : nullptr;
  if (!chosen || chosen->itemName.empty()) return Toast(L("package_chooseRewardTips1"));
  // In batch mode this is the amount stored when the box opened, not a fresh reading of the use
  // panel.
  const int32_t count = isChooseRewardBatchUse ? chooseRewardCount_ : 1;
  SendBatchOrPickOneUse(isChooseRewardBatchUse, count, chosen->itemName, true);
}

void W::OnCloseChooseRewardNimblyClick(plat::SceneObject*) { CloseChooseReward(); }

// ---- sale ----

void W::OnSellBtnNimblyClick(plat::SceneObject*) {
  const ItemPtr item = currentItem;
  if (!Named(item)) return;
  if (!Kind::CanSell(item->itemId)) return Toast(L("CanNotSellOut"));
  if (NimblyPackageSellDetailProp* panel = sellProp.get()) panel->NimblyBindValue(item);
}

void W::OnconfirmSellNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  NimblyPackageSellDetailProp* panel = sellProp.get();
  const ItemPtr item = currentItem;
  const int32_t t = panel ? panel->Total() : 0;
  if (!h || t <= 0 || !Named(item) || !Kind::CanSell(item->itemId)) return;
  allWuJiangNames = h->GetAllWuJiangNames();
  const int32_t held = item->count;
  plat::LiveRef<W> self(this);
  h->NimblysellItem(
      item->itemId, t,
      [self, t, held](bool success) {
        W* w = self.get();
        if (!w || !success) return;
        // Read before the refresh: when the whole stack is sold, currentItem moves on to another
        // cell, whose price would be wrong for the popup.
        const int64_t price = w->currentItem ? w->currentItem->price : 0;
        w->NimblyUpdateCurrentItem();
        // Selling 3 of 5 leaves the item in place and updates its panel and cell. Selling 3 of 3
        // fails the test, so the page is rebuilt from the first cell.
        if (t < held) {
          if (NimblyPackageLeftInfoProp* p = w->leftProp.get()) p->NimblyBindValue(w->currentItem);
          if (NimblyPackageContentList* list = w->packageContentList.get()) list->NimblyUpdateValue(w->currentItem);
        } else {
          w->NimblyinitInfo(true);
        }
        // The silver shown is worked out here from the unit price, not taken from the reply: a
        // price of 50 and 3 sold give 150. The price is 64-bit, so the product is too.
        w->ShowRewards({NimblyBagReward(Kind::kSilver, price * t)}, false);
        RefreshCurrencyBar();
        if (NimblyPackageSellDetailProp* p = w->sellProp.get()) p->NimblyHide();
      },
      nullptr);
}

// ---- the custom horse-talent box ----

void W::OnReceiveHorseTalentBtnNimblyClick(plat::SceneObject*) {
  // The same button serves both states of the box: once the horse is claimed, the next click
  // closes the box instead of sending a second claim.
  if (isInReceiveHorseTalent) return OnCloseHorseTalentBtnNimblyClick(nullptr);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo || !Named(currentItem)) return;
  const int32_t need = h->sysInfo->unlockTalentPlayerLevel;
  // Missing player info counts as level 0, which is refused for any requirement above 0. A level
  // equal to the requirement passes.
  const int32_t level = h->playerInfo ? h->playerInfo->Level : 0;
  if (level < need) return Toast(StringFormatArgs(L("canNotCustomTalentTips"), need));
  plat::LiveRef<W> self(this);
  h->NimblyGetCustomHorseTalent(
      currentItem->itemId,
      [self](std::shared_ptr<NimblyHorseTalentCustomGetResp> resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        w->isInReceiveHorseTalent = true;
        if (HorseTalentCustomWindow* box = w->horseTalentCustomWindow.get()) box->NimblyBindValue(resp->horse, true);
        w->NimblyUpdateCurrentItem();
        w->NimblyUpdateAllList();
        // The new horse is added by hand only when the horse lists have already been loaded;
        // before that, the "checkHorse" reply is what fills them.
        if (w->initedHorse) w->kept.AddHorse(resp->horseBase);
      },
      nullptr);
}

void W::OnCloseHorseTalentBtnNimblyClick(plat::SceneObject*) {
  // Clearing the flag here makes the button claim again the next time the box is opened.
  isInReceiveHorseTalent = false;
  if (HorseTalentCustomWindow* box = horseTalentCustomWindow.get()) box->sceneObject()->SetActive(false);
}
