#include "core/MathUtil.h"

#include <cmath>

namespace LocalUtils::AdditionalMath {

bool MathUtil::Vec3Zero(plat::Vec3 a, float eps) { return a.SqrLength() < eps * eps; }

plat::Vec2 MathUtil::Rotate(plat::Vec2 normalizedDir, float angle) {
  double rad = static_cast<double>(angle * plat::kDeg2Rad);
  float c = static_cast<float>(std::cos(rad));
  float s = static_cast<float>(std::sin(rad));
  return {normalizedDir.x * c - normalizedDir.y * s, normalizedDir.y * c + normalizedDir.x * s};
}

}  // namespace LocalUtils::AdditionalMath
