/*
 * Eases a stored vector toward a moving target, using the engine's frame time.
 */
#include "core/Vec3Filter.h"

#include "platform/engine/Engine.h"

namespace LocalUtils::AdditionalMath {

namespace {
float FrameTime() { return plat::Engine::Current().clock().deltaTime(); }
}  // namespace

plat::Vec3 Vec3Filter::TimeLowPass(plat::Vec3 target, float speed) {
  // Without this the first result would blend from an old or unset cache.
  if (!inited) {
    inited = true;
    cache = target;
    return target;
  }
  float alpha = plat::Clamp01(FrameTime() * speed);
  cache = alpha >= 1.0f ? target : plat::Vec3::Lerp(cache, target, alpha);
  return cache;
}

}  // namespace LocalUtils::AdditionalMath
