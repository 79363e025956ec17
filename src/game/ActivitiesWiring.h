#pragma once
// The part of the start-up wiring for the activity hub: its window classes.
namespace game {

void WireActivities();

}  // namespace game
