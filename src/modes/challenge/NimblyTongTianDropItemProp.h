#pragma once
// One of the tower window's three drop displays: a possible reward of the current floor, named by
// the floor's drop list (frame, icon and the name in its star's colour; no count).
// Widgets by position in the display's WidgetLists: sprites 0 frame, 1 icon; labels 0 name.
#include <string>

#include "modes/challenge/detail/FightSoulCells.h"
#include "platform/engine/Component.h"

class NimblyTongTianDropItemProp : public plat::Component {
 public:
  challenge_detail::FightSoulCell cell;

  void SetUp() override { cell.Take(sceneObject()); }
  void NimblyBindValue(const std::string& dropName) { challenge_detail::BindTowerDrop(cell, dropName); }
};
