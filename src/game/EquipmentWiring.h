#pragma once
// The equipment and bag part of the start-up wiring: the bag window's class and the bag's views by
// class name, the weapon upgrade panel and its widgets, the general detail window's seams for the
// panel, and the panel's class-wide state emptied at every logout.

namespace game {

// Called by WireStartUp.
void WireEquipment();

}  // namespace game
