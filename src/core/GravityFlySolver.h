#pragma once
// The ballistic arc of a shooter's projectile at a target position; a straight flight when the
// shooter's speeds give no arc.
#include "core/FlySolver.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class GravityFlySolver : public ShooterFlySolver {
 public:
  GravityFlySolver(const IRangeShooter* shooter, plat::Vec3 targetPos);
  void Update(plat::SceneObject* trans) override;
  float vy = 0;
  plat::Vec3 dir_xz;
  float g = 0;
};

}  // namespace LocalUtils::AdditionalMath
