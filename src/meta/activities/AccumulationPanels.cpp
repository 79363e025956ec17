/*
 * Drives the hub's target panels from a table of specs plus one separate task panel. A registered
 * show operation stores the record in static state, then the base class builds the panel; SetUp
 * attaches the list and LoadValue binds its rows from that state. A row's button leads back to the
 * panel's OnGetBtnClick, which sends a claim and applies the reply to the stored record before
 * redrawing. Since state lives outside the panel objects, a reply can arrive after its panel is
 * gone, and the handlers check for that.
 */
#include "meta/activities/AccumulationPanels.h"

#include <tuple>

#include "api/Catalogue.h"
#include "api/ClaimStateOrder.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/activities/detail/ClaimSteps.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "meta/tutorial/TaskGoToHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CardRequests.h"
#include "records/Envelope.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using Hub = jianianhuaNimblyUIManager;

using namespace activities_detail;

namespace {

using K = ActivityPanelKind;

constexpr const char* kClaimable = "ui_yj_lingjiangli";
constexpr const char* kBlank = " ";

// The position of a row is also the index of its State in StateOf, so a new row means enlarging
// both this array and the one there. The table is static because panels and the registered show
// operations keep references to its elements.
const std::array<AccumulationSpec, 6>& Specs() {
  static const std::array<AccumulationSpec, 6> specs = {{
      {1, K::DayChongZhi, "daychongzhiNimblyUIManager", "ui_win_daychongzhi", "GetNewDailyPayGift"},
      {2, K::DayXiaoFei, "dayxiaofeiNimblyUIManager", "ui_win_dayxiaofei", "GetNewSpendGoldGift"},
      {3, K::LeiJiXiaoFei, "leijixiaofeiNimblyUIManager", "ui_win_leijixiaofei", "GetNewAccConsumptionGift"},
      {6, K::LeiJiChongZhi, "leijichongzhiNimblyUIManager", "ui_win_leijichongzhi", "GetNewAccPayGift"},
      {7, K::LeiJiDengLu, "leijidengluNimblyUIManager", "ui_win_leijidenglu", "GetNewAccLoginGift"},
      {8, K::LianXuChongZhi, "lianxuchongzhiNimblyUIManager", "ui_win_lianxuchongzhi", "GetNewLianXuGift"},
  }};
  return specs;
}

// Linear search by kind; LeiJiChongZhi, for example, gives 3. A kind without a row gives 0, which
// is the DayChongZhi entry, so callers should pass kinds listed in Specs.
size_t SpecIndex(ActivityPanelKind kind) {
  const auto& specs = Specs();
  for (size_t i = 0; i < specs.size(); ++i)
    if (specs[i].kind == kind) return i;
  return 0;
}

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace

// ---- rows ----

void TargetRowWidgets::Take(plat::SceneObject* o, plat::LiveRef<OnClickWrapper>& click) {
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) click = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::ObjectAt(o, "buttons", 0);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  gotoLb = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  HaveGet = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) cells[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  // Hidden here because the accumulation row does not touch this caption afterwards; the task row
  // shows or hides it on each bind of a non-null task.
  if (plat::ui::Label* g = gotoLb.get()) g->sceneObject()->SetActive(false);
}

void TargetRowWidgets::BindRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool slider) {
  NimblyPayGiftItemRewardProp::BindCells(cells, rewards, slider);
}

void TargetRowWidgets::BindTitle(const std::string& target, int32_t have, int32_t need) {
  SetText(lbTitle, StringFormatArgs(L("jianianhuaGiftDesp"), target, have, need));
}

void TargetRowWidgets::SetButton(const std::string& sprite, bool enabled) {
  if (plat::ui::Sprite* s = spGetBtn.get()) {
    s->SetSpriteName(sprite);
    // Resizing to the sprite's own size is skipped for the empty and the one-space names, which
    // stand for a button without a face.
    if (!sprite.empty() && sprite != kBlank) s->MakePixelPerfect();
  }
  if (enabled) JiaNianHuaUIBase::EnableButton(btnGet.get());
  else JiaNianHuaUIBase::DisableButton(btnGet.get());
}

void firstActivityItemProp::SetUp() { w.Take(sceneObject(), onBtnNimblyClick); }

void firstActivityItemProp::NimblyDoBindValue(const std::shared_ptr<FirstSingleActivity>& v) {
  if (!v) return;
  w.BindRewards(v->rewardItemList, v->isSlider);
  // Hidden before the status is looked at, so a row object that showed a claimed entry loses the
  // mark when it is bound to another one. Status 2 then turns it back on.
  SetShown(w.HaveGet.get() ? w.HaveGet->sceneObject() : nullptr, false);
  switch (v->ReceivedStatus) {
    case 0: w.SetButton(kBlank, false); break;
    case 1: w.SetButton(kClaimable, true); break;
    case 2:
      w.SetButton("", false);
      SetShown(w.HaveGet.get() ? w.HaveGet->sceneObject() : nullptr, true);
      break;
    default: break;  // any other status leaves the button as it was
  }
  w.BindTitle(v->activityTarget, v->havaCount, v->needCount);
}

std::string FifthActivityItemProp::TypeName(int32_t taskType) {
  return ResTableFullNameWrapper::GetItem("act_target_task", std::to_string(taskType), "typeName").value_or(std::string());
}

// Two lookups in a chain: the task type gives a typeName, and that name is the key of the
// "target_task" row. A missing row or an empty value at either step gives false, so the button
// offers no jump.
bool FifthActivityItemProp::HasGoTo(int32_t taskType) {
  const std::string typeName = TypeName(taskType);
  if (typeName.empty()) return false;
  return !ResTableFullNameWrapper::GetItem("target_task", typeName, "uiStr").value_or(std::string()).empty();
}

void FifthActivityItemProp::SetUp() { w.Take(sceneObject(), onBtnNimblyClick); }

void FifthActivityItemProp::NimblyDoBindValue(const std::shared_ptr<FifthSingleActivity>& v) {
  if (!v) return;
  w.BindRewards(v->rewarItemList, true);
  plat::SceneObject* caption = w.gotoLb.get() ? w.gotoLb->sceneObject() : nullptr;
  // Progress is tested before the claim status. With 3 of 5 done the row offers the jump, or a
  // blank disabled button if there is no window, whatever ReceivedStatus says. At 5 of 5 the
  // status alone picks the face.
  if (v->havaCount < v->needCount) {
    const bool go = HasGoTo(v->taskType);
    w.SetButton(go ? "ui_com_qianwang" : kBlank, go);
    SetShown(caption, go);
  } else {
    SetShown(caption, false);
    // A claimed task is shown by the button's own face here; unlike the accumulation row, this one
    // does not use the HaveGet label.
    switch (v->ReceivedStatus) {
      case 0: w.SetButton(kBlank, false); break;
      case 1: w.SetButton(kClaimable, true); break;
      case 2: w.SetButton("ui_jl_yilingqu", false); break;
      default: break;
    }
  }
  w.BindTitle(v->activityTarget, v->havaCount, v->needCount);
}

// The claim rank decides first, and equal ranks compare as a pair: taskType 1 with subTaskType 5
// comes before taskType 2 with subTaskType 1. The returned reference is the argument itself, so a
// caller that passes a stored record's list reorders that record.
std::vector<std::shared_ptr<FifthSingleActivity>>& NimblySortTaskActivities(
    std::vector<std::shared_ptr<FifthSingleActivity>>& tasks) {
  api::SortRows(
      tasks, [](const FifthSingleActivity& t) { return api::ClaimRank(t.ReceivedStatus, api::kClaimedStatus); },
      [](const FifthSingleActivity& a, const FifthSingleActivity& b) {
        return std::tie(a.taskType, a.subTaskType) < std::tie(b.taskType, b.subTaskType);
      });
  return tasks;
}

// ---- the accumulation panels ----

AccumulationPanel::State& AccumulationPanel::StateOf(ActivityPanelKind kind) {
  static std::array<State, 6> states;
  return states[SpecIndex(kind)];
}

void AccumulationPanel::ResetStates() {
  for (const auto& s : Specs()) StateOf(s.kind) = State{};
}

const AccumulationSpec& AccumulationPanel::SpecOf(ActivityPanelKind kind) { return Specs()[SpecIndex(kind)]; }

void AccumulationPanel::Show(const AccumulationSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj,
                             std::function<void()> update, OnFinished cacheObj, std::shared_ptr<FirstActivity> data) {
  // Only clears the flag: with one or two targets it becomes false on the record's own entries,
  // while three or more keep the values they came with.
  if (data && data->firstsinglelist.size() <= 2)
    for (const auto& t : data->firstsinglelist)
      if (t) t->isSlider = false;
  // The state is filled before the base show because BindGift reads its rows from there. The id
  // has to be read before data is moved away. A null record leaves id 0 and an empty list.
  State& s = StateOf(spec.kind);
  s.activityId = data ? data->activityID : 0;
  s.items = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, spec.asset, spec.className, std::move(update), std::move(cacheObj), {kRowAsset});
}

void AccumulationPanel::SetUp() {
  JiaNianHuaUIBase::SetUp();
  itemList = AttachList<firstActivityList>(*this, spec_.asset, &AccumulationPanel::OnGetBtnClick);
}

void AccumulationPanel::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindGift();
}

void AccumulationPanel::BindGift() {
  firstActivityList* list = itemList.get();
  const State& s = StateOf(spec_.kind);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!list || !h) return;
  std::vector<std::shared_ptr<FirstSingleActivity>> rows;
  if (s.items) rows = h->NimblyGetJiaNianHuaGiftItems(s.items->firstsinglelist);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void AccumulationPanel::OnGetBtnClick(const std::shared_ptr<FirstSingleActivity>& entry) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const State& s = StateOf(spec_.kind);
  if (!entry || !h || !s.items) return;
  // Read before the request goes out, and so before MergeClaim handles the reply; ShowClaimed
  // receives this earlier list of names.
  auto names = h->GetAllWuJiangNames();
  auto req = std::make_shared<rightActivityClickReq>();
  req->activityID = s.items->activityID;
  req->giftID = entry->giftID;
  // The reply may come after the panel is destroyed, so the callback holds a live reference and
  // tests it instead of capturing this. The entry is captured by shared pointer and stays valid
  // for the popup even if the record is replaced.
  plat::LiveRef<AccumulationPanel> self(this);
  h->NimblyHttpRequest<rightActivityClickReq, NimblyGetHuoDongGiftResp>(
      spec_.claimCommand, req,
      [self, entry, names](std::shared_ptr<NimblyGetHuoDongGiftResp> reply) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!reply || !h) return;
        MergeClaim(*h, *reply);
        AccumulationPanel* p = self.get();
        // Without a panel there are no rows to redraw and no popup to show, but the merged reply
        // still has to reach the red dots and AfterClaim.
        if (!p) {
          RedDots();
          return AfterClaim();
        }
        // The state is looked up again, since the panel may have been shown with another record
        // while the request was under way. The entry is then found by giftID in the current
        // record; if it is not there, no status is written.
        const State& s = StateOf(p->spec_.kind);
        if (auto target = s.items ? s.items->FindFirstSingleActivity(entry->giftID) : nullptr; target && reply->gift)
          target->ReceivedStatus = reply->gift->ReceivedStatus;
        RedDots();
        if (firstActivityList* list = p->itemList.get()) list->NimblyRefresh();
        AfterClaim();
        // Runs after the status was written, so the rows are fetched again with the claimed
        // entry's new state and can change places.
        p->BindGift();
        if (p->onUpdate) p->onUpdate();
        ShowClaimed(*p, reply->success, entry->rewardItemList, names);
      },
      nullptr);
}

// ---- the task panel ----

TaskActivityNimblyUIManager::State& TaskActivityNimblyUIManager::state() {
  // One state serves both activity types of this panel, so it describes whichever was shown last;
  // activityType tells them apart when a claim is sent.
  static State s;
  return s;
}

void TaskActivityNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                                       OnFinished cacheObj, std::shared_ptr<FifthActivity> data, int32_t activityTypeval) {
  State& s = state();
  s.daixiaofeiactivityId = data ? data->activityID : 0;
  s.taskItems = std::move(data);
  s.activityType = activityTypeval;
  JiaNianHuaUIBase::Show(parent, obj, kAsset, kTypeName, std::move(update), std::move(cacheObj), {kRowAsset});
}

void TaskActivityNimblyUIManager::SetUp() {
  JiaNianHuaUIBase::SetUp();
  taskItemList = AttachList<TaskActivityList>(*this, "task activity panel", &TaskActivityNimblyUIManager::OnGetBtnClick);
}

void TaskActivityNimblyUIManager::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindleijixiaofeiGift();
}

void TaskActivityNimblyUIManager::BindleijixiaofeiGift() {
  TaskActivityList* list = taskItemList.get();
  if (!list) return;
  std::vector<std::shared_ptr<FifthSingleActivity>> rows;
  // Sorts the record's list in place and then copies the pointers, so the rows and the record
  // share the same task objects.
  if (state().taskItems) rows = NimblySortTaskActivities(state().taskItems->fifthSinglelist);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void TaskActivityNimblyUIManager::OnGetBtnClick(const std::shared_ptr<FifthSingleActivity>& task) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!task || !h || !state().taskItems) return;
  // An unmet task, such as 2 of 5, opens its feature and returns before any request is built, so a
  // claim is sent only for a met target.
  if (task->havaCount < task->needCount) {
    TaskGoToHelper::NimblyGoToMethed(sceneObject(), FifthActivityItemProp::TypeName(task->taskType), true);
    return;
  }
  auto names = h->GetAllWuJiangNames();
  auto req = std::make_shared<GetHuoDongTaskGiftReq>();
  // A task is identified by its taskType and subTaskType together, the same pair used to find it
  // again when the reply arrives; the giftID field carries the taskType.
  req->giftID = task->taskType;
  req->activityID = state().taskItems->activityID;
  req->subTaskId = task->subTaskType;
  // Type 19 sends 2 and every other type sends 1, so type 18 sends 1.
  req->receivedType = state().activityType == 19 ? 2 : 1;
  plat::LiveRef<TaskActivityNimblyUIManager> self(this);
  h->NimblyHttpRequest<GetHuoDongTaskGiftReq, NimblyGetHuoDongGiftResp>(
      kClaimCommand, req,
      [self, task, names](std::shared_ptr<NimblyGetHuoDongGiftResp> reply) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!reply || !h) return;
        MergeClaim(*h, *reply);
        // The status is written before the panel is checked, because the record is in static state
        // and outlives the panel. Reopening with the same record then shows the new status.
        const auto& items = state().taskItems;
        if (auto t = items ? items->FindFifthSingleActivity(task->taskType, task->subTaskType) : nullptr; t && reply->gift)
          t->ReceivedStatus = reply->gift->ReceivedStatus;
        RedDots();
        TaskActivityNimblyUIManager* p = self.get();
        if (p)
          if (TaskActivityList* list = p->taskItemList.get()) list->NimblyRefresh();
        AfterClaim();
        if (!p) return;
        if (p->onUpdate) p->onUpdate();
        ShowClaimed(*p, reply->success, task->rewarItemList, names);
        // Sorting again moves the claimed task to its new place. After a refused claim the rows
        // are refreshed but keep their order.
        if (reply->success) p->BindleijixiaofeiGift();
      },
      nullptr);
}

// ---- registration ----

void RegisterTargetPanels() {
  auto& types = plat::TypeRegistry::Instance();
  // The pointer argument exists only to let the compiler deduce T and is not dereferenced, so null
  // is fine. The Has check lets a repeated call pass over names already registered.
  auto add = [&types]<class T>(const char* name, T*) {
    if (!types.Has(name)) types.Register<T>(name);
  };
  // These six names match the className values in Specs, which Show passes to the base class, so a
  // rename has to be made in both places.
  add("daychongzhiNimblyUIManager", static_cast<daychongzhiNimblyUIManager*>(nullptr));
  add("dayxiaofeiNimblyUIManager", static_cast<dayxiaofeiNimblyUIManager*>(nullptr));
  add("leijixiaofeiNimblyUIManager", static_cast<leijixiaofeiNimblyUIManager*>(nullptr));
  add("leijichongzhiNimblyUIManager", static_cast<leijichongzhiNimblyUIManager*>(nullptr));
  add("leijidengluNimblyUIManager", static_cast<leijidengluNimblyUIManager*>(nullptr));
  add("lianxuchongzhiNimblyUIManager", static_cast<lianxuchongzhiNimblyUIManager*>(nullptr));
  add(TaskActivityNimblyUIManager::kTypeName, static_cast<TaskActivityNimblyUIManager*>(nullptr));
  // The loop variable refers to the static table's element, so the captured reference stays valid
  // after this function returns.
  for (const AccumulationSpec& spec : Specs())
    ActivityPanels::Register(spec.kind, [&spec](const ActivityPanels::ShowArgs& a) {
      AccumulationPanel::Show(spec, a.parent, a.obj, a.update, a.cacheObj, a.first);
    });
  ActivityPanels::Register(K::TaskActivity, [](const ActivityPanels::ShowArgs& a) {
    // Without an entry the type is stored as 0, and a claim then sends receivedType 1.
    TaskActivityNimblyUIManager::Show(a.parent, a.obj, a.update, a.cacheObj, a.fifth,
                                      a.entry ? a.entry->activityType : 0);
  });
}
