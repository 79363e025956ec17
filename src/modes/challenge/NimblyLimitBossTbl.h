#pragma once
// The timed boss's table "limitboss": one row per boss, keyed by the boss's name, with the scene
// shown behind the boss window and its lighting, the effect of the main window's boss button, the
// boss model's placing and the window camera's. Number cells are decimal numbers; a missing row or
// a cell that is no number reads as 0.
#include <string>

#include "platform/engine/Math.h"
#include "records/LightmapInfo.h"

class NimblyLimitBossTbl {
 public:
  static constexpr const char* tblName = "limitboss";

  static std::string getScene(const std::string& boss);
  // "day" and "night" give their lighting; any other text none.
  static LightmapTime getLightMap(const std::string& boss);
  static std::string getFxName(const std::string& boss);
  static plat::Vec3 getPos(const std::string& boss);
  static plat::Vec3 getRotation(const std::string& boss);  // Euler degrees
  static plat::Vec3 getCamPos(const std::string& boss);
  static plat::Vec3 getCamRotation(const std::string& boss);  // Euler degrees
  static float getFOV(const std::string& boss);
  // The model's scale on all three axes.
  static float getSize(const std::string& boss);
  static std::string getIcon(const std::string& boss);
  static std::string getAtlas(const std::string& boss);
};
