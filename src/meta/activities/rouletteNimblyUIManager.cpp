/*
 * Drives a prize-wheel window from one shared server record, myResp, which the drawing steps and
 * countdown loops read again each time they run. Opening caches the assets, requests the record
 * and binds it; the binding in NimblyLoadValue also restarts four background tasks for the
 * countdowns and the closing of the window. A spin goes from the click through price check,
 * request and reply to the ShowRoulette coroutine, which binds the whole window again only when
 * its animation is over. The flags requesting and canRefresh keep clicks out while a request or an
 * animation is under way. Replies arrive later, so callbacks hold a live reference and do nothing
 * once the window is gone.
 */
#include "meta/activities/rouletteNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "core/TimeTools.h"
#include "generals/DetailSteps.h"
#include "generals/growth/limitwujiangNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "meta/activities/NimblyBoxRewardProp.h"
#include "meta/activities/detail/EventSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/BoxProgress.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using W = rouletteNimblyUIManager;
using LocalUtils::Animations::MyTween;
using generals_detail::L;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kRankReward = "ui_win_rankreward";

NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

}  // namespace

// ---- the cells ----

void NimblyEventCellBase::InitItem() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  soul = plat::ui::ObjectAt(o, "objects", 0);
  selectedObj = plat::ui::ObjectAt(o, "objects", 1);
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
}

// Every widget is set in both directions, because a cell is bound again and again: whatever one
// reward hid or showed must be undone for the next.
void NimblyEventCellBase::BindReward(bool empty, const std::string& name, int32_t itemCount, bool selected) {
  // A cell may be bound before its widgets were looked up; the lookup is then made here.
  if (!icon && !frame) InitItem();
  plat::ui::Sprite* f = frame.get();
  if (empty) {
    isNull = true;
    itemName.clear();
    SetText(count, std::string());
    NimblyStarHelper::NimblyBindItemFrame(f, -1, true);
    if (plat::ui::Sprite* s = icon.get()) s->sceneObject()->SetActive(false);
    SetShown(soul.get(), false);
    SetShown(selectedObj.get(), false);
    return;
  }
  isNull = false;
  itemName = name;
  if (plat::ui::Sprite* s = icon.get()) {
    // An empty binding switches the icon's object off, so it has to be switched on again before
    // the sprite is set.
    s->sceneObject()->SetActive(true);
    NimblyAtlasHelper::NimblyBindDropSprite(s, name, true);
  }
  SetText(count, "x" + std::to_string(itemCount));
  SetShown(selectedObj.get(), selected);
  // The name's prefix picks the frame. For example "chip_x" keeps its "x" count, gets the frame of
  // its drop colour and shows the mark, while "wujiang_x" loses the count set just above.
  if (name.starts_with("soul_")) {
    SetShown(soul.get(), true);
    NimblyStarHelper::NimblyBindHeadFrame(f, 8, true);
  } else if (name.starts_with("wujiang_")) {
    SetShown(soul.get(), false);
    SetText(count, std::string());
    NimblyStarHelper::NimblyBindHeadFrame(f, 0, true);
  } else {
    SetShown(soul.get(), name.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(f, NimblyDropHelper::NimblyDropColor(name), true);
  }
  // Comes last because it works on the mark and the frame that the branches above have just set.
  WiseSkillNimblyUIManager::LoadWiseskillChip(soul.get(), name, f, true);
}

// A null value draws the empty cell. A cell that is still selected keeps its highlight through a
// new binding, so results stay lit until Clear.
void NimblyRouletteItemProp::NimblyBindValue(std::shared_ptr<NimblyRouletteItem> value) {
  item = std::move(value);
  BindReward(!item, item ? item->itemName : std::string(), item ? item->count : 0, isSelected);
}

// Compares with the item's id, not with the cell's position in the window. Empty cells never match
// and light up only when selected.
void NimblyRouletteItemProp::NimblyUpdateValue(int32_t index) {
  SetShown(selectedObj.get(), (item && index == item->id) || isSelected);
}

// Unlike the passing highlight of a run, this one is remembered in isSelected and survives
// NimblyUpdateValue and a new binding.
void NimblyRouletteItemProp::Select() {
  isSelected = true;
  SetShown(selectedObj.get(), true);
  if (UI3DFX* e = fx.get()) e->Play(nullptr);
}

void NimblyRouletteItemProp::Clear() {
  isSelected = false;
  SetShown(selectedObj.get(), false);
}

// ---- the window ----

void rouletteNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

// The table is built once and extends the base window's handlers. OnRouletteRewardNimblyClick is
// absent because the boxes reach it through the callback bound in NimblyLoadValue.
const UIHandlers& rouletteNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnRouletteBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRouletteTenBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRefreshBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void rouletteNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  dayStr = L("day");
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  auto obj = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  items.clear();
  // A missing object still adds a null entry, so that index i in items keeps matching entry i of
  // the server's list. The boxes below follow the same rule.
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* o = obj(i);
    items.emplace_back(o ? o->GetOrAddComponent<NimblyRouletteItemProp>() : nullptr);
  }
  rewards.clear();
  for (size_t i = 0; i < kBoxes; ++i) {
    plat::SceneObject* o = obj(kCells + i);
    rewards.emplace_back(o ? o->GetOrAddComponent<NimblyBoxRewardProp>() : nullptr);
  }
  if (plat::SceneObject* o = obj(18)) rankList = o->GetOrAddComponent<NimblyPointRankList>();
  freeObj = obj(19);
  nextFreeTimeObj = obj(20);
  moneyObj = obj(21);
  stretch = obj(22);
  // The order of this array is the order of the layout's "labels" list; a label added or moved in
  // one must be moved in the other.
  plat::LiveRef<plat::ui::Label>* labels[] = {&refreshTime, &refreshActivityTime, &integralLimit, &nextFreeTime, &money,
                                              &tenMoney,    &myRank,              &myCount,       &refreshSilver};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  progress = lists->At<plat::ui::Sprite>("sprites", 0);
}

void rouletteNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  plat::LiveRef<W> self(this);
  event_steps::CacheThenInit(kGroup, std::move(onFinished), [self](std::function<void()> done) {
    if (W* w = self.get()) w->NimblyInitValue(std::move(done));
  });
}

// onFinished runs only after a reply has been bound; with no session, no window or a null reply it
// is not called. A reload passes null for it, hence the check before the call.
void rouletteNimblyUIManager::NimblyInitValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitRoulette(
      [self, onFinished = std::move(onFinished)](const std::shared_ptr<NimblyRouletteResp>& resp) {
        W* w = self.get();
        if (!w || !resp) return;
        w->myResp = resp;
        w->NimblyLoadValue();
        if (onFinished) onFinished();
      },
      nullptr);
}

void rouletteNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  if (NimblyPointRankList* list = rankList.get()) list->Reposition();
}

// ---- binding ----

void rouletteNimblyUIManager::NimblyLoadValue() {
  if (!myResp) return;
  const NimblyRouletteResp& s = *myResp;
  // Takes away the cover that ShowRoulette puts up for the time of a spin.
  SetShown(stretch.get(), false);
  if (NimblyPointRankList* list = rankList.get()) list->BindRanking(s.singleRankResp);
  // Cells past the list are drawn empty.
  for (size_t i = 0; i < items.size(); ++i)
    if (NimblyRouletteItemProp* c = items[i].get()) c->NimblyBindValue(i < s.items.size() ? s.items[i] : nullptr);
  // Boxes past the list are hidden.
  plat::LiveRef<W> self(this);
  // A box needs an entry that exists and is not null. With four entries, boxes 0 to 3 are shown
  // and 4 and 5 are hidden.
  for (size_t i = 0; i < rewards.size(); ++i) {
    NimblyBoxRewardProp* box = rewards[i].get();
    if (!box) continue;
    const bool has = i < s.rewards.size() && s.rewards[i];
    box->sceneObject()->SetActive(has);
    if (has)
      box->NimblyBindValue(static_cast<int32_t>(i), s.rewards[i], [self](const BoxPtr& b) {
        if (W* w = self.get()) w->OnRouletteRewardNimblyClick(b);
      });
  }
  SetText(money, std::to_string(s.money));
  SetText(tenMoney, std::to_string(s.tenMoney));
  SetText(myCount, std::to_string(s.rouletteCount));
  // Ranks count from 1, so 0 or less shows the "unladder" text instead of a number.
  SetText(myRank, s.myRank < 1 ? L("unladder") : std::to_string(s.myRank));
  SetText(refreshSilver, std::to_string(s.refreshMoney));
  // No entry for the roulette's ranking hides the label as a zero score does.
  event_steps::BindNeedScore(integralLimit.get(), kRankType);
  NimblyBindProgress();
  NimblyBindFreeTime();
  // These tasks end by themselves when their time is up, so every binding starts them again for
  // the current values. The spin task is not among them, as ShowRoulette itself calls this method.
  Restart(kRefreshTask, &W::Refresh);
  Restart(kFreeTimeTask, &W::ShowFreeTime);
  Restart(kRefreshTimeTask, &W::ShowRefreshTime);
  Restart(kActivityTimeTask, &W::ShowActivityRefreshTime);
}

// Stopping first keeps a single loop per name; otherwise two loops would write the same label
// after a second binding.
void rouletteNimblyUIManager::Restart(const char* name, plat::Routine (W::*task)()) {
  StopRoutine(name);
  StartRoutine(name, (this->*task)());
}

// Used right after a spin's reply: it leaves cells, boxes, ranking and spin count alone, so these
// do not change before the wheel has stopped.
void rouletteNimblyUIManager::NimblyUpdateValue() {
  if (!myResp) return;
  SetText(money, std::to_string(myResp->money));
  SetText(tenMoney, std::to_string(myResp->tenMoney));
  NimblyBindFreeTime();
  Restart(kFreeTimeTask, &W::ShowFreeTime);
}

std::optional<float> rouletteNimblyUIManager::ProgressFill(const std::vector<BoxPtr>& boxes, int32_t count) {
  return BoxProgressFill(progressVals, boxes, count);
}

void rouletteNimblyUIManager::NimblyBindProgress() {
  if (!myResp) return;
  const auto fill = ProgressFill(myResp->rewards, myResp->rouletteCount);
  if (!fill) return;
  if (plat::ui::Sprite* s = progress.get()) s->SetFillAmount(*fill);
}

// False without a reply. Both the free mark and the price charged in Spin rest on this test, so
// the two agree.
bool rouletteNimblyUIManager::IsFree() const { return myResp && (myResp->isFree || myResp->nextFreeTime < 1); }

// The free mark excludes both the countdown and the price: either the first is shown or the other
// two are.
void rouletteNimblyUIManager::NimblyBindFreeTime() {
  const bool free = IsFree();
  SetShown(freeObj.get(), free);
  SetShown(nextFreeTimeObj.get(), !free);
  SetShown(moneyObj.get(), !free);
}

// Must run before a new spin or refresh, since selected cells would otherwise stay lit during the
// run and on the new rewards.
void rouletteNimblyUIManager::NimblyClearItems() {
  for (const auto& c : items)
    if (NimblyRouletteItemProp* p = c.get()) p->Clear();
}

void rouletteNimblyUIManager::NimblyUpdateItems(int32_t index) {
  for (const auto& c : items)
    if (NimblyRouletteItemProp* p = c.get()) p->NimblyUpdateValue(index);
}

std::string rouletteNimblyUIManager::NimblyCompleteZero(int num) { return LocalUtils::Utils::NimblyCompleteZero(num); }

std::vector<W::RewardPtr> rouletteNimblyUIManager::getRewardItems(const std::vector<Item>& list) {
  return event_steps::RewardsOf(list);
}

// ---- countdowns ----

namespace {

struct Span {
  int64_t days, hours, minutes, seconds;
};

// Negative times count as zero and parts of a second are cut off. For example 90061000 ms is 90061
// s, which gives 1 day, 1 hour, 1 minute and 1 second.
Span SplitMs(int64_t ms) {
  const int64_t s = ms > 0 ? ms / 1000 : 0;
  return {s / 86400, (s / 3600) % 24, (s / 60) % 60, s % 60};
}

// Leaves the days out; a time that can pass 24 hours needs them added in front, as
// ActivityTimeText does.
std::string Clock(const Span& t) {
  using LocalUtils::Utils::NimblyCompleteZero;
  return NimblyCompleteZero(t.hours) + ":" + NimblyCompleteZero(t.minutes) + ":" + NimblyCompleteZero(t.seconds);
}

}  // namespace

// 90061000 ms gives "1", then dayStr, then ":01:01:01"; 3661000 ms is under a day and gives
// "01:01:01".
std::string rouletteNimblyUIManager::ActivityTimeText(int64_t ms) const {
  const Span t = SplitMs(ms);
  if (t.days < 1) return Clock(t);
  return std::to_string(t.days) + dayStr + ":" + Clock(t);
}

plat::Wait rouletteNimblyUIManager::WaitForStack() {
  // A return asked for while this window is still opening would be dropped: it waits for the
  // window change to end.
  return plat::WaitUntil([] {
    UIController* c = UIController::instance();
    // Without a controller there is no window change to wait for, so the wait ends.
    return !c || !c->isShowingWindow;
  });
}

// Asks once a frame whether the event still runs. When it does not, or the session is gone, the
// loop ends and the window goes back.
plat::Routine rouletteNimblyUIManager::Refresh() {
  while (true) {
    NimblyHttpWrapper* h = Session();
    if (!h || !h->NimblyShowRouletteActivity()) break;
    co_yield plat::NextFrame();
  }
  co_yield WaitForStack();
  NimblyReturnBack(sceneObject(), nullptr);
}

// Only displays the time: nextFreeTime is read from the record each second and not lowered here.
// At zero the free state is drawn and the task ends until it is restarted.
plat::Routine rouletteNimblyUIManager::ShowFreeTime() {
  while (true) {
    if (!myResp || myResp->nextFreeTime <= 0) {
      NimblyBindFreeTime();
      co_return;
    }
    SetShown(nextFreeTimeObj.get(), true);
    SetShown(freeObj.get(), false);
    SetText(nextFreeTime, Clock(SplitMs(myResp->nextFreeTime)));
    co_yield plat::WaitSeconds(1);
  }
}

plat::Routine rouletteNimblyUIManager::ShowRefreshTime() {
  while (true) {
    if (!myResp) co_return;
    if (myResp->autoRefreshTime <= 0) {
      // During a spin the refresh is put off, as new cells would replace those the highlight is
      // running over; the end of ShowRoulette makes up for it.
      if (canRefresh) NimblyRefreshRoulette();
      co_return;
    }
    SetText(refreshTime, Clock(SplitMs(myResp->autoRefreshTime)));
    co_yield plat::WaitSeconds(1);
  }
}

plat::Routine rouletteNimblyUIManager::ShowActivityRefreshTime() {
  while (true) {
    if (!myResp) co_return;
    if (myResp->leaveTime <= 0) {
      // The window may have been opened with the time already over, so the return waits for the
      // opening to finish.
      co_yield WaitForStack();
      NimblyReturnBack(sceneObject(), nullptr);
      co_return;
    }
    SetText(refreshActivityTime, ActivityTimeText(myResp->leaveTime));
    co_yield plat::WaitSeconds(1);
  }
}

// ---- spins ----

int32_t rouletteNimblyUIManager::RunLength(int32_t id) {
  const int32_t n = static_cast<int32_t>(kCells);
  // Ids 1 to 12 are taken as they are, so 12 adds a full 12 steps and gives 36, where the modulo
  // would give 0. Outside that range 13 becomes 1 (25 steps) and -1 becomes 11 (35 steps).
  const int32_t offset = id >= 1 && id <= n ? id : ((id % n) + n) % n;
  return 2 * n + offset;
}

int32_t rouletteNimblyUIManager::RunIndex(int32_t i) {
  const int32_t n = static_cast<int32_t>(kCells);
  // Steps 0 to 12 are used unchanged, later ones wrap: 13 gives 1, 23 gives 11, 24 gives 0 and 25
  // gives 1.
  return i <= n ? i : i % n;
}

// The results are taken by value because the coroutine goes on over many frames, long after the
// reply that held them may be gone.
plat::Routine rouletteNimblyUIManager::ShowRoulette(std::vector<Item> rusultItems) {
  canRefresh = false;
  SetShown(stretch.get(), true);
  std::vector<Item> results;
  for (const Item& r : rusultItems)
    if (r) results.push_back(r);
  if (!results.empty()) {
    // The run for the first result, slowing from 0.05 s towards 0.3 s a step.
    const int32_t id = results[0]->id;
    const int32_t n = RunLength(id);
    // The run stops one short of the result and the selection below makes the last step. For id 3
    // there are 27 steps, the last being 26, which lights index 2; then cell 3 is selected.
    for (int32_t i = 0; i < n; ++i) {
      NimblyUpdateItems(RunIndex(i));
      const float t = static_cast<float>(i) / static_cast<float>(n);
      co_yield plat::WaitSeconds(MyTween::EaseInCirc(0.05f, 0.3f, t));
    }
    for (const auto& c : items)
      if (NimblyRouletteItemProp* p = c.get()) {
        if (p->item && p->item->id == id)
          p->Select();
        else
          p->Clear();
      }
    co_yield plat::WaitSeconds(1);
    // The further results, one more cell each.
    for (size_t k = 1; k < results.size(); ++k) {
      // Only the first cell with the id is selected. A result that repeats an earlier one lights
      // nothing new but still takes its half second.
      for (const auto& c : items)
        if (NimblyRouletteItemProp* p = c.get(); p && p->item && p->item->id == results[k]->id) {
          p->Select();
          break;
        }
      co_yield plat::WaitSeconds(0.5);
    }
  }
  co_yield plat::WaitSeconds(0.5);
  // Boxes, ranking and spin count change only now, so they do not give the result away during the
  // run. The selected cells stay lit through this binding.
  NimblyLoadValue();
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  const std::vector<RewardPtr> got = getRewardItems(results);
  if (!got.empty()) ShowReceived(got);
  canRefresh = true;
  // Catches up on an automatic refresh that fell due while canRefresh was clear; the flag is set
  // first.
  if (myResp && myResp->autoRefreshTime < 1) NimblyRefreshRoulette();
}

// The view handed back is kept in viewObj and passed in again with the next rewards; Spin hides it
// if it is still open.
void rouletteNimblyUIManager::ShowReceived(const std::vector<RewardPtr>& list) {
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), list, allWuJiangNames,
      [self](plat::SceneObject* view) {
        if (W* w = self.get(); w && view) w->viewObj = view;
      },
      true);
}

void rouletteNimblyUIManager::Requesting() {
  requesting = true;
  // Ends the watch of an earlier request first, so that it cannot clear the flag that now belongs
  // to the new one.
  StopRoutine("WatchRequest");
  StartRoutine("WatchRequest", event_steps::WatchRequest(requesting));
}

void rouletteNimblyUIManager::Spin(bool isOne) {
  NimblyHttpWrapper* h = Session();
  // requesting covers the time from click to reply, canRefresh the animation after it; both are
  // needed to keep a second spin out.
  if (!h || !myResp || requesting || !canRefresh) return;
  if (plat::SceneObject* v = viewObj.get(); v && v->activeSelf()) v->SetActive(false);
  // A paid spin checks the gold and reports the spend; a free spin reports nothing.
  const bool free = isOne && IsFree();
  const int32_t price = isOne ? myResp->money : myResp->tenMoney;
  if (!free) {
    NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
    // Without enough gold, or without the top bar that checks it, a paid spin ends here and
    // nothing is sent.
    if (!bar || !bar->CheckGold(price)) return;
    if (const NimblyPlayerInfo* p = h->playerInfo.get())
      if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, price,
                     StringFormatArgs("Roulette_{0}", isOne ? 1 : 10), p->gold, 1);
  }
  NimblyClearItems();
  // Read before the request goes out, so the list handed to the reward view later dates from
  // before this spin.
  allWuJiangNames = h->GetAllWuJiangNames();
  Requesting();
  plat::LiveRef<W> self(this);
  h->NimblyStartRoulette(
      isOne,
      [self](const std::shared_ptr<NimblyStartRouletteResp>& resp) {
        W* w = self.get();
        if (!w) return;
        // Cleared before the reply is judged, so that a failed spin also frees the buttons.
        w->requesting = false;
        if (!resp || !resp->success) return;
        w->NimblyUpdateValue();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateGold();
        w->StopRoutine(kSpinTask);
        w->StartRoutine(kSpinTask, w->ShowRoulette(resp->resultItems));
      },
      nullptr);
}

void rouletteNimblyUIManager::OnRouletteBtnNimblyClick(plat::SceneObject*) { Spin(true); }

void rouletteNimblyUIManager::OnRouletteTenBtnNimblyClick(plat::SceneObject*) { Spin(false); }

// Shared by the button and the automatic refresh. It checks no price itself; that is up to the
// button's handler.
void rouletteNimblyUIManager::NimblyRefreshRoulette() {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  NimblyClearItems();
  plat::LiveRef<W> self(this);
  h->NimblyRefreshRoulette(
      [self](const std::shared_ptr<NimblyRouletteRefreshResp>& resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        // A successful reply without a new record keeps the present one, which is then just drawn
        // again.
        if (resp->resp) w->myResp = resp->resp;
        w->NimblyLoadValue();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
      },
      nullptr);
}

void rouletteNimblyUIManager::OnRefreshBtnNimblyClick(plat::SceneObject*) {
  if (!myResp || requesting || !canRefresh) return;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar || !bar->CheckSilver(myResp->refreshMoney)) return;
  NimblyRefreshRoulette();
}

void rouletteNimblyUIManager::OnRouletteRewardNimblyClick(const BoxPtr& item) {
  NimblyHttpWrapper* h = Session();
  // Only a box with status 1 sends a request; a click on one in another state does nothing.
  if (!h || !item || item->status != 1) return;
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyRewardRoulette(
      item->needCount,
      [self, item](const std::shared_ptr<NimblyRewardRouletteResp>& resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        w->NimblyLoadValue();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        w->ShowReceived(item->rewardItems);
      },
      nullptr);
}

void rouletteNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // The reply is passed on whole as the reward window's only parameter; a null reply opens
  // nothing.
  h->NimblyCheckRankReward(1, [self](const std::shared_ptr<NimblyCheckRewardResp>& resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->NimblyShowWindow(w->sceneObject(), kRankReward, plat::ValueArray{plat::Value(resp)}, true, nullptr);
  });
}

void rouletteNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
