#pragma once
// Plane-vector helpers of the battle plane (world x-z seen as 2D x-y) that steering and the camera use.
#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class MathUtil {
 public:
  // |a|² < eps²
  static bool Vec3Zero(plat::Vec3 a, float eps);
  // The direction turned counter-clockwise by angle degrees.
  static plat::Vec2 Rotate(plat::Vec2 normalizedDir, float angle);
  // The z of the 3D cross product: positive when toDir lies counter-clockwise of fromDir.
  static float Cross(plat::Vec2 fromDir, plat::Vec2 toDir) { return fromDir.x * toDir.y - fromDir.y * toDir.x; }
  static bool IsAntiClockwise(plat::Vec2 fromDir, plat::Vec2 toDir) { return Cross(fromDir, toDir) > 0.0f; }
};

}  // namespace LocalUtils::AdditionalMath
