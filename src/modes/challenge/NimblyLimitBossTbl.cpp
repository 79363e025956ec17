/*
 * Gives typed access to the timed boss's table. Every getter goes through Cell, which turns a
 * failed lookup into an empty string; numbers and vectors are then parsed from that text, so a
 * caller gets a usable value rather than an error and cannot tell a missing cell from a real 0.
 */
#include "modes/challenge/NimblyLimitBossTbl.h"

#include <cmath>
#include <optional>

#include "core/DataUtils.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

std::string Cell(const std::string& boss, const char* column) {
  // Without a boss name there is no row to look up, so the table is not asked.
  if (boss.empty()) return {};
  return ResTableFullNameWrapper::GetItem(NimblyLimitBossTbl::tblName, std::optional<std::string>(boss), column)
      .value_or(std::string());
}

// A cell that is no finite number places nothing: 0.
float Number(const std::string& boss, const char* column) {
  const float v = LocalUtils::Utils::TryParse(Cell(boss, column), 0.0f);
  // Parsing can succeed and still yield infinity or NaN, which would spoil a position or a camera
  // angle.
  return std::isfinite(v) ? v : 0.0f;
}

// The axes are read separately: an unreadable posY gives 0 for y and leaves x and z as they are.
plat::Vec3 Vector(const std::string& boss, const char* x, const char* y, const char* z) {
  return {Number(boss, x), Number(boss, y), Number(boss, z)};
}

}  // namespace

std::string NimblyLimitBossTbl::getScene(const std::string& boss) { return Cell(boss, "scene"); }

LightmapTime NimblyLimitBossTbl::getLightMap(const std::string& boss) {
  const std::string text = Cell(boss, "lightmap");
  // The match is exact, so "Day" with a capital gives None.
  if (text == "day") return LightmapTime::Day;
  if (text == "night") return LightmapTime::Night;
  return LightmapTime::None;
}

std::string NimblyLimitBossTbl::getFxName(const std::string& boss) { return Cell(boss, "fx"); }
plat::Vec3 NimblyLimitBossTbl::getPos(const std::string& boss) { return Vector(boss, "posX", "posY", "posZ"); }
plat::Vec3 NimblyLimitBossTbl::getRotation(const std::string& boss) { return Vector(boss, "rotX", "rotY", "rotZ"); }
plat::Vec3 NimblyLimitBossTbl::getCamPos(const std::string& boss) {
  return Vector(boss, "camPosX", "camPosY", "camPosZ");
}
plat::Vec3 NimblyLimitBossTbl::getCamRotation(const std::string& boss) {
  return Vector(boss, "camRotX", "camRotY", "camRotZ");
}
float NimblyLimitBossTbl::getFOV(const std::string& boss) { return Number(boss, "fov"); }
// A missing size reads as 0, not as a neutral scale of 1.
float NimblyLimitBossTbl::getSize(const std::string& boss) { return Number(boss, "size"); }
std::string NimblyLimitBossTbl::getIcon(const std::string& boss) { return Cell(boss, "icon"); }
std::string NimblyLimitBossTbl::getAtlas(const std::string& boss) { return Cell(boss, "atlas"); }
