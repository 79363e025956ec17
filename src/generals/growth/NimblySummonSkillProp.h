#pragma once
// A cell showing one skill of a general: its icon in a frame, and a detail panel with the skill's
// name, description and effect (table "skill") shown while the cell is held down. The summoning
// window carries four, the daily reward-general window three, the store's item detail some more.
//
// Widgets from the cell's WidgetLists: sprites 0 icon, 1 frame, 2 the detail panel's background;
// labels 0 name, 1 description, 2 effect; panels 0 the detail panel.
//
// The background is the start height given at binding plus the description's height, kept fitted
// after every frame's updates, so a description that wraps onto more lines grows it the next frame.
// The detail panel's depth is taken at the first press (one above a window opened on top of the
// current one) and kept for the life of the cell.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

class NimblySummonSkillProp : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kClassName = "NimblySummonSkillProp";
  // The logo size at which the icon keeps its natural size; any other size draws it at kIconSize
  // in a frame of kFrameSize.
  static constexpr int32_t kNaturalLogo = 77;
  static constexpr int32_t kIconSize = 55;
  static constexpr int32_t kFrameSize = 66;

  plat::LiveRef<plat::ui::Sprite> icon, frame, bgSprite;
  plat::LiveRef<plat::ui::Label> lbName, desp, effect;
  plat::LiveRef<plat::ui::Panel> detailPanel;

  int32_t depth = -1;
  int32_t bgHeight = 0;
  int32_t lbHeight = 0;

  void SetUp() override;
  void NimblyBindValue(const std::string& skillName, int32_t logoSize, int32_t startHeight);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
  void LateFrame() override;

  static void RegisterComponent();

 private:
  void BindWidgets();
};
