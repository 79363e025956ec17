#pragma once
// The part of the start-up wiring that makes the activity guide reachable by name.
namespace game {

void WireGuides();

}  // namespace game
