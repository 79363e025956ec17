/*
 * Runs the window that draws a batch of new talent sets for a general's horse and lets the player
 * keep one. NimblyDoInitShow takes in the opener's values, then NimblyLoadValue binds the
 * general's own talents, the locks and the price. A refresh sends the locked positions, and its
 * results go through DisplayResults into the list. From then on isInRefresh blocks locking,
 * refreshing and closing until the player keeps a result or drops them all; both ways end in
 * EndPending. Replies and dialogs reach the window through a LiveRef, as it may be gone by then.
 */
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/WuJiangFight.h"
#include "generals/FightGain.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "generals/horses/HorseTalentSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = HorseTalentBatchRefreshNimblyUIManager;
using generals_detail::L;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

// The general's talent at a slot position, or null past a short list.
std::shared_ptr<NimblyHorseTalentInfo> OwnTalent(const NimblyWuJiang* g, size_t i) {
  if (!g || !g->horse || i >= g->horse->horseTalent.size()) return nullptr;
  return g->horse->horseTalent[i];
}

}  // namespace

// ---- the result rows ----

void HorseTalentRefreshResultItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) cells[i] = c->GetOrAddComponent<HorseTalentRefreshItem>();
  checkObj = plat::ui::ObjectAt(o, "objects", kCells);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void HorseTalentRefreshResultItem::NimblyDoBindValue(const NimblyHorseTalentRefreshResultPtr& v) {
  // Binds every cell, with null past the end of the list or for a null result, so that a row bound
  // again is not left with talents of its former result.
  for (size_t j = 0; j < kCells; ++j) {
    std::shared_ptr<NimblyHorseTalentInfo> t;
    if (v && j < v->talentInfos.size()) t = v->talentInfos[j];
    if (HorseTalentRefreshItem* cell = cells[j].get()) cell->NimblyBindValue(t, false);
  }
}

// ---- the window ----

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnRefreshBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCancelBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// The one list of locks: the opener's when it hands one over, so that a lock set here changes that
// list directly, else ownLocks_. It holds slot positions counted from 0, not talent ids.
// NimblyDoInitShow clears only ownLocks_, so locks in the opener's list outlive this window.
std::vector<int32_t>& W::selectedTalentIds() {
  if (openerLocks_)
    if (std::vector<int32_t>* l = openerLocks_()) return *l;
  return ownLocks_;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  for (size_t i = 0; i < ownTalentItems.size(); ++i)
    if (plat::SceneObject* o = lists->ObjectAt("objects", i))
      ownTalentItems[i] = o->GetOrAddComponent<HorseTalentBatchRefreshOwnItem>();
  btn1 = lists->ObjectAt("objects", 4);
  btn2 = lists->ObjectAt("objects", 5);
  fightAddPanel = lists->ObjectAt("objects", 6);
  if (plat::SceneObject* o = lists->ObjectAt("objects", 7))
    refreshResultList = o->GetOrAddComponent<HorseTalentRefreshResultList>();
  juanZhouPrice = lists->At<plat::ui::Label>("labels", 0);
  goldPrice = lists->At<plat::ui::Label>("labels", 1);
  fightAdd = lists->At<plat::ui::Label>("labels", 2);
  refreshFx = lists->At<UI3DFX>("effects", 0);
}

// The shadow shares the close button's handler, and so meets the same refusal while results are
// pending.
void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A null or short parameter list yields empty values. In order: the general, the material's
  // name, the action run after a result is kept, the action run after a lock changes, and the
  // source of the opener's lock list.
  const auto at = [&pars](size_t i) { return pars && i < pars->size() ? (*pars)[i] : plat::Value(); };
  wuJiang = at(0).As<NimblyWuJiang>();
  useMatName = at(1).AsText();
  updateTalentAction = BoxedAction::From(at(2));
  updateTalentLockStatus = BoxedAction::From(at(3));
  openerLocks_ = BoxedTalentLocks::From(at(4));
  ownLocks_.clear();
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  sysInfo = w ? w->sysInfo : nullptr;
  isInRefresh = false;
  SetShown(fightAddPanel.get(), false);
  oldFightVal = wuJiang ? generals::Fight(*wuJiang) : 0;
  // Shared, so that copies of the callback below call the same onFinished. It is called even if
  // the window has gone; only the binding is skipped then.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* win = self.get()) win->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {HorseTalentRefreshResultList::kRowAsset});
  else
    cached();
}

void W::NimblyLoadValue() {
  plat::LiveRef<W> self(this);
  auto onLock = [self](HorseTalentRow& row) {
    if (W* win = self.get()) win->NimblyOnLockClick(row);
  };
  const std::vector<int32_t>& locks = selectedTalentIds();
  for (size_t i = 0; i < ownTalentItems.size(); ++i) {
    HorseTalentBatchRefreshOwnItem* row = ownTalentItems[i].get();
    if (!row) continue;
    // i is compared with the positions NimblyOnLockClick stores from row.pos, so locks the opener
    // already holds show as set.
    const bool locked = std::find(locks.begin(), locks.end(), static_cast<int32_t>(i)) != locks.end();
    row->NimblyBindValue(OwnTalent(wuJiang.get(), i), onLock, locked);
  }
  NimblyBindInfo();
}

// Summed in 64 bits, so that OnRefreshBtnNimblyClick can compare a large total with INT32_MAX. A
// goldRefreshCost of 40 and a goldLockCost of 30 give 40 + 10 * 30 = 340.
int64_t W::GoldTotal() const { return static_cast<int64_t>(goldRefreshCost) + 10LL * goldLockCost; }

void W::NimblyBindInfo() {
  SetShown(btn1.get(), true);
  SetShown(btn2.get(), false);
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const int32_t scrolls = w && !useMatName.empty() ? w->NimblyGetPackageItemNum(useMatName) : 0;
  // The lock price depends on how many positions are locked, not on which. Without a row for that
  // count there is no price: the label shows kNoPrice and a refresh is refused.
  const HorseTalentLockInfo* row = horse_talents::LockRow(sysInfo.get(), selectedTalentIds().size());
  priceKnown = row != nullptr;
  goldLockCost = row ? row->lockCost : 0;
  const HorseTalentLockInfo* first =
      sysInfo && !sysInfo->horseLockInfos.empty() ? sysInfo->horseLockInfos.front().get() : nullptr;
  // Gold stands in for the missing scrolls, at the first row's refreshCost whatever the number of
  // locks. Three scrolls short at a cost of 20 gives 60; with kNeedCount scrolls or more it is 0.
  goldRefreshCost = scrolls < kNeedCount && first ? first->refreshCost * (kNeedCount - std::max(0, scrolls)) : 0;
  SetText(juanZhouPrice, std::to_string(scrolls));
  SetText(goldPrice, priceKnown ? std::to_string(GoldTotal()) : HorseNimblyUIManager::kNoPrice);
}

void W::NimblyOnLockClick(HorseTalentRow& row) {
  // An empty slot keeps no position of its own: its taps are ignored.
  if (isInRefresh || row.isNull) return;
  std::vector<int32_t>& locks = selectedTalentIds();
  // Only setting a lock is checked, with the count before the new one is added; a lock can be
  // taken off at any count.
  if (!row.isSelected && !CampaignDelegate::checkRefreshLockCount(static_cast<int32_t>(locks.size()))) return;
  row.isSelected = !row.isSelected;
  if (row.isSelected)
    locks.push_back(row.pos);
  else
    locks.erase(std::remove(locks.begin(), locks.end(), row.pos), locks.end());
  // Only the lock part of the price is worked out again; goldRefreshCost stays as NimblyBindInfo
  // left it, since a lock uses no scrolls.
  const HorseTalentLockInfo* lockRow = horse_talents::LockRow(sysInfo.get(), locks.size());
  priceKnown = lockRow != nullptr;
  goldLockCost = lockRow ? lockRow->lockCost : 0;
  SetText(goldPrice, priceKnown ? std::to_string(GoldTotal()) : HorseNimblyUIManager::kNoPrice);
  // Called last, so the opener finds the list already changed.
  if (updateTalentLockStatus) updateTalentLockStatus();
}

// Fills each result out to four talents in slot order, because the result row binds by index while
// drawn talents are placed by their pos. A slot without a drawn talent shows the general's own:
// draws at pos 0 and 2 give drawn, own, drawn, own. Null results are dropped. The results are new
// objects, but their talents are shared with the reply and the general, so they must not be edited
// here.
std::vector<NimblyHorseTalentRefreshResultPtr> W::DisplayResults(
    const std::vector<NimblyHorseTalentRefreshResultPtr>& results) const {
  std::vector<NimblyHorseTalentRefreshResultPtr> out;
  for (const auto& r : results) {
    if (!r) continue;
    auto shown = std::make_shared<NimblyHorseTalentRefreshResult>();
    shown->talentResultId = r->talentResultId;
    for (int32_t j = 0; j < 4; ++j) {
      std::shared_ptr<NimblyHorseTalentInfo> t;
      for (const auto& drawn : r->talentInfos)
        if (drawn && drawn->pos == j) {
          t = drawn;
          break;
        }
      shown->talentInfos.push_back(t ? t : OwnTalent(wuJiang.get(), static_cast<size_t>(j)));
    }
    out.push_back(shown);
  }
  return out;
}

void W::OnRefreshBtnNimblyClick(plat::SceneObject*) {
  if (isInRefresh || !wuJiang) return;
  if (!priceKnown) return Toast(L("horseTalent_lockMaxTips"));
  const int64_t total = GoldTotal();
  // The range test has to stand before the cast, which would not keep a larger total.
  if (total > INT32_MAX || !generals_detail::HasGold(static_cast<int32_t>(total))) return;
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return;
  plat::LiveRef<W> self(this);
  w->NimblyRefreshHorseTalent(
      wuJiang->name, selectedTalentIds(), needCount,
      [self](std::shared_ptr<NimblyHorseTalentRefreshResp> resp) {
        W* win = self.get();
        if (!win || !resp) return;
        // A nonzero status leaves the window as it was and picks the toast by number: status 2
        // shows horseTalent_refreshResultTipsStatus2.
        if (resp->status != 0)
          return Toast(L("horseTalent_refreshResultTipsStatus" + std::to_string(resp->status)));
        std::vector<NimblyHorseTalentRefreshResultPtr> shown = win->DisplayResults(resp->refreshResults);
        generals_detail::RefreshCurrencyBar();
        // A granted reply without results leaves nothing to keep.
        if (shown.empty()) return win->NimblyBindInfo();
        win->isInRefresh = true;
        if (HorseTalentRefreshResultList* list = win->refreshResultList.get()) {
          // The pick is cleared before the new rows go in, or OnSureBtnNimblyClick could take a
          // result of an earlier batch.
          list->checkedValue = nullptr;
          list->UpdateList(std::move(shown), 0, false);
        }
        SetShown(win->btn1.get(), false);
        SetShown(win->btn2.get(), true);
      },
      nullptr);
}

void W::OnSureBtnNimblyClick(plat::SceneObject*) {
  if (!isInRefresh || !wuJiang) return;
  HorseTalentRefreshResultList* list = refreshResultList.get();
  const NimblyHorseTalentRefreshResultPtr chosen = list ? list->checkedValue : nullptr;
  if (!chosen) return Toast(L("horseTalent_batchRefreshSelectTips"));
  // Taken before KeepOutcome, so that NimblyShowFightAdd has the former value to compare with.
  oldFightVal = generals::Fight(*wuJiang);
  plat::LiveRef<W> self(this);
  // Copied now, so the confirmation acts on the result picked at the tap, whatever checkedValue
  // holds when the dialog is answered.
  const int32_t resultId = chosen->talentResultId;
  auto keep = [self, resultId] {
    W* win = self.get();
    if (!win) return;
    horse_talents::KeepOutcome(resultId, win->wuJiang, [self] {
      W* q = self.get();
      if (!q) return;
      // These steps read wuJiang again, so they belong after KeepOutcome. EndPending comes before
      // updateTalentAction, so the opener's action meets a window with nothing pending.
      q->NimblyShowFightAdd();
      q->NimblyLoadValue();
      q->EndPending();
      if (q->updateTalentAction) q->updateTalentAction();
      if (UI3DFX* fx = q->refreshFx.get()) {
        fx->Stop();
        fx->Play(nullptr);
      }
    });
  };
  NimblyShowAlertView(L("tip"), L("horseTalent_RefreshReplaceTips"), L("cancel"), nullptr, L("sure"), keep, false);
}

// Ends the wait for a choice, whether a result was kept or all were dropped. NimblyBindInfo swaps
// btn2 back to btn1 and reads the scroll count again; the list loses its rows and its pick;
// isInRefresh falls last.
void W::EndPending() {
  NimblyBindInfo();
  if (HorseTalentRefreshResultList* list = refreshResultList.get()) {
    list->checkedValue = nullptr;
    list->UpdateList(std::vector<NimblyHorseTalentRefreshResultPtr>{}, 0, false);
  }
  isInRefresh = false;
}

void W::OnCancelBtnNimblyClick(plat::SceneObject*) {
  if (!isInRefresh) return;
  plat::LiveRef<W> self(this);
  // Dropping the results sends no request: once confirmed, the window just returns to its idle
  // state and the general is left as it is.
  NimblyShowAlertView(L("tip"), L("horseTalent_RefreshCancelTips"), L("cancel"), nullptr, L("sure"),
                      [self] {
                        if (W* win = self.get()) win->EndPending();
                      },
                      false);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // Leaving now would lose the pending results, so the player has to keep one or cancel first.
  if (isInRefresh) return NimblyShowWarning(L("tip"), L("horseTalent_saveTips"), L("sure"), nullptr, false);
  NimblyReturnBack(sender, nullptr);
}

void W::NimblyShowFightAdd() {
  if (!wuJiang) return;
  newFightVal = generals::Fight(*wuJiang);
  if (newFightVal == oldFightVal) return;
  // A run still going is stopped first, since both would write to the same panel and label.
  StopRoutine(kFightRoutine);
  StartRoutine(kFightRoutine, FightAdd(newFightVal));
}

plat::Routine W::FightAdd(int32_t newFight) {
  plat::LiveRef<W> self(this);
  // newFight is captured by value, so a later change of newFightVal does not alter what this run
  // stores in oldFightVal.
  return generals_detail::FloatFightGain(fightAddPanel, fightAdd, oldFightVal, newFight, [self, newFight] {
    if (W* win = self.get()) win->oldFightVal = newFight;
  });
}
