/*
 * Composes two quarter turns into one quaternion and logs a single rotated vector.
 */
#include "battle/TestQuaternion.h"

#include <string>

#include "core/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

std::string VecText(plat::Vec3 v) {
  return "(" + FloatToString(v.x) + ", " + FloatToString(v.y) + ", " + FloatToString(v.z) + ")";
}

}  // namespace

void TestQuaternion::FirstFrame() {
  // The right factor acts first: (1, 0, 0) becomes (0, 0, -1), then (0, 1, 0), up to rounding.
  const plat::Quat q = plat::Quat::AngleAxis(90, {1, 0, 0}) * plat::Quat::AngleAxis(90, {0, 1, 0});
  Log(VecText(q * plat::Vec3{1, 0, 0}));
}
