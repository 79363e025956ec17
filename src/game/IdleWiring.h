#pragma once
// The part of the start-up wiring that makes the idle feature's windows reachable by name: the idle
// window, the boss battle window and its result window.
namespace game {

void WireIdle();

}  // namespace game
