#pragma once
// The equipment and bag part of the start-up wiring: the bag window's class and the bag's views by
// class name, the weapon upgrade panel and its widgets, and the general detail window's seams for
// the panel.

namespace game {

// Called by WireStartUp.
void WireEquipment();

}  // namespace game
