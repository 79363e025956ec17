#pragma once
// Icon and asset names from table rows, and the asset lists that windows cache as groups.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/LightmapInfo.h"

class NimblyAssetHelper {
 public:
  // "ui_com_biaozhi{0}" with the general's "actorType" cell of "actor".
  static std::string NimblyTalentIcon(const std::string& generalName);
  // The "headFullName" cell of "actor"; nothing for an absent row or cell.
  static std::optional<std::string> NimblyWuJiangIcon(const std::string& generalName);
  // The "iconFullName" cell of "skill".
  static std::optional<std::string> NimblySkillIcon(const std::string& skillName);
  // The "iconFullName" cell of "equip".
  static std::optional<std::string> NimblyEquipmentIcon(const std::string& equipName);
  static std::string NimblySkillTypeIcon(int32_t type);
  // "ui_equip2" for type 1, "ui_equip3" otherwise.
  static std::string NimblyEquipTypeIcon(int32_t type);
  // "freePower" + "starExtraPower" x star of the general's "actor" row. An empty cell reads as the
  // smallest 32-bit number; the sum then wraps as 32-bit arithmetic does (no defined meaning).
  static int32_t NimblyFreePowerCount(const std::string& generalName, int32_t star);

  // Appends a non-empty name that the list lacks.
  static void NimblyAddAsset(std::vector<std::string>& list, const std::optional<std::string>& name);
  static void NimblyAddWuJiangAssets(std::vector<std::string>& list, const std::string& generalName);
  static void NimblyAddSkillAssets(std::vector<std::string>& list, const std::string& skillName);
  static void NimblyAddEquipmentAssets(std::vector<std::string>& list, const std::string& equipName);
  // Appends "scene_<name>" and, while the graphics level keeps lightmaps, the scene's one lightmap
  // for that time; answers the scene's asset name.
  static std::string NimblyAddScene(std::vector<std::string>& list, const std::string& sceneName, LightmapTime time);
};
