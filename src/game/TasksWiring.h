#pragma once
// The part of the start-up wiring that makes the daily-task and sign-in windows reachable by name.
namespace game {

void WireTasks();

}  // namespace game
