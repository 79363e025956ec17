#pragma once
// The ladder's challenge-back window "ui_win_pvphostilitydetail" (group "PVPHostility"), opened
// from a fight record's lost defence with [the opponent's NimblyPlayerBaseInfo, the ladder state]:
// the other player as the detail window draws him, and the challenge against him once the cooldown
// has run out. While a cooldown runs, the challenge button's label counts it down
// ("pvpnexthostilitytime" with "mm:ss") and both buttons are disabled; then the label reads
// "pvphostility" and both buttons are enabled while challenges are left. The fight goes back three
// windows (the editor, this window and the fight record window) before the launcher opens. A reload
// of the session caches closes the window.
//
// The window's WidgetLists: the detail window's, and buttons 0 formationBtn ("Formation"),
// 1 tiaozhanBtn ("TiaoZhan").
#include <cstdint>
#include <string>

#include "modes/arena/PVPPlayerDetailBaseNimblyUIManager.h"

namespace plat::ui {
class Button;
class Label;
}  // namespace plat::ui

class pvphostilitydetailNimblyUIManager : public PVPPlayerDetailBaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pvphostilitydetail";
  static constexpr const char* kGroup = "PVPHostility";

  pvphostilitydetailNimblyUIManager() = default;
  explicit pvphostilitydetailNimblyUIManager(FromTemplate t) : PVPPlayerDetailBaseNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Button> formationBtn, tiaozhanBtn;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyLoadOtherParam(const Pars& pars) override;
  void NimblyLoadValue() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyAfterReloadValue() override { NimblyReturnBack(sceneObject(), nullptr); }

  static void RegisterWindowType();

 protected:
  int32_t NimblyReturnDepth() const override { return 3; }

 private:
  // Both buttons in their looks: enabled with a challenge left.
  void LoadButtons(bool enabled);
  plat::LiveRef<plat::ui::Label> timeLabel_;
};
