/*
 * Reads the auto-release choice from the local player data and hands it to SetAutoRelease and the
 * invitation effect, in init and again on each permitted click. The start event is heard only
 * between activation and deactivation.
 */
#include "battle/windows/AutoReleaseBattleWindow.h"

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

void AutoReleaseBattleWindow::NimblyDoActive() {
  BattleBaseNimblyUIManager::NimblyDoActive();
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_PVEStart, MsgAction(this, &AutoReleaseBattleWindow::DoPVEStart));
}

void AutoReleaseBattleWindow::NimblyDeActive() {
  BattleBaseNimblyUIManager::NimblyDeActive();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_PVEStart, MsgAction(this, &AutoReleaseBattleWindow::DoPVEStart));
}

void AutoReleaseBattleWindow::init() {
  if (plat::SceneObject* b = autoReleaseBtn.get()) b->SetActive(true);
  // Without the permission the stored choice is neither read nor changed, so it survives for the
  // next fight that allows it.
  if (!canAutoRelease) return SetAutoRelease(false);
  const bool on = LocalPlayerData::GetBool(kAutoReleaseKey, false);
  SetAutoRelease(on);
  PlayReleaseFx(on);
}

void AutoReleaseBattleWindow::PlayInvitationFx(UI3DFX* fx, bool on) {
  if (!fx) return;
  // The effect invites the player to switch on, so it rests while the switch is on; a running one
  // is not started again.
  if (on)
    fx->Stop();
  else if (!fx->IsPlaying())
    fx->Play(nullptr);
}

void AutoReleaseBattleWindow::OnautoReleaseNimblyClick(plat::SceneObject*) {
  if (!canAutoRelease) {
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(kNoAutoRelease), 2.0f, 0.5f);
    return;
  }
  const bool on = !LocalPlayerData::GetBool(kAutoReleaseKey, false);
  LocalPlayerData::SetBool(kAutoReleaseKey, on);
  SetAutoRelease(on);
  PlayReleaseFx(on);
}

void AutoReleaseBattleWindow::DoPVEStart(const plat::Value&) {
  // The camera is opened before the director starts the battle.
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->DoStartBattle();
}
