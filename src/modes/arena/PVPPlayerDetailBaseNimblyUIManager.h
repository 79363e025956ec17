#pragma once
// The base of the two windows that start a ladder fight, the opponent window and the challenge-back
// window, on the other-player detail window: it checks the challenges left, opens the formation
// editor with the ladder formation and starts the fight through the battle launcher.
//
// The fight: the editor's confirmation shows the battle loading screen and, once it is up and this
// window still exists, goes back NimblyReturnDepth windows (to the ladder window), tells the ladder
// window the opponent (event 28) and moves from it to "ui_win_BattleTemp" with
// [NimblyStartPVPReq, opponent id, name, head]; the request carries the main formation's boss.
// Without a chosen opponent no editor opens and no fight starts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hub/playerdetailNimblyUIManager.h"
#include "platform/engine/Value.h"

struct NimblyPVPInfo;

class PVPPlayerDetailBaseNimblyUIManager : public playerdetailNimblyUIManager {
 public:
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";

  PVPPlayerDetailBaseNimblyUIManager() = default;
  explicit PVPPlayerDetailBaseNimblyUIManager(FromTemplate t) : playerdetailNimblyUIManager(t) {}

  // ---- fields, in order ----
  // The ladder state the ladder window passed (the cached one).
  std::shared_ptr<NimblyPVPInfo> pvpInfo;

  // The editor's confirmation with [general names, wise-skill ids, ...].
  virtual void NimblyOnFormationFight(const plat::ValueArray& result);

  void OnTiaoZhanNimblyClick(plat::SceneObject* sender) { OnFormationNimblyClick(sender); }
  void OnFormationNimblyClick(plat::SceneObject* sender);
  // True with a challenge left; otherwise the floating "pvpleavecountnotenough".
  bool NimblyCheckLeaveCount() const;
  // Event 28 with the opponent, then the launcher in place of the current window.
  static void StartFightClick(const std::shared_ptr<NimblyPlayerBaseInfo>& opponent,
                              const std::vector<std::string>& wuJiangs, const std::vector<std::string>& wiseskillIds);

  const UIHandlers& Handlers() const override;

 protected:
  // The windows the fight goes back before the launcher: the editor and this window.
  virtual int32_t NimblyReturnDepth() const { return 2; }
  // Shows the loading screen, then goes back and starts the fight.
  void NimblyStartFight(const plat::ValueArray& result);
};
