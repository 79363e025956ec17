#pragma once
// The auto-release switch the boss and city-defence battle windows share, on the battle window
// base: the button and its invitation effect, allowed or not by the fight's opening arguments and
// remembered per player under "autoRelease"; and event 129, which opens the battle camera and
// starts the battle. Each window shows the switch its own way (SetAutoRelease).
#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "platform/engine/Object.h"

class UI3DFX;

class AutoReleaseBattleWindow : public BattleBaseNimblyUIManager {
 public:
  static constexpr const char* kAutoReleaseKey = "autoRelease";
  static constexpr const char* kNoAutoRelease = "autoreleasethreestar";

  plat::LiveRef<plat::SceneObject> autoReleaseBtn;
  plat::LiveRef<UI3DFX> canRealeaseFx;
  // The fight's permission, from the opening arguments.
  bool canAutoRelease = false;

  void NimblyDoActive() override;
  void NimblyDeActive() override;

  // Without the permission the "autoreleasethreestar" toast; else the stored choice flipped.
  void OnautoReleaseNimblyClick(plat::SceneObject* sender);
  // Event 129: the battle camera opens and the battle starts.
  void DoPVEStart(const plat::Value& payload);
  // After the window is shown: the switch shown; off without the permission, else the stored choice.
  void init();
  // The invitation effect: stopped while auto-release is on, else playing.
  void PlayReleaseFx(bool on) { PlayInvitationFx(canRealeaseFx.get(), on); }
  // The same for any battle window's invitation effect (none: nothing).
  static void PlayInvitationFx(UI3DFX* fx, bool on);
};
