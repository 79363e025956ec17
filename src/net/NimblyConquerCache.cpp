/*
 * Drops this cache's reference to the player's bonuses at logout.
 */
#include "net/NimblyConquerCache.h"

void NimblyConquerCache::ClearAtLogout() { zlzyAttribute = nullptr; }
