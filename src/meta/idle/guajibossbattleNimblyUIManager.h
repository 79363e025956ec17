#pragma once
// The idle boss's in-battle window "ui_win_guajibossbattle", opened by the battle launcher with
// [the battle's units, its LevelInfo, whether auto-release is allowed, the boss's name]. On the
// battle window base it adds the boss panel (the boss's title and icon from the name, its life bar
// and its rage bar, the enemy side's main boss once it is on the field) and the auto-release
// switch, remembered per player and zone under "autoRelease" where the fight allows it; elsewhere
// a press toasts "autoreleasethreestar". Event 129 opens the battle camera and starts the battle;
// at its end the result window "ui_win_guajibossbattleend" opens over this one with
// [BattleEndInfo, hurt records]. The tutorial's hint condition ShowHint (the card's general has its
// main skill ready) is the base's.
//
// The rage bar follows the boss's main-skill readiness only for changes of 0.02 or more, and stays
// empty for a boss without a main skill. Life events of other units only move the base's icons.
//
// Widgets (window lists; index 0 items belong to the base): objects 1 the second parent of the
// general icons, 2 the auto-release button; labels 1 the boss's title; sprites 2 the button's text
// picture, 3 the rage bar, 4 the life bar, 5 the boss's icon, 6 the button's background;
// effects 2 the effect inviting the player to switch auto-release on.
#include <string>

#include "battle/windows/BossBattleWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class guajibossbattleNimblyUIManager : public BossBattleWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_guajibossbattle";
  static constexpr const char* kEndWindow = "ui_win_guajibossbattleend";
  static constexpr const char* kTextOn = "ui_zd_guaji";
  static constexpr const char* kBackOn = "ui_zd_btn01";
  static constexpr const char* kTextOff = "ui_zd_zidong";
  static constexpr const char* kBackOff = "ui_zd_btn02";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> autoReleaseTex, autoReleaseBg;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void SetAutoRelease(bool on) override;
  void NimblyBattleEnd(const plat::Value& info) override;

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
