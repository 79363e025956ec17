#pragma once
// A reward cell with its item's name, icon, quality frame and count; a press shows the item's
// description (NimblyItemBase). WidgetLists: labels 0 the name, 1 the count; sprites 0 the icon, 1
// the frame. Not used by the login gift rows, which draw NimblyPayGiftItemRewardProp cells.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyItemBase.h"

struct NimblyRewardItem;

class NimblyLoginRewarItemProp : public NimblyItemBase {
 public:
  plat::LiveRef<plat::ui::Label> itemNameLabel, countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame;

  void InitItem() override;
  // A null reward leaves the cell as it was.
  void BindValue(const std::shared_ptr<NimblyRewardItem>& item);
};
