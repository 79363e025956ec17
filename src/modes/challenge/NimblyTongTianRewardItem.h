#pragma once
// A row of the tower window's reward list after a sweep or a charge: a fight soul won (frame,
// icon, the name in its star's colour and "x" + count). Row asset "ui_item_tongtianrewarditem";
// widgets by position in the row's WidgetLists: sprites 0 frame, 1 icon; labels 0 name, 1 count.
#include <memory>

#include "modes/challenge/detail/FightSoulCells.h"
#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"

class NimblyTongTianRewardItem : public NimblyListItemBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  challenge_detail::FightSoulCell cell;

  void SetUp() override { cell.Take(sceneObject()); }
  void NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& item) override {
    if (item) challenge_detail::BindFightSoulReward(cell, item->itemName, item->count);
  }
};
