/*
 * Turns the names of generals, skills and equipment into icon names by reading table cells, and
 * gathers such names into the lists that are cached as a group. The NimblyAdd methods for a
 * general, skill or equipment pass their icon through NimblyAddAsset, which drops missing, empty
 * and repeated names.
 */
#include "resources/NimblyAssetHelper.h"

#include <algorithm>

#include "core/QualityManager.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {
using W = ResTableFullNameWrapper;
}  // namespace

std::string NimblyAssetHelper::NimblyTalentIcon(const std::string& generalName) {
  // A missing row or cell leaves the bare prefix "ui_com_biaozhi".
  return "ui_com_biaozhi" + W::GetItem("actor", generalName, "actorType").value_or(std::string());
}

std::optional<std::string> NimblyAssetHelper::NimblyWuJiangIcon(const std::string& generalName) {
  return W::GetItem("actor", generalName, "headFullName");
}

std::optional<std::string> NimblyAssetHelper::NimblySkillIcon(const std::string& skillName) {
  return W::GetItem("skill", skillName, "iconFullName");
}

std::optional<std::string> NimblyAssetHelper::NimblyEquipmentIcon(const std::string& equipName) {
  return W::GetItem("equip", equipName, "iconFullName");
}

std::string NimblyAssetHelper::NimblySkillTypeIcon(int32_t) { return "ui_skill2"; }

std::string NimblyAssetHelper::NimblyEquipTypeIcon(int32_t type) { return type == 1 ? "ui_equip2" : "ui_equip3"; }

int32_t NimblyAssetHelper::NimblyFreePowerCount(const std::string& generalName, int32_t star) {
  // The sum is done on unsigned numbers because signed overflow is undefined in C++, while
  // unsigned wraps. With freePower 10, starExtraPower 3 and star 5 the answer is 25; with an empty
  // freePower cell it is -2147483648 + 15 = -2147483633.
  uint32_t freePower = static_cast<uint32_t>(W::GetIntItem("actor", generalName, "freePower"));
  uint32_t extra = static_cast<uint32_t>(W::GetIntItem("actor", generalName, "starExtraPower"));
  return static_cast<int32_t>(freePower + extra * static_cast<uint32_t>(star));
}

void NimblyAssetHelper::NimblyAddAsset(std::vector<std::string>& list, const std::optional<std::string>& name) {
  if (!name || name->empty()) return;
  // A linear search keeps the names in the order they were added.
  if (std::find(list.begin(), list.end(), *name) == list.end()) list.push_back(*name);
}

void NimblyAssetHelper::NimblyAddWuJiangAssets(std::vector<std::string>& list, const std::string& generalName) {
  NimblyAddAsset(list, NimblyWuJiangIcon(generalName));
}

void NimblyAssetHelper::NimblyAddSkillAssets(std::vector<std::string>& list, const std::string& skillName) {
  NimblyAddAsset(list, NimblySkillIcon(skillName));
}

void NimblyAssetHelper::NimblyAddEquipmentAssets(std::vector<std::string>& list, const std::string& equipName) {
  NimblyAddAsset(list, NimblyEquipmentIcon(equipName));
}

std::string NimblyAssetHelper::NimblyAddScene(std::vector<std::string>& list, const std::string& sceneName, LightmapTime time) {
  std::string full = W::GetSceneFullName(sceneName);
  // Pushed directly, without the duplicate test of NimblyAddAsset, so a second call for the same
  // scene lists it again.
  list.push_back(full);
  // The scene's instance carries its asset name, which its lightmaps are named after.
  if (!QualityManager::NoLightmap())
    if (auto lm = W::GetLightmapFullName(full, time, 0, false)) list.push_back(*lm);
  return full;
}
