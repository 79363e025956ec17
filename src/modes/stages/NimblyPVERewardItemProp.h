#pragma once
// The reward cell with a description: a reward's icon and a description; generals and their souls
// take the head frame of break level 4, other items the frame of their quality. WidgetLists labels
// 0 desc; sprites 0 icon, 1 frame; objects 0 soul (the soul mark, a sprite).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class NimblyPVERewardItemProp : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> desc;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> soul;

  void SetUp() override;
  void NimblyBindValue(const std::string& itemName, const std::string& descVal);
};
