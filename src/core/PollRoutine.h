#pragma once
// A routine that polls on a fixed period of game time: `poll` runs at once, then each time the
// frame time counted in `elapsed` reaches `interval` seconds, which sets `elapsed` back to 0. It
// runs until its owner stops it. `elapsed` is a field of the owner (set to 0 at the start); a
// routine ends with the component it runs on, so the field outlives it.
#include <functional>

#include "platform/engine/Routine.h"

plat::Routine PollEvery(float interval, float& elapsed, std::function<void()> poll);
