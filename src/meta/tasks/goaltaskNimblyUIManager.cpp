/*
 * Runs the goal-programme window from one cached reply. Opening requests the programme, loads the
 * row assets, fills the day tabs and then draws everything from `myResp`. `curDay` picks which
 * goals or offers show, and the active state of `onSalePanel` decides which of the two panels a
 * redraw refreshes. Claims and purchases patch `myResp` first and redraw afterwards, so the screen
 * follows the stored reply. A one-second routine, running while the window is enabled, counts the
 * day's remaining time down in that same reply.
 */
#include "meta/tasks/goaltaskNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "login/GenSDKHelper.h"
#include "meta/tasks/DailyTaskRows.h"
#include "meta/tutorial/TaskGoToHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using W = goaltaskNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Can be null, so each user tests the result before sending a request or reading the player.
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string L(const std::string& key) { return SysDelegate::Localised(key); }

constexpr int32_t kStatusCompleted = static_cast<int32_t>(NimblyEGoalTaskStatus::Completed);
constexpr int32_t kStatusUnFinished = static_cast<int32_t>(NimblyEGoalTaskStatus::UnFinished);

// The reward popup's entries: copies, so a later merge of the programme does not change what shows.
std::vector<std::shared_ptr<NimblyRewardItem>> Copies(const std::vector<std::shared_ptr<NimblyRewardItem>>& items) {
  // Null entries are dropped, so the result may be shorter than the input, or empty.
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  for (const auto& r : items) {
    if (!r) continue;
    auto c = std::make_shared<NimblyRewardItem>();
    c->CopyFrom(*r);
    out.push_back(std::move(c));
  }
  return out;
}

std::string TwoDigits(int64_t n) { return LocalUtils::Utils::NimblyCompleteZero(n); }

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("goaltaskNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  // Built once, on the first call, starting from the base class's table so that its handlers stay
  // reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnclosebtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnBoxNimblyClick);
  return table;
}

float W::Progress(int32_t total, size_t goals) {
  // Guards the division when the programme has no goals. The result is not clamped: 12 of 48 gives
  // 0.25, and a total above the goal count gives more than 1.
  if (goals == 0) return 0.0f;
  return static_cast<float>(total) / static_cast<float>(goals);
}

std::string W::Percent(float progress) {
  // Halves go to the even neighbour: 1 of 8 is 12.5 and shows "12%", 3 of 8 is 37.5 and shows
  // "38%".
  return std::to_string(static_cast<int64_t>(RoundHalfEven(static_cast<double>(progress * 100.0f)))) + "%";
}

// ---- life cycle ----

void W::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // The callbacks below hold this live reference instead of `this`, and look the window up on each
  // call, because they can fire after it has been destroyed.
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 0)) {
    goalList = c->GetOrAddComponent<NimblyGoalList>();
    goalList->OnDetailNimblyClick([self](const int& day) {
      if (W* w = self.get()) w->onGoalNimblyClick(day);
    });
  }
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 1)) {
    goalTaskList = c->GetOrAddComponent<NimblyGoalTaskList>();
    goalTaskList->OnBtnNimblyClick([self](const Goal& g) {
      if (W* w = self.get()) w->onRewardNimblyClick(g);
    });
  }
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 2)) {
    OnSaleList = c->GetOrAddComponent<NimblyGoalTaskOnSaleList>();
    OnSaleList->OnBtnNimblyClick([self](const Offer& offer) {
      if (W* w = self.get()) w->NimblyonClickItem(offer);
    });
  }
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 3))
    totalReward = c->GetOrAddComponent<NimblyGoalTaskItemRewardProp>();
  box = plat::ui::ObjectAt(o, "objects", 4);
  taskPanel = plat::ui::ObjectAt(o, "objects", 5);
  onSalePanel = plat::ui::ObjectAt(o, "objects", 6);
  denglong = plat::ui::ObjectAt(o, "objects", 7);
  expireTime = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  totalDesp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  precent = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  progress = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (W* w = self.get()) w->NimblyOnPageChanged(index, page);
    };
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  // Without a reply the completion is dropped with the request: the opening fails and the
  // previous window stays current.
  if (!h) return;
  plat::LiveRef<W> self(this);
  // Shared because the success and failure callbacks both need the one completion, and the success
  // path passes it on again to the asset callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyInitGoalTask(
      [self, done](std::shared_ptr<NimblyGoalTaskResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // Stored before the assets load, since the `cached` step reads the day from `myResp` and
        // draws from it.
        w->myResp = std::move(resp);
        auto cached = [self, done] {
          // Looked up again: the window may have gone while the assets were loading, and then the
          // opening is not completed.
          W* w = self.get();
          if (!w) return;
          if (NimblyGoalList* l = w->goalList.get()) {
            std::vector<int> days;
            for (int d = 1; d <= kDays; ++d) days.push_back(d);
            // The tabs must exist before one can be checked, so the list is filled and laid out
            // ahead of NimblyCheckedValue.
            l->UpdateList(std::move(days), 0, false);
            l->Reposition();
            int32_t day = w->myResp->currentDay;
            // Day 9 and day -1 both become 7, while 0 passes through unchanged.
            if (day > kDays || day < 0) day = kDays;
            l->NimblyCheckedValue(day);
          }
          // Runs after the tab check, so that a day the check reports through onGoalNimblyClick is
          // already in `curDay`, and before the completion, so the window is filled when the
          // opener continues.
          w->NimblyLoadValue();
          if (*done) (*done)();
        };
        // The row assets are cached before any list is filled; without a cache object the same
        // step simply runs at once.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                             {NimblyGoalList::kRowAsset, NimblyGoalTaskList::kRowAsset, NimblyReceivedItemView::kItemAsset,
                              NimblyGoalTaskOnSaleList::kRowAsset, NimblyReceivedItemView::kAssetName});
        else
          cached();
      },
      // A failed request leaves the window unopened: its completion goes with the request.
      [done] { InitShowDone dropped = std::move(*done); });
}

void W::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  SetShown(denglong.get(), true);
  // Stopping first keeps a repeated enable from leaving two routines running, which would take two
  // seconds off per second.
  StopRoutine(kCountdownRoutine);
  StartRoutine(kCountdownRoutine, Countdown());
}

void W::NimblyDeActive() {
  UIManager::NimblyDeActive();
  StopRoutine(kCountdownRoutine);
}

// Redraws from the reply already held; no new request is sent.
void W::NimblyAfterReloadValue() { NimblyLoadValue(); }

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnclosebtnNimblyClick); }

void W::OnclosebtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void W::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // `ruleObj` keeps the view from an earlier click and is handed back here; the callback replaces
  // it only when it receives a view.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (W* w = self.get(); w && view) w->ruleObj = view;
  });
}

// ---- days and panels ----

bool W::OffersShown() const { return onSalePanel && onSalePanel->activeSelf(); }

void W::onGoalNimblyClick(int32_t day) {
  // Clicking the tab already selected does no work and keeps the countdown text.
  if (day == curDay) return;
  // Must be set before the redraw, because both panels filter their rows by `curDay`.
  curDay = day;
  if (OffersShown())
    NimblyShowOnSalePanel();
  else
    NimblyshowTaskPanel();
  // Drops the previous tab's text; the next countdown step composes the one for this day.
  countdownText.clear();
}

void W::NimblyshowTaskPanel() {
  NimblyHttpWrapper* h = Holder();
  if (!myResp) return;
  std::vector<Goal> goals;
  for (const Goal& g : myResp->tasks)
    if (g && g->day == curDay) goals.push_back(g);
  // Has to come before the move below, which gives the vector away; the list takes the goals as
  // this call leaves them.
  if (h) h->NimblyGetGoaltaskItems(goals);
  if (NimblyGoalTaskList* l = goalTaskList.get()) {
    l->NimblyCurrentDay = myResp->currentDay;
    l->UpdateList(std::move(goals), 0, false);
    l->Reposition();
  }
  // Worked out from the whole reply, not just the chosen day, and stored on the shared holder. A
  // claim made on this panel refreshes it, because NimblyLoadValue ends up here again.
  const bool hint = goalList ? goalList->NimblyLoadHint(*myResp) : false;
  if (h) h->NimblyGoalTaskHint = hint;
}

void W::NimblyShowOnSalePanel() {
  // Offers keep the order of the reply, and unlike the goal panel this one leaves the shared hint
  // alone.
  if (!myResp) return;
  std::vector<Offer> offers;
  for (const Offer& o : myResp->onSaleItems)
    if (o && o->day == curDay) offers.push_back(o);
  if (NimblyGoalTaskOnSaleList* l = OnSaleList.get()) {
    l->NimblyCurrentDay = myResp->currentDay;
    l->UpdateList(std::move(offers), 0, false);
    l->Reposition();
  }
}

void W::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  if (index == 1) {
    // The panels are switched before the redraw; OffersShown reads this state later, so a day
    // click or reload refreshes the visible page. An index other than 0 or 1 changes nothing.
    SetShown(taskPanel.get(), false);
    SetShown(onSalePanel.get(), true);
    NimblyShowOnSalePanel();
  } else if (index == 0) {
    SetShown(taskPanel.get(), true);
    SetShown(onSalePanel.get(), false);
    NimblyshowTaskPanel();
  }
}

void W::NimblyLoadValue() {
  // Also reached through a reload, which may come before a reply is held.
  if (!myResp) return;
  const NimblyGoalTaskResp& r = *myResp;
  SetText(expireTime, r.expireTime);
  // The first total reward, its count per unit of the total; no total reward hides the cell.
  if (NimblyPayGiftItemRewardProp* cell = totalReward.get()) {
    const auto first = r.totalRewards.empty() ? nullptr : r.totalRewards.front();
    SetShown(cell->sceneObject(), first != nullptr);
    if (first) {
      cell->NimblyBindValue(first, true);
      // Widened to 64 bits before multiplying, so a large count cannot overflow: a count of 500
      // with a total of 12 shows "x6000". Written after the bind so that this text is the one that
      // stays.
      SetText(cell->labelCount, "x" + std::to_string(static_cast<int64_t>(first->count) * r.total));
    }
  }
  if (OffersShown())
    NimblyShowOnSalePanel();
  else
    NimblyshowTaskPanel();
  // Measured against the goals of all days, so switching tabs does not move the bar.
  const float value = Progress(r.total, r.tasks.size());
  if (plat::ui::Sprite* bar = progress.get()) bar->SetFillAmount(value);
  SetText(precent, Percent(value));
  // The button starts disabled with the claim text and keeps both before the last day. From day 7
  // a received reward changes only the text, and an unreceived one enables the button if the total
  // is not 0.
  bool enable = false;
  std::string text = L("monthCard_lingqu");
  if (r.currentDay >= kDays) {
    if (r.totalReceived)
      text = L("goalstatus_3");
    else
      enable = r.total != 0;
  }
  SetText(totalDesp, text);
  if (plat::SceneObject* b = box.get()) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, enable, false);
}

// ---- claims and purchases ----

void W::ShowRewards(std::vector<std::shared_ptr<NimblyRewardItem>> items, const std::vector<std::string>& names,
                    bool isPause) {
  daily_tasks::ShowRewardPopup(this, items, names, isPause);
}

void W::onRewardNimblyClick(const Goal& content) {
  NimblyHttpWrapper* h = Holder();
  if (!content || !myResp || !h) return;
  if (content->status == kStatusCompleted) {
    if (myResp->currentDay < content->day) {
      if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L("goalstatus_4"), 2.0f, 0.5f);
      return;
    }
    // Gold and generals are noted before the request, because by the time the reply is handled the
    // player's record may already include the reward.
    const int32_t goldBefore = daily_tasks::GoldNow();
    std::vector<std::string> names = daily_tasks::GeneralNames();
    // Copied out because `content` is a reference, which need not outlive this call, while the
    // callback needs the id later.
    const std::string taskId = content->taskId;
    plat::LiveRef<W> self(this);
    h->NimblyRewardGoalTask(
        taskId,
        [self, goldBefore, names, taskId](std::shared_ptr<NimblyRewardGoalTaskResp> reply) {
          W* w = self.get();
          // A refused claim, or a window that has gone, leaves the stored programme unpatched and
          // shows no popup.
          if (!w || !reply || !reply->success || !w->myResp) return;
          NimblyHttpWrapper* holder = Holder();
          const NimblyPlayerInfo* player = holder ? holder->NimblyPlayerInfo().get() : nullptr;
          // Reports only a rise: 100 gold before and 150 now reports 50, while a reward without
          // gold reports nothing.
          if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && player && player->gold > goldBefore)
            sdk->give(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, StringFormatArgs("GoalTask_{0}", taskId), player->gold);
          w->myResp->UpdateGoalTaskItem(reply->item);
          // The reply carries the new total, so it replaces the old one and is not added to it.
          w->myResp->total = reply->total;
          w->ShowRewards(Copies(reply->item ? reply->item->rewards : std::vector<std::shared_ptr<NimblyRewardItem>>{}),
                         names, false);
          // Comes after the patches, so the goal row, the progress and the total button all redraw
          // from the new state.
          w->NimblyLoadValue();
          if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
        },
        nullptr);
    return;
  }
  if (content->status == kStatusUnFinished) TaskGoToHelper::NimblyGoToMethed(sceneObject(), content->taskType, false);
  // Claimed or unknown statuses do nothing.
}

void W::NimblyonClickItem(const Offer& currentItem) {
  // Hides a view still open from an earlier reward before the next purchase starts.
  if (plat::SceneObject* v = viewObj.get(); v && v->activeSelf()) v->SetActive(false);
  NimblyHttpWrapper* h = Holder();
  if (!currentItem || !h) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // The price check needs the currency bar, so without one no purchase is sent.
  if (!top || !top->CheckGold(currentItem->price)) return;
  std::vector<std::string> names = daily_tasks::GeneralNames();
  plat::LiveRef<W> self(this);
  h->NimblyRewardGoalTaskLimitTimeBuy(
      currentItem->taskId,
      [self, names, currentItem](std::shared_ptr<NimblyRewardGoalTaskLimitTimeBuy> reply) {
        W* w = self.get();
        if (!w || !reply || !reply->success || !w->myResp) return;
        // `currentItem` is captured as a shared pointer, which keeps the offer alive until the
        // reply arrives.
        w->myResp->UpdateOnSaleItem(reply->item);
        // The popup's entry is built from the clicked offer's item and count, not from the reply.
        auto item = std::make_shared<NimblyRewardItem>();
        item->itemName = currentItem->itemId;
        item->count = currentItem->count;
        w->ShowRewards({item}, names, false);
        // A purchase changes neither goals nor the total, so only the offers are drawn again.
        w->NimblyShowOnSalePanel();
      },
      nullptr);
}

void W::OnBoxNimblyClick(plat::SceneObject*) {
  if (!myResp || myResp->currentDay < kDays || myResp->totalReceived) return;
  plat::LiveRef<W> self(this);
  SysDelegate::showAlertView(
      L("tip"), L("goaltask_getRewardTips"), L("cancel"), nullptr, L("sure"),
      [self] {
        // The alert can outlast the window, hence the lookup before claiming.
        if (W* w = self.get()) w->RewardTotal();
      },
      false, false, false, nullptr);
}

void W::RewardTotal() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  std::vector<std::string> names = daily_tasks::GeneralNames();
  plat::LiveRef<W> self(this);
  h->NimblyRewardGoalTaskTotal(
      [self, names](std::shared_ptr<NimblyRewardGoalTaskTotalResp> reply) {
        W* w = self.get();
        if (!w || !reply || !reply->success || !w->myResp) return;
        // Once this flag is set, the redraw below disables the button and OnBoxNimblyClick returns
        // early, so the reward is not requested twice.
        w->myResp->totalReceived = reply->totalReceived;
        w->ShowRewards(Copies({reply->rewardItem}), names, true);
        w->NimblyLoadValue();
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}

// ---- the day countdown ----

void W::CountdownStep() {
  if (!myResp) return;
  // The field is in milliseconds. It is reduced whichever tab is checked, so the time is still
  // right when the player returns to the current day.
  myResp->todayExpireTime -= 1000;
  if (curDay == myResp->currentDay) {
    // 3,725,000 ms gives 3725 seconds: 1 hour, 2 minutes, 5 seconds. The text stops at zero even
    // when the field drops below it, and hours are not wrapped at 24.
    const int64_t seconds = std::max<int64_t>(0, myResp->todayExpireTime / 1000);
    countdownText = StringFormatArgs(L("goaltime_leavetime"), TwoDigits(seconds / 3600), TwoDigits(seconds / 60 % 60),
                                     TwoDigits(seconds % 60));
  } else if (curDay < myResp->currentDay) {
    countdownText = L("goaltime_end");
  } else {
    countdownText = L("goaltime_notstart");
  }
}

plat::Routine W::Countdown() {
  // Never ends by itself; NimblyDeActive stops it by name. Stepping before the wait means the text
  // exists as soon as the routine starts.
  for (;;) {
    CountdownStep();
    co_yield plat::WaitSeconds(1.0);
  }
}
