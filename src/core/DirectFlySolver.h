#pragma once
// The straight flight of a shooter's projectile at a target position, at the shooter's current
// horizontal speed.
#include "core/FlySolver.h"
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class DirectFlySolver : public ShooterFlySolver {
 public:
  DirectFlySolver(const IRangeShooter* shooter, plat::Vec3 targetPos);
  void Update(plat::SceneObject* trans) override;
  plat::Vec3 dir;
};

}  // namespace LocalUtils::AdditionalMath
