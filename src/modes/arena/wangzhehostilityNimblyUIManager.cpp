/*
 * Shows another player's formations beside a challenge button that doubles as a countdown.
 * NimblyDoInitShow takes the player record and the arena record from the window parameters,
 * NimblyDoEnable starts the "ShowTime" countdown and NimblyDeActive stops it. The button follows
 * two conditions, the wait held by the HTTP wrapper and the challenges left in the arena record. A
 * click passes the VS window a copy of the arena record, an opponent built from the player record
 * and a back level.
 */
#include "modes/arena/wangzhehostilityNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "core/TimeTools.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/detail/WangZheChooser.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace arena_detail;

void wangzhehostilityNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzhehostilityNimblyUIManager>("wangzhehostilityNimblyUIManager");
}

const UIHandlers& wangzhehostilityNimblyUIManager::Handlers() const {
  using W = wangzhehostilityNimblyUIManager;
  // Built on the first call and shared by all instances; it starts from the base table, so the
  // base's handlers stay in it.
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnTiaoZhanNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void wangzhehostilityNimblyUIManager::NimblyInitOther() {
  arena_detail::InitFormationPopup(*this, title, baseWindow);
  plat::SceneObject* o = sceneObject();
  tiaozhanBtn = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* b = tiaozhanBtn.get()) buttonLabel_ = b->GetComponentInChildren<plat::ui::Label>(true);
}

// A missing arena record counts as zero challenges, so the button stays disabled and a click ends
// in the toast.
int32_t wangzhehostilityNimblyUIManager::LeaveCount() const { return info && info->info ? info->info->leaveCount : 0; }

void wangzhehostilityNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  playerInfo = pars && !pars->empty() ? (*pars)[0].As<NimblyWangZheRankPlayerInfo>() : nullptr;
  // Unlike playerInfo, info may stay null; LeaveCount and the challenge handler both allow for
  // that.
  info = pars && pars->size() > 1 ? (*pars)[1].As<NimblyWangZhePB>() : nullptr;
  // The draw call below dereferences playerInfo, so an empty record stands in for a missing one.
  if (!playerInfo) playerInfo = std::make_shared<NimblyWangZheRankPlayerInfo>();
  arena_detail::DrawPlayerFormations(title, baseWindow, *playerInfo);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), LeaveCount() > 0);
  onFinished();
}

void wangzhehostilityNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // The countdown callback can outlive the window, so it holds a LiveRef and looks the window up
  // again on each run.
  plat::LiveRef<wangzhehostilityNimblyUIManager> self(this);
  // The session clock lowers the cached wait; the routine shows it on the challenge button.
  WindowCountdown::Start(*this, "ShowTime", [self](int64_t) {
    wangzhehostilityNimblyUIManager* w = self.get();
    NimblyHttpWrapper* h = Holder();
    if (!w) return false;
    // Without a wrapper the wait counts as 0, which leads to the plain challenge text. With t = 75
    // the button is disabled and shows the time; with t = 0 and leaveCount = 2 it is enabled.
    const int64_t t = h ? static_cast<int64_t>(h->NimblyWangZheNextFightTime()) : 0;
    if (t > 0) {
      widget_steps::SetText(w->buttonLabel_,
                            StringFormatArgs(Localised("pvpnexthostilitytime"), LocalUtils::Utils::MinuteSecondText(t)));
      NimblyButtonHelper::NimblySetButtonEnabledOrange(w->tiaozhanBtn.get(), false);
      return true;
    }
    widget_steps::SetText(w->buttonLabel_, Localised("pvphostility"));
    // The end of the wait is not enough by itself: with leaveCount = 0 the challenge text returns
    // but the button stays disabled.
    NimblyButtonHelper::NimblySetButtonEnabledOrange(w->tiaozhanBtn.get(), w->LeaveCount() > 0);
    return false;
  });
}

void wangzhehostilityNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  // The name must match the one given to WindowCountdown::Start.
  WindowCountdown::Stop(*this, "ShowTime");
}

void wangzhehostilityNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &wangzhehostilityNimblyUIManager::OnCloseBtnNimblyClick);
}

bool wangzhehostilityNimblyUIManager::NimblyCheckLeaveCount() {
  if (LeaveCount() > 0) return true;
  Toast("wangzheleavecountnotenough");
  return false;
}

std::shared_ptr<NimblyWangZheOpp> wangzhehostilityNimblyUIManager::Opponent() const {
  // The result is never null. The vector of formations is copied but its elements are shared
  // pointers, so both records refer to the same formation objects.
  auto o = std::make_shared<NimblyWangZheOpp>();
  if (!playerInfo) return o;
  o->playerId = playerInfo->playerId;
  o->nickName = playerInfo->nickName;
  o->headTexture = playerInfo->headTexture;
  o->level = playerInfo->level;
  o->formations = playerInfo->formations;
  o->wuJiangs = playerInfo->wuJiangs;
  o->rank = playerInfo->rank;
  return o;
}

void wangzhehostilityNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject* sender) {
  if (!NimblyCheckLeaveCount()) return;
  // The VS window lets the player swap formations, so it gets a copy and this window's record
  // keeps its own state.
  std::shared_ptr<NimblyWangZhePB> copy = info ? info->Copied() : std::make_shared<NimblyWangZhePB>();
  // The order of the array is the contract with the VS window, which reads the record at 0, the
  // opponent at 1 and the back level at 2.
  NimblyShowWindow(sender ? sender : sceneObject(), kVsWindow,
                   plat::ValueArray{plat::Value(copy), plat::Value(Opponent()), plat::Value(kVsBackLevel)}, false, nullptr);
}

void wangzhehostilityNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
