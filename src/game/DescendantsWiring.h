#pragma once
// The part of the start-up wiring that belongs to the descendants: the descendant window's class
// by name and the stage windows' classes in the stage registry.
namespace game {

void WireDescendants();

}  // namespace game
