#pragma once
// The binding the tower's three fight-soul displays share: a frame sprite, an icon sprite, a name
// label in the star's colour and, except on the floor's drops, a count label.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace challenge_detail {

struct FightSoulCell {
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> name;
  plat::LiveRef<plat::ui::Label> count;  // absent on the floor's drops

  // The widgets of an object's WidgetLists: sprites 0 frame, 1 icon; labels 0 name, 1 count.
  void Take(plat::SceneObject* o);
};

// A floor drop: its star is the name's last character read as a digit (0 otherwise); a
// "fightsoul_6_" name shows the sixth kind's own name and icon, any other name the quality's
// name and the question-mark icon of that star.
void BindTowerDrop(const FightSoulCell& cell, const std::string& dropName);
// A reward of fight souls: [type, star, subtype] read from the name, the kind's name and icon and
// "x" + count.
void BindFightSoulReward(const FightSoulCell& cell, const std::string& itemName, int32_t count);

}  // namespace challenge_detail
