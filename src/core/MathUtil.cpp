/*
 * Vector helpers whose sine and cosine come from detmath.
 */
#include "core/MathUtil.h"

#include "platform/engine/DetMath.h"

namespace LocalUtils::AdditionalMath {

// Comparing squares saves a root; with eps 0 even the zero vector fails the strict test.
bool MathUtil::Vec3Zero(plat::Vec3 a, float eps) { return a.SqrLength() < eps * eps; }

MathUtil::Turn::Turn(float angle) {
  const float rad = angle * plat::kDeg2Rad;
  c = plat::detmath::Cos(rad);
  s = plat::detmath::Sin(rad);
}

plat::Vec2 MathUtil::Rotate(plat::Vec2 normalizedDir, float angle) { return Rotate(normalizedDir, Turn(angle)); }

}  // namespace LocalUtils::AdditionalMath
