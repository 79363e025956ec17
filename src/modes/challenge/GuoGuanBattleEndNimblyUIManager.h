#pragma once
// The gates' battle-end window "ui_win_GuoGuanBattleEnd" (on the end-window base), opened by the
// in-battle window over itself when a gate fight has ended (also a skipped one), with
// [BattleEndInfo, hurt records]. It reports the fight with "GuoGuanBattleEnd": after a loss every
// name of the start request fallen, after a win none; every defender of the stored current gate
// by name (one missing from the battle's results or not alive fallen, a living one with the HP it
// lost, the full 64-bit figure, and its rage truncated); the start request's names and wise
// skills. A skipped battle is not reported and shows as a loss. A win shows up to four of the
// reply's rewards; "sure" (the base's) goes back three windows.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the stored state keeps what it held.
//
// The window's WidgetLists: "objects" 0 the win panel (the base's), 1 to 4 the reward slots;
// "objects3" 0 the loss panel (the base's).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Value.h"

class NimblyGuoGuanRewardItem;
struct NimblyGuoGuanBattleEndReq;
struct NimblyGuoGuanBattleEndResp;
struct NimblyGuoGuanGuanQiaInfo;

class GuoGuanBattleEndNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_GuoGuanBattleEnd";
  static constexpr size_t kRewards = 4;

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyGuoGuanRewardItem>> rewards;
  std::shared_ptr<NimblyGuoGuanBattleEndResp> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {50, 60, 0}; }

  // The report of the fight against the gate as stored (none: no defenders reported).
  static std::shared_ptr<NimblyGuoGuanBattleEndReq> NimblyMakeEndReq(const BattleEndInfo& end,
                                                                      const NimblyGuoGuanGuanQiaInfo* gate);

  static void RegisterWindowType();

 private:
  void NimblyShowResult(std::shared_ptr<NimblyGuoGuanBattleEndResp> reply, std::function<void()> onFinished);
};
