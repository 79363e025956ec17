#pragma once
// The part of the start-up wiring that reaches the country war: the classes of its windows (the
// event detail, the country task and the country daily-task windows) and the logout step that
// empties its state (the model, the map's shared values, the lobby's state; the city table stays).
namespace game {

void WireCountryWar();

}  // namespace game
