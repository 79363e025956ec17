#pragma once
// The part of the start-up wiring for general growth and recruitment (src/generals/growth): the
// classes that windows and templates name, registered by name, and the general detail window's
// growth sub-panels in its table of sub-panels (WuJiangDetailSeams).
namespace game {

void WireGrowth();

}  // namespace game
