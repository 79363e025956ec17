#pragma once
// The reward cell of rank-reward rows: icon, frame, count and a corner badge; pressing it shows
// the item's description. Without a reward the cell is empty: no icon, no badge, the empty frame,
// no count, and presses do nothing.
//
// The cell asset's WidgetLists (the reward cell's layout): labels 1 the count; sprites 0 the icon,
// 1 the frame, 2 the badge.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyItemBase.h"

struct NimblyRewardItem;

class NimblyRankRewardItemProp : public NimblyItemBase {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::ui::Sprite> badge;

  void InitItem() override;
  void NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& val);
  void BindDesc(bool isDown) override;
};
