/*
 * Shows a gift of one or two rewards that can be claimed once a wait has run out. The record
 * myResp is shared by all steps: it is read from the session holder on opening and on reload, and
 * replaced by the reply to a claim. NimblyLoadValue draws the rewards from it and restarts
 * ShowTime, which redraws the wait each second and enables the button at its end. The record
 * therefore has to be in place before NimblyLoadValue runs.
 */
#include "meta/shop/onlinegiftNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "hub/mainNimblyUIManager.h"
#include "meta/shop/GoldGrantReport.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

namespace {

using W = onlinegiftNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const char* key) { return SysDelegate::Localised(key); }

void Float(const char* key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}

}  // namespace

void onlinegiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& onlinegiftNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnLingquBtnNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void onlinegiftNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  // An empty record stands in until ReadCached runs, so myResp is non-null even when the asset has
  // no WidgetLists and the method returns early.
  myResp = std::make_shared<NimblyOnlineGiftResp>();
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (plat::SceneObject* c = lists->ObjectAt("objects", 0)) reward0 = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  if (plat::SceneObject* c = lists->ObjectAt("objects", 1)) reward1 = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  lingquBtn = lists->ObjectAt("objects", 2);
  time = lists->At<plat::ui::Label>("labels", 0);
}

// Only stores the record and draws nothing, so callers follow it with NimblyLoadValue. Without a
// session holder the previous record stays.
void onlinegiftNimblyUIManager::ReadCached() {
  plat::LiveRef<W> self(this);
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitOnlineGift(
        [self](std::shared_ptr<NimblyOnlineGiftResp> r) {
          // No cached record: nothing to claim.
          if (W* w = self.get()) w->myResp = r ? std::move(r) : std::make_shared<NimblyOnlineGiftResp>();
        },
        nullptr);
}

void onlinegiftNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An opening without parameters clears the action left by an earlier one.
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* w = self.get()) {
      w->ReadCached();
      w->NimblyLoadValue();
    }
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void onlinegiftNimblyUIManager::NimblyAfterReloadValue() {
  ReadCached();
  NimblyLoadValue();
}

void onlinegiftNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// The opener's action runs first, then the window redraws itself.
void onlinegiftNimblyUIManager::NimblyUpdateValue() {
  if (onUpdate) onUpdate();
  NimblyLoadValue();
}

void onlinegiftNimblyUIManager::NimblyLoadValue() {
  if (!sceneObject()->activeInHierarchy() || !myResp) return;
  const auto& rewards = myResp->rewarItemList;
  NimblyPayGiftItemRewardProp* c0 = reward0.get();
  NimblyPayGiftItemRewardProp* c1 = reward1.get();
  // One reward sits in the middle at x 0 with the second cell hidden; two sit at -60 and 60. Both
  // cells are shown again for a pair, since an earlier single reward may have hidden the second.
  // Other counts leave the cells as they are.
  if (rewards.size() == 1) {
    if (c0) {
      SetShown(c0->sceneObject(), true);
      c0->sceneObject()->SetLocalPosition({0, 0, 0});
      c0->NimblyBindValue(rewards[0], true);
    }
    if (c1) SetShown(c1->sceneObject(), false);
  } else if (rewards.size() == 2) {
    const float xs[] = {-60.0f, 60.0f};
    NimblyPayGiftItemRewardProp* cells[] = {c0, c1};
    for (size_t i = 0; i < 2; ++i) {
      if (!cells[i]) continue;
      SetShown(cells[i]->sceneObject(), true);
      cells[i]->sceneObject()->SetLocalPosition({xs[i], 0, 0});
      cells[i]->NimblyBindValue(rewards[i], true);
    }
  }
  if (myResp->allRecieved) {
    // The countdown has to stop before the final text is set, or its next turn would overwrite the
    // label and could enable the button again.
    StopRoutine(kCountdownTask);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(lingquBtn.get(), false);
    SetText(time, L("onlinegiftallreceived"));
    return;
  }
  // A running countdown is replaced, so that two loads leave one task.
  StopRoutine(kCountdownTask);
  StartRoutine(kCountdownTask, ShowTime());
}

std::string onlinegiftNimblyUIManager::NimblyCompleteZero(int64_t num) { return LocalUtils::Utils::NimblyCompleteZero(num); }

// Milliseconds are cut to whole seconds: 125000 gives 125, so minutes 2 and seconds 5. From
// 3600000 on, the hub's countdown format takes over. Negative values count as 0.
std::string onlinegiftNimblyUIManager::TimeText(int64_t ms) {
  const int64_t s = ms > 0 ? ms / 1000 : 0;
  // a wait of an hour or more keeps its hours (days counted in), as the client's long waits read
  if (s >= 3600) return mainNimblyUIManager::Countdown(ms, true);
  return StringFormatArgs("{0}:{1}", NimblyCompleteZero((s / 60) % 60), NimblyCompleteZero(s % 60));
}

plat::Routine onlinegiftNimblyUIManager::ShowTime() {
  // The loop only reads nextTime and never lowers it. It looks at myResp afresh each turn, so a
  // replaced record takes effect within a second. With 999 ms left the text is already at zero,
  // but the button stays disabled until nextTime is 0 or less.
  while (myResp && myResp->nextTime > 0) {
    SetText(time, TimeText(myResp->nextTime));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(lingquBtn.get(), false, true);
    co_yield plat::WaitSeconds(1);
  }
  SetText(time, std::string());
  NimblyButtonHelper::NimblySetButtonEnabledOrange(lingquBtn.get(), true);
}

void onlinegiftNimblyUIManager::OnLingquBtnNimblyClick(plat::SceneObject*) {
  if (!myResp || myResp->allRecieved) return Float("onlinegiftallreceived");
  if (myResp->nextTime > 0) return Float("onlinegifttime");
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Gold, rewards and names are captured before the request, because the reply can replace myResp
  // and the popup must show the gift that was claimed.
  const int32_t goldBefore = shop::GoldNow();
  const auto rewards = myResp->rewarItemList;
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetOnlineGift(
      [self, goldBefore, rewards, names](std::shared_ptr<NimblyOnlineGiftResp> record) {
        // Reported before the window check, so a grant is counted even if the window has closed
        // meanwhile.
        shop::ReportGoldGrant(goldBefore, "OnlineGift");
        W* w = self.get();
        if (!w) return;
        if (record) w->myResp = std::move(record);
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), rewards, names,
            [self](plat::SceneObject* view) {
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            false);
        // NimblyLoadValue returns early in an inactive window without stopping the task, so the
        // old countdown is ended here.
        w->StopRoutine(kCountdownTask);
        w->NimblyUpdateValue();
      },
      nullptr);
}

void onlinegiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
