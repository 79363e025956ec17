#pragma once
// The in-battle window "ui_win_limitbossbattle" of the timed boss's fights and of the legion boss's:
// on the battle window base, the boss's title, icon, life bar and rage bar (the enemy side's main
// boss once it is created) and the auto-release button, remembered per player under
// "autoRelease" where the fight allows it. At the end it opens the fight's result window by the
// type of the battle's start request; a skipped fight goes back two windows.
//
// Opening arguments: the battle's units, its LevelInfo, whether the fight allows auto-release.
//
// Widgets (window lists; index 0 items belong to the base): objects 1 the second parent of the
// general icons, 2 the auto-release button; labels 1 the boss's title, 2 the button's text;
// sprites 2 and 6 the button's two pictures, 3 the rage bar, 4 the life bar, 5 the boss's icon;
// effects 2 the effect inviting the player to switch auto-release on.
#include <memory>
#include <string>

#include "battle/windows/BossBattleWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class limitbossbattleNimblyUIManager : public BossBattleWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_limitbossbattle";
  static constexpr const char* kLimitBossEndWindow = "ui_win_limitbossbattleend";
  static constexpr const char* kLegionBossEndWindow = "ui_win_legionbossbattleend";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> autoReleaseTex0, autoReleaseTex1;
  plat::LiveRef<plat::ui::Label> autoLabel;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void SetAutoRelease(bool on) override;
  void NimblyBattleEnd(const plat::Value& info) override;

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 protected:
  // The boss's title and icon from its unit's name.
  void OnBossArrived(plat::SceneObject* boss) override;
};
