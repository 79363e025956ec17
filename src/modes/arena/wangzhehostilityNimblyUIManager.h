#pragma once
// The best-of-three challenge-back window "ui_win_wangzhehostility" (group "WangZheHostility"):
// a player who beat the player in defence, with that player's formations (hidden by their rank),
// the wait before the next challenge on the challenge button, and the challenge, which opens the
// VS window "ui_win_wangzhevs" with [a copy of the arena record, the opponent, 3] (three windows
// back from VS reach the arena main window). Opened with [the other player's
// NimblyWangZheRankPlayerInfo, the main window's arena record].
//
// The window's WidgetLists: labels 0 title; objects 0 the panel, 1 the challenge button (its first
// label the button's text). Handlers by widget name: TiaoZhan, CloseBtn (the shadow acts as it).
#include <cstdint>
#include <memory>
#include <string>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/engine/Object.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}
struct NimblyWangZheOpp;
struct NimblyWangZhePB;
struct NimblyWangZheRankPlayerInfo;

class wangzhehostilityNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_wangzhehostility";
  static constexpr const char* kGroup = "WangZheHostility";
  static constexpr const char* kVsWindow = "ui_win_wangzhevs";
  // From VS back through this window and the fight records to the arena main window.
  static constexpr int32_t kVsBackLevel = 3;

  wangzhehostilityNimblyUIManager() = default;
  explicit wangzhehostilityNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<NimblyWangZheBaseWindow> baseWindow;
  plat::LiveRef<plat::SceneObject> tiaozhanBtn;
  std::shared_ptr<NimblyWangZheRankPlayerInfo> playerInfo;
  std::shared_ptr<NimblyWangZhePB> info;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;

  // True with a challenge left; otherwise the toast "wangzheleavecountnotenough".
  bool NimblyCheckLeaveCount();
  // The opponent the VS window gets, built from playerInfo.
  std::shared_ptr<NimblyWangZheOpp> Opponent() const;

  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  int32_t LeaveCount() const;
  plat::LiveRef<plat::ui::Label> buttonLabel_;
};
