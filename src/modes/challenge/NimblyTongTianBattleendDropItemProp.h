#pragma once
// One of the tower battle-end window's three reward displays: a fight soul won (frame, icon, the
// name in its star's colour and "x" + count).
// Widgets by position in the display's WidgetLists: sprites 0 frame, 1 icon; labels 0 name, 1 count.
#include <memory>

#include "modes/challenge/detail/FightSoulCells.h"
#include "platform/engine/Component.h"
#include "records/SessionCore.h"

class NimblyTongTianBattleendDropItemProp : public plat::Component {
 public:
  challenge_detail::FightSoulCell cell;

  void SetUp() override { cell.Take(sceneObject()); }
  void NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& item) {
    if (item) challenge_detail::BindFightSoulReward(cell, item->itemName, item->count);
  }
};
