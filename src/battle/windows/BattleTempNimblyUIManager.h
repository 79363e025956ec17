#pragma once
// The battle launcher "ui_win_BattleTemp": a window without widgets that mode windows open with a
// fight's start request and a few display arguments. It frees window memory for the battle, turns
// the request's run-time type into one way of starting the level (a server command through the
// session holder, a start of the battle director with a set-up the client holds, or a script's
// request bytes), and when the director announces the loaded level (event 116) it replaces itself
// with the battle window that suits the request; that window's open runs the director's start
// action and hides the loading screen.
//
// Requests are told apart by is-a tests in a fixed order, first match wins (a derived record
// matches its base). A form that starts nothing, or a loaded level for which no battle window
// suits, or a battle window that cannot be opened, is logged; the loading screen is hidden and the
// launcher goes back one window. A launcher
// left before its battle window opened (a refused start whose dialog returns home) hides the
// loading screen too.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

class BattleTempNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_BattleTemp";
  static constexpr const char* kBattleWindow = "ui_win_battle";
  static constexpr const char* kPvpBattleWindow = "ui_win_pvpbattle";
  static constexpr const char* kShouchengWindow = "ui_win_shouchengbattle";
  static constexpr const char* kGuajiWindow = "ui_win_guajibossbattle";
  static constexpr const char* kLegionBossWindow = "ui_win_limitbossbattle";
  static constexpr const char* kPvpAutoReleaseKey = "PVPAutoReleaseKey";

  // What the launcher reaches of parts not built here; start-up fills it and tests reset it.
  struct Seams {
    // The battle director's scripted level of that id (LevelBehaviour::StartSpecLevel). Unset:
    // the start is logged and the launcher leaves as for a request it cannot start.
    std::function<void(int32_t id)> startSpecLevel;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // ---- fields, in order ----
  plat::Value ext1, ext2, ext3;
  plat::Value req;
  plat::Value ext4, ext5, ext6;
  int32_t count = 0;
  std::string windowName;
  plat::ValueArray objs;

  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  // Event 116: [the player's units, the director's start action, the LevelInfo].
  void NimblyLevelLoaded(const plat::Value& payload);

  // The battle window was asked for (one launch per launcher).
  bool launched() const { return launched_; }

  static void RegisterWindowType();

  void OnDestroy() override;

 private:
  void Unsubscribe();
  // Starts the level of the stored request; false when no form matched.
  bool StartByRequest();
  // Logs why, hides the loading screen and goes back one window once the window stack is idle.
  void Leave(const std::string& why);
  static plat::Routine LeaveWhenIdle(plat::LiveRef<BattleTempNimblyUIManager> self);
  static plat::Routine WatchOpen(plat::LiveRef<BattleTempNimblyUIManager> self, std::string window);
  void Open(const std::string& window, plat::ValueArray args, plat::Value startAction);

  bool launched_ = false;
  bool leaving_ = false;
};
