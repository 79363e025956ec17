#pragma once
// The open test of the timed boss's state (NimblyLimitBossResp) and of its battle windows.
//
// The caches' countdown lowers a closing counter that lands exactly on 0 to -1, so a counted-down
// closing time is closed; a 0 the server sends is left as it came and counts as open until the
// next reply.
#include <cstdint>

struct NimblyLimitBossResp;
struct NimblyLimitBossTime;

// The battle window is open: it has started and not closed.
bool TimesUp(const NimblyLimitBossTime& time);
// The boss is open and one of its battle windows too. A state that has not opened yet, or has
// closed, is never open; nor is one without battle windows.
bool NimblyTimesUp(const NimblyLimitBossResp& state);
// The id of the first open battle window; -1 while the boss is not open or none is.
int32_t NimblyTimesUpId(const NimblyLimitBossResp& state);
