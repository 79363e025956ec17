/*
 * Shows the next timed reward, lets the player claim it once its wait is over, and opens the
 * ranking rewards in a popup. Opening caches the reward item asset, takes the record from the
 * session and draws it through BindCreateRoleGift, which sets the button, the list and the
 * countdown together. The countdown routine and the claim reply both come back to that method, so
 * the window goes from waiting to claimable to the next reward without being reopened. Callbacks
 * that arrive later hold a LiveRef and touch no window that has gone.
 */
#include "meta/activities/CreateRoleRewardNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

namespace {

using W = CreateRoleRewardNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

}  // namespace

void CreateRoleRewardNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& CreateRoleRewardNimblyUIManager::Handlers() const {
  // A function-local static: the table is built on the first call, on top of the base window's
  // handlers, and is shared by all instances.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnLingquBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CreateRoleRewardNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  time = lists->At<plat::ui::Label>("labels", 0);
  if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) itemList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  lingquBtn = lists->ObjectAt("objects", 1);
}

void CreateRoleRewardNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A missing or empty parameter list leaves onUpdate empty, which the claim reply tests before
  // calling it.
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    // The opening is reported as finished before the window is checked, so the caller's callback
    // runs even if the window was destroyed while the asset loaded.
    if (*done) (*done)();
    W* w = self.get();
    if (!w) return;
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    // Called without callbacks this returns a record at once; the claim button uses the form that
    // takes a reply callback.
    w->myResp = h ? h->GetCreateRoleGift() : nullptr;
    w->NimblyLoadValue();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void CreateRoleRewardNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void CreateRoleRewardNimblyUIManager::NimblyLoadValue() {
  if (sceneObject()->activeInHierarchy() && myResp) BindCreateRoleGift();
}

void CreateRoleRewardNimblyUIManager::BindCreateRoleGift() {
  // The old countdown ends first, so repeated binds do not leave two routines writing to one
  // label.
  StopRoutine(kCountdownTask);
  // A nextTime of 0 makes the reward claimable, while 1 still counts as waiting.
  const bool claimable = myResp && !myResp->allRecieved && myResp->nextTime < 1;
  // Set before the early return below, so a missing record or a finished event also disables the
  // button.
  NimblyButtonHelper::NimblySetButtonEnabled(lingquBtn.get(), claimable, NimblyButtonHelper::kEnableSprite,
                                             NimblyButtonHelper::kDisableSprite);
  if (!sceneObject()->activeInHierarchy() || !myResp || myResp->allRecieved) return;
  if (NimblyReceivedItemScrollList* list = itemList.get()) {
    // A copy, so that dropping the null entries leaves the shared record as it is.
    std::vector<std::shared_ptr<NimblyRewardItem>> rewards = myResp->rewarItemList;
    std::erase(rewards, nullptr);
    list->UpdateList(rewards, 0, false);
    list->Reposition();
  }
  if (myResp->nextTime < 1) {
    SetShown(time ? time->sceneObject() : nullptr, false);
    return;
  }
  SetShown(time ? time->sceneObject() : nullptr, true);
  StartRoutine(kCountdownTask, CreateRoleGiftTime());
}

std::string CreateRoleRewardNimblyUIManager::NimblyCompleteZero(int64_t num) { return LocalUtils::Utils::NimblyCompleteZero(num); }

// The whole hours, days counted in, as the client's long waits read.
std::string CreateRoleRewardNimblyUIManager::TimeText(int64_t ms) { return mainNimblyUIManager::Countdown(ms, true); }

plat::Routine CreateRoleRewardNimblyUIManager::CreateRoleGiftTime() {
  while (true) {
    // The routine only reads nextTime and never lowers it; each pass shows whatever the record
    // holds by then.
    const int64_t left = myResp ? myResp->nextTime : 0;
    if (left <= 0 || !sceneObject()->activeInHierarchy()) {
      // A finished wait is redrawn as claimable, while an inactive window with time left just ends
      // the routine.
      if (left < 1) BindCreateRoleGift();
      co_return;
    }
    SetText(time, TimeText(left));
    co_yield plat::WaitSeconds(1);
  }
}

void CreateRoleRewardNimblyUIManager::OnLingquBtnNimblyClick(plat::SceneObject*) {
  if (!myResp || myResp->allRecieved) {
    if (NimblyFloatView* v = NimblyFloatView::instance())
      v->NimblyShow(SysDelegate::Localised("createRoleRewardreceived"), 2.0f, 0.5f);
    return;
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The reward being claimed, before the reply moves the record to the next one.
  std::vector<std::shared_ptr<NimblyRewardItem>> claimed;
  for (const auto& r : myResp->rewarItemList)
    if (r) claimed.push_back(plat::proto::Clone(*r));
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->GetCreateRoleGift(
      [self, claimed, names](std::shared_ptr<GetCreateRoleRewardResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // The reply is copied into the existing record instead of replacing the pointer, so other
        // holders of that record see the next reward too. This overwrites rewarItemList, which is
        // why the claimed items were cloned beforehand.
        if (resp->resp && w->myResp && resp->resp != w->myResp) w->myResp->CopyFrom(*resp->resp);
        else if (resp->resp && !w->myResp) w->myResp = resp->resp;
        // Runs after the record has changed, so the opener's refresh can already see the next
        // reward.
        if (w->onUpdate) w->onUpdate();
        w->BindCreateRoleGift();
        NimblyReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(
            w->sceneObject(), w->viewObj.get(), claimed, names,
            [self](plat::SceneObject* view) {
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            [self] {
              if (W* x = self.get()) x->NimblyReturnBack(x->sceneObject(), nullptr);
            },
            nullptr, true);
      },
      nullptr);
}

void CreateRoleRewardNimblyUIManager::OnRewardBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyCheckRankReward(kRankType, [self](const std::shared_ptr<NimblyCheckRewardResp>& resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->NimblyShowWindow(w->sceneObject(), kRankReward, plat::ValueArray{plat::Value(resp), plat::Value(std::string(kRankHint))},
                        true, nullptr);
  });
}

void CreateRoleRewardNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
