/*
 * Shows up to three recharge tiers as tabs and claims the reward of the chosen one. NimblyInit
 * fetches the state and NimblyLoadValue picks the first unclaimed tier, after which OnPageChange
 * draws that tier and stores it in curTabItem. The button works on curTabItem: a locked tier leads
 * to the recharge window, a claimable one sends the claim, a claimed one does nothing. A
 * successful claim marks the tier in the local records, so the button changes without a new fetch.
 */
#include "meta/activities/DayPayLittleNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Payment.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/OpeningSteps.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using W = DayPayLittleNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const char* key) { return SysDelegate::Localised(key); }

}  // namespace

void DayPayLittleNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& DayPayLittleNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnPayBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackgroundNimblyClick);
  return table;
}

void DayPayLittleNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // Cleared before filling, so running this step again does not append a second set of cells.
  cells.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* c = lists->ObjectAt("objects", i);
    cells.emplace_back(c ? c->GetOrAddComponent<NimblyPayGiftItemRewardProp>() : nullptr);
  }
  payBtn = lists->ObjectAt("objects", 4);
  title1 = lists->At<plat::ui::Label>("labels", 0);
  title2 = lists->At<plat::ui::Label>("labels", 1);
  desc = lists->At<plat::ui::Label>("labels", 2);
  btnText = lists->At<plat::ui::Label>("labels", 3);
  tabLabels.clear();
  // The tab labels follow the four fixed labels, so tabs 0, 1 and 2 use slots 4, 5 and 6.
  for (size_t i = 0; i < kTabs; ++i) tabLabels.emplace_back(lists->At<plat::ui::Label>("labels", 4 + i));
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  plat::LiveRef<W> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->OnPageChange(index, tab);
    };
  windowFx = lists->At<UI3DFX>("effects", 0);
  rewardFx = lists->At<UI3DFX>("effects", 1);
}

void DayPayLittleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  // NimblyInit receives the closing callback as end and calls it after the values are drawn.
  opening_steps::CacheThenInit<W>(this, kGroup, {NimblyReceivedItemView::kItemAsset}, std::move(onFinished),
                                  [](W& w, std::function<void()> end) { w.NimblyInit(std::move(end)); });
}

void DayPayLittleNimblyUIManager::NimblyDoEnable() {
  for (UI3DFX* fx : {windowFx.get(), rewardFx.get()})
    if (fx) fx->Play(nullptr);
}

// A reload has no opening to finish, hence the null callback, which NimblyInit tests for.
void DayPayLittleNimblyUIManager::NimblyAfterReloadValue() { NimblyInit(nullptr); }

void DayPayLittleNimblyUIManager::NimblyInit(std::function<void()> onFinished) {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitDayPayLittle([this](std::shared_ptr<NimblyDayPayLittleResp> r) { myResp = std::move(r); });
  NimblyLoadValue();
  if (onFinished) onFinished();
}

// Used as the bound for indexing the tiers: no record gives 0, and five items still give 3.
size_t DayPayLittleNimblyUIManager::Shown() const { return myResp ? std::min(myResp->items.size(), kTabs) : 0; }

// A locked tier counts as not claimed, so statuses 2, 0, 1 give index 1. Null entries are passed
// over.
int32_t DayPayLittleNimblyUIManager::NimblyCheckHasReward() const {
  for (size_t i = 0; i < Shown(); ++i)
    if (myResp->items[i] && myResp->items[i]->status != kClaimed) return static_cast<int32_t>(i);
  return 0;
}

void DayPayLittleNimblyUIManager::NimblyLoadValue() {
  // This is 0 also when there are no tiers, so Shown() has to be tested before the list is indexed
  // with it.
  const int32_t first = NimblyCheckHasReward();
  if (UIPageTable* t = pageTable.get()) t->Check(first, false);
  // The page table tells the window only of a change: the tier is drawn in any case.
  if (!curTabItem || Shown() == 0 || myResp->items[static_cast<size_t>(first)] != curTabItem) OnPageChange(first, nullptr);
  for (size_t i = 0; i < tabLabels.size(); ++i) {
    // Tabs without a tier get an empty text: with two tiers the third label is blanked.
    const auto tier = i < Shown() ? myResp->items[i] : nullptr;
    SetText(tabLabels[i], tier ? StringFormatArgs(L("dayPayLittle_money"), tier->accMoney) : std::string());
  }
}

void DayPayLittleNimblyUIManager::OnPageChange(int32_t index, plat::SceneObject*) {
  // An index outside the shown tiers, negative ones included, clears the choice; the code below
  // then empties the texts and hides the cells.
  curTabItem = index >= 0 && static_cast<size_t>(index) < Shown() ? myResp->items[static_cast<size_t>(index)] : nullptr;
  // The conditional yields a temporary vector, which the const reference keeps alive until the end
  // of the method.
  const auto& rewards = curTabItem ? curTabItem->rewardItems : std::vector<std::shared_ptr<NimblyRewardItem>>();
  // Cells beyond the rewards (and rewards beyond the cells) are not shown.
  for (size_t i = 0; i < cells.size(); ++i) {
    NimblyPayGiftItemRewardProp* c = cells[i].get();
    if (!c) continue;
    // A null reward hides its own cell and leaves a gap; later rewards do not move up.
    const bool has = i < rewards.size() && rewards[i];
    SetShown(c->sceneObject(), has);
    if (has) c->NimblyBindValue(rewards[i], true);
  }
  SetText(title1, curTabItem ? curTabItem->title1 : std::string());
  SetText(title2, curTabItem ? curTabItem->title2 : std::string());
  SetText(desc, curTabItem ? curTabItem->desc : std::string());
  // A claimed tier keeps the receivable text and is told apart only by its disabled button.
  SetText(btnText, L(curTabItem && curTabItem->status != kLocked ? "dayPayLittle_CanReceive" : "dayPayLittle_CanNotReceive"));
  NimblyCheckBtnStatus();
}

void DayPayLittleNimblyUIManager::NimblyCheckBtnStatus() {
  // A locked tier leaves the button enabled, because its click has to open the recharge window.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(payBtn.get(), curTabItem && curTabItem->status != kClaimed);
}

void DayPayLittleNimblyUIManager::OnPayBtnNimblyClick(plat::SceneObject*) {
  // Kept in a local and captured below, so the reply is applied to the tier that was clicked even
  // if the player has changed tabs meanwhile.
  const auto tier = curTabItem;
  if (!tier || tier->status == kClaimed) return;
  if (tier->status == kLocked) {
    NimblyChangeWindow(sceneObject(), "ui_win_pay", std::nullopt, false, nullptr);
    return;
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetDayPayLittleReward(
      tier->id,
      [self, tier, names](std::shared_ptr<DayPayLittleRewardResp> resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        // The clicked record is marked first, then any record with the same id in myResp, since a
        // reload during the request may have put new objects there.
        tier->status = kClaimed;
        if (w->myResp)
          for (const auto& t : w->myResp->items)
            if (t && t->id == tier->id) t->status = kClaimed;
        // Reads curTabItem and not the claimed tier, so after a change of tab the button follows
        // the tab now shown.
        w->NimblyCheckBtnStatus();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        if (w->onUpdate) w->onUpdate();
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), tier->rewardItems, names,
            [self](plat::SceneObject* view) {
              // The view is kept and passed in again at the next claim.
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            false);
      },
      nullptr);
}

void DayPayLittleNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
void DayPayLittleNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
