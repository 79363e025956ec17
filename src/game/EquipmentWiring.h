#pragma once
// The equipment and bag part of the start-up wiring: the bag window's class and the bag's views by
// class name, the weapon upgrade and book technique panels and their widgets, the general detail
// window's seams for the panels, the item display's book icons, and the weapon panel's class-wide
// state emptied at every logout.

namespace game {

// Called by WireStartUp.
void WireEquipment();

}  // namespace game
