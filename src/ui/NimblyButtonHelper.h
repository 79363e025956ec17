#pragma once
// Switches a button between its usable and its greyed look in one call: its hit area (box
// collider), its background sprite and its label colour. A forced button keeps its hit area on
// while it looks disabled.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace plat {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace plat

class NimblyButtonHelper {
 public:
  // Label colours (red, green, blue bytes; opaque).
  static constexpr uint32_t kLabelEnabled = 0x552B0B;
  static constexpr uint32_t kLabelSpeEnabled = 0xE2C9B7;
  static constexpr uint32_t kLabelArtEnabled = 0xFDFCCE;
  static constexpr uint32_t kLabelDisabled = 0xB1A9A8;
  static constexpr uint32_t kOutlineArtEnabled = 0xAB530B;
  static constexpr uint32_t kOutlineArtDisabled = 0x76473C;
  static constexpr const char* kEnableSprite = "ui_com_anniu1";
  static constexpr const char* kDisableSprite = "ui_com_anniu2";

  static plat::Color ColorOf(uint32_t rgb);

  // The hit area among the button object and its active children (else the object's own) is on
  // when enable or forceEnabled; the first sprite among them all, inactive ones included, shows
  // enableSprite or disableSprite; the first label is coloured 552B0B or B1A9A8. Parts the button
  // lacks are left out.
  static void NimblySetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                     const std::string& disableSprite, bool forceEnabled = false);
  // The same with E2C9B7 for the enabled label.
  static void NimblySetButtonSpeEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                        const std::string& disableSprite, bool forceEnabled = false);
  // The hit area only among the object and its active children; the label FDFCCE or B1A9A8 with
  // the outline AB530B or 76473C.
  static void NimblySetArtButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                        const std::string& disableSprite, bool forceEnabled = false);
  // The button component's own enabled state (its hit area).
  static void NimblySetButtonEnabled(plat::ui::Button* btn, bool isEnabled);
  // Only the first collider among the object and its active children, when there is one.
  static void NimblySetButtonEnabled(plat::SceneObject* btn, bool isEnabled);

  // The general form with "ui_com_anniu1" and "ui_com_anniu2"; all five give the same look.
  static void NimblySetButtonEnabledOrange(plat::SceneObject* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledYellow(plat::SceneObject* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledPink(plat::SceneObject* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledYellowExt(plat::SceneObject* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledOrangeExt(plat::SceneObject* button, bool enable, bool forceEnabled = false);
  // The same on the button component's object.
  static void NimblySetButtonEnabledOrange(plat::ui::Button* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledYellow(plat::ui::Button* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledPink(plat::ui::Button* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledYellowExt(plat::ui::Button* button, bool enable, bool forceEnabled = false);
  static void NimblySetButtonEnabledOrangeExt(plat::ui::Button* button, bool enable, bool forceEnabled = false);
};
