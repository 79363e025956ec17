#pragma once
// The part of the start-up wiring that reaches the arenas: the classes of the ladder windows (the
// ladder, opponent, challenge-back and arena battle-end windows) and of the fight record window,
// and the components the arena windows add by name (the tab bar and the opponent card).
namespace game {

void WireArena();

}  // namespace game
