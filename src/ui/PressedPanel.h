#pragma once
// The detail panel of a cell that shows it while the cell is pressed (the recommended generals of
// the stage modes, the other player's general rows): shown on the press and hidden on the release,
// above the window stack as it stood at the cell's first press. `depth` is the cell's own: -1
// until the first press, then the window stack's depth offset plus 1, kept for later presses.
#include <cstdint>

namespace plat::ui {
class Panel;
}

void ShowPanelWhilePressed(plat::ui::Panel* panel, int32_t& depth, bool isDown);
