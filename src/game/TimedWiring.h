#pragma once
// The part of the start-up wiring for the timer modes: the classes of the escort windows and of
// their slot and offer components, and the logout's reset of the start dialog's kept grades.
namespace game {

void WireTimed();

}  // namespace game
