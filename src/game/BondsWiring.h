#pragma once
// The part of the start-up wiring that belongs to the bonds: the sworn window's class by name and
// the tavern's look-ups of the relation rules.
namespace game {

void WireBonds();

}  // namespace game
