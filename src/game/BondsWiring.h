#pragma once
// The part of the start-up wiring that belongs to the bonds: the sworn window's class by name and
// the tavern's look-ups of the relation rules, and the gift table's icon and name look-ups.
namespace game {

void WireBonds();

}  // namespace game
