#pragma once
// The host's record of gold a claim granted.
#include <cstdint>
#include <string>

namespace shop {

// The player's gold now (0 before the player record arrives).
int32_t GoldNow();
// Reports the gold gained since goldBefore to the host with the reason text and the new balance;
// nothing when the gold did not rise.
void ReportGoldGrant(int32_t goldBefore, const std::string& reason);

}  // namespace shop
