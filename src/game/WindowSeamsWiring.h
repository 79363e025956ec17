#pragma once
// The part of the start-up wiring that points the main window's and the navigation bar's seams at
// the request catalogue's fetches they wait for: the event-stage button's event state, and the
// exclusive forge's and the wise skills' states that their buttons fetch before they open.
namespace game {

void WireWindowSeams();

}  // namespace game
