#pragma once
// The idle boss's result window "ui_win_guajibossbattleend", opened by the boss battle window over
// itself with [BattleEndInfo, hurt records]. It reports the battle with "fightEnd": the life the
// first enemy lost in this battle (0 without enemy records) and whether the battle was won; the
// reply's credited damage and silver fill the two labels. The confirm goes back three windows
// (also after a failed report: the window opens with its labels empty); leaving closes the battle
// camera and broadcasts the battle's recycling (event 3).
//
// Widgets by position in the window's WidgetLists: labels 0 the damage, 1 the silver. Handlers by
// widget name: Sure.
#include <cstdint>
#include <memory>

#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/Idle.h"

class guajibossbattleendNimblyUIManager : public BattleBaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_guajibossbattleend";

  // ---- fields, in order ----
  std::shared_ptr<GuajiBossBattleEndResp> guajiBattleEndResp;  // null until the reply arrived
  plat::LiveRef<plat::ui::Label> hurtLabel, silverLabel;

  void NimblyInitOther() override;
  void NimblyDeActive() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnSureNimblyClick(plat::SceneObject* sender);

  // The report of a battle's end: the first enemy record's life lost this round, and the win.
  static GuajiBossBattleEndReq RequestOf(const BattleEndInfo* end);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
