#pragma once
// The robbery's end window "ui_win_hubaobattleend" (on the end-window base, group "BattleEnd",
// sliding in from (0, 50, 0)), opened by the battle window over itself when a robbery fight has
// ended, with [BattleEndInfo, hurt records]. It reports the fight with "HuBaoBattleEnd" (the robbed
// player of the start request and the win flag); the reply brings the booty, the new escort state
// with its rob stamina and the player's record. A gold gain is reported to the host. A won robbery
// shows the robbing generals, the booty with its kind's picture and the gold; a lost one the base's
// loss panel. A skipped fight (the battle window leaves those before this window) shows as a loss
// and sends nothing. Where the report fails, the request path shows its error and the window shows
// the loss panel, so the player can leave.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// general list; "objects3" 0 the loss panel (the base's); labels 0 the booty, 1 the gold; sprites
// 0 the booty's picture. Handlers: the base's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class NimblyBattleEndWuJiangList;
struct NimblyHuBaoBattleEndResp;

class hubaobattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubaobattleend";
  // The reason the host is told with the gold a robbery brought.
  static constexpr const char* kGiveReason = "HuBaoBattleEnd";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> valLabel, goldLabel;
  plat::LiveRef<plat::ui::Sprite> valIcon;
  plat::LiveRef<NimblyBattleEndWuJiangList> wuJiangList;
  // The reply shown (a local one for a skipped or failed report).
  std::shared_ptr<NimblyHuBaoBattleEndResp> resp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {0, 50, 0}; }

  // Shows a reply: the base's win or loss view, on a win the generals and the booty.
  void NimblyLoadValue(std::shared_ptr<NimblyHuBaoBattleEndResp> reply, std::function<void()> onFinished);

  static void RegisterWindowType();
};
