#pragma once
// The part of the start-up wiring for the conquest campaign: the classes of its map and rank
// windows, the main window's conquest entry (the configuration, cached or fetched), the rule
// view's hand-back of the map's move flag, and the flag's reset at logout.
namespace game {

void WireConquest();

}  // namespace game
