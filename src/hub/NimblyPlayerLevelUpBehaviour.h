#pragma once
// NimblyPlayerLevelUpBehaviour lives on the long-lived object "levelup" and opens the level-up
// popup "ui_win_playerlevelup" (playerlevelupNimblyUIManager) over the current window on every
// level-up event (122).
#include "core/Singleton.h"
#include "platform/engine/Object.h"

class NimblyPlayerLevelUpBehaviour : public SingletonBehaviour<NimblyPlayerLevelUpBehaviour> {
 public:
  static constexpr const char* kPopup = "ui_win_playerlevelup";
  // Opens the level-up popup over the controller's current window.
  void levelup(const plat::Value& obj);
  void OnDestroy() override;

  // Registers the behaviour and the three popup classes.
  static void RegisterTypes();

 protected:
  void AfterAwake() override;
};
