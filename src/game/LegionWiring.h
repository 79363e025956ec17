#pragma once
// The part of the start-up wiring that reaches the legion: the member detail, declaration and flag
// choice dialogs by class name, and the main window's legion entry (MainWindowSeams::initLegion),
// which sends "InitLegion" and answers the legion window's records for a member or the join list
// for a player without a legion.
namespace game {

void WireLegion();

}  // namespace game
