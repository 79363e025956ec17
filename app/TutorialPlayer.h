#pragma once
// The headless player's side of the tutorial: it prints each target the tutorial hints
// ("tutorial: guide 1 step 2 on ui_win_pve -> map/xiaoguans/xiaoguan6/icon"), waits on a window
// until the tutorial has looked for its step there, and, while the overlay shows, taps the click
// catcher instead of the widget it would tap, as a player follows the pointing hand.
#include <string>

namespace plat {
class SceneObject;
}

namespace tutorial_player {

// Prints the target hinted now, once per target.
void Report();
// Whether the player waits before tapping on that window: the tutorial runs and has not yet been
// told of the window, or is still looking for the target of a step there.
bool Pending(const std::string& currentWindow);
// The click catcher while the overlay shows, else null.
plat::SceneObject* Catcher();

}  // namespace tutorial_player
