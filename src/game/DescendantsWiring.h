#pragma once
// The part of the start-up wiring that belongs to the descendants: the descendant window's class
// by name.
namespace game {

void WireDescendants();

}  // namespace game
