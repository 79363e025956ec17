#pragma once
// The in-battle window "ui_win_shouchengbattle" of a city defence fight: the three defending
// generals fight the current stage on the battle window base (a Pve battle), with the auto-release
// switch remembered per player under "autoRelease" where the fight allows it. At the end it opens
// the fight's result window with the battle's end record and the window's general icons.
//
// Opening arguments: the battle's units, its LevelInfo, whether the fight allows auto-release.
//
// Widgets (window lists; index 0 items belong to the base): objects 1 the second parent of the
// general icons, 2 the auto-release button; sprites 2 the button's caption; effects 2 the effect
// inviting the player to switch auto-release on.
#include <string>

#include "battle/windows/AutoReleaseBattleWindow.h"
#include "platform/engine/Object.h"

class shouchengbattleNimblyUIManager : public AutoReleaseBattleWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_shouchengbattle";
  static constexpr const char* kEndWindow = "ui_win_shouchengbattleend";
  static constexpr const char* autoReleaseKey = kAutoReleaseKey;
  static constexpr const char* kCaptionOn = "ui_com_ziti_gjz";
  static constexpr const char* kCaptionOff = "ui_com_ziti_zdzd";
  static constexpr const char* kPersonLog = "人名：";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> autoReleaseTex;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void SetAutoRelease(bool on) override;
  void NimblyBattleEnd(const plat::Value& info) override;
  void NimblyAddPerson(const plat::Value& unit) override;
  void NimblyDecreaseBlood(const plat::Value& payload) override;

  // The city defence has no boss bar.
  void DecreaseBossBlood() {}

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
