/*
 * Ties a timed boss window's scene, camera, music and callbacks to its life cycle. Enabling sets
 * them up and disabling drops the start-fight subscription, while the camera and the top bar's
 * callback last until NimblyDeActive. Hiding recycles the 3D objects but keeps the camera, and
 * unhiding calls NimblyDoShow3D again.
 */
#include "modes/challenge/detail/TimedBossWindow.h"

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "platform/media/Camera.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"

namespace challenge_detail {

void TimedBossWindow::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  ShowBossScene();
  // A disable leaves the camera alive, so enabling again must reuse it or a second one would be
  // stacked on the first.
  if (!cfwCam.get()) {
    const CameraPose pose = BossCameraPose();
    plat::Camera* cam = nullptr;
    cfwCam = MakeBossCamera(pose.name, pose.fov, pose.pos, pose.rotation, &cam, pose.farPlane);
    main3DCamera = cam;
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
  if (auto* bus = MsgCenter::instance()) {
    // The closure holds a live reference, so a message that comes after the window is gone does
    // nothing.
    plat::LiveRef<TimedBossWindow> self(this);
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, StartFightName(), [self](const plat::Value& v) {
                     if (TimedBossWindow* w = self.get()) w->OnStartFight(v);
                   }));
  }
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) {
    plat::LiveRef<TimedBossWindow> self(this);
    top->BindUpdateOther([self] {
      if (TimedBossWindow* w = self.get()) w->BindState();
    });
  }
}

void TimedBossWindow::NimblyDoDisable() {
  UIManager::NimblyDoDisable();
  // The subscription is matched by this window and StartFightName, not by the callback, so the
  // name must be the same here as in NimblyDoEnable.
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, StartFightName(), nullptr));
}

void TimedBossWindow::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void TimedBossWindow::NimblyDeActive() {
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  // Clearing the reference lets the next enable see that it has to build a new camera.
  cfwCam = nullptr;
  main3DCamera = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

void TimedBossWindow::NimblydoHide() {
  UIManager::NimblydoHide();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void TimedBossWindow::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  NimblyDoShow3D();
}

}  // namespace challenge_detail
