#pragma once
// One recommended general of a stage-mode main window: the general's picture and title, with a
// detail panel shown above every open window while it is pressed.
//
// The item's WidgetLists: sprites 0 icon, labels 0 wuJiangTitle, panels 0 detailPanel.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

class NimblyRecommendWuJiangItem : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> wuJiangTitle;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  // The detail panel's depth, taken at the first press (-1 until then).
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(const std::string& wuJiangName);
  // The detail panel shows while pressed, at the depth of the first press.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
