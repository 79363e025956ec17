#pragma once
// The XianRen boss's state as its windows read it: the fight open test the one-second task applies,
// and the stage ladder's locked, cleared and level rules.
//
// The caches' countdown moves `timesup` (opening when the opening counter falls below 1, closing
// when the closing counter does; a 0 the server sends is not counted and leaves the flag as sent),
// so these read the cached object and follow it without a request.
#include <cstdint>

struct XianRenResp;

// A fight (or sweep) may start: the battle window is open and fights are left.
bool XianRenCanFight(const XianRenResp& state);
// The number of stages: the length of the level list.
int32_t XianRenStageCount(const XianRenResp& state);
// The stage has not been reached yet: its id lies beyond the stage reached. A stage id outside the
// ladder counts as locked.
bool XianRenStageLocked(const XianRenResp& state, int32_t stageId);
// The stage was beaten before and may be swept: its id lies below the stage reached.
bool XianRenStageCleared(const XianRenResp& state, int32_t stageId);
// The player level the stage needs: its entry in the level list, else `fallback` (the mode's own
// unlock level).
int32_t XianRenStageLevel(const XianRenResp& state, int32_t stageId, int32_t fallback);
