/*
 * Fills a tabbed window with login reward rows, sends the player's claims and redraws after a
 * successful one. Opening and reloading both go through NimblyInit, then NimblyLoadValue picks the
 * starting tab, and OnPageChange makes it current, sorts its rows and binds them. curTabItem
 * points into the record held by myResp, and the list shares the same item pointers, so a status
 * changed by a claim shows at the next NimblyUpdateList. The list carries the tab's VIP level to
 * its rows, which need it to choose their button.
 */
#include "meta/shop/LeiJiLoginGiftNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/OpeningSteps.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using W = LeiJiLoginGiftNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Gives 0 while there is no session or no player record, so callers can compare levels without
// testing for either.
int32_t PlayerVip() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
}

// The row's stored status. kNotYet does not settle the button: the row and the claim also weigh
// the days and the player's VIP level.
constexpr int32_t kNotYet = 0, kClaimable = 1, kClaimed = 2;

}  // namespace

// ---- the row ----

void LeiJiLoginGiftProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::ObjectAt(o, "clicks", 0);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  btnGetLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // Emptied first so that a second SetUp does not append three more cells. A missing cell still
  // gets an empty reference, which keeps cell i lined up with reward i.
  items.clear();
  for (size_t i = 0; i < 3; ++i) {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i);
    items.emplace_back(c ? c->GetOrAddComponent<NimblyPayGiftItemRewardProp>() : nullptr);
  }
}

// Draws title, cells and button from one item. The days shown are capped at the target, so 9 days
// of 7 read as 7 of 7, and a VIP level of 0 is passed to the title as empty text. Cells without a
// reward are hidden; rewards past the last cell are not drawn.
void LeiJiLoginGiftProp::NimblyDoBindValue(const NimblyLeiJiLoginGiftItemPtr& v) {
  if (!v) return;
  const std::string vip = v->vipLevel == 0 ? std::string() : std::to_string(v->vipLevel);
  SetText(lbTitle, StringFormatArgs(v->loginDesc, vip, std::min(v->curDays, v->totalDays), v->totalDays));
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyPayGiftItemRewardProp* c = items[i].get();
    if (!c) continue;
    const bool has = i < v->rewardItems.size();
    SetShown(c->sceneObject(), has);
    if (has) c->NimblyBindValue(v->rewardItems[i], true);
  }
  const char* caption = nullptr;
  const char* sprite = nullptr;
  bool enabled = false;
  switch (v->status) {
    case kClaimed: caption = "leiJiLogin_RECEIVED", sprite = "", enabled = false; break;
    case kClaimable: caption = "leiJiLogin_CAN_RECEIVE", sprite = NimblyButtonHelper::kEnableSprite, enabled = true; break;
    case kNotYet:
      // The button stays disabled only while both the days and the VIP level fall short. With 3 of
      // 7 days and a tab level of 5, a VIP 2 player gets the disabled button and a VIP 5 player
      // the enabled one; with 7 of 7 days the level no longer matters.
      if (v->curDays < v->totalDays && PlayerVip() < NimblyVipLevel)
        caption = "leiJiLogin_CANNOT_RECEIVE", sprite = NimblyButtonHelper::kDisableSprite, enabled = false;
      else
        caption = "leiJiLogin_CAN_RECEIVE", sprite = NimblyButtonHelper::kEnableSprite, enabled = true;
      break;
    default: return;  // a status the row does not know leaves the button as it is
  }
  SetText(btnGetLabel, L(caption));
  if (plat::ui::Sprite* s = spGetBtn.get()) s->SetSpriteName(sprite);
  NimblyButtonHelper::NimblySetButtonEnabled(btnGet.get(), enabled);
}

void LeiJiLoginGiftList::NimblyBindValue(const NimblyLeiJiLoginGiftItemPtr& v, plat::SceneObject* obj) {
  // The row's binding compares the player with this level, so it has to be copied before the base
  // class binds the value.
  if (auto* row = obj ? obj->GetComponent<LeiJiLoginGiftProp>() : nullptr) row->NimblyVipLevel = NimblyVipLevel;
  NimblyListBase::NimblyBindValue(v, obj);
}

// ---- the window ----

void LeiJiLoginGiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& LeiJiLoginGiftNimblyUIManager::Handlers() const {
  // Built once, on the first call, by adding the close handler to the base window's table.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void LeiJiLoginGiftNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) leiJiLoginGiftList = l->GetOrAddComponent<LeiJiLoginGiftList>();
  titleLabel = lists->At<plat::ui::Label>("labels", 0);
  descLabel = lists->At<plat::ui::Label>("labels", 1);
  tabTitleLabels = {lists->At<plat::ui::Label>("labels", 2), lists->At<plat::ui::Label>("labels", 3)};
  fx = lists->At<UI3DFX>("effects", 0);
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  // The callbacks hold a live reference instead of a bare pointer, so a tab change or click
  // arriving after the window is gone does nothing.
  plat::LiveRef<W> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->OnPageChange(index, tab);
    };
  if (LeiJiLoginGiftList* l = leiJiLoginGiftList.get())
    l->OnBtnNimblyClick([self](const NimblyLeiJiLoginGiftItemPtr& item) {
      if (W* w = self.get()) w->OnGetBtnNimblyClick(item);
    });
}

void LeiJiLoginGiftNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Opened without a parameter, the window keeps an empty function here; the claim tests it before
  // calling.
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  opening_steps::CacheThenInit<W>(this, kGroup, {NimblyReceivedItemView::kItemAsset, LeiJiLoginGiftList::kRowAsset},
                                  std::move(onFinished), [](W& w, std::function<void()> end) { w.NimblyInit(std::move(end)); });
}

void LeiJiLoginGiftNimblyUIManager::NimblyDoEnable() {
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

void LeiJiLoginGiftNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void LeiJiLoginGiftNimblyUIManager::NimblyAfterReloadValue() { NimblyInit(nullptr); }

// Runs at opening and again at a reload, which passes no callback. The values are loaded before
// onFinished is called, and both happen even without a session.
void LeiJiLoginGiftNimblyUIManager::NimblyInit(std::function<void()> onFinished) {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitLeiJiLoginGift([this](std::shared_ptr<NimblyLeiJiLoginGiftResp> r) { myResp = std::move(r); });
  NimblyLoadValue();
  if (onFinished) onFinished();
}

// Picks the first tab with a row that is not claimed yet, counting rows whose days are still
// missing. If tab 0 is all claimed and tab 1 has one open row, the result is 1; with no record or
// nothing open it is 0. Only the first kTabs tabs are looked at, as the window has no caption for
// more.
int32_t LeiJiLoginGiftNimblyUIManager::NimblyCheckHasReward() const {
  if (!myResp) return 0;
  const size_t n = std::min(myResp->tabs.size(), kTabs);
  for (size_t i = 0; i < n; ++i) {
    const auto& tab = myResp->tabs[i];
    if (tab && std::any_of(tab->leiJiItems.begin(), tab->leiJiItems.end(), [](const auto& r) { return r && r->status != kClaimed; }))
      return static_cast<int32_t>(i);
  }
  return 0;
}

void LeiJiLoginGiftNimblyUIManager::NimblyLoadValue() {
  // The tab group tells the window only of a change; the first load draws in any case.
  const int32_t first = NimblyCheckHasReward();
  if (UIPageTable* t = pageTable.get()) t->Check(first, false);
  // If Check has already led to OnPageChange, curTabItem equals this tab and the list is not drawn
  // twice. A reload that brings new tab objects makes the two differ and forces the draw.
  const auto want = myResp && static_cast<size_t>(first) < myResp->tabs.size() ? myResp->tabs[static_cast<size_t>(first)] : nullptr;
  if (!curTabItem || curTabItem != want) OnPageChange(first, nullptr);
  // Two caption labels; further tabs cannot be shown.
  const size_t tabs = myResp ? myResp->tabs.size() : 0;
  if (tabs > kTabs) Debuger::Log("LeiJiLoginGift: " + std::to_string(tabs) + " tabs; the window shows the first two", LogLevel::Warning);
  // Captions without a tab are set to empty text, so nothing stays from an earlier record.
  for (size_t i = 0; i < tabTitleLabels.size(); ++i)
    SetText(tabTitleLabels[i], i < tabs && myResp->tabs[i] ? myResp->tabs[i]->tabTitle : std::string());
}

// An index outside the record's tabs keeps the current tab and merely redraws it. Without a
// current tab the list and both texts are emptied.
void LeiJiLoginGiftNimblyUIManager::OnPageChange(int32_t index, plat::SceneObject*) {
  if (myResp && (index == 0 || index == 1) && static_cast<size_t>(index) < myResp->tabs.size())
    curTabItem = myResp->tabs[static_cast<size_t>(index)];
  NimblyUpdateList();
  SetText(titleLabel, curTabItem ? curTabItem->title : std::string());
  SetText(descLabel, curTabItem ? curTabItem->desc : std::string());
}

// Orders claimable rows first, then those not yet reached, then the rest; within a group by VIP
// level and then by days. Rows with statuses 2, 0, 1 come out as 1, 0, 2. Null rows are erased
// first because the comparison dereferences each item. The vector is changed in place, so the
// record itself keeps the new order.
void LeiJiLoginGiftNimblyUIManager::NimblySortList(std::vector<NimblyLeiJiLoginGiftItemPtr>& rows) {
  std::erase(rows, nullptr);
  const auto group = [](int32_t status) { return status == kClaimable ? 0 : (status == kNotYet ? 1 : 2); };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    if (group(a->status) != group(b->status)) return group(a->status) < group(b->status);
    if (a->vipLevel != b->vipLevel) return a->vipLevel < b->vipLevel;
    return a->totalDays < b->totalDays;
  });
}

void LeiJiLoginGiftNimblyUIManager::NimblyUpdateList() {
  LeiJiLoginGiftList* list = leiJiLoginGiftList.get();
  if (!list) return;
  if (!curTabItem) {
    list->UpdateList(std::vector<NimblyLeiJiLoginGiftItemPtr>(), 0, false);
    return;
  }
  // Set before UpdateList, since each row takes its level from the list while being bound.
  list->NimblyVipLevel = curTabItem->vipLevel;
  NimblySortList(curTabItem->leiJiItems);
  list->UpdateList(curTabItem->leiJiItems, 0, false);
  list->Reposition();
}

// Checks a click locally, then sends the claim; the row changes only after a successful reply. The
// VIP level from before the request is kept to detect a level gained through the reward.
void LeiJiLoginGiftNimblyUIManager::OnGetBtnNimblyClick(const NimblyLeiJiLoginGiftItemPtr& item) {
  const auto tab = curTabItem;
  if (!item || !tab || item->status == kClaimed) return;
  const int32_t vip = PlayerVip();
  // On the VIP tab the row's own level counts. A VIP 2 player clicking a VIP 5 row gets a dialog
  // that leads to the recharge window, and no request is sent.
  if (tab->tabType == kVipTabType && vip < item->vipLevel) {
    plat::LiveRef<W> self(this);
    NimblyShowAlertView(L("tip"), StringFormatArgs(L("leiJiLogin_getRewardTip"), item->vipLevel), L("cancel"), nullptr, L("sure"),
                        [self] {
                          if (W* w = self.get()) w->NimblyChangeWindow(w->sceneObject(), "ui_win_pay", std::nullopt, false, nullptr);
                        },
                        false);
    return;
  }
  // The same rule as the row's button for kNotYet: the claim stops only when the VIP level and the
  // days are both short.
  if (vip < tab->vipLevel && item->curDays < item->totalDays) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  const int32_t before = vip;
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetLeiJiLoginReward(
      tab->tabType, item->id,
      [self, item, names, before](std::shared_ptr<LeiJiLoginGiftRewardResp> resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        // The item is shared with the current tab, so marking it before the update moves the row
        // to the last group and disables its button.
        item->status = kClaimed;
        w->NimblyUpdateList();
        if (w->onUpdate) w->onUpdate();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        // A reply without player data falls back to the old level, so no level-up window opens.
        const int32_t after = resp->playerInfo ? resp->playerInfo->VipLevel : before;
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), item->rewardItems, names,
            [self](plat::SceneObject* view) {
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            [self, before, after] {
              // Handed to the received-items view instead of being run here. It opens the level-up
              // window with the old level as parameter, for example 2 when the player went from 2
              // to 3.
              W* x = self.get();
              if (x && after > before)
                x->NimblyShowWindow(x->sceneObject(), "ui_win_viplevelup", plat::ValueArray{plat::Value(before)}, true, nullptr);
            },
            false);
      },
      nullptr);
}

void LeiJiLoginGiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
