#pragma once
// The ladder's opponent window "ui_win_pvpdetail" (group "PVPOpponent"), opened by the ladder
// window with [not used, the ladder state]: asks "CheckOpponent" for three opponents, shows them as
// cards, and the chosen one's generals in the scene "pvpnew" with his wise skills and boss. The
// last card is chosen first and after every change of opponents ("Change"); the challenge
// ("TiaoZhan") opens the formation editor, whose fight goes back two windows to the ladder window
// and starts the fight. A reply with fewer than three opponents hides the cards left over; with
// none the challenge is disabled. A reload of the session caches closes the window.
//
// The window's WidgetLists: labels 0 the player's ladder fight (the detail window's); objects 0 to
// 4 the general rows (the detail window's), 5 to 7 the opponent cards; buttons 0 tiaozhanBtn.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "modes/arena/PVPPlayerDetailBaseNimblyUIManager.h"

namespace plat::ui {
class Button;
}
class NimblyPVPOponentItem;
struct NimblyPVPOppResp;

class pvpdetailNimblyUIManager : public PVPPlayerDetailBaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pvpdetail";
  static constexpr const char* kGroup = "PVPOpponent";
  static constexpr int32_t kOpponents = 3;

  pvpdetailNimblyUIManager() = default;
  explicit pvpdetailNimblyUIManager(FromTemplate t) : PVPPlayerDetailBaseNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::array<plat::LiveRef<NimblyPVPOponentItem>, kOpponents> opponents;
  plat::LiveRef<plat::ui::Button> tiaozhanBtn;
  std::shared_ptr<NimblyPVPOppResp> pvpResp;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShow3D() override;
  void NimblyAfterReloadValue() override { NimblyReturnBack(sceneObject(), nullptr); }
  using playerdetailNimblyUIManager::NimblyLoadValue;
  void NimblyLoadValue(const std::shared_ptr<NimblyPVPOppResp>& resp);
  // The cards' selection action: the opponent's generals, wise skills and boss.
  void NimblyOnPlayerDetail(const std::shared_ptr<NimblyPlayerBaseInfo>& info);
  void OnChangeNimblyClick(plat::SceneObject* sender);
  // Checks the last card that shows an opponent (the third of three); with none, no one is chosen.
  void NimblyCheckLastCard();

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  // The cards bound to an opponent of the last reply.
  size_t shownCards_ = 0;
};
