// The horse panel's talent state: the talent slots, their locks and costs, and the refresh,
// continue, keep and drop of a talent outcome.
#include "generals/horses/HorseNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/HorseTalentSteps.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

#include "generals/horses/detail/HorsePanelSteps.h"

namespace {
using namespace horse_panel_detail;
}  // namespace

// The toasts follow the order of the checks: no horse first, then the unlock levels. A tap while
// the talent state is already shown ends at the first line, so the slots are not loaded again.
void H::OnTalentBtnNimblyClick(plat::SceneObject*) {
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Talent)) return;
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return Toast(L("horseTalent_unEquipHorseTips"));
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = w ? w->sysInfo.get() : nullptr;
  const int32_t playerLevel = w && w->playerInfo ? w->playerInfo->Level : 0;
  // Both levels must reach their limits, and equality is enough: with limits of 20 for the horse
  // and 40 for the player, 20 and 40 pass while 20 and 39 are refused. Without sysInfo the test is
  // skipped; without playerInfo the player counts as level 0.
  if (sys && (h->level < sys->unlockTalentHorseLevel || playerLevel < sys->unlockTalentPlayerLevel))
    return Toast(StringFormatArgs(L("horseTalent_unlockTips"), sys->unlockTalentPlayerLevel,
                                  sys->unlockTalentHorseLevel));
  LeaveStall();
  if (!NimblyCheckHorseSaveStatus()) return;
  SetStatus(NimblyHorseCurStatus::Talent);
  NimblyLoadTalentSlots();
}

// The row is chosen by the number of locks held. A negative count is refused before the cast,
// since -1 as a size_t would be a huge index. Callers take null to mean that the price is unknown.
const HorseTalentLockInfo* H::LockRow(int32_t count) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  return w && count >= 0 ? horse_talents::LockRow(w->sysInfo.get(), static_cast<size_t>(count)) : nullptr;
}

// The scroll's item name comes with the horse reply. Until it is there the count is 0, and the
// callers then show and ask the full gold price.
int32_t H::TalentScrollCount() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !horseResp || horseResp->talentRefreshUseMat.empty()) return 0;
  return w->NimblyGetPackageItemNum(horseResp->talentRefreshUseMat);
}

// Also the way back from a kept outcome: it shows the refresh buttons, hides the outcome and binds
// each slot again. The locks are read from selectedTalentIds and not reset, so they survive a
// reload.
void H::NimblyLoadTalentSlots() {
  SetShown(refreshBtnsObj.get(), true);
  SetShown(horseTalentRefreshObj.get(), false);
  NimblyUpdateTalentCostInfo();
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  plat::LiveRef<H> self(this);
  // The slot views keep this callback, and later bindings pass it on as view->onClick, so it must
  // reach the panel through the LiveRef.
  auto onLock = [self](HorseTalentRow& view) {
    if (H* p = self.get()) p->NimblyOnHorseTalentItemClick(view);
  };
  for (size_t i = 0; i < horseTalentInitItems.size(); ++i) {
    // Entries past the end of a short list are empty slots.
    std::shared_ptr<NimblyHorseTalentInfo> t;
    if (h && i < h->horseTalent.size()) t = h->horseTalent[i];
    // Locks are stored as the pos of a tapped view and compared here with the slot index, so the
    // two must agree: a lock on pos 2 marks the third slot.
    const bool locked = std::find(selectedTalentIds.begin(), selectedTalentIds.end(), static_cast<int32_t>(i)) !=
                        selectedTalentIds.end();
    if (HorseTalentInitProp* view = horseTalentInitItems[i].get()) {
      view->NimblyBindValue(t, onLock, locked);
      view->NimblyChangeStatus(true);
    }
    // The loop is bounded by horseTalentInitItems alone, so horseTalentRefreshItems must be at
    // least as long.
    if (HorseTalentRefreshItem* cell = horseTalentRefreshItems[i].get()) cell->sceneObject()->SetActive(false);
  }
}

namespace {

// The price of a refresh as shown: the sum, or the no-price mark without a lock row.
std::string PriceText(bool known, int32_t gold) { return known ? std::to_string(gold) : H::kNoPrice; }

}  // namespace

// A scroll pays the refresh itself, so with one held only the lock cost is shown, and only while a
// lock is held. With a refresh price of 50 and a lock cost of 20 the label reads 70 without a
// scroll and 20 with one.
void H::NimblyUpdateTalentCostInfo() {
  const int32_t scrolls = TalentScrollCount();
  const int32_t locks = static_cast<int32_t>(selectedTalentIds.size());
  const HorseTalentLockInfo* row = LockRow(locks);
  // This flag decides whether the prices count. Without a row goldRefreshCost keeps its former
  // value, so NimblyRefreshTalentStep and OnSureBtnNimblyClick test the flag before going on.
  talentPriceKnown = row != nullptr;
  goldLockCost = row ? row->lockCost : 0;
  // The refresh price of the row for the locks held, as a lock press reads it.
  if (row) goldRefreshCost = row->refreshCost;
  SetText(scrollCountL, StringFormatArgs(L("package_haveCount"), scrolls));
  if (scrolls < 1) {
    SetText(goldCostL, PriceText(talentPriceKnown, goldRefreshCost + goldLockCost));
    SetShown(scrollCostObj.get(), false);
    SetShown(lockCostObj.get(), false);
    SetShown(goldCostObj.get(), true);
  } else {
    SetText(lockCostL, PriceText(talentPriceKnown, goldLockCost));
    SetShown(lockCostObj.get(), locks > 0);
    SetShown(scrollCostObj.get(), true);
    SetShown(goldCostObj.get(), false);
  }
}

// Changes one lock and the prices that depend on it. Taps are ignored while an outcome is shown,
// so the locks cannot differ from those the outcome was drawn with by way of a slot tap.
void H::NimblyOnHorseTalentItemClick(HorseTalentRow& view) {
  // An empty slot may still hold the callback of an earlier binding: its taps are ignored.
  if (isInHorseTalentRefresh || view.isNull) return;
  int32_t locks = static_cast<int32_t>(selectedTalentIds.size());
  // The limit is asked only when a lock is added, with the count before the new one; a lock can be
  // released at any count.
  if (!view.isSelected && !CampaignDelegate::checkRefreshLockCount(locks)) return;
  view.isSelected = !view.isSelected;
  if (view.isSelected) {
    selectedTalentIds.push_back(view.pos);
  } else {
    selectedTalentIds.erase(std::remove(selectedTalentIds.begin(), selectedTalentIds.end(), view.pos),
                            selectedTalentIds.end());
  }
  // Counted again after the change, because the row depends on the new number: adding a second
  // lock must read the prices for 2, not for 1.
  locks = static_cast<int32_t>(selectedTalentIds.size());
  const HorseTalentLockInfo* row = LockRow(locks);
  talentPriceKnown = row != nullptr;
  if (row) goldRefreshCost = row->refreshCost;
  goldLockCost = row ? row->lockCost : 0;
  // Only the lock cost and the price texts are updated. A tap on a slot does not change the number
  // of scrolls, so the choice between scroll and gold display made by NimblyUpdateTalentCostInfo
  // stands.
  if (TalentScrollCount() < 1) {
    SetShown(lockCostObj.get(), false);
    SetText(goldCostL, PriceText(talentPriceKnown, goldRefreshCost + goldLockCost));
  } else {
    SetShown(lockCostObj.get(), locks > 0);
    SetText(lockCostL, PriceText(talentPriceKnown, goldLockCost));
  }
}

// Empties the lock list before the slots are bound again as unlocked, each with the talent and
// callback it already has. Empty slots are passed over, as they cannot hold a lock.
void H::NimblyClearHorseTalentChooseStatus() {
  if (selectedTalentIds.empty()) return;
  selectedTalentIds.clear();
  for (const auto& ref : horseTalentInitItems)
    if (HorseTalentInitProp* view = ref.get(); view && !view->isNull)
      view->NimblyBindValue(view->talent, view->onClick, false);
}

// ---- the talent state: refresh, continue, keep and drop ----

namespace {

// The outcome's talent of a position, or null (positions outside the four slots never match).
std::shared_ptr<NimblyHorseTalentInfo> OutcomeAt(const NimblyHorseTalentRefreshResult* outcome, int32_t pos) {
  // Null is an ordinary result: NimblyShowTalentOutcome then shows the horse's own talent in that
  // slot.
  if (!outcome) return nullptr;
  for (const auto& t : outcome->talentInfos)
    if (t && t->pos == pos) return t;
  return nullptr;
}

// True as soon as one talent lies above kUltimaLevel; one exactly at that level does not count,
// and an empty list gives false.
bool HoldsUltima(const std::vector<std::shared_ptr<NimblyHorseTalentInfo>>& talents) {
  return std::any_of(talents.begin(), talents.end(),
                     [](const auto& t) { return t && t->talentLevel > H::kUltimaLevel; });
}

}  // namespace

// Shared by the first refresh and each continued one; next says how the outcome is drawn. It runs
// only for a reply with status 0 that holds an outcome, after horseTalentRefreshResp is set, and
// it gets a panel known to be alive.
void H::NimblyRefreshTalentStep(std::function<void(H*)> next) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !wuJiang) return;
  // Without a lock row the price is unknown: nothing may be sent.
  if (!talentPriceKnown) return Toast(L("horseTalent_lockMaxTips"));
  // A scroll held pays the refresh, so the gold asked for is the lock cost alone. In 64 bits: the
  // table's two prices may sum past the int range.
  const int64_t need = (TalentScrollCount() >= 1 ? 0 : static_cast<int64_t>(goldRefreshCost)) + goldLockCost;
  // The range test comes first, so the cast cannot lose digits: 2000000000 + 1000000000 is
  // 3000000000 in 64 bits, beyond INT32_MAX, and ends here before HasGold is asked.
  if (need > INT32_MAX || !generals_detail::HasGold(static_cast<int32_t>(need))) return;
  plat::LiveRef<H> self(this);
  w->NimblyRefreshHorseTalent(
      wuJiang->name, selectedTalentIds, 1,
      [self, next = std::move(next)](std::shared_ptr<NimblyHorseTalentRefreshResp> resp) {
        H* p = self.get();
        if (!p || !resp) return;
        if (resp->status != 0)
          return Toast(L("horseTalent_refreshResultTipsStatus" + std::to_string(resp->status)));
        // The refresh may have used up the last scroll; going from 1 to 0 switches the labels from
        // the lock cost to the full gold price, and the next refresh must be checked against that.
        p->NimblyUpdateTalentCostInfo();
        // A reply without an outcome leaves the shown slots or outcome as they are.
        if (!resp->refreshResults.empty() && resp->refreshResults.front()) {
          p->horseTalentRefreshResp = resp->refreshResults.front();
          next(p);
        }
        generals_detail::RefreshCurrencyBar();
      },
      nullptr);
}

// With first set the panel enters the outcome state and chooses, slot by slot, between the plain
// view and the outcome cell. A continued refresh passes false and only binds the new talents to
// cells whose visibility is already settled.
void H::NimblyShowTalentOutcome(bool first) {
  if (first) {
    isInHorseTalentRefresh = true;
    SetShown(refreshBtnsObj.get(), false);
    SetShown(horseTalentRefreshObj.get(), true);
  }
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  for (size_t i = 0; i < horseTalentRefreshItems.size(); ++i) {
    const std::shared_ptr<NimblyHorseTalentInfo> drawn = OutcomeAt(horseTalentRefreshResp.get(), static_cast<int32_t>(i));
    std::shared_ptr<NimblyHorseTalentInfo> own;
    if (h && i < h->horseTalent.size()) own = h->horseTalent[i];
    // The drawn talent goes before the horse's own. If the outcome covers positions 0 and 2, slots
    // 1 and 3 show what the horse already has, and the flag passed to the cell tells the two cases
    // apart.
    const std::shared_ptr<NimblyHorseTalentInfo>& shown = drawn ? drawn : own;
    HorseTalentRefreshItem* cell = horseTalentRefreshItems[i].get();
    if (first) {
      // Shown before it is bound, so that its effect can play.
      const bool inForce = shown && shown->isGet;
      // A slot shows one of the two views: a null talent, or one without isGet, keeps the plain
      // view and leaves the cell hidden.
      if (HorseTalentInitProp* view = horseTalentInitItems[i].get()) view->NimblyChangeStatus(!inForce);
      if (cell) cell->sceneObject()->SetActive(inForce);
    }
    if (cell) cell->NimblyBindValue(shown, drawn != nullptr);
  }
}

// The full redraw for when the horse's talents have changed, used after an outcome is kept and
// handed to the batch window as its update action.
void H::NimblyReloadTalentTab() {
  NimblyLoadTalentSlots();
  NimblyUpdateValue();
  ShowCurHorse(false);
}

// The lighter redraw for when only the locks have changed. Each slot keeps its talent and
// callback; the lock marks and prices are brought in line with selectedTalentIds, which the batch
// window can reach as well.
void H::NimblyRebindTalentSlots() {
  NimblyUpdateTalentCostInfo();
  for (size_t i = 0; i < horseTalentInitItems.size(); ++i) {
    HorseTalentInitProp* view = horseTalentInitItems[i].get();
    if (!view) continue;
    const bool locked = std::find(selectedTalentIds.begin(), selectedTalentIds.end(), static_cast<int32_t>(i)) !=
                        selectedTalentIds.end();
    view->NimblyBindValue(view->talent, view->onClick, locked);
  }
}

void H::OnRefreshBtnNimblyClick(plat::SceneObject*) {
  if (isInHorseTalentRefresh) return;
  NimblyRefreshTalentStep([](H* p) { p->NimblyShowTalentOutcome(true); });
}

// A new outcome takes the place of the one held, so when that one contains a talent above
// kUltimaLevel the step waits for the player's consent. Without such a talent it runs at once.
void H::OnContinueRefreshBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh || !horseTalentRefreshResp) return;
  plat::LiveRef<H> self(this);
  // Price and gold are not tested here, since NimblyRefreshTalentStep does so when the step runs,
  // which may be well after the alert opened.
  auto step = [self] {
    if (H* p = self.get()) p->NimblyRefreshTalentStep([](H* q) { q->NimblyShowTalentOutcome(false); });
  };
  if (!HoldsUltima(horseTalentRefreshResp->talentInfos)) return step();
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), L("horseTalent_ContinueRefreshTips"), L("sure"), step, L("cancel"), nullptr,
                                false);
}

void H::OnSureBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh || !horseTalentRefreshResp || !wuJiang) return;
  if (!talentPriceKnown) return Toast(L("horseTalent_lockMaxTips"));
  std::string text = L("horseTalent_RefreshReplaceTips");
  // An Ultima talent about to be replaced: one at a position not locked.
  if (const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse()) {
    // A locked talent is not replaced and so needs no warning: with a lock on position 1, an
    // Ultima talent there adds nothing to the text, while one at position 2 adds the extra
    // sentence.
    std::vector<std::shared_ptr<NimblyHorseTalentInfo>> replaced;
    for (const auto& t : h->horseTalent)
      if (t && std::find(selectedTalentIds.begin(), selectedTalentIds.end(), t->pos) == selectedTalentIds.end())
        replaced.push_back(t);
    if (HoldsUltima(replaced)) text += L("horseTalentContainsUltima");
  }
  plat::LiveRef<H> self(this);
  // The id is taken when the question is asked, so that sure keeps the outcome the player was
  // asked about even if horseTalentRefreshResp has changed or been cleared by then.
  const int32_t resultId = horseTalentRefreshResp->talentResultId;
  auto keep = [self, resultId] {
    H* p = self.get();
    if (!p) return;
    horse_talents::KeepOutcome(resultId, p->wuJiang, [self] {
      H* q = self.get();
      if (!q) return;
      // Cleared only once KeepOutcome calls back; until then the outcome stays on show and can
      // still be kept or dropped. Both fields are reset before the reload, as slot taps and a new
      // refresh are ignored while the outcome state lasts.
      q->horseTalentRefreshResp = nullptr;
      q->isInHorseTalentRefresh = false;
      q->NimblyReloadTalentTab();
    });
  };
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), text, L("cancel"), nullptr, L("sure"), keep, false);
}

// Dropping is local: after the player agrees, the outcome is forgotten and no request is sent. The
// plain slots were only hidden and kept their bindings, so it is enough to show them again and
// hide the cells.
void H::OnCancelBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh) return;
  plat::LiveRef<H> self(this);
  auto drop = [self] {
    H* p = self.get();
    if (!p) return;
    SetShown(p->refreshBtnsObj.get(), true);
    SetShown(p->horseTalentRefreshObj.get(), false);
    p->isInHorseTalentRefresh = false;
    p->horseTalentRefreshResp = nullptr;
    for (const auto& ref : p->horseTalentInitItems)
      if (HorseTalentInitProp* view = ref.get()) view->NimblyChangeStatus(true);
    for (const auto& ref : p->horseTalentRefreshItems)
      if (HorseTalentRefreshItem* cell = ref.get()) cell->sceneObject()->SetActive(false);
  };
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), L("horseTalent_RefreshCancelTips"), L("cancel"), nullptr, L("sure"), drop,
                                false);
}

// Refused while an outcome is pending, so a batch refresh cannot start before that outcome is kept
// or dropped.
void H::OnBatchRefreshBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window || !wuJiang || isInHorseTalentRefresh) return;
  plat::LiveRef<H> self(this);
  const plat::Value update = BoxedAction::Make([self] {
    if (H* p = self.get()) p->NimblyReloadTalentTab();
  });
  const plat::Value rebind = BoxedAction::Make([self] {
    if (H* p = self.get()) p->NimblyRebindTalentSlots();
  });
  // Gives the window a pointer to the panel's own lock list, not a copy, so both work on one list.
  // The panel is looked up at each call and the result is null once it is gone, so the pointer
  // must be asked for again and not stored.
  const plat::Value locks = BoxedTalentLocks::Make([self]() -> std::vector<int32_t>* {
    H* p = self.get();
    return p ? &p->selectedTalentIds : nullptr;
  });
  const std::string scroll = horseResp ? horseResp->talentRefreshUseMat : std::string();
  window->NimblyShowWindow(sceneObject(), kBatchRefreshWindow,
                           plat::ValueArray{plat::Value(wuJiang), plat::Value(scroll), update, rebind, locks}, true,
                           nullptr);
}
