#pragma once
// The base of floating head-up texts. An item is shown once with the caller's parameters
// (NimblyDoShow), then each frame it is placed at its target plus NimblyDoCalcOffset and
// NimblyDoUpdateOthers runs, with the game time since it was shown; it is removed (its object
// deactivated) once NimblyisShouldHide answers true or its target is gone. Without a target the
// item stays where it was put.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

class NimblyHudTextItemBase : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;

  // The object followed (none: the item is not moved) and where the item was put when shown.
  plat::LiveRef<plat::SceneObject> target;
  bool hasTarget = false;
  // The total time the caller gives the item (0 when it gives none); passed to every hook.
  float totalTime = 0;
  // Game time at which the item was shown; negative while it is not shown.
  double shownAt = -1;

  // ---- the hooks, in order ----
  virtual void NimblyRefreshFont() {}
  virtual void NimblyDoUpdateOthers(float /*time*/, float /*totalTime*/) {}
  virtual plat::Vec3 NimblyDoCalcOffset(float /*time*/, float /*totalTime*/) { return {}; }
  virtual bool NimblyisShouldHide(float /*time*/, float /*totalTime*/) { return false; }
  virtual void NimblyDoShow(const Pars& /*pars*/) {}
  virtual void NimblySetDepth(int32_t /*depth*/) {}

  // Shows the item over the target (none: where it stands) with the parameters; its clock
  // starts now.
  void Show(const Pars& pars, plat::SceneObject* follow = nullptr, float total = 0);
  // Seconds of game time since the item was shown (0 while not shown).
  float Elapsed() const;
  bool IsShown() const { return shownAt >= 0; }

  void EveryFrame() override;

 private:
  plat::Vec3 base_{};
};
