// The season melee arena's automatic fights: the set-up window, the loop step "WaitForFight", the
// resume at each opening, the stop and the summary.
#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using arena_detail::Holder;
using arena_detail::Localised;
using widget_steps::SetShown;

namespace {
using W = MeleePvpNimblyUIManager;
}  // namespace

void MeleePvpNimblyUIManager::ReportRefusal(const std::string& key) {
  if (inRefresh) return ShowTips(Localised(key));
  arena_detail::Toast(key);
}

void MeleePvpNimblyUIManager::OnHostingFightBtnNimblyClick(plat::SceneObject* sender) {
  if (!currentMeleePvpInfo || !initMeleePvpInfo) return;
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  plat::ValueArray costs;
  for (int32_t cost : initMeleePvpInfo->sliverCostList) costs.emplace_back(cost);
  plat::LiveRef<W> self(this);
  plat::Value start = BoxedAction::Make([self] {
    if (W* w = self.get()) w->OnHostingFight();
  });
  NimblyShowWindow(sender ? sender : sceneObject(), kHostingSetupWindow,
                   plat::ValueArray{std::move(start), plat::Value(s.leaveCount + 1), plat::Value(s.refreshCount),
                                    plat::Value(s.CanRefreshCount), plat::Value(std::move(costs))},
                   true, nullptr);
}

void MeleePvpNimblyUIManager::OnHostingFight() {
  StopRoutine(kWaitTask);
  StartRoutine(kWaitTask, WaitForFight(plat::LiveRef<W>(this)));
}

int64_t MeleePvpNimblyUIManager::OppFight() const {
  return opponent && opponent->playerBaseInfo ? opponent->playerBaseInfo->GetFight() : 0;
}

void MeleePvpNimblyUIManager::ShowHostingSummary(plat::SceneObject* over) {
  const NimblyMeleePvpInfo* s = currentMeleePvpInfo.get();
  UIController* ctrl = UIController::instance();
  if (!ctrl || !over) return;
  ctrl->ShowWindow(over, kHostingSummaryWindow,
                   plat::ValueArray{plat::Value(s ? s->rank : 0), plat::Value(s ? s->score : 0)}, true, nullptr);
}

plat::Routine MeleePvpNimblyUIManager::WaitForFight(plat::LiveRef<W> self) {
  W* w = self.get();
  NimblyHttpWrapper* h = Holder();
  if (!w || !h || !w->currentMeleePvpInfo) co_return;
  if (h->HostingFightCount < 1 || h->StopHostingFight) {
    SetShown(w->stopHostingFightObj.get(), false);
    if (h->HostingHadFightCount > 0) w->ShowHostingSummary(w->sceneObject());
    co_return;
  }
  if (w->inRefresh) {
    co_yield plat::WaitSeconds(h->sysInfo ? h->sysInfo->searchOppWaitTime : 0.0);
    w = self.get();
    h = Holder();
    if (!w || !h) co_return;
  }
  w->inRefresh = true;
  // The match's success shows the opponent, which comes back here while inRefresh is set.
  if (w->currentMeleePvpInfo->status != 2) {
    w->OnmatchBtnNimblyClick(nullptr);
    co_return;
  }
  UIController* ctrl = UIController::instance();
  if (!ctrl) co_return;
  plat::SceneObject* top = ctrl->CurrentWindowObject();
  if (!top || top->name() != kMatchingWindow) {
    arena_detail::OpenMatchingWindow<W>(w, true, [](W* x) { x->OnHostingFight(); });
    co_return;
  }
  const NimblyMeleePvpInfo& s = *w->currentMeleePvpInfo;
  const float limit = h->sysInfo ? h->sysInfo->searchFightLimit : 0.0f;
  const bool tooStrong = h->OppConditionSelected && arena_detail::OppTooStrong(limit, s.myFight, w->OppFight());
  // The refresh's new opponent comes back here.
  if (tooStrong) {
    if (h->HostingRefreshCount > 0 && s.refreshCount < s.CanRefreshCount) {
      w->ChangeFormation(false);
    } else {
      w->ShowTips(Localised("hostingFight_noOppTips"));
    }
    co_return;
  }
  w->inRefresh = false;
  if (!s.formation || s.formation->wuJiangs.empty()) {
    w->ShowTips(Localised("hostingFight_stopTips1"));
    co_return;
  }
  for (int32_t left = kCountdownFrom; left >= 0; --left) {
    if (auto* bus = MsgCenter::instance())
      bus->Broadcast(MsgDef::Notify_HostShowCountdown, plat::Value(plat::ValueArray{plat::Value(left)}));
    co_yield plat::WaitSeconds(1.0);
  }
  // 10; a stop asked during the countdown (its return to this window still under way) starts no
  // fight.
  w = self.get();
  h = Holder();
  if (!w || !w->currentMeleePvpInfo || !h || h->StopHostingFight) co_return;
  const std::shared_ptr<NimblyFormation> team = w->currentMeleePvpInfo->formation;
  plat::ValueArray names, skills;
  if (team) {
    for (const std::string& n : team->wuJiangs) names.emplace_back(n);
    for (const std::string& id : team->wiseSkillIds) skills.emplace_back(id);
  }
  const std::string boss = team && team->bossID ? *team->bossID : std::string();
  w->NimblyOnFormationFight(plat::ValueArray{plat::Value(std::move(names)), plat::Value(std::move(skills)), plat::Value(boss)});
}

plat::Routine MeleePvpNimblyUIManager::HostingRefreshOpp(plat::LiveRef<W> self) {
  W* w = self.get();
  NimblyHttpWrapper* h = Holder();
  if (!w) co_return;
  const bool running = h && h->InHostingFight;
  SetShown(w->stopHostingFightObj.get(), running);
  if (!running) co_return;
  SetShown(w->resultObj.get(), false);
  SetShown(w->gradeUpObj.get(), false);
  w->OnHostingFight();
}

void MeleePvpNimblyUIManager::OnCancelHostingFightNimblyClick(plat::SceneObject*) { StopHostingFight(); }

void MeleePvpNimblyUIManager::ShowTips(const std::string& tips) { arena_detail::ShowHostingTips(this, tips); }

void MeleePvpNimblyUIManager::HostingFightError() { arena_detail::HostingFightError(this); }

void MeleePvpNimblyUIManager::StopHostingFight() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->InHostingFight) return;
  h->StopHostingFight = true;
  UIController* ctrl = UIController::instance();
  plat::SceneObject* top = ctrl ? ctrl->CurrentWindowObject() : nullptr;
  if (!ctrl || !top || top == sceneObject()) return FinishStop();
  plat::LiveRef<W> self(this);
  ctrl->ReturnBack(top, [self] {
    if (W* w = self.get()) w->FinishStop();
  });
}

void MeleePvpNimblyUIManager::FinishStop() {
  inRefresh = false;
  SetShown(stopHostingFightObj.get(), false);
  StopRoutine(kWaitTask);
  if (CheckHostingFightSummary()) return;
  if (NimblyHttpWrapper* h = Holder()) h->ClearHostingFight();
}

bool MeleePvpNimblyUIManager::CheckHostingFightSummary() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return false;
  if ((h->HostingFightCount > 0 && !h->StopHostingFight) || h->HostingHadFightCount < 1) return false;
  UIController* ctrl = UIController::instance();
  plat::SceneObject* top = ctrl ? ctrl->CurrentWindowObject() : nullptr;
  if (!top) return false;
  ShowHostingSummary(top);
  return true;
}
