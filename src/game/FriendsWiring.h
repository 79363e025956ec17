#pragma once
// The part of the start-up wiring that belongs to the friend windows: the friend, applications and
// add-friend windows' classes by name, and the polled chat window's.
namespace game {

void WireFriends();

}  // namespace game
