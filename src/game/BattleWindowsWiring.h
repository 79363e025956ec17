#pragma once
// The battle windows' part of the start-up wiring: the launcher's, the loading screen's and the
// stage modes' end window's classes by name, the end window's campaign cursor, the seams of the
// lower folders that show and hide the loading screen, and the slots of the loading screen that the
// second start-up stage points at the view it made.

namespace game {

// Called by WireStartUp.
void WireBattleWindows();

// SysDelegate::onBattleLoading and hideBattleLoading on the live loading screen (through a weak
// handle: the logout reset destroys the view and empties both slots, the next stage 2 binds
// them again).
void BindBattleLoadingSlots();

}  // namespace game
