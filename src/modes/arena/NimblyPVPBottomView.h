#pragma once
// The tab bar of the four arenas, along the bottom edge of each arena's main window (the asset
// "pvpbottom", cached in the group "pvpbottomview", which the bar clears when it is destroyed).
// A tab replaces the current window with its arena's window once the player has reached the
// arena's unlock values; a locked tab is not shown, and a press on a tab that cannot open says why
// in a floating text. The selected tab plays its effect; the ladder, best-of-three and
// cross-server tabs carry a hint dot.
//
// The bar object's WidgetLists: objects 0 to 3 the tabs pvpObj, wangZheObj, huangChengObj and
// melee, which are the buttons of the bar's ButtonList, named "PVP", "WangZhe", "HuangCheng" and
// "Melee" (the name decides the gate; any other name always passes). Each of the first three has
// its hint dot as its first child; the effect of a tab is the first UI3DFX under it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class ButtonList;
class UI3DFX;
struct NimblyPlayerInfo;
struct NimblySysInfo;

enum class EPVPType : int32_t { PVP = 0, WangZhe = 1, HuangCheng = 2, Melee = 3 };

class NimblyPVPBottomView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "pvpbottom";
  static constexpr const char* kGroup = "pvpbottomview";
  static constexpr float kRefusalMoveTime = 2.0f;
  static constexpr float kRefusalWaitTime = 0.5f;

  // One tab: its button name, the window it opens, whether that window opens before the 3D layer.
  struct Tab {
    EPVPType type;
    const char* button;
    const char* window;
    bool before3D;
  };
  static const Tab kTabs[4];

  // ---- fields, in order ----
  plat::LiveRef<ButtonList> bottomList;
  plat::LiveRef<plat::SceneObject> pvpObj, wangZheObj, huangChengObj, melee;
  plat::LiveRef<UI3DFX> fx;

  // Places the bar under parent with the tab huodongType selected, reusing a bar that is already
  // among parent's children, then calls onFinished with the bar object. The asset is cached first,
  // so the bar may appear some frames later.
  static void NimblyShow(plat::SceneObject* parent, EPVPType huodongType,
                         std::function<void(plat::SceneObject*)> onFinished = nullptr);
  // Refreshes this bar with the tab curType selected (the same as DoEnable).
  void NimblyShow(EPVPType curType) { DoEnable(curType); }
  // Re-checks the tabs against the cached player and server settings, then marks the selected tab
  // (its effect started when it is not playing) and refreshes the hint dots.
  void DoEnable(EPVPType curType);

  // ---- hints ----
  static bool NimblyPVPZheHint();
  static bool NimblyWangZheHint();
  static bool NimblyHuangChengHint();
  // Shows or hides the dot by the predicate; nothing without a dot.
  static void NimblyLoadHintItem(plat::SceneObject* hintObj, bool hintable);
  void NimblyLoadHint();

  // The tab object of curType (none outside 0 to 3) becomes the selected one.
  void NimblyShowSelect(EPVPType curType);
  void NimblyShowSelectedObj(plat::SceneObject* obj);

  // ---- the tabs' presses ----
  void OnPVPNimblyClick(plat::SceneObject* sender);
  void OnWangZheNimblyClick(plat::SceneObject* sender);
  void OnHuangChengNimblyClick(plat::SceneObject* sender);
  void OnMeleeNimblyClick(plat::SceneObject* sender);

  // Whether the tab button of that name is shown: the ladder needs the level and the stage, the
  // other three the level; any other name is shown. A missing record shows none of the four.
  static bool TabShown(const std::string& buttonName, const NimblyPlayerInfo* info, const NimblySysInfo* sys,
                       int32_t stage);
  static const Tab& TabOf(EPVPType type);

  static void RegisterComponents();

  void SetUp() override;
  void OnDestroy() override;

 private:
  plat::SceneObject* TabObject(EPVPType type) const;
  // The press of a tab: nothing on the tab's own window; a refusal floats; else the window changes.
  void Press(EPVPType type);
};
