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
  // A turn by a fixed angle in degrees, its cosine and sine worked out once, for a caller that
  // turns by the same angle every frame: turning by it gives the same bits as Rotate by the angle.
  struct Turn {
    explicit Turn(float angle);
    float c = 1, s = 0;
  };
  static plat::Vec2 Rotate(plat::Vec2 normalizedDir, const Turn& turn) {
    return {normalizedDir.x * turn.c - normalizedDir.y * turn.s, normalizedDir.y * turn.c + normalizedDir.x * turn.s};
  }
  // The z of the 3D cross product: positive when toDir lies counter-clockwise of fromDir.
  static float Cross(plat::Vec2 fromDir, plat::Vec2 toDir) { return fromDir.x * toDir.y - fromDir.y * toDir.x; }
  static bool IsAntiClockwise(plat::Vec2 fromDir, plat::Vec2 toDir) { return Cross(fromDir, toDir) > 0.0f; }
};

}  // namespace LocalUtils::AdditionalMath
