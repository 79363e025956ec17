/*
 * Fixes the flight direction once, from the start position to the target, and then moves along it
 * at the speed the shooter has at each Update.
 */
#include "core/DirectFlySolver.h"

namespace LocalUtils::AdditionalMath {

using plat::Vec3;

DirectFlySolver::DirectFlySolver(const IRangeShooter* shooter, Vec3 targetPos) : ShooterFlySolver(shooter) {
  dir = (targetPos - StartPosition(targetPos)).Normalized();
}

void DirectFlySolver::Update(plat::SceneObject* trans) { DirectFlyUpdate(dir, CurrentSpeed(), trans); }

}  // namespace LocalUtils::AdditionalMath
