#pragma once
// One reward cell of the gates' windows (the main window's gift panel, the gate detail and the
// battle-end window): the count, the name and description in a detail panel that shows while the
// cell is pressed, the icon at its own size, the frame by kind (generals the break-level-0 head
// frame and their stars, fragments the break-level-8 head frame, other items the item frame of
// their colour, then the wise-skill chip marking), the fragment mark for "soul_" and "chip_" names
// and the technique-book mark for "skill_" names. A name starting with "[" shows as the generic
// material "item_tongyongcailiao1". No reward: an empty cell.
//
// The cell asset's WidgetLists: labels 0 the count, 1 the name, 2 the description; sprites 0 the
// icon, 1 the frame, 2 the fragment mark, 3 the technique-book mark; objects 0 the star row, 1 the
// detail object; panels 0 the detail panel. The cell needs a hit area for its presses.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace plat::ui {
class Panel;
}
struct NimblyRewardItem;

class NimblyGuoGuanRewardItem : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kGenericMaterial = "item_tongyongcailiao1";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> countLabel, nameLabel, descLabel;
  plat::LiveRef<plat::ui::Sprite> logo, frame, soulMark, bookMark;
  plat::LiveRef<plat::SceneObject> starRoot, detailObj;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  std::shared_ptr<NimblyRewardItem> drop;
  // The detail panel's depth: -1 until the first press.
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(std::shared_ptr<NimblyRewardItem> reward);
  // The name the cell shows the reward as.
  static std::string ShownName(const std::string& itemName);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  void TakeWidgets();
  bool taken_ = false;
};
