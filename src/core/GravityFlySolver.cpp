/*
 * Sets up the flight once in the constructor, then Update advances the object with the stored g,
 * dir_xz and vy.
 */
#include "core/GravityFlySolver.h"

namespace LocalUtils::AdditionalMath {

using plat::Vec3;

GravityFlySolver::GravityFlySolver(const IRangeShooter* shooter, Vec3 targetPos) : ShooterFlySolver(shooter) {
  const IRangeShooter* s = this->shooter();
  float v = s ? s->RangeFlySpeed() : 0.0f;
  float w = s ? s->RangeFlySpeedY() : 0.0f;
  bool arc = GrvFlyInit(StartPosition(targetPos), targetPos, v, w, g, dir_xz);
  // The vertical speed is kept only when GrvFlyInit reports an arc.
  vy = arc ? w : 0.0f;
}

void GravityFlySolver::Update(plat::SceneObject* trans) { GrvFlyUpdate(g, CurrentSpeed(), dir_xz, vy, trans); }

}  // namespace LocalUtils::AdditionalMath
