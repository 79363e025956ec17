/*
 * Shows a VIP level change: the old level comes from the caller, the new one from the player
 * record. Binding fills the reward cells from the new level's gift and then picks one of two
 * views, the amount still to pay or the maximum-level notice. The go button leads to the pay
 * window, either by returning to it or by changing to it, and only the latter hands on the action
 * given by the caller.
 */
#include "hub/viplevelupNimblyUIManager.h"
#include "hub/HubWindowHelpers.h"

#include <cstdlib>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using hub_detail::Holder;
using hub_detail::ListsOf;
using hub_detail::SetActive;
using hub_detail::UpdateCache;
using widget_steps::SetText;

void ReportToHost(bool vip) { hub_detail::ReportLevelUpToHost(vip); }

}  // namespace

void viplevelupNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  spOldLevel = lists->At<plat::ui::Label>("labels", 0);
  spCurrentLevel = lists->At<plat::ui::Label>("labels", 1);
  spNextLevel = lists->At<plat::ui::Label>("labels", 2);
  // Emptied first, so running the set-up again does not append a second set of cells.
  items.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    if (!o) {
      // An empty reference holds the place, so cell i keeps matching reward i.
      items.emplace_back();
      continue;
    }
    auto* cell = o->GetComponent<NimblyRewardItemProp>();
    // The layout object may lack the reward component, so it is added on demand.
    if (!cell) cell = o->AddComponent<NimblyRewardItemProp>();
    items.emplace_back(cell);
  }
  // Entries 0 to 3 of "objects" are the reward cells, so raising kCells would overlap these two
  // fixed positions.
  needPayObj = lists->ObjectAt("objects", 4);
  maxLevel = lists->ObjectAt("objects", 5);
}

void viplevelupNimblyUIManager::NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) {
  ReportToHost(true);
  UpdateCache();
  int32_t oldLevel = 0;
  if (objs && !objs->empty()) {
    const plat::Value& v = (*objs)[0];
    // The old level may arrive as text or as a number. For text, strtol leaves end at the start
    // when it finds no digits: "3" gives 3, while "abc" keeps the default 0.
    if (v.IsText()) {
      char* end = nullptr;
      const std::string t = v.AsText();
      const long n = std::strtol(t.c_str(), &end, 10);
      if (end != t.c_str()) oldLevel = static_cast<int32_t>(n);
    } else if (v.IsNumber()) {
      oldLevel = static_cast<int32_t>(v.ToInt64());
    }
  }
  NimblyBindValue(oldLevel);
  // Drops the action of an earlier showing before the optional second parameter is read.
  onFinishedAction = nullptr;
  if (objs && objs->size() > 1) onFinishedAction = BoxedAction::From((*objs)[1]);
  onFinished();
}

void viplevelupNimblyUIManager::NimblyBindValue(int32_t oldLevel) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const int32_t vip = p ? p->VipLevel : 0;
  std::shared_ptr<NimblyVIPLevelGiftItem> gift = h ? h->NimblyGetVIPLevelGiftItem(vip) : nullptr;
  if (!gift) plat::EngineLog::Warning("no VIP gift of level " + std::to_string(vip) + "; the reward cells stay hidden");
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    // With two rewards, cells 0 and 1 are shown and cells 2 and 3 hidden; without a gift all are
    // hidden. Rewards beyond the last cell are not displayed.
    const bool shown = gift && gift->rewardItems.size() > i;
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(gift->rewardItems[i], false);
  }
  const int32_t maxVip = h && h->NimblySysInfo() ? h->NimblySysInfo()->maxVipLevel : 0;
  // Without system info the limit is 0, so VIP 0 already counts as the maximum.
  if (vip >= maxVip) {
    SetActive(needPayObj, false);
    SetActive(maxLevel, true);
  } else {
    // The remainder up to the next level: a threshold of 500 with 320 already counted gives "180".
    // The text below also receives vip + 1, the level that amount leads to.
    lbNeedPay = std::to_string(p ? p->nextVipNeedMoney - p->currentMoney : 0);
    SetActive(needPayObj, true);
    SetText(spNextLevel, StringFormatArgs(SysDelegate::Localised("viplevelup_des"), lbNeedPay, vip + 1));
    SetActive(maxLevel, false);
  }
  SetText(spOldLevel, "VIP" + std::to_string(oldLevel));
  SetText(spCurrentLevel, "VIP" + std::to_string(vip));
}

void viplevelupNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &viplevelupNimblyUIManager::OnCloseBtnNimblyClick); }

void viplevelupNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void viplevelupNimblyUIManager::ongotoBtnNimblyClick(plat::SceneObject*) {
  static constexpr const char* kPay = "ui_win_pay";
  UIController* c = UIController::instance();
  // The window this popup returns to.
  std::string below;
  if (c) {
    // Walks from the back of the list and takes the first window that is not the current one.
    for (auto it = c->Windows.rbegin(); it != c->Windows.rend(); ++it)
      if (it->windowName != c->currentWindow) {
        below = it->windowName;
        break;
      }
  }
  // The pay window is already underneath, so returning to it avoids opening it a second time. Its
  // VIP button handler is invoked by name after the return.
  if (below == kPay) {
    NimblyReturnBack(sceneObject(), [] {
      // The controller and its current window are looked up again here, since they change during
      // the return.
      UIController* ctrl = UIController::instance();
      UIManager* pay = ctrl ? ctrl->uiManager.get() : nullptr;
      if (pay) pay->Invoke(pay->sceneObject(), "OnVipBtnNimblyClick");
    });
    return;
  }
  // A copy, so the action stays valid independently of this popup's member.
  std::function<void()> then = onFinishedAction;
  NimblyChangeWindow(sceneObject(), kPay, plat::ValueArray{plat::Value(), plat::Value(true)}, false,
                     then ? Callback(then) : Callback());
}

const UIHandlers& viplevelupNimblyUIManager::Handlers() const {
  using M = viplevelupNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(M, ongotoBtnNimblyClick);
  return table;
}
