#pragma once
// Small components of the window framework, and the registration of its component classes with
// the layout templates and the type registry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Events.h"

// Makes "UIManager" (with its flags), "Align", "NimblyShadow", "ScaleManager", "FontHelper", the
// widget containers with "OnClickWrapper" (RegisterWidgetContainers) and the widget components
// (RegisterWidgetComponents) usable in layout templates and by name. Safe to call more than once.
void RegisterUiComponents();

// On its first frame, moves the object to XAlign's local x plus xOffset (when XAlign is set) and
// YAlign's local y plus yOffset (when YAlign is set); z stays. Applied once.
class Align : public plat::Component {
 public:
  plat::LiveRef<plat::SceneObject> XAlign;
  plat::LiveRef<plat::SceneObject> YAlign;
  float xOffset = 0;
  float yOffset = 0;
  void FirstFrame() override;
};

// Reloads the listed fonts for the interface language (preference "LocalLanguage") when it is set
// up: a font whose name contains "meishuzi" from "meishuzi-<code>", every other from "ttf-<code>".
class FontHelper : public plat::Component {
 public:
  std::vector<std::shared_ptr<plat::ui::Font>> fonts;
  void SetUp() override;
  // The reload itself (also after a language change).
  void ReloadFonts();
};

// The base of item and reward cells: while the cell is pressed its item's description shows. The
// description's depth is fixed at the first press: the current window's depth offset plus 1.
class NimblyItemBase : public plat::Component, public plat::ui::EventHandler {
 public:
  std::string itemName;
  bool isNull = false;
  int32_t depth = -1;

  // The set-up step of a cell (nothing in the base).
  virtual void InitItem() {}
  // Shows (isDown) or hides the description of itemName at depth.
  virtual void BindDesc(bool isDown);

  void SetUp() override { InitItem(); }
  void OnUiPress(bool pressed) override;
};
