#pragma once
// The player's prestige on the sworn window: level, crit and crit defence, with an explanation
// shown while the panel is pressed. WidgetLists: labels 0 level, 1 crit, 2 crit defence; objects 0
// the explanation panel.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"

struct PrestigeInfo;

class PrestigeInfoProp : public plat::Component, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::ui::Label> prestigeLabel, critLabel, defCritLabel;
  plat::LiveRef<plat::SceneObject> detailPanel;
  int32_t depth = -1;  // the explanation's depth, computed at the first press

  void SetUp() override;
  // Hides the explanation; "prestigeNum", "critNum" and "defCritNum" with the record's values.
  void NimblyBindValue(const std::shared_ptr<PrestigeInfo>& info);
  // The explanation at the window stack's depth offset while pressed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
