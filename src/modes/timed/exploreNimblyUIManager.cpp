/*
 * Runs the exploration window: it draws the idle, running or ended exploration, reveals the events
 * as their time comes, and handles the reward, the visit and the chapter choice. What it shows
 * comes from the cached record in myResp. For a running exploration NimblyLoadValue rebuilds
 * resultList, rewardItemList and wuJiangDic from that record, and the reveal routine then moves
 * events on from there one at a time, so the drawing has to come first. Replies and clicks reach
 * the window through live references, because it may be gone by then.
 */
#include "modes/timed/exploreNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/NimblySort.h"
#include "core/TimeTools.h"
#include "generals/NimblyDestinyHelper.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/timed/NimblyExploreTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Campaign.h"
#include "records/ExploreRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// The sort is stable, so events of the same second keep the order they were collected in. The
// comparison reads both pointers unchecked: entries must not be null.
void SortBySeconds(std::vector<NimblyEventResultPtr>& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const NimblyEventResultPtr& a, const NimblyEventResultPtr& b) { return a->seconds < b->seconds; });
}

// A total label's number; an empty or unreadable label counts as 0.
int64_t LabelNumber(const plat::LiveRef<plat::ui::Label>& label) {
  const plat::ui::Label* l = label.get();
  if (!l || l->text().empty()) return 0;
  return std::strtoll(l->text().c_str(), nullptr, 10);
}

// Whole seconds of a time in milliseconds (truncated towards 0).
int64_t WholeSeconds(int64_t ms) { return ms / 1000; }

// The duration of a grade in seconds; an unknown grade (the integer minimum) stays far below 0.
int64_t GradeSeconds(int32_t grade) { return static_cast<int64_t>(NimblyExploreGradeTbl::getHour(grade)) * 3600; }

// Tolerance per axis, in the markers' local units. Only x and y are compared, so two markers at
// different z still count as lying on each other.
constexpr float kCoincide = 0.01f;
bool Coincide(const plat::Vec3& a, const plat::Vec3& b) {
  return std::fabs(a.x - b.x) < kCoincide && std::fabs(a.y - b.y) < kCoincide;
}

}  // namespace

void exploreNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<exploreNimblyUIManager>("exploreNimblyUIManager");
  NimblyExploreAddWuJiangProp::RegisterComponents();
}

const UIHandlers& exploreNimblyUIManager::Handlers() const {
  using W = exploreNimblyUIManager;
  // Built once, at the first call, on top of the base window's handlers, so the base's clicks keep
  // working. A new click method needs its own entry here.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnExploreBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnExploreStretchNimblyClick)
                                      .NIMBLY_ON(W, OnVisitBtnNimblyClick)
                                      .NIMBLY_ON(W, OnVisitAgainBtnNimblyClick)
                                      .NIMBLY_ON(W, OnVisitCloseNimblyClick)
                                      .NIMBLY_ON(W, OnVisitStretchNimblyClick)
                                      .NIMBLY_ON(W, OnCurrentDaguanNimblyClick)
                                      .NIMBLY_ON(W, OnGuanQiaCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void exploreNimblyUIManager::NimblyInitOther() {
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  // The numbers are positions in the window's widget lists: a widget inserted there shifts all
  // that follow, so both sides have to change together.
  timeLabel = At<plat::ui::Label>(o, "labels", 0);
  expLabel = At<plat::ui::Label>(o, "labels", 1);
  silverLabel = At<plat::ui::Label>(o, "labels", 2);
  btnLabel = At<plat::ui::Label>(o, "labels", 3);
  startedLabel = At<plat::ui::Label>(o, "labels", 4);
  visitMoneyLabel = At<plat::ui::Label>(o, "labels", 5);
  daguanNameLabel = At<plat::ui::Label>(o, "labels", 6);
  nextFreeLabel = At<plat::ui::Label>(o, "labels", 7);
  priceLabel = At<plat::ui::Label>(o, "labels", 8);
  daguanIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  if (plat::SceneObject* w = ObjectAt(o, "objects", 0)) weeklyWuJiang = w->GetOrAddComponent<NimblyExploreWuJiangProp>();
  // Emptied first, as are the slots and visit cells below, so that a repeated init does not add
  // the same widgets twice.
  dailyWuJiangs.clear();
  for (size_t i = 1; i <= 3; ++i)
    if (plat::SceneObject* d = ObjectAt(o, "objects", i))
      dailyWuJiangs.emplace_back(d->GetOrAddComponent<NimblyExploreWuJiangProp>());
  addWuJiangs.clear();
  // Objects 4 to 6 become slots 1 to 3. A missing object leaves no gap in the vector: without
  // object 5, object 6 would be slot 2.
  for (size_t i = 4; i <= 6; ++i)
    if (plat::SceneObject* s = ObjectAt(o, "objects", i))
      addWuJiangs.emplace_back(s->GetOrAddComponent<NimblyExploreAddWuJiangProp>());
  if (plat::SceneObject* l = ObjectAt(o, "objects", 7)) eventList = l->GetOrAddComponent<NimblyExploreEventList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 8)) rewardList = l->GetOrAddComponent<NimblyExploreRewardItemList>();
  exploreBtn = ObjectAt(o, "objects", 9);
  mapObj = ObjectAt(o, "objects", 10);
  visitObj = ObjectAt(o, "objects", 11);
  visitBlocker = ObjectAt(o, "objects", 12);
  rewardArea = ObjectAt(o, "objects", 13);
  wuJiangArea = ObjectAt(o, "objects", 14);
  guanqiaObj = ObjectAt(o, "objects", 15);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 16)) daguanList = l->GetOrAddComponent<NimblyExploreDaGuanList>();
  freeObj = ObjectAt(o, "objects", 17);
  nextFreeObj = ObjectAt(o, "objects", 18);
  priceObj = ObjectAt(o, "objects", 19);
  visitCells.clear();
  // The visit cells come last in the list, so kVisitCells can grow without moving another index.
  for (size_t i = 20; i < 20 + kVisitCells; ++i)
    if (plat::SceneObject* c = ObjectAt(o, "objects", i)) visitCells.emplace_back(c->GetOrAddComponent<NimblyRewardItemProp>());
  plat::LiveRef<exploreNimblyUIManager> self(this);
  if (NimblyExploreDaGuanList* list = daguanList.get())
    list->OnDetailNimblyClick([self](const NimblyDaGuanIndexPtr& chapter) {
      if (exploreNimblyUIManager* w = self.get()) w->NimblyOnDaGuanDetail(chapter);
    });
}

void exploreNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void exploreNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (h)
    h->NimblyInitExplore(
        [this](const std::shared_ptr<NimblyInitExploreResp>& record) { myResp = record; }, nullptr);
  plat::LiveRef<exploreNimblyUIManager> self(this);
  // The callback is needed by the cached step and again by the rule dialog's closing, so both
  // share one copy.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    exploreNimblyUIManager* w = self.get();
    // With the window gone there is nothing to draw, but the opener still gets its callback and is
    // not left waiting.
    if (!w) return (*done)();
    SetShown(w->visitObj.get(), false);
    // Has to come before NimblyLoadValue: closing the chapter panel shows the action button, and
    // the drawing then hides it again for a running exploration.
    w->NimblySetGuanQiaActive(false);
    w->NimblyLoadValue();
    w->StartFreeTime();
    w->NimblyReloadValue();
    // The opening counts as finished only when the rule dialog calls back, not when the window is
    // drawn.
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, [done] { (*done)(); });
  };
  // The row assets of the three lists are requested ahead, and the lists are filled only in the
  // cached step that follows. Without an object cache that step runs at once.
  std::vector<std::string> assets{NimblyExploreRewardItemList::kRowAsset, NimblyExploreEventList::kRowAsset,
                                  NimblyExploreDaGuanList::kRowAsset};
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void exploreNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // An enable without a deactivation in between keeps the existing camera instead of making a
  // second one.
  if (!cfwCam.get()) cfwCam = MakeModeCamera(kCameraName);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
  ShowMainScene(true);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) {
    plat::LiveRef<exploreNimblyUIManager> self(this);
    // The top bar's update redraws this window too. The binding is taken off again in
    // NimblyDeActive, so a window that is not active gets no redraw.
    top->BindUpdateOther([self] {
      if (exploreNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    });
  }
  // Comes last and is paired with the stop in NimblyDeActive; each enable starts the reveal anew
  // with the grade the record has then.
  StartShowEvent();
}

void exploreNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
  WindowCountdown::Stop(*this, kShowEventRoutine);
}

void exploreNimblyUIManager::NimblyDoShow3D() { ShowMainScene(true); }

void exploreNimblyUIManager::NimblyAfterReloadValue() { NimblyReloadValue(); }

void exploreNimblyUIManager::NimblyReloadValue() {
  // The cache's copy of the reply is enough: the window reads the cached state.
  if (NimblyHttpWrapper* h = Holder()) h->NimblyLoadExploreResp(nullptr, nullptr);
}

bool exploreNimblyUIManager::ShowHint(plat::SceneObject*) const {
  // Only direct children are looked at. The hint is held back while the rule dialog is open; a
  // dialog that is present but inactive does not count.
  for (plat::SceneObject* c : sceneObject()->children())
    if (c->name() == NimblyRuleDialogView::kAssetName && c->activeSelf()) return false;
  return true;
}

// Null both before the record has arrived and while the record holds no reply, so callers need
// only this one check.
NimblyExploreResp* exploreNimblyUIManager::Resp() const { return myResp ? myResp->resp.get() : nullptr; }

int32_t exploreNimblyUIManager::UnlockedSlots() const {
  int32_t n = 0;
  for (const auto& s : addWuJiangs)
    if (s && s->isUnlock) ++n;
  return n;
}

// ---- the split ----

std::vector<NimblyEventResultPtr> exploreNimblyUIManager::Split(const NimblyExploreResp& resp, int64_t elapsed,
                                                                bool getAll, std::vector<NimblyEventResultPtr>& pending,
                                                                std::map<std::string, std::string>& cities) {
  // With elapsed at 100, events at 40, 100 and 160 give 40 as shown and the other two as pending,
  // since an event is due only after its second has passed. With getAll everything is shown and
  // pending stays empty.
  pending.clear();
  std::vector<NimblyEventResultPtr> shown;
  for (const auto& item : resp.items) {
    if (!item) continue;
    for (const auto& ev : item->results) {
      if (!ev) continue;
      // The reveal routine later gets an event without its item, so the event has to carry the
      // general's name. This writes into the reply's own event objects, although resp is const.
      ev->wuJiang = item->wuJiang;
      const bool due = ev->seconds < elapsed;
      if (getAll || due) {
        shown.push_back(ev);
        // The last due event in the item's own order sets the city, before any sorting. Events
        // shown only because of getAll do not count, and cities is not emptied here, so a general
        // with no due event keeps an earlier entry.
        if (due) cities[item->wuJiang] = ev->city;
      } else {
        pending.push_back(ev);
      }
    }
  }
  SortBySeconds(shown);
  // The reveal routine takes events from the front of this list, which works only while the
  // earliest is first.
  SortBySeconds(pending);
  return shown;
}

void exploreNimblyUIManager::NimblyAddResult(const NimblyEventResult& r, std::vector<NimblyRewardItemPtr>& rewards,
                                             int64_t& expVal, int64_t& silverVal) {
  // An event with id -1 carries no reward; it still appears in the event list, as Split does not
  // look at the id.
  if (r.eventId == -1) return;
  // Experience and silver go into the running totals and never become entries of the reward list.
  if (r.rewardName == WuJiangExp_Key) {
    expVal += r.rewardCount;
    return;
  }
  if (r.rewardName == Silver_Key) {
    silverVal += r.rewardCount;
    return;
  }
  auto it = std::find_if(rewards.begin(), rewards.end(),
                         [&](const NimblyRewardItemPtr& e) { return e && e->itemName == r.rewardName; });
  if (it == rewards.end()) {
    // A new entry is made instead of using one from the reply, so adding up does not change the
    // reply. Two events with 3 and 5 of the same item end as one entry with 8.
    auto e = std::make_shared<NimblyRewardItem>();
    e->itemName = r.rewardName;
    e->count = 0;
    rewards.push_back(e);
    // push_back may have moved the vector's storage, so the old iterator cannot be used any more.
    it = rewards.end() - 1;
  }
  (*it)->count += r.rewardCount;
}

void exploreNimblyUIManager::NimblySortRewardList(std::vector<NimblyRewardItemPtr>& rewards) {
  // The drop colour is a table look-up: read once per entry, not once per comparison.
  struct Keyed {
    int32_t color;
    NimblyRewardItemPtr item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(rewards.size());
  // Null entries are dropped here, which lets the comparisons below read the items unchecked.
  for (auto& r : rewards)
    if (r) keyed.push_back({NimblyDropHelper::NimblyDropColor(r->itemName), std::move(r)});
  // Higher colour first, then the larger count: colour 4 with 2 pieces, colour 5 with 1 and colour
  // 4 with 7 come out as 5 with 1, 4 with 7, 4 with 2. Full ties keep their order.
  const auto order = NimblySort<Keyed>::By(
      [](const Keyed& a, const Keyed& b) { return a.color == b.color ? 0 : (a.color > b.color ? -1 : 1); },
      [](const Keyed& a, const Keyed& b) {
        return a.item->count == b.item->count ? 0 : (a.item->count > b.item->count ? -1 : 1);
      });
  std::stable_sort(keyed.begin(), keyed.end(), order.Less());
  rewards.clear();
  for (auto& k : keyed) rewards.push_back(std::move(k.item));
}

std::vector<NimblyRewardItemPtr> exploreNimblyUIManager::SumRewards(const NimblyExploreResp& resp, int64_t elapsed,
                                                                    bool getAll, int64_t& expVal, int64_t& silverVal) {
  // Uses the same strict test as Split, so the rewards summed belong to exactly the events that
  // are shown.
  std::vector<NimblyRewardItemPtr> rewards;
  expVal = 0;
  silverVal = 0;
  for (const auto& item : resp.items) {
    if (!item) continue;
    for (const auto& ev : item->results)
      if (ev && (getAll || ev->seconds < elapsed)) NimblyAddResult(*ev, rewards, expVal, silverVal);
  }
  NimblySortRewardList(rewards);
  return rewards;
}

int64_t exploreNimblyUIManager::NimblygetSeconds() const {
  const NimblyExploreResp* r = Resp();
  // Elapsed time is the duration less the time left. A grade of 4 hours is 14,400 s; with
  // 3,600,000 ms left that gives 14,400 - 3,600 = 10,800 s.
  return r ? GradeSeconds(r->grade) - WholeSeconds(r->leaveTime) : 0;
}

// Not a plain getter: it replaces the pending queue in resultList and updates wuJiangDic. Calling
// it with getAll leaves nothing for the reveal routine.
std::vector<NimblyEventResultPtr> exploreNimblyUIManager::NimblygetResults(bool getAll) {
  const NimblyExploreResp* r = Resp();
  if (!r) {
    resultList.clear();
    return {};
  }
  return Split(*r, NimblygetSeconds(), getAll, resultList, wuJiangDic);
}

// Also writes both totals into their labels, as 0 without a record. The returned list is not
// stored, so a caller that wants to add to it later has to keep it in rewardItemList.
std::vector<NimblyRewardItemPtr> exploreNimblyUIManager::NimblygetAllRewards(bool getAll) {
  int64_t expVal = 0, silverVal = 0;
  std::vector<NimblyRewardItemPtr> rewards;
  if (const NimblyExploreResp* r = Resp()) rewards = SumRewards(*r, NimblygetSeconds(), getAll, expVal, silverVal);
  ShowTotals(expVal, silverVal);
  return rewards;
}

void exploreNimblyUIManager::ShowTotals(int64_t expVal, int64_t silverVal) {
  SetText(expLabel, std::to_string(expVal));
  SetText(silverLabel, std::to_string(silverVal));
}

// ---- drawing ----

void exploreNimblyUIManager::NimblyLoadValue() {
  // Done before the state is looked at, so the chapter and its generals are refreshed in each
  // state, even the unknown one.
  NimblyBindCurrenDaguan();
  const NimblyExploreResp* r = Resp();
  const NimblyExploreState state = NimblyGetExploreState(r);
  plat::LiveRef<exploreNimblyUIManager> self(this);
  auto click = [self](int32_t slot) {
    if (exploreNimblyUIManager* w = self.get()) w->OnAddWuJiangNimblyClick(slot);
  };
  const int32_t status = r ? r->status : 0;
  if (state == NimblyExploreState::Idle) {
    // Slots count from 1 while the vector counts from 0; OnAddWuJiangNimblyClick takes the 1 off
    // again. The empty name makes each slot an unoccupied one.
    for (size_t i = 0; i < addWuJiangs.size(); ++i)
      if (NimblyExploreAddWuJiangProp* s = addWuJiangs[i].get())
        s->NimblyBindValue(std::string(), static_cast<int32_t>(i + 1), status, click);
    SetText(timeLabel, std::string());
    SetShown(exploreBtn.get(), true);
    SetText(btnLabel, Localised("explorestart"));
    SetText(startedLabel, std::string());
    SetText(expLabel, "0");
    SetText(silverLabel, "0");
    rewardItemList.clear();
    if (NimblyExploreEventList* l = eventList.get()) l->UpdateList(std::vector<NimblyEventResultPtr>{}, 0, false);
    if (NimblyExploreRewardItemList* l = rewardList.get()) l->UpdateList(std::vector<NimblyRewardItemPtr>{}, 0, false);
    return;
  }
  if (state == NimblyExploreState::Unknown) return;
  const bool running = state == NimblyExploreState::Running;
  if (running) {
    // Has to run before the slots are bound below, because it fills wuJiangDic, where their cities
    // are looked up.
    std::vector<NimblyEventResultPtr> shown = NimblygetResults(false);
    // The newest event is last after the sort, and its index goes to the list; with no events it
    // is -1.
    const int last = static_cast<int>(shown.size()) - 1;
    if (NimblyExploreEventList* l = eventList.get()) l->UpdateList(std::move(shown), last, false);
    // Kept as a member because the reveal routine adds each further event to it. The list widget
    // gets its own vector, though the entries themselves are shared.
    rewardItemList = NimblygetAllRewards(false);
    if (NimblyExploreRewardItemList* l = rewardList.get()) l->UpdateList(std::vector(rewardItemList), 0, false);
    SetShown(exploreBtn.get(), false);
    SetText(startedLabel, Localised("explorestarted"));
  } else {
    SetShown(exploreBtn.get(), true);
    // For an ended exploration the time, the lists and the button text are left to
    // NimblyShowExploreDone, which the reveal routine calls once no time is left.
    SetText(startedLabel, std::string());
  }
  for (size_t i = 0; i < addWuJiangs.size(); ++i) {
    NimblyExploreAddWuJiangProp* s = addWuJiangs[i].get();
    if (!s) continue;
    // With fewer generals than slots, or a null item, the name is empty and the slot is drawn as
    // unoccupied.
    const std::string name = i < r->items.size() && r->items[i] ? r->items[i]->wuJiang : std::string();
    s->NimblyBindValue(name, static_cast<int32_t>(i + 1), status, click);
    if (running && !name.empty()) {
      auto it = wuJiangDic.find(name);
      // A general with no due event has no entry yet and is placed with an empty city.
      PlaceMarker(s, it == wuJiangDic.end() ? std::string() : it->second);
    }
  }
  // Comes after all slots are placed, since the spreading compares the markers' final positions.
  NimblyUpdateWuJiangPos();
}

void exploreNimblyUIManager::PlaceMarker(NimblyExploreAddWuJiangProp* slot, const std::string& city) {
  slot->NimblyUpdateCity(city);
  // The map follows each marker placed, so after a loop over several slots it stands at the city
  // of the last one.
  NimblyUpdateMap(city);
}

void exploreNimblyUIManager::NimblyShowExploreDone() {
  SetText(timeLabel, Localised("exploredone"));
  SetShown(exploreBtn.get(), true);
  SetText(btnLabel, Localised("explorereward"));
  SetText(startedLabel, std::string());
  // Asks for all events whatever their time, which also empties the pending queue, so nothing is
  // left to reveal.
  std::vector<NimblyEventResultPtr> all = NimblygetResults(true);
  const int last = static_cast<int>(all.size()) - 1;
  if (NimblyExploreEventList* l = eventList.get()) l->UpdateList(std::move(all), last, false);
  if (NimblyExploreRewardItemList* l = rewardList.get()) l->UpdateList(NimblygetAllRewards(true), 0, false);
  for (const auto& s : addWuJiangs)
    if (NimblyExploreAddWuJiangProp* p = s.get(); p && !p->wuJiangName.empty()) p->NimblyUpdateCity(kDone);
}

void exploreNimblyUIManager::NimblyUpdateMap(const std::string& city) {
  if (plat::SceneObject* m = mapObj.get()) m->SetLocalPosition(NimblyExploreCityTbl::getMapPos(NimblyExploreCityTbl::OrStart(city)));
}

// Only occupied slots that have a city object are returned. The positions in the result are
// therefore not slot numbers, and only the markers themselves may be used afterwards.
std::vector<plat::SceneObject*> exploreNimblyUIManager::GetOtherWuJiangsTrans() const {
  std::vector<plat::SceneObject*> out;
  for (const auto& s : addWuJiangs)
    if (const NimblyExploreAddWuJiangProp* p = s.get(); p && !p->wuJiangName.empty() && p->cityObj.get())
      out.push_back(p->cityObj.get());
  return out;
}

// Gives one x offset per marker so that markers on the same city stand side by side. Three on one
// spot at x 100 go to 150, 100 and 50; a pair goes to 125 and 75 while a third elsewhere stays.
// For any other number of markers all offsets are 0.
std::vector<float> exploreNimblyUIManager::SpreadOffsets(const std::vector<plat::Vec3>& p) {
  std::vector<float> dx(p.size(), 0.0f);
  if (p.size() == 2) {
    if (Coincide(p[0], p[1])) {
      dx[0] = 25;
      dx[1] = -25;
    }
  } else if (p.size() == 3) {
    const bool a = Coincide(p[0], p[1]), b = Coincide(p[0], p[2]), c = Coincide(p[1], p[2]);
    if (a && b && c) {
      dx[0] = 50;
      dx[2] = -50;
    } else if (a) {
      dx[0] = 25;
      dx[1] = -25;
    } else if (b) {
      dx[0] = 25;
      dx[2] = -25;
    } else if (c) {
      dx[1] = 25;
      dx[2] = -25;
    }
  }
  return dx;
}

void exploreNimblyUIManager::NimblyUpdateWuJiangPos() {
  const std::vector<plat::SceneObject*> markers = GetOtherWuJiangsTrans();
  std::vector<plat::Vec3> at;
  at.reserve(markers.size());
  // All positions are read before one is moved, as a marker already shifted would no longer
  // coincide with its neighbour.
  for (plat::SceneObject* m : markers) at.push_back(m->localPosition());
  const std::vector<float> dx = SpreadOffsets(at);
  // Markers with no offset are not touched. A second call right after the first leaves a spread
  // pair alone, since its two markers are now 50 apart.
  for (size_t i = 0; i < markers.size(); ++i)
    if (dx[i] != 0) markers[i]->SetLocalPosition({at[i].x + dx[i], at[i].y, at[i].z});
}

// ---- the reveal ----

void exploreNimblyUIManager::StartShowEvent() {
  const NimblyExploreResp* r = Resp();
  // The duration is read once, at the start, while the time left is read anew at each step. A
  // changed grade therefore takes effect only when the routine is started again.
  const int64_t total = r && r->status != 0 ? GradeSeconds(r->grade) : 0;
  const std::string caption = Localised("explorestarted");
  plat::LiveRef<exploreNimblyUIManager> self(this);
  // The step returns true to be called again and false to end the countdown.
  WindowCountdown::Start(*this, kShowEventRoutine, [self, total, caption](int64_t) {
    exploreNimblyUIManager* w = self.get();
    if (!w) return false;
    NimblyExploreResp* r = w->Resp();
    if (!r || r->status == 0 || r->leaveTime <= 0) {
      // An exploration that has run out of time is drawn as done once and the routine ends; with
      // no record or none begun it ends without drawing.
      if (r && r->status != 0 && r->leaveTime < 1) w->NimblyShowExploreDone();
      return false;
    }
    const int64_t t = total - WholeSeconds(r->leaveTime);
    // For an unknown grade t is far below 0: the display is held at 0, while the comparison
    // further down uses t itself, so no event comes due.
    const int64_t shownT = std::max<int64_t>(t, 0);
    // 7,500 s is shown as 2 hours and 5 minutes, as 7,500 % 3,600 = 300 and 300 / 60 = 5.
    SetText(w->timeLabel, StringFormatArgs(Localised("exploretime"), shownT / 3600, shownT % 3600 / 60));
    // Nought to three dots in turn, one more each second. They are added to the bare caption kept
    // by the lambda, not to the label's text, so they cannot pile up.
    SetText(w->startedLabel, caption + std::string(static_cast<size_t>(shownT % 4), '.'));
    // One event at most
    if (w->resultList.empty() || !(w->resultList.front()->seconds < t)) return true;
    // The shared pointer is copied before the erase, so the event stays alive for the steps below.
    NimblyEventResultPtr ev = w->resultList.front();
    w->resultList.erase(w->resultList.begin());
    if (NimblyExploreEventList* l = w->eventList.get()) {
      // The old size is read before the add: with 5 events shown, index 4 is passed along, and
      // with none it is held at 0.
      const int before = l->NimblyData() ? static_cast<int>(l->NimblyData()->size()) : 0;
      // A list that was never filled has no data to add to, so it gets an empty vector first.
      if (!l->NimblyData()) l->UpdateList(std::vector<NimblyEventResultPtr>{}, 0, false);
      l->Add(ev, std::max(before - 1, 0));
    }
    // The running totals are kept only in the label texts and are read back from there. The labels
    // must hold plain digits: a text such as 12,345 would be read as 12.
    int64_t expVal = LabelNumber(w->expLabel), silverVal = LabelNumber(w->silverLabel);
    NimblyAddResult(*ev, w->rewardItemList, expVal, silverVal);
    w->ShowTotals(expVal, silverVal);
    NimblySortRewardList(w->rewardItemList);
    if (NimblyExploreRewardItemList* l = w->rewardList.get()) l->UpdateList(std::vector(w->rewardItemList), 0, false);
    w->wuJiangDic[ev->wuJiang] = ev->city;
    // The event names only its general, so the slot is found by name; the empty-name test keeps
    // unoccupied slots out.
    for (const auto& s : w->addWuJiangs)
      if (NimblyExploreAddWuJiangProp* p = s.get(); p && !p->wuJiangName.empty() && p->wuJiangName == ev->wuJiang)
        w->PlaceMarker(p, ev->city);
    w->NimblyUpdateWuJiangPos();
    return true;
  });
}

// ---- the action button and the slots ----

void exploreNimblyUIManager::OnExploreBtnNimblyClick(plat::SceneObject*) {
  // While the exploration runs, or in an unknown state, a click does nothing, even if the button
  // can still be reached.
  switch (NimblyGetExploreState(Resp())) {
    case NimblyExploreState::Idle: return OpenFormation();
    case NimblyExploreState::Ended: return Collect();
    default: return;
  }
}

void exploreNimblyUIManager::OpenFormation() {
  plat::LiveRef<exploreNimblyUIManager> self(this);
  plat::Value onFight = BoxedValuesAction::Make([self](const plat::ValueArray& names) {
    if (exploreNimblyUIManager* w = self.get()) w->NimblyAddWuJiang(plat::Value(names));
  });
  // The number of unlocked slots goes along, so the formation window gets it without reading this
  // window's slots.
  NimblyShowWindow(sceneObject(), kFormationWindow, plat::ValueArray{std::move(onFight), plat::Value(UnlockedSlots())},
                   true, nullptr);
}

// The names handed back are not used: the window is redrawn from the cached record.
void exploreNimblyUIManager::NimblyAddWuJiang(const plat::Value&) {
  NimblygetResults(false);
  NimblyLoadValue();
}

void exploreNimblyUIManager::Collect() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Taken before the request goes out, so the view gets the generals owned before this reward and
  // not the ones it brings.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<exploreNimblyUIManager> self(this);
  h->NimblyGetExploreReward(
      [self, names = std::move(names)](const std::shared_ptr<NimblyExploreRewardResp>& reply) {
        exploreNimblyUIManager* w = self.get();
        // A reply without success leaves the window and its lists as they are, so the reward can
        // be asked for again.
        if (!w || !reply || !reply->success) return;
        // The finished exploration's data goes before the redraw at the end of this callback;
        // otherwise old cities would be found again for the same general.
        w->wuJiangDic.clear();
        w->resultList.clear();
        w->rewardItemList.clear();
        std::vector<NimblyRewardItemPtr> items;
        // Sorting works on a copy, so the order in the reply stays untouched.
        for (const auto& i : reply->rewardItems)
          if (i) items.push_back(i);
        NimblySortRewardList(items);
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), items, names,
            [self](plat::SceneObject* view) {
              // The view object is kept and passed in again at the next collection.
              if (exploreNimblyUIManager* me = self.get(); me && view) me->viewObj = view;
            },
            true);
        w->NimblyLoadValue();
      },
      nullptr);
}

void exploreNimblyUIManager::OnAddWuJiangNimblyClick(int32_t slot) {
  const int32_t need = NimblyExploreWuJiangCountTbl::getUnlockVip(slot);
  // The VIP level is checked before anything else, so a locked slot neither opens the formation
  // nor moves the map. With level 2 and a need of 4 the click ends in the toast.
  if (PlayerVipLevel() < need) {
    plat::LiveRef<exploreNimblyUIManager> self(this);
    NimblyCheckStatusHelper::NimblyCheckExploreVIP(
        [self] {
          if (exploreNimblyUIManager* w = self.get()) w->NimblyLoadValue();
        },
        need);
    Toast(Localised("explorevipnotenough"));
    return;
  }
  const NimblyExploreResp* r = Resp();
  // Once an exploration has begun its generals are fixed, so a click on an occupied slot only
  // moves the map to that general's city.
  if (r && r->status != 0) {
    const size_t i = static_cast<size_t>(slot - 1);
    // The test for slot >= 1 is needed because slot 0 would turn into a huge unsigned index above.
    if (slot >= 1 && i < addWuJiangs.size() && addWuJiangs[i] && !addWuJiangs[i]->wuJiangName.empty()) {
      auto it = wuJiangDic.find(addWuJiangs[i]->wuJiangName);
      NimblyUpdateMap(it == wuJiangDic.end() ? std::string() : it->second);
    }
    return;
  }
  OpenFormation();
}

void exploreNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<exploreNimblyUIManager> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (exploreNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void exploreNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) { SetShown(ruleObj.get(), false); }
void exploreNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
void exploreNimblyUIManager::OnExploreStretchNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the visit ----

bool exploreNimblyUIManager::VisitIsFree() const {
  const NimblyExploreResp* r = Resp();
  // Without a record the visit counts as free, so callers that go on to send or to charge check
  // myResp themselves.
  return !r || r->nextFreeTime < 1;
}

std::string exploreNimblyUIManager::CompleteZero(int64_t n) { return LocalUtils::Utils::NimblyCompleteZero(n); }

std::string exploreNimblyUIManager::FreeTimeText(int64_t ms) {
  const int64_t s = std::max<int64_t>(ms, 0) / 1000;
  // 3,725,000 ms is 3,725 s and gives the parts 1, 2 and 5. Hours are not wrapped at 24, so 90,000
  // s gives 25 hours; a negative time is shown as 0.
  return StringFormatArgs("{0}:{1}:{2}", CompleteZero(s / 3600), CompleteZero(s % 3600 / 60), CompleteZero(s % 60));
}

void exploreNimblyUIManager::BindFreeTime() {
  const bool free = VisitIsFree();
  SetShown(freeObj.get(), free);
  SetShown(nextFreeObj.get(), !free);
  SetShown(priceObj.get(), !free);
  if (!free) SetText(priceLabel, std::to_string(myResp ? myResp->exploreVisitMoney : 0));
}

void exploreNimblyUIManager::StartFreeTime() {
  // Sets the free or paid look at once, so it does not depend on when the countdown takes its
  // first step.
  BindFreeTime();
  plat::LiveRef<exploreNimblyUIManager> self(this);
  WindowCountdown::Start(*this, kFreeTimeRoutine, [self](int64_t) {
    exploreNimblyUIManager* w = self.get();
    return w && w->ShowFreeTimeStep();
  });
}

bool exploreNimblyUIManager::ShowFreeTimeStep() {
  const NimblyExploreResp* r = Resp();
  if (!r || r->nextFreeTime <= 0) {
    // The time is up, so the free mark replaces the countdown and the price, and the countdown
    // ends.
    BindFreeTime();
    return false;
  }
  SetShown(nextFreeObj.get(), true);
  SetShown(freeObj.get(), false);
  SetText(nextFreeLabel, FreeTimeText(r->nextFreeTime));
  return true;
}

void exploreNimblyUIManager::OnVisitBtnNimblyClick(plat::SceneObject*) {
  if (!myResp) return;
  // The order matters: the VIP level is checked first, a free visit then goes out at once, and
  // only a paid one goes on to the gold check and the confirmation.
  if (!NimblyCheckStatusHelper::NimblyCheckExploreVisitVIP(myResp->exploreVisitVIP)) return;
  if (VisitIsFree()) return Visit();
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(myResp->exploreVisitMoney)) return;
  plat::LiveRef<exploreNimblyUIManager> self(this);
  NimblyShowBuyCountAlertView(Localised("BuyTitle"), Localised("explorevisithint"), myResp->exploreVisitMoney,
                              Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                if (exploreNimblyUIManager* w = self.get()) w->Visit();
                              },
                              false, "ui_com_yuanbao");
}

void exploreNimblyUIManager::OnVisitAgainBtnNimblyClick(plat::SceneObject*) {
  if (!myResp) return;
  if (!VisitIsFree()) {
    NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
    if (top && !top->CheckGold(myResp->exploreVisitMoney)) return;
  }
  // The repeat button sends without the confirmation; a paid repeat still has to pass the gold
  // check.
  Visit();
}

void exploreNimblyUIManager::Visit() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !myResp) return;
  // The paid visit's spend is reported before the request goes out
  if (!VisitIsFree())
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) {
      // Player and gold are read from the cache before the request, so the balance reported is the
      // one before this spend.
      const NimblyPlayerInfo* p = h->NimblyPlayerInfo().get();
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p ? p->playerId : std::string(),
                   p ? p->nickName : std::string(), myResp->exploreVisitMoney, kVisitReason, p ? p->gold : 0,
                   kConsumeType);
    }
  // Owned names are taken before the request, because OnVisited needs them to tell generals the
  // player already had from new ones.
  std::vector<std::string> owned = h->GetAllWuJiangNames();
  plat::LiveRef<exploreNimblyUIManager> self(this);
  h->NimblyExploreVisit(
      [self, owned = std::move(owned)](const std::shared_ptr<NimblyExploreVisitResp>& reply) {
        exploreNimblyUIManager* w = self.get();
        if (w && reply && reply->success) w->OnVisited(*reply, owned);
      },
      nullptr);
}

void exploreNimblyUIManager::OnVisited(const NimblyExploreVisitResp& reply, const std::vector<std::string>& owned) {
  // 4.1
  SetShown(visitObj.get(), true);
  // The blocker stays up while the cells appear one by one; the routine at the end of its run
  // takes it away.
  SetShown(visitBlocker.get(), true);
  SetText(visitMoneyLabel, std::to_string(myResp ? myResp->exploreVisitMoney : 0));
  // 4.2: the cells beyond the rewards there are stay hidden
  std::vector<plat::LiveRef<plat::SceneObject>> cells;
  for (size_t i = 0; i < visitCells.size(); ++i) {
    NimblyRewardItemProp* c = visitCells[i].get();
    if (!c) continue;
    c->sceneObject()->SetActive(false);
    if (i < reply.rewardItems.size() && reply.rewardItems[i]) {
      c->BindValue(reply.rewardItems[i], false);
      // Hidden again after the binding, since the routine below is what brings each cell into
      // view.
      c->sceneObject()->SetActive(false);
      cells.emplace_back(c->sceneObject());
    }
  }
  // 4.3
  plat::LiveRef<exploreNimblyUIManager> self(this);
  // The lambda captures nothing and takes its data as parameters: those are copied into the
  // coroutine's frame, while captures would live in the lambda object, which is gone once this
  // statement ends.
  StartRoutine(kShowRewardRoutine, [](plat::LiveRef<exploreNimblyUIManager> me,
                                      std::vector<plat::LiveRef<plat::SceneObject>> shown) -> plat::Routine {
    for (auto& ref : shown) {
      plat::SceneObject* cell = ref.get();
      if (!cell) continue;
      cell->SetActive(true);
      cell->SetLocalScale({0.0001f, 0.0001f, 0.0001f});
      float t = 0;
      while (true) {
        co_yield plat::NextFrame();
        // The cell may have been destroyed while the routine was waiting, so it is looked up again
        // after each frame before use.
        cell = ref.get();
        if (!cell) break;
        t += static_cast<float>(plat::Engine::Current().clock().deltaTime());
        if (t < 0.2f) {
          // The scale grows with time: after 0.1 s it is about 0.33, and from 0.2 s on the cell is
          // set to full size.
          const float s = std::min(t / 0.3f, 1.0f);
          cell->SetLocalScale({s, s, s});
        } else {
          cell->SetLocalScale({1, 1, 1});
          break;
        }
      }
      co_yield plat::WaitSeconds(0.1f);
    }
    if (exploreNimblyUIManager* w = me.get()) SetShown(w->visitBlocker.get(), false);
  }(self, std::move(cells)));
  // 4.4
  std::vector<std::string> known, fresh;
  for (const auto& i : reply.rewardItems) {
    if (!i || !i->itemName.starts_with("wujiang_")) continue;
    // A general already owned is named in the toast, a new one goes to the destiny display; other
    // rewards were skipped above.
    const bool had = std::find(owned.begin(), owned.end(), i->itemName) != owned.end();
    (had ? known : fresh).push_back(i->itemName);
  }
  if (!known.empty()) {
    std::string titles;
    for (const std::string& n : known) titles += (titles.empty() ? "" : ",") + NimblyDropHelper::NimblyDropTitle(n);
    Toast(StringFormatArgs(Localised("lookforexistwujiang"), titles));
  }
  if (!fresh.empty()) NimblyDestinyHelper::NimblyShowUnlockedDestines(fresh);
  // 4.5
  StartFreeTime();
}

void exploreNimblyUIManager::OnVisitCloseNimblyClick(plat::SceneObject*) { SetShown(visitObj.get(), false); }
void exploreNimblyUIManager::OnVisitStretchNimblyClick(plat::SceneObject*) { SetShown(visitObj.get(), false); }

// ---- the chapter ----

void exploreNimblyUIManager::NimblyBindCurrenDaguan() {
  if (!myResp) return;
  // levelId counts from 0 and the chapter key from 1: levelId 4 is looked up as chapter 5.
  const std::string key = NimblyPVEHelper::GetDaGuanKey(myResp->levelId + 1);
  if (plat::ui::Sprite* s = daguanIcon.get()) {
    // A chapter missing from the table gives an empty sprite name, and below an empty title, so
    // the previous chapter's do not stay.
    s->SetSpriteName(ResTableFullNameWrapper::GetItem("pve_daguan", key, "icon").value_or(std::string()));
    s->MakePixelPerfect();
  }
  SetText(daguanNameLabel, ResTableFullNameWrapper::GetItem("pve_daguan", key, "name").value_or(std::string()));
  if (NimblyExploreWuJiangProp* w = weeklyWuJiang.get()) w->NimblyBindValue(myResp->weeklyWuJiang);
  for (size_t i = 0; i < dailyWuJiangs.size(); ++i)
    if (NimblyExploreWuJiangProp* d = dailyWuJiangs[i].get())
      d->NimblyBindValue(i < myResp->dailyWuJiangs.size() ? myResp->dailyWuJiangs[i] : std::string());
}

void exploreNimblyUIManager::NimblyUpdateCurrentDaguan() {
  NimblyBindCurrenDaguan();
  for (const auto& s : addWuJiangs)
    if (NimblyExploreAddWuJiangProp* p = s.get()) p->NimblyPlayFx();
}

// The chapter panel takes the place of the reward area, the general area and the action button.
// Hiding it shows the button whatever the state, so an exploration that is running has to be
// redrawn afterwards.
void exploreNimblyUIManager::NimblySetGuanQiaActive(bool show) {
  SetShown(guanqiaObj.get(), show);
  SetShown(rewardArea.get(), !show);
  SetShown(wuJiangArea.get(), !show);
  SetShown(exploreBtn.get(), !show);
}

void exploreNimblyUIManager::OnCurrentDaguanNimblyClick(plat::SceneObject*) {
  // The same button closes an open panel, and this is tested first so that closing works in each
  // state.
  if (plat::SceneObject* g = guanqiaObj.get(); g && g->activeSelf()) {
    NimblySetGuanQiaActive(false);
    NimblyUpdateCurrentDaguan();
    return;
  }
  const NimblyExploreResp* r = Resp();
  if (r && r->status != 0) return Toast(Localised("exploredaguantip"));
  NimblyHttpWrapper* h = Holder();
  if (!h || !myResp) return;
  std::vector<NimblyDaGuanIndexPtr> chapters;
  for (const auto& c : h->NimblygetPVEDaGuans())
    if (c && c->difficulty == 0) chapters.push_back(c);
  NimblySetGuanQiaActive(true);
  NimblyExploreDaGuanList* list = daguanList.get();
  if (!list) return;
  // A negative levelId is turned into an index past the end, so it finds no current chapter
  // instead of wrapping round. The index counts within the filtered list of difficulty 0.
  const size_t at = myResp->levelId >= 0 ? static_cast<size_t>(myResp->levelId) : chapters.size();
  // Fetched before the vector is moved into the list, as chapters is not to be read after that.
  const NimblyDaGuanIndexPtr current = at < chapters.size() ? chapters[at] : nullptr;
  list->UpdateList(std::move(chapters), static_cast<int>(current ? at : 0), false);
  // A chosen chapter outside the list checks nothing.
  if (current) list->NimblyCheckedValue(current);
}

void exploreNimblyUIManager::NimblyOnDaGuanDetail(const NimblyDaGuanIndexPtr& chapter) {
  if (!chapter || !myResp) return;
  // Only an unlocked chapter other than the current one is sent. Chapter ids count from 1, so
  // picking chapter 5 sends level id 4.
  if (!chapter->locked && chapter->id != myResp->levelId + 1) {
    NimblyHttpWrapper* h = Holder();
    if (!h) return;
    plat::LiveRef<exploreNimblyUIManager> self(this);
    h->NimblyChangeExploreLevelId(
        chapter->id - 1,
        [self](const std::shared_ptr<NimblyChangeExploreLevelIdResp>&) {
          // The reply's content is not looked at: the redraw reads the level from the cached
          // record.
          if (exploreNimblyUIManager* w = self.get()) w->NimblyUpdateCurrentDaguan();
        },
        nullptr);
    return;
  }
  if (!hideguanqia) {
    hideguanqia = true;
    return;
  }
  NimblyUpdateCurrentDaguan();
}

void exploreNimblyUIManager::OnGuanQiaCloseBtnNimblyClick(plat::SceneObject*) {
  NimblySetGuanQiaActive(false);
  // The chapter is bound again on closing, so a choice made in the panel shows in the main view.
  NimblyUpdateCurrentDaguan();
}
