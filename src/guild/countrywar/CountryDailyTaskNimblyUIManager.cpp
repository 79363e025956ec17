/*
 * Draws the daily tasks and the vitality boxes from one held record, initDailyTask.
 * NimblyInitOther finds the widgets, NimblyDoInitShow fetches the record and caches the assets,
 * and Rebind then draws both parts. A claim's reply is copied into the record before the parts it
 * changes are drawn again, so the screen and the record stay in step. Replies come back later, so
 * their callbacks hold a LiveRef and stop when the window is gone.
 */
#include "guild/countrywar/CountryDailyTaskNimblyUIManager.h"

#include <utility>

#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/VitalityBar.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

namespace {

int32_t GoldNow() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
}

std::vector<std::string> GeneralNames() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->GetAllWuJiangNames() : std::vector<std::string>();
}

}  // namespace

void CountryDailyTaskNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CountryDailyTaskNimblyUIManager>("CountryDailyTaskNimblyUIManager");
}

const UIHandlers& CountryDailyTaskNimblyUIManager::Handlers() const {
  using W = CountryDailyTaskNimblyUIManager;
  // Built on the first call and shared by the windows of this class: the handlers of UIManager
  // with OnReturnBackNimblyClick added.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnReturnBackNimblyClick);
  return table;
}

void CountryDailyTaskNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* list = plat::ui::ObjectAt(o, "objects", 0))
    taskList = list->GetOrAddComponent<NimblyCountryDailyTaskList>();
  boxRoot = plat::ui::ObjectAt(o, "objects", 1);
  vitalityLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  vitalityBar = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  if (NimblyCountryDailyTaskList* list = taskList.get()) {
    plat::LiveRef<CountryDailyTaskNimblyUIManager> self(this);
    list->OnBtnNimblyClick([self](const Task& task) {
      if (CountryDailyTaskNimblyUIManager* w = self.get()) w->onLingjiangNimblyClick(task);
    });
  }
}

void CountryDailyTaskNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<CountryDailyTaskNimblyUIManager> self(this);
  h->NimblyInitContryDailyTaskInfo([self, done](std::shared_ptr<NimblyInitCountryDailyTask> reply) {
    CountryDailyTaskNimblyUIManager* w = self.get();
    if (!w) return;
    // A null reply becomes a fresh record, so the window still opens and Rebind has something to
    // draw from.
    w->initDailyTask = reply ? std::move(reply) : std::make_shared<NimblyInitCountryDailyTask>();
    // Runs once the assets are cached, or at once without a cache. onFinished is called even when
    // the window has gone; the window is looked up after that call and drawn if it is still there.
    auto cached = [self, done] {
      (*done)();
      if (CountryDailyTaskNimblyUIManager* win = self.get()) win->Rebind();
    };
    // Rebind makes the box widgets from kBoxAsset, so caching comes before it; the two
    // NimblyReceivedItemView assets serve the popup of a later claim.
    if (ObjectCache* cache = ObjectCache::instance())
      cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                         {kBoxAsset, NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset,
                          NimblyCountryDailyTaskList::kRowAsset});
    else
      cached();
  });
}

void CountryDailyTaskNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CountryDailyTaskNimblyUIManager::OnReturnBackNimblyClick);
}

void CountryDailyTaskNimblyUIManager::OnReturnBackNimblyClick(plat::SceneObject*) {
  CountryWarHelper::DoReturnBack(sceneObject(), nullptr);
}

void CountryDailyTaskNimblyUIManager::Rebind() {
  if (!initDailyTask) return;
  NimblyLoadTaskList(initDailyTask->tasks);
  SetVitalityBoxReward(initDailyTask->myBoxInfo);
}

void CountryDailyTaskNimblyUIManager::NimblyLoadTaskList(const std::vector<Task>& tasks) {
  NimblyCountryDailyTaskList* list = taskList.get();
  if (!list) return;
  std::vector<Task> rows;
  // Null entries are dropped and the order kept: {a, null, b} gives rows a and b.
  for (const Task& t : tasks)
    if (t) rows.push_back(t);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void CountryDailyTaskNimblyUIManager::SetVitalityBoxReward(const std::shared_ptr<NimblyInitTaskVitalityBox>& boxes) {
  if (!boxes) return;
  widget_steps::SetText(vitalityLabel, std::to_string(boxes->curVitality));
  if (plat::ui::Sprite* bar = vitalityBar.get())
    bar->SetFillAmount(VitalityBar::Fill(boxes->dailyTaskVitalityBoxes, boxes->curVitality));
  const auto& list = boxes->dailyTaskVitalityBoxes;
  // This has to precede the loop below, which binds the widgets it puts in boxWidgets. Without a
  // bar the width passed is 0.
  countrywar_detail::MakeBoxWidgets(boxRoot.get(), kBoxAsset, list.size(), vitalityBar ? vitalityBar->width() : 0,
                                    boxWidgets);
  plat::LiveRef<CountryDailyTaskNimblyUIManager> self(this);
  for (size_t i = 0; i < boxWidgets.size() && i < list.size(); ++i)
    if (NimblyVitalityBoxRewardProp* w = boxWidgets[i].get())
      w->NimblyBindValue(static_cast<int32_t>(i), list[i], [self](const Box& b) {
        if (CountryDailyTaskNimblyUIManager* win = self.get()) win->OnDailyTaskBoxRewardNimblyClick(b);
      });
}

void CountryDailyTaskNimblyUIManager::onLingjiangNimblyClick(const Task& task) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!task || !h) return;
  // The callback needs the names and the gold as they were before the claim, so both are copied
  // here and not read when the reply comes.
  std::vector<std::string> names = GeneralNames();
  const int32_t goldBefore = GoldNow();
  plat::LiveRef<CountryDailyTaskNimblyUIManager> self(this);
  h->NimblyContryDailyTaskReward(
      task->taskId,
      [self, names, goldBefore](std::shared_ptr<CountryDailyTaskResp> r) {
        CountryDailyTaskNimblyUIManager* w = self.get();
        if (!w || !r) return;
        if (r->status != 0) {
          countrywar_detail::Float(SysDelegate::Localised("z" + std::to_string(r->status)));
          return;
        }
        NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
        const NimblyPlayerInfo* player = holder ? holder->NimblyPlayerInfo().get() : nullptr;
        // Reported when the player's gold is above the earlier figure: 100 before and 150 now
        // gives a rise of 50 with 150 as the new total. An equal or lower amount reports nothing.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, kHostReason, player->gold);
        countrywar_detail::ShowRewards(w->sceneObject(), w->viewObj, r->items, names, false);
        if (r->dailyTaskInfo && w->initDailyTask) w->initDailyTask->CopyFrom(*r->dailyTaskInfo);
        w->Rebind();
      },
      nullptr);
}

void CountryDailyTaskNimblyUIManager::OnDailyTaskBoxRewardNimblyClick(const Box& box) {
  // Status 1 is the one status that sends a request; a tap on a box in another state does nothing.
  if (!box || box->status != 1) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  std::vector<std::string> names = GeneralNames();
  plat::LiveRef<CountryDailyTaskNimblyUIManager> self(this);
  h->NimblyCountryDailyVitalityBoxreWard(
      box->boxId,
      [self, box, names](std::shared_ptr<NimblyCountryDailyTaskVitalityRewardResp> r) {
        CountryDailyTaskNimblyUIManager* w = self.get();
        if (!w || !r) return;
        if (r->status != 0) {
          countrywar_detail::Float(SysDelegate::Localised("z" + std::to_string(r->status)));
          return;
        }
        if (r->boxInfo && w->initDailyTask) {
          // The first reply may have come without boxes, so their record is made here before
          // CopyFrom writes into it.
          if (!w->initDailyTask->myBoxInfo) w->initDailyTask->myBoxInfo = std::make_shared<NimblyInitTaskVitalityBox>();
          w->initDailyTask->myBoxInfo->CopyFrom(*r->boxInfo);
        }
        // Claiming a box redraws the boxes and the vitality but not the task rows. A null
        // myBoxInfo is ignored by SetVitalityBoxReward.
        if (w->initDailyTask) w->SetVitalityBoxReward(w->initDailyTask->myBoxInfo);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
        // The rewards shown come from the tapped box, not from the reply; the callback's shared
        // pointer keeps that box alive until then.
        countrywar_detail::ShowRewards(w->sceneObject(), w->viewObj, box->items, names, true);
      },
      nullptr);
}
