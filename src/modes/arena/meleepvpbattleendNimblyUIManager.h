#pragma once
// The melee arena's end window "ui_win_meleepvpbattleend" (on the end-window base, group
// "BattleEnd", sliding in from (0, 50, 0)), opened by the PVP battle window over itself when a melee
// fight has ended, with [BattleEndInfo, hurt records]. It reports the outcome with
// "MeleePvpBattleEnd" and shows the base's win or loss panel with the score and power gained (the
// power "0" below 1) and, on a win, the player's generals. A reply of status 2 (the result was not
// accepted) is shown as a loss and the window confirms itself once open, without the player's
// record; so does a report that fails (after the request path's error), so the player is never left
// in an unopened window. The confirm ("sure", the base's) goes back three windows to the melee main
// window.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// general list; "objects3" 0 the loss panel (the base's); labels 0 the score, 1 the power.
// Handlers: the base's.
#include <functional>
#include <memory>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"

class NimblyBattleEndWuJiangList;
struct NimblyMeleePvpBattleEndResp;

class meleepvpbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_meleepvpbattleend";
  static constexpr int32_t kRefused = 2;  // the reply's status of a result the server did not take

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> score, power;
  plat::LiveRef<NimblyBattleEndWuJiangList> wujiangList;
  std::shared_ptr<NimblyMeleePvpBattleEndResp> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {0, 50, 0}; }

  // Shows a reply: a refused one (or none) as a loss that confirms itself once open; else the
  // recorded fight's result, score and power, and on a win the generals.
  void NimblyLoadValue(std::shared_ptr<NimblyMeleePvpBattleEndResp> resp, std::function<void()> onFinished);

  static void RegisterWindowType();

 private:
  // Presses "sure" once the window stack has finished showing this window.
  static plat::Routine ConfirmWhenOpen(plat::LiveRef<meleepvpbattleendNimblyUIManager> self);
};
