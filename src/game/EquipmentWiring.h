#pragma once
// The equipment and bag part of the start-up wiring: the bag window's class and the bag's views by
// class name.

namespace game {

// Called by WireStartUp.
void WireEquipment();

}  // namespace game
