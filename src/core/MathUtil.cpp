#include "core/MathUtil.h"

#include "platform/engine/DetMath.h"

namespace LocalUtils::AdditionalMath {

bool MathUtil::Vec3Zero(plat::Vec3 a, float eps) { return a.SqrLength() < eps * eps; }

plat::Vec2 MathUtil::Rotate(plat::Vec2 normalizedDir, float angle) {
  float rad = angle * plat::kDeg2Rad;
  float c = plat::detmath::Cos(rad);
  float s = plat::detmath::Sin(rad);
  return {normalizedDir.x * c - normalizedDir.y * s, normalizedDir.y * c + normalizedDir.x * s};
}

}  // namespace LocalUtils::AdditionalMath
