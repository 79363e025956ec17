/*
 * Smooths a rotation by keeping the last result in cache and moving it part of the way to the new
 * target at each call.
 */
#include "core/QuaternionFilter.h"

#include "platform/engine/Engine.h"

namespace LocalUtils::AdditionalMath {

namespace {
float FrameTime() { return plat::Engine::Current().clock().deltaTime(); }
}  // namespace

plat::Quat QuaternionFilter::TimeLowPass(plat::Quat target, float maxDeltaAngle, float speed) {
  if (!inited) {
    inited = true;
    cache = target;
    return target;
  }
  // A limit of 0 or less turns snapping off. Otherwise a frame of 0.02 s at speed 5 covers a tenth
  // of the remaining angle.
  if (maxDeltaAngle > 0.0f && plat::Quat::Angle(cache, target) > maxDeltaAngle)
    cache = target;
  else
    cache = plat::Quat::Slerp(cache, target, plat::Clamp01(FrameTime() * speed));
  return cache;
}

}  // namespace LocalUtils::AdditionalMath
