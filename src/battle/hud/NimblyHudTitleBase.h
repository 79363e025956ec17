#pragma once
// The base of the head titles that a holder (HudTitle) carries: when a title updates its place
// over the target, and when it hides.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

class NimblyHudTitleBase : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;
  // The move on screen (HUD units, any axis) that hides a placed title.
  static constexpr float kMoveLimit = 10.0f;

  bool followTarget = false;
  int32_t updateFrameCount = 2;
  int32_t count = 0;
  float lastTime = 0;
  bool isFirst = true;
  plat::Vec3 targetPos{};

  float NimblyLastTime() const { return lastTime; }
  void NimblyLastTime(float t) { lastTime = t; }

  // ---- the hooks, in order ----
  virtual bool NimblyisShouldHide(float /*time*/) { return false; }
  virtual bool NimblyisShouldUpdate();
  virtual void NimblyDoBindValue(const Pars& /*pars*/) {}
  virtual void NimblyDoUpdateValue(const Pars& /*pars*/) {}

  void NimblyBindValue(const Pars& pars);
  void NimblyUpdateValue(const Pars& pars);
  bool NimblyShouldHide(plat::Vec3 pos, float time);
  bool NimblyShouldUpdatePos();
  void NimblyAfterUpdatePos(plat::Vec3 pos) { targetPos = pos; }
};
