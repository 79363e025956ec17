#pragma once
// The base of floating head-up texts. Two ways to drive an item:
//
// - On its own (the main city's speech bubble): Show(pars, follow) shows it once with the caller's
//   parameters (NimblyDoShow), then each frame it is placed at its target plus NimblyDoCalcOffset
//   and NimblyDoUpdateOthers runs, with the game time since it was shown; it is removed (its object
//   deactivated) once NimblyisShouldHide answers true or its target is gone. Without a target the
//   item stays where it was put.
// - By the combat-text emitter that owns it (Nimblyowner): the emitter calls NimblyShow when it
//   releases the text, then every frame NimblyShouldHide and, while that is false,
//   NimblyUpdatePos. The item keeps the anchor it had on its first placement, and expires when its
//   hook says so, when its owner or the owner's target is gone, or when its reference point (the
//   unit's ground position, or the battle camera's position for a target without a unit) has moved
//   2 or more on any axis since it was shown.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

class Soldier;

// What an item asks of the emitter that owns it (the emitter itself lives with the HUD managers).
class NimblyHudTextOwner : public plat::Component {
 public:
  // The object the emitter floats its texts over; null when it has none or it is gone.
  virtual plat::SceneObject* NimblyTarget() const = 0;
};

class NimblyHudTextItemBase : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;
  // The move of the reference point that makes an emitter's text expire at once.
  static constexpr float kMoveLimit = 2.0f;

  // ---- self-driven showing ----
  // The object followed (none: the item is not moved) and where the item was put when shown.
  plat::LiveRef<plat::SceneObject> target;
  bool hasTarget = false;
  // The total time the caller gives the item (0 when it gives none); passed to every hook.
  float totalTime = 0;
  // Game time at which the item was shown; negative while it is not shown.
  double shownAt = -1;

  // ---- emitter-driven showing ----
  // Game time at which the emitter released the text (NimblyStartTime).
  float startTime = 0;
  // The anchor used for the current frame.
  plat::Vec3 startPos{};
  // The next placement adopts the anchor the emitter passes in.
  bool isFirst = true;
  // The reference point captured when shown.
  plat::Vec3 cameraPos{};
  // The unit found on the emitter's target.
  plat::LiveRef<Soldier> soldier;
  plat::LiveRef<NimblyHudTextOwner> Nimblyowner;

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

  // ---- the emitter's operations ----
  float NimblyStartTime() const { return startTime; }
  void NimblyStartTime(float t) { startTime = t; }
  // Nothing when the owner or its target is gone; otherwise finds the unit, captures the
  // reference point, activates the item and shows the values.
  void NimblyShow(const Pars& pars);
  // Places the item: local position = the anchor of its first placement + (0, textOffset, 0) + the
  // kind's offset at the time since it was released.
  void NimblyUpdatePos(plat::Vec3 pos, float textOffset, float time, float totalTime);
  // Whether the text has expired at this game time.
  bool NimblyShouldHide(float time, float totalTime);
  void NimblyHide();
  // Shows new values from the next placement's anchor.
  void NimblyUpdateValue(const Pars& pars);
  void Nimblydepth(int32_t val) { NimblySetDepth(val); }

 private:
  // The unit's ground position (x, y, 0), or the battle camera's position without a unit.
  plat::Vec3 ReferencePoint();
  plat::Vec3 base_{};
};
