#pragma once
// The part of the start-up wiring for the rank reward popup: its class and the logout step of its
// shared title.
namespace game {

void WireRanks();

}  // namespace game
