#pragma once
// The bag tab bar: a strip of two tabs, "Package" and "Horse", that switches between the bag window
// "ui_win_package" and the horse bag window "ui_win_horsepackage". It carries the bag's red dot on
// the "Package" tab and shows only the tabs whose window the player has unlocked.
//
// The asset "packagebottom": its ButtonListContainer's first bar is the strip (buttons named
// "Package" and "Horse"); its WidgetLists' objects 0 the "Package" tab (its first child the red
// dot) and 1 the "Horse" tab. A tab's effect is the first UI3DFX under it, its title the first
// label under it.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class ButtonList;
class UI3DFX;

// The tab to mark.
enum class NimblyEPackageType : int32_t { Package = 0, Horse = 1 };

class NimblyPackageBottomView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "packagebottom";
  static constexpr const char* kGroup = "packagebottomview";
  static constexpr const char* kPackageWindow = "ui_win_package";
  static constexpr const char* kHorseWindow = "ui_win_horsepackage";
  // The marked tab's title colour: red 255, green 235, blue 156.
  static constexpr float kMarkedR = 255 / 255.0f, kMarkedG = 235 / 255.0f, kMarkedB = 156 / 255.0f;

  // ---- fields, in order ----
  plat::LiveRef<ButtonList> bottomList;
  plat::LiveRef<plat::SceneObject> packageObj;
  plat::LiveRef<plat::SceneObject> horseObj;
  plat::LiveRef<UI3DFX> fx;

  static void RegisterComponent();
  // Caches the asset in the group "packagebottomview", then makes the bar under parent (with the
  // parent's layer), active, and enables it for the tab.
  static void NimblyShow(plat::SceneObject* parent, NimblyEPackageType huodongType);
  // Enables the bar again for a tab.
  void NimblyShow(NimblyEPackageType curType);
  // The strip shows the unlocked tabs ("Package" by otherLevel and otherLevelId; "Horse" by
  // unlockHorseLevel and unlockHorseLevelId, and only while purchases are not hidden; any other
  // button always), then marks the tab, sets the red dot and plays the marked tab's effect.
  void DoEnable(NimblyEPackageType curType);
  // The bag's red-dot rule: a box held.
  static bool NimblyPackageHint();
  void NimblyLoadHint();
  void NimblyShowSelect(NimblyEPackageType curType);
  void NimblyShowSelectedObj(plat::SceneObject* tab);

  void OnPackageNimblyClick(plat::SceneObject* sender);
  void OnHorseNimblyClick(plat::SceneObject* sender);

  // Whether a strip button is unlocked, by its name.
  static bool NimblyIsUnlocked(const std::string& buttonName);

  void SetUp() override;
  void OnDestroy() override;
};
