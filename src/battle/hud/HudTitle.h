#pragma once
// The holder of one head title over a target object (HudTitle), a pooled instance of the
// template of HudTitleManager.
//
// A bound holder stays hidden until its first update; each update shows it and places it over the
// target once (in whole HUD units, as the combat texts are placed). A title hides again when its
// own time-out passes (real time, so also while the game is paused) or when its target has moved
// 10 HUD units from where it was placed, and shows again with the next update.
#include <string>
#include <vector>

#include "battle/hud/NimblyHudTitleBase.h"
#include "battle/hud/NimblyHudTitleKind.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
}

class HudTitle : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;

  bool disableIfInvisible = true;
  plat::LiveRef<plat::SceneObject> target;
  plat::LiveRef<plat::Camera> gameCamera;
  plat::LiveRef<plat::Camera> uiCamera;
  bool mIsVisible = false;
  plat::LiveRef<NimblyHudTitleBase> title;
  float height = 0;

  plat::SceneObject* Target() const { return target.get(); }
  void Target(plat::SceneObject* t) { target = t; }

  // Returns the children to the pool and binds a new title of the kind with the values; the holder
  // hides until its first update. Without a title instance the holder stays hidden.
  void Bind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& titleName, const Pars& pars,
            float h, NimblyHudTitleKind kind);
  void UpdateValue(const Pars& pars);
  void ClearTitle();
  plat::Vec3 CalcPos(bool& isVisible);
  void SetVisible(bool visible) { mIsVisible = visible; }
  // The per-frame step: place, or hide once the title says so.
  void Step();

  void EveryFrame() override { Step(); }
};
