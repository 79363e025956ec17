#pragma once
// The life cycle the boss windows of the challenge modes (the limited boss, MoWang and XianRen)
// share: the boss's scene behind the widgets through the window's own camera, the menu music, the start-fight event and
// the currency bar's hook bound while enabled, the models recycled while hidden and when put away.
// Each window gives its camera's pose, its start-fight handler and its binding steps.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

namespace plat {
class Camera;
}

namespace challenge_detail {

class TimedBossWindow : public UIManager {
 public:
  using UIManager::UIManager;

  // The window's own camera object and its camera, made on the first enable.
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::Camera> main3DCamera;

  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyAfterReloadValue() override { ReloadState(); }

 protected:
  struct CameraPose {
    const char* name;
    float fov;
    plat::Vec3 pos, rotation;
    float farPlane = 300;
  };
  virtual CameraPose BossCameraPose() const = 0;
  // The name the start-fight handler is subscribed under, and the handler.
  virtual const char* StartFightName() const = 0;
  virtual void OnStartFight(const plat::Value& payload) = 0;
  // Binds the cached state (the currency bar's update runs it too).
  virtual void BindState() = 0;
  // Asks the server for the state again and binds it on the reply.
  virtual void ReloadState() = 0;
  // On enable: the main scene hidden and the boss's scene shown (nothing for a window whose
  // scene comes with its models).
  virtual void ShowBossScene() {}
};

}  // namespace challenge_detail
