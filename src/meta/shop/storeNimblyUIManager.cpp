/*
 * Runs the store window: one tab per unlocked store, its goods with a detail view for buying, a
 * refresh by hand or by time, and a panel for selling certain package items. A tab selection ends
 * in OnPageChanged, which sets curType, reads the store's table row and refresh times, asks the
 * server for the goods and starts the timed watch. Replies are kept in storeResp before initList
 * draws them, as the refresh price and icon come from there. Buying works on currentItem, set when
 * an unlocked item is clicked. Callbacks hold the window weakly and stop when it is gone.
 */
#include "meta/shop/storeNimblyUIManager.h"

#include <algorithm>
#include <limits>

#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "generals/equipment/NimblyPackageItemProp.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/NimblyStoreItemList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/Campaign.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using W = storeNimblyUIManager;

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Float(const std::string& text, float move, float wait) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, move, wait);
}

// The sprite name is set before the resize, since the pixel size is that of the new sprite.
void Icon(plat::ui::Sprite* s, const std::string& name) {
  if (!s) return;
  s->SetSpriteName(name);
  s->MakePixelPerfect();
}

// A missing player record gives level 0, which fails any positive unlock level.
int32_t Level(const NimblyPlayerInfo* p) { return p ? p->Level : 0; }

void UpdateBar() {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

}  // namespace

const std::string& storeNimblyUIManager::ICON_SM() {
  // The value is read once, on the first call, and kept for the rest of the run. The wrapper
  // should hold the icon's name by then, as a later change is not picked up.
  static const std::string icon = [] {
    NimblyHttpWrapper* h = Holder();
    return h ? h->NimblySecretStoreMoneyIcon : std::string();
  }();
  return icon;
}

void storeNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<storeNimblyUIManager>("storeNimblyUIManager");
}

const UIHandlers& storeNimblyUIManager::Handlers() const {
  // Built on first use from the base's table, so inherited handlers keep working beside the ones
  // added here.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnconfirmBuyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnDetailCloseNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick)
                                      .NIMBLY_ON(W, OnRefreshBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSellBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSellCloseBtnNimblyClick);
  return table;
}

// ---- store types ----

int64_t storeNimblyUIManager::MoneyOf(const std::string& type) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  // This store's currency is a package item and not a field of the player record, so it is
  // answered before the player check. An unset item id or an item not held counts as 0.
  if (type == TYPE_SM) {
    std::shared_ptr<NimblyPackageItemInfo> item =
        h && !h->NimblySecretStoreMoneyId.empty() ? h->NimblyGetPackageItem(h->NimblySecretStoreMoneyId) : nullptr;
    return item ? item->count : 0;
  }
  if (!p) return 0;
  if (type == TYPE_YUANBAO) return p->gold;
  if (type == TYPE_JJC) return p->honor;
  if (type == TYPE_GCBZ) return p->popularity;
  if (type == TYPE_WZ) return p->moneyWZ;
  if (type == TYPE_JG) return p->jg;
  if (type == TYPE_HB) return p->hb;
  if (type == TYPE_ZL) return p->zl;
  if (type == TYPE_ZJ) return p->zj;
  if (type == TYPE_JF) return p->jf;
  if (type == TYPE_HC) return p->hc;
  if (type == TYPE_SJBS) return p->sjbs;
  // "jt" and every code without a currency of its own.
  return p->jt;
}

bool storeNimblyUIManager::NimblyCheckUnlock(const std::string& type) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* s = h && h->NimblySysInfo() ? h->NimblySysInfo().get() : nullptr;
  if (type == TYPE_YUANBAO || type == TYPE_SM) return true;
  const bool known = type == TYPE_JJC || type == TYPE_GCBZ || type == TYPE_WZ || type == TYPE_JT || type == TYPE_JG ||
                     type == TYPE_HB || type == TYPE_ZL || type == TYPE_ZJ || type == TYPE_JF || type == TYPE_HC ||
                     type == TYPE_SJBS;
  // The order of these tests matters: a code not listed above counts as open even without the
  // system record, while a listed one stays closed until that record is there.
  if (!known) return true;
  if (!s) return false;
  const int32_t level = Level(p);
  // Without the wrapper the stage is 0, so stores that need a later stage stay closed.
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  if (type == TYPE_JJC) return level >= s->unlockPvpLadderLevel && stage >= s->unlockPvpLadderLevelId;
  if (type == TYPE_GCBZ) return level >= s->unlockLilianLevel;
  if (type == TYPE_WZ) return level >= s->unlockWangZheLevel;
  // These two share one condition, and level and stage are not enough for them: the player must
  // also have a legion.
  if (type == TYPE_JT || type == TYPE_JG)
    return level >= s->unlockJTLevel && stage >= s->unlockJTLevelId && h && h->NimblyHasLegion;
  if (type == TYPE_HB) return level >= s->unLockHuBaoLevel && stage >= s->unLockHuBaoLevelId;
  if (type == TYPE_ZL) return level >= s->unlockconquerLevel;
  if (type == TYPE_ZJ) return level >= s->unlockGuoGuan;
  if (type == TYPE_JF) return level >= s->unlockMeleeLevel;
  if (type == TYPE_HC) return level >= s->unlockCrossPVP;
  // The last listed code, TYPE_SJBS, ends up here. A new code added to the list above needs its
  // own line before this one, or it would be judged by the world boss level.
  return level >= s->unlockWorldBossLevel;
}

std::string storeNimblyUIManager::NimblyGetPriceSpirteName(const std::string& type) {
  // An empty code, as before the first store reply, gives an empty name without a table lookup.
  if (type.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(kTable, type, "currencySpriteName").value_or(std::string());
}

std::string storeNimblyUIManager::LockedText(int32_t levelId) {
  // Level ids count from zero with ten stages to a chapter, and both parts are shifted to start at
  // 1. Id 23 becomes chapter 3, stage 4; id 30 becomes chapter 4, stage 1.
  const int32_t chapter = levelId / 10 + 1;
  const int32_t stage = levelId % 10 + 1;
  std::string chapterTitle =
      ResTableFullNameWrapper::GetItem("pve_daguan", NimblyPVEHelper::GetDaGuanKey(chapter), "title").value_or("");
  // Only the chapter title is changed; the stage title goes into the text as the table has it.
  std::replace(chapterTitle.begin(), chapterTitle.end(), ' ', '-');
  const std::string stageTitle =
      ResTableFullNameWrapper::GetItem("pve_xiaoguan", NimblyPVEHelper::GetXiaoGuanKey(chapter, stage), "title")
          .value_or("");
  return StringFormatArgs(L("storeitemlocked"), chapterTitle, stageTitle);
}

std::string storeNimblyUIManager::NextRefreshText(const std::vector<std::shared_ptr<StoreRefreshItem>>& items) {
  // The order of the list decides, so it has to run from the earliest refresh to the latest. With
  // times of -5, 300 and 900 the second entry is announced for today. When none is above 0, the
  // first entry is announced for tomorrow, and an empty list gives an empty text.
  for (const auto& e : items)
    if (e && e->time > 0) return L("today") + e->timeStr;
  for (const auto& e : items)
    if (e) return L("tomorrow") + e->timeStr;
  return std::string();
}

// ---- life cycle ----

void storeNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::ui::WidgetLists* w = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists no reference is set and no click handler bound, so the later steps test each
  // widget before using it.
  if (!w) return;
  if (plat::SceneObject* o = w->ObjectAt("objects", 0)) tabList = o->GetOrAddComponent<StoreTabList>();
  jiantouObj = w->ObjectAt("objects", 1);
  if (plat::SceneObject* o = w->ObjectAt("objects", 4)) storeItemList = o->GetOrAddComponent<NimblyStoreItemList>();
  if (plat::SceneObject* o = w->ObjectAt("objects", 5)) detailProp = o->GetOrAddComponent<NimblyStoreDetailProp>();
  if (plat::SceneObject* o = w->ObjectAt("objects", 6))
    packageItemList = o->GetOrAddComponent<NimblyPackageItemScrollList>();
  typeVal = w->At<plat::ui::Label>("labels", 0);
  totalSilver = w->At<plat::ui::Label>("labels", 2);
  refreshMoney = w->At<plat::ui::Label>("labels", 3);
  nextAutoRefresh = w->At<plat::ui::Label>("labels", 4);
  title = w->At<plat::ui::Label>("labels", 5);
  typeIcon = w->At<plat::ui::Sprite>("sprites", 0);
  refreshIcon = w->At<plat::ui::Sprite>("sprites", 1);
  sellItemsPanel = w->At<plat::ui::Panel>("panels", 0);
  // Both lists keep their callbacks, so these capture a weak reference. The tab list's callback is
  // the way from a selection to OnPageChanged.
  plat::LiveRef<W> self(this);
  if (StoreTabList* l = tabList.get())
    l->OnDetailNimblyClick([self](const std::string& type) {
      if (W* p = self.get()) p->OnPageChanged(type);
    });
  if (NimblyStoreItemList* l = storeItemList.get())
    l->OnDetailNimblyClick([self](const StoreItemPtr& item) {
      if (W* p = self.get()) p->ClickOnItem(item);
    });
}

void storeNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a text parameter the window opens on the TYPE_YUANBAO store. The parameter is not
  // checked against the unlocked tabs here.
  curType = TYPE_YUANBAO;
  if (pars && !pars->empty() && (*pars)[0].IsText()) curType = (*pars)[0].AsText();
  (void)ICON_SM();
  plat::LiveRef<W> self(this);
  // Shared, so that copies of the lambda below use one finish callback on either of its exits.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto loaded = [self, done] {
    W* p = self.get();
    // The opener is answered even if the window was destroyed while the assets loaded.
    if (!p) return (*done)();
    // A detail view left open at an earlier showing would otherwise still show the old item.
    if (NimblyStoreDetailProp* d = p->detailProp.get()) SetShown(d->sceneObject(), false);
    p->LoadTab();
    p->LoadHint();
    p->LoadPackageItems();
    (*done)();
    if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
  };
  ObjectCache* cache = ObjectCache::instance();
  // The rows of all three lists need their assets first, so the loading step is the cache's
  // callback, or runs directly when there is no cache.
  if (!cache) return loaded();
  cache->CacheAssets(false, kGroup, nullptr, loaded,
                     std::vector<std::string>{NimblyStoreItemList::kRowAsset, NimblyPackageItemScrollList::kRowAsset,
                                              StoreTabList::kRowAsset});
}

void storeNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  plat::LiveRef<W> self(this);
  // The top bar outlives this window, so it gets a weak callback that redraws the store's own
  // balance. NimblyDeActive takes the binding away again; the two must stay paired.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance())
    bar->BindUpdateOther([self] {
      if (W* w = self.get()) w->UpdateValue();
    });
}

void storeNimblyUIManager::NimblyDeActive() {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->BindUpdateOther(nullptr);
  // The watch would otherwise go on asking for goods while the window is inactive. OnPageChanged
  // starts it again.
  StopRoutine(kAutoRefresh);
}

void storeNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  // LoadPackageItems fills the rows without placing them, so they are laid out here once the
  // window is shown.
  if (!packageItems.empty())
    if (NimblyPackageItemScrollList* l = packageItemList.get()) l->Reposition();
}

// ---- tabs and the list ----

std::vector<std::string> storeNimblyUIManager::NimblyGetTabKeys() const {
  std::vector<std::string> keys;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  const std::vector<std::string> types = table ? table->GetCol("type").value_or(std::vector<std::string>())
                                               : std::vector<std::string>();
  // Tabs appear in the order of the table's rows, with locked stores left out; a missing table
  // gives no tabs.
  for (const std::string& t : types)
    if (NimblyCheckUnlock(t)) keys.push_back(t);
  return keys;
}

void storeNimblyUIManager::LoadTab() {
  std::vector<std::string> keys = NimblyGetTabKeys();
  // The arrow appears once there are more tabs than kTabsWithoutArrow; exactly that many still do
  // without it.
  SetShown(jiantouObj.get(), keys.size() > kTabsWithoutArrow);
  StoreTabList* l = tabList.get();
  // Without a tab list there is nothing to report a selection, so the store is loaded directly.
  if (!l) return OnPageChanged(curType);
  l->UpdateList(keys, 0, false);
  l->Reposition();
  // The list tells the window of the selection; a type the tabs do not offer is loaded all the same.
  const std::string type = curType;
  // A window shown again selects afresh, so the opening always loads its store.
  l->checkedValue.clear();
  // A local copy is passed because the selection leads to OnPageChanged, which assigns curType
  // while this argument is still in use.
  l->NimblyCheckedValue(type);
}

// Index 0 is the store type and the table row follows from index 1, so Cell(3) is the row's third
// value. An index past the end gives an empty text, as does a store without a row.
std::string storeNimblyUIManager::Cell(size_t i) const {
  return i < curStoreTabInfo.size() ? curStoreTabInfo[i] : std::string();
}

void storeNimblyUIManager::OnPageChanged(const std::string& type) {
  curType = type;
  // Cleared first, so a type without a row doesn't keep the title and icons of the previous store.
  curStoreTabInfo.clear();
  if (std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable))
    if (std::optional<IResTable::Texts> row = table->GetRowAll(type)) {
      // The type goes in front of the row; this shifts the other cells by one, and the indices
      // used with Cell count on it.
      curStoreTabInfo.push_back(type);
      curStoreTabInfo.insert(curStoreTabInfo.end(), row->begin(), row->end());
    }
  NimblyHttpWrapper* h = Holder();
  // Has to be set before the watch below starts, because AutoRefresh picks its entry from this
  // list.
  refreshItems = h ? h->NimblyGetStoreRefreshItemList(type) : std::vector<std::shared_ptr<StoreRefreshItem>>();
  LoadList();
  // The old watch belongs to the previous store. Stopping it first leaves one watch, following the
  // store now shown.
  StopRoutine(kAutoRefresh);
  StartRoutine(kAutoRefresh, AutoRefresh());
}

void storeNimblyUIManager::LoadList() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitStore(
      curType,
      [self](std::shared_ptr<StoreResp> resp) {
        W* p = self.get();
        // An empty reply leaves the goods on show as they are.
        if (!p || !resp) return;
        // Stored before drawing, because initList takes the refresh price and its icon from
        // storeResp and not from its argument.
        p->storeResp = resp;
        p->initList(resp->items);
      },
      nullptr);
}

void storeNimblyUIManager::initList(const std::vector<std::shared_ptr<StoreItem>>& items) {
  // Without a scene object there is nothing left to draw on.
  if (!sceneObject()) return;
  SetText(title, Cell(3));
  SetText(typeVal, std::to_string(MoneyVal()));
  Icon(typeIcon.get(), Cell(2));
  Icon(refreshIcon.get(), RefreshMoneyIcon());
  // Before any reply the price reads 0.
  SetText(refreshMoney, std::to_string(storeResp ? storeResp->refreshMoney : 0));
  SetText(nextAutoRefresh, NextRefreshText(refreshItems));
  if (NimblyStoreItemList* l = storeItemList.get()) {
    // The argument is const, so the list receives a local copy of the rows.
    std::vector<StoreItemPtr> rows = items;
    l->UpdateList(rows, 0, false);
    l->Reposition();
  }
}

plat::Routine storeNimblyUIManager::AutoRefresh() {
  // The shared pointer keeps the watched entry alive even if refreshItems is replaced.
  std::shared_ptr<StoreRefreshItem> watched;
  for (const auto& e : refreshItems)
    if (e && e->time > 0) {
      watched = e;
      break;
    }
  // With no refresh still to come today there is nothing to wait for, and the task ends at once.
  if (!watched) co_return;
  for (;;) {
    // The time is only read here; the countdown happens elsewhere on the shared record. It is
    // checked once a second, so the reload can come up to about a second after zero. One watch
    // makes one reload and ends; the next begins with OnPageChanged.
    if (watched->time <= 0) {
      LoadList();
      co_return;
    }
    co_yield plat::WaitSeconds(1);
  }
}

int64_t storeNimblyUIManager::MoneyVal() const { return MoneyOf(curType); }

std::string storeNimblyUIManager::RefreshMoneyIcon() const {
  return NimblyGetPriceSpirteName(storeResp ? storeResp->refreshTypeId : std::string());
}

std::string storeNimblyUIManager::moneyTitle(const std::string& type) const {
  // The package-item currency is named by its item record. Any other type takes the name from the
  // current store's row, so the argument should be curType, as Buy passes it.
  if (type == TYPE_SM) {
    NimblyHttpWrapper* h = Holder();
    const std::string id = h ? h->NimblySecretStoreMoneyId : std::string();
    return id.empty() ? std::string() : ResTableFullNameWrapper::GetItem("item", id, "name").value_or("");
  }
  return Cell(4);
}

void storeNimblyUIManager::UpdateValue() { SetText(typeVal, std::to_string(MoneyVal())); }

// ---- goods ----

void storeNimblyUIManager::ClickOnItem(const std::shared_ptr<StoreItem>& item) {
  // Hides the view of the last received goods, so it doesn't stay over the next choice.
  if (plat::SceneObject* v = viewObj.get()) SetShown(v, false);
  if (!item) return;
  // Sold goods are answered before the lock test, so they never open the detail view.
  if (item->isBought) return Float(L("storeitemsoldout"), 2.0f, 0.5f);
  NimblyHttpWrapper* h = Holder();
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // The item's stage must lie strictly below the current one: goods with levelId 23 open at stage
  // 24, and at 23 they still show the locked text.
  if (item->levelId < stage) {
    // Remembered for Buy, which takes no item of its own. A click on sold or locked goods leaves
    // the earlier choice in place.
    currentItem = item;
    if (NimblyStoreDetailProp* d = detailProp.get()) {
      SetShown(d->sceneObject(), true);
      d->NimblyBindValue(item);
    }
    return;
  }
  Float(LockedText(item->levelId), 3.0f, 1.0f);
}

void storeNimblyUIManager::OnDetailCloseNimblyClick(plat::SceneObject*) {
  if (NimblyStoreDetailProp* d = detailProp.get()) SetShown(d->sceneObject(), false);
}

bool storeNimblyUIManager::CheckFightSoul() {
  // The limit concerns ids with this prefix; other goods, and a missing choice, pass.
  if (!currentItem || !currentItem->itemId.starts_with("fightsoul_")) return true;
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyVIPLevelInfo> vip = h ? h->CurrentVIPLevelInfo() : nullptr;
  if (!vip) {
    // Without the level's record the server decides.
    plat::EngineLog::Info("store: no VIP level record; the fight-soul room is left to the server");
    return true;
  }
  const int32_t held = h->NimblyNimblyFightSoulCount();
  // With a limit of 50, holding 49 passes and holding 50 is refused with a warning.
  if (held < vip->vipFightSoulNum) return true;
  NimblyShowWarning(L("tip"), StringFormatArgs(L("tongtian_soulfull"), vip->vipFightSoulNum), L("sure"), nullptr,
                    false);
  return false;
}

bool storeNimblyUIManager::CheckMoney(int64_t price, int64_t needVal, const std::string& moneyType) {
  // Despite its name, needVal is the amount the player has; price is what is asked. An equal
  // amount is enough.
  if (needVal >= price) return true;
  NimblyShowWarning(L("store_buy_error"), StringFormatArgs(L("store_buy_error_notEnough"), moneyTitle(moneyType)),
                    L("sure"), nullptr, false);
  return false;
}

std::vector<std::shared_ptr<NimblyRewardItem>> storeNimblyUIManager::getRewardItems() const {
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  if (!currentItem) return out;
  // The purchase reply brings only a status, so the reward shown is built from the chosen item's
  // id and count.
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = currentItem->itemId;
  r->count = currentItem->count;
  out.push_back(r);
  return out;
}

void storeNimblyUIManager::OnconfirmBuyBtnNimblyClick(plat::SceneObject*) { Buy(); }

void storeNimblyUIManager::Buy() {
  // Its own shared pointer keeps the item alive until the reply, even if another item is chosen or
  // the list is replaced meanwhile.
  std::shared_ptr<StoreItem> item = currentItem;
  NimblyHttpWrapper* h = Holder();
  if (!item || !h) return;
  // Both local checks come before the SDK calls and the request, so a refused purchase reports and
  // sends nothing.
  if (!CheckFightSoul()) return;
  const int64_t total = store_rows::Total(*item);
  if (!CheckMoney(total, MoneyVal(), curType)) return;
  const NimblyPlayerInfo* p = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) {
    sdk->getItem();
    // Spending is reported for the TYPE_YUANBAO store alone; the other stores are paid in other
    // currencies.
    if (curType == TYPE_YUANBAO && p) {
      // The total is 64 bits wide and the SDK takes 32, so larger totals are capped: 3000000000 is
      // reported as 2147483647.
      const int32_t amount = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, amount,
                   StringFormatArgs("BuyStoreItem_{0}", item->id), p->gold, 1);
    }
  }
  // Taken before the purchase, so the reward view gets the names from before the new goods
  // arrived.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblybuyStoreItem(
      item->id, item->count,
      [self, item, names](int32_t status) {
        W* w = self.get();
        if (!w) return;
        // The detail view closes whatever the status is.
        w->OnDetailCloseNimblyClick(nullptr);
        // On status 2 the goods on show are fetched again along with the message. Other statuses
        // except 0 end here without a message.
        if (status == 2) {
          w->LoadList();
          Float(L("store_buy_error1"), 2.0f, 0.5f);
          return;
        }
        if (status != 0) return;
        if (NimblyStoreItemList* l = w->storeItemList.get()) l->NimblyUpdateValue(item);
        plat::LiveRef<W> again(w);
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), w->getRewardItems(), names,
            [again](plat::SceneObject* o) {
              // Kept so that ClickOnItem can hide the view and the next purchase can pass it in
              // again.
              if (W* x = again.get()) x->viewObj = o;
            },
            false, nullptr);
        // The purchase changed the balance, which stands both in the shared bar and in the
        // window's own label.
        UpdateBar();
        w->UpdateValue();
      },
      nullptr);
}

// ---- refresh by hand ----

void storeNimblyUIManager::OnRefreshBtnNimblyClick(plat::SceneObject*) {
  // The price comes from the last store reply and is captured below, so the price in the dialog is
  // also the one reported to the SDK.
  const int32_t cost = storeResp ? storeResp->refreshMoney : 0;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  // Too little gold ends the step before the question is asked; without the bar this check is
  // skipped.
  if (bar && !bar->CheckGold(cost)) return;
  plat::LiveRef<W> self(this);
  auto sure = [self, cost] {
    // The dialog may be answered much later, so the window and the wrapper are looked up again at
    // that moment.
    W* w = self.get();
    NimblyHttpWrapper* h = Holder();
    if (!w || !h) return;
    const NimblyPlayerInfo* p = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && p)
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, cost,
                   StringFormatArgs("RefreshStore_{0}", w->curType), p->gold, 1);
    h->NimblyRefreshStore(
        w->curType,
        [self](std::shared_ptr<StoreRefreshResp> r) {
          W* x = self.get();
          // The reply record carries no success flag: a reply without a store changed nothing.
          if (!x || !r || !r->storeResp) return;
          // Replaced before drawing, as initList reads the new refresh price from it.
          x->storeResp = r->storeResp;
          x->initList(r->storeResp->items);
          UpdateBar();
        },
        nullptr);
  };
  NimblyShowBuyCountAlertView(L("tip"), L("refreshstore"), cost, L("cancel"), nullptr, L("sure"), sure, false,
                              RefreshMoneyIcon());
}

// ---- selling ----

void storeNimblyUIManager::LoadPackageItems() {
  NimblyHttpWrapper* h = Holder();
  // Sellable are items actually held whose id starts with kSellPrefix. Without the wrapper the
  // list is empty and the panel hides.
  packageItems = h ? h->GetPackageItems([](const NimblyPackageItemInfo& i) {
    return i.count > 0 && i.itemId.starts_with(kSellPrefix);
  })
                   : std::vector<std::shared_ptr<NimblyPackageItemInfo>>();
  plat::SceneObject* panel = sellItemsPanel ? sellItemsPanel->sceneObject() : nullptr;
  if (packageItems.empty()) {
    // Reset so that no sum of items already sold remains.
    totalSilverValue = 0;
    return SetShown(panel, false);
  }
  SetShown(panel, true);
  if (NimblyPackageItemScrollList* l = packageItemList.get()) {
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> rows = packageItems;
    l->UpdateList(rows, 0, false);
  }
  int64_t sum = 0;
  // Both factors are widened before multiplying: 100000 items at 50000 make 5000000000, which a
  // 32-bit product could not hold.
  for (const auto& i : packageItems) sum += static_cast<int64_t>(i->count) * static_cast<int64_t>(i->price);
  totalSilverValue = sum;
  SetText(totalSilver, std::to_string(sum));
}

void storeNimblyUIManager::OnSellBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (packageItems.empty() || !h) return;
  auto req = std::make_shared<NimblyPackageSellItems>();
  // The request names the item ids from the last load, with no counts.
  for (const auto& i : packageItems) req->itemIds.push_back(i->itemId);
  plat::LiveRef<W> self(this);
  h->NimblysellItems(
      req,
      [self](bool) {
        W* w = self.get();
        if (!w) return;
        // The package is read again whatever the reply says. After a sale the sold items are gone,
        // and with none left the panel closes by itself.
        w->LoadPackageItems();
        UpdateBar();
      },
      nullptr);
}

void storeNimblyUIManager::OnSellCloseBtnNimblyClick(plat::SceneObject*) {
  // Only hides the panel; the items stay loaded, and the next LoadPackageItems shows it again if
  // any are left.
  SetShown(sellItemsPanel ? sellItemsPanel->sceneObject() : nullptr, false);
}
