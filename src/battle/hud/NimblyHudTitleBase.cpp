/*
 * Decides when a head title moves and when it hides. A bind or update sets isFirst, which blocks
 * hiding until NimblyShouldUpdatePos grants one move and clears it.
 */
#include "battle/hud/NimblyHudTitleBase.h"

#include <cmath>

bool NimblyHudTitleBase::NimblyisShouldUpdate() {
  ++count;
  // With updateFrameCount at 2, every second call passes; the first test also avoids a modulo by
  // zero.
  return updateFrameCount > 0 && count % updateFrameCount == 0;
}

void NimblyHudTitleBase::NimblyBindValue(const Pars& pars) {
  count = 0;
  isFirst = true;
  NimblyDoBindValue(pars);
}

void NimblyHudTitleBase::NimblyUpdateValue(const Pars& pars) {
  isFirst = true;
  NimblyDoUpdateValue(pars);
}

bool NimblyHudTitleBase::NimblyShouldHide(plat::Vec3 pos, float time) {
  if (isFirst) return false;
  if (NimblyisShouldHide(time - lastTime)) return true;
  return std::fabs(pos.x - targetPos.x) >= kMoveLimit || std::fabs(pos.y - targetPos.y) >= kMoveLimit ||
         std::fabs(pos.z - targetPos.z) >= kMoveLimit;
}

bool NimblyHudTitleBase::NimblyShouldUpdatePos() {
  const bool move = isFirst || (followTarget && NimblyisShouldUpdate());
  isFirst = false;
  return move;
}
