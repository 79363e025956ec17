#pragma once
// The part of the start-up wiring that reaches the arenas: the fight record window's class and the
// components the arena windows add by name (the tab bar and the opponent card).
namespace game {

void WireArena();

}  // namespace game
