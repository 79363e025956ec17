/*
 * Checks that a ladder challenge is possible, collects a line-up from the formation editor and
 * launches the fight with it. Both buttons lead to OnFormationNimblyClick; the editor's
 * confirmation comes back through NimblyOnFormationFight to NimblyStartFight, and StartFightClick
 * runs last, after the way back. That last step is static and works on copies, because this window
 * may no longer exist by then.
 */
#include "modes/arena/PVPPlayerDetailBaseNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/pvpNimblyUIManager.h"
#include "records/BattleStarts.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/UIController.h"

using namespace arena_detail;

const UIHandlers& PVPPlayerDetailBaseNimblyUIManager::Handlers() const {
  using W = PVPPlayerDetailBaseNimblyUIManager;
  // The table is built on the first call and reused; it starts from the parent's handlers, so the
  // inherited ones stay in it.
  static const UIHandlers table = UIHandlers::Of<W>(playerdetailNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnFormationNimblyClick);
  return table;
}

// Missing ladder state counts as no challenges left and shows the same hint.
bool PVPPlayerDetailBaseNimblyUIManager::NimblyCheckLeaveCount() const {
  if (pvpInfo && pvpInfo->leaveCount > 0) return true;
  Toast("pvpleavecountnotenough");
  return false;
}

// Without an opponent the click ends silently, since the short-circuit skips the count check and
// its hint.
void PVPPlayerDetailBaseNimblyUIManager::OnFormationNimblyClick(plat::SceneObject* sender) {
  // A challenge needs a chosen opponent.
  if (!oppInfo || !NimblyCheckLeaveCount()) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<PVPPlayerDetailBaseNimblyUIManager> self(this);
  plat::ValueArray pars;
  pars.emplace_back(h->PVPBattleFormation());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& result) {
    if (PVPPlayerDetailBaseNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(result);
  }));
  pars.emplace_back(Localised("fight"));
  NimblyShowWindow(sender ? sender : sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

// Virtual, so a derived window can act before the fight starts or instead of it.
void PVPPlayerDetailBaseNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& result) { NimblyStartFight(result); }

void PVPPlayerDetailBaseNimblyUIManager::NimblyStartFight(const plat::ValueArray& result) {
  if (!oppInfo) return;
  // The opponent and the line-up are taken now; this window closes on the way back.
  const std::shared_ptr<NimblyPlayerBaseInfo> opponent = oppInfo;
  // A short result gives empty lists instead of an out-of-range read. TextsOf drops entries that
  // are not text, so ["a", 5, "b"] yields two names and "b" moves to the second position.
  const std::vector<std::string> names = result.size() > 0 ? TextsOf(result[0]) : std::vector<std::string>{};
  const std::vector<std::string> skills = result.size() > 1 ? TextsOf(result[1]) : std::vector<std::string>{};
  BackBehindLoading(this, NimblyReturnDepth(), [opponent, names, skills] { StartFightClick(opponent, names, skills); });
}

void PVPPlayerDetailBaseNimblyUIManager::StartFightClick(const std::shared_ptr<NimblyPlayerBaseInfo>& opponent,
                                                         const std::vector<std::string>& wuJiangs,
                                                         const std::vector<std::string>& wiseskillIds) {
  if (!opponent) return;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(pvpNimblyUIManager::Notify_PVPBattle, plat::Value(opponent));
  auto req = std::make_shared<NimblyStartPVPReq>();
  req->oppId = opponent->playerID;
  req->oppName = opponent->playerName;
  req->wuJiangs = wuJiangs;
  req->wiseskillIds = wiseskillIds;
  req->bossID = MainBossID().value_or(std::string());
  // In place of the ladder window, which stays on the stack
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  // The id and name are read from opponent, as req has already been handed over when the later
  // entries are built.
  ctrl->TransTo(ctrl->CurrentWindowObject(), kLauncherWindow,
                plat::ValueArray{plat::Value(std::move(req)), plat::Value(opponent->playerID),
                                 plat::Value(opponent->playerName), plat::Value(opponent->headTexture)},
                true, nullptr);
}
