#pragma once
// The presentation services' way to subsystems above them: the window stack's depth offset and
// review mode (the loading shade), the current window (the highlight effect), the flat main
// background (the main-city scene loader), and the wise-skill cache and the feature tables that
// name icons (icon binding). The owners fill the slots at start-up; every slot starts empty and
// callers test them, falling back as noted.
#include <cstdint>
#include <string>
#include <utility>

#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
}

class PresentationDelegate {
 public:
  // The depth above which overlays are drawn (UIController::CalcDepthOffset); 0 when empty.
  static DelegateSlot<int32_t()> depthOffset;
  // Review mode of the platform bridge (GenSDKHelper::bInAudit); false when empty.
  static DelegateSlot<bool()> inAudit;
  // Tells the flat main background to show or hide (NimblyMainBackground::show); false when there
  // is no such view yet.
  static DelegateSlot<bool(bool show)> showMainBackground;
  // Gives a new "MainBackground" object its view and tells it to show or hide.
  static DelegateSlot<void(plat::SceneObject* obj, bool show)> makeMainBackground;
  // The current window's object, named after the window (UIController's window); null when empty.
  static DelegateSlot<plat::SceneObject*()> currentWindow;
  // The type (0, 1, 2) of a wise skill (NimblyHttpWrapper::NimblyGetWiseSkill); -1 when empty.
  static DelegateSlot<int32_t(const std::string& wiseSkillId)> wiseSkillType;
  // An icon as (atlas name, sprite name); both empty when the slot is empty.
  using Icon = std::pair<std::string, std::string>;
  // The wise-skill table's icon (NimblyWiseSkillTbl::getAtlasName, getIcon).
  static DelegateSlot<Icon(const std::string& wiseSkillId)> wiseSkillIcon;
  // A book technique's drop icon by tech type (NimblyBookTechTbl::GetDropIconAtlas, GetDropIconName).
  static DelegateSlot<Icon(const std::string& techType)> bookTechDropIcon;
  // A bond gift's icon (GiftTable::GetSwornGiftAtlas, GetSwornIconName).
  static DelegateSlot<Icon(const std::string& giftName)> swornGiftIcon;
  // A bond gift's name (GiftTable::GetSwornGiftName); empty when the slot is empty.
  static DelegateSlot<std::string(const std::string& itemId)> swornGiftName;
  // A magic weapon's logo (MagicWeaponTable::GetLogoAtlas, GetLogoSpriteName).
  static DelegateSlot<Icon(const std::string& name)> magicWeaponLogo;
  // Hands a received item's name to the host bridge's achievement report
  // (GenSDKHelper::LogUnlockedAchievementItem); nothing when empty.
  static DelegateSlot<void(const std::string& itemName)> logUnlockedAchievementItem;
  // The rule view closed: the conquest map window, when it is the current window, lets its map be
  // dragged again (ConquerNimblyUIManager::isEnabelMapMove); nothing when empty.
  static DelegateSlot<void()> enableConquerMapMove;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
