#pragma once
// The steps the general detail window shares with its sub-panels in the folders above src/generals
// (the equipment panels): the floating hint, localised texts, a stage's title, the real-time clock,
// the feature gates, and the currency bar's silver check and refresh. They live with the window's
// own steps; this header is how the folders above reach them.
#include "generals/detail/DetailSteps.h"
