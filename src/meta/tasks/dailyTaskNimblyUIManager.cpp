/*
 * Drives the daily-task window from setup to reward claims. Setup looks up the widgets; showing
 * then loads the assets, makes the box widgets and selects page 1, whose page change does the
 * first load. NimblyLoadValue is the shared refresh path: it redraws the vitality, boxes and bar
 * from the session's cached record and requests the task list and the tab dots separately. Claims,
 * tab changes and unhiding come back to it. A request is sent for curType and its rows go into
 * currentTaskList, so the two belong together. Replies hold a LiveRef and do nothing once the
 * window has gone.
 */
#include "meta/tasks/dailyTaskNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using W = dailyTaskNimblyUIManager;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

using daily_tasks::GeneralNames;
using daily_tasks::GoldNow;

// An open parameter of a go row: text for kind "0" or empty, an integer for "1" (0 when the cell
// is no number), nothing for any other kind or an empty value.
void AddParam(plat::ValueArray& pars, const std::string& value, const std::string& kind) {
  if (value.empty()) return;
  if (kind.empty() || kind == "0") {
    pars.emplace_back(value);
  } else if (kind == "1") {
    int32_t n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text has to be a number in int32 range: "12" gives 12, while "12a", " 12" and
    // "99999999999" all give 0. The argument is still added, so later ones keep their place.
    pars.emplace_back(ec == std::errc() && end == value.data() + value.size() ? n : 0);
  }
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("dailyTaskNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OncloseNimblyClick).NIMBLY_GUIDE(W, ShowHint);
  return table;
}

// Finds the last reached box, then interpolates between its threshold and the next one's. With
// thresholds 20, 50, 80 and 100, a vitality of 35 and only box 0 reached, last is 0, the span runs
// from 0.25 to 0.5 and the fill is 0.25 + 0.25 * 15 / 30 = 0.375. The box status decides which
// span is used, not curVitality.
float W::BarFill(const std::vector<Box>& boxes, int32_t curVitality) {
  const size_t n = std::min(boxes.size(), kBoxes);
  auto threshold = [&](size_t i) { return boxes[i] ? static_cast<float>(boxes[i]->vitality) : 0.0f; };
  int last = -1;
  for (size_t i = 0; i < n; ++i)
    if (boxes[i] && boxes[i]->status != 2) last = static_cast<int>(i);
  const float cur = static_cast<float>(curVitality);
  float fill = 0;
  if (last == static_cast<int>(kBoxes) - 1) {
    fill = 1;
  } else {
    // With no box reached last is -1, so this is 0 and the span starts from a threshold of 0. As
    // last is at most 2 here, at + 1 stays within the five entries of progressVals.
    const size_t at = static_cast<size_t>(last + 1);  // the span being filled
    const float low = progressVals[at];
    const float high = progressVals[at + 1];
    fill = low;
    if (at < n) {
      const float from = last < 0 ? 0.0f : threshold(static_cast<size_t>(last));
      const float gap = threshold(at) - from;
      // The gap test also keeps a null next box, whose threshold counts as 0, and two equal
      // thresholds from dividing by zero or running backwards.
      if (gap > 0) fill = low + (high - low) * (cur - from) / gap;
    }
  }
  return std::clamp(fill, 0.0f, 1.0f);
}

// ---- life cycle ----

void W::NimblyInitOther() {
  resetTopWindow = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  plat::LiveRef<W> self(this);
  auto makeList = [&](size_t slot) -> NimblyDailyTaskContentList* {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", slot);
    if (!c) return nullptr;
    auto* list = c->GetOrAddComponent<NimblyDailyTaskContentList>();
    list->OnBtnNimblyClick([self](const Task& t) {
      if (W* w = self.get()) w->onGotoNimblyClick(t);
    });
    list->OnDetailNimblyClick([self](const Task& t) {
      if (W* w = self.get()) w->onLingjiangNimblyClick(t);
    });
    return list;
  };
  dailyTaskList = makeList(0);
  mainTaskList = makeList(1);
  if (NimblyDailyTaskContentList* l = mainTaskList.get()) l->sceneObject()->SetActive(false);
  dailyTaskHint = plat::ui::ObjectAt(o, "objects", 2);
  oneTaskHint = plat::ui::ObjectAt(o, "objects", 3);
  boxPlaces_.clear();
  for (size_t i = 0; i < kBoxes; ++i) boxPlaces_.emplace_back(plat::ui::ObjectAt(o, "objects", 4 + i));
  activityPower = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  progress = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  currentTaskList = dailyTaskList;
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->NimblyOnPageChanged(index, tab);
    };
  showHint = false;
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Matches no page, so selecting page 1 below isn't taken for a repeat by NimblyOnPageChanged,
  // even when the window was last left on page 1.
  curType = 0;
  if (NimblyHttpWrapper* h = Holder()) myBoxInfo = h->dailyTaskBoxCache;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // The order matters: the box widgets must exist before the page change, because that runs
  // NimblyLoadValue, which binds them. The caller's completion runs last, and it runs even when
  // the window has gone.
  auto cached = [self, done] {
    if (W* w = self.get()) {
      w->MakeBoxWidgets();
      if (UIPageTable* t = w->pageTable.get()) t->Check(1, false);
      // Check may already have reached NimblyOnPageChanged through doOnShow, leaving curType at 1;
      // this direct call covers a missing table or one that reported nothing, without loading
      // twice.
      if (w->curType != 1) w->NimblyOnPageChanged(1, nullptr);
    }
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                       {NimblyDailyTaskContentList::kRowAsset, NimblyReceivedItemView::kAssetName,
                        NimblyReceivedItemView::kItemAsset, kBoxAsset});
  else
    cached();
}

void W::MakeBoxWidgets() {
  if (!rewards.empty()) return;
  ObjectCache* cache = ObjectCache::instance();
  for (const auto& place : boxPlaces_) {
    plat::SceneObject* parent = place.get();
    plat::SceneObject* o = parent && cache ? cache->CreateObject(kBoxAsset, true, parent) : nullptr;
    if (o && o->parent() != parent) o->SetParent(parent, false);
    // A place that yields no widget still gets a null entry, which keeps the index of each widget
    // equal to that of its box.
    rewards.emplace_back(o ? o->GetOrAddComponent<NimblyVitalityBoxRewardProp>() : nullptr);
  }
}

void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  NimblyLoadValue(true);
}

void W::NimblyAfterReloadValue() { NimblyLoadValue(false); }

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OncloseNimblyClick); }

void W::OncloseNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

bool W::ShowHint(plat::SceneObject*) const { return showHint; }

plat::Routine W::SetHintLater() {
  co_yield plat::WaitSeconds(1.0);
  showHint = true;
}

// ---- the lists ----

void W::NimblyLoadValue(bool slideIn) {
  NimblyHttpWrapper* h = Holder();
  // The cached record is read again before the label, boxes and bar, as all three draw from
  // myBoxInfo.
  if (h) myBoxInfo = h->dailyTaskBoxCache;
  widget_steps::SetText(activityPower, std::to_string(myBoxInfo ? myBoxInfo->curVitality : 0));
  NimblyShowBoxReward();
  if (h) {
    plat::LiveRef<W> self(this);
    h->NimblysyncDailyTask(
        curType,
        [self, slideIn](std::shared_ptr<DailyTaskInfo> info) {
          W* w = self.get();
          if (!w) return;
          w->myResp = info ? std::move(info) : std::make_shared<DailyTaskInfo>();
          if (NimblyDailyTaskContentList* l = w->currentTaskList.get()) {
            // A copy of the vector, since the list takes this one over and myResp must keep its
            // own; the task records themselves stay shared.
            std::vector<Task> rows = w->myResp->tasks;
            l->UpdateList(std::move(rows), 0, slideIn);
          }
          // Latched so that later refreshes don't start the delay again.
          if (!w->hintStarted_) {
            w->hintStarted_ = true;
            w->StartRoutine(kHintRoutine, w->SetHintLater());
          }
        },
        nullptr);
  }
  NimblyLoadHint();
  NimblyBindProgress();
}

void W::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  if (index == curType) return;
  // Hides the old list before currentTaskList moves on, since afterwards nothing here would know
  // which one to hide. An index other than 1 or 2 keeps the same list, which is then shown again.
  if (NimblyDailyTaskContentList* l = currentTaskList.get()) l->sceneObject()->SetActive(false);
  curType = index;
  if (index == 1) currentTaskList = dailyTaskList;
  else if (index == 2) currentTaskList = mainTaskList;
  if (NimblyDailyTaskContentList* l = currentTaskList.get()) l->sceneObject()->SetActive(true);
  NimblyLoadValue(true);
}

void W::NimblyLoadHint() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // Asked with -1 instead of curType, so the dots don't depend on the open tab; each task is then
  // sorted by its own taskType.
  h->NimblysyncDailyTask(
      -1,
      [self](std::shared_ptr<DailyTaskInfo> info) {
        W* w = self.get();
        if (!w) return;
        bool daily = false, other = false;
        if (info)
          for (const Task& t : info->tasks) {
            if (!t || t->clickReward || !daily_tasks::Finished(*t)) continue;
            daily = daily || t->taskType == 1;
            other = other || t->taskType == 0 || t->taskType == 2;
          }
        widget_steps::SetShown(w->dailyTaskHint.get(), daily);
        widget_steps::SetShown(w->oneTaskHint.get(), other);
      },
      nullptr);
}

// ---- the boxes and the bar ----

void W::NimblyShowBoxReward() {
  static const std::vector<Box> kNone;
  const std::vector<Box>& boxes = myBoxInfo ? myBoxInfo->dailyTaskVitalityBoxes : kNone;
  plat::LiveRef<W> self(this);
  // Walks the widgets, not the boxes: with two boxes, widgets 2 and 3 are cleared and hidden, and
  // a fifth box would get no widget.
  for (size_t i = 0; i < rewards.size(); ++i) {
    NimblyVitalityBoxRewardProp* widget = rewards[i].get();
    if (!widget) continue;
    const Box box = i < boxes.size() ? boxes[i] : nullptr;
    // A widget without a box is hidden and takes no clicks.
    widget->sceneObject()->SetActive(box != nullptr);
    if (!box) {
      widget->NimblyBindValue(static_cast<int32_t>(i), nullptr, nullptr);
      continue;
    }
    widget->NimblyBindValue(static_cast<int32_t>(i), box, [self](const Box& b) {
      if (W* w = self.get()) w->OnDailyTaskBoxRewardNimblyClick(b);
    });
  }
}

void W::NimblyBindProgress() {
  plat::ui::Sprite* bar = progress.get();
  if (!bar || !myBoxInfo) return;
  bar->SetFillAmount(BarFill(myBoxInfo->dailyTaskVitalityBoxes, myBoxInfo->curVitality));
}

// ---- going to a task's window ----

void W::onGotoNimblyClick(const Task& content) {
  if (!content) return;
  using daily_tasks::Cell;
  const std::string& id = content->taskId;
  const std::string uiStr = Cell(id, "uiStr");
  if (uiStr.empty()) return;
  const bool inPlace = Cell(id, "showwindow") == "1";
  const bool before3D = Cell(id, "before3d") == "1";
  plat::ValueArray pars;
  AddParam(pars, Cell(id, "param1"), Cell(id, "param1Type"));
  AddParam(pars, Cell(id, "param2"), Cell(id, "param2Type"));
  UIController* ctrl = UIController::instance();
  plat::SceneObject* sender = ctrl ? ctrl->UIRoot() : sceneObject();
  if (inPlace)
    NimblyTransTo(sender, uiStr, std::move(pars), before3D, nullptr);
  else
    NimblyChangeWindow(sender, uiStr, std::move(pars), before3D, nullptr);
}

// ---- claims ----

void W::ShowRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& items, const std::vector<std::string>& names,
                    bool isPause) {
  daily_tasks::ShowRewardPopup(this, items, names, isPause);
}

// Gathers what the popup and the host report need before sending, because the reply handler can no
// longer read the state from before the claim: with 500 gold noted here and 650 afterwards, 150 is
// reported as gained.
void W::onLingjiangNimblyClick(const Task& content) {
  NimblyHttpWrapper* h = Holder();
  if (!content || !h) return;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  for (const auto& r : content->rewards) {
    if (!r) continue;
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = r->id;
    item->count = r->count;
    items.push_back(std::move(item));
  }
  std::vector<std::string> names = GeneralNames();
  const int32_t goldBefore = GoldNow();
  const int32_t taskType = content->taskType == 2 ? 2 : 4;
  const int32_t taskNumber = daily_tasks::SortOf(content->taskId);
  const std::string taskName = daily_tasks::Cell(content->taskId, "title");
  plat::LiveRef<W> self(this);
  h->NimblyclickDailyTaskReward(
      content->taskId,
      [self, items, names, goldBefore, taskType, taskNumber, taskName](bool success, bool levelup) {
        W* w = self.get();
        if (!w) return;
        // Only an accepted claim is reported and shown.
        if (success) {
          NimblyHttpWrapper* holder = Holder();
          const NimblyPlayerInfo* player = holder ? holder->NimblyPlayerInfo().get() : nullptr;
          if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && player) {
            // A claim that pays no gold, or a total that isn't higher because gold was spent in
            // the meantime, sends no gold report; the task report goes out either way.
            if (player->gold > goldBefore)
              sdk->give(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                        player->gold - goldBefore, kHostReason, player->gold);
            sdk->task(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                      taskType, taskNumber, taskName, 2);
          }
          w->ShowRewards(items, names, false);
          // Announced after every claim that raised the level, whether the popup is new or reused.
          if (levelup)
            if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_Player_LevelUp, plat::Value());
        }
        // Runs for a refused claim too, so the rows are drawn from a fresh reply either way.
        w->NimblyLoadValue(false);
      },
      nullptr);
}

void W::OnDailyTaskBoxRewardNimblyClick(const Box& item) {
  if (!item || item->status != 1) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  std::vector<std::string> names = GeneralNames();
  plat::LiveRef<W> self(this);
  h->NimblygetVitalityBoxreWard(
      item->boxId,
      [self, item, names](std::shared_ptr<NimblyDailyTaskVitalityRewardResp> reply) {
        W* w = self.get();
        if (!w || !reply || !reply->success) return;
        // The box record is shared with the widget's binding, and the mark has to be set before
        // the refresh redraws the boxes. BarFill still counts status 3 as reached, so the bar
        // doesn't drop.
        item->status = 3;
        w->NimblyLoadValue(false);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
        w->ShowRewards(item->items, names, true);
      },
      nullptr);
}
