#pragma once
// The player windows of the hub: the player information and detail windows, the level-up
// behaviour and popups, the password change, gift-code panel and feedback window.
namespace hub {
// Registers their classes by the names the window stack and start-up derive.
void RegisterPlayerWindowTypes();
}  // namespace hub
